#include "migrate/ImportSources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTimeZone>
#include <QUrl>

#include <yaml-cpp/yaml.h>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// No file of another program's diary is read whole beyond this: a month, a
// journal or a note larger is listed as a problem.
constexpr qint64 MaxSourceFile = qint64(64) << 20;

bool readSmallFile(const QString &path, QByteArray *bytes, QStringList *problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > MaxSourceFile) {
        *problems << QStringLiteral("%1: larger than 64 MB, left out").arg(path);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// A text file's bytes as text: UTF-8, or, when they are not UTF-8 (a note
// from an older editor), Windows-1252, the Latin-1 of most such files, with
// a word in problems.
QString decodeText(const QByteArray &bytes, const QString &where, QStringList *problems)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    if (windows.isValid()) {
        text = windows(bytes);
        if (!windows.hasError()) {
            *problems << QStringLiteral("%1: not UTF-8; read as Latin-1 (Windows-1252)").arg(where);
            return text;
        }
    }
    *problems << QStringLiteral("%1: not UTF-8; read as Latin-1").arg(where);
    return QString::fromLatin1(bytes);
}

QStringList withoutMarks(const QStringList &tags)
{
    QStringList plain;
    for (QString tag : tags) {
        tag = tag.trimmed();
        while (tag.startsWith(QLatin1Char('#')) || tag.startsWith(QLatin1Char('@')))
            tag.remove(0, 1);
        if (!tag.isEmpty() && !plain.contains(tag))
            plain << tag;
    }
    return plain;
}

bool parseJson(const QByteArray &json, const QString &where, QStringList *problems, QJsonObject *object)
{
    QJsonParseError error;
    *object = QJsonDocument::fromJson(json, &error).object();
    if (error.error == QJsonParseError::NoError)
        return true;
    *problems << QStringLiteral("%1: at byte %2: %3").arg(where).arg(error.offset).arg(error.errorString());
    return false;
}

QDate isoDate(const QString &text)
{
    return text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
}

// A folder or a link to a local file, as a text's picture link gives it.
QString localPath(const QString &link, const QString &folder)
{
    QString path = link;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    else if (path.contains(QLatin1Char('%')))
        path = QUrl::fromPercentEncoding(path.toUtf8());
    if (path.isEmpty() || path.contains(QLatin1String("://")))
        return QString();
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

// The picture links of a piece resolved against a folder (relative links)
// and, for a wiki link's bare name, against every file of the source found
// by its name.
void resolveFilePictures(ImportedPiece *piece, const QString &folder, const QHash<QString, QString> *byName,
                         const QString &where, QStringList *problems)
{
    for (const QString &link : PictureLinks(piece->text, piece->markup)) {
        QString path = localPath(link, folder);
        if ((path.isEmpty() || !QFileInfo(path).isFile()) && byName)
            path = byName->value(QFileInfo(link).fileName().toLower());
        if (!path.isEmpty() && QFileInfo(path).isFile())
            piece->pictures.insert(link, PictureSource{path, QString()});
        else
            *problems << QStringLiteral("%1: the picture %2 of %3 is missing").arg(where, link,
                                                                                 piece->date.toString(Qt::ISODate));
    }
}

// --- zip files, through libzip

struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipCloser>;

bool readMember(zip_t *archive, zip_uint64_t index, qint64 maxMember, QByteArray *bytes, QString *why)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        *why = QStringLiteral("cannot be read");
        return false;
    }
    if (st.size > zip_uint64_t(maxMember)) {
        *why = QStringLiteral("larger than %1 MB, left out").arg(maxMember >> 20);
        return false;
    }
    zip_file_t *member = zip_fopen_index(archive, index, 0);
    if (!member) {
        *why = QString::fromUtf8(zip_strerror(archive));
        return false;
    }
    bytes->resize(qsizetype(st.size));
    // The size is the header's word: the data may be shorter (or a lie).
    const zip_int64_t got = zip_fread(member, bytes->data(), st.size);
    zip_fclose(member);
    if (got < 0 || zip_uint64_t(got) != st.size) {
        *why = QStringLiteral("is damaged");
        return false;
    }
    return true;
}

ZipArchive openZipFile(const QString &path, QString *why)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        *why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    return ZipArchive(archive);
}

// --- jrnl's text journal

