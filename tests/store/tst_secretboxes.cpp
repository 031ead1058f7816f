#include "store/PasswordDialog.h"
#include "store/OpeningPassword.h"

#include "TestSupport.h"
#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "base/Placement.h"
#include "base/Preferences.h"
#include "store/DiaryKey.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

// What a screen reader is told while a password or passphrase is typed: the
// text events of a box reach it with what a sighted user sees there (the
// mask's stars for a secret), never the characters typed.
namespace {

struct Heard
{
    QObject *box = nullptr;
    QString added;   // inserted and updated-to text, in order
    QString taken;   // removed and updated-from text, in order
};
Heard heard;

// Stands for the desktop's bridge: whatever reaches it reaches the screen
// reader.  Installed before any box exists, so a handler the program installs
// later passes events on to it.
void Listen(QAccessibleEvent *event)
{
    if (event->object() != heard.box)
        return;
    switch (event->type()) {
    case QAccessible::TextInserted:
        heard.added += static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        heard.taken += static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated: {
        auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        heard.taken += update->textRemoved();
        heard.added += update->textInserted();
        break;
    }
    default:
        break;
    }
}

} // namespace

class TestSecretBoxes : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageRecorder> messages;

private slots:
    void initTestCase()
    {
        QAccessible::installUpdateHandler(Listen);
    }
    void init()
    {
        SetStrongLimitsForTests(1, 8192);
        folder = std::make_unique<TempProgramFolder>();
        messages = std::make_unique<MessageRecorder>();
        SetScreenFacts(QSize(1280, 1024), 96);
    }
    void cleanup()
    {
        heard = Heard();
        messages.reset();
        folder.reset();
        SetScreenFacts(QSize(), 0);
        SetStrongLimitsForTests(0, 0);
    }

    void typingIsHeardAsShown_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("stored"); // the diary's password
        QTest::addColumn<bool>("strong");    // "Strong encryption" ticked at the end
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("secret");
        QTest::newRow("set up: new passphrase") << "setup" << "" << true << "NewPassword" << true;
        QTest::newRow("set up: confirm") << "setup" << "" << true << "ConfirmPassword" << true;
        QTest::newRow("set up: old password") << "setup" << "ABC" << false << "OldPassword" << true;
        QTest::newRow("set up: compatible password, shown as typed")
            << "setup" << "" << false << "NewPassword" << false;
        QTest::newRow("opening prompt") << "opening" << "ABC" << false << "Pass" << true;
    }
    void typingIsHeardAsShown()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, stored);
        QFETCH(bool, strong);
        QFETCH(QString, box);
        QFETCH(bool, secret);
        if (!stored.isEmpty())
            QVERIFY(IniFile(IniFileName()).WriteString("Security", "Password", EncryptString(stored)));
        std::unique_ptr<QDialog> window;
        if (dialog == "setup") {
            auto setup = std::make_unique<TGetPassword>();
            setup->UserPassword = stored;
            window = std::move(setup);
        } else {
            window = std::make_unique<TGetOpeningPassword>();
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *strongBox = window->findChild<QCheckBox *>("StrongBox");
        if (strongBox && strongBox->isChecked() != strong) {
            strongBox->setFocus();
            QTest::keyClick(strongBox, Qt::Key_Space);
        }
        auto *edit = window->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->setFocus();
        heard.box = edit;

        QTest::keyClicks(edit, "SEA 42");
        QCOMPARE(edit->text(), QString("SEA 42"));
        const QString shown = edit->displayText();
        QCOMPARE(shown == edit->text(), !secret);

        // What Qt's line edit reports while it is typed into, taken back and
        // wiped.  Qt sends these only while a screen reader listens (never
        // under the offscreen platform), so they are handed to the handler
        // that is installed, as Qt does then.
        QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(handler);
        QAccessibleTextInsertEvent typed(edit, 0, edit->text());
        handler(&typed);
        QAccessibleTextRemoveEvent erased(edit, 0, edit->text());
        handler(&erased);
        QAccessibleTextUpdateEvent wiped(edit, 0, edit->text(), QString());
        handler(&wiped);
        QCOMPARE(heard.added, shown);
        QCOMPARE(heard.taken, shown + shown);
    }
};

QTEST_MAIN(TestSecretBoxes)
#include "tst_secretboxes.moc"
