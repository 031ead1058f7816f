/*
 * Keeps a sealed record per machine of each entry date's version number and the hash of its file
 * bytes, so that entry files changed outside the program can be detected in a strongly keyed
 * diary. Each write or removal goes through record(), which loads this machine's record into the
 * shared Cache and rereads other machines' records whose files changed. It then gives the date a
 * version one above the highest any record holds and reseals the record atomically, noting its
 * counter in a local Seen file. CheckEntryManifest compares every entry file's hash with the
 * newest versions the opened records hold, reports records that are missing, behind their seen
 * counter or unreadable, and adopts unknown files that open under the key. It remembers what it
 * reported in Seen so that each finding is told once; every public call holds the cache mutex, and
 * a key that is not strong makes each one do nothing.
 */
#include "store/EntryManifest.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>

#include <sodium.h>
#include <sys/stat.h>

#include <map>
#include <set>
#include <utility>

namespace {
// Starts every record file, followed by the salt and the sealed text; it also begins the label the
// record is sealed under.
const QByteArray kMagic = "QYM1";
// The first line of a record's plain text; parse refuses any text without it.
const QByteArray kHeader = "Quillary entry record 1";
// The salt is read as these bytes straight after the magic; parse requires each decoded hash to be
// kHashBytes long.
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// How many replaced hashes a version carries forward. A file put back from further back may still
// match another record's version, or else is told as Changed rather than as an older version.
constexpr int kEarlierKept = 4;

// One date's state in one record. number is shared across machines, so the highest number in any
// record is the newest version; 0 means no record knows the date.
struct Version
{
    quint64 number = 0;
    QByteArray hash; // BLAKE2b-256 of the file's bytes, raw; empty: deleted
    QList<QByteArray> earlier; // the hashes it replaced, latest first
};

// The version that replaces another of this record: the one replaced is
// remembered among the earlier ones.
Version replacing(const Version *previous, quint64 number, const QByteArray &hash)
{
    // Example: the previous version has hash A and earlier [B, C], and the new hash is D, so the
    // result has earlier [A, B, C]. If the new hash is B, it becomes [A, C], because the current
    // hash is never listed as earlier. A deleted previous version (empty hash) adds nothing of its
    // own.
    Version next{number, hash, {}};
    if (previous) {
        if (!previous->hash.isEmpty() && previous->hash != hash)
            next.earlier.append(previous->hash);
        for (const QByteArray &older : previous->earlier) {
            if (next.earlier.size() < kEarlierKept && older != hash && !next.earlier.contains(older))
                next.earlier.append(older);
        }
    }
    return next;
}

// counter rises with each write of the record, so a record put back from a copy shows a lower
// counter than Seen remembers.
struct Record
{
    QString tag;
    QString name; // the machine's name when it last wrote
    quint64 counter = 0;
    QDateTime written;
    // A std::map keeps days in order, so serialize writes the lines in date order.
    std::map<qint64, Version> entries; // by Julian day
};

// Unkeyed, so every machine computes the same hash for the same file bytes, and records from
// different machines can be compared.
QByteArray hashOf(const QByteArray &bytes)
{
    QByteArray hash(kHashBytes, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(hash.data()), kHashBytes,
                       reinterpret_cast<const unsigned char *>(bytes.constData()), quint64(bytes.size()), nullptr, 0);
    return hash;
}

// The label given to SealRecord and OpenRecord: magic, salt and machine tag, so it differs for
// each machine and for each key.
QByteArray labelOf(const QString &tag, const QByteArray &salt)
{
    return kMagic + salt + tag.toLatin1();
}

// "<tag>.QYM" in ManifestFolder; refreshOthers finds other machines' records by this suffix.
QString recordFileName(const QString &tag)
{
    return ManifestFolder() + tag + QStringLiteral(".QYM");
}

// Five header lines, then one line per day: "yyyymmdd number hash earlier...", with each hash in
// hex and "-" for a deleted entry.
QByteArray serialize(const Record &record)
{
    QByteArray text = kHeader + '\n';
    text += "Machine " + record.tag.toLatin1() + '\n';
    text += "Name " + record.name.toUtf8() + '\n';
    text += "Counter " + QByteArray::number(record.counter) + '\n';
    text += "Written " + record.written.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    for (const auto &[day, version] : record.entries) {
        text += DateToDigits(QDate::fromJulianDay(day)).toLatin1() + ' ' + QByteArray::number(version.number) + ' '
            + (version.hash.isEmpty() ? QByteArray("-") : version.hash.toHex());
        for (const QByteArray &older : version.earlier)
            text += ' ' + older.toHex();
        text += '\n';
    }
    return text;
}

// All or nothing: one malformed line, a wrong tag line or a hash of the wrong length rejects the
// whole record, which loadRecord then reports as Unreadable.
bool parse(const QByteArray &text, const QString &tag, Record *record)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 5 || lines[0] != kHeader || lines[1] != "Machine " + tag.toLatin1()
        || !lines[2].startsWith("Name ") || !lines[3].startsWith("Counter ") || !lines[4].startsWith("Written "))
        return false;
    Record read;
    read.tag = tag;
    // The offsets 5 and 8 skip "Name " and "Counter " / "Written ", as the prefix checks above
    // guarantee.
    read.name = QString::fromUtf8(lines[2].mid(5));
    bool ok = false;
    read.counter = lines[3].mid(8).toULongLong(&ok);
    if (!ok)
        return false;
    read.written = QDateTime::fromString(QString::fromLatin1(lines[4].mid(8)), Qt::ISODate);
    for (qsizetype i = 5; i < lines.size(); ++i) {
        // The trailing newline leaves an empty last element, which is skipped.
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> fields = lines[i].split(' ');
        if (fields.size() < 3)
            return false;
        const QDate date = ReadDateDigits(QString::fromLatin1(fields[0]));
        Version version;
        version.number = fields[1].toULongLong(&ok);
        if (!date.isValid() || !ok)
            return false;
        if (fields[2] != "-") {
            version.hash = QByteArray::fromHex(fields[2]);
            if (version.hash.size() != kHashBytes)
                return false;
        }
        for (qsizetype f = 3; f < fields.size(); ++f) {
            version.earlier.append(QByteArray::fromHex(fields[f]));
            if (version.earlier.last().size() != kHashBytes)
                return false;
        }
        // If a date appears twice, the later line wins.
        read.entries[date.toJulianDay()] = version;
    }
    *record = std::move(read);
    return true;
}

