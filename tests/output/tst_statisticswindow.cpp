#include "MainScreenFixture.h"

#include "app/MainScreen.h"
#include "base/MachineFolders.h"
#include "output/DiaryStatistics.h"
#include "output/EntryTextCache.h"
#include "output/StatisticsWindow.h"
#include "output/HeatMap.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <memory>

namespace {

// Every file under the folders with its size and time: what a run may have written.
QStringList FilesUnder(const QStringList &folders)
{
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files << QStringLiteral("%1 %2 %3").arg(it.filePath()).arg(it.fileInfo().size())
                         .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
    }
    files.sort();
    return files;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

    // Runs of days across a year's end (4 days) and across the end of a
    // leap February (3 days); March written most; Tuesday and Sunday
    // twice each.  The words of each entry in brackets.
    void diary(const QString &password = QString())
    {
        const QList<QPair<QDate, QString>> entries{
            {QDate(2023, 12, 30), "One two."},                                  // 2
            {QDate(2023, 12, 31), "It's a well-known fact - really."},         // 5
            {QDate(2024, 1, 1), "New year, new page: 3.14 & more."},          // 6
            {QDate(2024, 1, 2), "Quiet."},                                     // 1
            {QDate(2024, 2, 28), "Snow again"},                                // 2
            {QDate(2024, 2, 29), "Leap day, a rare one"},                      // 5
            {QDate(2024, 3, 1), "March"},                                      // 1
            {QDate(2024, 3, 5), "Rain\\par all\\tab day"},                     // 3
            {QDate(2024, 3, 10), "A B C D E F G H I J"},                       // 10
        };
        for (const auto &[date, text] : entries)
            QVERIFY(f->writeEntry(date, text, password));
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // weeks from Monday
        f = std::make_unique<MainScreenFixture>();
    }
    void cleanup()
    {
        f.reset();
        ForgetEntryTexts();
    }