const QRegularExpression &jrnlEntryLine()
{
    static const QRegularExpression line(QStringLiteral(
        R"re(^\[(\d{4}-\d{2}-\d{2})[ T](\d{1,2}):(\d{2})(?::\d{2})?\s*([AaPp][Mm])?\] ?(.*)$)re"));
    return line;
}

// An entry line of a journal jrnl wrote under another time format
// ("[03/05/2024 09:30]", "[5 Mar 2024 09:30]"), which cannot be told a day
// from a month in.
const QRegularExpression &otherEntryLine()
{
    static const QRegularExpression line(QStringLiteral(
        R"re(^\[(?:\d{1,4}[-/.]\d{1,2}[-/.]\d{1,4}|[A-Za-z]{3,9}\.? \d{1,2},? \d{4}|\d{1,2}\.? [A-Za-z]{3,9}\.? \d{4}))re"
        R"re([ T,]+\d{1,2}[:.]\d{2}(?:[:.]\d{2})?\s*(?:[AaPp]\.?[Mm]\.?)?\])re"));
    return line;
}

// jrnl's title: the first line up to the end of its first sentence.
void splitJrnlTitle(const QString &line, QString *title, QString *rest)
{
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
    const QByteArray title = QCryptographicHash::hash(piece.title.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString id = QStringLiteral("%1 %2 %3").arg(piece.date.toString(Qt::ISODate),
                                                piece.time.toString(QStringLiteral("HH:mm")), QString::fromLatin1(title));
    const int n = (*seen)[id]++;
    return n == 0 ? id : id + QStringLiteral(" %1").arg(n + 1);
}

// --- Day One

// An entry's place and weather, each a fact as Day One shows it.
QStringList dayOneFacts(const QJsonObject &entry)
{
    QStringList facts;
    const QJsonObject location = entry.value(QLatin1String("location")).toObject();
    QStringList place;
    for (const char *key : {"placeName", "localityName", "administrativeArea", "country"}) {
        const QString part = location.value(QLatin1String(key)).toString().trimmed();
        if (!part.isEmpty() && !place.contains(part))
            place << part;
    }
    if (!place.isEmpty())
        facts << place.join(QStringLiteral(", "));
    const QJsonObject weather = entry.value(QLatin1String("weather")).toObject();
    QStringList sky;
    const QString conditions = weather.value(QLatin1String("conditionsDescription")).toString().trimmed();
    if (!conditions.isEmpty())
        sky << conditions;
    const QJsonValue celsius = weather.value(QLatin1String("temperatureCelsius"));
    if (celsius.isDouble())
        sky << QStringLiteral("%1 \u00b0C").arg(qRound(celsius.toDouble()));
    if (!sky.isEmpty())
        facts << sky.join(QStringLiteral(", "));
    return facts;
}

// --- Markdown notes

// A daily note's date from its path within the folder.
QDate noteDate(const QString &relative)
{
    static const QRegularExpression dashed(QStringLiteral(R"re((?:^|/)(\d{4})-(\d{2})-(\d{2})\.(?:md|markdown|txt)$)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression underscored(QStringLiteral(R"re((?:^|/)(\d{4})_(\d{2})_(\d{2})\.(?:md|markdown)$)re"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nested(QStringLiteral(R"re((?:^|/)(\d{4})/(\d{2})/(\d{2})\.(?:md|markdown|txt)$)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *form : {&dashed, &underscored, &nested}) {
        const QRegularExpressionMatch m = form->match(relative);
        if (m.hasMatch())
            return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    return QDate();
}

// Takes a note's front matter (a YAML block between "---" lines at its top)
// off its text, giving its tags.
QStringList takeFrontMatter(QString *text)
{
    static const QRegularExpression block(QStringLiteral(R"re(\A---[ \t]*\r?\n(.*?)\r?\n---[ \t]*(\r?\n|\z))re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = block.match(*text);
    if (!m.hasMatch())
        return {};
    QStringList tags;
    try {
        const YAML::Node front = YAML::Load(m.captured(1).toStdString());
        const YAML::Node node = front.IsMap() ? front["tags"] : YAML::Node();
        if (node.IsSequence()) {
            for (const YAML::Node &tag : node)
                if (tag.IsScalar())
                    tags << QString::fromStdString(tag.Scalar());
        } else if (node.IsScalar()) {
            tags = QString::fromStdString(node.Scalar()).split(QRegularExpression(QStringLiteral("[,\\s]+")),
                                                              Qt::SkipEmptyParts);
        }
    } catch (const YAML::Exception &) {
        // Front matter that is no YAML is only taken off.
    }
    text->remove(0, m.capturedEnd(0));
    return tags;
}

// Takes Logseq's page properties ("key:: value" lines at a note's top) off
// its text, giving the tags of "tags::" (comma-separated, as names,
// [[links]] or #tags).
QStringList takeProperties(QString *text)
{
    static const QRegularExpression property(QStringLiteral(R"re(^[ \t]*(?:-[ \t]+)?([A-Za-z][\w-]*)::[ \t]*(.*)$)re"));
    QStringList lines = text->split(QLatin1Char('\n'));
    QStringList tags;
    qsizetype taken = 0;
    for (; taken < lines.size(); ++taken) {
        const QRegularExpressionMatch m = property.match(lines[taken]);
        if (!m.hasMatch())
            break;
        if (m.captured(1).compare(QLatin1String("tags"), Qt::CaseInsensitive) != 0)
            continue;
        for (QString tag : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            tag = tag.trimmed();
            if (tag.startsWith(QLatin1Char('#')))
                tag.remove(0, 1);
            if (tag.startsWith(QLatin1String("[[")) && tag.endsWith(QLatin1String("]]")))
                tag = tag.mid(2, tag.size() - 4);
            tags << tag;
        }
    }
    if (taken > 0)
        *text = lines.mid(taken).join(QLatin1Char('\n'));
    return tags;
}

// Logseq's tags of more than one word in a text: #[[long tag]].
QStringList longTags(const QString &text)
{
    static const QRegularExpression longTag(QStringLiteral(R"re(#\[\[([^\[\]\n]+)\]\])re"));
    QStringList tags;
    for (auto it = longTag.globalMatch(text); it.hasNext();)
        tags << it.next().captured(1).trimmed();
    return tags;
}

bool isHidden(const QString &relative)
{
    return relative.startsWith(QLatin1Char('.')) || relative.contains(QLatin1String("/."));
}

QString heading(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

} // namespace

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

QStringList PictureLinks(const QString &text, ImportMarkup markup)
{
    QStringList links;
    auto add = [&links](const QString &link) {
        if (!link.isEmpty() && !links.contains(link))
            links << link;
    };
    if (markup == ImportMarkup::Markdown) {
        static const QRegularExpression image(QStringLiteral(R"re(!\[[^\]\n]*\]\(\s*(?:<([^>\n]+)>|([^)\s]+))(?:\s+"[^"\n]*")?\s*\))re"));
        static const QRegularExpression wiki(QStringLiteral(R"re(!\[\[([^\]|#\n]+)(?:[|#][^\]\n]*)?\]\])re"));
        static const QRegularExpression htmlPicture(
            QStringLiteral(R"re((?<!\\)<img\s[^>]*?\bsrc\s*=\s*(?:"([^"]+)"|'([^']+)')[^>]*>)re"),
            QRegularExpression::CaseInsensitiveOption);
        for (auto it = image.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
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
        static const QRegularExpression plain(QStringLiteral(R"re(\[([^\s\[\]"]+\.(?:png|jpe?g|gif|bmp|svg|webp|tiff?))\])re"),
                                              QRegularExpression::CaseInsensitiveOption);
        for (auto it = quoted.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            add(m.captured(1) + m.captured(2));
        }
        for (auto it = plain.globalMatch(text); it.hasNext();)
            add(it.next().captured(1));
    }
    return links;
}

QList<ImportedPiece> ParseRedNotebookMonth(const QByteArray &yaml, int year, int month, const QString &where,
                                           QStringList *problems)
{
    QList<ImportedPiece> pieces;
    YAML::Node root;
    try {
        root = YAML::Load(yaml.toStdString());
    } catch (const YAML::Exception &e) {
        *problems << QStringLiteral("%1: line %2: %3").arg(where).arg(e.mark.line + 1).arg(QString::fromStdString(e.msg));
        return pieces;
    }
    if (root.IsNull())
        return pieces;
    if (!root.IsMap()) {
        *problems << QStringLiteral("%1: no month of days").arg(where);
        return pieces;
    }
    for (const auto &day : root) {
        const int number = day.first.IsScalar() ? QString::fromStdString(day.first.Scalar()).toInt() : 0;
        const QDate date(year, month, number);
        if (!date.isValid() || !day.second.IsMap()) {
            *problems << QStringLiteral("%1: line %2: no day of %3-%4")
                             .arg(where)
                             .arg(day.first.Mark().line + 1)
                             .arg(year, 4, 10, QLatin1Char('0'))
                             .arg(month, 2, 10, QLatin1Char('0'));
            continue;
        }
        ImportedPiece piece;
        piece.date = date;
        piece.id = date.toString(Qt::ISODate);
        piece.markup = ImportMarkup::Txt2tags;
        for (const auto &field : day.second) {
            if (!field.first.IsScalar())
                continue;
            const QString key = QString::fromStdString(field.first.Scalar());
            if (key == QLatin1String("text")) {
                if (field.second.IsScalar())
                    piece.text = QString::fromStdString(field.second.Scalar());
                continue;
            }
            // A category, with its entries (RedNotebook's tags are the
            // category "Tags").
            bool entries = false;
            if (field.second.IsMap()) {
                for (const auto &entry : field.second) {
                    if (!entry.first.IsScalar())
                        continue;
                    const QString name = QString::fromStdString(entry.first.Scalar());
                    piece.tags << (key.compare(QLatin1String("Tags"), Qt::CaseInsensitive) == 0
                                       ? name
                                       : key + QLatin1Char('/') + name);
                    entries = true;
                }
            }
            if (!entries)
                piece.tags << key;
        }
        piece.tags = withoutMarks(piece.tags);
        if (piece.text.trimmed().isEmpty() && piece.tags.isEmpty())
            continue;
        pieces << piece;
    }
    return pieces;
}

QList<ImportedPiece> ParseJrnlJson(const QByteArray &json, const QString &where, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QJsonObject document;
    if (!parseJson(json, where, problems, &document))
        return pieces;
    QHash<QString, int> seen;
    const QJsonArray entries = document.value(QLatin1String("entries")).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        ImportedPiece piece;
        piece.date = isoDate(entry.value(QLatin1String("date")).toString());
        piece.time = QTime::fromString(entry.value(QLatin1String("time")).toString(), QStringLiteral("HH:mm"));
        if (!piece.date.isValid()) {
            *problems << QStringLiteral("%1: entry %2 has no date as 2024-03-05").arg(where).arg(i + 1);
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
        if (!m.hasMatch() && otherEntryLine().match(line).hasMatch()) {
            // Its text would go into the entry before: it is left out, and said.
            if (!refused)
                finish();
            refused = true;
            *problems << QStringLiteral("%1: line %2: \"%3\" is dated otherwise than [2024-03-05 09:30] (jrnl's "
                                        "timeformat \"%Y-%m-%d %H:%M\"); the entry is left out")
                             .arg(where)
                             .arg(i + 1)
                             .arg(line.left(line.indexOf(QLatin1Char(']')) + 1));
            continue;
        }
        if (!m.hasMatch()) {
            if (refused)
                continue;
            if (pieces.isEmpty()) {
                if (!line.trimmed().isEmpty())
                    *problems << QStringLiteral("%1: line %2 belongs to no entry").arg(where).arg(i + 1);
            } else {
                body << line;
            }
            continue;
        }
        if (!refused)
            finish();
        refused = false;
        body.clear();
        ImportedPiece piece;
        piece.date = isoDate(m.captured(1));
        int hour = m.captured(2).toInt();
        const QString half = m.captured(4).toLower();
        if (half == QLatin1String("pm") && hour < 12)
            hour += 12;
        else if (half == QLatin1String("am") && hour == 12)
            hour = 0;
        piece.time = QTime(hour, m.captured(3).toInt());
        if (!piece.date.isValid() || !piece.time.isValid()) {
            *problems << QStringLiteral("%1: line %2: no date and time as [2024-03-05 09:30]").arg(where).arg(i + 1);
            piece.date = QDate();
        }
        QString first = m.captured(5);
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

QList<ImportedPiece> ParseMiniDiary(const QByteArray &json, const QString &where, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QJsonObject document;
    if (!parseJson(json, where, problems, &document))
        return pieces;
    const QJsonObject entries = document.value(QLatin1String("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        ImportedPiece piece;
        piece.date = isoDate(it.key());
        if (!piece.date.isValid()) {
            *problems << QStringLiteral("%1: \"%2\" is no date as 2024-03-05").arg(where, it.key().left(40));
            continue;
        }
        const QJsonObject entry = it.value().toObject();
        piece.id = it.key();
        piece.title = entry.value(QLatin1String("title")).toString().trimmed();
        piece.text = entry.value(QLatin1String("text")).toString();
        piece.markup = ImportMarkup::Markdown;
        if (piece.title.isEmpty() && piece.text.trimmed().isEmpty())
            continue;
        pieces << piece;
    }
    return pieces;
}

QList<ImportedPiece> ParseDayOneJournal(const QByteArray &json, const QString &where,
                                        QHash<QString, QString> *photos, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QJsonObject document;
    if (!parseJson(json, where, problems, &document))
        return pieces;
    const QJsonArray entries = document.value(QLatin1String("entries")).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        QDateTime moment = QDateTime::fromString(entry.value(QLatin1String("creationDate")).toString(), Qt::ISODate);
        if (!moment.isValid()) {
            *problems << QStringLiteral("%1: entry %2 has no creation date").arg(where).arg(i + 1);
            continue;
        }
        // The day as the writer lived it: in the entry's own time zone,
        // else in this machine's.
        const QTimeZone zone(entry.value(QLatin1String("timeZone")).toString().toUtf8());
        moment = zone.isValid() ? moment.toTimeZone(zone) : moment.toLocalTime();
        ImportedPiece piece;
        piece.date = moment.date();
        piece.time = QTime(moment.time().hour(), moment.time().minute());
        piece.id = entry.value(QLatin1String("uuid")).toString();
        if (piece.id.isEmpty())
            piece.id = moment.toUTC().toString(Qt::ISODate);
        piece.text = entry.value(QLatin1String("text")).toString();
        piece.markup = ImportMarkup::Markdown;
        piece.keepsLines = true;
        for (const QJsonValue tag : entry.value(QLatin1String("tags")).toArray())
            piece.tags << tag.toString();
        piece.tags = withoutMarks(piece.tags);
        piece.starred = entry.value(QLatin1String("starred")).toBool();
        piece.facts = dayOneFacts(entry);
        for (const QJsonValue value : entry.value(QLatin1String("photos")).toArray()) {
            const QJsonObject photo = value.toObject();
            const QString id = photo.value(QLatin1String("identifier")).toString();
            const QString md5 = photo.value(QLatin1String("md5")).toString();
            const QString type = photo.value(QLatin1String("type")).toString();
            static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9]+$"));
            if (!id.isEmpty() && plainName.match(md5).hasMatch() && plainName.match(type).hasMatch())
                photos->insert(id, QStringLiteral("photos/%1.%2").arg(md5, type));
        }
        pieces << piece;
    }
    return pieces;
}

bool ReadZip(const QByteArray &bytes, QHash<QString, QByteArray> *members, QStringList *problems, qint64 maxMember)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!opened) {
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    ZipArchive archive(opened);
    const zip_int64_t count = zip_get_num_entries(opened, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(opened, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        QByteArray member;
        QString why;
        if (readMember(opened, zip_uint64_t(i), maxMember, &member, &why))
            members->insert(QString::fromUtf8(name), member);
        else
            *problems << QStringLiteral("%1: %2").arg(QString::fromUtf8(name), why);
    }
    return true;
}

bool ReadZipMember(const QString &zipFile, const QString &member, QByteArray *bytes, QString *error)
{
    ZipArchive archive = openZipFile(zipFile, error);
    if (!archive)
        return false;
    const zip_int64_t index = zip_name_locate(archive.get(), member.toUtf8().constData(), 0);
    if (index < 0) {
        *error = QStringLiteral("%1 is not in %2").arg(member, zipFile);
        return false;
    }
    QString why;
    if (!readMember(archive.get(), zip_uint64_t(index), qint64(256) << 20, bytes, &why)) {
        *error = QStringLiteral("%1 in %2: %3").arg(member, zipFile, why);
        return false;
    }
    return true;
}

namespace {

void readRedNotebook(const QString &folder, ImportSource *source)
{
    static const QRegularExpression monthName(QStringLiteral(R"re(^(\d{4})-(\d{2})\.txt$)re"));
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = monthName.match(name);
        if (!m.hasMatch())
            continue;
        QByteArray bytes;
        const QString path = QDir(folder).filePath(name);
        if (!readSmallFile(path, &bytes, &source->problems))
            continue;
        QList<ImportedPiece> pieces = ParseRedNotebookMonth(bytes, m.captured(1).toInt(), m.captured(2).toInt(),
                                                            name, &source->problems);
        for (ImportedPiece &piece : pieces) {
            resolveFilePictures(&piece, folder, nullptr, name, &source->problems);
            source->pieces << piece;
        }
    }
}

void readJrnl(const QString &path, ImportSource *source)
{
    if (QFileInfo(path).isDir()) {
        // A folder journal: YYYY/MM/DD.txt.
        QDirIterator it(path, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &file : files) {
            const QString relative = QDir(path).relativeFilePath(file);
            if (!noteDate(relative).isValid())
                continue;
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
    if (bytes.trimmed().startsWith('{'))
        source->pieces = ParseJrnlJson(bytes, name, &source->problems);
    else
        source->pieces = ParseJrnlText(bytes, name, &source->problems);
}

void readMiniDiary(const QString &path, ImportSource *source)
{
    QByteArray bytes;
    if (readSmallFile(path, &bytes, &source->problems))
        source->pieces = ParseMiniDiary(bytes, QFileInfo(path).fileName(), &source->problems);
}

// Day One's pieces with their photos found where locate says they are.
void addDayOnePieces(QList<ImportedPiece> pieces, const QHash<QString, QString> &photos, const QString &journal,
                     bool severalJournals, const std::function<bool(const QString &, PictureSource *)> &locate,
                     const QString &missing, ImportSource *source)
{
    static const QRegularExpression moment(QStringLiteral("^dayone-moment:/+(.+)$"));
    for (ImportedPiece &piece : pieces) {
        for (const QString &link : PictureLinks(piece.text, piece.markup)) {
            const QRegularExpressionMatch m = moment.match(link);
            const QString member = m.hasMatch() ? photos.value(m.captured(1)) : QString();
            PictureSource picture;
            if (!member.isEmpty() && locate(member, &picture))
                piece.pictures.insert(link, picture);
            else
                source->problems << QStringLiteral("%1: the photo %2 of %3 is %4")
                                        .arg(journal, member.isEmpty() ? link : member,
                                             piece.date.toString(Qt::ISODate), missing);
        }
        // Several journals may share nothing but their program.
        if (severalJournals)
            piece.id = journal + QLatin1Char(' ') + piece.id;
        source->pieces << piece;
    }
}

// An unpacked Day One export: its journals' JSON beside photos/.
void readDayOneFiles(const QString &path, ImportSource *source)
{
    const QFileInfo info(path);
    const QString folder = info.isDir() ? path : info.absolutePath();
    const QStringList journals = info.isDir() ? QDir(path).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)
                                              : QStringList{info.fileName()};
    for (const QString &journal : journals) {
        QByteArray bytes;
        if (!readSmallFile(QDir(folder).filePath(journal), &bytes, &source->problems))
            continue;
        QHash<QString, QString> photos;
        addDayOnePieces(ParseDayOneJournal(bytes, journal, &photos, &source->problems), photos, journal,
                        journals.size() > 1, [&folder](const QString &member, PictureSource *picture) {
                            *picture = PictureSource{QDir(folder).filePath(member), QString()};
                            return QFileInfo(picture->file).isFile();
                        }, QStringLiteral("missing"), source);
    }
}

void readDayOne(const QString &path, ImportSource *source)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || (file.open(QIODevice::ReadOnly) && !file.read(4).startsWith("PK\x03\x04"))) {
        readDayOneFiles(path, source);
        return;
    }
    QString why;
    ZipArchive archive = openZipFile(path, &why);
    if (!archive) {
        source->problems << QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), why);
        return;
    }
    QSet<QString> names;
    QStringList journals;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        names.insert(name);
        if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) && !name.contains(QLatin1Char('/')))
            journals << name;
    }
    journals.sort();
    if (journals.isEmpty())
        source->problems << QStringLiteral("%1: holds no journal (.json)").arg(QFileInfo(path).fileName());
    for (const QString &journal : std::as_const(journals)) {
        QByteArray bytes;
        const zip_int64_t index = zip_name_locate(archive.get(), journal.toUtf8().constData(), 0);
        if (index < 0 || !readMember(archive.get(), zip_uint64_t(index), MaxSourceFile, &bytes, &why)) {
            source->problems << QStringLiteral("%1: %2").arg(journal, why);
            continue;
        }
        QHash<QString, QString> photos;
        addDayOnePieces(ParseDayOneJournal(bytes, journal, &photos, &source->problems), photos, journal,
                        journals.size() > 1, [&names, &path](const QString &member, PictureSource *picture) {
                            *picture = PictureSource{path, member};
                            return names.contains(member);
                        }, QStringLiteral("missing from the zip"), source);
    }
}

