/*
 * Maps import formats to and from their keys and names, guesses which diary a path holds, collects
 * a text's picture links, and reads a source through the SourceReading reader for its format.
 * ReadImportSource is the entry point. It canonicalises the path and guesses the format when None
 * is given. It then checks folder against file and calls one reader, which fills the pieces and
 * problems of the shared ImportSource. GuessImportFormat looks only at a file's first 4096 bytes
 * unless they start a JSON object. A reader that sets refused leaves the source with no pieces and
 * that one problem.
 */
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

using namespace SourceReading;

// None has no key and yields an empty string; none of the five keys is empty, so
// ImportFormatFromKey turns an empty word into None.
QString ImportFormatKey(ImportFormat format)
{
    switch (format) {
    case ImportFormat::RedNotebook: return QStringLiteral("rednotebook");
    case ImportFormat::Jrnl: return QStringLiteral("jrnl");
    case ImportFormat::DayOne: return QStringLiteral("dayone");
    case ImportFormat::MiniDiary: return QStringLiteral("minidiary");
    case ImportFormat::Markdown: return QStringLiteral("markdown");
    case ImportFormat::None: break;
    }
    return QString();
}

ImportFormat ImportFormatFromKey(const QString &key)
{
    // Tries the five real formats against ImportFormatKey, so a new format must be added both here
    // and to the switches.
    for (ImportFormat format : {ImportFormat::RedNotebook, ImportFormat::Jrnl, ImportFormat::DayOne,
                                ImportFormat::MiniDiary, ImportFormat::Markdown})
        if (ImportFormatKey(format) == key)
            return format;
    return ImportFormat::None;
}

QString ImportProgramName(ImportFormat format)
{
    switch (format) {
    case ImportFormat::RedNotebook: return QStringLiteral("RedNotebook");
    case ImportFormat::Jrnl: return QStringLiteral("jrnl");
    case ImportFormat::DayOne: return QStringLiteral("Day One");
    case ImportFormat::MiniDiary: return QStringLiteral("Mini Diary");
    case ImportFormat::Markdown: return QStringLiteral("Markdown notes");
    case ImportFormat::None: break;
    }
    return QString();
}

QString ImportProgramShownName(ImportFormat format)
{
    // Only this name is translated; the others are program names, shown alike in every language.
    if (format == ImportFormat::Markdown)
        return QCoreApplication::translate("ImportSources", "Markdown notes");
    return ImportProgramName(format);
}

QStringList PictureLinks(const QString &text, ImportMarkup markup)
{
    QStringList links;
    // Drops empty links and repeats, so the list keeps each link once, ordered by kind (image,
    // then wiki, then HTML) and within a kind by position.
    auto add = [&links](const QString &link) {
        if (!link.isEmpty() && !links.contains(link))
            links << link;
    };
    if (markup == ImportMarkup::Markdown) {
        // ![alt](link) with the link either in angle brackets (group 1, blanks allowed) or bare up
        // to a blank or ')' (group 2), and an optional quoted title: ![x](<my pic.png> "t") gives
        // "my pic.png", ![x](a.png) gives "a.png".
        static const QRegularExpression image(QStringLiteral(R"re(!\[[^\]\n]*\]\(\s*(?:<([^>\n]+)>|([^)\s]+))(?:\s+"[^"\n]*")?\s*\))re"));
        // ![[name]] with anything after '|' or '#' cut off: ![[cat.jpg|200]] gives "cat.jpg".
        static const QRegularExpression wiki(QStringLiteral(R"re(!\[\[([^\]|#\n]+)(?:[|#][^\]\n]*)?\]\])re"));
        // <img ... src="..."> or src='...', in any case, skipped when the '<' follows a backslash.
        static const QRegularExpression htmlPicture(
            QStringLiteral(R"re((?<!\\)<img\s[^>]*?\bsrc\s*=\s*(?:"([^"]+)"|'([^']+)')[^>]*>)re"),
            QRegularExpression::CaseInsensitiveOption);
        for (auto it = image.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Only one of the two groups takes part in a match, so the empty one picks the other.
            add(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
        for (auto it = wiki.globalMatch(text); it.hasNext();)
            add(it.next().captured(1).trimmed());
        for (auto it = htmlPicture.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            add(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
    } else if (markup == ImportMarkup::Txt2tags) {
        // RedNotebook writes a picture's width after its name: [""name"".png?50].
        static const QRegularExpression quoted(QStringLiteral(R"re(\[""([^"\n]+)""(\.[A-Za-z0-9]{2,5})(?:\?\d{1,5})?\])re"));
        // [name.ext] with no blanks, brackets or quotes, for the listed picture extensions in any
        // case: [photo.JPG] gives "photo.JPG".
        static const QRegularExpression plain(QStringLiteral(R"re(\[([^\s\[\]"]+\.(?:png|jpe?g|gif|bmp|svg|webp|tiff?))\])re"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (auto it = quoted.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Name and extension are joined and the width dropped: [""pics/a"".png?50] gives
            // "pics/a.png".
            add(m.captured(1) + m.captured(2));
        }
        for (auto it = plain.globalMatch(text); it.hasNext();)
            add(it.next().captured(1));
    }
    return links;
}

QString MarkdownDateHeading(const QDate &date)
{
    // The same heading text readMarkdown strips from a note's start, so an exported note reads
    // back without it.
    return heading(date);
}

