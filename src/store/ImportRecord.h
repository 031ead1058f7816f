#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class DiaryKey;

// The record of imports (Entries/Imported.txt and a sync engine's conflict
// copies of it) names each piece of another program's diary brought in:
// its program, its id (a source's path, a note's name, a title's hash) and
// its date.  It follows the diary's key, as the entries do:
//
//  - without a password: its lines, as older versions wrote them;
//  - under the compatible password: "QYI0" and the lines under the
//    compatible cipher;
//  - under strong encryption: "QYI1", Salt of QY.INI (16 bytes), then the
//    lines sealed under the record key of the record of entries, with
//    "QYI1" || Salt as additional data (docs/encryption.md).
//
// A record of lines (an older version's, or one from before a password was
// set) is read under any key and sealed when next written.

// The lines of a record's bytes; false with a reason when they are sealed
// under another key than key (or damaged).
bool OpenImportRecord(const QByteArray &stored, const DiaryKey &key, QByteArray *lines, QString *reason);
// The bytes of a record for its lines under key.
bool SealImportRecord(const QByteArray &lines, const DiaryKey &key, QByteArray *stored, QString *reason);

// After a change of password: the record and its conflict copies that open
// under oldKey sealed anew under newKey.  What cannot be written is said in
// problems.
void ResealImportRecords(const DiaryKey &oldKey, const DiaryKey &newKey, QStringList *problems);

// The record's file and its conflict copies, the record's own first.
QStringList ImportRecordFiles();
