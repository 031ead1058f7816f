// Day One: an export zip (or its unpacked folder) of journals' JSON with
// their photos.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <functional>

using namespace SourceReading;

namespace {

// An entry's place and weather, each a fact as Day One shows it.
QStringList dayOneFacts(const QJsonObject &entry)
{
    QStringList facts;
    const QJsonObject location = entry.value(QLatin1String("location")).toObject();
    QStringList place;
    // Keys go from the narrowest place to the widest, and a repeated value is kept once: placeName
    // "Paris", localityName "Paris" and country "France" give "Paris, France".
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
    // Only a numeric temperature is used, rounded: 21.6 becomes "22 °C", which makes "Sunny, 22
    // °C" with its conditions.
    if (celsius.isDouble())
        sky << QStringLiteral("%1 \u00b0C").arg(qRound(celsius.toDouble()));
    if (!sky.isEmpty())
        facts << sky.join(QStringLiteral(", "));
    return facts;
}

} // namespace

QList<ImportedPiece> ParseDayOneJournal(const QByteArray &json, const QString &where,
                                        QHash<QString, QString> *photos, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QJsonObject document;
    // A document that does not parse leaves parseJson to report the problem and yields no pieces.
    if (!parseJson(json, where, problems, &document))
        return pieces;
    const QJsonArray entries = document.value(QLatin1String("entries")).toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        QDateTime moment = QDateTime::fromString(entry.value(QLatin1String("creationDate")).toString(), Qt::ISODate);
        // An entry without a parsable ISO creation date is reported by its 1-based place in the
        // list and skipped, and the rest are still read.
        if (!moment.isValid()) {
            *problems << QCoreApplication::translate("ImportSources", "%1: entry %2 has no creation date").arg(where).arg(i + 1);
            continue;
        }
        // The day as the writer lived it: in the entry's own time zone,
        // else in this machine's.
        const QTimeZone zone(entry.value(QLatin1String("timeZone")).toString().toUtf8());
        // A missing or unknown time-zone name gives an invalid zone, so the local zone is used:
        // 23:30 UTC in a zone two hours ahead becomes 01:30 of the next day.
        moment = zone.isValid() ? moment.toTimeZone(zone) : moment.toLocalTime();
        ImportedPiece piece;
        piece.date = moment.date();
        // Seconds and milliseconds are dropped.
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
            // md5 and type may hold only letters and digits, so the built path is one file name
            // directly under photos/. Photos failing this, or without an identifier, are left out
            // of the map, and a later photo with the same identifier replaces an earlier one.
            static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9]+$"));
            if (!id.isEmpty() && plainName.match(md5).hasMatch() && plainName.match(type).hasMatch())
                photos->insert(id, QStringLiteral("photos/%1.%2").arg(md5, type));
        }
        pieces << piece;
    }
    return pieces;
}