enum class Loaded { Opened, Stale, Unreadable };

// A machine's record as the file holds it.  Stale: sealed under an earlier
// key of the diary (before a change of password), so no longer in force.
Loaded loadRecord(const QString &tag, const QByteArray &bytes, const DiaryKey &key, Record *record)
{
    // The salt is compared before anything is opened, so a record sealed under an earlier password
    // counts as Stale instead of being reported as altered.
    if (bytes.size() < kMagic.size() + kSaltBytes || !bytes.startsWith(kMagic))
        return Loaded::Unreadable;
    const QByteArray salt = bytes.mid(kMagic.size(), kSaltBytes);
    if (salt != key.StrongParameters().salt)
        return Loaded::Stale;
    QByteArray plain;
    if (!key.OpenRecord(bytes.mid(kMagic.size() + kSaltBytes), labelOf(tag, salt), &plain))
        return Loaded::Unreadable;
    return parse(plain, tag, record) ? Loaded::Opened : Loaded::Unreadable;
}

// What this machine remembers of the records, in its state folder: the
// salt they were under, the highest counter seen of each machine's record,
// and the findings already told ("yyyymmdd <kind> <hash>").
struct Seen
{
    QByteArray salt;
    QHash<QString, quint64> counters;
    QSet<QByteArray> told;
    // The machines' names as their records last said them, by tag: a record
    // that no longer opens is still named by its machine.
    QHash<QString, QString> names;
};

QString seenFileName()
{
    return MachineStateFolder() + QStringLiteral("Manifest.seen");
}

