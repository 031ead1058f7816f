/*
 * Converts diary entries from their stored RTF into plain text, Markdown notes, one HTML book or
 * one jrnl journal. ExportDiary first collects the dates in the range that have an entry file. It
 * then converts them on worker threads in parts of 64 and writes the results in date order.
 * Formats with a file per entry go through one FileBatch that is committed at the end. The HTML
 * and jrnl formats accumulate one book in memory and write it once. Pictures get new names through
 * renamePictures: Markdown writes them as attachments, and HTML embeds them as data: addresses.
 */
#include "migrate/DiaryExport.h"

#include "base/DateFormats.h"
#include "base/FileBatch.h"
#include "migrate/ImportSources.h"
#include "migrate/MarkdownPage.h"
#include "output/TagGrammar.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfPlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/SymbolFontText.h"
#include "store/EntryFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

// The pictures of a document, each given a new name by rename (from its
// stored bytes and the file type they make).
void renamePictures(QTextDocument *document,
                    const std::function<QString(const QByteArray &bytes, const QString &type)> &rename)
{
    // The pictures first, then their new names: a name given splits a run.
    struct Run
    {
        int position, length;
        QTextImageFormat format;
    };
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextFragment fragment = it.fragment(); fragment.charFormat().isImageFormat())
                runs << Run{fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()};
    QTextCursor cursor(document);
    for (const Run &run : std::as_const(runs)) {
        RtfPicture::Data data;
        // A picture whose data cannot be recovered keeps its format and name untouched.
        if (!RtfPicture::DataOf(run.format, &data))
            continue;
        QByteArray bytes = data.bytes;
        // Only JPEG is labelled "jpeg"; PNG and every other kind are labelled "png", because the
        // next step re-encodes the other kinds.
        QString type = data.kind == RtfFormat::Picture::Jpeg ? QStringLiteral("jpeg") : QStringLiteral("png");
        // Kinds other than JPEG and PNG (metafiles and the like) are drawn to an image, and the
        // bytes are replaced with that image saved as PNG.
        if (data.kind != RtfFormat::Picture::Jpeg && data.kind != RtfFormat::Picture::Png) {
            // Metafiles as the page draws them.
            bytes.clear();
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            RtfPicture::Image(data).save(&buffer, "PNG");
        }
        // The same picture side by side (pasted three times) is one run
        // of the page, which Markdown's writer gives one link: each is
        // a picture of its own.
        for (int i = 0; i < run.length; ++i) {
            QTextImageFormat format = run.format;
            format.setName(rename(bytes, type));
            // The index keeps neighbouring formats different even when rename returns equal names
            // (HTML gives identical data: addresses for identical bytes), so the fragments do not
            // merge back into one run.
            if (run.length > 1)
                format.setProperty(QTextFormat::UserProperty, i);
            cursor.setPosition(run.position + i);
            cursor.setPosition(run.position + i + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

// Returns what lies between the '>' that closes the first "<body" tag and the last "</body>",
// trimmed; for example, "<html><body style=x>Hi</body></html>" gives "Hi". If either tag is
// missing or they are out of order, the whole input comes back.
QString bodyOf(const QString &html)
{
    const qsizetype body = html.indexOf(QLatin1String("<body"));
    const qsizetype start = body < 0 ? -1 : html.indexOf(QLatin1Char('>'), body);
    const qsizetype end = html.lastIndexOf(QLatin1String("</body>"));
    return start < 0 || end < start ? html : html.mid(start + 1, end - start - 1).trimmed();
}

QString longDate(const QDate &date)
{
    return FormatDate(QStringLiteral("dddddd"), date);
}

// The book's beginning: its style and the contents list of the dates.
QByteArray htmlBookHead(const QList<QDate> &dates)
{
    QString contents;
    // Zero means no year or month list is open yet. The nesting assumes the dates are in ascending
    // order, as ExportDiary builds them.
    int year = 0, month = 0;
    for (const QDate &date : dates) {
        // For 2023-01-05, 2023-01-09 and 2023-02-01 this builds "<li>2023<ul><li>January: 5,
        // 9</li><li>February: 1</li></ul></li>", each number being a link.
        if (date.year() != year) {
            if (year)
                contents += QStringLiteral("</li></ul></li>\n");
            year = date.year();
            month = 0;
            contents += QStringLiteral("<li>%1<ul>").arg(year);
        }
        if (date.month() != month) {
            if (month)
                contents += QStringLiteral("</li>");
            month = date.month();
            contents += QStringLiteral("<li>%1: ").arg(QLocale().standaloneMonthName(month).toHtmlEscaped());
        } else {
            contents += QStringLiteral(", ");
        }
        // The "#d" + ISO date anchor matches the article id that htmlArticle writes.
        contents += QStringLiteral("<a href=\"#d%1\">%2</a>").arg(date.toString(Qt::ISODate)).arg(date.day());
    }
    // The last year's lists are closed only if a date was seen; with no dates the contents list
    // stays empty.
    if (year)
        contents += QStringLiteral("</li></ul></li>\n");
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Diary</title>\n<style>\n"
        "body { max-width: 46em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }\n"
        "article { margin-top: 2.5em; }\n"
        "article > h2 { border-bottom: 1px solid #999; }\n"
        "img { max-width: 100%; height: auto; }\n"
        "@media print { article { break-before: page; } nav { break-after: page; } }\n"
        "</style>\n</head>\n<body>\n<h1>Diary</h1>\n<nav>\n<h2>Contents</h2>\n<ul>\n");
    html += contents + QStringLiteral("</ul>\n</nav>\n");
    return html.toUtf8();
}

QByteArray htmlArticle(const QDate &date, const QString &body)
{
    // The date heading is escaped, but the body is inserted as HTML as it stands.
    return QStringLiteral("<article id=\"d%1\">\n<h2>%2</h2>\n%3\n</article>\n")
        .arg(date.toString(Qt::ISODate), longDate(date).toHtmlEscaped(), body)
        .toUtf8();
}

} // namespace

QString ExportFormatKey(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Rtf: return QStringLiteral("rtf");
    case ExportFormat::Text: return QStringLiteral("txt");
    case ExportFormat::Markdown: return QStringLiteral("md");
    case ExportFormat::Html: return QStringLiteral("html");
    case ExportFormat::Jrnl: return QStringLiteral("jrnl");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

bool ExportFormatFromKey(const QString &key, ExportFormat *format)
{
    // All five formats are tried through ExportFormatKey, so the two functions stay in step; on no
    // match *format is left unchanged.
    for (ExportFormat f : {ExportFormat::Rtf, ExportFormat::Text, ExportFormat::Markdown, ExportFormat::Html,
                           ExportFormat::Jrnl}) {
        if (ExportFormatKey(f) == key) {
            *format = f;
            return true;
        }
    }
    return false;
}

QString ExportFormatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Rtf: return QCoreApplication::translate("DiaryExport", "Rich Text Format (RTF)");
    case ExportFormat::Text: return QCoreApplication::translate("DiaryExport", "plain text");
    case ExportFormat::Markdown: return QCoreApplication::translate("DiaryExport", "Markdown daily notes");
    case ExportFormat::Html: return QCoreApplication::translate("DiaryExport", "one HTML book");
    case ExportFormat::Jrnl: return QCoreApplication::translate("DiaryExport", "a jrnl journal");
    }
    return QString();
}