namespace {

// Day One's pieces with their photos found where locate says they are;
// missingText words the problem of a photo that is not (%1 the journal, %2
// the photo, %3 the date).
void addDayOnePieces(QList<ImportedPiece> pieces, const QHash<QString, QString> &photos, const QString &journal,
                     bool severalJournals, const std::function<bool(const QString &, PictureSource *)> &locate,
                     const QString &missingText, ImportSource *source)
{
    // Matches "dayone-moment:" followed by one or more slashes and the photo identifier, which is
    // looked up in the journal's photos map.
    static const QRegularExpression moment(QStringLiteral("^dayone-moment:/+(.+)$"));
    for (ImportedPiece &piece : pieces) {
        for (const QString &link : PictureLinks(piece.text, piece.markup)) {
            const QRegularExpressionMatch m = moment.match(link);
            const QString member = m.hasMatch() ? photos.value(m.captured(1)) : QString();
            PictureSource picture;
            // A link of another form, or one whose identifier is not in the map, gives an empty
            // member and is reported under the link itself. A member that locate cannot find is
            // reported under its path.
            if (!member.isEmpty() && locate(member, &picture))
                piece.pictures.insert(link, picture);
            else
                source->problems << QString(missingText)
                                        .arg(journal, member.isEmpty() ? link : member,
                                             piece.date.toString(Qt::ISODate));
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
    // A path to one JSON file reads that file alone, and its photos are looked for beside it. A
    // folder reads each of its *.json files in name order.
    const QString folder = info.isDir() ? path : info.absolutePath();
    const QStringList journals = info.isDir() ? QDir(path).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)
                                              : QStringList{info.fileName()};
    QStringList files;
    for (const QString &journal : journals)
        files << QDir(folder).filePath(journal);
    // The whole set of journal files is checked against the budget before any of them is read.
    if (!withinBudget(files, path, source))
        return;
    for (const QString &journal : journals) {
        QByteArray bytes;
        // An unreadable journal is reported by readSmallFile and skipped, and the other journals
        // are still read.
        if (!readSmallFile(QDir(folder).filePath(journal), &bytes, &source->problems))
            continue;
        QHash<QString, QString> photos;
        addDayOnePieces(ParseDayOneJournal(bytes, journal, &photos, &source->problems), photos, journal,
                        journals.size() > 1, [&folder](const QString &member, PictureSource *picture) {
                            *picture = PictureSource{QDir(folder).filePath(member), QString()};
                            // The photo counts as found only if the file exists as a regular file
                            // in the export folder.
                            return QFileInfo(picture->file).isFile();
                        }, QCoreApplication::translate("ImportSources", "%1: the photo %2 of %3 is missing"), source);
    }
}

} // namespace

namespace SourceReading {

void readDayOne(const QString &path, ImportSource *source)
{
    QFile file(path);
    // A folder goes to the file reader, and so does a file whose first four bytes are not the zip
    // signature (including a file shorter than four bytes). A file that cannot be opened falls
    // through to openZipFile, which reports why.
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
    // Before anything is unpacked: the journals' sizes together within the
    // budget, and no member a zip bomb.
    quint64 journalBytes = 0;
    // One pass over every member collects all names for the photo lookup, checks each member's
    // sizes, and picks out the journals.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        names.insert(name);
        zip_stat_t st;
        zip_stat_init(&st);
        // The bomb check needs both sizes; a member whose sizes are unknown is not checked and
        // adds nothing to journalBytes.
        const bool sized = zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
        if (sized && (st.valid & ZIP_STAT_COMP_SIZE)) {
            // One suspicious member refuses the whole archive before anything is unpacked.
            if (const QString bomb = zipBomb(st.size, st.comp_size); !bomb.isEmpty()) {
                refuse(source, QCoreApplication::translate("ImportSources", "%1: %2 %3; nothing of it is imported").arg(path, name, bomb));
                return;
            }
        }
        // Only JSON files at the top of the archive are journals; a name with '/' lies in a
        // folder.
        if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) && !name.contains(QLatin1Char('/'))) {
            journals << name;
            if (sized)
                journalBytes += st.size;
        }
    }
    // The sizes are shown in whole megabytes, rounded down by the shift: 3,670,016 bytes gives 3.
    if (journalBytes > quint64(MaxSourceBytes)) {
        refuse(source, QCoreApplication::translate("ImportSources", "%1: its journals unpack to %2 MB, more than the %3 MB an import reads; "
                                      "nothing of it is imported")
                           .arg(path)
                           .arg(journalBytes >> 20)
                           .arg(MaxSourceBytes >> 20));
        return;
    }
    // Sorting gives the journals, and so the pieces, the same order on every import.
    journals.sort();
    // An archive with no journal is reported, but reading still finishes, with no pieces.
    if (journals.isEmpty())
        source->problems << QCoreApplication::translate("ImportSources", "%1: holds no journal (.json)").arg(QFileInfo(path).fileName());
    for (const QString &journal : std::as_const(journals)) {
        QByteArray bytes;
        const zip_int64_t index = zip_name_locate(archive.get(), journal.toUtf8().constData(), 0);
        // Each journal is read from the archive only up to MaxSourceFile bytes.
        if (index < 0 || !readMember(archive.get(), zip_uint64_t(index), MaxSourceFile, &bytes, &why)) {
            source->problems << QStringLiteral("%1: %2").arg(journal, why);
            continue;
        }
        QHash<QString, QString> photos;
        addDayOnePieces(ParseDayOneJournal(bytes, journal, &photos, &source->problems), photos, journal,
                        journals.size() > 1, [&names, &path](const QString &member, PictureSource *picture) {
                            *picture = PictureSource{path, member};
                            // The picture names the zip file and the member, and it counts as
                            // found only if a member of that exact name was listed.
                            return names.contains(member);
                        }, QCoreApplication::translate("ImportSources", "%1: the photo %2 of %3 is missing from the zip"), source);
    }
}

} // namespace SourceReading