// A missing file, or one headed by another salt, yields an empty Seen carrying the current salt.
// After a password change, counters and told findings therefore start again.
Seen readSeen(const QByteArray &salt)
{
    Seen seen;
    seen.salt = salt;
    QByteArray bytes;
    if (!ReadRegularFile(seenFileName(), &bytes, nullptr))
        return seen;
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.isEmpty() || lines[0] != "Salt " + salt.toHex())
        return seen; // another key's: nothing of it holds now
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(' ');
        // A counter that does not parse reads as 0. "Told" keeps the rest of the line, spaces
        // included, and "Name" skips the prefix, the tag and one space (5 + tag + 1).
        if (fields.size() == 3 && fields[0] == "Counter")
            seen.counters.insert(QString::fromLatin1(fields[1]), fields[2].toULongLong());
        else if (fields.size() >= 2 && fields[0] == "Told")
            seen.told.insert(lines[i].mid(5));
        else if (fields.size() >= 3 && fields[0] == "Name")
            seen.names.insert(QString::fromLatin1(fields[1]), QString::fromUtf8(lines[i].mid(6 + fields[1].size())));
    }
    return seen;
}

// Rewrites the whole file. A name containing a newline is left out because it would split into
// lines that readSeen misreads, and a failed write is ignored.
void writeSeen(const Seen &seen)
{
    QByteArray text = "Salt " + seen.salt.toHex() + '\n';
    for (auto it = seen.counters.cbegin(); it != seen.counters.cend(); ++it)
        text += "Counter " + it.key().toLatin1() + ' ' + QByteArray::number(it.value()) + '\n';
    for (const QByteArray &told : seen.told)
        text += "Told " + told + '\n';
    for (auto it = seen.names.cbegin(); it != seen.names.cend(); ++it)
        if (!it.value().isEmpty() && !it.value().contains(QLatin1Char('\n')))
            text += "Name " + it.key().toLatin1() + ' ' + it.value().toUtf8() + '\n';
    QDir().mkpath(MachineStateFolder());
    WriteFileAtomically(seenFileName(), text, nullptr);
}

// Eight lowercase hex digits; other .QYM files in the folder are not records and are ignored.
bool isTag(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{8}$"));
    return pattern.match(text).hasMatch();
}

// The records of the diary, this machine's and the others' as last read;
// the others are read again when their files change.
struct Cache
{
    QMutex mutex;
    QByteArray salt; // the key they were read under
    QString ownTag;
    bool ownRead = false;
    Record own;
    struct Other
    {
        qint64 size = -1;
        qint64 modified = 0;
        Loaded loaded = Loaded::Stale;
        Record record;
    };
    QHash<QString, Other> others;
    QString problem; // the last write of this machine's record that failed

    // Does nothing while the salt, tag and own record are unchanged. Otherwise it drops every
    // other machine's record and reloads its own; a missing, stale or unreadable own file starts
    // an empty record.
    void reset(const DiaryKey &key)
    {
        const QByteArray saltNow = key.StrongParameters().salt;
        const QString tagNow = MachineTag();
        if (saltNow == salt && tagNow == ownTag && ownRead)
            return;
        salt = saltNow;
        ownTag = tagNow;
        others.clear();
        own = Record();
        own.tag = ownTag;
        QByteArray bytes;
        Record read;
        if (ReadRegularFile(recordFileName(ownTag), &bytes, nullptr)
            && loadRecord(ownTag, bytes, key, &read) == Loaded::Opened)
            own = std::move(read);
        // A counter never goes back, not even past a record that was lost.
        own.counter = std::max(own.counter, readSeen(salt).counters.value(ownTag));
        ownRead = true;
    }

