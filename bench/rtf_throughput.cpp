// Read and write throughput of the RTF engine over a mix of entries like the
// diary holds: short and long days, plain and formatted, some with a
// picture, a few with other code pages.  Prints MB/s for the plain-text
// reader (search), the document reader (loading) and the writer (saving).

#include "richtext/RtfPlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTextDocument>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Two of these words hold bytes of 0x80 or above, which Sentence escapes rather than copying into
// the RTF.
const char *const Words[] = {"today", "we", "walked", "to", "the", "harbour", "and", "saw",
                             "boats", "rain", "coffee", "letter", "mother", "garden", "quiet",
                             "evening", "wrote", "again", "tomorrow", "café", "naïve"};

// Builds the given number of random words, each followed by a space. About one word in twelve is
// bold, one in twelve italic and one in twelve in colour 2; the rest are plain.
QByteArray Sentence(QRandomGenerator &random, int words)
{
    QByteArray out;
    for (int i = 0; i < words; ++i) {
        QByteArray word = QByteArray(Words[random.bounded(int(std::size(Words)))]);
        QByteArray escaped;
        // ASCII bytes are copied as they are. At the first byte of 0x80 or above, the one escape
        // is appended and the rest of the word is dropped. So "café" becomes "caf\'e9" and "naïve"
        // becomes "na\'e9".
        for (const char c : word) {
            if (static_cast<unsigned char>(c) < 0x80) {
                escaped += c;
            } else {
                escaped += "\\'e9"; // Windows-1252 accents of the old program
                break;
            }
        }
        // bounded(12) yields 0 to 11, so cases 0, 1 and 2 each take one word in twelve.
        switch (random.bounded(12)) {
        case 0: out += "{\\b " + escaped + "}"; break;
        case 1: out += "{\\i " + escaped + "}"; break;
        case 2: out += "{\\cf2 " + escaped + "}"; break;
        default: out += escaped; break;
        }
        out += ' ';
    }
    return out;
}

// Builds one whole entry: a header with fonts f0 to f2 and a colour table, then paragraphs of
// sentences, closed by the final brace.
QByteArray Entry(QRandomGenerator &random, const QByteArray &pictureHex)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                     "{\\f1\\froman Times New Roman;}{\\f2\\fcharset204 Arial Cyr;}}"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green0\\blue0;}"
                     "\\pard\\plain\\f0\\fs20 ";
    // One entry in four draws its paragraph count from up to 60, the others from up to 8. With the
    // added 1, the ranges are 1 to 60 and 1 to 8, giving short and long days.
    const int paragraphs = 1 + random.bounded(random.bounded(4) == 0 ? 60 : 8);
    for (int p = 0; p < paragraphs; ++p) {
        // One paragraph in five starts centred, indented and with space before.
        if (random.bounded(5) == 0)
            rtf += "\\pard\\qc\\li720\\sb120 ";
        rtf += Sentence(random, 5 + random.bounded(60));
        // One paragraph in twenty gets a run in font 2, whose \fcharset204 differs from the
        // header's code page.
        if (random.bounded(20) == 0)
            rtf += "{\\f2 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2} ";
        // One paragraph in forty gets the shared picture.
        if (random.bounded(40) == 0)
            rtf += "{\\pict\\pngblip\\picw64\\pich48\\picwgoal960\\pichgoal720 " + pictureHex + "}";
        rtf += "\\par\r\n";
    }
    return rtf + "}";
}

// Rates are in MiB: 2^20 bytes over seconds, with 0 when no time was measured. For example,
// 33554432 bytes in 5e8 ns gives 32 / 0.5 = 64.
double MBps(qint64 bytes, qint64 nanoseconds)
{
    return nanoseconds > 0 ? (double(bytes) / (1024.0 * 1024.0)) / (nanoseconds / 1e9) : 0;
}

// The processor time this program has used, in nanoseconds: beside the
// time on the clock, which other programs on a busy machine stretch.
qint64 CpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    // Seconds are widened to 64 bits before scaling to nanoseconds.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is made, so the program runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // A 64 by 48 gradient, matching \picw64\pich48 in Entry. It is encoded to PNG hex once and
    // shared by every entry that gets a picture.
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray pictureHex = png.toHex();

    // The fixed seed makes every run generate the same mix, so figures compare between runs.
    QRandomGenerator random(1999);
    std::vector<QByteArray> entries;
    qint64 total = 0;
    // Entries are added until the total reaches 32 MiB; the last entry can take it past.
    while (total < 32 * 1024 * 1024) {
        entries.push_back(Entry(random, pictureHex));
        total += entries.back().size();
    }

    QElapsedTimer timer;
    timer.start();
    qint64 cpu = CpuNanoseconds();
    qint64 characters = 0;
    for (const QByteArray &entry : entries)
        characters += RtfPlainText(entry).size();
    const qint64 plainNs = timer.nsecsElapsed();
    const qint64 plainCpu = CpuNanoseconds() - cpu;

    // Loading and saving build documents: a slice of the mix is enough.
    const size_t sample = qMin<size_t>(entries.size(), 1500);
    qint64 sampleBytes = 0;
    std::vector<std::unique_ptr<QTextDocument>> documents;
    timer.restart();
    cpu = CpuNanoseconds();
    // Only the first entries, at most 1500, are read. Their documents are kept so the writer phase
    // saves exactly these.
    for (size_t i = 0; i < sample; ++i) {
        auto document = std::make_unique<QTextDocument>();
        RtfReader().Read(entries[i], document.get());
        sampleBytes += entries[i].size();
        documents.push_back(std::move(document));
    }
    const qint64 readNs = timer.nsecsElapsed();
    const qint64 readCpu = CpuNanoseconds() - cpu;

    // The write rate counts the bytes the writer produced, so its MB can differ from the read
    // row's.
    qint64 written = 0;
    timer.restart();
    cpu = CpuNanoseconds();
    for (const auto &document : documents)
        written += RtfWriter().Write(document.get()).size();
    const qint64 writeNs = timer.nsecsElapsed();
    const qint64 writeCpu = CpuNanoseconds() - cpu;

    std::printf("%-28s %10s %12s %10s %12s\n", "RTF engine", "entries", "MB", "MB/s",
                "MB/s of CPU");
    // The MB columns divide by 1048576, the same unit as MBps.
    std::printf("%-28s %10zu %12.1f %10.1f %12.1f\n", "plain text (search)", entries.size(),
                total / 1048576.0, MBps(total, plainNs), MBps(total, plainCpu));
    std::printf("%-28s %10zu %12.1f %10.1f %12.1f\n", "read into a document", sample,
                sampleBytes / 1048576.0, MBps(sampleBytes, readNs), MBps(sampleBytes, readCpu));
    std::printf("%-28s %10zu %12.1f %10.1f %12.1f\n", "write a document", sample,
                written / 1048576.0, MBps(written, writeNs), MBps(written, writeCpu));
    std::printf("(%lld characters of text)\n", static_cast<long long>(characters));
    return 0;
}
