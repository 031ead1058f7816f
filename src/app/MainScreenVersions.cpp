// The main window and the other versions of the shown day: the bar across
// the top of the page, Compare, and settling the day.

#include "app/CompareVersions.h"
#include "app/MainScreen.h"

#include "base/DateFormats.h"
#include "base/Messages.h"
#include "controls/Announcer.h"
#include "controls/RingPanel.h"
#include "richtext/RtfReader.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"
#include "store/EntryVersions.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

// Builds the bar as a hidden child of RingPanel1, with its words above a row that holds the list
// and the buttons. RefreshVersionBar later fills it and decides whether it shows.
void TMainScreen::SetUpVersionBar()
{
    VersionBar = new QFrame(RingPanel1);
    VersionBar->setObjectName(QStringLiteral("VersionBar"));
    VersionBar->setFrameShape(QFrame::StyledPanel);
    VersionBar->setAutoFillBackground(true);
    VersionBar->setAccessibleName(tr("Other versions of this day"));
    QPalette palette = VersionBar->palette();
    // The bar takes the tooltip colours so it stands apart from the page. These colours are
    // painted only because autoFillBackground is set above.
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    VersionBar->setPalette(palette);
    // The words on a line of their own above the list and the buttons: in
    // a narrow window a row of all of them squeezed the words into a cut
    // column ("This day / has 4 / other...").
    auto *bar = new QVBoxLayout(VersionBar);
    bar->setContentsMargins(6, 2, 6, 2);
    bar->setSpacing(2);
    auto *layout = new QHBoxLayout;
    VersionLabel = new QLabel(VersionBar);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    // The text can hold machine names and file names, which must not be read as markup.
    VersionLabel->setTextFormat(Qt::PlainText);
    VersionLabel->setWordWrap(true);
    VersionChoice = new QComboBox(VersionBar);
    VersionChoice->setObjectName(QStringLiteral("VersionChoice"));
    VersionChoice->setAccessibleName(tr("Other version"));
    // Alt and a letter no other control of the window takes: the bar is
    // reached from the page without leaving the keyboard.
    CompareButton = new QPushButton(tr("Co&mpare"), VersionBar);
    // (Alt+T is the Insert menu's.)
    KeepThisButton = new QPushButton(tr("&Keep this one"), VersionBar);
    KeepOtherButton = new QPushButton(tr("Keep the &other"), VersionBar);
    KeepBothButton = new QPushButton(tr("Keep &both"), VersionBar);
    // It has no Alt letter, and it shows only while the bar lists versions set aside.
    RemoveAsideButton = new QPushButton(tr("Remove"), VersionBar);
    RemoveAsideButton->setObjectName(QStringLiteral("RemoveAsideButton"));
    RemoveAsideButton->setAccessibleDescription(tr("Removes the version set aside from every machine's list"));
    CompareButton->setObjectName(QStringLiteral("CompareButton"));
    KeepThisButton->setObjectName(QStringLiteral("KeepThisButton"));
    KeepOtherButton->setObjectName(QStringLiteral("KeepOtherButton"));
    KeepBothButton->setObjectName(QStringLiteral("KeepBothButton"));
    bar->addWidget(VersionLabel);
    bar->addLayout(layout);
    layout->addStretch(); // (the buttons at the right while the list is hidden)
    // The stretch factor of 1 lets the list take the free width when it is shown.
    layout->addWidget(VersionChoice, 1);
    for (QPushButton *button : {CompareButton, KeepThisButton, KeepOtherButton, KeepBothButton, RemoveAsideButton}) {
        // With auto-default off, Enter never presses one of these buttons on its own.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    connect(CompareButton, &QPushButton::clicked, this, &TMainScreen::CompareVersionsClick);
    // The three settle buttons share SettleVersion and differ only in the VersionSettling value
    // they pass.
    connect(KeepThisButton, &QPushButton::clicked, this, [this] { SettleVersion(VersionSettling::KeepThis); });
    connect(KeepOtherButton, &QPushButton::clicked, this, [this] { SettleVersion(VersionSettling::KeepOther); });
    connect(KeepBothButton, &QPushButton::clicked, this, [this] { SettleVersion(VersionSettling::KeepBoth); });
    connect(RemoveAsideButton, &QPushButton::clicked, this, &TMainScreen::RemoveAsideVersionClick);
    VersionBar->hide();
}

// Refills the bar for CurrentDate. Versions still to settle come first; when there are none, the
// versions set aside are listed. The label and the button set depend on the mode and the count.
// The bar is shown or hidden, and its words are handed to the screen reader when they are new.
void TMainScreen::RefreshVersionBar()
{
    // Returns at once when SetUpVersionBar has not built the bar yet.
    if (!VersionBar)
        return;
    // The versions to settle; once there are none, those set aside.
    QList<OtherVersion> versions = OtherVersionsOf(CurrentDate);
    const bool aside = versions.isEmpty();
    if (aside)
        versions = SetAsideVersionsOf(CurrentDate);
    // The choice is kept by file name across the refill. When that file is gone, the first item,
    // picked by the first addItem, stays chosen.
    const QString chosen = VersionChoice->currentData().toString();
    VersionChoice->clear();
    for (const OtherVersion &version : versions)
        VersionChoice->addItem(SavedWhere(version), version.fileName);
    const int again = VersionChoice->findData(chosen);
    if (again >= 0)
        VersionChoice->setCurrentIndex(again);
    // With a single version the list is hidden and the label names the version itself. With two
    // versions the list shows, and the label reads "This day has 2 other versions."
    VersionChoice->setVisible(versions.size() > 1);
    if (aside && versions.size() == 1)
        //: %1 says where and when the version was saved.
        VersionLabel->setText(tr("This day has a version set aside, %1.").arg(SavedWhere(versions.first())));
    else if (aside && versions.size() > 1)
        VersionLabel->setText(tr("This day has %n versions set aside.", nullptr, int(versions.size())));
    else if (versions.size() == 1)
        //: %1 says where and when the version was saved.
        VersionLabel->setText(tr("This day has another version, %1.").arg(SavedWhere(versions.first())));
    else if (versions.size() > 1)
        VersionLabel->setText(tr("This day has %n other versions.", nullptr, int(versions.size())));
    // In set-aside mode only "Bring it back" and Remove remain.
    KeepThisButton->setVisible(!aside);
    KeepBothButton->setVisible(!aside);
    KeepOtherButton->setText(aside ? tr("Bring it &back") : tr("Keep the &other"));
    RemoveAsideButton->setVisible(aside);
    // Remove also writes, so a read-only diary disables it like the settle buttons.
    RemoveAsideButton->setEnabled(readOnlyReason_.isEmpty());
    const bool shown = !versions.isEmpty();
    // Settling writes: not in a diary open read-only.
    for (QPushButton *button : {KeepThisButton, KeepOtherButton, KeepBothButton})
        button->setEnabled(readOnlyReason_.isEmpty());
    // isHidden reads the bar's own flag, so a minimized main window does not count as a change.
    // FormResize runs only when the bar appears or disappears.
    if (shown != !VersionBar->isHidden()) {
        VersionBar->setVisible(shown);
        FormResize();
    }
    // A screen reader hears the bar's words when a day with other versions
    // comes, or the words change: with the day's name when that is
    // announced, else on their own (the page's focus says only its name).
    const QString words = shown ? VersionLabel->text() : QString();
    // The words and the date are remembered even when nothing is announced. The same words are
    // told again on another day, but not on each refresh of the same day.
    if (words != barTold_ || CurrentDate != barToldFor_) {
        barTold_ = words;
        barToldFor_ = CurrentDate;
        if (shown && Announcer && isActiveWindow() && !arrivalPending_)
            QTimer::singleShot(0, Announcer, [this, words] {
                if (!VersionBar->isHidden() && VersionLabel->text() == words)
                    Announcer->Announce(words);
            });
    }
}

namespace {
// The version the bar's list has chosen, looked up afresh: the engine may
// have changed the folder since.
bool chosenVersion(const QDate &date, const QString &fileName, OtherVersion *version)
{
    // Both lists are searched, so a version set aside is found as well. A file name that matches
    // neither list returns false and leaves *version untouched.
    for (const OtherVersion &found : OtherVersionsOf(date) + SetAsideVersionsOf(date)) {
        if (found.fileName == fileName) {
            *version = found;
            return true;
        }
    }
    return false;
}
} // namespace

// Looks up the chosen version afresh and writes any unsaved page to disk. It then carries out the
// chosen way of settling. On success it records the date in settledHere_, reloads the day, and
// shows and announces the outcome. On failure it shows the error and refreshes the bar, and it
// returns false.
bool TMainScreen::SettleVersion(VersionSettling how)
{
    OtherVersion version;
    if (!chosenVersion(CurrentDate, VersionChoice->currentData().toString(), &version)) {
        ShowInformation(tr("That version is no longer there."));
        RefreshVersionBar();
        return false;
    }
    // Unsaved writing goes to disk first: it is "this one".
    if (EntryChanged()) {
        QString error;
        if (!SaveRichText(&error)) {
            ShowError(error);
            return false;
        }
        setEntryChanged(false);
    }
    QString error;
    bool settled = false;
    switch (how) {
    case VersionSettling::KeepThis:
        settled = ::KeepThisVersion(version, &error);
        break;
    case VersionSettling::KeepOther:
        settled = ::KeepOtherVersion(version, EntryKey(), &error);
        break;
    case VersionSettling::KeepBoth: {
        QByteArray plain;
        QTextDocument other;
        // A read failure leaves settled false and takes its error text from ReadOtherVersion.
        if (!ReadOtherVersion(version, EntryKey(), &plain, &error))
            break;
        // A parse failure gives its own error text, since RtfReader supplies none.
        if (!RtfReader().Read(plain, &other)) {
            error = tr("%1 cannot be read as an entry.").arg(version.fileName);
            break;
        }
        // The other version follows this one under a rule and a heading.
        QTextCursor cursor(WPRichText1->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat heading;
        heading.setFontWeight(QFont::Bold);
        // On an empty page the rule goes in the first block, with no blank line above it.
        if (!WPRichText1->IsEmpty())
            cursor.insertBlock();
        // The rule is 24 em dashes.
        cursor.insertText(QString(24, QChar(0x2014)));
        cursor.insertBlock();
        // With machine "desk" and a save at 14:05 the bold heading reads "From desk, 14:05".
        // Without a machine name it reads "From the other version, 14:05".
        cursor.insertText(version.machine.isEmpty()
                              ? QStringLiteral("From the other version, %1")
                                    .arg(version.saved.time().toString(QStringLiteral("HH:mm")))
                              : QStringLiteral("From %1, %2")
                                    .arg(version.machine, version.saved.time().toString(QStringLiteral("HH:mm"))),
                          heading);
        cursor.insertBlock();
        // This resets the format so the inserted document does not inherit the bold heading.
        cursor.setCharFormat(QTextCharFormat());
        InsertDocument(&cursor, other);
        // The page is marked changed so SaveRichText writes the merged text. The mark is cleared
        // only once that save succeeds.
        setEntryChanged(true);
        if (!SaveRichText(&error))
            break;
        setEntryChanged(false);
        settled = ::KeepThisVersion(version, &error); // (one set aside stays so)
        break;
    }
    }
    // When the failing step left no error text, a generic message names the file.
    if (!settled) {
        ShowError(error.isEmpty() ? tr("%1 was not settled.").arg(version.fileName) : error);
        RefreshVersionBar();
        return false;
    }
    settledHere_.insert(CurrentDate);
    // The day is read again from disk, so the page shows the text that was kept.
    FindDateRecord();
    LoadRichText();
    // Bringing back a version set aside swaps it with the entry. Settling a fresh version sets the
    // other one aside.
    const QString result = version.setAside ? tr("The version set aside is the entry again; the entry as "
                                                 "it was is set aside, listed on the bar.")
                                            : tr("Settled: the version turned down is set aside, listed "
                                                 "on the bar on every machine.");
    ShowStatus(result);
    // The status line changes in silence for a screen reader.
    if (Announcer)
        Announcer->Announce(result);
    return true;
}

// Acts only on a version set aside; any other choice just refreshes the bar. The question and its
// outcome depend on where the file lies.
void TMainScreen::RemoveAsideVersionClick()
{
    OtherVersion version;
    if (!chosenVersion(CurrentDate, VersionChoice->currentData().toString(), &version) || !version.setAside) {
        RefreshVersionBar();
        return;
    }
    // A file under the entries folder is shared. Removing it takes it off every machine's list,
    // while this machine keeps a copy in the settled-versions folder. Any other file is deleted
    // here alone.
    const bool shared = version.fileName.startsWith(EntriesFolder());
    if (!AskConfirmation(shared ? tr("Remove the version set aside, %1, from the day's list on every "
                                     "machine? This machine keeps it in %2.")
                                      .arg(SavedWhere(version), SettledVersionsFolder())
                                : tr("Delete the version set aside, %1? Only this machine has it.")
                                      .arg(SavedWhere(version))))
        return;
    QString error;
    if (!RemoveSetAsideVersion(version, &error))
        ShowError(error);
    // The bar is refreshed whether the removal succeeded or failed.
    RefreshVersionBar();
}

// Reads and parses the chosen version and shows it beside the page in TCompareVersions. The
// dialog's result then settles the day through SettleVersion, and any other result, such as
// closing the dialog, changes nothing.
void TMainScreen::CompareVersionsClick()
{
    OtherVersion version;
    if (!chosenVersion(CurrentDate, VersionChoice->currentData().toString(), &version)) {
        RefreshVersionBar();
        return;
    }
    QByteArray plain;
    QString error;
    QTextDocument other;
    if (!ReadOtherVersion(version, EntryKey(), &plain, &error) || !RtfReader().Read(plain, &other)) {
        ShowError(error.isEmpty() ? tr("%1 cannot be read as an entry.").arg(version.fileName) : error);
        return;
    }
    TCompareVersions compare(*WPRichText1->document(), tr("This version"), other,
                             tr("The other version, %1").arg(SavedWhere(version)), this);
    const DiaryKey key = EntryKey();
    // The reload callback copies the version and the key, so it needs nothing from the main
    // screen. It returns false when the file can no longer be read or parsed.
    compare.WatchOther(version.fileName, [version, key](QTextDocument *document) {
        QByteArray bytes;
        return ReadOtherVersion(version, key, &bytes, nullptr) && RtfReader().Read(bytes, document);
    });
    switch (compare.exec()) {
    case TCompareVersions::KeepThis:
        SettleVersion(VersionSettling::KeepThis);
        break;
    case TCompareVersions::KeepOther:
        SettleVersion(VersionSettling::KeepOther);
        break;
    case TCompareVersions::KeepBoth:
        SettleVersion(VersionSettling::KeepBoth);
        break;
    default:
        break;
    }
}

// Lists every other version, one row per version, so a day with two other versions has two rows.
// Each row keeps its date in UserRole. Enter, a double click or Open goes to that day.
void TMainScreen::DaysWithTwoVersionsClick()
{
    const QList<OtherVersion> versions = EveryOtherVersion();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("DaysWithTwoVersionsForm"));
    dialog.setWindowTitle(tr("Days with Two Versions"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(versions.isEmpty() ? tr("No day has another version.")
                                                : tr("&Days that have another version, kept by a sync "
                                                     "tool. Enter opens the day:"),
                             &dialog);
    label->setWordWrap(true);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("VersionDays"));
    list->setAccessibleName(tr("Days with two versions"));
    label->setBuddy(list);
    for (const OtherVersion &version : versions) {
        auto *item = new QListWidgetItem(QStringLiteral("%1: %2")
                                             .arg(FormatDate(QStringLiteral("ddd d mmm yyyy"), version.date),
                                                  SavedWhere(version)),
                                         list);
        item->setData(Qt::UserRole, version.date);
    }
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Open)->setEnabled(!versions.isEmpty());
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QDate chosen;
    // The lambda captures by reference, which holds because exec runs and returns within this
    // scope. Nothing happens when no row is current.
    auto open = [&] {
        if (list->currentItem()) {
            chosen = list->currentItem()->data(Qt::UserRole).toDate();
            dialog.accept();
        }
    };
    connect(list, &QListWidget::itemActivated, &dialog, open);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, open);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(460, 300);
    list->setFocus();
    // chosen stays invalid unless the open lambda set it, so closing the dialog goes nowhere.
    if (dialog.exec() == QDialog::Accepted && chosen.isValid())
        GoToDate(chosen);
}

void TMainScreen::TellOtherVersionsAtStart()
{
    QList<QDate> days;
    // Dates are counted once each, so versions on days A, A and B make 2 days.
    for (const OtherVersion &version : EveryOtherVersion()) {
        if (!days.contains(version.date))
            days.append(version.date);
    }
    if (days.isEmpty())
        return;
    // Only a Yes answer opens the list.
    if (AskConfirmation(tr("%n days have another version, kept by a sync tool when it was written on two "
                           "machines. List them?",
                           nullptr, int(days.size()))))
        DaysWithTwoVersionsClick();
}