QString ExportBookName(ExportFormat format)
{
    // Only these two formats write a single file; the others write one file per entry.
    if (format == ExportFormat::Html)
        return QStringLiteral("Diary.html");
    if (format == ExportFormat::Jrnl)
        return QStringLiteral("journal.txt");
    return QString();
}

QString EntryAsText(const QByteArray &rtf, QString *error)
{
    QString why;
    QString text = EntryReadableText(rtf, &why);
    // error is overwritten only when the reader reported something, so an earlier message survives
    // a clean read.
    if (error && !why.isEmpty())
        *error = why;
    // Paragraph separators become '\n', and one trailing newline is always added.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text + QLatin1Char('\n');
}

QString MarkdownFrontMatter(const QString &text)
{
    QStringList names;
    QSet<QString> seen;
    for (const TagPlace &tag : TagsInText(text)) {
        // Tags are deduplicated by TagKey, and the first spelling met is the one kept.
        if (seen.contains(TagKey(tag.name)))
            continue;
        seen.insert(TagKey(tag.name));
        // What YAML would read as anything but a string is quoted.
        static const QRegularExpression plain(QStringLiteral("^(?!(?i:true|false|yes|no|on|off|null|y|n)$)[^\\d-].*$"));
        names << (plain.match(tag.name).hasMatch() ? tag.name : QLatin1Char('"') + tag.name + QLatin1Char('"'));
    }
    if (names.isEmpty())
        return QString();
    return QStringLiteral("---\ntags: [%1]\n---\n").arg(names.join(QStringLiteral(", ")));
}

