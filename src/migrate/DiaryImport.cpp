#include "migrate/DiaryImport.h"

#include "base/ConflictCopies.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/Preferences.h"
#include "base/SafeFile.h"
#include "migrate/MarkdownSource.h"
#include "migrate/Txt2tags.h"
#include "output/TagGrammar.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "store/EntryBatch.h"
#include "store/EntryFiles.h"
#include "store/ImportRecord.h"
#include "tools/PictureFiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

namespace {

// The record's lines: its own and those of its conflict copies (two
// machines that imported at once), each line once, its own first, opened
// under the diary's key.  A file that does not open sets error.
QByteArray ledgerLines(const DiaryKey &key, QString *error)
{
    QByteArray lines;
    QSet<QByteArray> seen;
    for (const QString &name : ImportRecordFiles()) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray opened;
        QString reason;
        if (!OpenImportRecord(file.readAll(), key, &opened, &reason)) {
            if (error && error->isEmpty())
                *error = QCoreApplication::translate("DiaryImport", "The record of imports %1 cannot be read: %2").arg(name, reason);
            continue;
        }
        for (const QByteArray &line : opened.split('\n')) {
            if (line.count('\t') < 2 || seen.contains(line))
                continue;
            seen.insert(line);
            lines += line + '\n';
        }
    }
    return lines;
}

// What a piece says, for telling whether its program changed it since it
// came in: the letters and digits of its title and text, case folded, as a
// short hash.  Spaces, line breaks, punctuation and markup do not count, so
// a later version of a reader that reads the same source a little
// differently does not take every piece for changed.
QByteArray pieceWords(const ImportedPiece &piece)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString *part : {&piece.title, &piece.text}) {
        QString kept;
        kept.reserve(part->size());
        for (const QChar c : *part) {
            if (c.isLetterOrNumber())
                kept += c.toCaseFolded();
        }
        hash.addData(kept.toUtf8());
        hash.addData(QByteArrayView("\n"));
    }
    return hash.result().left(12).toHex();
}

// The record's pieces: "<program>\t<id>" to the words of each version that
// came in.  A line of an older version has no words (three fields): an
// empty one stands for them, which matches any.
QHash<QString, QSet<QByteArray>> ledgerWords(const QByteArray &lines)
{
    QHash<QString, QSet<QByteArray>> pieces;
    for (const QByteArray &line : lines.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 3)
            pieces[QString::fromUtf8(fields[0]) + QLatin1Char('\t') + QString::fromUtf8(fields[1])].insert(
                fields.size() >= 4 ? fields[3] : QByteArray());
    }
    return pieces;
}

QString ledgerKey(ImportFormat format, const QString &id)
{
    QString plainId = id;
    plainId.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return ImportFormatKey(format) + QLatin1Char('\t') + plainId;
}