    // The other machines' records, read again where their files changed.
    void refreshOthers(const DiaryKey &key)
    {
        const QDir folder(ManifestFolder());
        QSet<QString> present;
        const QStringList names = folder.entryList({QStringLiteral("*.QYM")}, QDir::Files | QDir::Hidden);
        for (const QString &name : names) {
            const QString tag = name.chopped(4);
            if (!isTag(tag) || tag == ownTag)
                continue;
            present.insert(tag);
            struct stat st = {};
            if (::stat(QFile::encodeName(folder.filePath(name)).constData(), &st) != 0)
                continue;
            // Seconds and nanoseconds combined into one nanosecond count, so that two writes
            // within the same second still differ.
            const qint64 modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            Other &other = others[tag];
            if (other.size == qint64(st.st_size) && other.modified == modified)
                continue;
            other.size = qint64(st.st_size);
            other.modified = modified;
            QByteArray bytes;
            other.record = Record();
            // A file that cannot be read is Unreadable; stale and unreadable records stay cached
            // but are skipped by topVersion and versionsOf.
            other.loaded = ReadRegularFile(folder.filePath(name), &bytes, nullptr)
                ? loadRecord(tag, bytes, key, &other.record)
                : Loaded::Unreadable;
        }
        for (auto it = others.begin(); it != others.end();) {
            if (present.contains(it.key()))
                ++it;
            else
                it = others.erase(it);
        }
    }

    // The highest version of a date in any record in force.
    quint64 topVersion(qint64 day) const
    {
        quint64 top = 0;
        const auto mine = own.entries.find(day);
        if (mine != own.entries.end())
            top = mine->second.number;
        for (const Other &other : others) {
            if (other.loaded != Loaded::Opened)
                continue;
            const auto theirs = other.record.entries.find(day);
            if (theirs != other.record.entries.end())
                top = std::max(top, theirs->second.number);
        }
        return top;
    }

    // The counter goes up before sealing. The file layout written here is magic, salt, sealed
    // text, which is exactly what loadRecord takes apart. The counter is then put in Seen so that
    // a later reset never goes below it.
    bool writeOwn(const DiaryKey &key, QString *error)
    {
        own.tag = ownTag;
        own.name = MachineName();
        own.counter += 1;
        own.written = Now().toUTC();
        QByteArray sealed;
        const QString fileName = recordFileName(ownTag);
        if (!key.SealRecord(serialize(own), labelOf(ownTag, salt), &sealed)) {
            if (error)
                *error =
                    QCoreApplication::translate("EntryManifest", "%1 was not written: the diary's key is not at hand.")
                        .arg(fileName);
            return false;
        }
        QDir().mkpath(ManifestFolder());
        if (!WriteFileAtomically(fileName, kMagic + salt + sealed, error))
            return false;
        Seen seen = readSeen(salt);
        seen.counters.insert(ownTag, own.counter);
        writeSeen(seen);
        return true;
    }
};

// Function-local static, built on first use and shared by every call in the process.
Cache &cache()
{
    static Cache records;
    return records;
}

// The date of a live entry file: "yyyymmdd.QYE" (any case) in Entries.
QDate liveEntryDate(const QString &fileName)
{
    const QString folder = EntriesFolder();
    if (!fileName.startsWith(folder))
        return QDate();
    const QString name = fileName.mid(folder.size());
    if (name.size() != 12 || name.mid(8).compare(QStringLiteral(".QYE"), Qt::CaseInsensitive) != 0)
        return QDate();
    return ReadDateDigits(name.left(8));
}

// stored null means the entry was removed and is recorded as an empty hash. Example: this record
// has version 3 and another machine has 5, so the new version is 6. A failed write is kept in
// problem for TakeManifestProblem, and a success clears it.
bool record(const QString &fileName, const QByteArray *stored, const DiaryKey &key, QString *error)
{
    const QDate date = liveEntryDate(fileName);
    if (!key.IsStrong() || !date.isValid())
        return true;
    Cache &records = cache();
    QMutexLocker lock(&records.mutex);
    records.reset(key);
    records.refreshOthers(key);
    const qint64 day = date.toJulianDay();
    const auto previous = records.own.entries.find(day);
    records.own.entries[day] = replacing(previous == records.own.entries.end() ? nullptr : &previous->second,
                                         records.topVersion(day) + 1, stored ? hashOf(*stored) : QByteArray());
    QString failure;
    if (records.writeOwn(key, &failure)) {
        records.problem.clear();
        return true;
    }
    records.problem = failure;
    if (error)
        *error = failure;
    return false;
}

