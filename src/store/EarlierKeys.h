#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class DiaryKey;

// Entry files under another key than the diary's.  A machine that was away
// while the password changed on another wrote its entries (and the sync
// engine kept its edits as other versions) under the key it held; a machine
// on a diary without a password wrote plain RTF.  They are found here, and
// sealed anew under the diary's key once their own key is at hand.

// The entry files and other versions (every "*.QYE" in Entries) that do not
// open under key, full paths by name: plain RTF in a diary under a password,
// and files sealed under another key (or damaged).
struct EntryFilesOutside
{
    QStringList plain;
    QStringList sealed;
    bool isEmpty() const { return plain.isEmpty() && sealed.isEmpty(); }
};
// With sinceLastLook, only files new or changed since this machine's last
// look under the same key are read (a start looks so); without it, all.
EntryFilesOutside FindEntryFilesOutsideKey(const DiaryKey &key, bool sinceLastLook = false);

// Seals anew under to every one of files that opens under from (plain RTF
// opens under DiaryKey(), no password), in place and under the label of its
// date.  Each file is replaced only as it was read: a version a sync engine
// delivers meanwhile is kept as another version of its day.  Gives the files
// sealed; problems receives one line for each that failed.
QStringList ResealEntryFiles(const QStringList &files, const DiaryKey &from, const DiaryKey &to,
                             QStringList *problems);

// What this machine wrote under the key it holds: the SHA-256 of each entry
// file it wrote is noted in its own state folder, so that when it learns of
// a new key it seals anew what it wrote, and nothing another machine wrote.
void NoteEntryWritten(const QByteArray &bytes);
// The files in Entries (entries and other versions) that hold bytes this
// machine wrote since the notes were last forgotten.
QStringList EntryFilesThisMachineWrote();
// After a change of key on this machine, or once what it wrote is sealed
// under a new one.
void ForgetEntriesWritten();