// The entry files there are, from one listing of Entries/, named as
// EntryFileName names them (the extension's case as the file has it).  An
// import lists the folder once: EntryFileName lists it again whenever it
// changed, which is after every date written, and a long import spent most
// of its time listing.
class EntryNames
{
public:
    EntryNames()
    {
        static const QRegularExpression entryName(QStringLiteral(R"re(^(\d{8})\.qye$)re"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QDirIterator it(folder_, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            const QRegularExpressionMatch m = entryName.match(name);
            if (!m.hasMatch())
                continue;
            // As EntryFileName prefers them: ".QYE", ".qye", any other case.
            const QString digits = m.captured(1);
            const QString extension = name.mid(8);
            const int rank = extension == QLatin1String(".QYE") ? 0 : extension == QLatin1String(".qye") ? 1 : 2;
            auto found = names_.find(digits);
            if (found == names_.end() || rank < found->second)
                names_.insert(digits, std::pair{name, rank});
        }
    }
    QString FileName(const QDate &date) const
    {
        const QString digits = DateToDigits(date);
        const auto found = names_.constFind(digits);
        return folder_ + (found == names_.constEnd() ? digits + QStringLiteral(".QYE") : found->first);
    }
    FileKind Kind(const QDate &date) const { return KindOfFile(FileName(date)); }

private:
    QString folder_ = EntriesFolder();
    QHash<QString, std::pair<QString, int>> names_;
};

// Pictures as wide as a page's text at most: six inches.
constexpr int MaxPictureTwips = 6 * 1440;

bool loadPicture(const PictureSource &source, QByteArray *bytes, QString *error)
{
    if (!source.member.isEmpty())
        return ReadZipMember(source.file, source.member, bytes, error);
    QFile file(source.file);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(source.file, file.errorString());
        return false;
    }
    // A picture is read whole: none larger than a zip member may be.
    constexpr qint64 MaxPictureFile = qint64(256) << 20;
    if (file.size() > MaxPictureFile) {
        *error = QCoreApplication::translate("DiaryImport", "%1: larger than %2 MB, left out").arg(source.file).arg(MaxPictureFile >> 20);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// The picture as the entry keeps it: a JPEG's own bytes, anything else as
// PNG; never wider than the page.
bool pictureData(const QByteArray &bytes, RtfPicture::Data *data)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels)
        return false;
    if (reader.format() == "jpeg" && size.isValid()) {
        data->kind = RtfFormat::Picture::Jpeg;
        data->bytes = bytes;
        data->width = size.width();
        data->height = size.height();
        data->goalWidth = int(qint64(size.width()) * 1440 / RtfFormat::ScreenPixelsPerInch);
        data->goalHeight = int(qint64(size.height()) * 1440 / RtfFormat::ScreenPixelsPerInch);
    } else {
        const QImage image = reader.read();
        if (image.isNull() || qint64(image.width()) * image.height() > MaxPicturePixels)
            return false;
        *data = RtfPicture::FromImage(image);
    }
    if (data->goalWidth > MaxPictureTwips && data->goalWidth > 0) {
        data->goalHeight = int(qint64(data->goalHeight) * MaxPictureTwips / data->goalWidth);
        data->goalWidth = MaxPictureTwips;
    }
    return true;
}

// The size a heading of the converters is shown at, as explicit points
// (RTF has no relative sizes).
qreal headingPoints(int adjustment, qreal base)
{
    static const qreal factors[] = {0.8, 0.9, 1.0, 1.2, 1.5, 2.0, 2.4}; // -2 ... 4
    return base * factors[std::clamp(adjustment, -2, 4) + 2];
}

// The text of a piece as a document: its markup converted, its pictures
// made entry pictures, headings and code given sizes and a font RTF keeps.
void convertPiece(const ImportedPiece &piece, const QFont &font, QTextDocument *document, QStringList *problems)
{
    document->setDefaultFont(font);
    QString text = piece.text;
    switch (piece.markup) {
    case ImportMarkup::Markdown: {
        if (piece.keepsLines)
            text = KeepLineBreaks(text);
        // Obsidian's embeds ![[name]] as plain Markdown pictures.
        static const QRegularExpression wiki(QStringLiteral(R"(!\[\[([^\]|#\n]+)(?:[|#][^\]\n]*)?\]\])"));
        text.replace(wiki, QStringLiteral("![picture](<\\1>)"));
        // Qt's reader drops a picture whose text is empty, as Day One
        // writes them all: it gets one.
        static const QRegularExpression noText(QStringLiteral(R"re(!\[\s*\]\()re"));
        text.replace(noText, QStringLiteral("![picture]("));
        text = PrepareMarkdown(text);
        // In one edit, so that Qt's reader does not lay out the line it
        // writes after each piece of text.
        QTextCursor edit(document);
        edit.beginEditBlock();
        document->setMarkdown(text, QTextDocument::MarkdownDialectGitHub);
        FinishMarkdown(document);
        edit.endEditBlock();
        break;
    }
    case ImportMarkup::Txt2tags:
        document->setHtml(Txt2tagsToHtml(text));
        break;
    case ImportMarkup::Plain:
        document->setPlainText(text);
        break;
    }
    // Each run: sizes and fonts RTF can say, pictures read in.
    QList<std::pair<int, int>> images; // position, length
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                images << std::pair{fragment.position(), fragment.length()};
        }
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat())
                continue;
            bool changed = false;
            if (format.hasProperty(QTextFormat::FontSizeAdjustment)) {
                format.setFontPointSize(headingPoints(format.intProperty(QTextFormat::FontSizeAdjustment),
                                                      font.pointSizeF()));
                format.clearProperty(QTextFormat::FontSizeAdjustment);
                changed = true;
            }
            if (format.fontFixedPitch() || format.fontFamilies().toStringList().contains(QStringLiteral("monospace"))) {
                format.setFontFamilies({QStringLiteral("Courier New")});
                changed = true;
            }
            if (changed) {
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(format);
            }
        }
    }
    // Pictures from the last, so positions before stay good.
    std::sort(images.begin(), images.end(), [](auto a, auto b) { return a.first > b.first; });
    for (const auto &[position, length] : images) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        const QTextImageFormat written = cursor.charFormat().toImageFormat();
        const QString name = written.name();
        PictureSource source;
        bool found = false;
        for (const QString &link : {name, QUrl::fromPercentEncoding(name.toUtf8())}) {
            if (piece.pictures.contains(link)) {
                source = piece.pictures.value(link);
                found = true;
                break;
            }
        }
        QByteArray bytes;
        QString error;
        RtfPicture::Data data;
        if (found && loadPicture(source, &bytes, &error) && pictureData(bytes, &data)) {
            // A width the text gives (RedNotebook's [""picture"".png?50]),
            // in pixels of the screen.
            if (written.width() > 0 && data.goalWidth > 0) {
                const int goal = int(std::min<qreal>(written.width(), MaxPictureTwips) * 1440
                                     / RtfFormat::ScreenPixelsPerInch);
                data.goalHeight = int(qint64(data.goalHeight) * std::min(goal, MaxPictureTwips) / data.goalWidth);
                data.goalWidth = std::min(goal, MaxPictureTwips);
            }
            const QTextImageFormat format = RtfPicture::Format(data, document);
            cursor.insertText(QString(QChar::ObjectReplacementCharacter).repeated(length), format);
            continue;
        }
        if (found) // missing ones were listed when the source was read
            *problems << (error.isEmpty() ? QCoreApplication::translate("DiaryImport", "%1: no picture Quillary can read").arg(name) : error);
        QTextCharFormat plain;
        cursor.insertText(QStringLiteral("[%1]").arg(name), plain);
    }
    cursor.endEditBlock();
}