    // Words as a word processor counts them, the same from UTF-8 and from text.
    void countWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("words");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("spaces only") << " \t \u2029 " << 0;
        QTest::newRow("two") << "Hello world" << 2;
        QTest::newRow("apostrophe and hyphen join") << "It's well-known" << 2;
        QTest::newRow("punctuation alone is no word") << "a - b & c ..." << 3;
        QTest::newRow("number") << "3.14 is pi" << 3;
        QTest::newRow("em and en dashes part") << "word\u2014word 1990\u20132000" << 4;
        QTest::newRow("no-break space joins") << "10\u00a0km" << 1;
        QTest::newRow("paragraph and line ends") << "one\u2029two\u2028three\nfour" << 4;
        QTest::newRow("letters beyond ASCII") << "naïve café Ελλάδα" << 3;
        QTest::newRow("picture between words") << "before \ufffc after" << 2;
    }
    void countWords()
    {
        QFETCH(QString, text);
        QFETCH(int, words);
        QCOMPARE(CountWords(text.toUtf8()), words);
        QCOMPARE(CountWords(text), words);
    }

    // The figures of a diary whose counts are known, as "quillary stats"
    // prints them: runs across a year's and a month's end.
    void figures()
    {
        diary();
        QStringList unreadable;
        const DayWords days = CountDiaryWords(QDate(1, 1, 1), QDate(9999, 12, 31), DiaryKey(), &unreadable);
        QVERIFY(unreadable.isEmpty());
        QCOMPARE(FigureLines(FiguresOf(days, QDate(2024, 3, 11)), true),
                 QStringList({"entries: 9", "words: 35", "words per entry: 4", "words in 2023: 7",
                              "words in 2024: 28", "longest run: 4 days, 2023-12-30 to 2024-01-02",
                              "current run: 1 day, 2024-03-10", "most-written month: March, 3 entries",
                              "most-written weekday: Tuesday, 2 entries", "first entry: 2023-12-30",
                              "last entry: 2024-03-10"}));
    }

    // Counted again, the words come from memory; an entry changed since
    // (by this program or a sync engine) is counted as it is now, one
    // removed no more.
    void countedAgainAfterAChange()
    {
        diary();
        const auto total = [] { return FiguresOf(CountDiaryWords(QDate(1, 1, 1), QDate(9999, 12, 31), DiaryKey()),
                                                 QDate(2024, 3, 11)); };
        QCOMPARE(total().words, 35);
        QCOMPARE(total().words, 35);
        QVERIFY(f->writeEntry(QDate(2024, 3, 10), QStringLiteral("Only three words")));
        QCOMPARE(total().words, 28);
        QVERIFY(QFile::remove(EntryFileName(QDate(2024, 1, 1))));
        QCOMPARE(total().words, 22);
        QCOMPARE(total().entries, 8);
    }

    // The run going on ends today, or yesterday while today is not written;
    // days written ahead of today do not count.
    void currentRun_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("days");
        QTest::newRow("the day after a run") << QDate(2024, 1, 3) << 4;
        QTest::newRow("on its last day") << QDate(2024, 3, 1) << 3;
        QTest::newRow("a day missed") << QDate(2024, 3, 12) << 0;
        QTest::newRow("on a run's second day, its third written ahead") << QDate(2024, 2, 29) << 2;
    }
    void currentRun()
    {
        QFETCH(QDate, today);
        QFETCH(int, days);
        diary();
        const DayWords all = CountDiaryWords(QDate(1, 1, 1), QDate(9999, 12, 31), DiaryKey());
        QCOMPARE(FiguresOf(all, today).currentRun.days, days);
    }

    // An entry that cannot be read is listed with its reason and left out;
    // under a password the entries are counted with the key, and counting
    // writes nothing anywhere.
    void unreadableAndSealed()
    {
        f->storePassword(QStringLiteral("secret"));
        diary(QStringLiteral("secret"));
        QFile broken(EntryFileName(QDate(2024, 3, 2)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an entry at all");
        broken.close();
        const QStringList before =
            FilesUnder({f->folder.path(), MachineStateFolder(), MachineConfigFolder()});
        TStatisticsForm form(DiaryKey(QStringLiteral("secret")), QDate(2024, 3, 11));
        QSignalSpy done(&form, &TStatisticsForm::Done);
        form.show();
        QVERIFY(done.wait(10000));
        QCOMPARE(form.Figure("Entries")->text(), QStringLiteral("9"));
        QCOMPARE(form.Figure("Words")->text(), QStringLiteral("35"));
        QVERIFY2(form.StatusLabel->text().startsWith("1 entry could not be read"), qPrintable(form.StatusLabel->text()));
        QCOMPARE(FilesUnder({f->folder.path(), MachineStateFolder(), MachineConfigFolder()}), before);
    }

    // Under a dark desktop too, a longer entry is a darker square on light
    // paper, as the window says, and the shortest still shows; the saved
    // picture says its year.
    void heatMapReadsOnADarkDesktop()
    {
        const QPalette desktop = QApplication::palette();
        QPalette dark = desktop;
        for (const auto role : {QPalette::Window, QPalette::Base})
            dark.setColor(role, QColor(45, 45, 45));
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            dark.setColor(role, QColor(235, 235, 235));
        dark.setColor(QPalette::Highlight, QColor(90, 160, 240));
        QApplication::setPalette(dark);
        const auto light = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        THeatMap map;
        map.SetYear(ShadesOfYear({{QDate(2024, 1, 1), 13}, {QDate(2024, 1, 2), 500}}, 2024), QDate(2024, 6, 5));
        map.resize(map.sizeHint());
        const QImage picture = map.Picture();
        const int paper = picture.pixelColor(map.width() - 1, map.height() - 1).lightness();
        QVERIFY2(paper > 200, qPrintable(QString::number(paper)));
        for (int shade = 1; shade <= 4; ++shade)
            QVERIFY(map.ShadeColour(shade).lightness() < map.ShadeColour(shade - 1).lightness());
        QVERIFY(paper - map.ShadeColour(1).lightness() >= 30);
        // ink in the corner above the weekdays: the year
        const QRect corner(0, 0, map.SquareOf(QDate(2024, 1, 1)).left() - 2, map.SquareOf(QDate(2024, 1, 1)).top() - 2);
        int inked = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x)
                inked += picture.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        QVERIFY(inked > 10);
    }

    // The squares: one per day in week columns from Monday, each found
    // again at its place; shaded by length in quarters of the year's
    // entries, blank without one, today outlined.
    void heatMap()
    {
        THeatMap map;
        DayWords days{{QDate(2024, 1, 1), 10}, {QDate(2024, 1, 2), 20}, {QDate(2024, 6, 3), 30},
                      {QDate(2024, 12, 31), 40}, {QDate(2023, 12, 31), 500}};
        map.SetYear(ShadesOfYear(days, 2024), QDate(2024, 6, 5));
        map.resize(map.sizeHint());
        const QRect first = map.SquareOf(QDate(2024, 1, 1)); // a Monday
        QCOMPARE(map.SquareOf(QDate(2024, 1, 7)).left(), first.left());    // the Sunday below it
        QVERIFY(map.SquareOf(QDate(2024, 1, 7)).top() > first.top());
        QVERIFY(map.SquareOf(QDate(2024, 1, 8)).left() > first.left());    // the next week
        QCOMPARE(map.SquareOf(QDate(2024, 1, 8)).top(), first.top());
        QVERIFY(map.SquareOf(QDate(2023, 12, 31)).isNull());
        QVERIFY(map.rect().contains(map.SquareOf(QDate(2024, 12, 31))));
        for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
            QCOMPARE(map.DateAt(map.SquareOf(d).center()), d);

        const QImage picture = map.Picture();
        const auto colourAt = [&](const QDate &date) { return picture.pixelColor(map.SquareOf(date).center()); };
        QCOMPARE(colourAt(QDate(2024, 1, 1)), map.ShadeColour(1));
        QCOMPARE(colourAt(QDate(2024, 1, 2)), map.ShadeColour(2));
        QCOMPARE(colourAt(QDate(2024, 6, 3)), map.ShadeColour(3));
        QCOMPARE(colourAt(QDate(2024, 12, 31)), map.ShadeColour(4));
        QCOMPARE(colourAt(QDate(2024, 1, 3)), map.ShadeColour(0));
        QCOMPARE(colourAt(QDate(2024, 6, 5)), map.ShadeColour(0)); // today, not written: blank inside
        const QRect today = map.SquareOf(QDate(2024, 6, 5));
        QCOMPARE(picture.pixelColor(today.topLeft()), map.palette().color(QPalette::Text));
        QVERIFY(picture.pixelColor(first.topLeft()) != map.palette().color(QPalette::Text));
        QCOMPARE(map.DayText(QDate(2024, 6, 3)), QStringLiteral("Monday, June 3, 2024: 30 words"));
        QCOMPARE(map.DayText(QDate(2024, 6, 4)), QStringLiteral("Tuesday, June 4, 2024: no entry"));
    }

    // Find > Diary Statistics as a user meets it: the figures fill, another
    // year chosen with the keys redraws the picture, and a click on a square
    // (or the arrows and Enter) opens its date.
    void openedFromTheWindow_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("a click on 31 December 2023") << true;
        QTest::newRow("the arrows and Enter to 5 March 2024") << false;
    }
    void openedFromTheWindow()
    {
        QFETCH(bool, byMouse);
        diary();
        QVERIFY(f->start(QDate(2024, 3, 11)));
        bool seen = false;
        WhenModal<TStatisticsForm>([&](TStatisticsForm *form) {
            // (A check that fails closes the window, so the test goes on.)
            const auto close = qScopeGuard([form] {
                if (form->isVisible())
                    form->reject();
            });
            QTRY_VERIFY_WITH_TIMEOUT(form->Finished(), 10000);
            seen = true;
            QCOMPARE(form->Figure("Entries")->text(), QStringLiteral("9"));
            QCOMPARE(form->Figure("Longest run")->text(),
                     QStringLiteral("4 days, December 30, 2023 to January 2, 2024"));
            QCOMPARE(form->Figure("Most-written month")->text(), QStringLiteral("March (3 entries)"));
            QCOMPARE(form->Figure("Words in the year")->text(), QStringLiteral("28 in 7 entries"));
            QCOMPARE(form->YearBox->currentText(), QStringLiteral("2024"));
            QCOMPARE(form->HeatMap->FocusedDate(), QDate(2024, 3, 11)); // today
            if (byMouse) {
                form->YearBox->setFocus();
                QTest::keyClick(form->YearBox, Qt::Key_Up);
                QCOMPARE(form->HeatMap->Year(), 2023);
                QCOMPARE(form->Figure("Words in the year")->text(), QStringLiteral("7 in 2 entries"));
                QTest::mouseClick(form->HeatMap, Qt::LeftButton, {},
                                  form->HeatMap->SquareOf(QDate(2023, 12, 31)).center());
            } else {
                QCOMPARE(form->focusWidget(), form->HeatMap); // the window's focus, active or not yet
                QTest::keyClick(form->HeatMap, Qt::Key_Left); // a week back: 4 March
                QTest::keyClick(form->HeatMap, Qt::Key_Down); // the day after
                QCOMPARE(form->HeatMap->accessibleDescription(), QStringLiteral("Tuesday, March 5, 2024: 3 words"));
                QTest::keyClick(form->HeatMap, Qt::Key_Return);
            }
        });
        f->screen->DiaryStatistics1Click();
        QVERIFY(seen);
        const QDate expected = byMouse ? QDate(2023, 12, 31) : QDate(2024, 3, 5);
        QCOMPARE(f->screen->CurrentDate, expected);
        QVERIFY(f->shownText().startsWith(byMouse ? "It's a well-known" : "Rain"));
    }

    // On a machine of one core (a global pool of one thread) the figures
    // fill as well: the counting, and the tags counted after start, do not
    // hold the pool's one thread while waiting for the work they give it.
    void fillsOnAMachineOfOneCore()
    {
        const int threads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        const auto restore = qScopeGuard([threads] { QThreadPool::globalInstance()->setMaxThreadCount(threads); });
        diary();
        QVERIFY(f->start(QDate(2024, 3, 11)));
        bool finished = false;
        WhenModal<TStatisticsForm>([&](TStatisticsForm *form) {
            QTRY_VERIFY_WITH_TIMEOUT(form->Finished(), 10000);
            finished = form->Figure("Entries")->text() == QStringLiteral("9");
            form->reject();
        });
        f->screen->DiaryStatistics1Click();
        QVERIFY(finished);
    }

    // With a screen reader: each arrow in the year map makes its day the
    // chosen item of a list (its date and words), and Tab goes on from the map
    // through the figures, each said as its name (the label it is labelled
    // by) and its value.
    void screenReaderExploresTheYear()
    {
        diary();
        QVERIFY(f->start(QDate(2024, 3, 11)));
        QString day;
        QStringList figures;
        WhenModal<TStatisticsForm>([&](TStatisticsForm *form) {
            const auto close = qScopeGuard([form] { form->reject(); });
            QTRY_VERIFY_WITH_TIMEOUT(form->Finished(), 10000);
            QTest::keyClick(form->HeatMap, Qt::Key_Left);
            QTest::keyClick(form->HeatMap, Qt::Key_Down);
            // The day chosen is the list's selected item (and its focused
            // one while the window is active, which the main window under it
            // may take back at any moment here).
            QAccessibleInterface *map = QAccessible::queryAccessibleInterface(form->HeatMap);
            for (int i = 0; i < map->childCount(); ++i) {
                QAccessibleInterface *item = map->child(i);
                if (item->role() == QAccessible::ListItem && item->state().selected)
                    day += item->text(QAccessible::Name);
            }
            for (int i = 0; i < 12 && !qobject_cast<QPushButton *>(form->focusWidget()); ++i) {
                QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
                if (auto *figure = qobject_cast<QLabel *>(form->focusWidget())) {
                    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(figure);
                    const auto labels = face->relations(QAccessible::Label);
                    figures << (labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name) + " ")
                                   + face->text(QAccessible::Name);
                }
            }
        });
        f->screen->DiaryStatistics1Click();
        QCOMPARE(day, QStringLiteral("Tuesday, March 5, 2024: 3 words"));
        QCOMPARE(figures.size(), 10);
        QCOMPARE(figures.first(), QStringLiteral("Entries: 9"));
        QVERIFY2(figures.contains(QStringLiteral("Words in 2024: 28 in 7 entries")), qPrintable(figures.join(" | ")));
    }

    // The Year box, reached by keys, is said with its year: its label is
    // named "Year: 2024" for a screen reader (which says a focused combo
    // box by its label alone), and named again when Up changes the year.
    void yearBoxSaysItsYear()
    {
        diary();
        QVERIFY(f->start(QDate(2024, 3, 11)));
        QStringList said;
        WhenModal<TStatisticsForm>([&](TStatisticsForm *form) {
            const auto close = qScopeGuard([form] { form->reject(); });
            QTRY_VERIFY_WITH_TIMEOUT(form->Finished(), 10000);
            form->activateWindow();
            QTRY_VERIFY(form->isActiveWindow());
            auto labelName = [form] {
                QAccessibleInterface *box = QAccessible::queryAccessibleInterface(form->YearBox);
                const auto labels = box->relations(QAccessible::Label);
                return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
            };
            for (int i = 0; i < 20 && form->focusWidget() != form->YearBox; ++i)
                QTest::keyClick(form->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            said << labelName();
            QTest::keyClick(form->YearBox, Qt::Key_Up);
            said << labelName();
        });
        f->screen->DiaryStatistics1Click();
        QCOMPARE(said, QStringList({QStringLiteral("Year: 2024"), QStringLiteral("Year: 2023")}));
    }

    // The picture copied, and saved as PNG through the Save Picture window; a folder
    // that is not there leaves no file and says which and why.
    void savePicture()
    {
        diary();
        TStatisticsForm form(DiaryKey(), QDate(2024, 3, 11));
        QSignalSpy done(&form, &TStatisticsForm::Done);
        form.show();
        QVERIFY(done.wait(10000));
        const QString png = f->folder.file("year.png");
        QString suggested;
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(png);
            static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        });
        QTest::mouseClick(form.SaveButton, Qt::LeftButton);
        QCOMPARE(suggested, QStringLiteral("Diary 2024.png"));
        QImage saved(png);
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.size(), form.HeatMap->Picture().size());
        QCOMPARE(saved.pixelColor(form.HeatMap->SquareOf(QDate(2024, 3, 10)).center()),
                 form.HeatMap->ShadeColour(4));

        QTest::mouseClick(form.CopyButton, Qt::LeftButton);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), saved.size());
        QCOMPARE(copied.pixelColor(form.HeatMap->SquareOf(QDate(2024, 3, 10)).center()), form.HeatMap->ShadeColour(4));

        const QString nowhere = f->folder.file("no such folder/year.png");
        QVERIFY(!form.SavePicture(nowhere));
        QVERIFY(!QFile::exists(nowhere));
        QVERIFY2(f->messages.last().startsWith(nowhere + " was not saved: "), qPrintable(f->messages.last()));
    }
};

QTEST_MAIN(TestStatistics)
#include "tst_statisticswindow.moc"
