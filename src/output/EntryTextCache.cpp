#include "output/EntryTextCache.h"

#include "output/DiaryStatistics.h"
#include "output/TextTrigrams.h"
#include "base/ProgramFolder.h"
#include "richtext/RtfPlainText.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentMap>

#include <malloc.h>
#include <sodium.h>
#include <zstd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <atomic>
#include <functional>
#include <mutex>
#include <numeric>
#include <shared_mutex>
#include <vector>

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

std::atomic<qint64> limitForTests{-1};

// The texts are kept compressed with zstd at its fastest level: a diary's
// prose takes about a third of its size, and a search decompresses every
// text at about a gigabyte a second a core, far less than reading the files
// costs (bench/README.md has the figures beside LZ4's).  Each thread keeps
// its own contexts.
constexpr int CompressionLevel = 1;

struct Contexts
{
    ZSTD_CCtx *compress = ZSTD_createCCtx();
    ZSTD_DCtx *decompress = ZSTD_createDCtx();
    ~Contexts()
    {
        ZSTD_freeCCtx(compress);
        ZSTD_freeDCtx(decompress);
    }
};

Contexts &ThreadContexts()
{
    thread_local Contexts contexts;
    return contexts;
}

QByteArray Compress(const QByteArray &text)
{
    QByteArray packed(qsizetype(ZSTD_compressBound(size_t(text.size()))), Qt::Uninitialized);
    const size_t size = ZSTD_compressCCtx(ThreadContexts().compress, packed.data(), size_t(packed.size()),
                                          text.constData(), size_t(text.size()), CompressionLevel);
    if (ZSTD_isError(size))
        return QByteArray();
    packed.resize(qsizetype(size));
    packed.squeeze();
    return packed;
}

// The text of packed bytes of a text of the size given; false when they do
// not give that (never for bytes Compress made).
bool Decompress(const char *packed, qsizetype packedSize, qsizetype size, QByteArray *text)
{
    text->resize(size);
    if (size == 0)
        return true;
    const size_t got = ZSTD_decompressDCtx(ThreadContexts().decompress, text->data(), size_t(size), packed,
                                           size_t(packedSize));
    return !ZSTD_isError(got) && got == size_t(size);
}

// Memory for the texts: texts are placed one after another in chunks of
// their own, so that what reading left in the threads' heaps goes back to
// the system whole; a text forgotten stays where it lies, and its room comes
// back when every text is forgotten (a change of diary or key, the end of
// the program).  Under a password the chunks are locked, so that they are
// never swapped out, left out of core dumps, and wiped before they are
// given back.
class LockedTexts
{
public:
    explicit LockedTexts(bool lock) : lock_(lock) {}
    LockedTexts(const LockedTexts &) = delete;
    LockedTexts &operator=(const LockedTexts &) = delete;
    ~LockedTexts() { Release(); }

    // A copy of the bytes in locked memory; nullptr once no more can be
    // locked (RLIMIT_MEMLOCK): such a text is not kept, it is read again.
    const char *Keep(const QByteArray &bytes)
    {
        const size_t size = size_t(bytes.size());
        if (size == 0)
            return "";
        if (chunks_.empty() || chunks_.back().size - chunks_.back().used < size) {
            if (refused_ || !AddChunk(size))
                return nullptr;
        }
        Chunk &chunk = chunks_.back();
        char *at = chunk.base + chunk.used;
        std::memcpy(at, bytes.constData(), size);
        chunk.used += size;
        return at;
    }

    static void Wipe(const char *at, qsizetype size)
    {
        if (size > 0)
            sodium_memzero(const_cast<char *>(at), size_t(size));
    }

    void Release()
    {
        for (const Chunk &chunk : chunks_) {
            if (lock_) {
                sodium_memzero(chunk.base, chunk.size);
                ::munlock(chunk.base, chunk.size);
            }
            ::munmap(chunk.base, chunk.size);
        }
        chunks_.clear();
        refused_ = false;
    }

private:
    struct Chunk
    {
        char *base = nullptr;
        size_t size = 0;
        size_t used = 0;
    };

