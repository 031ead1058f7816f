#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

// Diaries of other programs, read into pieces of writing: each piece is one
// entry of the other program (a day of RedNotebook, an entry of jrnl or Day
// One, a day of Mini Diary, a daily note file), with its date, its time when
// the program keeps one, its text in the program's markup and the pictures
// its text links to.  Nothing here writes; DiaryImport.h turns the pieces
// into entries.

enum class ImportFormat { None, RedNotebook, Jrnl, DayOne, MiniDiary, Markdown };

// "rednotebook", "jrnl", "dayone", "minidiary", "markdown" (as --from takes
// them) and back; None for a word that is none of them.
QString ImportFormatKey(ImportFormat format);
ImportFormat ImportFormatFromKey(const QString &key);
// The program's name as the entries say it: "RedNotebook", "jrnl", "Day
// One", "Mini Diary", "Markdown notes" (English whatever the language of
// the program: it is written into the entries).
QString ImportProgramName(ImportFormat format);
// The name as the windows and messages say it: the same names, "Markdown
// notes" in the program's language.
QString ImportProgramShownName(ImportFormat format);

// What a path holds, from its name and a look at its content: a folder of
// YYYY-MM.txt months is RedNotebook's, a folder of daily notes Markdown (or
// jrnl's folder journal when its notes are YYYY/MM/DD.txt starting with a
// "[date time]" line), a zip Day One's, a JSON file jrnl's or Mini Diary's
// by its keys, any other file jrnl's text journal when it starts with an
// entry line.  None when it is none of them.
ImportFormat GuessImportFormat(const QString &path);

enum class ImportMarkup { Plain, Markdown, Txt2tags };

// Where the bytes of a picture a piece links to are: a file, or a member of
// a zip file.
struct PictureSource
{
    QString file;
    QString member; // empty: file is the picture itself
};

struct ImportedPiece
{
    QString id;         // unique within its program: a re-import recognises it
    QDate date;         // the day in the writer's own time
    QTime time;         // null when the program keeps none
    QString title;      // a first line of its own; may be empty
    QString text;
    ImportMarkup markup = ImportMarkup::Plain;
    QStringList tags;   // without their '#' or '@'
    bool starred = false;
    // What the program kept beside the text, as the entry shows it: Day
    // One's place ("Alexanderplatz, Berlin, Germany") and weather ("Partly
    // Cloudy, 12 °C").
    QStringList facts;
    // Each line break of the text is one the writer sees (Day One, jrnl):
    // Markdown's rule that a single newline joins two lines does not hold.
    bool keepsLines = false;
    // Its program changed it since it came in (the record knows it under
    // its id with other words): it comes in again after what came before,
    // marked as changed.  Set by PlanImport.
    bool changedSinceImport = false;
    // The links of the text that are pictures, as written, to their bytes.
    // A link whose picture is missing is not here; the reader listed it as a
    // problem.
    QHash<QString, PictureSource> pictures;
};

struct ImportSource
{
    ImportFormat format = ImportFormat::None;
    QString path;
    QList<ImportedPiece> pieces;
    QStringList problems; // "<file>: <why>", for each thing that could not be read
    // Why the source is refused as a whole (it holds more than an import
    // reads, or a zip bomb): then it has no pieces and this is its one
    // problem.  Empty when it was read.
    QString refused;
};

// Reads what path holds as the given format (guessed when None).  Whatever
// cannot be read is listed in problems and the rest is read.
ImportSource ReadImportSource(const QString &path, ImportFormat format = ImportFormat::None);

// The readers of each format's bytes, for the file readers above and for
// fuzzing.  where names the file in problems.
QList<ImportedPiece> ParseRedNotebookMonth(const QByteArray &yaml, int year, int month, const QString &where,
                                           QStringList *problems);
QList<ImportedPiece> ParseJrnlJson(const QByteArray &json, const QString &where, QStringList *problems);
QList<ImportedPiece> ParseJrnlText(const QByteArray &text, const QString &where, QStringList *problems);
QList<ImportedPiece> ParseMiniDiary(const QByteArray &json, const QString &where, QStringList *problems);
// A Day One journal's JSON; photos maps each photo's identifier to its file
// name in the export ("photos/<md5>.<type>"), filled here.
QList<ImportedPiece> ParseDayOneJournal(const QByteArray &json, const QString &where,
                                        QHash<QString, QString> *photos, QStringList *problems);

// The members of a zip file, read from its bytes: name to bytes, members
// larger than maxMember left out (and listed in problems).  False when the
// bytes are no zip.
bool ReadZip(const QByteArray &zip, QHash<QString, QByteArray> *members, QStringList *problems,
             qint64 maxMember = qint64(256) << 20);

// The links to pictures in a text of the markup: Markdown's ![..](link),
// ![[name]] and <img src="link">, txt2tags' [""path"".ext] (with a width,
// [""path"".ext?50]) and [path.ext].
QStringList PictureLinks(const QString &text, ImportMarkup markup);

// One member of a zip file on disk; false with an error naming it.
bool ReadZipMember(const QString &zipFile, const QString &member, QByteArray *bytes, QString *error);

// The heading a Markdown note of our own export starts with, "Tuesday,
// 5 March 2024"; a note read back loses it again.
QString MarkdownDateHeading(const QDate &date);
