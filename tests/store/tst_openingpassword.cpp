/*
 * Tests the start-up password prompt and the AskOpeningPassword call that shows it. Each case
 * builds a temporary program folder whose QY.INI holds an encrypted compatible password, a strong
 * key's security values, no password or a damaged section. A lambda, queued with a zero-delay
 * timer or WhenModal before the blocking call, runs inside the prompt's own event loop and plays
 * the user. It types or sets attempts, clicks OK or Close, and records what the prompt showed.
 * After AskOpeningPassword returns, the result, the recorded state and the messages caught by
 * MessageRecorder are compared with what each data row expects.
 */
#include "store/OpeningPassword.h"

#include "TestSupport.h"

#include "app/MessageBoxes.h"
#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "store/Backups.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QScopeGuard>
#include <QMessageBox>

class TestOpeningPassword : public QObject
{
    Q_OBJECT

private slots:
    void dialogLayout()
    {
        TGetOpeningPassword dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillary! - Password Required"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        // Equal minimum and maximum sizes mean the prompt cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The prompt is expected centred on the primary screen: a 1920x1080 screen and a 400x150
        // dialog give (760, 465).
        QCOMPARE(dialog.pos(), QPoint((screen.width() - dialog.width()) / 2,
                                      (screen.height() - dialog.height()) / 2));
        QVERIFY(dialog.findChild<QLabel *>()->text() == "Please enter your password and press OK");
        QCOMPARE(dialog.Pass->echoMode(), QLineEdit::Password);
        QVERIFY(dialog.Pass->font().bold());
        // An empty box at start means no earlier password is shown or prefilled.
        QCOMPARE(dialog.Pass->text(), QString()); // nothing that looks remembered
        QVERIFY(dialog.OKButton->isDefault());
        QCOMPARE(dialog.CloseButton->text(), QStringLiteral("Close"));
    }