QTextCharFormat runFormat(const QFont &font, bool bold, bool italic, qreal points = 0)
{
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(points > 0 ? points : font.pointSizeF());
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

void newParagraph(QTextCursor *cursor, bool first, Qt::Alignment alignment = Qt::AlignLeft)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    if (first)
        cursor->setBlockFormat(block);
    else
        cursor->insertBlock(block);
}

} // namespace

QFont ImportFont()
{
    Preferences preferences;
    preferences.Load(IniFile(IniFileName()), QRect());
    QFont font(preferences.DefaultFontName);
    font.setPointSize(preferences.DefaultFontSize > 0 ? preferences.DefaultFontSize : 10);
    return font;
}

QSet<QString> ReadImportLedger(const DiaryKey &key, QString *error)
{
    QSet<QString> keys;
    for (const QByteArray &line : ledgerLines(key, error).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 3)
            keys.insert(QString::fromUtf8(fields[0]) + QLatin1Char('\t') + QString::fromUtf8(fields[1]));
    }
    return keys;
}

ImportPlan PlanImport(ImportSource source, const DiaryKey &key)
{
    ImportPlan plan;
    plan.source = std::move(source);
    const QHash<QString, QSet<QByteArray>> ledger = ledgerWords(ledgerLines(key, &plan.recordError));
    if (!plan.recordError.isEmpty()) {
        plan.source.problems << plan.recordError;
        return plan;
    }
    QMap<QDate, QList<qsizetype>> byDate;
    QHash<QDate, bool> exists;
    const EntryNames entries;
    QList<ImportedPiece> &pieces = plan.source.pieces;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        ImportedPiece &piece = pieces[i];
        if (!exists.contains(piece.date))
            exists.insert(piece.date, entries.Kind(piece.date) == FileKind::Regular);
        // A piece the record has is left out, unless its date has no entry
        // at all any more (the user removed it, or restored a snapshot from
        // before), or its program changed its words since (an edit made in
        // the other program after the import comes in after the day's text,
        // marked, never skipped).
        const auto recorded = ledger.constFind(ledgerKey(plan.source.format, piece.id));
        if (exists.value(piece.date) && recorded != ledger.constEnd()) {
            if (recorded->contains(QByteArray()) || recorded->contains(pieceWords(piece))) {
                ++plan.alreadyImported;
                continue;
            }
            piece.changedSinceImport = true;
            ++plan.changedSinceImport;
        }
        byDate[piece.date] << i;
    }
    for (auto it = byDate.begin(); it != byDate.end(); ++it) {
        if (entries.Kind(it.key()) == FileKind::Other) {
            plan.source.problems << QCoreApplication::translate("DiaryImport", "%1: something other than an entry has its name; left out")
                                        .arg(it.key().toString(Qt::ISODate));
            continue;
        }
        ImportDay day;
        day.date = it.key();
        day.pieces = it.value();
        std::stable_sort(day.pieces.begin(), day.pieces.end(), [&pieces](qsizetype a, qsizetype b) {
            return pieces[a].time < pieces[b].time;
        });
        day.exists = exists.value(day.date);
        (day.exists ? plan.addedTo : plan.newEntries)++;
        for (qsizetype i : std::as_const(day.pieces))
            plan.pictures += int(pieces[i].pictures.size());
        plan.days << day;
    }
    return plan;
}

