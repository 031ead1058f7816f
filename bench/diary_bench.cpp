// Measures the diary on many years of entries: search, export, start-up,
// the First/Last scan, merged printing of a year to PDF and RTF throughput, each beside a baseline measured in
// the same run on the same files; without a password, with the compatible
// password and with strong encryption (there also the key derivation and the
// change run from the compatible password to strong encryption).
//
//   diary_bench [years] [runs]      (default 20 years, 5 runs)

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "base/ProgramFolder.h"
#include "output/EntryExport.h"
#include "output/EntryPrinting.h"
#include "output/EntrySearch.h"
#include "output/EntryTextCache.h"
#include "output/FindAll.h"
#include "output/StatisticsWindow.h"
#include "output/LookForAll.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/WPRichText.h"
#include "store/DiaryKey.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/PasswordChange.h"
#include "base/PasswordCodec.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const char *const kWords[] = {
    "morning", "walked", "garden", "letter", "quiet", "rain", "coffee", "friend", "evening",
    "thought", "remember", "window", "summer", "travel", "book", "kitchen", "laughed", "river",
    "tired", "happy", "market", "music", "winter", "dinner", "station", "promise", "children",
    "village", "meeting", "weather", "Sunday", "holiday", "mountain", "telephone", "birthday",
    "caf\\'e9", "na\\'efve", "\\u8364?", "fianc\\'e9e", "the", "and", "a", "of", "to", "we", "I",
};

QByteArray pictureHex()
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::darkGreen);
    for (int i = 0; i < 32; i += 4)
        p.drawLine(0, i, 47, 31 - i);
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// One entry of about the given size: paragraphs of words with bold, italic,
// underlined, coloured and resized runs, sometimes a picture.
QByteArray makeEntry(QRandomGenerator &rng, int targetBytes, bool withPicture, const QByteArray &pict)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                     "{\\f1\\froman\\fcharset0 Times New Roman;}}\r\n"
                     "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green0\\blue128;\\red0\\green0\\blue255;}\r\n";
    while (rtf.size() < targetBytes) {
        rtf += "\\pard\\plain\\f0\\fs20\\cf1 ";
        const int words = 20 + int(rng.bounded(80));
        for (int w = 0; w < words; ++w) {
            const int style = int(rng.bounded(40));
            const QByteArray word = kWords[rng.bounded(int(std::size(kWords)))];
            if (style == 0)
                rtf += "{\\b " + word + "}";
            else if (style == 1)
                rtf += "{\\i " + word + "}";
            else if (style == 2)
                rtf += "\\ul " + word + "\\ulnone";
            else if (style == 3)
                rtf += "{\\cf2\\f1\\fs28 " + word + "}";
            else
                rtf += word;
            rtf += ' ';
        }
        rtf += "\\par\r\n";
    }
    if (withPicture)
        rtf += "\\pard{\\pict\\pngblip\\picw48\\pich32\\picwgoal720\\pichgoal480 " + pict + "}\\par\r\n";
    rtf += "}";
    return rtf;
}

struct Diary
{
    int entries = 0;
    qint64 bytes = 0;
    QDate first, last;
};