    bool AddChunk(size_t atLeast)
    {
        const size_t page = size_t(::sysconf(_SC_PAGESIZE));
        const size_t size = (std::max<size_t>(atLeast, 256 * 1024) + page - 1) / page * page;
        size_t held = 0;
        for (const Chunk &chunk : chunks_)
            held += chunk.size;
        if (lock_ && limitForTests >= 0 && held + size > size_t(limitForTests)) {
            refused_ = true;
            return false;
        }
        void *base = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) {
            refused_ = true;
            return false;
        }
        if (lock_ && (::madvise(base, size, MADV_DONTDUMP), ::mlock(base, size) != 0)) {
            ::munmap(base, size);
            refused_ = true;
            return false;
        }
        chunks_.push_back(Chunk{static_cast<char *>(base), size, 0});
        return true;
    }

    const bool lock_;
    std::vector<Chunk> chunks_;
    bool refused_ = false;
};

struct Kept
{
    Stamp stamp;
    const char *packed = nullptr; // the UTF-8 text compressed, in the chunks
    qsizetype packedSize = 0;
    bool locked = false;          // in locked memory, under a password
    qsizetype size = 0;           // of the text itself
    int words = -1;               // its words once counted (CountWords)
    qsizetype summarySize = 0;    // its TrigramSummary, after the packed bytes

    bool Text(QByteArray *text) const { return Decompress(packed, packedSize, size, text); }
    bool MayHold(const NeedleTrigrams &needle) const { return needle.MayBeIn(packed + packedSize, summarySize); }
    void Wipe() const
    {
        if (locked)
            LockedTexts::Wipe(packed, packedSize + summarySize);
    }
};

struct Cache
{
    // Look-ups share it; keeping a text, forgetting and a change of diary
    // or key take it alone.
    std::shared_mutex mutex;
    QString folder;   // the diary the texts are of
    DiaryKey key;     // and the key they were read with
    quint64 generation = 0; // changes whenever every text is forgotten
    QHash<QDate, Kept> texts;
    LockedTexts locked{true}; // under a password
    LockedTexts plain{false};

    // Forgets one text, wiping it where it lay.
    void Forget(const QDate &date)
    {
        const auto kept = texts.constFind(date);
        if (kept == texts.constEnd())
            return;
        kept->Wipe();
        texts.erase(kept);
    }

    // Keeps a text (packed, followed by its summary, which says as much of
    // it as the text): in locked memory under a password, or not at all
    // when none is left.
    void Keep(const QDate &date, const Stamp &stamp, const QByteArray &packedAndSummary, qsizetype packedSize,
              qsizetype size)
    {
        Forget(date);
        const bool secret = key.kind() != DiaryKey::Kind::None;
        const char *at = (secret ? locked : plain).Keep(packedAndSummary);
        if (at)
            texts.insert(date, Kept{stamp, at, packedSize, secret, size, -1, packedAndSummary.size() - packedSize});
    }
};

Cache &TheCache()
{
    static Cache cache;
    return cache;
}

Stamp StampOfStatus(const struct stat &st)
{
    Stamp stamp;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.seconds = st.st_mtim.tv_sec;
    stamp.nanoseconds = st.st_mtim.tv_nsec;
    stamp.changeSeconds = st.st_ctim.tv_sec;
    stamp.changeNanoseconds = st.st_ctim.tv_nsec;
    return stamp;
}

