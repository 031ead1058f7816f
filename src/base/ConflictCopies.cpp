#include "base/ConflictCopies.h"

#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <strings.h>

namespace {
// The names of one file's conflict copies, one expression per engine.  The
// stem and extension are taken literally; [0-9] rather than \d, which would
// also take other scripts' digits.
struct Patterns
{
    QRegularExpression quillary;
    QRegularExpression syncthing;
    QRegularExpression nextcloud;
    QRegularExpression nextcloudOlder;
    QRegularExpression dropbox;
};

Patterns patternsFor(const QString &stem, const QString &extension)
{
    // A copy of a copy (a sync engine's copy of the program's own, made on
    // another machine) is a copy of the same file: its name is the stem,
    // any number of copy marks, then the outermost one.
    const QString marks = QStringLiteral(
        "(?:\\.conflict-[0-9]{6}(?:-[0-9a-f]{8})?"
        "|\\.settled-[0-9]{6}-[0-9a-f]{8}"
        "|\\.sync-conflict-[0-9]{8}-[0-9]{6}-[A-Za-z0-9]+"
        "| \\(conflicted copy [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{6}\\)"
        "|_conflict-[0-9]{8}-[0-9]{6}"
        "| \\([^()]+['\u2019]s conflicted copy [0-9]{4}-[0-9]{2}-[0-9]{2}\\)(?: \\([0-9]+\\))?)*");
    const QString s = QRegularExpression::escape(stem) + marks;
    const QString e = extension.isEmpty() ? QString() : QStringLiteral("\\.") + QRegularExpression::escape(extension);
    // Anchored at both ends of the whole name: "$" would also take a name
    // that goes on with a line break after the extension.
    const auto make = [&](const QString &middle) {
        return QRegularExpression(QRegularExpression::anchoredPattern(s + middle + e),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    return {
        // The program's own names carry the machine's tag since two
        // machines could make the same name; older ones have none.
        make(QStringLiteral("\\.conflict-([0-9]{6})(?:-[0-9a-f]{8})?")),
        make(QStringLiteral("\\.sync-conflict-([0-9]{8})-([0-9]{6})-([A-Za-z0-9]+)")),
        make(QStringLiteral(" \\(conflicted copy ([0-9]{4}-[0-9]{2}-[0-9]{2}) ([0-9]{6})\\)")),
        make(QStringLiteral("_conflict-([0-9]{8})-([0-9]{6})")),
        // The host is whatever stands before the last "'s conflicted copy";
        // Dropbox writes a typographic apostrophe on some systems.
        make(QStringLiteral(" \\((.+)['\u2019]s conflicted copy ([0-9]{4}-[0-9]{2}-[0-9]{2})\\)(?: \\([0-9]+\\))?")),
    };
}

// The expressions of the few files asked about, made once a thread: making
// them is what a question costs.
const Patterns &cachedPatternsFor(const QString &stem, const QString &extension)
{
    thread_local QHash<QString, Patterns> made;
    const QString key = stem + QLatin1Char('\n') + extension;
    auto it = made.constFind(key);
    if (it == made.constEnd()) {
        if (made.size() >= 16)
            made.clear();
        it = made.insert(key, patternsFor(stem, extension));
    }
    return it.value();
}

QDateTime moment(const QString &date, const QString &dateFormat, const QString &time)
{
    const QDate d = QDate::fromString(date, dateFormat);
    const QTime t = QTime::fromString(time, QStringLiteral("HHmmss"));
    return d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
}

bool parse(const QString &name, const Patterns &patterns, ConflictCopy *copy)
{
    ConflictCopy found;
    found.fileName = name;
    QRegularExpressionMatch m;
    if ((m = patterns.quillary.match(name)).hasMatch()) {
        if (!QTime::fromString(m.captured(1), QStringLiteral("HHmmss")).isValid())
            return false;
        found.maker = ConflictMaker::Quillary;
    } else if ((m = patterns.syncthing.match(name)).hasMatch()) {
        found.maker = ConflictMaker::Syncthing;
        found.made = moment(m.captured(1), QStringLiteral("yyyyMMdd"), m.captured(2));
        found.machine = m.captured(3);
    } else if ((m = patterns.nextcloud.match(name)).hasMatch()) {
        found.maker = ConflictMaker::Nextcloud;
        found.made = moment(m.captured(1), QStringLiteral("yyyy-MM-dd"), m.captured(2));
    } else if ((m = patterns.nextcloudOlder.match(name)).hasMatch()) {
        found.maker = ConflictMaker::Nextcloud;
        found.made = moment(m.captured(1), QStringLiteral("yyyyMMdd"), m.captured(2));
    } else if ((m = patterns.dropbox.match(name)).hasMatch()) {
        if (!QDate::fromString(m.captured(2), QStringLiteral("yyyy-MM-dd")).isValid())
            return false;
        found.maker = ConflictMaker::Dropbox;
        found.machine = m.captured(1);
    } else {
        return false;
    }
    // The engines that write a date and time write real ones.
    if (found.maker != ConflictMaker::Quillary && found.maker != ConflictMaker::Dropbox && !found.made.isValid())
        return false;
    if (copy)
        *copy = found;
    return true;
}
} // namespace

bool ParseConflictCopy(const QString &name, const QString &stem, const QString &extension, ConflictCopy *copy)
{
    // Most names are no copy of this file at all.
    if (!name.startsWith(stem, Qt::CaseInsensitive))
        return false;
    return parse(name, cachedPatternsFor(stem, extension), copy);
}

QList<ConflictCopy> FindConflictCopies(const QString &folder, const QString &stem, const QString &extension)
{
    const Patterns patterns = patternsFor(stem, extension);
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QList<ConflictCopy> copies;
    for (const QString &name : names) {
        // Entries/ holds thousands of names; most are no copy of this one.
        if (!name.startsWith(stem, Qt::CaseInsensitive))
            continue;
        ConflictCopy copy;
        if (parse(name, patterns, &copy) && KindOfFile(dir.filePath(name)) == FileKind::Regular)
            copies.append(copy);
    }
    std::sort(copies.begin(), copies.end(),
              [](const ConflictCopy &a, const ConflictCopy &b) { return a.fileName < b.fileName; });
    return copies;
}

QStringList DatedNameStems(const QString &folder, const char *mark)
{
    QStringList stems;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return stems;
    const size_t markSize = mark ? std::strlen(mark) : 0;
    while (const dirent *e = ::readdir(dir)) {
        const char *name = e->d_name;
        const size_t size = std::strlen(name);
        if (size <= 12 || !std::all_of(name, name + 8, [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (mark && (size < 8 + markSize || ::strncasecmp(name + 8, mark, markSize) != 0))
            continue;
        stems << QString::fromLatin1(name, 8);
    }
    ::closedir(dir);
    stems.sort();
    stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
    return stems;
}

namespace {
QString freeOwnCopyName(const QDate &date, const QTime &time, QLatin1StringView mark)
{
    QTime at = time;
    for (int tries = 0; tries < 86400; ++tries, at = at.addSecs(1)) {
        const QString name = EntriesFolder() + DateToDigits(date) + mark + at.toString(QStringLiteral("HHmmss"))
            + QLatin1Char('-') + MachineTag() + QStringLiteral(".QYE");
        if (KindOfFile(name) == FileKind::Missing)
            return name;
    }
    return QString();
}
} // namespace

QString ConflictFileName(const QDate &date, const QTime &time)
{
    return freeOwnCopyName(date, time, QLatin1StringView(".conflict-"));
}

QString SetAsideFileName(const QDate &date, const QTime &time)
{
    return freeOwnCopyName(date, time, QLatin1StringView(".settled-"));
}