QString EntryAsMarkdown(const QByteArray &rtf, const QDate &date,
                        const std::function<bool(const QString &, const QByteArray &)> &write, QString *error)
{
    QTextDocument document;
    RtfReader reader;
    // A failed read still goes on to convert whatever the reader put into the document; only the
    // message is recorded.
    if (!reader.Read(rtf, &document) && error)
        *error = reader.ErrorString();
    // A symbol font's codes become the characters it draws there.
    SymbolFontText::ToUnicode(&document);
    // Pictures are numbered from 1 within the entry; for example, the second JPEG of 2024-03-05
    // becomes "attachments/2024-03-05-2.jpg".
    int count = 0;
    renamePictures(&document, [&](const QByteArray &bytes, const QString &type) {
        const QString name = QStringLiteral("attachments/%1-%2.%3")
                                 .arg(date.toString(Qt::ISODate))
                                 .arg(++count)
                                 .arg(type == QLatin1String("jpeg") ? QStringLiteral("jpg") : type);
        write(name, bytes);
        return name;
    });
    // The front matter's tags come from the converted document's plain text.
    return MarkdownFrontMatter(document.toPlainText()) + QStringLiteral("# %1\n\n%2\n").arg(MarkdownDateHeading(date), PageAsMarkdown(&document));
}

QString TagsJrnlMisses(const QString &text)
{
    // jrnl reads a word as its tag when a tag symbol ('#' or '@' as it comes)
    // starts it after a blank or at the start of the text.
    QSet<QString> read;
    QList<TagPlace> missed;
    for (const TagPlace &tag : TagsInText(text)) {
        // A tag counts as read when it is at offset 0 or after whitespace; for example, in
        // "(#walk) by the #sea" only "#sea" counts as read.
        if (tag.start == 0 || text.at(tag.start - 1).isSpace())
            read.insert(TagKey(tag.name));
        else
            missed << tag;
    }
    QStringList line;
    for (const TagPlace &tag : std::as_const(missed)) {
        // A missed tag is listed once, and not at all if the same tag (by TagKey) is read
        // elsewhere in the text; the example above gives "#walk".
        if (read.contains(TagKey(tag.name)))
            continue;
        read.insert(TagKey(tag.name));
        line << QLatin1Char('#') + tag.name;
    }
    return line.join(QLatin1Char(' '));
}

QString EntryAsJrnl(const QByteArray &rtf, const QDate &date, QString *error)
{
    // A line that starts like an entry's would start a new one: it is
    // moved off the margin.
    static const QRegularExpression entryStart(QStringLiteral(R"re(^(\[\d{4}-\d{2}-\d{2} ))re"));
    // A whole line that is a 24-hour time from 00:00 to 23:59 starts a new jrnl entry.
    static const QRegularExpression timeLine(QStringLiteral(R"re(^([01]\d|2[0-3]):[0-5]\d$)re"));
    QString journal;
    QString time = QStringLiteral("00:00");
    QStringList lines;
    // Blank lines at both ends of a piece are dropped, and a piece with nothing left writes no
    // entry. The first line of the body follows the "[date time] " header on the same line.
    auto flush = [&] {
        while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        if (!lines.isEmpty()) {
            QString body = lines.join(QLatin1Char('\n'));
            const QString unread = TagsJrnlMisses(body);
            if (!unread.isEmpty())
                body += QLatin1Char('\n') + unread;
            journal += QStringLiteral("[%1 %2] %3\n\n").arg(date.toString(Qt::ISODate), time, body);
        }
        lines.clear();
    };
    for (QString line : EntryAsText(rtf, error).split(QLatin1Char('\n'))) {
        // For the text "woke\n07:10\nwalk" on 2024-03-05 this gives "[2024-03-05 00:00] woke" and
        // "[2024-03-05 07:10] walk", each followed by a blank line.
        if (timeLine.match(line.trimmed()).hasMatch()) {
            flush();
            time = line.trimmed();
            continue;
        }
        // Only a line that begins with "[yyyy-mm-dd " is shifted, by one leading space.
        line.replace(entryStart, QStringLiteral(" \\1"));
        lines << line;
    }
    flush();
    return journal;
}