QString ImportSummary(const ImportPlan &plan)
{
    const auto line = [](const char *label, const QString &value) {
        return QCoreApplication::translate("DiaryImport", label).arg(value) + QLatin1Char('\n');
    };
    //: A line of the import's preview: the path and the name of the program whose diary it is.
    QString text = QCoreApplication::translate("DiaryImport", "source: %1 (%2)")
                       .arg(plan.source.path, ImportProgramShownName(plan.source.format))
        + QLatin1Char('\n');
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "dates: %1"), QString::number(plan.dates()));
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "new entries: %1"), QString::number(plan.newEntries));
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "added to existing entries: %1"), QString::number(plan.addedTo));
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "pictures: %1"), QString::number(plan.pictures));
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "already imported: %1"), QString::number(plan.alreadyImported));
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "changed since imported: %1"),
                 QString::number(plan.changedSinceImport));
    text += line(QT_TRANSLATE_NOOP("DiaryImport", "cannot read: %1"), QString::number(plan.source.problems.size()));
    for (const QString &problem : plan.source.problems)
        text += QStringLiteral("  %1\n").arg(problem);
    return text;
}

QString ImportedTagsLine(const QList<const ImportedPiece *> &pieces, const QString &page)
{
    QSet<QString> written;
    for (const TagPlace &place : TagsInText(page))
        written.insert(TagKey(place.name));
    QStringList marked;
    for (const ImportedPiece *piece : pieces) {
        for (const QString &name : piece->tags) {
            const QString tag = TagFromName(name);
            if (tag.isEmpty() || written.contains(TagKey(tag)))
                continue;
            written.insert(TagKey(tag));
            marked << QLatin1Char('#') + tag;
        }
    }
    return marked.isEmpty() ? QString() : QStringLiteral("Tags: ") + marked.join(QLatin1Char(' '));
}

QByteArray ComposeImportedEntry(const QByteArray &existing, const QList<const ImportedPiece *> &pieces,
                                ImportFormat format, const QFont &font, QStringList *problems)
{
    QTextDocument document;
    bool first = true;
    if (!existing.isEmpty()) {
        RtfReader().Read(existing, &document);
        first = false;
    }
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    // One edit: the cursor does not lay out its line after each insertion.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!existing.isEmpty()) {
        // The entry as it was, then a rule and where the rest came from.
        newParagraph(&cursor, false, Qt::AlignHCenter);
        QTextCharFormat rule = runFormat(font, false, false);
        rule.setForeground(QColor(128, 128, 128));
        cursor.insertText(QString(24, QChar(0x2500)), rule);
        newParagraph(&cursor, false);
        cursor.insertText(QStringLiteral("Imported from %1").arg(ImportProgramName(format)), runFormat(font, false, true));
    }
    const bool timed = pieces.size() > 1;
    for (const ImportedPiece *piece : pieces) {
        if (piece->changedSinceImport) {
            newParagraph(&cursor, first);
            first = false;
            cursor.insertText(QStringLiteral("Changed in %1 since it was imported:").arg(ImportProgramName(format)),
                              runFormat(font, false, true));
        }
        if (timed && piece->time.isValid()) {
            newParagraph(&cursor, first);
            first = false;
            cursor.insertText(piece->time.toString(QStringLiteral("HH:mm")),
                              runFormat(font, true, false, font.pointSizeF() + 2));
        }
        if (!piece->title.isEmpty()) {
            newParagraph(&cursor, first);
            first = false;
            cursor.insertText(piece->title + (piece->starred ? QStringLiteral(" \u2605") : QString()),
                              runFormat(font, true, false));
        }
        // Its star (when it has no title to carry it), place and weather.
        QStringList facts = piece->facts;
        if (piece->starred && piece->title.isEmpty())
            facts.prepend(QStringLiteral("\u2605"));
        if (!facts.isEmpty()) {
            newParagraph(&cursor, first);
            first = false;
            cursor.insertText(facts.join(QStringLiteral(" \u00b7 ")), runFormat(font, false, true));
        }
        if (!piece->text.trimmed().isEmpty()) {
            QTextDocument body;
            convertPiece(*piece, font, &body, problems);
            newParagraph(&cursor, first);
            first = false;
            cursor.insertFragment(QTextDocumentFragment(&body));
        }
    }
    const QString tags = ImportedTagsLine(pieces, document.toPlainText());
    if (!tags.isEmpty()) {
        newParagraph(&cursor, first);
        cursor.insertText(tags, runFormat(font, false, false));
    }
    cursor.endEditBlock();
    RtfPicture::AddResources(&document);
    return RtfWriter().Write(&document);
}

