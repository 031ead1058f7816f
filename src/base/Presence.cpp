/*
 * Keeps this copy's presence file in PresenceFolder() and reads the other copies' files.
 * readPresence parses one file into a PresenceInfo. isOurs tells this copy's files apart by tag,
 * not by name. ownFileName picks between the primary and the alternate name on each write.
 * OtherPresences scans the folder, and PresenceNotice turns the fresh entries into the main
 * window's sentence.
 */
#include "base/Presence.h"

#include "base/Clock.h"
#include "base/MachineFolders.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Limit on a presence file's size, checked before reading and again on the bytes actually read.
constexpr qint64 kMaxPresenceBytes = 4096;
// A diary is open on a handful of machines; a folder with more files than
// this is no presence folder worth reading whole.
constexpr int kMaxPresenceFiles = 256;
// The staleness used when deciding whether another copy still holds the primary name; 180 seconds
// is three minutes.
constexpr int kStaleAfterSeconds = 180;
constexpr int kMaxValueLength = 64;

// One line of text as another machine shows it: no control characters
// (they would end the line), no runs of blanks, bounded.
QString oneLine(QString text)
{
    // Control characters become spaces first, so that simplified() then collapses them. For
    // example "a\tb\n  c" becomes "a b c".
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return text.simplified().left(kMaxValueLength);
}

QString shownMachineName()
{
    // The environment variable, when set, replaces the host name. If cleaning leaves nothing,
    // MachineName() is shown instead.
    QString name = qEnvironmentVariable("QUILLARY_MACHINE_NAME");
    if (name.isEmpty())
        name = QSysInfo::machineHostName();
    name = oneLine(name);
    return name.isEmpty() ? MachineName() : name;
}

QString loginName()
{
    // Scratch space for getpwuid_r's strings. If the lookup fails or finds no name, $USER is used.
    std::vector<char> buffer(16384);
    passwd entry = {};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return oneLine(QString::fromLocal8Bit(found->pw_name));
    return oneLine(qEnvironmentVariable("USER"));
}

QString utc(const QDateTime &moment)
{
    // Qt::ISODate leaves out milliseconds: "2026-12-13T10:02:00Z".
    return moment.toUTC().toString(Qt::ISODate);
}

bool isOurs(const PresenceInfo &info)
{
    // Tags are compared without regard to case, so "AB12" and "ab12" are the same copy.
    return info.tag.compare(MachineTag(), Qt::CaseInsensitive) == 0;
}

bool isFresh(const PresenceInfo &info, int staleAfterSeconds, const QDateTime &now)
{
    // The window is symmetric. With 180 seconds, a heartbeat of 10:00 is fresh for any now from
    // 09:57 to 10:03. An invalid heartbeat is never fresh.
    return info.heartbeat.isValid() && info.heartbeat >= now.addSecs(-staleAfterSeconds)
        && info.heartbeat <= now.addSecs(staleAfterSeconds);
}

// Reads one presence file, at most kMaxPresenceBytes of it; false for
// anything that is not a whole, well-formed one.
bool readPresence(const QString &fileName, PresenceInfo *info)
{
    if (KindOfFile(fileName) != FileKind::Regular || QFileInfo(fileName).size() > kMaxPresenceBytes)
        return false;
    QByteArray bytes;
    if (!ReadRegularFile(fileName, &bytes, nullptr) || bytes.size() > kMaxPresenceBytes)
        return false;
    // Invalid UTF-8 anywhere rejects the whole file rather than parsing part of it.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;

    PresenceInfo read;
    read.fileName = fileName;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines with no '=' and lines that start with '=' (an empty key). Unknown keys are
        // ignored, and a repeated key keeps its last value.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key.compare(u"Machine", Qt::CaseInsensitive) == 0)
            read.machine = oneLine(value);
        else if (key.compare(u"User", Qt::CaseInsensitive) == 0)
            read.user = oneLine(value);
        else if (key.compare(u"Tag", Qt::CaseInsensitive) == 0)
            read.tag = value;
        else if (key.compare(u"Started", Qt::CaseInsensitive) == 0)
            read.started = QDateTime::fromString(value, Qt::ISODate);
        else if (key.compare(u"Heartbeat", Qt::CaseInsensitive) == 0)
            read.heartbeat = QDateTime::fromString(value, Qt::ISODate);
    }
    // The tag must be 1 to 64 ASCII letters or digits, and both times must parse. A missing
    // Machine falls back to the file's base name, so "laptop-ab12.txt" shows as "laptop-ab12".
    static const QRegularExpression tagPattern(QStringLiteral("^[0-9A-Za-z]{1,64}$"));
    if (!tagPattern.match(read.tag).hasMatch() || !read.started.isValid() || !read.heartbeat.isValid())
        return false;
    if (read.machine.isEmpty())
        read.machine = QFileInfo(fileName).completeBaseName();
    *info = read;
    return true;
}

