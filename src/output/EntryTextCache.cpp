#include "output/EntryTextCache.h"

#include "base/ProgramFolder.h"
#include "richtext/RtfPlainText.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

#include <sys/stat.h>

#include <atomic>

namespace {

struct Stamp
{
    quint64 inode = 0; // a file replaced by rename is another file
    qint64 size = -1;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    // The status change time too: a program that writes a file in place and
    // puts its modification time back cannot put this one back.
    qint64 changeSeconds = 0;
    qint64 changeNanoseconds = 0;
    bool operator==(const Stamp &) const = default;
};

struct Kept
{
    Stamp stamp;
    QByteArray text; // UTF-8
};

struct Cache
{
    QMutex mutex;
    QString folder;   // the diary the texts are of
    DiaryKey key;     // and the key they were read with
    QHash<QDate, Kept> texts;
};

Cache &TheCache()
{
    static Cache cache;
    return cache;
}

bool StampOf(const QString &fileName, Stamp *stamp)
{
    struct stat st{};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp->inode = st.st_ino;
    stamp->size = st.st_size;
    stamp->seconds = st.st_mtim.tv_sec;
    stamp->nanoseconds = st.st_mtim.tv_nsec;
    stamp->changeSeconds = st.st_ctim.tv_sec;
    stamp->changeNanoseconds = st.st_ctim.tv_nsec;
    return true;
}

// Under the lock: texts of another diary or key are no use.
void KeepToDiary(Cache &cache, const DiaryKey &key)
{
    const QString folder = EntriesFolder();
    if (cache.folder != folder || !(cache.key == key)) {
        cache.texts.clear();
        cache.folder = folder;
        cache.key = key;
    }
}

} // namespace

bool CachedEntryText(const QDate &date, const DiaryKey &key, QString *text, QString *error)
{
    QByteArray utf8;
    if (!CachedEntryUtf8(date, key, &utf8, error))
        return false;
    *text = QString::fromUtf8(utf8);
    return true;
}

bool CachedEntryUtf8(const QDate &date, const DiaryKey &key, QByteArray *text, QString *error)
{
    Cache &cache = TheCache();
    const QString fileName = EntryFileName(date);
    Stamp before;
    const bool exists = StampOf(fileName, &before);
    {
        QMutexLocker lock(&cache.mutex);
        KeepToDiary(cache, key);
        if (!exists) {
            cache.texts.remove(date);
        } else {
            const auto kept = cache.texts.constFind(date);
            if (kept != cache.texts.constEnd() && kept->stamp == before) {
                *text = kept->text;
                return true;
            }
        }
    }
    QByteArray plain;
    QString readError;
    if (!ReadEntryFile(fileName, key, &plain, &readError)) {
        if (error)
            *error = readError;
        return false;
    }
    *text = EntryPlainText(plain).toUtf8();
    text->squeeze(); // the conversion leaves room for three bytes a character
    // Kept only when the file did not change while it was read.
    Stamp after;
    if (StampOf(fileName, &after) && after == before) {
        QMutexLocker lock(&cache.mutex);
        KeepToDiary(cache, key);
        cache.texts.insert(date, Kept{before, *text});
    }
    return true;
}

namespace {
std::atomic_bool stopFilling{false};
} // namespace

void FillEntryTextCache(const QDate &first, const QDate &last, const DiaryKey &key)
{
    stopFilling = false;
    QList<QDate> dates;
    for (QDate date = first; date.isValid() && date <= last && !stopFilling; date = date.addDays(1))
        if (EntryFileExists(date))
            dates.append(date);
    QtConcurrent::blockingMap(dates, [&key](const QDate &date) {
        if (stopFilling)
            return;
        QByteArray text;
        CachedEntryUtf8(date, key, &text, nullptr);
    });
}

void StopFillingEntryTextCache()
{
    stopFilling = true;
}

void ForgetEntryText(const QDate &date)
{
    Cache &cache = TheCache();
    QMutexLocker lock(&cache.mutex);
    cache.texts.remove(date);
}

void ForgetEntryTexts()
{
    Cache &cache = TheCache();
    QMutexLocker lock(&cache.mutex);
    cache.texts.clear();
    cache.folder.clear();
    cache.key = DiaryKey();
}

EntryTextCacheSize EntryTextCacheFill()
{
    Cache &cache = TheCache();
    QMutexLocker lock(&cache.mutex);
    EntryTextCacheSize size;
    size.entries = int(cache.texts.size());
    for (const Kept &kept : std::as_const(cache.texts))
        size.bytes += kept.text.capacity();
    return size;
}