Diary makeDiary(int years, const DiaryKey &password)
{
    Diary diary;
    QRandomGenerator rng(20261211);
    const QByteArray pict = pictureHex();
    CreateFolderPath(EntriesFolder());
    diary.last = Today().addDays(-1);
    diary.first = diary.last.addYears(-years).addDays(1);
    for (QDate d = diary.first; d <= diary.last; d = d.addDays(1)) {
        if (rng.bounded(100) >= 95) // most days have an entry
            continue;
        const int size = 1024 + int(rng.bounded(19 * 1024));
        const QByteArray rtf = makeEntry(rng, size, rng.bounded(20) == 0, pict);
        WriteEntryFile(EntryFileName(d), rtf, password, nullptr);
        ++diary.entries;
        diary.bytes += rtf.size();
    }
    return diary;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double timeRuns(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

void row(const char *what, double ms, const char *baselineWhat, double baseMs)
{
    if (baseMs > 0)
        std::printf("| %-46s | %9.1f | %-34s | %9.1f | %5.2fx |\n", what, ms, baselineWhat, baseMs,
                    ms / baseMs);
    else
        std::printf("| %-46s | %9.1f | %-34s | %9s | %6s |\n", what, ms, baselineWhat, "", "");
}

// Read every entry file, decipher (or decrypt) it, search its bytes: the
// floor for any search over the files.
bool rawScan(const Diary &diary, const DiaryKey &password, const QByteArray &needle)
{
    bool any = false;
    for (QDate d = diary.first; d <= diary.last; d = d.addDays(1)) {
        QFile f(EntryFileName(d));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes;
        password.Open(f.readAll(), DateToDigits(d).toLatin1(), &bytes, nullptr);
        if (bytes.contains(needle))
            any = true;
    }
    return any;
}

void copyAll(const QString &to)
{
    QDirIterator it(EntriesFolder(), {QStringLiteral("*.QYE")}, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString target = to + QLatin1Char('/') + it.fileName();
        QFile::remove(target);
        QFile::copy(it.filePath(), target);
    }
}

enum class Mode { None, Compatible, Strong };

void benchDiary(int years, int runs, Mode mode)
{
    QTemporaryDir home;
    SetProgramFolder(home.path());
    QElapsedTimer made;
    made.start();
    // A strongly encrypted diary is made as a user makes one: a diary under
    // the compatible password, then the change run.
    const DiaryKey compatible(QStringLiteral("BENCH 42"));
    DiaryKey password = mode == Mode::None ? DiaryKey() : compatible;
    const Diary diary = makeDiary(years, password);
    std::printf("\n%d years, %d entries, %.1f MB of RTF, %s (made in %.1f s)\n\n", years, diary.entries,
                diary.bytes / 1e6,
                mode == Mode::None ? "no password" : mode == Mode::Compatible ? "with a password" : "strong encryption",
                made.elapsed() / 1e3);
    std::printf("| %-46s | %9s | %-34s | %9s | %6s |\n", "measure", "ms", "baseline", "ms", "ratio");
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(48, '-').constData(), QByteArray(11, '-').constData(),
                QByteArray(36, '-').constData(), QByteArray(11, '-').constData(),
                QByteArray(8, '-').constData());

    if (mode == Mode::Strong) {
        // The key as the program makes it, at its own limits ("moderate").
        QString error;
        const double create = timeRuns(1, [&] { password = DiaryKey::Create(QStringLiteral("bench passphrase"), &error); });
        const DiaryKey::Parameters parameters = password.StrongParameters();
        const double derive = timeRuns(std::min(runs, 3), [&] {
            DiaryKey::Derive(QStringLiteral("bench passphrase"), parameters, nullptr);
        });
        row("Key derivation at start-up (Argon2id)", derive, "", 0);
        row("Key derivation for a new passphrase", create, "", 0);
        const double change = timeRuns(1, [&] { ChangeEntryPassword(compatible, password, nullptr, nullptr); });
        row("Change run, compatible -> strong, all entries", change, "", 0);
    }

    const QString absent = QStringLiteral("xylophonequartz");
    const double base = timeRuns(runs, [&] { rawScan(diary, password, absent.toLatin1()); });
    // The floor as a user meets it: the entry files read by cat, a process
    // of its own, into nothing.
    const double cat = timeRuns(runs, [&] {
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat \"$0\"/* >/dev/null"),
                                                 EntriesFolder()});
    });
    // Cold: the entries' texts not in memory yet (as before the background
    // fill after start-up has run); warm: in memory, each file's size and
    // times checked.
    const double full = timeRuns(runs, [&] {
        ForgetEntryTexts();
        SearchEntries(diary.first, diary.last, absent, password);
    });
    row("Find Any, text in no entry (full scan, cold)", full, "read, decrypt, search bytes", base);
    const double warm = timeRuns(runs, [&] { SearchEntries(diary.first, diary.last, absent, password); });
    row("Find Any, text in no entry (full scan, warm)", warm, "read, decrypt, search bytes", base);
    const EntryTextCacheSize kept = EntryTextCacheFill();
    qint64 utf8 = 0;
    {
        QString text;
        for (QDate d = diary.first; d <= diary.last; d = d.addDays(1))
            if (CachedEntryText(d, password, &text, nullptr))
                utf8 += text.toUtf8().size();
    }

    // A text only the last entry holds.
    QByteArray lastRtf;
    ReadEntryFile(EntryFileName(diary.last), password, &lastRtf, nullptr);
    const QByteArray marked = lastRtf.left(lastRtf.size() - 1) + "\\pard zebracrossing\\par}";
    WriteEntryFile(EntryFileName(diary.last), marked, password, nullptr);
    const double lastOnly = timeRuns(runs, [&] {
        SearchEntries(diary.first, diary.last, QStringLiteral("ZebraCrossing"), password);
    });
    row("Find Any, text only in the last entry (warm)", lastOnly, "read, decrypt, search bytes", base);

    QTemporaryDir out, copy;
    const double copied = timeRuns(runs, [&] { copyAll(copy.path()); });
    const double exported = timeRuns(runs, [&] {
        ExportEntries(diary.first, diary.last, out.path(), password);
    });
    row("Export all entries", exported, "plain copy of the entry files", copied);

    // Snapshots: the first copies every entry; later ones link what did not
    // change since the one before.  Each run makes a new snapshot (forced).
    QDateTime at = QDateTime::currentDateTime();
    const double firstSnapshot = timeRuns(1, [&] { MakeSnapshot(at, true, nullptr, nullptr); });
    row("Snapshot, the first (every entry copied)", firstSnapshot, "plain copy of the entry files", copied);
    const double sameSnapshot = timeRuns(runs, [&] { MakeSnapshot(at = at.addSecs(1), true, nullptr, nullptr); });
    row("Snapshot, nothing changed since the last", sameSnapshot, "", 0);
    const double oneChanged = timeRuns(runs, [&] {
        WriteEntryFile(EntryFileName(diary.last), marked, password, nullptr);
        MakeSnapshot(at = at.addSecs(1), true, nullptr, nullptr);
    });
    row("Snapshot, one entry changed (with its save)", oneChanged, "", 0);

    const double firstLast = timeRuns(runs, [&] {
        EarliestEntryDate(Today());
        LatestEntryDate(Today());
    });
    row("FirstDiaryRecord + LastDiaryRecord", firstLast, "", 0);
    double month = 0;
    {
        TMainScreen screen;
        QStringList days;
        month = timeRuns(runs, [&] { screen.MarkEntryDays(days, diary.last.year(), diary.last.month()); });
    }
    row("MarkEntryDays, one calendar month", month, "", 0);

    IniFile(IniFileName()).WriteBool(QStringLiteral("Opening Screen"), QStringLiteral("show"), false);
    if (mode == Mode::Compatible)
        IniFile(IniFileName()).WriteString(QStringLiteral("Security"), QStringLiteral("Password"),
                                           EncryptString(password.Password()));
    // (The strong diary's QY.INI was written by the change run.)
    const double startup = timeRuns(runs, [&] {
        TMainScreen screen;
        screen.StrongKey = password;
        screen.FormCreate();
        screen.show();
        screen.FormActivate();
        QCoreApplication::processEvents();
        screen.LastButtonClick(); // the latest entry shown
        QCoreApplication::processEvents();
    });
    row(mode == Mode::Strong ? "Start-up to an entry shown (key at hand)" : "Start-up to an entry shown (window created)",
        startup, "", 0);

    // Find Any as the user runs it: the window's command, its dialog
    // answered at once, the progress window, and "No matches" at the end.
    {
        TMainScreen screen;
        screen.StrongKey = password; // as the password prompt at start-up leaves it
        screen.FormCreate();
        screen.show();
        screen.FormActivate();
        QCoreApplication::processEvents();
        QTimer answer;
        answer.setInterval(1);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<TLookForAll *>(QApplication::activeModalWidget())) {
                dialog->LookForText->setText(absent);
                dialog->BitBtn1->click();
            }
        });
        const double command = timeRuns(runs, [&] {
            answer.start();
            screen.mnuFindentrycontainingClick();
            answer.stop();
        });
        row("Find Any, the window's command (full scan)", command, "read, decrypt, search bytes", base);
        row("Find Any, the window's command (full scan)", command, "cat of the entry files", cat);

        // The list of all entries holding a text, from the search to the
        // rows shown.
        TFindAllForm form(&screen);
        form.Key = [&password] { return password; };
        form.show();
        const double list = timeRuns(runs, [&] {
            QEventLoop wait;
            QObject::connect(&form, &TFindAllForm::SearchDone, &wait, &QEventLoop::quit);
            form.SearchBox->setText(QStringLiteral("morning"));
            form.Search();
            wait.exec();
            // and the rows laid out and painted
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            form.SearchBox->clear();
        });
        row("Find All, every entry with a common word", list, "read, decrypt, search bytes", base);
        row("Find All, every entry with a common word", list, "cat of the entry files", cat);

        // Diary Statistics as the window fills it: from the window shown to
        // every figure in place, the texts not in memory (cold) and in memory.
        const auto statistics = [&] {
            TStatisticsForm form(password, diary.last, &screen);
            QEventLoop wait;
            QObject::connect(&form, &TStatisticsForm::Done, &wait, &QEventLoop::quit);
            form.show();
            if (!form.Finished())
                wait.exec();
            QCoreApplication::processEvents();
        };
        const double statsCold = timeRuns(runs, [&] {
            ForgetEntryTexts();
            statistics();
        });
        row("Diary Statistics, the window's figures (cold)", statsCold, "cat of the entry files", cat);
        const double statsWarm = timeRuns(runs, statistics);
        row("Diary Statistics, the window's figures (warm)", statsWarm, "cat of the entry files", cat);
    }

    // Merged printing of the latest year of entries to a PDF file.
    int printedPages = 0;
    double printMs = 0;
    {
        TWPRichText allPurpose, loader;
        QTemporaryDir pdfFolder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFolder.filePath(QStringLiteral("year.pdf")));
        printMs = timeRuns(std::min(runs, 3), [&] {
            TEntryPrinting printing;
            printing.AllPurpose = &allPurpose;
            printing.Loader = &loader;
            printing.Printer = &printer;
            printing.FromDate = diary.last.addYears(-1).addDays(1);
            printing.ToDate = diary.last;
            printing.Merged = true;
            printing.Password = password;
            printing.PrintEntriesMerged();
            printedPages = printing.PagesPrinted;
        });
    }
    row("Merged printing of a year to PDF", printMs, "", 0);

    // RTF throughput on the diary's own entries.
    std::vector<QByteArray> sample;
    qint64 sampleBytes = 0;
    for (QDate d = diary.first; d <= diary.last && sampleBytes < 20'000'000; d = d.addDays(3)) {
        QByteArray rtf;
        if (ReadEntryFile(EntryFileName(d), password, &rtf, nullptr)) {
            sampleBytes += rtf.size();
            sample.push_back(rtf);
        }
    }
    const double docMs = timeRuns(runs, [&] {
        for (const QByteArray &rtf : sample) {
            QTextDocument doc;
            RtfReader().Read(rtf, &doc);
        }
    });
    const double textMs = timeRuns(runs, [&] {
        for (const QByteArray &rtf : sample)
            EntryPlainText(rtf);
    });
    std::vector<QTextDocument *> docs;
    for (const QByteArray &rtf : sample) {
        auto *doc = new QTextDocument;
        RtfReader().Read(rtf, doc);
        docs.push_back(doc);
    }
    const double writeMs = timeRuns(runs, [&] {
        for (QTextDocument *doc : docs)
            RtfWriter().Write(doc);
    });
    qDeleteAll(docs);
    const double mb = sampleBytes / 1e6;
    std::printf("\nRTF on %.1f MB of entries: read to document %.1f MB/s, read to plain text %.1f MB/s, "
                "write %.1f MB/s\n",
                mb, mb / (docMs / 1e3), mb / (textMs / 1e3), mb / (writeMs / 1e3));
    std::printf("Merged printing of a year to PDF: %d pages, %.1f pages/s\n", printedPages,
                printedPages / (printMs / 1e3));
    std::printf("Entries' texts in memory: %d entries, %.1f MB as kept (compressed, allocated) for "
                "%.1f MB of plain text in UTF-8: %.2fx\n",
                kept.entries, kept.bytes / 1e6, utf8 / 1e6, utf8 > 0 ? double(kept.bytes) / utf8 : 0.0);
    SetProgramFolder(QString());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageHandler([](MessageKind, const QString &) { return true; });
    SetScreenFacts(QSize(1280, 1024), 96);
    // --make DIR [years]: only makes the diary (no password) in DIR, for
    // measuring the program itself on it (bench/memory).
    if (argc > 2 && std::strcmp(argv[1], "--make") == 0) {
        SetProgramFolder(QString::fromLocal8Bit(argv[2]));
        const Diary diary = makeDiary(argc > 3 ? std::max(1, atoi(argv[3])) : 20, DiaryKey());
        std::printf("%d entries, %.1f MB of RTF in %s\n", diary.entries, diary.bytes / 1e6, argv[2]);
        return 0;
    }
    const int years = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::printf("Quillary diary benchmark: median of %d runs in one process\n", runs);
    benchDiary(years, runs, Mode::None);
    benchDiary(years, runs, Mode::Compatible);
    benchDiary(years, runs, Mode::Strong);
    return 0;
}