QString EntryAsHtml(const QByteArray &rtf, QString *error)
{
    QTextDocument document;
    RtfReader reader;
    if (!reader.Read(rtf, &document) && error)
        *error = reader.ErrorString();
    SymbolFontText::ToUnicode(&document);
    renamePictures(&document, [](const QByteArray &bytes, const QString &type) {
        return QStringLiteral("data:image/%1;base64,%2").arg(type, QString::fromLatin1(bytes.toBase64()));
    });
    // The entry's own headings stand under the date's <h2>.
    static const QRegularExpression heading(QStringLiteral("<(/?)h([1-6])\\b"));
    // bodyOf discards Qt's head and the body tag's own attributes, keeping only the markup inside
    // the body.
    QString body = bodyOf(document.toHtml());
    QString out;
    qsizetype at = 0;
    for (auto it = heading.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(body).mid(at, m.capturedStart(0) - at);
        // Group 1 carries any '/', so opening and closing tags move alike; h1 becomes h3, h4
        // becomes h6, and h5 and h6 stay at h6.
        out += QStringLiteral("<%1h%2").arg(m.captured(1)).arg(std::min(m.captured(2).toInt() + 2, 6));
        at = m.capturedEnd(0);
    }
    return out + body.mid(at);
}

ExportResult ExportDiary(ExportFormat format, const QDate &first, const QDate &last, const QString &folder,
                         const DiaryKey &key, const std::function<void(const QDate &)> &progress)
{
    // RTF export is handled entirely by ExportEntries and never reaches the code below.
    if (format == ExportFormat::Rtf)
        return ExportEntries(first, last, folder, key, progress);
    ExportResult result;
    const FileAccess access = ExportAccess(key);
    const QDir out(folder);
    QList<QDate> dates;
    // Only dates whose entry file exists are exported; the loop also stops if addDays gives an
    // invalid date.
    for (QDate date = first; date.isValid() && date <= last; date = date.addDays(1))
        if (EntryFileExists(date))
            dates << date;
    // The notes and their pictures go to the disk together at the end: one
    // sync for the export, not two for each file.
    FileBatch batch;
    // A book is built as the bytes written, an entry at a time.
    QByteArray book = format == ExportFormat::Html ? htmlBookHead(dates) : QByteArray();
    // Entries are read and converted on every core, a part of the diary at
    // a time, and written in date order.
    struct Converted
    {
        QString error;    // the entry could not be read
        QString note;     // the same, as the HTML book says it
        QByteArray bytes; // its file, or its part of the book
        QList<std::pair<QString, QByteArray>> attachments;
    };
    // Runs on worker threads, so it writes only to its own Converted; format is captured by value
    // and key by reference.
    const auto convert = [format, &key](const QDate &date) {
        Converted done;
        QByteArray rtf;
        if (!ReadEntryFile(EntryFileName(date), key, &rtf, &done.error))
            return done;
        QString fault;
        switch (format) {
        case ExportFormat::Text:
            done.bytes = EntryAsText(rtf, &fault).toUtf8();
            break;
        case ExportFormat::Markdown:
            // Attachments are kept in memory and written later, in order, on the calling thread;
            // this writer always reports success.
            done.bytes = EntryAsMarkdown(rtf, date, [&done](const QString &name, const QByteArray &bytes) {
                             done.attachments << std::pair{name, bytes};
                             return true;
                         }, &fault).toUtf8();
            break;
        case ExportFormat::Html:
            done.bytes = htmlArticle(date, EntryAsHtml(rtf, &fault));
            break;
        case ExportFormat::Jrnl:
            done.bytes = EntryAsJrnl(rtf, date, &fault).toUtf8();
            break;
        case ExportFormat::Rtf:
            break;
        }
        // Not a fragment taken for the entry: it is named, as the page
        // names it, and left out.
        if (!fault.isEmpty()) {
            // Resetting drops any partial bytes and attachments, so nothing from a faulty entry is
            // written.
            done = Converted();
            done.error = QCoreApplication::translate("DiaryExport", "%1 cannot be read: %2").arg(EntryFileName(date), fault);
            // The book says it in its own (English) words.
            done.note = QStringLiteral("%1 cannot be read: %2").arg(EntryFileName(date), fault);
        }
        return done;
    };
    // Working in parts bounds how much converted output is held in memory at once; blockingMapped
    // returns the results in the order of the part.
    constexpr qsizetype PartDates = 64;
    for (qsizetype from = 0; from < dates.size(); from += PartDates) {
        const QList<QDate> part = dates.mid(from, PartDates);
        const QList<Converted> converted = QtConcurrent::blockingMapped<QList<Converted>>(part, convert);
        for (qsizetype i = 0; i < part.size(); ++i) {
            const QDate &date = part[i];
            const Converted &done = converted[i];
            // Progress is reported for every date, in date order, including the ones that failed.
            if (progress)
                progress(date);
            if (!done.error.isEmpty()) {
                result.failed << done.error;
                if (format == ExportFormat::Html) // its place in the contents says why it is empty
                    book += htmlArticle(date, QStringLiteral("<p>(%1)</p>").arg(done.note.toHtmlEscaped()));
                continue;
            }
            QString error;
            bool written = true;
            switch (format) {
            case ExportFormat::Text:
                written = WriteFileAtomically(out.filePath(DateToDigits(date) + QStringLiteral(".txt")), done.bytes,
                                              &error, access, &batch);
                break;
            case ExportFormat::Markdown:
                for (const auto &[name, bytes] : done.attachments) {
                    QString why;
                    // A failed attachment is added to failed but does not stop the note itself
                    // from being written or counted.
                    if (!out.mkpath(QStringLiteral("attachments"))
                        || !WriteFileAtomically(out.filePath(name), bytes, &why, access, &batch))
                        result.failed << (why.isEmpty() ? out.filePath(name) : why);
                }
                written = WriteFileAtomically(out.filePath(date.toString(Qt::ISODate) + QStringLiteral(".md")),
                                              done.bytes, &error, access, &batch);
                break;
            case ExportFormat::Html:
            case ExportFormat::Jrnl:
                // Book formats count each entry as written here; the book file itself is written
                // only at the end.
                book += done.bytes;
                break;
            case ExportFormat::Rtf:
                break;
            }
            if (written)
                ++result.written;
            else
                result.failed << error;
        }
    }
    QStringList notWritten;
    // Files the commit could not put in place are taken back out of the count, while attachments
    // never counted. For example, 10 notes counted with one failing at commit gives 9.
    result.failed << batch.Commit(&notWritten);
    for (const QString &file : std::as_const(notWritten))
        if (!file.contains(QLatin1String("/attachments/")))
            --result.written;
    // The book is written only when at least one entry made it in, and outside the batch because
    // the batch has already been committed.
    if ((format == ExportFormat::Html || format == ExportFormat::Jrnl) && result.written > 0) {
        if (format == ExportFormat::Html)
            book += "</body>\n</html>\n";
        QString error;
        if (!WriteFileAtomically(out.filePath(ExportBookName(format)), book, &error, access)) {
            result.failed << error;
            // Every entry lives in this one file, so failing to write it means none were exported.
            result.written = 0;
        }
    }
    return result;
}