// Every entry file of the folder now, by day: the hash of its bytes.
std::map<qint64, QByteArray> hashEntryFiles()
{
    std::map<qint64, QByteArray> files;
    const QDate first = EarliestEntryDate(QDate(9999, 12, 31));
    const QDate last = LatestEntryDate(QDate(1, 1, 1));
    const EntryListing listing(first, last);
    for (qsizetype i = 0; i < listing.size(); ++i) {
        QByteArray bytes;
        if (ReadRegularFile(listing.FileName(i), &bytes, nullptr))
            files[listing.Date(i).toJulianDay()] = hashOf(bytes);
    }
    return files;
}

// The days that have a file or a version in a record in force.
std::set<qint64> everyDay(const std::map<qint64, QByteArray> &files, const Cache &records)
{
    std::set<qint64> days;
    for (const auto &[day, hash] : files)
        days.insert(day);
    for (const auto &[day, version] : records.own.entries)
        days.insert(day);
    for (const Cache::Other &other : records.others) {
        if (other.loaded == Loaded::Opened) {
            for (const auto &[day, version] : other.record.entries)
                days.insert(day);
        }
    }
    return days;
}

// The tag stands in when a record carries no name.
QString machineOf(const Record &record, const QString &tag)
{
    return record.name.isEmpty() ? tag : record.name;
}
} // namespace

// stored is the file's bytes as written, enciphered, so the hash matches what hashEntryFiles reads
// back.
bool RecordEntryWritten(const QString &fileName, const QByteArray &stored, const DiaryKey &key, QString *error)
{
    return record(fileName, &stored, key, error);
}

bool RecordEntryRemoved(const QString &fileName, const DiaryKey &key, QString *error)
{
    return record(fileName, nullptr, key, error);
}

// Restamps every day at once: each gets a version above the current top with the file's hash now,
// and a day known only to records becomes a deleted version. A single writeOwn raises the counter
// once.
bool RecordEveryEntry(const DiaryKey &key, QString *error)
{
    if (!key.IsStrong())
        return true;
    const std::map<qint64, QByteArray> files = hashEntryFiles();
    Cache &records = cache();
    QMutexLocker lock(&records.mutex);
    records.reset(key);
    records.refreshOthers(key);
    for (const qint64 day : everyDay(files, records)) {
        const auto file = files.find(day);
        const auto previous = records.own.entries.find(day);
        records.own.entries[day] = replacing(previous == records.own.entries.end() ? nullptr : &previous->second,
                                             records.topVersion(day) + 1,
                                             file == files.end() ? QByteArray() : file->second);
    }
    return records.writeOwn(key, error);
}

namespace {
// What every readable record, this machine's first, holds of one date.
QList<Version> versionsOf(const Cache &records, qint64 day)
{
    QList<Version> versions;
    const auto mine = records.own.entries.find(day);
    if (mine != records.own.entries.end())
        versions.append(mine->second);
    for (const Cache::Other &other : std::as_const(records.others)) {
        if (other.loaded != Loaded::Opened)
            continue;
        const auto theirs = other.record.entries.find(day);
        if (theirs != other.record.entries.end())
            versions.append(theirs->second);
    }
    return versions;
}

} // namespace