bool StampOf(const QString &fileName, Stamp *stamp)
{
    struct stat st{};
    if (::stat(QFile::encodeName(fileName).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    *stamp = StampOfStatus(st);
    return true;
}

void ForgetAll(Cache &cache)
{
    for (const Kept &kept : std::as_const(cache.texts))
        kept.Wipe();
    cache.texts.clear();
    cache.locked.Release();
    cache.plain.Release();
    ++cache.generation;
}

// Held alone: texts of another diary or key are no use.  Returns the
// generation the texts are of now.
quint64 KeepToDiary(Cache &cache, const DiaryKey &key)
{
    const QString folder = EntriesFolder();
    if (cache.folder != folder || !(cache.key == key)) {
        ForgetAll(cache);
        cache.folder = folder;
        cache.key = key;
    }
    return cache.generation;
}

// The text of a file whose stamp was taken just before: from memory when it
// is of that stamp, else read now and kept when the file did not change
// while it was read.  The texts in memory count only while they are of the
// generation given.
std::atomic_bool keepTexts{true};

// With a needle, a text in memory whose summary shows that it cannot hold
// the needle is not decompressed: *lacks is set and the text left empty.
bool TextOf(const QDate &date, const QString &fileName, const Stamp &before, quint64 generation,
            const std::function<bool(Stamp *)> &stampNow, const DiaryKey &key, QByteArray *text,
            QString *error, const NeedleTrigrams *needle = nullptr, bool *lacks = nullptr)
{
    Cache &cache = TheCache();
    {
        std::shared_lock lock(cache.mutex);
        if (cache.generation == generation) {
            const auto kept = cache.texts.constFind(date);
            if (kept != cache.texts.constEnd() && kept->stamp == before) {
                if (needle && !kept->MayHold(*needle)) {
                    text->clear();
                    *lacks = true;
                    return true;
                }
                if (kept->Text(text))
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
    Stamp after;
    if (keepTexts && stampNow(&after) && after == before) {
        QByteArray packed = Compress(*text);
        const qsizetype packedSize = packed.size();
        if (!packed.isEmpty() || text->isEmpty())
            packed += TrigramSummary(text->constData(), text->size());
        std::unique_lock lock(cache.mutex);
        if (cache.generation == generation && (packedSize > 0 || text->isEmpty()))
            cache.Keep(date, before, packed, packedSize, text->size());
        if (!packed.isEmpty() && key.kind() != DiaryKey::Kind::None)
            sodium_memzero(packed.data(), size_t(packed.size())); // its copy is in locked memory now
    }
    return true;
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
    quint64 generation = 0;
    {
        std::unique_lock lock(cache.mutex);
        generation = KeepToDiary(cache, key);
        if (!exists)
            cache.Forget(date); // and the reading below says why
    }
    return TextOf(date, fileName, before, generation,
                  [&fileName](Stamp *now) { return StampOf(fileName, now); }, key, text, error);
}

ListedEntryTexts::ListedEntryTexts(const QDate &first, const QDate &last, const DiaryKey &key)
    : listing_(first, last), key_(key)
{
    Cache &cache = TheCache();
    std::unique_lock lock(cache.mutex);
    generation_ = KeepToDiary(cache, key);
    if (listing_.Folder() != cache.folder) {
        ++generation_; // the diary moved under the listing: nothing is taken from memory
        return;
    }
    // Texts of entries removed since they were read.
    for (auto it = cache.texts.begin(); it != cache.texts.end();) {
        const QDate date = it.key();
        const bool listed = date < first || date > last
            || std::binary_search(listing_.Dates().cbegin(), listing_.Dates().cend(), date);
        if (!listed)
            it->Wipe();
        it = listed ? std::next(it) : cache.texts.erase(it);
    }
}

ListedEntryTexts::Text ListedEntryTexts::Utf8(qsizetype i, QByteArray *text, QString *error,
                                              const NeedleTrigrams *needle) const
{
    struct stat st{};
    if (!listing_.Status(i, &st) || !S_ISREG(st.st_mode)) {
        ForgetEntryText(listing_.Date(i));
        return Text::Missing;
    }
    bool lacks = false;
    const bool read = TextOf(listing_.Date(i), listing_.FileName(i), StampOfStatus(st), generation_,
                             [this, i](Stamp *now) {
                                 struct stat again{};
                                 if (!listing_.Status(i, &again) || !S_ISREG(again.st_mode))
                                     return false;
                                 *now = StampOfStatus(again);
                                 return true;
                             },
                             key_, text, error, needle, &lacks);
    return !read ? Text::Unreadable : lacks ? Text::Lacks : Text::Read;
}

ListedEntryTexts::Text ListedEntryTexts::Words(qsizetype i, int *words, QString *error) const
{
    struct stat st{};
    if (!listing_.Status(i, &st) || !S_ISREG(st.st_mode)) {
        ForgetEntryText(listing_.Date(i));
        return Text::Missing;
    }
    const QDate date = listing_.Date(i);
    const Stamp stamp = StampOfStatus(st);
    Cache &cache = TheCache();
    {
        std::shared_lock lock(cache.mutex);
        const auto kept = cache.texts.constFind(date);
        if (cache.generation == generation_ && kept != cache.texts.constEnd() && kept->stamp == stamp
            && kept->words >= 0) {
            *words = kept->words;
            return Text::Read;
        }
    }
    thread_local QByteArray utf8;
    const auto wipe = qScopeGuard([this] { WipeTextUnder(key_, &utf8); });
    const Text state = Utf8(i, &utf8, error);
    if (state != Text::Read)
        return state;
    *words = CountWords(utf8);
    // Kept beside the text it was counted from, while that is the one in memory.
    std::unique_lock lock(cache.mutex);
    const auto kept = cache.texts.find(date);
    if (cache.generation == generation_ && kept != cache.texts.end() && kept->stamp == stamp)
        kept->words = *words;
    return Text::Read;
}

namespace {
std::atomic_bool stopFilling{false};
} // namespace

void FillEntryTextCache(const QDate &first, const QDate &last, const DiaryKey &key)
{
    stopFilling = false;
    const ListedEntryTexts texts(first, last, key);
    QList<qsizetype> indexes(texts.size());
    std::iota(indexes.begin(), indexes.end(), qsizetype(0));
    QtConcurrent::blockingMap(indexes, [&texts](qsizetype i) {
        if (stopFilling)
            return;
        QByteArray text;
        texts.Utf8(i, &text, nullptr);
    });
    // Reading left the threads' heaps holding what every file and its
    // text took on the way; only the compressed texts stay.  The rest goes
    // back to the system.
    ::malloc_trim(0);
}

void WipeTextUnder(const DiaryKey &key, QByteArray *text)
{
    if (key.kind() != DiaryKey::Kind::None && !text->isEmpty() && !text->isDetached())
        *text = QByteArray(); // shared with another holder, which wipes its own
    else if (key.kind() != DiaryKey::Kind::None && !text->isEmpty())
        sodium_memzero(text->data(), size_t(text->size()));
}

void KeepEntryTexts(bool keep)
{
    keepTexts = keep;
}

void StopFillingEntryTextCache()
{
    stopFilling = true;
}

void ForgetEntryText(const QDate &date)
{
    Cache &cache = TheCache();
    std::unique_lock lock(cache.mutex);
    cache.Forget(date);
}

void ForgetEntryTexts()
{
    Cache &cache = TheCache();
    std::unique_lock lock(cache.mutex);
    ForgetAll(cache);
    cache.folder.clear();
    cache.key = DiaryKey();
}

void LimitLockedEntryTextsForTests(qint64 bytes)
{
    limitForTests = bytes;
}

EntryTextCacheSize EntryTextCacheFill()
{
    Cache &cache = TheCache();
    std::shared_lock lock(cache.mutex);
    EntryTextCacheSize size;
    size.entries = int(cache.texts.size());
    for (const Kept &kept : std::as_const(cache.texts)) {
        size.bytes += kept.packedSize + kept.summarySize;
        size.textBytes += kept.size;
    }
    size.locked = !cache.texts.isEmpty() && cache.texts.cbegin()->locked;
    return size;
}
