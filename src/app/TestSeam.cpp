#include "app/TestSeam.h"

#include "app/MainScreen.h"
#include "app/RestoreBackup.h"
#include "base/DateFormats.h"
#include "base/Messages.h"
#include "richtext/WPRichText.h"
#include "store/OpeningPassword.h"
#include "store/PasswordDialog.h"
#include "store/PasswordWarning.h"

#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QCheckBox>
#include <QTimer>
#include <QTextCursor>

#include <cstdio>
#include <unistd.h>

namespace {
void answer(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QPointer<TMainScreen> window;
QStringList waiting; // commands for a window not made yet
// The passphrase this copy was last given (at the prompt or by a change):
// what its user would type as the previous one in "Set Up Password".
QString knownPassphrase;
// What the user would type when a password change asks for the earlier
// password of files written under it.
QString earlierPassword;

// The opening prompt, typed into and confirmed as the user does it.
void openWith(const QString &password)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *prompt = qobject_cast<TGetOpeningPassword *>(widget);
        if (prompt && prompt->isVisible()) {
            // The box wipes what it holds once the key is made: it gets a
            // copy of its own, not the characters kept here.
            const QString kept(password.constData(), password.size());
            prompt->Pass->setText(QString(password.constData(), password.size()));
            prompt->OKButton->click();
            if (prompt->isVisible())
                return answer("failed open"); // refused: the prompt stays
            knownPassphrase = kept;
            return answer("ok open");
        }
    }
    // A prompt may still come before the window does (the start asks for
    // an earlier password after the diary's): looked for again until then.
    if (!window && QCoreApplication::instance()) {
        QTimer::singleShot(50, qApp, [password] { openWith(password); });
        return;
    }
    answer("ok open");
}


// Security > Password as the user takes it: the warning confirmed, the
// previous password and the new one typed into the dialog, OK pressed, and
// any question on the way answered Yes.  Every refusal the menu makes (another
// machine has the diary open, the page cannot be saved) stays.  True when the
// window's key is the new one afterwards.
bool changePassword(TMainScreen *screen, bool strong, const QString &word)
{
    const DiaryKey before = screen->EntryKey();
    auto *driver = new QTimer;
    QObject::connect(driver, &QTimer::timeout, [strong, word, screen] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *warning = qobject_cast<TWarningScreen *>(modal)) {
            warning->OkButton->click();
        } else if (auto *prompt = qobject_cast<TGetOpeningPassword *>(modal)) {
            // The earlier password of files written under it, when the
            // test gave one ("earlier WORD"); else they are left aside.
            if (earlierPassword.isNull()) {
                prompt->CloseButton->click();
            } else {
                prompt->Pass->setText(QString(earlierPassword.constData(), earlierPassword.size()));
                prompt->OKButton->click();
                if (prompt->isVisible())
                    prompt->CloseButton->click();
            }
        } else if (auto *dialog = qobject_cast<TGetPassword *>(modal); dialog && dialog->OKButton->isEnabled()) {
            if (!dialog->property("seamTyped").isNull()) {
                // Still open after OK: it refused, as its message said.
                dialog->CancelButton->click();
                return;
            }
            dialog->setProperty("seamTyped", true);
            // Each box gets its own copy: the dialog wipes what it held.
            const auto copy = [](const QString &text) { return QString(text.constData(), text.size()); };
            if (!dialog->OldPassword->isHidden())
                dialog->OldPassword->setText(copy(screen->Cipher == 2 ? knownPassphrase : screen->UserPassword));
            dialog->StrongBox->setChecked(strong);
            if (word.isEmpty()) {
                dialog->ClearButton->click();
                return;
            }
            dialog->NewPassword->setText(copy(word));
            dialog->ConfirmPassword->setText(copy(word));
            dialog->OKButton->click();
        }
    });
    driver->start(10);
    const MessageHandler previous = SetMessageHandler(nullptr);
    SetMessageHandler([previous](MessageKind kind, const QString &text) {
        if (previous)
            previous(kind, text);
        return true;
    });
    screen->mnuSecurityClick();
    SetMessageHandler(previous);
    driver->stop();
    driver->deleteLater();
    const DiaryKey after = screen->EntryKey();
    const bool changed = !(after == before)
        && (strong ? after.IsStrong()
                   : after.kind() == (word.isEmpty() ? DiaryKey::Kind::None : DiaryKey::Kind::Compatible));
    if (changed && strong)
        knownPassphrase = QString(word.constData(), word.size());
    return changed;
}