// Findings are collected under the lock, and Seen is rewritten at the end, so the next call
// reports only what is new.
ManifestCheck CheckEntryManifest(const DiaryKey &key)
{
    ManifestCheck check;
    if (!key.IsStrong())
        return check;
    const std::map<qint64, QByteArray> files = hashEntryFiles();
    Cache &records = cache();
    QMutexLocker lock(&records.mutex);
    records.ownRead = false; // read afresh: the start is when it may have been put back
    records.reset(key);
    records.refreshOthers(key);
    Seen seen = readSeen(records.salt);
    // Checked on disk, because reset may have started from an empty record when the file was
    // missing or did not open.
    const bool ownPresent = QFileInfo::exists(recordFileName(records.ownTag));
    if (!records.own.written.isNull())
        check.since = records.own.written;

    // Appends one finding; records carry a machine name, dates do not, and the record kinds pass
    // an invalid date.
    auto finding = [&check](ManifestFinding::Kind kind, const QDate &date, const QString &machine) {
        ManifestFinding found;
        found.kind = kind;
        found.date = date;
        found.machine = machine;
        check.findings.append(found);
    };
    // The records themselves: one put back, lost or altered.  A machine is
    // named as its record last said, and an altered record is told once
    // (the same bytes are not told again).
    for (auto it = records.others.cbegin(); it != records.others.cend(); ++it)
        if (it->loaded == Loaded::Opened && !it->record.name.isEmpty())
            seen.names.insert(it.key(), it->record.name);
    // A machine without a name known from any record is named by its tag.
    const auto nameOf = [&seen](const QString &tag) { return seen.names.value(tag, tag); };
    QSet<QString> unreadable;
    // The told key uses the hash of the record's current bytes, so a record altered again in a
    // different way is reported again.
    const auto alteredRecord = [&](const QString &tag, const QString &machine) {
        unreadable.insert(tag);
        QByteArray bytes;
        ReadRegularFile(recordFileName(tag), &bytes, nullptr);
        const QByteArray told = "Record " + tag.toLatin1() + ' ' + hashOf(bytes).toHex();
        if (seen.told.contains(told))
            return;
        seen.told.insert(told);
        finding(ManifestFinding::Kind::RecordUnreadable, QDate(), machine);
    };
    for (auto it = records.others.cbegin(); it != records.others.cend(); ++it)
        if (it->loaded == Loaded::Unreadable)
            alteredRecord(it.key(), nameOf(it.key()));
    QByteArray ownBytes;
    Record ownOnDisk;
    // Reread from disk, because the cache does not keep whether its own file was unreadable;
    // ownOnDisk also gives the counter compared below.
    if (ownPresent && ReadRegularFile(recordFileName(records.ownTag), &ownBytes, nullptr)
        && loadRecord(records.ownTag, ownBytes, key, &ownOnDisk) == Loaded::Unreadable)
        alteredRecord(records.ownTag, MachineName());
    // Only machines whose counter was seen before are checked. Another machine is present only
    // when its record opened; example: Seen holds 9 and the file holds 7, so the record is told as
    // put back.
    for (auto it = seen.counters.cbegin(); it != seen.counters.cend(); ++it) {
        const QString &tag = it.key();
        if (unreadable.contains(tag))
            continue;
        const bool own = tag == records.ownTag;
        const auto other = records.others.constFind(tag);
        const bool present = own ? ownPresent : other != records.others.cend() && other->loaded == Loaded::Opened;
        const quint64 counter = own ? ownOnDisk.counter : present ? other->record.counter : 0;
        const QString machine = own ? MachineName() : present ? machineOf(other->record, tag) : nameOf(tag);
        if (!present)
            finding(ManifestFinding::Kind::RecordMissing, QDate(), machine);
        else if (counter < it.value())
            finding(ManifestFinding::Kind::RecordOlder, QDate(), machine);
    }

    // The entries, date by date, against the newest version any record holds.
    bool adopted = false;
    // The days are checked in ascending order, over files and opened records together.
    for (const qint64 day : everyDay(files, records)) {
        const QList<Version> versions = versionsOf(records, day);
        const auto file = files.find(day);
        const quint64 top = records.topVersion(day);
        if (top == 0) {
            // A file no record knows: a diary from before records were
            // kept, or an older version's writing.  It is recorded now, if
            // it is the diary's: one that does not open under the key was
            // put there by someone else, and is named (once) instead.
            if (file != files.end()) {
                const QDate date = QDate::fromJulianDay(day);
                const QString name = EntryFileName(date);
                QByteArray stored;
                QByteArray plain;
                if (ReadRegularFile(name, &stored, nullptr)
                    && !key.Open(stored, EntryLabel(QFileInfo(name).fileName()), &plain, nullptr)) {
                    // Version 0 in the told key marks a file that no record knew.
                    const QByteArray told = DateToDigits(date).toLatin1() + " 0 " + file->second.toHex();
                    if (!seen.told.contains(told)) {
                        seen.told.insert(told);
                        finding(ManifestFinding::Kind::Unopenable, date, QString());
                    }
                    continue;
                }
                // The deciphered text only proves the file opens and is wiped at once.
                sodium_memzero(plain.data(), size_t(plain.size()));
                // The first version of a day that no record held.
                records.own.entries[day] = Version{1, file->second, {}};
                adopted = true;
            }
            continue;
        }
        bool newest = false;
        bool older = false;
        bool topHasFile = false;
        bool topDeleted = false;
        // Example: the top is 5 with hash H5 in another record and this record has 4 with H4. A
        // file hashing to H4 counts as older, one hashing to H5 as newest, and any other hash as
        // Changed.
        for (const Version &version : std::as_const(versions)) {
            const bool same = file != files.end() && version.hash == file->second;
            if (version.number == top) {
                newest = newest || same;
                topHasFile = topHasFile || !version.hash.isEmpty();
                topDeleted = topDeleted || version.hash.isEmpty();
            } else {
                older = older || same;
            }
            older = older || (file != files.end() && version.earlier.contains(file->second));
        }
        ManifestFinding::Kind kind;
        if (file != files.end()) {
            if (newest)
                continue;
            kind = older ? ManifestFinding::Kind::OlderVersion : ManifestFinding::Kind::Changed;
        } else {
            // A missing file is reported only when every top version still has a hash; if any top
            // version is a deletion, the absence is expected.
            if (!topHasFile || topDeleted)
                continue;
            kind = ManifestFinding::Kind::Deleted;
        }
        // Told once: the same file (or absence) under the same newest
        // version is not told again.
        const QByteArray told = DateToDigits(QDate::fromJulianDay(day)).toLatin1() + ' ' + QByteArray::number(top)
            + ' ' + (file == files.end() ? QByteArray("-") : file->second.toHex());
        if (seen.told.contains(told))
            continue;
        seen.told.insert(told);
        finding(kind, QDate::fromJulianDay(day), QString());
    }
    // Counters seen now are the ones the next start compares with.
    if (!unreadable.contains(records.ownTag) && ownPresent)
        seen.counters.insert(records.ownTag, std::max(seen.counters.value(records.ownTag), ownOnDisk.counter));
    for (auto it = records.others.cbegin(); it != records.others.cend(); ++it) {
        if (it->loaded == Loaded::Opened)
            seen.counters.insert(it.key(), it->record.counter);
    }
    // writeOwn rewrites Seen with only its own counter changed, so the remaining counters, told
    // findings and names are merged into the file afterwards.
    if (adopted)
        records.writeOwn(key, nullptr);
    else
        writeSeen(seen);
    if (adopted) {
        // writeOwn noted its own counter; the rest is added to that.
        Seen now = readSeen(records.salt);
        for (auto it = seen.counters.cbegin(); it != seen.counters.cend(); ++it) {
            if (it.key() != records.ownTag)
                now.counters.insert(it.key(), it.value());
        }
        now.told = seen.told;
        now.names = seen.names;
        writeSeen(now);
    }
    return check;
}

