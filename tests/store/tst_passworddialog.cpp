/*
 * Qt Test cases for the password dialog TGetPassword, its warning screen and the main screen's
 * security menu command, each run against a temporary program folder that holds a two-entry diary.
 * init gives every test slot a fresh folder and message recorder, and cleanup tears them down with
 * the main screen first, then unpins the clock and resets the screen facts and strong-encryption
 * limits. The helpers build the diary (prepare), hand back a dialog primed with the diary's
 * password (dialogFor) or a created main screen (startWith), and read the results back from QY.INI
 * and the entry files (stored, verifyEntries). Tests assert on the exact texts the recorder
 * collected and queue its answers to any question the dialog asks.
 */
#include "store/PasswordDialog.h"
#include "store/PassphraseStrength.h"

#include "TestSupport.h"
#include "base/MachineFolders.h"
#include "base/Clock.h"
#include "controls/Announcer.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "base/Placement.h"
#include "base/Preferences.h"
#include "richtext/WPRichText.h"
#include "store/Crypt.h"
#include "store/EntryFiles.h"
#include "store/PasswordChange.h"
#include "base/PasswordCodec.h"
#include "store/PasswordWarning.h"
#include "base/ProgramFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QSet>
#include <memory>

namespace {
// Two entries named by date, with RTF bodies of different lengths; QMap iterates in key order, so
// 19990306.QYE comes second, which is the entry failedRunKeepsTheOldPassword expects its hook to
// fail on.
const QMap<QString, QByteArray> kEntries = {
    {"19990305.QYE", "{\\rtf1\\ansi The fifth.\\par}"},
    {"19990306.QYE", "{\\rtf1\\ansi The sixth, a little longer than the fifth.\\par}"},
};
} // namespace

class TestGetPassword : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    // Collects each message shown during a test and supplies queued answers; tests clear its
    // messages between steps so that texts() holds only the latest ones.
    std::unique_ptr<MessageRecorder> messages;
    // Created only by startWith; cleanup resets it first so the main screen is gone before the
    // folder it uses.
    std::unique_ptr<TMainScreen> screen;

    // A diary of two entries under the password.
    void prepare(const QString &password)
    {
        // prepare may run more than once in a test because dialogFor calls it for each dialog, so
        // creating the folder has to tolerate it already existing.
        QDir().mkpath(EntriesFolder());
        // An empty password is passed through as well, and verifyEntries then expects the plain
        // RTF on disk.
        for (auto it = kEntries.begin(); it != kEntries.end(); ++it)
            QVERIFY(WriteEntryFile(EntriesFolder() + it.key(), it.value(), password, nullptr));
        IniFile ini(IniFileName());
        QVERIFY(ini.WriteBool("Opening Screen", "show", false));
        // An unrelated setting: buttons and strongPassphrase check it still reads 14 afterwards,
        // so a password change must rewrite QY.INI without dropping other keys.
        QVERIFY(ini.WriteInteger("Default Font", "Size", 14));
        // An empty password leaves Security/Password empty instead of storing an encrypted empty
        // string; stored() reads the value back through StoredPassword.
        QVERIFY(ini.WriteString("Security", "Password", password.isEmpty() ? QString() : EncryptString(password)));
    }
    // The dialog as its caller gives it the diary's password.
    std::unique_ptr<TGetPassword> dialogFor(const QString &password)
    {
        prepare(password);
        auto dialog = std::make_unique<TGetPassword>();
        // Set before the dialog is shown, because the old-password box and the default of the
        // strong box follow it, as dialogLayout checks.
        dialog->UserPassword = password;
        return dialog;
    }
    void startWith(const QString &password, bool shown = true)
    {
        prepare(password);
        // Pins today to 5 March 1999 so the day's entry is 19990305.QYE, one of kEntries;
        // menuCommand reads the typed text back from that date's entry file.
        PinClock(QDateTime(QDate(1999, 3, 5), QTime(10, 0)));
        screen = std::make_unique<TMainScreen>();
        QVERIFY(screen->FormCreate());
        // With shown false the screen is created but never shown or activated.
        if (!shown)
            return;
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        // FormActivate runs only once the window is exposed, following the order a real start
        // would use.
        screen->FormActivate();
    }
    QString stored() const
    {
        return StoredPassword(IniFile(IniFileName()));
    }
    // Every entry holds its text under the password, at its length.
    void verifyEntries(const QString &password)
    {
        for (auto it = kEntries.begin(); it != kEntries.end(); ++it) {
            // Reads the raw bytes, so an entry still under the old cipher, or one left half
            // rewritten, fails the comparison.
            const QByteArray bytes = folder->read("Entries/" + it.key());
            // The compatible cipher must give the same bytes each time for this comparison to
            // hold; for example, under "abc" both entries must equal EncipherBytes of their RTF
            // under "abc".
            QCOMPARE(bytes, password.isEmpty() ? it.value() : EncipherBytes(it.value(), password));
        }
    }