    void noStoredPasswordAsksNothing_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no QY.INI") << QByteArray();
        // Both the empty value and the missing key must read as no stored password, just as a
        // missing QY.INI does.
        QTest::newRow("empty value") << QByteArray("[Security]\r\nPassword=\r\n");
        QTest::newRow("no key") << QByteArray("[Default Font]\r\nName=Arial\r\n");
    }
    void noStoredPasswordAsksNothing()
    {
        QFETCH(QByteArray, ini);
        TempProgramFolder folder;
        // The "no QY.INI" row passes an empty array, so no file is written at all.
        if (!ini.isEmpty())
            QVERIFY(folder.write("QY.INI", ini));
        bool dialogShown = false;
        // AskOpeningPassword is expected to return at once without a prompt, so the timer can only
        // fire in the qWait below; any modal it finds then means a prompt was shown.
        QTimer::singleShot(0, [&] {
            if (auto *modal = QApplication::activeModalWidget()) {
                dialogShown = true;
                modal->close();
            }
        });
        QVERIFY(ReadStoredPassword().isEmpty());
        QVERIFY(AskOpeningPassword());
        QTest::qWait(0);
        QVERIFY(!dialogShown);
    }

    void askOpeningPassword_data()
    {
        QTest::addColumn<QStringList>("wrongTries");
        QTest::addColumn<bool>("giveUp");
        QTest::newRow("right password") << QStringList() << false;
        // These differ from the stored "Open Me" only by case and a trailing space, so the
        // comparison must be exact.
        QTest::newRow("wrong case, then right") << QStringList{"open me", "Open Me "} << false;
        QTest::newRow("wrong, then Close") << QStringList{"Pass"} << true;
        QTest::newRow("Close at once") << QStringList() << true;
    }
    void askOpeningPassword()
    {
        QFETCH(QStringList, wrongTries);
        QFETCH(bool, giveUp);
        TempProgramFolder folder;
        QVERIFY(IniFile(folder.file("QY.INI"))
                    .WriteString("Security", "Password", EncryptString(QStringLiteral("Open Me"))));
        // This confirms the encrypted value written above reads back as the plain password.
        QCOMPARE(ReadStoredPassword(), QStringLiteral("Open Me"));
        MessageRecorder messages;

        // What the dialog showed, collected while it runs and checked after.
        QString textAtStart;
        QStringList leftInBox;
        int stayedOpen = 0;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TGetOpeningPassword *>(QApplication::activeModalWidget());
            if (!dialog) {
                // If no prompt is active, every top-level window is closed so that
                // AskOpeningPassword cannot block forever.
                for (QWidget *window : QApplication::topLevelWidgets())
                    window->close();
                return;
            }
            textAtStart = dialog->Pass->text();
            bool first = true;
            for (const QString &attempt : wrongTries) {
                // Only the first attempt is typed into the focus widget, so a row fails if the
                // keys do not start in the password box.
                if (first)
                    QTest::keyClicks(dialog->focusWidget(), attempt); // the keys start in the box
                else
                    dialog->Pass->setText(attempt);
                first = false;
                dialog->OKButton->click();
                // Each wrong attempt must leave the prompt open, so stayedOpen must end equal to
                // the number of wrong tries.
                stayedOpen += dialog->isVisible() ? 1 : 0;
                // The refused text is expected to stay in the box rather than be cleared.
                leftInBox << dialog->Pass->text();
            }
            if (giveUp) {
                dialog->CloseButton->click();
            } else {
                // Selecting first lets the typed right password replace any wrong text left in the
                // box.
                dialog->Pass->selectAll();
                QTest::keyClicks(dialog->Pass, QStringLiteral("Open Me"));
                QTest::keyClick(dialog->Pass, Qt::Key_Return); // the default button
            }
            if (dialog->isVisible())
                dialog->reject(); // never leave the test hanging
        });
        const bool result = AskOpeningPassword();

        QCOMPARE(result, !giveUp);
        QCOMPARE(textAtStart, QString());
        QCOMPARE(stayedOpen, wrongTries.size());
        QCOMPARE(leftInBox, wrongTries);
        // One Information message is expected per wrong try, and none when the first try is right
        // or Close is pressed.
        QCOMPARE(messages.texts(), QStringList(wrongTries.size(), "Sorry, that is the wrong password"));
        for (const auto &message : messages.messages)
            QCOMPARE(message.first, MessageKind::Information);
    }

    // The real box of a wrong password shows above the prompt (a window
    // that stays on top): it belongs to the prompt and stays on top too.
    // Afterwards the keys are in the prompt, its text selected.
    void wrongPasswordBoxIsAboveThePrompt()
    {
        TempProgramFolder folder;
        QVERIFY(IniFile(folder.file("QY.INI"))
                    .WriteString("Security", "Password", EncryptString(QStringLiteral("Open Me"))));
        // The message handler is emptied so that InstallMessageBoxes shows real boxes. The scope
        // guard restores the old handler on every exit, including an early return from a failed
        // check.
        const MessageHandler previous = SetMessageHandler({});
        InstallMessageBoxes();
        auto restore = qScopeGuard([&] { SetMessageHandler(previous); });

        QString said, selected;
        bool belongs = false, onTop = false, promptOnTop = false;
        WhenModal<TGetOpeningPassword>([&](TGetOpeningPassword *dialog) {
            promptOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QTest::keyClicks(dialog->Pass, QStringLiteral("wrong"));
            // This is registered before Return is pressed, so it catches the box that the wrong
            // attempt opens.
            WhenModal<QMessageBox>([&](QMessageBox *box) {
                said = box->text();
                belongs = box->windowHandle() && box->windowHandle()->transientParent() == dialog->windowHandle();
                onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                box->accept();
            });
            QTest::keyClick(dialog->Pass, Qt::Key_Return);
            // After the box closes, the wrong text should be selected so that the next typing
            // replaces it.
            selected = dialog->Pass->selectedText();
            QTest::keyClicks(dialog->Pass, QStringLiteral("Open Me"));
            QTest::keyClick(dialog->Pass, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->CloseButton->click();
        });
        QVERIFY(AskOpeningPassword());
        QCOMPARE(said, QStringLiteral("Sorry, that is the wrong password"));
        QVERIFY(promptOnTop);
        QVERIFY(belongs);
        QVERIFY(onTop);
        QCOMPARE(selected, QStringLiteral("wrong"));
    }

    // A strongly encrypted diary: the passphrase (masked, any length) must
    // open QY.INI's key check; a wrong one is refused as a wrong password is.
    void strongPassphrase_data()
    {
        QTest::addColumn<QStringList>("wrongTries");
        QTest::addColumn<bool>("giveUp");
        QTest::newRow("right passphrase") << QStringList() << false;
        QTest::newRow("wrong, then right") << QStringList{"open the diary", "x"} << false;
        QTest::newRow("wrong, then Close") << QStringList{"Open Me"} << true;
    }
    void strongPassphrase()
    {
        QFETCH(QStringList, wrongTries);
        QFETCH(bool, giveUp);
        TempProgramFolder folder;
        // The passphrase is longer than eight characters and holds a character outside the Basic
        // Multilingual Plane, to show that length and Unicode are not cut.
        const QString passphrase = QStringLiteral("Open the diary, \U0001F511 a long passphrase of more than eight");
        // Low limits keep key derivation quick while the key is made. They are set back to 0, 0
        // before the prompt runs.
        SetStrongLimitsForTests(1, 8192);
        const DiaryKey key = DiaryKey::Create(passphrase, nullptr);
        SetStrongLimitsForTests(0, 0);
        QVERIFY(IniFile(folder.file("QY.INI")).WriteValues(key.SecurityValues()));
        MessageRecorder messages;
        bool masked = false;
        QString noticeText;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TGetOpeningPassword *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The box must both mask its text and accept at least 1024 characters, so that long
            // passphrases fit.
            masked = dialog->Pass->echoMode() == QLineEdit::Password && dialog->Pass->maxLength() >= 1024;
            noticeText = dialog->OpeningLabel->text();
            for (const QString &attempt : wrongTries) {
                dialog->Pass->setText(attempt);
                dialog->OKButton->click();
            }
            if (giveUp) {
                dialog->CloseButton->click();
            } else {
                dialog->Pass->setText(passphrase);
                dialog->OKButton->click();
            }
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected); // never leave the test hanging
        });
        DiaryKey opened;
        // AskOpeningPassword fills opened with the diary's key on success, so the key must be
        // strong and equal the one made only when the user did not give up.
        QCOMPARE(AskOpeningPassword(&opened), !giveUp);
        QVERIFY(masked);
        QCOMPARE(noticeText, QStringLiteral("Opening the diary..."));
        // Limits as low as this test's are no version's own: the passphrase
        // may be right and QY.INI's limits lowered, and the message says so.
        QCOMPARE(messages.texts(),
                 QStringList(wrongTries.size(), "Sorry, that is the wrong password, or the key settings in QY.INI "
                                                "(OpsLimit, MemLimit) were lowered since the diary was encrypted."));
        QCOMPARE(opened.IsStrong(), !giveUp);
        if (!giveUp)
            QVERIFY(opened == key);
    }

    // QY.INI's key settings raised after the diary was encrypted (by hand,
    // or by someone who can write the folder), each within what is
    // accepted: a snapshot still holds the same salt and key check under
    // the limits they were made with, so the right passphrase is not taken
    // for a wrong one; the message names the key settings.
    void changedKeySettingsAreNamed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row raises one setting above the limits the key was made with.
        QTest::newRow("operations") << "OpsLimit" << "30";
        QTest::newRow("memory") << "MemLimit" << "16384";
    }
    void changedKeySettingsAreNamed()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        TempProgramFolder folder;
        const QString passphrase = QStringLiteral("the right passphrase");
        SetStrongLimitsForTests(1, 8192);
        const DiaryKey made = DiaryKey::Create(passphrase, nullptr);
        SetStrongLimitsForTests(0, 0);
        QVERIFY(IniFile(folder.file("QY.INI")).WriteValues(made.SecurityValues()));
        // The entry and snapshot are made while QY.INI still matches the key, so the snapshot
        // keeps the original salt and key check.
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntriesFolder() + "20261201.QYE", "{\\rtf1 sealed\\par}", made, nullptr));
        QCOMPARE(MakeSnapshot(QDateTime(QDate(2026, 12, 1), QTime(8, 0)), false, nullptr, nullptr),
                 SnapshotResult::Made);
        // Only now is one setting changed, after the key check and snapshot exist.
        QVERIFY(IniFile(folder.file("QY.INI")).WriteString("Security", key, value));
        MessageRecorder messages;
        WhenModal<TGetOpeningPassword>([&passphrase](TGetOpeningPassword *dialog) {
            QTest::keyClicks(dialog->Pass, passphrase);
            QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
            if (dialog->isVisible())
                dialog->CloseButton->click();
        });
        // Even the right passphrase is refused. The single message must name the setting instead
        // of calling the password wrong: the "memory" row expects "MemLimit=16384" in it.
        QVERIFY(!AskOpeningPassword());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(!messages.last().contains("wrong password"), qPrintable(messages.last()));
        QVERIFY2(messages.last().startsWith("The key settings in QY.INI (OpsLimit="), qPrintable(messages.last()));
        QVERIFY2(messages.last().contains(key + "=" + value), qPrintable(messages.last()));
    }

    void unusableSecuritySectionIsRefused()
    {
        TempProgramFolder folder;
        // This [Security] section has only Cipher and Salt and no key check, so it must be refused
        // with one Error message before any prompt.
        QVERIFY(folder.write("QY.INI", "[Security]\r\nCipher=2\r\nSalt=00\r\n"));
        MessageRecorder messages;
        QVERIFY(!AskOpeningPassword());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().first, MessageKind::Error);
        QVERIFY2(messages.last().contains("[Security] section of QY.INI is damaged"), qPrintable(messages.last()));
    }
};

// QTEST_MAIN creates the QApplication that the dialogs, screens and modal-widget lookups above
// rely on.
QTEST_MAIN(TestOpeningPassword)
#include "tst_openingpassword.moc"
