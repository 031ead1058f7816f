#include "output/TextTrigrams.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int Symbols = 36; // a-z, 0-9
constexpr qsizetype MinBytes = 8;
constexpr qsizetype MaxBytes = 256;

// A letter or digit as 0..35 and the bytes it took, or -1 for anything
// else (one byte, or the whole of a UTF-8 sequence).
int SymbolAt(const unsigned char *p, const unsigned char *end, int *length)
{
    const unsigned char c = *p;
    *length = 1;
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= '0' && c <= '9')
        return 26 + (c - '0');
    if (c < 0x80)
        return -1;
    if (c == 0xC5 && end - p >= 2 && p[1] == 0xBF) {
        *length = 2;
        return 's' - 'a'; // the long s
    }
    if (c == 0xE2 && end - p >= 3 && p[1] == 0x84 && p[2] == 0xAA) {
        *length = 3;
        return 'k' - 'a'; // the Kelvin sign
    }
    // The rest of the sequence: continuation bytes.
    int n = 1;
    while (p + n < end && (p[n] & 0xC0) == 0x80)
        ++n;
    *length = n;
    return -1;
}

// Every trigram code of a UTF-8 text, in order (with repeats).
template<typename Each>
void ForEachTrigram(const char *utf8, qsizetype size, Each each)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    const unsigned char *const end = p + size;
    int a = -1, b = -1;
    while (p < end) {
        int length = 1;
        const int c = SymbolAt(p, end, &length);
        p += length;
        if (c < 0) {
            a = b = -1;
            continue;
        }
        if (a >= 0)
            each(quint32((a * Symbols + b) * Symbols + c));
        a = b;
        b = c;
    }
}

quint32 BitOf(quint32 code, qsizetype bytes)
{
    // Fibonacci hashing: the top bits of the product.
    const int bits = std::countr_zero(quint64(bytes * 8));
    return quint32((quint64(code) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

} // namespace

QByteArray TrigramSummary(const char *utf8, qsizetype size)
{
    // Which of the 46,656 trigrams occur, to count them.
    static thread_local std::array<quint64, (Symbols * Symbols * Symbols + 63) / 64> seen;
    seen.fill(0);
    qsizetype distinct = 0;
    ForEachTrigram(utf8, size, [&](quint32 code) {
        quint64 &word = seen[code / 64];
        const quint64 bit = quint64(1) << (code % 64);
        distinct += (word & bit) == 0;
        word |= bit;
    });
    if (distinct == 0)
        return QByteArray();
    qsizetype bytes = MinBytes;
    while (bytes < MaxBytes && bytes * 8 < 2 * distinct)
        bytes *= 2;
    QByteArray summary(bytes, '\0');
    auto *bits = reinterpret_cast<unsigned char *>(summary.data());
    for (qsizetype w = 0; w < qsizetype(seen.size()); ++w)
        for (quint64 word = seen[size_t(w)]; word; word &= word - 1) {
            const quint32 code = quint32(w * 64 + std::countr_zero(word));
            const quint32 bit = BitOf(code, bytes);
            bits[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
        }
    return summary;
}

NeedleTrigrams::NeedleTrigrams(const QString &needle)
{
    const QByteArray utf8 = needle.toUtf8();
    ForEachTrigram(utf8.constData(), utf8.size(), [this](quint32 code) { codes_.push_back(code); });
    std::sort(codes_.begin(), codes_.end());
    codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
}

bool NeedleTrigrams::MayBeIn(const char *summary, qsizetype summaryBytes) const
{
    if (codes_.empty())
        return true;
    if (summaryBytes == 0)
        return false; // a text without a trigram holds none of the needle's
    const auto *bits = reinterpret_cast<const unsigned char *>(summary);
    for (const quint32 code : codes_) {
        const quint32 bit = BitOf(code, summaryBytes);
        if ((bits[bit / 8] & (1u << (bit % 8))) == 0)
            return false;
    }
    return true;
}