// Edit > Templates as the user takes it.  "template save NAME": Save Page
// as Template with the name typed and a replacement confirmed; "template
// list": the menu's Insert items, as captioned ("ok template", then a tab
// before each); "template insert N": the
// N-th of them (from 1).  Answers "failed template: <message>" when the
// window showed an error on the way.
void templateCommand(TMainScreen *screen, const QString &argument)
{
    const QString verb = argument.section(QLatin1Char(' '), 0, 0);
    const QString rest = argument.section(QLatin1Char(' '), 1);
    screen->FillTemplatesMenu();
    QList<QAction *> inserts;
    for (QAction *action : screen->TemplatesMenu->actions())
        if (action->objectName().startsWith(QStringLiteral("InsertTemplate:")))
            inserts << action;
    if (verb == QStringLiteral("list")) {
        QByteArray line = "ok template";
        for (QAction *action : inserts)
            line += '\t' + action->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toUtf8();
        return answer(line);
    }
    QString error;
    const MessageHandler previous = SetMessageHandler([&error](MessageKind kind, const QString &text) {
        if (kind == MessageKind::Error && error.isEmpty())
            error = text;
        return true; // a question (replace the template?) answered Yes
    });
    if (verb == QStringLiteral("save")) {
        auto *driver = new QTimer;
        QObject::connect(driver, &QTimer::timeout, [rest] {
            auto *ask = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!ask || ask->objectName() != QStringLiteral("TemplateNameDialog"))
                return;
            if (auto *box = ask->findChild<QLineEdit *>())
                box->setText(rest);
            ask->accept();
        });
        driver->start(10);
        screen->SaveAsTemplate1Click();
        driver->stop();
        driver->deleteLater();
    } else if (verb == QStringLiteral("insert")) {
        const int n = rest.toInt();
        if (n < 1 || n > inserts.size())
            error = QStringLiteral("no item %1 in Edit > Templates").arg(rest);
        else
            inserts.at(n - 1)->trigger();
    } else {
        error = QStringLiteral("unknown template command");
    }
    SetMessageHandler(previous);
    if (!error.isEmpty())
        return answer("failed template: " + error.toUtf8());
    answer("ok template");
}

