/*
 * Runs a print job from a dialog that starts it by itself once first shown. The caller fills the
 * public fields, then showEvent queues FormActivate, which takes the merged or the separate path.
 * Each path builds a TEntryPrinting from the form's fields through Printing(), runs it, and copies
 * back the outcome, the page count and the unreadable names. It then reports those names and, on
 * success, shows "Completed" (after SaveFile, when set) and turns Cancel into OK. The per-date
 * callback links the form and the printing: it updates the status, pumps events so Cancel can be
 * clicked, and returns CancelRequested.
 */
#include "output/PrintStatusForm.h"

#include "base/DateFormats.h"
#include "base/Messages.h"
#include "controls/WindowFit.h"
#include "richtext/WPRichText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Qt::CustomizeWindowHint with only Qt::WindowTitleHint gives a title bar without close buttons,
// so the window closes only through CancelButton or Esc (reject).
TPrintStatusForm::TPrintStatusForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("PrintStatusForm"));
    setWindowTitle(tr("Print Status"));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(11);
    setFont(formFont);

    printerstatus = new QLabel(this);
    printerstatus->setObjectName(QStringLiteral("printerstatus"));
    printerstatus->setAlignment(Qt::AlignCenter);
    printerstatus->setWordWrap(true);
    printerstatus->setFixedSize(259, 50);

    SavedAsLabel = new QLabel(this);
    SavedAsLabel->setObjectName(QStringLiteral("SavedAsLabel"));
    SavedAsLabel->setAlignment(Qt::AlignCenter);
    SavedAsLabel->setWordWrap(true);
    // Selectable, so the name of the saved file can be copied.
    SavedAsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    SavedAsLabel->setMaximumWidth(420);
    SavedAsLabel->hide();

    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    CancelButton->setAutoDefault(false);
    connect(CancelButton, &QPushButton::clicked, this, &TPrintStatusForm::CancelButtonClick);

    // The editors the entries pass through; they are never shown.
    WPRichTextAllPurpose = new TWPRichText(this);
    WPRichTextAllPurpose->setObjectName(QStringLiteral("WPRichTextAllPurpose"));
    WPRichTextAllPurpose->hide();
    WPRichTextLoader = new TWPRichText(this);
    WPRichTextLoader->setObjectName(QStringLiteral("WPRichTextLoader"));
    WPRichTextLoader->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(printerstatus, 0, Qt::AlignHCenter);
    layout->addWidget(SavedAsLabel); // the whole width, the text centred in it
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    FitDialog(this, QSize(307, 154));

    // FormCreate
    CancelRequested = false;
    printerstatus->setText(tr("Printing"));
}

void TPrintStatusForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (FirstShow) {
        FirstShow = false;
        // Printing starts once the window is on the screen.
        QMetaObject::invokeMethod(this, &TPrintStatusForm::FormActivate, Qt::QueuedConnection);
    }
}

void TPrintStatusForm::FormActivate()
{
    // The margins go back to 1.0 before every run, whatever the caller set, and Printing() copies
    // these fields into the job.
    TopMargin = LeftMargin = RightMargin = BottomMargin = 1.0;
    if (Merged)
        PrintEntriesMerged();
    else
        PrintEntriesSeperate();
    // Set on every path once the printing call has returned, an error included.
    PrintingDone = true;
}

void TPrintStatusForm::CancelButtonClick()
{
    // After BecomeOK has run, the button closes the window with Accepted. Before that, a click
    // only raises CancelRequested, which AfterDate hands to the printing at its next date, and the
    // window stays open.
    if (okButton_) {
        done(QDialog::Accepted);
        return;
    }
    CancelRequested = true;
    BecomeOK();
    printerstatus->setText(tr("Cancelled"));
}

void TPrintStatusForm::reject()
{
    // Esc follows the button: it asks to cancel while printing, and closes the window only after
    // the button has become OK.
    CancelButtonClick();
}

void TPrintStatusForm::BecomeOK()
{
    okButton_ = true;
    CancelButton->setText(tr("OK"));
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Once printing is over, Enter closes the window too.
    CancelButton->setDefault(true);
    CancelButton->setFocus();
}

TEntryPrinting TPrintStatusForm::Printing()
{
    TEntryPrinting printing;
    printing.AllPurpose = WPRichTextAllPurpose;
    printing.Loader = WPRichTextLoader;
    printing.Printer = Printer;
    printing.FromDate = FromDate;
    printing.ToDate = ToDate;
    printing.Merged = Merged;
    printing.Password = Password;
    printing.OneJob = OneJob;
    printing.Margins.Top = TopMargin;
    printing.Margins.Left = LeftMargin;
    printing.Margins.Right = RightMargin;
    printing.Margins.Bottom = BottomMargin;
    // Called after each date. While a cancel is pending the status is left alone, so "Cancelled"
    // stays on screen.
    printing.AfterDate = [this](const QDate &date) {
        if (!CancelRequested)
            //: %1 is the date of the entry just printed.
            printerstatus->setText(tr("Printed %1").arg(FormatDate(QStringLiteral("ddddd"), date)));
        // Lets the window repaint and Cancel be pressed.
        QCoreApplication::processEvents();
        return CancelRequested;
    };
    return printing;
}

void TPrintStatusForm::TellUnreadable()
{
    if (Unreadable.isEmpty())
        return;
    // %n picks the plural form. With two names the message is the heading for 2 entries, a blank
    // line, then one name per line.
    const QString heading = tr("%n entries could not be read and were not printed:", nullptr, int(Unreadable.size()));
    ShowError(heading + QStringLiteral("\n\n") + Unreadable.join(QLatin1Char('\n')));
}

void TPrintStatusForm::PrintEntriesSeperate()
{
    TEntryPrinting printing = Printing();
    Outcome = printing.PrintEntriesSeperate();
    PagesPrinted = printing.PagesPrinted;
    Unreadable = printing.Unreadable;
    TellUnreadable();
    // On an error the button stays Cancel; pressing it then marks the run cancelled and turns it
    // into OK.
    if (Outcome == TEntryPrinting::Result::Error) {
        // The window stays with its Cancel button.
        ShowError(printing.ErrorText);
        return;
    }
    ShowCompleted();
    BecomeOK();
}

void TPrintStatusForm::PrintEntriesMerged()
{
    TEntryPrinting printing = Printing();
    Outcome = printing.PrintEntriesMerged();
    PagesPrinted = printing.PagesPrinted;
    Unreadable = printing.Unreadable;
    TellUnreadable();
    if (Outcome == TEntryPrinting::Result::Error) {
        // The job has been ended, so the next print command can start one.
        QApplication::beep();
        printerstatus->setText(tr("Error - too many pages"));
        return;
    }
    // Here the button turns to OK before the file is saved, while the separate path saves first;
    // both end with an OK button, even when the save fails.
    BecomeOK();
    ShowCompleted();
}

void TPrintStatusForm::ShowCompleted()
{
    // After a cancel nothing is saved and the status keeps "Cancelled".
    if (CancelRequested)
        return;
    if (SaveFile) {
        QString error;
        if (!SaveFile(&error)) {
            // A failed save is recorded as an error outcome in Outcome, although the button still
            // becomes OK.
            Outcome = TEntryPrinting::Result::Error;
            printerstatus->setText(tr("Not saved"));
            ShowError(error);
            return;
        }
        SavedAsLabel->setText(SavedText);
        SavedAsLabel->show();
        FitDialog(this, QSize(307, 154));
    }
    printerstatus->setText(tr("Completed"));
}
