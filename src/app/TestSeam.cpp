#include "app/TestSeam.h"

#include "app/MainScreen.h"
#include "base/DateFormats.h"
#include "base/Messages.h"
#include "richtext/WPRichText.h"
#include "store/OpeningPassword.h"
#include "store/PasswordChange.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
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

// The opening prompt, typed into and confirmed as the user does it.
void openWith(const QString &password)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *prompt = qobject_cast<TGetOpeningPassword *>(widget);
        if (prompt && prompt->isVisible()) {
            prompt->Pass->setText(password);
            prompt->OKButton->click();
            if (prompt->isVisible())
                return answer("failed open"); // refused: the prompt stays
            break;
        }
    }
    answer("ok open");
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
    } else if (command == QStringLiteral("strong")) {
        if (!screen->SaveButtonClick())
            return answer("failed strong");
        QString error;
        const DiaryKey newKey = DeriveWhileWaiting([&] { return DiaryKey::Create(argument, &error); });
        if (!newKey.IsStrong()
            || ChangeEntryPassword(screen->EntryKey(), newKey, {}, &error) != PasswordChangeResult::Changed)
            return answer("failed strong " + error.toUtf8());
        screen->StrongKey = newKey;
        screen->UserPassword.clear();
        screen->Cipher = 2;
    } else if (command == QStringLiteral("password")) {
        if (!screen->SaveButtonClick())
            return answer("failed password");
        const DiaryKey newKey(argument == QStringLiteral("\"\"") ? QString() : argument);
        QString error;
        if (ChangeEntryPassword(screen->EntryKey(), newKey, {}, &error) != PasswordChangeResult::Changed)
            return answer("failed password " + error.toUtf8());
        screen->UserPassword = newKey.Password();
        screen->Cipher = 1;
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