void readMarkdown(const QString &folder, ImportSource *source)
{
    QStringList notes;
    QHash<QString, QString> byName; // every other file, for wiki links by name
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(folder).relativeFilePath(file);
        if (isHidden(relative))
            continue;
        if (noteDate(relative).isValid())
            notes << file;
        else if (!byName.contains(it.fileName().toLower()))
            byName.insert(it.fileName().toLower(), file);
    }
    notes.sort();
    for (const QString &file : std::as_const(notes)) {
        const QString relative = QDir(folder).relativeFilePath(file);
        QByteArray bytes;
        if (!readSmallFile(file, &bytes, &source->problems))
            continue;
        ImportedPiece piece;
        piece.date = noteDate(relative);
        piece.id = relative;
        piece.text = decodeText(bytes, relative, &source->problems);
        piece.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        piece.tags = withoutMarks(takeFrontMatter(&piece.text) + takeProperties(&piece.text) + longTags(piece.text));
        // The date heading our own export starts a note with.
        const QString own = QStringLiteral("# ") + heading(piece.date);
        if (piece.text.startsWith(own + QLatin1Char('\n')) || piece.text == own)
            piece.text = piece.text.mid(own.size()).trimmed();
        piece.markup = ImportMarkup::Markdown;
        resolveFilePictures(&piece, QFileInfo(file).absolutePath(), &byName, relative, &source->problems);
        if (piece.text.trimmed().isEmpty() && piece.tags.isEmpty())
            continue;
        source->pieces << piece;
    }
}

