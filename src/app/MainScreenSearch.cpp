// Find Any Entry Containing, Find Next Entry Containing and the list of
// all entries containing a text.

#include "app/MainScreen.h"
#include "output/OnThisDayForm.h"
#include "output/StatisticsWindow.h"

#include <QCheckBox>

#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/Preferences.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "output/EntrySearch.h"
#include "output/FindAll.h"
#include "output/LookForAll.h"
#include "richtext/RtfFormat.h"
#include "richtext/WPRichText.h"
#include "store/ConvertNotify.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>

void TMainScreen::mnuFindentrycontainingClick()
{
    if (!SaveButtonClick())
        return;
    const QDate remembered = CurrentDate;
    QString text;
    {
        TLookForAll dialog(this);
        PlaceDialog(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return;
        text = dialog.LookForText->text();
    }
    if (!text.isEmpty()) {
        const QDate last = LastDiaryRecord();
        const QDate first = FirstDiaryRecord();
        CurrentDate = first;
        SearchText = text;
        SearchFound = false;
        scanForSearchText(first, last);
    }
    finishSearch(remembered);
}

void TMainScreen::mnuFindNextBigClick()
{
    if (!SaveButtonClick())
        return;
    const QDate remembered = CurrentDate;
    const QDate last = LastDiaryRecord();
    CurrentDate = CurrentDate.addDays(1);
    SearchFound = false;
    scanForSearchText(CurrentDate, last);
    finishSearch(remembered);
}

void TMainScreen::scanForSearchText(const QDate &first, const QDate &last)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TConvertNotify progress;
    progress.WhatAmIdoing->setText(tr("Searching..."));
    progress.show();
    // The scan walks the current date: nothing the user does may move it
    // meanwhile, so only painting gets through.
    // The window says which entry is being read, ten times a second at
    // most: setting its text and painting it for every one of thousands of
    // entries would take longer than reading them.
    QElapsedTimer shown;
    const SearchResult result = SearchEntries(first, last, SearchText, EntryKey(),
                                              [&progress, &shown](const QDate &date) {
        if (shown.isValid() && shown.elapsed() < 100)
            return;
        shown.start();
        progress.Status->setText(tr("Processing entry for %1").arg(FormatDate(QStringLiteral("ddddd"), date)));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (result.found) {
        SearchFound = true;
        CurrentDate = result.date;
    }
    foundInOtherVersion_ = result.found && result.inOtherVersion;
    if (!result.unreadable.isEmpty()) {
        QStringList dates;
        for (const QDate &date : result.unreadable)
            dates << FormatDate(QStringLiteral("ddddd"), date);
        //: %1 lists the dates, %2 says why the first could not be read.
        ShowError(tr("These entries could not be read and were not searched: %1. %2")
                      .arg(dates.join(QStringLiteral(", ")), result.errors.first()));
    }
}

void TMainScreen::finishSearch(const QDate &remembered)
{
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    MenuItem(QStringLiteral("mnuFindNextBig"))->setEnabled(SearchFound);
    if (!SearchFound) {
        CurrentDate = remembered;
        ShowInformation(tr("No matches"));
        // The page was saved before the search and still shows this date:
        // it stays as it is, the caret where the user left it, unless its
        // file changed meanwhile.
        FindDateRecord();
        CheckEntryOnDisk();
        return;
    }
    FindDateRecord();
    LoadRichText();
    if (SearchFound && foundInOtherVersion_)
        ShowStatus(tr("Found in the other version of this day: Compare on the bar shows it."));
    else if (SearchFound)
        SelectFoundText(SearchText, false);
}

void TMainScreen::SelectFoundText(const QString &text, bool wholeWords)
{
    WPRichText1->moveCursor(QTextCursor::Start);
    if (WPRichText1->find(text, wholeWords ? QTextDocument::FindWholeWords : QTextDocument::FindFlags()))
        return;
    // A footnote's text is the entry's too, and the search found it there:
    // the mark of the first note that holds it is selected (its tooltip
    // shows the note).
    QTextDocument *document = WPRichText1->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString note = fragment.charFormat().stringProperty(RtfFormat::FootnoteText);
            if (note.isEmpty() || MatchPlaces(note, text, wholeWords).isEmpty())
                continue;
            QTextCursor mark(document);
            mark.setPosition(fragment.position());
            mark.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            WPRichText1->setTextCursor(mark);
            return;
        }
    }
}

void TMainScreen::mnuFindAllClick()
{
    if (!FindAllForm) {
        FindAllForm = new TFindAllForm(this);
        FindAllForm->Key = [this] { return EntryKey(); };
        FindAllForm->BeforeSearch = [this] { SaveButtonClick(); };
        connect(FindAllForm, &TFindAllForm::OpenEntry, this, &TMainScreen::FindAllOpenEntry);
    }
    // The words selected on the page are a good start.
    const QString selected = WPRichText1->textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) && selected.size() < 100)
        FindAllForm->SearchBox->setText(selected);
    FindAllForm->show();
    FindAllForm->raise();
    FindAllForm->activateWindow();
    FindAllForm->SearchBox->setFocus();
    FindAllForm->SearchBox->selectAll();
    if (!FindAllForm->SearchBox->text().isEmpty())
        FindAllForm->Search();
}

void TMainScreen::FindAllOpenEntry(const QDate &date, const QString &text, bool wholeWords)
{
    if (!GoToDate(date))
        return;
    SelectFoundText(text, wholeWords);
    // Find Next goes on from here, as after Find Any.
    SearchText = text;
    SearchFound = true;
    MenuItem(QStringLiteral("mnuFindNextBig"))->setEnabled(true);
}

void TMainScreen::OnThisDay1Click()
{
    OnThisDayOf(CurrentDate);
}

void TMainScreen::OnThisDayOf(const QDate &day)
{
    if (!SaveButtonClick())
        return;
    QStringList errors;
    const QList<EarlierEntry> entries = EntriesOnThisDay(day, EntryKey(), 3, &errors, true);
    if (!errors.isEmpty())
        ShowError(errors.mid(0, 5).join(QLatin1Char('\n')));
    QDate chosen;
    {
        TOnThisDayForm form(day, entries, this);
        const bool atStart = OnThisDayAtStart();
        form.AtStartBox->setChecked(atStart);
        PlaceDialog(&form);
        const bool accepted = form.exec() == QDialog::Accepted;
        if (form.AtStartBox->isChecked() != atStart) {
            IniFile ini(IniFileName());
            if (!ini.WriteBool(QStringLiteral("On This Day"), QStringLiteral("AtStart"), form.AtStartBox->isChecked()))
                ShowError(ini.ErrorString());
        }
        if (!accepted)
            return;
        chosen = form.Chosen();
    }
    if (chosen.isValid())
        GoToDate(chosen);
}

void TMainScreen::DiaryStatistics1Click()
{
    // The page as it stands is counted.
    if (!SaveButtonClick())
        return;
    QDate chosen;
    {
        TStatisticsForm form(EntryKey(), CurrentDate, this);
        QString taggedNote;
        const QSet<QDate> tagged = TaggedDays(&taggedNote);
        if (!tagged.isEmpty())
            form.MarkDays(tagged, taggedNote);
        PlaceDialog(&form);
        if (form.exec() != QDialog::Accepted)
            return;
        chosen = form.Chosen();
    }
    if (chosen.isValid())
        GoToDate(chosen);
}