// The same test CheckEntryManifest makes for a present file, for bytes that are about to be used:
// true only when they match an older version and no newest one. A date that no record knows gives
// false.
bool IsEarlierVersion(const QDate &date, const QByteArray &stored, const DiaryKey &key)
{
    if (!key.IsStrong() || !date.isValid())
        return false;
    Cache &records = cache();
    QMutexLocker lock(&records.mutex);
    records.reset(key);
    records.refreshOthers(key);
    const qint64 day = date.toJulianDay();
    const quint64 top = records.topVersion(day);
    if (top == 0)
        return false;
    const QByteArray hash = hashOf(stored);
    bool newest = false;
    bool older = false;
    for (const Version &version : versionsOf(records, day)) {
        if (version.number == top)
            newest = newest || version.hash == hash;
        else
            older = older || version.hash == hash;
        older = older || version.earlier.contains(hash);
    }
    return older && !newest;
}

// Dates use the English locale. Up to three findings are listed and the list shrinks until the
// message is at most 255 characters; with one shown the text is returned even if longer. Example:
// five findings with three shown read "a, b, c and 2 more".
QString ManifestCheckText(const ManifestCheck &check)
{
    if (check.findings.isEmpty())
        return QString();
    const QLocale locale(QLocale::English);
    QStringList parts;
    for (const ManifestFinding &found : check.findings) {
        const QString day = locale.toString(found.date, QStringLiteral("d MMM yyyy"));
        switch (found.kind) {
        case ManifestFinding::Kind::OlderVersion:
            parts.append(QCoreApplication::translate("EntryManifest", "%1 (an older version put back)").arg(day));
            break;
        case ManifestFinding::Kind::Changed:
            parts.append(QCoreApplication::translate("EntryManifest", "%1 (replaced)").arg(day));
            break;
        case ManifestFinding::Kind::Deleted:
            parts.append(QCoreApplication::translate("EntryManifest", "%1 (deleted)").arg(day));
            break;
        case ManifestFinding::Kind::RecordOlder:
            parts.append(
                QCoreApplication::translate("EntryManifest", "the record of %1 (put back)").arg(found.machine));
            break;
        case ManifestFinding::Kind::RecordMissing:
            parts.append(QCoreApplication::translate("EntryManifest", "the record of %1 (deleted)").arg(found.machine));
            break;
        case ManifestFinding::Kind::RecordUnreadable:
            parts.append(QCoreApplication::translate("EntryManifest", "the record of %1 (altered)").arg(found.machine));
            break;
        case ManifestFinding::Kind::Unopenable:
            parts.append(QCoreApplication::translate("EntryManifest",
                                                     "%1 (a file no record knows, not under the diary's password)")
                             .arg(day));
            break;
        }
    }
    // since is the time this machine's record was last written, shown in local time.
    const QString since =
        check.since.isValid() ? locale.toString(check.since.toLocalTime(), QStringLiteral("d MMM yyyy")) : QString();
    const QString sinceTime =
        check.since.isValid() ? check.since.toLocalTime().toString(QStringLiteral("HH:mm")) : QString();
    // As many findings as a message holds (the rest counted).
    QString text;
    for (qsizetype shown = std::min<qsizetype>(parts.size(), 3); shown >= 1; --shown) {
        QString list = QStringList(parts.mid(0, shown)).join(QStringLiteral(", "));
        if (parts.size() > shown)
            //: A list of changes found, and how many more were found
            list = QCoreApplication::translate("EntryManifest", "%1 and %2 more").arg(list).arg(parts.size() - shown);
        text =
            since.isEmpty()
                ? QCoreApplication::translate(
                      "EntryManifest", "Changed outside Quillary!: %1. If you did not do this, compare with a backup.")
                      .arg(list)
                //: The date and time this computer last wrote in the diary, and a list of the changes found
                : QCoreApplication::translate(
                      "EntryManifest", "Changed outside Quillary! since it last wrote here on %1 at %2: %3. If you "
                                       "did not do this, compare with a backup.")
                      .arg(since, sinceTime, list);
        if (text.size() <= 255)
            break;
    }
    return text;
}

// Returns the last write failure and clears it, so each failure is handed over once.
QString TakeManifestProblem()
{
    Cache &records = cache();
    QMutexLocker lock(&records.mutex);
    return std::exchange(records.problem, QString());
}

// Clearing the salt and ownRead makes the next reset reload this machine's record and reread every
// other record.
void ForgetCachedManifests()
{
    Cache &records = cache();
    QMutexLocker lock(&records.mutex);
    records.ownRead = false;
    records.salt.clear();
    records.others.clear();
}
