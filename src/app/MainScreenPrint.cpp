// Print Setup, Print and Print to PDF.

#include "app/MainScreen.h"
#include "output/EntryExport.h"

#include "app/Printers.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "base/SafeFile.h"
#include "output/PrintOptions.h"
#include "output/PrintStatusForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

QPrinter *TMainScreen::ChosenPrinter()
{
    if (!printer_)
        printer_ = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (printer_->outputFormat() == QPrinter::NativeFormat) {
        // A printer the program does not offer (the rendering device) is
        // never printed on.
        const QStringList printers = ProgramPrinters();
        if (!printers.isEmpty() && !printers.contains(printer_->printerName()))
            printer_->setPrinterName(printers.first());
    }
    return printer_.get();
}

void TMainScreen::PrintSetup1Click()
{
    if (!SaveButtonClick())
        return;
    if (ProgramPrinters().isEmpty()) {
        ShowInformation(tr("No printers installed"));
        return;
    }
    QPrintDialog dialog(ChosenPrinter(), this);
    dialog.setWindowTitle(tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    PlaceDialog(&dialog);
    dialog.exec(); // the dialog keeps its choices in the printer
}

bool TMainScreen::AskPrintRange(QDate *first, QDate *last, bool *merged)
{
    TPrintOptions options(this);
    options.FromDate = CurrentDate;
    options.ToDate = Today();
    options.OnMarkDays = [this](QStringList &list, int year, int month) {
        MarkEntryDays(list, year, month);
    };
    PlaceDialog(&options);
    if (options.exec() != QDialog::Accepted)
        return false;
    if (options.CurrentOnlyChosen) {
        *first = *last = CurrentDate;
    } else if (options.AllChosen) {
        *first = FirstDiaryRecord();
        *last = LastDiaryRecord();
    } else {
        *first = options.FromDate;
        *last = options.ToDate;
    }
    *merged = options.MergeChosen;
    return true;
}

// True when the whole range was printed.
bool TMainScreen::RunPrintStatus(QPrinter *printer, const QDate &first, const QDate &last,
                                bool merged, bool oneJob, const QString &saveAs)
{
    TPrintStatusForm status(this);
    status.FromDate = first;
    status.ToDate = last;
    status.Merged = merged;
    status.Password = EntryKey();
    status.Printer = printer;
    status.OneJob = oneJob;
    if (!saveAs.isEmpty()) {
        const DiaryKey key = EntryKey();
        status.SaveFile = [printer, saveAs, key](QString *error) {
            QByteArray bytes;
            // The printer's own file is its owner's alone; the PDF of a
            // diary under a password is as well.
            return ReadRegularFile(printer->outputFileName(), &bytes, error)
                && WriteFileAtomically(saveAs, bytes, error, ExportAccess(key));
        };
        status.SavedText = (merged || first == last ? tr("Saved as %1") : tr("Saved as %1, each entry on pages of its own"))
                               .arg(QDir::toNativeSeparators(saveAs));
    }
    PlaceDialog(&status);
    status.exec();
    return !status.CancelRequested && status.Outcome == TEntryPrinting::Result::Completed;
}

void TMainScreen::PrintNowClick()
{
    if (!SaveButtonClick())
        return;
    QCoreApplication::processEvents();
    if (ProgramPrinters().isEmpty()) {
        // Without a printer the pages can still go into a PDF file.
        if (AskConfirmation(tr("No printers installed. Print to PDF instead?")))
            PrintToPdf1Click();
        return;
    }
    QDate first, last;
    bool merged = false;
    if (!AskPrintRange(&first, &last, &merged))
        return;
    QPrinter *printer = ChosenPrinter();
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        // "Print to File" in Print Setup: separate jobs into one file
        // would each replace the last, so every entry goes into the one
        // file, on pages of its own.
        PrintIntoFile(first, last, merged, printer->outputFileName());
        return;
    }
    RunPrintStatus(printer, first, last, merged, false);
    FindDateRecord();
    LoadRichText();
}

void TMainScreen::PrintIntoFile(const QDate &first, const QDate &last, bool merged, const QString &target)
{
    // The pages go to a file of their own first; the chosen file is
    // replaced only by a complete document, before the window says so.
    QTemporaryDir work;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(ChosenPrinter()->pageLayout());
    pdf.setOutputFileName(work.filePath(QStringLiteral("print.pdf")));
    RunPrintStatus(&pdf, first, last, merged, true, target);
    FindDateRecord();
    LoadRichText();
}

void TMainScreen::PrintToPdf1Click()
{
    if (!SaveButtonClick())
        return;
    QCoreApplication::processEvents();
    QDate first, last;
    bool merged = false;
    if (!AskPrintRange(&first, &last, &merged))
        return;

    QString target;
    {
        QFileDialog dialog(this, tr("Print to PDF"), QDir::homePath(), tr("PDF files (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        // The dialog asks before an existing file is replaced.
        dialog.selectFile(QDir::homePath() + QStringLiteral("/Quillary ") + DateToDigits(first)
                          + QLatin1Char('-') + DateToDigits(last) + QStringLiteral(".pdf"));
        PlaceDialog(&dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        target = dialog.selectedFiles().first();
    }

    PrintIntoFile(first, last, merged, target);
}
