// Two versions of one day in the main window: the bar across the page,
// Compare, and the four choices, clicked as a user clicks them.

#include "MainScreenFixture.h"

#include "app/CompareVersions.h"
#include "calendar/CalendarWithGlyphs.h"
#include "calendar/DateSelector.h"
#include "base/MachineFolders.h"
#include "store/EntryVersions.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

namespace {
const QDate kToday(2026, 12, 13);
const QString kCopy = QStringLiteral("20261213.sync-conflict-20261213-091043-laptop.QYE");
const QString kSecond = QStringLiteral("20261213 (conflicted copy 2026-12-13 101500).QYE");
} // namespace

class TestOtherVersions : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    QTemporaryDir machine_;

    void copyOnDisk(const QString &name, const QString &text)
    {
        QVERIFY(f->folder.write("Entries/" + name, MainScreenFixture::rtfOf(text)));
    }
    void click(QPushButton *button)
    {
        QVERIFY(button->isVisible() && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    void initTestCase() { SetMachineFoldersRoot(machine_.path()); }
    void cleanupTestCase() { SetMachineFoldersRoot(QString()); }
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        QVERIFY(f->writeEntry(kToday, "apples in the morning"));
        QVERIFY(f->writeEntry(kToday.addDays(-1), "a quiet day"));
    }
    void cleanup()
    {
        f.reset();
        QDir(SettledVersionsFolder()).removeRecursively();
    }

    // The bar shows on the day with another version only, and says whose
    // and when; a copy arriving while the window is open brings it up.
    void barShowsTheOtherVersion()
    {
        copyOnDisk(kCopy, "bananas at noon");
        QVERIFY(f->start(kToday));
        QVERIFY(f->screen->VersionBar->isVisible());
        QCOMPARE(f->screen->VersionLabel->text(),
                 QStringLiteral("This day has another version, saved on laptop on 13 Dec 2026 at 09:10."));
        QVERIFY(!f->screen->VersionChoice->isVisible());
        // The page gives the bar its room.
        QVERIFY(f->screen->WPRichText1->geometry().top() >= f->screen->VersionBar->geometry().bottom());
        QCOMPARE(f->shownText(), QStringLiteral("apples in the morning"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier); // the day before
        QTRY_VERIFY(!f->screen->VersionBar->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QTRY_VERIFY(f->screen->VersionBar->isVisible());

        copyOnDisk(kSecond, "cherries at night");
        QTRY_COMPARE(f->screen->VersionLabel->text(), QStringLiteral("This day has 2 other versions."));
        QVERIFY(f->screen->VersionChoice->isVisible());
        QCOMPARE(f->screen->VersionChoice->count(), 2);
        // Four of them: the label is not squeezed into a column, and the bar
        // holds all its lines.
        copyOnDisk(QStringLiteral("20261213.conflict-101010-0a1b2c3d.QYE"), "dates");
        copyOnDisk(QStringLiteral("20261213.conflict-111111.sync-conflict-20261213-111112-DESK.QYE"), "figs");
        QTRY_COMPARE(f->screen->VersionLabel->text(), QStringLiteral("This day has 4 other versions."));
        const QLabel *label = f->screen->VersionLabel;
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        QVERIFY(label->geometry().bottom() < f->screen->VersionBar->height());
    }

    // Each choice, clicked on the bar, with the files afterwards.
    void choicesOnTheBar_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("entry");
        const QString both = "apples in the morning\n" + QString(24, QChar(0x2014)) + "\nFrom laptop, 09:10\nbananas at noon";
        for (const char *password : {"", "APPLE"}) {
            const QByteArray under = *password ? QByteArray(", under a password") : QByteArray();
            QTest::newRow("keep this one" + under) << "KeepThisButton" << password << "apples in the morning";
            QTest::newRow("keep the other" + under) << "KeepOtherButton" << password << "bananas at noon";
            QTest::newRow("keep both" + under) << "KeepBothButton" << password << both;
        }
    }
    void choicesOnTheBar()
    {
        QFETCH(QString, button);
        QFETCH(QString, password);
        QFETCH(QString, entry);
        if (!password.isEmpty()) {
            f->storePassword(password);
            QVERIFY(f->writeEntry(kToday, "apples in the morning", password));
        }
        QVERIFY(WriteEntryFile(EntriesFolder() + kCopy, MainScreenFixture::rtfOf("bananas at noon"),
                               DiaryKey(password), nullptr));
        const QByteArray copyBytes = f->folder.read("Entries/" + kCopy);
        QVERIFY(f->start(kToday));
        click(f->screen->VersionBar->findChild<QPushButton *>(button));
        QCOMPARE(f->entryText(kToday, password), entry);
        if (!password.isEmpty()) // still under the password
            QCOMPARE(f->entryText(kToday), QStringLiteral("<none>"));
        QCOMPARE(f->shownText(), entry);
        QVERIFY(!QFile::exists(EntriesFolder() + kCopy));
        QVERIFY(!f->screen->EntryChanged());
        // The text turned down is set aside in the synced folder, listed on
        // the bar, until removed on purpose.
        const QList<OtherVersion> aside = SetAsideVersionsOf(kToday);
        QCOMPARE(aside.size(), button == "KeepOtherButton" ? 2 : 1);
        QFile kept(aside.last().fileName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), copyBytes);
        QVERIFY(f->screen->VersionBar->isVisible());
        QVERIFY2(f->screen->VersionLabel->text().startsWith(aside.size() == 1 ? "This day has a version set aside, "
                                                                               : "This day has 2 versions set aside."),
                 qPrintable(f->screen->VersionLabel->text()));
        QVERIFY(!f->screen->KeepThisButton->isVisible());
        for (int left = int(aside.size()); left > 0; --left) {
            f->messages.answers << true;
            click(f->screen->RemoveAsideButton);
        }
        QVERIFY(QDir(EntriesFolder()).entryList({"*.settled-*"}).isEmpty());
        QCOMPARE(QDir(SettledVersionsFolder()).entryList(QDir::Files).size(), int(aside.size()));
    }

    // Compare: both versions side by side, the differing words marked, and
    // the choice made there; the entries' black text on white paper also
    // under a dark desktop.
    void compare()
    {
        const QPalette desktop = QApplication::palette();
        QPalette dark = desktop;
        dark.setColor(QPalette::Base, QColor(40, 40, 40));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QApplication::setPalette(dark);
        const auto light = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
        copyOnDisk(kCopy, "apples and bananas at noon");
        QVERIFY(f->start(kToday));
        int entryMarks = -1;
        int otherMarks = -1;
        QString summary;
        QString entryText;
        QString otherText;
        bool readOnly = false;
        QString otherName;
        QList<QColor> paper, ink;
        QStringList said;
        bool tabbed = false;
        // What the window shows is taken, then the choice made, so that a
        // failing check never leaves it open.
        WhenModal<TCompareVersions>([&](TCompareVersions *dialog) {
            entryText = dialog->EntryView->toPlainText();
            otherText = dialog->OtherView->toPlainText();
            const WordDifferences differences = DifferingWords(entryText, otherText);
            entryMarks = int(differences.first.size());
            otherMarks = int(differences.second.size());
            summary = dialog->Summary->text();
            readOnly = dialog->EntryView->isReadOnly() && dialog->OtherView->isReadOnly();
            otherName = dialog->OtherView->accessibleName();
            said = {dialog->EntryView->accessibleDescription(), dialog->OtherView->accessibleDescription()};
            tabbed = (dialog->EntryView->focusPolicy() & Qt::TabFocus) && (dialog->OtherView->focusPolicy() & Qt::TabFocus);
            for (QTextBrowser *view : {dialog->EntryView, dialog->OtherView}) {
                paper << view->palette().color(QPalette::Base);
                ink << view->palette().color(QPalette::Text);
            }
            QTest::mouseClick(dialog->KeepOtherButton, Qt::LeftButton);
        });
        click(f->screen->CompareButton);
        QCOMPARE(entryText, QStringLiteral("apples in the morning"));
        QCOMPARE(otherText, QStringLiteral("apples and bananas at noon"));
        QVERIFY(readOnly);
        QVERIFY(!otherName.isEmpty());
        QCOMPARE(paper, QList<QColor>(2, QColor(Qt::white)));
        QCOMPARE(ink, QList<QColor>(2, QColor(Qt::black)));
        QCOMPARE(entryMarks, 3); // "in the morning"
        QCOMPARE(otherMarks, 4); // "and bananas at noon"
        QVERIFY2(summary.contains("3") && summary.contains("4"), qPrintable(summary));
        // The marked words, for a listener: one phrase a run, in views Tab reaches.
        QVERIFY(tabbed);
        QCOMPARE(said, (QStringList{QStringLiteral("Only in this version: \u201cin the morning\u201d."),
                                    QStringLiteral("Only in the other version: \u201cand bananas at noon\u201d.")}));
        QCOMPARE(f->entryText(kToday), QStringLiteral("apples and bananas at noon"));
        QVERIFY(f->screen->VersionLabel->text().contains("set aside"));
    }

    // The engine brings a newer other version while Compare is open: the
    // window reads it again and says so, and the choice takes the new one.
    void compareFollowsTheFile()
    {
        copyOnDisk(kCopy, "bananas at noon");
        QVERIFY(f->start(kToday));
        QString summary;
        QString otherText;
        bool replaced = false;
        WhenModal<TCompareVersions>([&](TCompareVersions *dialog) {
            // Replaced by rename, as the engine does.
            replaced = f->folder.write("Entries/incoming.tmp", MainScreenFixture::rtfOf("cherries at night"))
                && ::rename(QFile::encodeName(f->folder.file("Entries/incoming.tmp")).constData(),
                            QFile::encodeName(EntriesFolder() + kCopy).constData())
                    == 0;
            for (int waited = 0; waited < 5000 && !dialog->Summary->text().contains("read again"); waited += 50)
                QTest::qWait(50);
            summary = dialog->Summary->text();
            otherText = dialog->OtherView->toPlainText();
            QTest::mouseClick(dialog->KeepOtherButton, Qt::LeftButton);
        });
        click(f->screen->CompareButton);
        QVERIFY(replaced);
        QVERIFY2(summary.startsWith("The other version changed on disk and was read again."), qPrintable(summary));
        QCOMPARE(otherText, QStringLiteral("cherries at night"));
        QCOMPARE(f->entryText(kToday), QStringLiteral("cherries at night"));
    }

    // At start one question offers the list of such days; Enter on a row
    // opens its day.
    void listOfDaysAtStart()
    {
        copyOnDisk(kCopy, "bananas");
        QVERIFY(f->start(kToday.addDays(-1)));
        int rows = -1;
        bool listFocused = false;
        WhenModal<QDialog>([&](QDialog *dialog) {
            auto *list = dialog->findChild<QListWidget *>("VersionDays");
            if (!list)
                return dialog->reject();
            rows = list->count();
            listFocused = dialog->focusWidget() == list; // where the keys go once it is active
            // Enter on the focused list (the window may not have the
            // system's focus yet on a loaded machine).
            QTest::keyClick(list, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject(); // never left open
        });
        f->messages.answers = {true};
        f->screen->TellOtherVersionsAtStart();
        QCOMPARE(f->messages.texts().size(), 1);
        QVERIFY(f->messages.texts().first().startsWith("One day has another version"));
        QCOMPARE(rows, 1);
        QVERIFY(listFocused);
        QCOMPARE(f->screen->CurrentDate, kToday);
        QVERIFY(f->screen->VersionBar->isVisible());
    }

    // The calendar marks the day with a second, hollow square, and says so.
    void calendarMarksTheDay()
    {
        copyOnDisk(kCopy, "bananas");
        QVERIFY(f->start(kToday));
        QStringList entries;
        QStringList others;
        QString legend;
        WhenModal<TDateSelector>([&](TDateSelector *selector) {
            entries = selector->EntryDays();
            others = selector->OtherVersionDays();
            legend = selector->Calendar->toolTip();
            selector->reject();
        });
        f->screen->CalendarButtonClick();
        QCOMPARE(entries, (QStringList{"12", "13"}));
        QCOMPARE(others, QStringList{"13"});
        QVERIFY(legend.contains("another version"));
    }

    // The bar without a mouse: Alt+B from the page keeps both.
    void keysReachTheBar()
    {
        copyOnDisk(kCopy, "bananas");
        QVERIFY(f->start(kToday));
        f->screen->WPRichText1->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(!QFile::exists(EntriesFolder() + kCopy));
        QVERIFY(f->entryText(kToday).endsWith("bananas"));
    }

    // Unsaved writing is "this one": it is saved before the day is settled.
    void unsavedWritingIsSavedFirst()
    {
        copyOnDisk(kCopy, "bananas");
        QVERIFY(f->start(kToday));
        f->screen->WPRichText1->moveCursor(QTextCursor::End);
        f->type(" and pears");
        click(f->screen->KeepBothButton);
        QCOMPARE(f->entryText(kToday), "apples in the morning and pears\n" + QString(24, QChar(0x2014))
                                           + "\nFrom laptop, 09:10\nbananas");
    }
};

QTEST_MAIN(TestOtherVersions)
#include "tst_otherversions.moc"
