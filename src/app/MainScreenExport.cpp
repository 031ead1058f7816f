// Export (RTF, plain text, Markdown, HTML, jrnl) and Import Diary.

#include "app/MainScreen.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "base/ProgramFolder.h"
#include "output/DirectoryListBox.h"
#include "app/ImportDiary.h"
#include "migrate/DiaryExport.h"
#include "migrate/DiaryImport.h"
#include "output/EntryExport.h"
#include "output/EntryTextCache.h"
#include "store/Backups.h"
#include "migrate/ExportOptions.h"
#include "store/ConvertNotify.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>

// The page is saved, then the range, folder and format are asked for. ExportDiary writes the
// entries while a progress window names each date, the result is reported, and the page is loaded
// again.
void TMainScreen::Export1Click()
{
    // If SaveButtonClick reports failure, no dialog opens and nothing is exported.
    if (!SaveButtonClick())
        return;
    QDate first, last;
    QString folder;
    ExportFormat format = ExportFormat::Rtf;
    {
        // The dialog lives only in this block, so it is gone before the export starts. Its range
        // starts as the shown date to today.
        TSaveOptions options(this);
        options.FromDate = CurrentDate;
        options.ToDate = Today();
        // The dialog's calendar fills its list for a year and month through MarkEntryDays.
        options.OnMarkDays = [this](QStringList &list, int year, int month) {
            MarkEntryDays(list, year, month);
        };
        PlaceDialog(&options);
        if (options.exec() != QDialog::Accepted)
            return;
        folder = ExportFolderName(options.DirectoryListBox1->Directory());
        format = options.ChosenFormat();
        // Current only gives one day, the shown date. All gives the first to the last diary
        // record. Otherwise the dialog's own From and To dates are used.
        if (options.CurrentOnlyChosen) {
            first = last = CurrentDate;
        } else if (options.AllChosen) {
            first = FirstDiaryRecord();
            last = LastDiaryRecord();
        } else {
            first = options.FromDate;
            last = options.ToDate;
        }
    }

    ExportResult result;
    {
        TConvertNotify progress;
        progress.WhatAmIdoing->setText(tr("Exporting..."));
        progress.show();
        // Events are processed with user input held back, so the window is painted but no key or
        // click reaches the program mid-export.
        result = ExportDiary(format, first, last, folder, EntryKey(), [&progress](const QDate &date) {
            progress.Status->setText(tr("Processing entry for %1").arg(FormatDate(QStringLiteral("ddddd"), date)));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }

    // The RTF wording is the default. Another format names one file, the folder plus its book
    // name, when it has a book name, and the folder otherwise. With 3 entries written as RTF the
    // text reads "Saved 3 file(s)".
    QString message = tr("Saved %n file(s) as Rich Text Format (RTF)\nto directory: %1", nullptr, result.written)
                          .arg(folder);
    if (format != ExportFormat::Rtf && !ExportBookName(format).isEmpty())
        //: %1 is the format's name, %2 the file.
        message = tr("Saved %n entries as %1\nin the file: %2", nullptr, result.written)
                      .arg(ExportFormatName(format), folder + ExportBookName(format));
    else if (format != ExportFormat::Rtf)
        //: %1 is the format's name, %2 the folder.
        message = tr("Saved %n file(s) as %1\nto directory: %2", nullptr, result.written)
                      .arg(ExportFormatName(format), folder);
    // With 7 failures the count says 7, the first five names follow, and a line of dots stands for
    // the other two. The whole message then comes as an error.
    if (!result.failed.isEmpty()) {
        // Only the files really written are counted; the others are named.
        message += QStringLiteral("\n\n")
                   + tr("%n file(s) could not be written:\n%1", nullptr, int(result.failed.size()))
                         .arg(result.failed.mid(0, 5).join(QLatin1Char('\n')));
        if (result.failed.size() > 5)
            message += QStringLiteral("\n...");
        ShowError(message);
    } else {
        ShowInformation(message);
    }
    // EntryExists is looked up again before LoadRichText reads it, so the page is filled from the
    // file as it is now.
    FindDateRecord();
    LoadRichText();
}

// The import is refused while the page cannot be saved, the diary is read-only or its key is
// stale. Otherwise a snapshot is made, RunImport writes the plan's days, and the page moves to the
// first imported date.
void TMainScreen::ImportDiary1Click()
{
    if (!SaveButtonClick())
        return;
    if (!ReadOnlyReason().isEmpty()) {
        ShowError(ReadOnlyReason());
        return;
    }
    // Never under a key the diary no longer has.
    if (!KeyMatchesDisk()) {
        ShowError(tr("The diary's password was changed on another machine; nothing can be imported "
                     "until the new password is given."));
        // Here the password is asked for at once, not through a zero timer as in SaveRichText.
        CheckSecurityOnDisk();
        return;
    }
    ImportPlan plan;
    {
        TImportDiaryForm form(this, EntryKey());
        PlaceDialog(&form);
        // A cancelled form or a plan with no days ends here, before any snapshot is made.
        if (form.exec() != QDialog::Accepted || form.Plan().days.isEmpty())
            return;
        plan = form.Plan();
    }
    // The lock is kept in a local until the function returns, so it covers the snapshot and the
    // whole import.
    const auto lock = LockSnapshots();
    QString error;
    // The snapshot's name is the diary's data, the same on every machine.
    const QString snapshotName = QStringLiteral("before an import");
    // If the snapshot fails, nothing is imported and the error says why.
    if (MakeSnapshot(Now(), true, nullptr, &error, snapshotName) == SnapshotResult::Failed) {
        ShowError(tr("Nothing was imported: the diary as it is now could not be kept in a snapshot first. %1")
                      .arg(error));
        return;
    }
    ImportOutcome outcome;
    {
        // The progress range runs from 0 to plan.dates(). A minimum duration of 0 shows the window
        // at once.
        QProgressDialog progress(tr("Importing..."), tr("Cancel"), 0, plan.dates(), this);
        progress.setObjectName(QStringLiteral("ImportProgress"));
        progress.setWindowTitle(tr("Import Diary"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        progress.show();
        QFont font(DefaultFontName);
        // A default size of 0 or less gives 10 points.
        font.setPointSize(DefaultFontSize > 0 ? DefaultFontSize : 10);
        // The callback returns false once Cancel is pressed. processEvents is what lets that click
        // be seen between dates.
        outcome = RunImport(plan, EntryKey(), font, [&progress](const QDate &date, int done) {
            progress.setValue(done);
            progress.setLabelText(tr("Importing the entry for %1").arg(FormatDate(QStringLiteral("ddddd"), date)));
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
    }
    // The calendar's marks, the search texts and the page as they are now:
    // the first date imported, to look at what came in.
    ForgetEntryTexts();
    // With nothing written, the shown date stays.
    if (outcome.written > 0)
        CurrentDate = plan.days.first().date;
    FindDateRecord();
    LoadRichText();
    const QString program = ImportProgramName(plan.source.format);
    //: %1 is the program the diary came from.
    QString message = tr("%n dates were imported from %1.", nullptr, outcome.written).arg(program);
    if (outcome.cancelled)
        message += QLatin1Char(' ') + tr("The import was stopped; importing again brings in the rest.");
    //: %1 is the name of the snapshot made before the import, as the Restore from Backup window lists it.
    message += QLatin1Char(' ') + tr("File > Restore from Backup undoes it (the snapshot \"%1\").").arg(snapshotName);
    // Failures and other problems are listed together, five at most, as in the export.
    const QStringList trouble = outcome.failed + outcome.problems;
    if (trouble.isEmpty()) {
        ShowInformation(message);
        return;
    }
    message += QStringLiteral("\n\n")
               + tr("%n thing(s) went wrong:\n%1", nullptr, int(trouble.size()))
                     .arg(trouble.mid(0, 5).join(QLatin1Char('\n')));
    if (trouble.size() > 5)
        message += QStringLiteral("\n...");
    ShowError(message);
}