QString primaryFileName()
{
    return PresenceFolder() + MachineName() + QStringLiteral(".txt");
}

QString alternateFileName()
{
    return PresenceFolder() + MachineName() + QLatin1Char('-') + MachineTag() + QStringLiteral(".txt");
}

// The file this copy keeps: "<name>.txt", unless a copy with the same name
// and another tag keeps that one fresh (or it is no file); then
// "<name>-<tag>.txt", kept once chosen.
QString ownFileName()
{
    const QString primary = primaryFileName();
    const QString alternate = alternateFileName();
    PresenceInfo info;
    // Checked in this order. An alternate file that already carries our tag is kept. A primary
    // whose kind is FileKind::Other is avoided. A primary whose fresh heartbeat carries another
    // tag is avoided. Otherwise, including when the primary is stale, ours or unreadable, the
    // primary is used.
    if (readPresence(alternate, &info) && isOurs(info))
        return alternate;
    if (KindOfFile(primary) == FileKind::Other)
        return alternate;
    if (readPresence(primary, &info) && !isOurs(info) && isFresh(info, kStaleAfterSeconds, Now()))
        return alternate;
    return primary;
}
} // namespace

bool WritePresence(const QDateTime &started, QString *error)
{
    const QString folder = PresenceFolder();
    // An existing folder is accepted. Any other mkdir failure is reported against the primary
    // file's name, with strerror's text.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST) {
        if (error)
            *error =
                QCoreApplication::translate("Presence", "Unable to write to %1: %2")
                    .arg(QDir::toNativeSeparators(primaryFileName()), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The heartbeat is Now() at each write, while started stays the value the caller passes.
    const QString text = QStringLiteral("Machine=%1\nUser=%2\nTag=%3\nStarted=%4\nHeartbeat=%5\n")
                             .arg(shownMachineName(), loginName(), MachineTag(), utc(started), utc(Now()));
    return WriteFileAtomically(ownFileName(), text.toUtf8(), error);
}

void RemovePresence()
{
    // Both possible names are checked. Each is removed only when it parses and carries our tag.
    for (const QString &fileName : {primaryFileName(), alternateFileName()}) {
        PresenceInfo info;
        if (readPresence(fileName, &info) && isOurs(info))
            QFile::remove(fileName);
    }
}

QList<PresenceInfo> OtherPresences(int staleAfterSeconds)
{
    const QString folder = PresenceFolder();
    // Hidden and system entries are listed too; only names ending in .txt, in any case, are kept.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                               QDir::NoSort);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) { return !name.endsWith(u".txt", Qt::CaseInsensitive); }),
                names.end());
    // Sorting before the cut makes the kept 256 the first by name, and the result is ordered by
    // name.
    std::sort(names.begin(), names.end());
    if (names.size() > kMaxPresenceFiles)
        names.resize(kMaxPresenceFiles);

    const QDateTime now = Now();
    QList<PresenceInfo> others;
    for (const QString &name : std::as_const(names)) {
        PresenceInfo info;
        // Our own tag is skipped whatever the file is called, so a second copy's alternate file
        // never hides the first.
        if (!readPresence(folder + name, &info) || isOurs(info))
            continue;
        // All entries are judged against one now taken before the loop.
        info.fresh = isFresh(info, staleAfterSeconds, now);
        others.append(info);
    }
    return others;
}

QList<PresenceInfo> FreshOtherPresences(int staleAfterSeconds)
{
    QList<PresenceInfo> fresh = OtherPresences(staleAfterSeconds);
    fresh.removeIf([](const PresenceInfo &info) { return !info.fresh; });
    return fresh;
}

QString PresenceNotice(const QList<PresenceInfo> &fresh)
{
    if (fresh.isEmpty())
        return QString();
    // The entry with the earliest start wins; on a tie, the first by file name.
    const auto earliest = std::min_element(fresh.cbegin(), fresh.cend(), [](const PresenceInfo &a, const PresenceInfo &b) {
        return a.started < b.started;
    });
    const QDateTime started = earliest->started.toLocalTime();
    const bool today = started.date() == Now().toLocalTime().date();
    // The C locale gives fixed English month names, for example "12 Dec 10:02". The date is left
    // out when the start falls on today's local date.
    const QString since = QLocale::c().toString(started, today ? QStringLiteral("HH:mm") : QStringLiteral("d MMM HH:mm"));
    return QCoreApplication::translate(
               "Presence", "The diary is also open on %1 since %2: changes made on both at once are kept side by side.")
        .arg(earliest->machine, since);
}

QString PresenceFolder()
{
    // ProgramFolder() ends in '/', so this also ends in '/'.
    return ProgramFolder() + QStringLiteral("Presence/");
}
