// Measures typing on a long entry in the main window, as the user meets it:
// each key goes to the page as a key press and release, then the window
// handles what the key caused and paints the page, and the time of all of it
// is the keystroke's.  Once with the check of spelling as you type and once
// without it (the baseline), on the same entry in the same run.
//
//   typing_bench [pages] [keys]      (default 20 pages, 400 keys)

#include "app/MainScreen.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "base/ProgramFolder.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"
#include "tools/SpellHighlighter.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Words of a diary, with a few a dictionary does not know.
const char *const kWords[] = {
    "morning", "walked", "garden", "letter", "quiet", "rain", "coffee", "friend", "evening",
    "thought", "remember", "window", "summer", "travel", "book", "kitchen", "laughed", "river",
    "tired", "happy", "market", "music", "winter", "dinner", "station", "promise", "children",
    "village", "meeting", "weather", "Sunday", "holiday", "mountain", "telephone", "birthday",
    "the", "and", "a", "of", "to", "we", "I", "Grizelda", "teh", "recieved", "Nhamo",
};

// About 500 words a page, in paragraphs of 60 to 120 words.
QByteArray LongEntry(int pages)
{
    QRandomGenerator rng(7);
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    const int words = pages * 500;
    int inParagraph = 0;
    int length = 60 + int(rng.bounded(60));
    for (int i = 0; i < words; ++i) {
        const char *word = kWords[rng.bounded(int(std::size(kWords)))];
        if (rng.bounded(40) == 0)
            rtf += QByteArray("{\\b ") + word + "}";
        else
            rtf += word;
        rtf += ++inParagraph == length ? ".\\par " : " ";
        if (inParagraph == length) {
            inParagraph = 0;
            length = 60 + int(rng.bounded(60));
        }
    }
    return rtf + "\\par}";
}

struct Figures
{
    double median = 0, p99 = 0, max = 0;
    double first = 0; // the first key, which also shows Save and Cancel
};

Figures TypeInto(TMainScreen &screen, int keys)
{
    TWPRichText *page = screen.WPRichText1;
    QTextCursor middle(page->document());
    middle.setPosition(page->document()->characterCount() / 2);
    middle.movePosition(QTextCursor::EndOfWord);
    page->setTextCursor(middle);
    page->ensureCursorVisible();
    QApplication::processEvents();

    const QString text = QStringLiteral(" the wether was fine and we walkd to the rivr ");
    std::vector<double> times;
    QElapsedTimer clock;
    for (int i = 0; i < keys; ++i) {
        const QChar c = text.at(i % text.size());
        const int key = c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A + (c.unicode() - 'a');
        clock.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(page, &press);
        QApplication::sendEvent(page, &release);
        QApplication::processEvents();
        page->viewport()->repaint();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double first = times.front();
    std::sort(times.begin(), times.end());
    Figures f;
    f.median = times[times.size() / 2];
    f.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    f.max = times.back();
    f.first = first;
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetMessageHandler([](MessageKind, const QString &) { return true; });
    SetScreenFacts(QSize(1280, 1024), 96);
    const int pages = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int keys = argc > 2 ? std::max(10, atoi(argv[2])) : 400;

    QTemporaryDir home;
    SetProgramFolder(home.path());
    IniFile(IniFileName()).WriteBool(QStringLiteral("Opening Screen"), QStringLiteral("show"), false);
    const QDate day(2026, 6, 1);
    PinClock(QDateTime(day, QTime(10, 0)));
    CreateFolderPath(EntriesFolder());
    const QByteArray entry = LongEntry(pages);

    std::printf("Typing %d keys into the middle of a %d-page entry (%.0f KB of RTF), main window, "
                "offscreen; each key: press, release, events handled, page painted\n\n",
                keys, pages, entry.size() / 1024.0);
    std::printf("| %-34s | %9s | %9s | %9s | %9s |\n", "check of spelling as you type", "median ms",
                "p99 ms", "max ms", "1st key ms");
    std::printf("|%s|%s|%s|%s|%s|\n", QByteArray(36, '-').constData(), QByteArray(11, '-').constData(),
                QByteArray(11, '-').constData(), QByteArray(11, '-').constData(),
                QByteArray(11, '-').constData());
    for (const bool on : {false, true}) {
        // Each run types into the entry as it was made.
        WriteEntryFile(EntryFileName(day), entry, QString(), nullptr);
        TMainScreen screen;
        screen.FormCreate();
        screen.resize(1024, 768);
        screen.show();
        screen.FormActivate();
        QAction *item = screen.MenuItem(QStringLiteral("CheckSpellingAsYouType1"));
        if (item->isChecked() != on)
            item->trigger();
        QElapsedTimer opened;
        opened.start();
        screen.SpellHighlighter->rehighlight();
        const double whole = opened.nsecsElapsed() / 1e6;
        const Figures f = TypeInto(screen, keys);
        std::printf("| %-34s | %9.2f | %9.2f | %9.2f | %9.2f |\n", on ? "on" : "off (baseline)",
                    f.median, f.p99, f.max, f.first);
        if (on)
            std::printf("\nChecking the whole entry once (as on opening it): %.1f ms\n", whole);
        screen.close();
    }
    return 0;
}
