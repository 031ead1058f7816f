// The Tags window beside the main window: opening it, going to a tagged
// entry, and the tagged days marked on the calendar and the year map.

#include "app/MainScreen.h"

#include "base/Messages.h"
#include "output/TagsWindow.h"

#include <QTreeView>

void TMainScreen::Tags1Click()
{
    if (!TagsForm) {
        TagsForm = new TTagsForm(this);
        TagsForm->Key = [this] { return EntryKey(); };
        TagsForm->BeforeReading = [this] {
            // A rename writes entries: not in a diary opened read-only, and
            // only once the page is saved, so that its tags are renamed too.
            if (!ReadOnlyReason().isEmpty()) {
                ShowInformation(tr("The diary is open read-only: %1").arg(ReadOnlyReason()));
                return false;
            }
            return SaveButtonClick();
        };
        connect(TagsForm, &TTagsForm::OpenEntry, this, &TMainScreen::TagsOpenEntry);
        // The page shows its entry renamed, as this program wrote it (not as
        // a change come from another machine).
        connect(TagsForm, &TTagsForm::EntriesRewritten, this, [this] {
            if (!EntryChanged()) {
                FindDateRecord();
                LoadRichText();
            }
        });
    }
    // The page as it stands is counted.
    SaveButtonClick();
    TagsForm->show();
    TagsForm->raise();
    TagsForm->activateWindow();
    TagsForm->TagList->setFocus();
    TagsForm->Count();
}

void TMainScreen::TagsOpenEntry(const QDate &date, const QString &tag)
{
    if (!GoToDate(date))
        return;
    if (!tag.isEmpty())
        SelectFoundText(tag, false);
}

QSet<QDate> TMainScreen::TaggedDays(QString *note) const
{
    if (!TagsForm)
        return {};
    const QSet<QDate> days = TagsForm->ChosenDates();
    if (note)
        *note = days.isEmpty() ? QString() : TagsForm->ChoiceNote();
    return days;
}