ImportOutcome RunImport(const ImportPlan &plan, const DiaryKey &key, const QFont &font,
                        const std::function<bool(const QDate &, int)> &progress)
{
    ImportOutcome outcome;
    CreateFolderPath(EntriesFolder());
    const EntryNames entries;
    QString unreadable;
    QByteArray ledger = ledgerLines(key, &unreadable);
    if (!unreadable.isEmpty()) {
        // Written over, it would lose what came in before.
        outcome.failed << QCoreApplication::translate("DiaryImport", "%1; nothing was imported").arg(unreadable);
        return outcome;
    }
    // The dates are written in batches: a batch's entries go to the disk
    // with one sync and are put in place together, then the record says
    // they came in.  An import cut short (a crash, Cancel) keeps the
    // batches done and recorded; a batch under way leaves its entries as
    // they were.
    constexpr qsizetype BatchDates = 250;
    EntryBatch batch(key);
    QList<std::pair<QString, QByteArray>> batchLines; // file name, its pieces' lines of the record
    auto commit = [&] {
        QStringList notWritten;
        outcome.failed << batch.Commit(&notWritten);
        bool recorded = false;
        for (const auto &[fileName, lines] : std::as_const(batchLines)) {
            if (notWritten.contains(fileName))
                continue;
            ++outcome.written;
            ledger += lines;
            recorded = true;
        }
        batchLines.clear();
        QString error;
        QByteArray sealed;
        if (recorded
            && (!SealImportRecord(ledger, key, &sealed, &error)
                || !WriteFileAtomically(ImportLedgerFileName(), sealed, &error)))
            outcome.failed << error;
    };
    // Each date's entry is made on every core, a part of the dates at a
    // time, and written in date order.
    struct Composed
    {
        QString fileName;
        QString failure; // the date is left out, and why
        QByteArray rtf;
        QStringList problems;
    };
    const auto compose = [&](const ImportDay &day) {
        Composed made;
        made.fileName = entries.FileName(day.date);
        const FileKind kind = KindOfFile(made.fileName);
        if (day.exists != (kind == FileKind::Regular) || kind == FileKind::Other) {
            made.failure = QCoreApplication::translate("DiaryImport", "%1 changed since the preview; left out").arg(made.fileName);
            return made;
        }
        // An entry that cannot be read is never replaced.
        QByteArray existing;
        if (day.exists && !ReadEntryFile(made.fileName, key, &existing, &made.failure))
            return made;
        QList<const ImportedPiece *> pieces;
        for (qsizetype i : day.pieces)
            pieces << &plan.source.pieces[i];
        QStringList problems;
        made.rtf = ComposeImportedEntry(existing, pieces, plan.source.format, font, &problems);
        for (const QString &problem : std::as_const(problems))
            made.problems << QStringLiteral("%1: %2").arg(day.date.toString(Qt::ISODate), problem);
        return made;
    };
    constexpr qsizetype PartDates = 32;
    int done = 0;
    for (qsizetype from = 0; from < plan.days.size() && !outcome.cancelled; from += PartDates) {
        const QList<ImportDay> part = plan.days.mid(from, PartDates);
        const QList<Composed> composed = QtConcurrent::blockingMapped<QList<Composed>>(part, compose);
        for (qsizetype i = 0; i < part.size(); ++i) {
            const ImportDay &day = part[i];
            if (progress && !progress(day.date, done)) {
                outcome.cancelled = true;
                break;
            }
            ++done;
            const Composed &made = composed[i];
            outcome.problems << made.problems;
            QString error;
            if (!made.failure.isEmpty()) {
                outcome.failed << made.failure;
                continue;
            }
            if (!batch.Write(made.fileName, made.rtf, &error)) {
                outcome.failed << error;
                continue;
            }
            QByteArray lines;
            for (qsizetype p : day.pieces)
                lines += (ledgerKey(plan.source.format, plan.source.pieces[p].id) + QLatin1Char('\t')
                          + plan.source.pieces[p].date.toString(Qt::ISODate) + QLatin1Char('\t')).toUtf8()
                         + pieceWords(plan.source.pieces[p]) + '\n';
            batchLines << std::pair{made.fileName, lines};
            if (batch.Pending() >= BatchDates)
                commit();
        }
    }
    commit();
    return outcome;
}
