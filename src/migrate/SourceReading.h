#pragma once

#include "migrate/ImportSources.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <memory>

// What the readers of the programs' diaries (one file each: RedNotebook,
// jrnl, Day One, Mini Diary, Markdown notes) share with one another and
// with ReadImportSource, which picks one.  Not for use outside src/migrate.
namespace SourceReading {

// No file of another program's diary is read whole beyond this: a month, a
// journal or a note larger is listed as a problem.
constexpr qint64 MaxSourceFile = qint64(64) << 20;
// Nor is a source read beyond this in all (the files of a folder, the
// journals of a zip by their unpacked sizes): past it the source is refused
// before anything is read.
constexpr qint64 MaxSourceBytes = qint64(256) << 20;
// A zip member that unpacks to more than this many times its packed size,
// once it is past a megabyte, is no diary's text or photo but a zip bomb.
constexpr qint64 MaxZipRatio = 100;

// Refuses the source as a whole: ReadImportSource keeps nothing of it.
void refuse(ImportSource *source, const QString &why);
// Whether files (of the source at path) together stay within MaxSourceBytes;
// otherwise the source is refused.
bool withinBudget(const QStringList &files, const QString &path, ImportSource *source);

bool readSmallFile(const QString &path, QByteArray *bytes, QStringList *problems);
// A text file's bytes as text: UTF-8, or, when they are not UTF-8 (a note
// from an older editor), Windows-1252, the Latin-1 of most such files, with
// a word in problems.
QString decodeText(const QByteArray &bytes, const QString &where, QStringList *problems);
QStringList withoutMarks(const QStringList &tags);
bool parseJson(const QByteArray &json, const QString &where, QStringList *problems, QJsonObject *object);
QDate isoDate(const QString &text);
// The picture links of a piece resolved against a folder (relative links)
// and, for a wiki link's bare name, against every file of the source found
// by its name.
void resolveFilePictures(ImportedPiece *piece, const QString &folder, const QHash<QString, QString> *byName,
                         const QString &where, QStringList *problems);
// A daily note's date from its path within the folder.
QDate noteDate(const QString &relative);
bool isHidden(const QString &relative);
QString heading(const QDate &date);

// Zip files, through libzip.
struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;
bool readMember(zip_t *archive, zip_uint64_t index, qint64 maxMember, QByteArray *bytes, QString *why);
// Why a member of these sizes is a zip bomb (it unpacks to more than
// MaxZipRatio times its packed size); empty when it is not.
QString zipBomb(quint64 size, quint64 packed);
ZipArchive openZipFile(const QString &path, QString *why);

// jrnl's entry line, "[2024-03-05 09:30] Title."
const QRegularExpression &jrnlEntryLine();
// An entry line of a journal jrnl wrote under another time format
// ("[03/05/2024 09:30]", "[5 Mar 2024 09:30]"), which cannot be told a day
// from a month in.
const QRegularExpression &otherEntryLine();

// Each program's reader of a source on disk, adding to source's pieces and
// problems.
void readRedNotebook(const QString &folder, ImportSource *source);
void readJrnl(const QString &path, ImportSource *source);
void readMiniDiary(const QString &path, ImportSource *source);
void readDayOne(const QString &path, ImportSource *source);
void readMarkdown(const QString &folder, ImportSource *source);
// A folder holding RedNotebook's YYYY-MM.txt months.
bool isMonthFolder(const QString &folder);

} // namespace SourceReading