void run(const QString &line)
{
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString argument = line.section(QLatin1Char(' '), 1);
    if (command == QStringLiteral("open"))
        return openWith(argument);
    if (!window) {
        waiting << line;
        return;
    }
    TMainScreen *screen = window;
    if (command == QStringLiteral("type")) {
        QTextCursor cursor = screen->WPRichText1->textCursor();
        cursor.insertText(argument);
        screen->WPRichText1->setTextCursor(cursor);
    } else if (command == QStringLiteral("save")) {
        screen->SaveButtonClick();
    } else if (command == QStringLiteral("cancel")) {
        screen->CancelButtonClick();
    } else if (command == QStringLiteral("next")) {
        screen->NextButtonClick();
    } else if (command == QStringLiteral("prev")) {
        screen->PriorButtonClick();
    } else if (command == QStringLiteral("today")) {
        screen->BitBtn1Click();
    } else if (command == QStringLiteral("goto")) {
        const QDate date = ReadDateDigits(argument);
        if (!date.isValid() || !screen->GoToDate(date))
            return answer("failed goto");
    } else if (command == QStringLiteral("delete")) {
        if (screen->WPRichText1->isReadOnly())
            return answer("failed delete");
        // As the button does, its confirmation answered Yes.
        const MessageHandler previous = SetMessageHandler([](MessageKind, const QString &) { return true; });
        screen->DeletebuttonClick();
        SetMessageHandler(previous);
    } else if (command == QStringLiteral("move")) {
        screen->move(argument.section(QLatin1Char(' '), 0, 0).toInt(), argument.section(QLatin1Char(' '), 1, 1).toInt());
    } else if (command == QStringLiteral("state")) {
        QString status = screen->StatusText();
        status.replace(QLatin1Char('\t'), QLatin1Char(' '));
        return answer("state\treadonly=" + QByteArray(screen->WPRichText1->isReadOnly() ? "1" : "0")
                      + "\tnotice=" + screen->PresenceNoticeText().toUtf8() + "\tstatus=" + status.toUtf8());
    } else if (command == QStringLiteral("strong") || command == QStringLiteral("password")) {
        const bool strong = command == QStringLiteral("strong");
        const QString word = argument == QStringLiteral("\"\"") ? QString() : argument;
        if (!changePassword(screen, strong, word))
            return answer("failed " + command.toUtf8());
    } else if (command == QStringLiteral("restore")) {
        // File > Restore from Backup: the newest snapshot, its questions
        // answered Yes; "failed" when nothing was restored.
        bool restored = false;
        auto *driver = new QTimer;
        QObject::connect(driver, &QTimer::timeout, [] {
            if (auto *form = qobject_cast<TRestoreBackupForm *>(QApplication::activeModalWidget()))
                form->RestoreButton->click();
        });
        driver->start(10);
        const MessageHandler previous = SetMessageHandler(nullptr);
        SetMessageHandler([previous, &restored](MessageKind kind, const QString &text) {
            if (previous)
                previous(kind, text);
            if (text.startsWith(QStringLiteral("The diary is as it was on")))
                restored = true;
            return true;
        });
        screen->RestoreFromBackup1Click();
        SetMessageHandler(previous);
        driver->stop();
        driver->deleteLater();
        if (!restored)
            return answer("failed restore");
    } else if (command == QStringLiteral("template")) {
        return templateCommand(screen, argument);
    } else if (command == QStringLiteral("earlier")) {
        earlierPassword = argument;
    } else if (command == QStringLiteral("versions")) {
        // The bar's choices: "versions keepthis|keepother|keepboth".
        screen->RefreshVersionBar();
        const auto how = argument == QStringLiteral("keepthis")  ? TMainScreen::VersionSettling::KeepThis
                       : argument == QStringLiteral("keepother") ? TMainScreen::VersionSettling::KeepOther
                                                                 : TMainScreen::VersionSettling::KeepBoth;
        if (screen->VersionBar->isHidden() || !screen->SettleVersion(how))
            return answer("failed versions");
    } else if (command == QStringLiteral("show")) {
        QString text = screen->WPRichText1->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return answer("page " + DateToDigits(screen->CurrentDate).toUtf8() + ' '
                      + (screen->EntryChanged() ? '1' : '0') + ' ' + text.toUtf8());
    } else if (command == QStringLiteral("quit")) {
        answer("ok quit");
        screen->close();
        return;
    } else {
        return answer("unknown " + line.toUtf8());
    }
    answer("ok " + command.toUtf8());
}
} // namespace

void ListenForTestCommands()
{
    if (qgetenv("QUILLARY_TEST_SEAM") != "stdin")
        return;
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    auto *pending = new QByteArray;
    QObject::connect(notifier, &QObject::destroyed, [pending] { delete pending; });
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier, pending] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            notifier->setEnabled(false); // the test closed its end
            return;
        }
        pending->append(buffer, n);
        qsizetype end;
        while ((end = pending->indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending->left(end));
            pending->remove(0, end + 1);
            run(line);
        }
    });
}

void SetTestCommandWindow(TMainScreen *screen)
{
    window = screen;
    const QStringList lines = waiting;
    waiting.clear();
    for (const QString &line : lines)
        run(line);
}
