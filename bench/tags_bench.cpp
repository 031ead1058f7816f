// Tags on many years of entries: the diary's tags and the entries of one
// tag, as the Tags window and `quillary tags` / `list --tag` read them,
// beside Find All of the same "#walk" and `cat` of the entry files, in the
// same run on the same files; without a password and with strong encryption.
//
//   tags_bench [years] [runs]      (default 20 years, 5 runs)

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/ProgramFolder.h"
#include "output/EntrySearch.h"
#include "output/EntryTextCache.h"
#include "output/Tags.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const char *const kWords[] = {"morning", "walked", "garden", "letter", "quiet", "rain", "coffee", "friend",
                              "evening", "thought", "remember", "window", "summer", "river", "caf\\'e9",
                              "\\u8364?", "the", "and", "a", "of", "to", "we", "I"};
const char *const kTags[] = {"#walk", "#sea", "#Anna", "#work", "#running", "#garden", "#books", "#travel",
                             "#caf\\'e9", "#family", "#music", "#rain"};

QByteArray makeEntry(QRandomGenerator &rng, int targetBytes)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n";
    while (rtf.size() < targetBytes) {
        rtf += "\\pard\\plain\\f0\\fs20 ";
        const int words = 20 + int(rng.bounded(80));
        for (int w = 0; w < words; ++w) {
            const QByteArray word = kWords[rng.bounded(int(std::size(kWords)))];
            rtf += rng.bounded(30) == 0 ? "{\\b " + word + "}" : word;
            rtf += rng.bounded(200) == 0 ? QByteArray(" ") + kTags[rng.bounded(int(std::size(kTags)))] + ' ' : " ";
        }
        rtf += "\\par\r\n";
    }
    // Two entries in five end with the tags line the imports write.
    if (rng.bounded(5) < 2) {
        rtf += "\\pard Tags:";
        for (int t = 0, n = 1 + int(rng.bounded(3)); t < n; ++t)
            rtf += QByteArray(" ") + kTags[rng.bounded(int(std::size(kTags)))];
        rtf += "\\par\r\n";
    }
    return rtf + "}";
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The median time of the runs; cpu, when given, gets the median processor
// time of every thread of the process, which a machine busy with other
// work disturbs far less than the time on the clock.
double timeRuns(int runs, const std::function<void()> &work, double *cpu = nullptr)
{
    std::vector<double> ms, cpuMs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        const double cpuBefore = CpuMs();
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpuMs.push_back(CpuMs() - cpuBefore);
    }
    if (cpu)
        *cpu = median(cpuMs);
    return median(ms);
}

void row(const char *what, double ms, const char *baselineWhat, double baseMs)
{
    std::printf("| %-46s | %9.1f | %-26s | %9.1f | %5.2fx |\n", what, ms, baselineWhat, baseMs, ms / baseMs);
}

void bench(int years, int runs, bool strong)
{
    QTemporaryDir home;
    SetProgramFolder(home.path());
    DiaryKey key;
    if (strong) {
        QString error;
        key = DiaryKey::Create(QStringLiteral("bench passphrase"), &error);
    }
    QRandomGenerator rng(20261214);
    CreateFolderPath(EntriesFolder());
    const QDate last = Today().addDays(-1);
    const QDate first = last.addYears(-years).addDays(1);
    int entries = 0;
    qint64 bytes = 0;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (rng.bounded(100) >= 95)
            continue;
        const QByteArray rtf = makeEntry(rng, 1024 + int(rng.bounded(19 * 1024)));
        QByteArray stored;
        key.Seal(rtf, DateToDigits(d).toLatin1(), &stored, nullptr);
        QFile file(EntryFileName(d));
        if (file.open(QIODevice::WriteOnly))
            file.write(stored);
        ++entries;
        bytes += rtf.size();
    }
    std::printf("\n%d years, %d entries, %.1f MB of RTF, %s\n\n", years, entries, double(bytes) / 1e6,
                strong ? "strong encryption" : "no password");
    std::printf("| %-46s | %9s | %-26s | %9s | %6s |\n", "measure", "ms", "baseline", "ms", "ratio");
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(11, '-').constData(),
                QByteArray(28, '-').constData(), QByteArray(11, '-').constData(), QByteArray(8, '-').constData());
    const double cat = timeRuns(runs, [&] {
        QProcess::execute(QStringLiteral("sh"),
                          {QStringLiteral("-c"), QStringLiteral("cat \"$0\"/* >/dev/null"), EntriesFolder()});
    });
    const QDate from(1, 1, 1);
    const QDate to(9999, 12, 31);
    // Cold: the texts not in memory yet, as before the fill after start.
    const double tagsCold = timeRuns(1, [&] { DiaryTags(from, to, key, TagOrder::ByUse); });
    const double tags = timeRuns(runs, [&] { DiaryTags(from, to, key, TagOrder::ByUse); });
    qsizetype tagged = 0;
    double listCpu = 0, findAllCpu = 0;
    const double list = timeRuns(runs, [&] { tagged = EntriesWithTags(from, to, key, {"walk"}, true).size(); }, &listCpu);
    qsizetype found = 0;
    const double findAll = timeRuns(runs, [&] {
        found = FindAllEntries(from, to, QStringLiteral("#walk"), key, false).size();
    }, &findAllCpu);
    row("Every tag, counted (cold)", tagsCold, "cat of the entry files", cat);
    row("Every tag, counted (warm)", tags, "cat of the entry files", cat);
    row("The entries of #walk (warm)", list, "cat of the entry files", cat);
    row("The entries of #walk (warm)", list, "Find All of \"#walk\"", findAll);
    std::printf("\n#walk: %lld entries; Find All of \"#walk\": %lld\n", qlonglong(tagged), qlonglong(found));
    std::printf("processor time of every thread: the entries of #walk %.1f ms, Find All %.1f ms (%.2fx)\n", listCpu,
                findAllCpu, listCpu / findAllCpu);
    ForgetEntryTexts();
    SetProgramFolder(QString());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int years = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::printf("Quillary tags benchmark: median of %d runs in one process\n", runs);
    bench(years, runs, false);
    bench(years, runs, true);
    return 0;
}