private slots:
    void init()
    {
        // Every test runs with these limits in place; cleanup puts them back to 0, 0.
        SetStrongLimitsForTests(1, 8192);
        // A fresh folder per test, so no test sees QY.INI or entries written by another.
        folder = std::make_unique<TempProgramFolder>();
        messages = std::make_unique<MessageRecorder>();
        // A fixed 1280x1024 screen at 96 DPI keeps the size and geometry checks independent of the
        // machine running the tests.
        SetScreenFacts(QSize(1280, 1024), 96);
    }
    void cleanup()
    {
        // Order matters: the screen and recorder go before the folder they use.
        screen.reset();
        messages.reset();
        folder.reset();
        UnpinClock();
        SetScreenFacts(QSize(), 0);
        SetStrongLimitsForTests(0, 0);
    }

    void dialogLayout_data()
    {
        QTest::addColumn<QString>("password");
        // An empty password stands for a new diary, "abc" for a compatible one.
        QTest::newRow("no password") << QString();
        QTest::newRow("password") << QStringLiteral("abc");
    }
    void dialogLayout()
    {
        QFETCH(QString, password);
        auto owned = dialogFor(password);
        TGetPassword &dialog = *owned;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Set Up Password"));
        // With neither a close button nor a system menu, the dialog can only end through its own
        // buttons.
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(dialog.OldPassword->isVisible(), !password.isEmpty());
        QCOMPARE(dialog.NoneLabel->text(), QStringLiteral("(none)"));
        if (!password.isEmpty()) // the box lies over "(none)"
            QVERIFY(dialog.OldPassword->geometry().contains(dialog.NoneLabel->geometry().center()));
        QCOMPARE(dialog.OldPassword->echoMode(), QLineEdit::Password);
        // The compatible cipher limits the old password to 8 characters.
        QCOMPARE(dialog.OldPassword->maxLength(), 8);
        // A new diary is offered strong encryption; a compatible one keeps
        // its cipher unless the box is checked.
        const bool strong = password.isEmpty();
        QCOMPARE(dialog.StrongBox->text(), QStringLiteral("Strong encryption"));
        QCOMPARE(dialog.StrongBox->isChecked(), strong);
        QCOMPARE(dialog.NewPassword->echoMode(), strong ? QLineEdit::Password : QLineEdit::Normal);
        // For the "abc" row strong is false, so the box starts at 8; checking the box later raises
        // it to 2048.
        QCOMPARE(dialog.NewPassword->maxLength(), strong ? 2048 : 8);
        QCOMPARE(dialog.ConfirmPassword->isVisible(), strong);
        QCOMPARE(dialog.ConfirmPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.StrongNote->isVisible(), strong);
        QVERIFY(dialog.StrongNote->text().contains("Older versions of Quillary cannot open"));
        QCOMPARE(dialog.CompatibleNote->isVisible(), !strong);
        QVERIFY(dialog.CompatibleNote->text().contains("does not stop anyone who tries"));
        // The compatible mode is one click away, and back.
        const QSize size = dialog.size();
        // Flips the mode: for "abc" this checks the box, the limit becomes 2048, the confirm box
        // appears and the hint reads "(at least 8 characters of any kind)".
        dialog.StrongBox->setChecked(!strong);
        QCOMPARE(dialog.NewPassword->maxLength(), strong ? 8 : 2048);
        QCOMPARE(dialog.ConfirmPassword->isVisible(), !strong);
        QCOMPARE(dialog.HintLabel->text(), strong ? QStringLiteral("(maximum 8 chars - A-Z, 0-9 and spaces)")
                                                  : QStringLiteral("(at least 8 characters of any kind)"));
        dialog.StrongBox->setChecked(strong);
        QCOMPARE(dialog.NewPassword->echoMode(), strong ? QLineEdit::Password : QLineEdit::Normal);
        // Toggling there and back leaves the dialog exactly the size it started at.
        QCOMPARE(dialog.size(), size);
        QVERIFY(dialog.Panel1->isVisible());
        // The progress gauge stays hidden until a new password is being processed.
        QVERIFY(!dialog.Gauge1->isVisible());
        QCOMPARE(dialog.ProcessingLabel->text(), QStringLiteral("Processing new password:"));
        QVERIFY(dialog.ProcessingLabel->visibleRegion().isEmpty()); // the panel covers it
        QVERIFY(dialog.OKButton->isDefault());
        QCOMPARE(dialog.ClearButton->text(), QStringLiteral("Clear (no password)"));
    }

    // The hint under New Password follows the typing under strong
    // encryption: a word of the word list, dressed up or not, is weak; a
    // run of the keyboard too; length makes it fair, then good.  It never
    // refuses, and a screen reader hears it as the box's description.
    void strengthHint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        // With nothing typed, the hint shows the plain rule instead of a verdict.
        QTest::newRow("nothing") << "" << "(at least 8 characters of any kind)";
        QTest::newRow("too short") << "k9#Lm" << "Too short";
        QTest::newRow("a listed word") << "sunshine" << "Weak";
        // Capitals, digits and punctuation around a listed word still leave it Weak.
        QTest::newRow("capitals and digits around it") << "Sunshine2024!" << "Weak";
        QTest::newRow("look-alike digits") << "5un5h1ne" << "Weak";
        QTest::newRow("a keyboard run") << "qwertyuiop" << "Weak";
        QTest::newRow("one character") << "aaaaaaaaaaaa" << "Weak";
        // Eleven characters, none forming a listed word or a keyboard run, reach Fair but not
        // Good.
        QTest::newRow("unlisted, short") << "Tkq9 vwe Lm" << "Fair";
        QTest::newRow("several words") << "marble kettle harbour quietly" << "Good";
    }
    void strengthHint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        QTemporaryDir dir;
        QFile list(dir.filePath("words"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // The word list holds only these three words, one per line.
        list.write("password\nsunshine\ndragon\n");
        list.close();
        // Set before the dialog is created, so the dialog uses this list.
        SetWordListForTests(list.fileName());
        auto dialog = dialogFor(QString());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        // Checked explicitly, although a new diary already starts with strong encryption on.
        dialog->StrongBox->setChecked(true);
        dialog->NewPassword->setFocus();
        QTest::keyClicks(dialog->NewPassword, typed);
        // Reset before the checks, since a failing QVERIFY returns early and would otherwise leave
        // the list set for later tests.
        SetWordListForTests(QString());
        // startsWith, because the hint may carry further text after its verdict;
        // dialogKeepsItsSizeWhileTyping cuts it at the colon.
        QVERIFY2(dialog->HintLabel->text().startsWith(hint), qPrintable(dialog->HintLabel->text()));
        QCOMPARE(dialog->NewPassword->accessibleDescription(), dialog->HintLabel->text());
        // The verdict reached is said as it appears (the verdicts passed on
        // the way, typed here in one turn of the event loop, come in the
        // same notification, each once).
        const auto *announcer = dialog->findChild<TAnnouncer *>();
        // With no announcer child, said stays empty, which passes only for the row where nothing
        // is typed.
        const QString said = announcer ? announcer->accessibleName() : QString();
        if (typed.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.contains(dialog->HintLabel->text()), qPrintable(said));
        // Whatever the verdict, OK stays enabled: the hint advises and never blocks.
        QVERIFY(dialog->OKButton->isEnabled());
    }

    // Typing a passphrase changes the hint under it, never the dialog's
    // size; the hint is seen whole at each step.
    void dialogKeepsItsSizeWhileTyping()
    {
        QTemporaryDir dir;
        QFile list(dir.filePath("words"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("sunshine\n");
        list.close();
        SetWordListForTests(list.fileName());
        auto dialog = dialogFor(QString());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // A new diary has no old-password box, so focus starts in New Password.
        QVERIFY(dialog->NewPassword->hasFocus());
        const QSize size = dialog->size();
        QSet<QString> hints;
        // One key per loop turn, with events processed each time, so every intermediate hint is
        // measured and not only the last one.
        for (const QChar c : QStringLiteral("sunshine harbour kettle quietly")) {
            QTest::keyClick(dialog->NewPassword, c.toLatin1());
            QCoreApplication::processEvents();
            QCOMPARE(dialog->size(), size);
            const QLabel *hint = dialog->HintLabel;
            // The rectangle the wrapped hint needs inside the label; if it spills past the
            // contents rectangle, part of the hint is cut off.
            const QRect used = hint->fontMetrics().boundingRect(hint->contentsRect(), Qt::TextWordWrap | hint->alignment(),
                                                                hint->text());
            QVERIFY2(hint->contentsRect().contains(used), qPrintable(hint->text()));
            // Keeps only the verdict, the text before the first colon.
            hints.insert(hint->text().section(QLatin1Char(':'), 0, 0));
        }
        SetWordListForTests(QString());
        // Typing this phrase must pass through all four verdicts, from Too short via Weak for
        // "sunshine" on to Good.
        QCOMPARE(hints, (QSet<QString>{"Too short", "Weak", "Fair", "Good"}));
    }

    // While the new password is processed the dialog keeps its size, and
    // its buttons are whole inside it.
    void processingKeepsTheButtonsWhole()
    {
        auto owned = dialogFor(QStringLiteral("abc"));
        TGetPassword &dialog = *owned;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize size = dialog.size();
        dialog.OldPassword->setFocus();
        QTest::keyClicks(dialog.OldPassword, QStringLiteral("abc"));
        dialog.NewPassword->setFocus();
        // "NEW 1" keeps to the compatible rules: capitals, a digit and a space, 5 characters
        // against the limit of 8.
        QTest::keyClicks(dialog.NewPassword, QStringLiteral("NEW 1"));
        bool processing = false;
        QSize during;
        QStringList cut;
        // The handler runs while a message is up during the change; it processes events first so
        // geometry and visibility are current, then records them, and returns true to answer any
        // question.
        const MessageHandler previous = SetMessageHandler([&](MessageKind, const QString &) {
            QCoreApplication::processEvents();
            // Processing means the label is showing because the panel that covers it has been
            // hidden; each message overwrites the flag, so the state at the last message is the
            // one tested.
            processing = dialog.ProcessingLabel->isVisible() && !dialog.Panel1->isVisible();
            during = dialog.size();
            // Any button whose geometry leaves the dialog's rectangle is recorded by its text.
            for (QPushButton *button : dialog.findChildren<QPushButton *>())
                if (!dialog.rect().contains(button->geometry()))
                    cut << button->text();
            return true;
        });
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        // Restored before the checks, so a failing one cannot leave the handler installed.
        SetMessageHandler(previous);
        QVERIFY(processing);
        QCOMPARE(during, size);
        QCOMPARE(cut, QStringList());
        QCOMPARE(stored(), QStringLiteral("NEW 1"));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("typedOld");
        QTest::addColumn<QString>("typedNew");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("after");

        const QStringList none;
        // Each row gives the diary's password, what is typed into the old and new boxes, whether
        // Clear is clicked, the messages expected, whether the dialog accepts, and the password
        // afterwards.
        QTest::newRow("first password") << "" << "" << "SECRET" << false
                                        << QStringList{"Be sure to write down your new password: SECRET"} << true << "SECRET";
        QTest::newRow("change") << "abc" << "abc" << "New 12" << false
                                << QStringList{"Be sure to write down your new password: New 12"} << true << "New 12";
        // The comparison is case-sensitive, so "ABC" counts as a new password after "abc".
        QTest::newRow("only the case differs") << "abc" << "abc" << "ABC" << false
                                               << QStringList{"Be sure to write down your new password: ABC"} << true << "ABC";
        QTest::newRow("clear, confirmed") << "abc" << "abc" << "" << true
                               << QStringList{"Remove the password? Every entry is then stored as plain text that "
                                              "anyone who can open the diary's folder can read.",
                                              "Password cleared. No password now required."}
                               << true << "";
        // Enter on an empty box is no Clear.
        QTest::newRow("OK with no new password") << "abc" << "abc" << "" << false
                               << QStringList{"Type the new password, or choose Clear to remove the password."}
                               << false << "abc";
        // Retyping the current password is accepted silently and changes nothing.
        QTest::newRow("same again") << "abc" << "abc" << "abc" << false << none << true << "abc";
        // Clearing a diary that has no password asks nothing and shows nothing.
        QTest::newRow("clear without password") << "" << "" << "" << true << none << true << "";
        QTest::newRow("wrong old") << "abc" << "abd" << "XYZ" << false
                                   << QStringList{"Previous password is incorrect"} << false << "abc";
        // Old passwords are compared case-sensitively as well.
        QTest::newRow("old in another case") << "abc" << "ABC" << "XYZ" << false
                                   << QStringList{"Previous password is incorrect"} << false << "abc";
        QTest::newRow("no old") << "abc" << "" << "XYZ" << false
                                << QStringList{"Previous password is required"} << false << "abc";
        // A wrong old password stops Clear before its confirmation is asked.
        QTest::newRow("clear with wrong old") << "abc" << "x" << "" << true
                                << QStringList{"Previous password is incorrect"} << false << "abc";
        QTest::newRow("empty OK with no old") << "abc" << "" << "" << false
                                << QStringList{"Type the new password, or choose Clear to remove the password."}
                                << false << "abc";
    }
    void buttons()
    {
        QFETCH(QString, current);
        QFETCH(QString, typedOld);
        QFETCH(QString, typedNew);
        QFETCH(bool, clear);
        QFETCH(QStringList, shown);
        QFETCH(bool, closes);
        QFETCH(QString, after);
        auto owned = dialogFor(current);
        TGetPassword &dialog = *owned;
        dialog.show();
        // Every row is tested with the compatible cipher, whatever the default for that diary.
        dialog.StrongBox->setChecked(false); // the compatible cipher
        dialog.OldPassword->setText(typedOld);
        dialog.NewPassword->setText(typedNew);
        // Rows that ask nothing leave this answer unused; the recorder is recreated for the next
        // test.
        messages->answers << true; // the confirmation of Clear, where one is asked
        (clear ? dialog.ClearButton : dialog.OKButton)->click();

        // The exact sequence of messages, so an extra or missing message fails the row.
        QCOMPARE(messages->texts(), shown);
        QCOMPARE(dialog.result() == QDialog::Accepted, closes);
        QCOMPARE(dialog.isVisible(), !closes);
        // The dialog's field, QY.INI and every entry file must all agree on the outcome.
        QCOMPARE(dialog.UserPassword, after);
        QCOMPARE(stored(), after);
        verifyEntries(after);
        // Settings other than the password stay as they were.
        QCOMPARE(IniFile(IniFileName()).ReadInteger("Default Font", "Size", 0), 14);
        if (!closes)
            QVERIFY(dialog.OKButton->isEnabled() && dialog.Panel1->isVisible());
        // No file may be left at ErasemeFileName, whatever the outcome.
        QVERIFY(!QFileInfo::exists(ErasemeFileName()));
    }

    // Strong encryption: the passphrase's rules, the old password, then
    // every entry and QY.INI under the new key.
    void strongPassphrase_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("typedOld");
        QTest::addColumn<QString>("typedNew");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("shown");
        // The one message expected after a successful switch to strong encryption.
        const QString on = "Strong encryption is on. Be sure to remember your passphrase: without it no one "
                           "can open the diary, Quillary! included.";
        // Exactly 8 characters, the lower bound.
        QTest::newRow("new diary") << "" << "" << "eight ch" << "eight ch" << on;
        // Non-ASCII letters and a character outside the Basic Multilingual Plane are accepted.
        QTest::newRow("any characters") << "" << "" << "Grö\u00DFe \U0001F40E!" << "Grö\u00DFe \U0001F40E!" << on;
        // Seven characters, one under the bound.
        QTest::newRow("too short") << "" << "" << "seven c" << "seven c"
                                   << "A passphrase for strong encryption has 8 to 1,024 characters.";
        // 1025 characters fit in the 2048-character box, so the dialog's own length check has to
        // catch it.
        QTest::newRow("too long") << "" << "" << QString(1025, 'x') << QString(1025, 'x')
                                  << "A passphrase for strong encryption has 8 to 1,024 characters.";
        // The confirmation differs only in the case of its last letter.
        QTest::newRow("confirmation differs") << "" << "" << "eight ch" << "eight cH"
                                              << "The passphrase and its confirmation differ.";
        // Exactly 1024 characters, the upper bound, replacing a compatible password.
        QTest::newRow("from compatible") << "abc" << "abc" << QString(1024, 'y') << QString(1024, 'y') << on;
        QTest::newRow("from compatible, wrong old") << "abc" << "abd" << "eight ch" << "eight ch"
                                                    << "Previous password is incorrect";
    }
    void strongPassphrase()
    {
        QFETCH(QString, current);
        QFETCH(QString, typedOld);
        QFETCH(QString, typedNew);
        QFETCH(QString, confirm);
        QFETCH(QString, shown);
        auto owned = dialogFor(current);
        TGetPassword &dialog = *owned;
        dialog.show();
        // Snapshot for the failing rows, which must leave QY.INI byte for byte unchanged.
        const QByteArray ini = folder->read("QY.INI");
        dialog.StrongBox->setChecked(true);
        // The boxes' characters are overwritten when the dialog ends: the
        // test types copies of its own.
        const auto copy = [](const QString &text) { return QString(text.constData(), text.size()); };
        dialog.OldPassword->setText(copy(typedOld));
        dialog.NewPassword->setText(copy(typedNew));
        dialog.ConfirmPassword->setText(copy(confirm));
        dialog.OKButton->click();
        // Exactly one message in every row; its text alone tells success from failure.
        QCOMPARE(messages->texts(), QStringList{shown});
        const bool changed = dialog.result() == QDialog::Accepted;
        QCOMPARE(changed, shown.startsWith("Strong encryption is on"));
        if (!changed) {
            // A refused passphrase leaves the dialog open with OK enabled, and neither QY.INI nor
            // any entry changed.
            QVERIFY(dialog.isVisible() && dialog.OKButton->isEnabled());
            QCOMPARE(folder->read("QY.INI"), ini);
            verifyEntries(current);
            return;
        }
        QVERIFY(dialog.Key.IsStrong());
        // Under strong encryption UserPassword is left empty; the diary is then opened through Key
        // instead.
        QCOMPARE(dialog.UserPassword, QString());
        // The passphrase boxes are emptied once the change is done.
        QVERIFY(dialog.NewPassword->text().isEmpty() && dialog.ConfirmPassword->text().isEmpty());
        const DiarySecurity security = ReadDiarySecurity(IniFile(IniFileName()));
        QVERIFY(security.strong);
        // Deriving the key again from the typed passphrase and the parameters saved in QY.INI must
        // give the dialog's key, so those parameters are enough to reopen the diary.
        QVERIFY(DiaryKey::Derive(typedNew, security.parameters, nullptr) == dialog.Key);
        // No "Password" text appears anywhere in QY.INI once the diary is strong.
        QVERIFY(!folder->read("QY.INI").contains("Password"));
        QCOMPARE(IniFile(IniFileName()).ReadInteger("Default Font", "Size", 0), 14);
        for (auto it = kEntries.begin(); it != kEntries.end(); ++it) {
            QByteArray plain;
            // Strong entries begin with the QYX1 prefix, and reading one with the key gives back
            // its original RTF.
            QVERIFY(folder->read("Entries/" + it.key()).startsWith("QYX1"));
            QVERIFY(ReadEntryFile(EntriesFolder() + it.key(), dialog.Key, &plain, nullptr));
            QCOMPARE(plain, it.value());
        }
    }

    // Compatible -> strong -> none -> strong through the dialog: a strong
    // diary asks for its passphrase (masked, any length) before it changes.
    void strongDiaryChangesAndClears()
    {
        prepare("abc");
        // Each step builds its own dialog, types the new passphrase into the confirm box too, and
        // returns whether it was accepted together with its key.
        auto run = [&](const QString &current, bool strong, const QString &typedOld, const QString &typedNew,
                       bool clear) {
            TGetPassword dialog;
            dialog.UserPassword = current;
            dialog.show();
            dialog.StrongBox->setChecked(strong);
            dialog.OldPassword->setText(typedOld);
            dialog.NewPassword->setText(typedNew);
            dialog.ConfirmPassword->setText(typedNew);
            (clear ? dialog.ClearButton : dialog.OKButton)->click();
            return std::make_pair(dialog.result() == QDialog::Accepted, dialog.Key);
        };
        // From the compatible "abc" to strong, typing the old password first.
        QVERIFY(run("abc", true, "abc", "first passphrase", false).first);
        {
            // With no UserPassword given, the dialog still sees a strong diary: the old box is
            // shown with the 2048 limit and strong stays checked, so it takes that state from the
            // diary itself.
            TGetPassword dialog;
            dialog.show();
            QVERIFY(dialog.OldPassword->isVisible());
            QCOMPARE(dialog.OldPassword->maxLength(), 2048);
            QVERIFY(dialog.StrongBox->isChecked());
        }
        // Down to the compatible cipher only when confirmed.
        messages->messages.clear();
        // No to the downgrade question, so the step must be refused.
        messages->answers << false;
        QVERIFY(!run("", false, "first passphrase", "XYZ", false).first);
        QVERIFY(messages->last().startsWith("Move from strong encryption to the compatible password?"));
        // The refused downgrade leaves the Cipher=2 line in QY.INI.
        QVERIFY(folder->read("QY.INI").contains("Cipher=2"));
        messages->messages.clear();
        // The passphrase in another case is rejected before any question is asked, so no queued
        // answer is used.
        QVERIFY(!run("", true, "first passphrasE", "", true).first);
        QCOMPARE(messages->texts(), QStringList{"Previous password is incorrect"});
        // Clear asks first: No keeps strong encryption.
        messages->answers << false;
        QVERIFY(!run("", true, "first passphrase", "", true).first);
        QVERIFY(messages->last().startsWith("Remove strong encryption?"));
        QVERIFY(folder->read("QY.INI").contains("Cipher=2"));
        messages->answers << true;
        // Yes to the question: the clear goes through and every entry is stored as plain RTF
        // again.
        QVERIFY(run("", true, "first passphrase", "", true).first);
        QCOMPARE(messages->last(), QStringLiteral("Password cleared. No password now required."));
        verifyEntries(QString());
        // No Cipher= line (PreviousCipher= recognises the key given up).
        QVERIFY(!folder->read("QY.INI").contains("\nCipher"));
        // With no password left, a new strong passphrase needs no old one.
        const auto last = run("", true, "", "second passphrase", false);
        QVERIFY(last.first && last.second.IsStrong());
        QByteArray plain;
        // The new key must open an entry rewritten under it.
        QVERIFY(ReadEntryFile(EntriesFolder() + "19990305.QYE", last.second, &plain, nullptr));
        QCOMPARE(plain, kEntries.value("19990305.QYE"));
    }

    // Leaving the new-password box checks its characters; Enter in the box
    // goes straight to OK.
    void characterCheck()
    {
        auto owned = dialogFor(QString());
        TGetPassword &dialog = *owned;
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The character check applies to the compatible cipher, so strong encryption is turned
        // off.
        dialog.StrongBox->setChecked(false);
        dialog.NewPassword->setFocus();
        // The hyphen is outside A-Z, 0-9 and spaces.
        QTest::keyClicks(dialog.NewPassword, "ab-c");
        // Tabbing out runs the check: the message is shown, the box is emptied, and focus stays in
        // it.
        QTest::keyClick(dialog.NewPassword, Qt::Key_Tab);
        QCOMPARE(messages->texts(), QStringList{"Valid password characters are A-Z, 0-9 and spaces"});
        QCOMPARE(dialog.NewPassword->text(), QString());
        QVERIFY(dialog.NewPassword->hasFocus());
        QCOMPARE(stored(), QString());

        messages->messages.clear();
        QCoreApplication::processEvents(); // the message box would have run the loop
        QTest::keyClicks(dialog.NewPassword, "ab-c");
        // Typed again and ended with Return, the same text goes straight to OK and is accepted,
        // with only the write-down message.
        QTest::keyClick(dialog.NewPassword, Qt::Key_Return);
        QCOMPARE(messages->texts(), QStringList{"Be sure to write down your new password: ab-c"});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stored(), QStringLiteral("ab-c"));
        verifyEntries("ab-c");
    }

    // The new password takes its stored form in memory: no secret is ever
    // written to a file outside the program folder, even for a moment.
    void nothingWrittenOutsideTheProgramFolder()
    {
        QTemporaryDir tmp;
        // Kept so it can be restored, because the variable applies to the whole process.
        const QByteArray previous = qgetenv("TMPDIR");
        // Points the temporary folder at an empty directory under watch; the watched directory
        // itself was made before the change.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        QFileSystemWatcher watcher({tmp.path()});
        // Counts every change to that directory during the password change.
        QSignalSpy touched(&watcher, &QFileSystemWatcher::directoryChanged);
        auto owned = dialogFor("abc");
        owned->show();
        owned->OldPassword->setText("abc");
        owned->NewPassword->setText("NEW 1");
        owned->OKButton->click();
        QCoreApplication::processEvents();
        // Gives the watcher time to deliver any late notification before the count is read.
        QTest::qWait(50);
        // Restored before the checks, so a failure cannot leave it pointing at the removed
        // directory.
        qputenv("TMPDIR", previous);
        QCOMPARE(stored(), QStringLiteral("NEW 1"));
        // Zero changes means nothing was created in, or removed from, the temporary folder.
        QCOMPARE(touched.count(), 0);
    }

    void failedRunKeepsTheOldPassword()
    {
        auto owned = dialogFor("abc");
        TGetPassword &dialog = *owned;
        // The second entry's new file cannot be written.
        SetPasswordChangeHook([](int step) { return step == 1 ? ChangeStep::Fail : ChangeStep::Continue; });
        const QByteArray ini = folder->read("QY.INI");
        dialog.show();
        dialog.OldPassword->setText("abc");
        dialog.NewPassword->setText("XYZ");
        dialog.OKButton->click();
        // A single message, and it is an error.
        QCOMPARE(messages->messages.size(), 1);
        QCOMPARE(messages->messages.first().first, MessageKind::Error);
        // Cleared before the checks, so a failure cannot leave the hook in place for later tests.
        SetPasswordChangeHook({});
        // The message names the new file for the second entry, carrying this machine's tag.
        QVERIFY2(messages->last().contains("19990306.QYE.newpw-" + MachineTag() + " could not be written"),
                 qPrintable(messages->last()));
        QVERIFY(messages->last().endsWith("Every entry and QY.INI keep the previous password."));
        QVERIFY(dialog.isVisible());
        // The dialog returns to its input state: the panel shown, Cancel enabled and the gauge
        // hidden.
        QVERIFY(dialog.Panel1->isVisible() && dialog.CancelButton->isEnabled() && !dialog.Gauge1->isVisible());
        QCOMPARE(dialog.UserPassword, QStringLiteral("abc"));
        // QY.INI and both entries still hold the old password, byte for byte.
        QCOMPARE(folder->read("QY.INI"), ini);
        verifyEntries("abc");
    }

    void warningScreen()
    {
        TWarningScreen warning;
        QCOMPARE(warning.windowTitle(), QStringLiteral("Warning!"));
        QStringList texts;
        // findChildren gives the labels in the order they were created, which the checks by index
        // rely on.
        for (QLabel *label : warning.findChildren<QLabel *>())
            texts << label->text();
        QCOMPARE(texts.size(), 5);
        QVERIFY(texts.at(0).startsWith("There is a slight chance"));
        // The diary's real folders, not a Windows path.
        const QString folder = QDir::cleanPath(ProgramFolder());
        QCOMPARE(texts.at(2), QStringLiteral("-QY.INI (found in the diary's directory, %1)").arg(folder));
        QCOMPARE(texts.at(3), QStringLiteral("-All files with the .QYE extension, in the %1/Entries subdirectory "
                                             "(these are your Quillary entries)").arg(folder));
        QVERIFY(!texts.at(4).contains("floppy"));
        QVERIFY(warning.OkButton->isDefault());
        QCOMPARE(warning.OkButton->text(), QStringLiteral("Ok"));
    }

    // The menu command: the warning first, then the pending entry is saved,
    // then the password dialog.
    void menuCommand_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("warning cancelled") << false;
        QTest::newRow("warning accepted") << true;
    }
    void menuCommand()
    {
        QFETCH(bool, goOn);
        // A diary with no password, opened on the pinned day, so the text typed below goes into
        // 19990305.QYE.
        startWith(QString());
        screen->WPRichText1->setFocus();
        QTest::keyClicks(screen->WPRichText1, "Typed today");
        // The entry is unsaved before the menu command runs.
        QVERIFY(screen->EntryChanged());

        QStringList seen;
        int waits = 0;
        // Runs from the event loop while the menu command blocks in a modal dialog, and acts on
        // whichever modal is active.
        std::function<void()> answer = [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *warning = qobject_cast<TWarningScreen *>(modal)) {
                seen << "warning";
                (goOn ? warning->OkButton : warning->CancelButton)->click();
                if (goOn)
                    QTimer::singleShot(0, answer);
            } else if (auto *dialog = qobject_cast<TGetPassword *>(modal)) {
                // Records whether the typed entry was saved by the time the password dialog is up.
                seen << (screen->EntryChanged() ? "dialog, entry unsaved" : "dialog, entry saved");
                dialog->StrongBox->setChecked(false);
                dialog->NewPassword->setText("SECRET");
                dialog->OKButton->click();
            } else if (modal) {
                modal->close();
            } else if (++waits < 1000) {
                QTimer::singleShot(0, answer); // the next dialog is not up yet
            }
        };
        // Scheduled before the trigger, since the trigger does not return until the modal dialogs
        // are done.
        QTimer::singleShot(0, answer);
        screen->MenuItem("mnuSecurity")->trigger();

        if (!goOn) {
            QCOMPARE(seen, QStringList{"warning"});
            // After Cancel the entry is still unsaved and no password is set.
            QVERIFY(screen->EntryChanged());
            QCOMPARE(stored(), QString());
            return;
        }
        QCOMPARE(seen, (QStringList{"warning", "dialog, entry saved"}));
        QCOMPARE(stored(), QStringLiteral("SECRET"));
        QByteArray plain;
        // After OK the typed entry has been saved, and its file opens with "SECRET".
        QVERIFY(ReadEntryFile(EntryFileName(QDate(1999, 3, 5)), "SECRET", &plain, nullptr));
        QVERIFY(plain.contains("Typed today"));
    }
};

QTEST_MAIN(TestGetPassword)
#include "tst_passworddialog.moc"
