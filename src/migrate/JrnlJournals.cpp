// jrnl: a text journal, its JSON export, or a folder of YYYY/MM/DD.txt.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

using namespace SourceReading;

namespace SourceReading {

const QRegularExpression &jrnlEntryLine()
{
    // Groups: 1 the date, 2 the hour, 3 the minute, 4 am/pm, 5 the rest of the line; seconds are
    // matched but dropped. "[2024-03-05 9:30 PM] Rain." gives hour 9, half "PM", rest "Rain.".
    static const QRegularExpression line(QStringLiteral(
        R"re(^\[(\d{4}-\d{2}-\d{2})[ T](\d{1,2}):(\d{2})(?::\d{2})?\s*([AaPp][Mm])?\] ?(.*)$)re"));
    return line;
}

// An entry line of a journal jrnl wrote under another time format
// ("[03/05/2024 09:30]", "[5 Mar 2024 09:30]"), which cannot be told a day
// from a month in.
const QRegularExpression &otherEntryLine()
{
    // Its first form also matches an ISO date such as [2024-03-05 09:30], so ParseJrnlText tests
    // it only after jrnlEntryLine fails.
    static const QRegularExpression line(QStringLiteral(
        R"re(^\[(?:\d{1,4}[-/.]\d{1,2}[-/.]\d{1,4}|[A-Za-z]{3,9}\.? \d{1,2},? \d{4}|\d{1,2}\.? [A-Za-z]{3,9}\.? \d{4}))re"
        R"re([ T,]+\d{1,2}[:.]\d{2}(?:[:.]\d{2})?\s*(?:[AaPp]\.?[Mm]\.?)?\])re"));
    return line;
}

} // namespace SourceReading

namespace {

// jrnl's title: the first line up to the end of its first sentence.
void splitJrnlTitle(const QString &line, QString *title, QString *rest)
{
    // One or more of '.', '?' or '!' followed by a blank or the line's end: "Rain. Cold all day"
    // gives title "Rain." and rest "Cold all day", while "Version 1.2 ships" has no end and is all
    // title.
    static const QRegularExpression sentenceEnd(QStringLiteral(R"re([.?!]+(\s|$))re"));
    const QRegularExpressionMatch m = sentenceEnd.match(line);
    if (m.hasMatch()) {
        *title = line.left(m.capturedEnd(0)).trimmed();
        *rest = line.mid(m.capturedEnd(0)).trimmed();
    } else {
        *title = line.trimmed();
        rest->clear();
    }
}

QStringList jrnlTags(const QString &text)
{
    // jrnl's tag marks are '@' and '#' unless its settings say otherwise.
    static const QRegularExpression tag(QStringLiteral(R"re((?:^|\s)[@#]([\w-]+))re"));
    QStringList tags;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        tags << it.next().captured(1);
    return tags;
}

// The id of an entry of jrnl, which has none of its own: its minute and
// title, and a count among entries having both alike.
QString jrnlId(const ImportedPiece &piece, QHash<QString, int> *seen)
{
    // The title's SHA-256, cut to 16 hex digits, keeps the id short whatever the title's length.
    const QByteArray title = QCryptographicHash::hash(piece.title.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString id = QStringLiteral("%1 %2 %3").arg(piece.date.toString(Qt::ISODate),
                                                piece.time.toString(QStringLiteral("HH:mm")), QString::fromLatin1(title));
    // seen counts each id: two entries of 2024-03-05 09:30 titled "Rain." get "2024-03-05 09:30
    // <hash>" and then the same with " 2", so their order in the file decides which is which.
    const int n = (*seen)[id]++;
    return n == 0 ? id : id + QStringLiteral(" %1").arg(n + 1);
}

} // namespace

QList<ImportedPiece> ParseJrnlJson(const QByteArray &json, const QString &where, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QJsonObject document;
    // JSON that does not parse gives no pieces.
    if (!parseJson(json, where, problems, &document))
        return pieces;
    QHash<QString, int> seen;
    const QJsonArray entries = document.value(QLatin1String("entries")).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        ImportedPiece piece;
        piece.date = isoDate(entry.value(QLatin1String("date")).toString());
        piece.time = QTime::fromString(entry.value(QLatin1String("time")).toString(), QStringLiteral("HH:mm"));
        // An entry without a valid date is skipped and named by its 1-based place; a missing time
        // becomes midnight and so takes part in the id as 00:00.
        if (!piece.date.isValid()) {
            *problems << QCoreApplication::translate("ImportSources", "%1: entry %2 has no date as 2024-03-05").arg(where).arg(i + 1);
            continue;
        }
        if (!piece.time.isValid())
            piece.time = QTime(0, 0);
        piece.title = entry.value(QLatin1String("title")).toString().trimmed();
        piece.text = entry.value(QLatin1String("body")).toString();
        piece.markup = ImportMarkup::Markdown;
        piece.keepsLines = true;
        for (const QJsonValue tag : entry.value(QLatin1String("tags")).toArray())
            piece.tags << tag.toString();
        piece.tags = withoutMarks(piece.tags);
        piece.starred = entry.value(QLatin1String("starred")).toBool();
        piece.id = jrnlId(piece, &seen);
        pieces << piece;
    }
    return pieces;
}

