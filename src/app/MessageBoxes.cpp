#include "app/MessageBoxes.h"

#include <QTextStream>

#include "base/Messages.h"
#include "base/Placement.h"
#include "controls/WindowFit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// A message box that shows its caption whole and opens over the main window.
class ProgramMessageBox : public QMessageBox
{
public:
    explicit ProgramMessageBox(QWidget *over) : QMessageBox(over) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        fitCaption();
        PlaceDialog(this);
    }
    bool event(QEvent *event) override
    {
        const bool result = QMessageBox::event(event);
        // The box sizes itself to its text whenever it lays itself out; a
        // short text alone would leave the caption cut off in the title bar.
        if (event->type() == QEvent::LayoutRequest && isVisible() && fitCaption())
            PlaceDialog(this);
        return result;
    }

private:
    bool fitCaption()
    {
        const int caption = CaptionWidth(windowTitle());
        if (width() >= caption)
            return false;
        setFixedWidth(caption);
        return true;
    }
};

bool showBox(MessageKind kind, const QString &text)
{
    // The box belongs to the window the user is in (a dialog waiting for
    // its answer above all), so the window manager keeps it above that
    // window; over a window that stays on top, it stays on top as well.
    QPointer<QWidget> active = QApplication::activeModalWidget();
    if (!active)
        active = QApplication::activeWindow();
    ProgramMessageBox box(active);
    // Texts of the older program break lines with a carriage return alone.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    // The captions in the language the program speaks; the buttons' texts
    // are Qt's own (its translation of OK, Yes and No).
    switch (kind) {
    case MessageKind::Information:
        box.setWindowTitle(QCoreApplication::translate("MessageBoxes", "Information"));
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Confirmation:
        box.setWindowTitle(QCoreApplication::translate("MessageBoxes", "Confirm"));
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageKind::Plain:
        box.setWindowTitle(QStringLiteral("Quillary"));
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageKind::Error:
        box.setWindowTitle(QCoreApplication::translate("MessageBoxes", "Error"));
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // Application-modal: every window of the program waits for the answer,
    // and the window that was active gets the focus back afterwards.
    box.setWindowModality(Qt::ApplicationModal);
    if (active && active->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int result = box.exec();
    if (active)
        active->activateWindow();
    return result == QMessageBox::Yes || result == QMessageBox::Ok;
}
} // namespace

void InstallMessageBoxes()
{
    SetMessageHandler(showBox);
}

void PrintMessages()
{
    SetMessageHandler([](MessageKind kind, const QString &text) {
        // Scripts read these names: they stay English in every language.
        static const char *const names[] = {"Information", "Confirm", "Message", "Error"};
        QTextStream(stdout) << names[int(kind)] << ": " << text << Qt::endl;
        return kind != MessageKind::Confirmation;
    });
}
