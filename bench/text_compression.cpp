// How the entries' texts kept in memory for search would compress: every
// entry of a diary folder read to plain text (as search reads it), each
// text compressed on its own with LZ4 and with zstd at a few levels, and
// the size and the time to decompress every text once (what a search in
// memory pays) beside the plain size and a plain copy of the texts.
//
//   build/bench/text_compression DIARY_FOLDER [TEXT_FILES...]
//
// The text files, when given, are read as one more "diary" of prose cut
// into entries of 4 KB: a diary's own vocabulary can compress far better
// or worse than a person's writing.

#include "richtext/RtfPlainText.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <lz4.h>
#include <zstd.h>

#include <cstdio>
#include <vector>

namespace {

struct Result
{
    qint64 packed = 0;
    double decompressMs = 0;
};

double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

Result lz4(const std::vector<QByteArray> &texts)
{
    std::vector<QByteArray> packed;
    Result r;
    for (const QByteArray &t : texts) {
        QByteArray out(LZ4_compressBound(int(t.size())), Qt::Uninitialized);
        out.resize(LZ4_compress_default(t.constData(), out.data(), int(t.size()), int(out.size())));
        r.packed += out.size();
        packed.push_back(out);
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray back;
    for (size_t i = 0; i < texts.size(); ++i) {
        back.resize(texts[i].size());
        LZ4_decompress_safe(packed[i].constData(), back.data(), int(packed[i].size()), int(back.size()));
    }
    r.decompressMs = msSince(timer);
    return r;
}

Result zstd(const std::vector<QByteArray> &texts, int level)
{
    std::vector<QByteArray> packed;
    Result r;
    ZSTD_CCtx *c = ZSTD_createCCtx();
    for (const QByteArray &t : texts) {
        QByteArray out(qsizetype(ZSTD_compressBound(size_t(t.size()))), Qt::Uninitialized);
        out.resize(qsizetype(ZSTD_compressCCtx(c, out.data(), size_t(out.size()), t.constData(), size_t(t.size()), level)));
        r.packed += out.size();
        packed.push_back(out);
    }
    ZSTD_freeCCtx(c);
    ZSTD_DCtx *d = ZSTD_createDCtx();
    QElapsedTimer timer;
    timer.start();
    QByteArray back;
    for (size_t i = 0; i < texts.size(); ++i) {
        back.resize(texts[i].size());
        ZSTD_decompressDCtx(d, back.data(), size_t(back.size()), packed[i].constData(), size_t(packed[i].size()));
    }
    r.decompressMs = msSince(timer);
    ZSTD_freeDCtx(d);
    return r;
}

void report(const char *what, const std::vector<QByteArray> &texts)
{
    qint64 plain = 0;
    for (const QByteArray &t : texts)
        plain += t.size();
    QElapsedTimer timer;
    timer.start();
    QByteArray copy;
    for (const QByteArray &t : texts)
        copy = QByteArray(t.constData(), t.size());
    const double copyMs = msSince(timer);
    std::printf("%s: %zu texts, %.1f MB of UTF-8; copying them all once: %.1f ms\n", what, texts.size(),
                plain / 1e6, copyMs);
    std::printf("  %-14s %10s %8s %16s\n", "kind", "MB", "ratio", "decompress ms");
    auto line = [&](const char *kind, const Result &r) {
        std::printf("  %-14s %10.1f %7.2fx %16.1f\n", kind, r.packed / 1e6, double(plain) / double(r.packed),
                    r.decompressMs);
    };
    line("LZ4", lz4(texts));
    line("zstd --fast=5", zstd(texts, -5));
    line("zstd --fast=3", zstd(texts, -3));
    line("zstd --fast=1", zstd(texts, -1));
    line("zstd -1", zstd(texts, 1));
    line("zstd -3", zstd(texts, 3));
    line("zstd -6", zstd(texts, 6));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: text_compression DIARY_FOLDER [TEXT_FILES...]\n");
        return 64;
    }
    std::vector<QByteArray> texts;
    const QDir entries(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Entries"));
    for (const QString &name : entries.entryList({QStringLiteral("*.QYE")}, QDir::Files, QDir::Name)) {
        QFile file(entries.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts.push_back(EntryPlainText(file.readAll()).toUtf8());
    }
    report("The diary's entries", texts);
    if (argc > 2) {
        std::vector<QByteArray> prose;
        for (int i = 2; i < argc; ++i) {
            QFile file(QString::fromLocal8Bit(argv[i]));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray all = file.readAll();
            for (qsizetype at = 0; at < all.size(); at += 4096)
                prose.push_back(all.mid(at, 4096));
        }
        report("Prose cut into 4 KB entries", prose);
    }
    return 0;
}