ImportFormat GuessImportFormat(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        // Folder tests in this order: RedNotebook months, then a JSON file directly inside that
        // guesses as Day One, then dated notes.
        if (isMonthFolder(path))
            return ImportFormat::RedNotebook;
        // Only a Day One result counts here, so a folder holding a jrnl or Mini Diary JSON is not
        // guessed as either.
        for (const QString &json : QDir(path).entryList({QStringLiteral("*.json")}, QDir::Files))
            if (GuessImportFormat(QDir(path).filePath(json)) == ImportFormat::DayOne)
                return ImportFormat::DayOne; // an unpacked Day One export
        // A folder of YYYY/MM/DD.txt whose first note starts as jrnl's do.
        QDirIterator it(path, {QStringLiteral("*.txt"), QStringLiteral("*.md"), QStringLiteral("*.markdown")},
                        QDir::Files, QDirIterator::Subdirectories);
        bool notes = false;
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(path).relativeFilePath(file);
            // Hidden paths, and files whose path relative to the folder gives no date, are not
            // notes.
            if (isHidden(relative) || !noteDate(relative).isValid())
                continue;
            notes = true;
            if (file.endsWith(QLatin1String(".txt"))) {
                QFile note(file);
                // Only the first line, at most 4096 bytes, of each dated .txt is read; the first
                // one that starts like jrnl decides Jrnl, else any dated note makes the folder
                // Markdown.
                if (note.open(QIODevice::ReadOnly)
                    && jrnlEntryLine().match(QString::fromUtf8(note.readLine(4096)).trimmed()).hasMatch())
                    return ImportFormat::Jrnl;
            }
        }
        return notes ? ImportFormat::Markdown : ImportFormat::None;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return ImportFormat::None;
    const QByteArray start = file.read(4096);
    // The zip local-file signature at the start is taken as Day One's zip export without opening
    // it.
    if (start.startsWith("PK\x03\x04"))
        return ImportFormat::DayOne;
    const QByteArray trimmed = start.trimmed();
    if (trimmed.startsWith('{')) {
        // JSON is parsed whole, so a file over MaxSourceFile is None rather than read.
        if (file.size() > MaxSourceFile)
            return ImportFormat::None;
        // The first 4096 bytes are already consumed, so they are put back in front of the rest.
        const QByteArray all = start + file.readAll();
        const QJsonObject object = QJsonDocument::fromJson(all).object();
        // Mini Diary keeps entries as an object; an array is Day One's when its first entry has
        // creationDate, else jrnl's.
        if (object.value(QLatin1String("entries")).isObject())
            return ImportFormat::MiniDiary;
        if (object.value(QLatin1String("entries")).isArray()) {
            const QJsonObject first = object.value(QLatin1String("entries")).toArray().first().toObject();
            return first.contains(QLatin1String("creationDate")) ? ImportFormat::DayOne : ImportFormat::Jrnl;
        }
        return ImportFormat::None;
    }
    const qsizetype lineEnd = trimmed.indexOf('\n');
    const QString firstLine = QString::fromUtf8(lineEnd < 0 ? trimmed : trimmed.left(lineEnd));
    // A journal of another time format is jrnl's too: reading it says why
    // its entries cannot come in.
    return jrnlEntryLine().match(firstLine.trimmed()).hasMatch() || otherEntryLine().match(firstLine.trimmed()).hasMatch()
               ? ImportFormat::Jrnl
               : ImportFormat::None;
}

ImportSource ReadImportSource(const QString &typed, ImportFormat format)
{
    // A source is known by its canonical path, however it was typed
    // ("./notes", "../notes", a link to it, the absolute path): the record
    // of imports then counts it once, and a ".." is no hidden name.
    const QString canonical = QFileInfo(typed).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the typed path is kept and the
    // not-found problem names it.
    const QString path = canonical.isEmpty() ? typed : canonical;
    ImportSource source;
    source.path = path;
    source.format = format == ImportFormat::None ? GuessImportFormat(path) : format;
    const QFileInfo info(path);
    if (!info.exists()) {
        source.problems << QCoreApplication::translate("ImportSources", "%1: not found").arg(path);
        return source;
    }
    // RedNotebook and Markdown need a folder, jrnl and Day One take either, Mini Diary needs a
    // file: Mini Diary given a folder has wantsFolder false and isDir true, so it gets "is read
    // from a file" and nothing is read.
    const bool wantsFolder = source.format == ImportFormat::RedNotebook || source.format == ImportFormat::Markdown;
    const bool eitherWay = source.format == ImportFormat::Jrnl || source.format == ImportFormat::DayOne;
    if (source.format != ImportFormat::None && !eitherWay && wantsFolder != info.isDir()) {
        source.problems << (wantsFolder ? QCoreApplication::translate("ImportSources", "%1: %2 is read from a folder")
                                        : QCoreApplication::translate("ImportSources", "%1: %2 is read from a file"))
                               .arg(path, ImportProgramShownName(source.format));
        return source;
    }
    switch (source.format) {
    case ImportFormat::RedNotebook: readRedNotebook(path, &source); break;
    case ImportFormat::Jrnl: readJrnl(path, &source); break;
    case ImportFormat::DayOne: readDayOne(path, &source); break;
    case ImportFormat::MiniDiary: readMiniDiary(path, &source); break;
    case ImportFormat::Markdown: readMarkdown(path, &source); break;
    case ImportFormat::None:
        source.problems << QCoreApplication::translate("ImportSources", "%1: no diary Quillary knows (RedNotebook, jrnl, Day One, Mini Diary or "
                                          "Markdown notes)")
                               .arg(path);
        break;
    }
    // A refusal outweighs what was read: pieces are dropped and problems replaced by the refusal
    // alone.
    if (!source.refused.isEmpty()) {
        source.pieces.clear();
        source.problems = QStringList{source.refused};
    }
    return source;
}