bool isMonthFolder(const QString &folder)
{
    static const QRegularExpression monthName(QStringLiteral(R"re(^\d{4}-\d{2}\.txt$)re"));
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
    return std::any_of(names.cbegin(), names.cend(),
                       [](const QString &name) { return monthName.match(name).hasMatch(); });
}

} // namespace

QString MarkdownDateHeading(const QDate &date)
{
    return heading(date);
}

ImportFormat GuessImportFormat(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        if (isMonthFolder(path))
            return ImportFormat::RedNotebook;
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
            if (isHidden(relative) || !noteDate(relative).isValid())
                continue;
            notes = true;
            if (file.endsWith(QLatin1String(".txt"))) {
                QFile note(file);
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
    if (start.startsWith("PK\x03\x04"))
        return ImportFormat::DayOne;
    const QByteArray trimmed = start.trimmed();
    if (trimmed.startsWith('{')) {
        if (file.size() > MaxSourceFile)
            return ImportFormat::None;
        const QByteArray all = start + file.readAll();
        const QJsonObject object = QJsonDocument::fromJson(all).object();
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
    const QString path = canonical.isEmpty() ? typed : canonical;
    ImportSource source;
    source.path = path;
    source.format = format == ImportFormat::None ? GuessImportFormat(path) : format;
    const QFileInfo info(path);
    if (!info.exists()) {
        source.problems << QStringLiteral("%1: not found").arg(path);
        return source;
    }
    const bool wantsFolder = source.format == ImportFormat::RedNotebook || source.format == ImportFormat::Markdown;
    const bool eitherWay = source.format == ImportFormat::Jrnl || source.format == ImportFormat::DayOne;
    if (source.format != ImportFormat::None && !eitherWay && wantsFolder != info.isDir()) {
        source.problems << QStringLiteral("%1: %2 is read from a %3").arg(path, ImportProgramName(source.format),
                                                                          wantsFolder ? QStringLiteral("folder")
                                                                                      : QStringLiteral("file"));
        return source;
    }
    switch (source.format) {
    case ImportFormat::RedNotebook: readRedNotebook(path, &source); break;
    case ImportFormat::Jrnl: readJrnl(path, &source); break;
    case ImportFormat::DayOne: readDayOne(path, &source); break;
    case ImportFormat::MiniDiary: readMiniDiary(path, &source); break;
    case ImportFormat::Markdown: readMarkdown(path, &source); break;
    case ImportFormat::None:
        source.problems << QStringLiteral("%1: no diary Quillary knows (RedNotebook, jrnl, Day One, Mini Diary or "
                                          "Markdown notes)")
                               .arg(path);
        break;
    }
    return source;
}