QList<ImportedPiece> ParseJrnlText(const QByteArray &bytes, const QString &where, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QHash<QString, int> seen;
    const QStringList lines = decodeText(bytes, where, problems).split(QLatin1Char('\n'));
    QStringList body;
    bool refused = false; // in an entry of another time format
    // Completes pieces.last(): trailing blank lines go, the body joins the first line's rest with
    // a newline, and tags and id are made from title and text. It must run before the next piece
    // is appended.
    auto finish = [&] {
        if (pieces.isEmpty())
            return;
        while (!body.isEmpty() && body.last().trimmed().isEmpty())
            body.removeLast();
        ImportedPiece &piece = pieces.last();
        if (!body.isEmpty())
            piece.text += (piece.text.isEmpty() ? QString() : QStringLiteral("\n")) + body.join(QLatin1Char('\n'));
        piece.tags = withoutMarks(jrnlTags(piece.title + QLatin1Char(' ') + piece.text));
        piece.id = jrnlId(piece, &seen);
        body.clear();
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QRegularExpressionMatch m = jrnlEntryLine().match(line);
        // A header of another time format finishes the entry before it once, then sets refused so
        // the lines under it are skipped up to the next jrnl header; each such header is reported,
        // quoted up to its ']'.
        if (!m.hasMatch() && otherEntryLine().match(line).hasMatch()) {
            // Its text would go into the entry before: it is left out, and said.
            if (!refused)
                finish();
            refused = true;
            *problems << QCoreApplication::translate("ImportSources", "%1: line %2: \"%3\" is dated otherwise than [2024-03-05 09:30] (jrnl's "
                                        "timeformat \"%Y-%m-%d %H:%M\"); the entry is left out")
                             .arg(where)
                             .arg(i + 1)
                             .arg(line.left(line.indexOf(QLatin1Char(']')) + 1));
            continue;
        }
        if (!m.hasMatch()) {
            if (refused)
                continue;
            // Blank lines before the first entry are ignored; others are reported.
            if (pieces.isEmpty()) {
                if (!line.trimmed().isEmpty())
                    *problems << QCoreApplication::translate("ImportSources", "%1: line %2 belongs to no entry").arg(where).arg(i + 1);
            } else {
                body << line;
            }
            continue;
        }
        // After a refused header the entry before was already finished, so finishing again would
        // append nothing but make its id a second time and change it.
        if (!refused)
            finish();
        refused = false;
        body.clear();
        ImportedPiece piece;
        piece.date = isoDate(m.captured(1));
        int hour = m.captured(2).toInt();
        const QString half = m.captured(4).toLower();
        // "9:30 pm" becomes 21:30, "12:05 am" 00:05, "12:05 pm" stays 12:05; without am/pm the
        // hour is taken as written.
        if (half == QLatin1String("pm") && hour < 12)
            hour += 12;
        else if (half == QLatin1String("am") && hour == 12)
            hour = 0;
        piece.time = QTime(hour, m.captured(3).toInt());
        // A bad date or time (2024-02-30, 25:00) still opens a piece with a null date, so its body
        // lines do not join the entry before; removeIf drops it at the end.
        if (!piece.date.isValid() || !piece.time.isValid()) {
            *problems << QCoreApplication::translate("ImportSources", "%1: line %2: no date and time as [2024-03-05 09:30]").arg(where).arg(i + 1);
            piece.date = QDate();
        }
        QString first = m.captured(5);
        // A trailing " *" stars the entry and is taken off before the title is split.
        if (first.endsWith(QLatin1String(" *"))) {
            piece.starred = true;
            first.chop(2);
        }
        splitJrnlTitle(first, &piece.title, &piece.text);
        piece.markup = ImportMarkup::Markdown;
        piece.keepsLines = true;
        pieces << piece;
    }
    if (!refused)
        finish();
    pieces.removeIf([](const ImportedPiece &piece) { return !piece.date.isValid(); });
    return pieces;
}

namespace SourceReading {

void readJrnl(const QString &path, ImportSource *source)
{
    if (QFileInfo(path).isDir()) {
        // A folder journal: YYYY/MM/DD.txt.
        QDirIterator it(path, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // Only files whose relative path gives a date are read, sorted so YYYY/MM/DD paths come in
        // date order; each is parsed on its own, with its own count of alike ids.
        files.removeIf([&path](const QString &file) { return !noteDate(QDir(path).relativeFilePath(file)).isValid(); });
        files.sort();
        // When withinBudget says no, no file is read.
        if (!withinBudget(files, path, source))
            return;
        for (const QString &file : files) {
            const QString relative = QDir(path).relativeFilePath(file);
            QByteArray bytes;
            if (readSmallFile(file, &bytes, &source->problems))
                source->pieces << ParseJrnlText(bytes, relative, &source->problems);
        }
        return;
    }
    QByteArray bytes;
    if (!readSmallFile(path, &bytes, &source->problems))
        return;
    const QString name = QFileInfo(path).fileName();
    // A single file is JSON when it starts with '{' after whitespace, else a text journal;
    // problems name it by its file name only.
    if (bytes.trimmed().startsWith('{'))
        source->pieces = ParseJrnlJson(bytes, name, &source->problems);
    else
        source->pieces = ParseJrnlText(bytes, name, &source->problems);
}

} // namespace SourceReading
