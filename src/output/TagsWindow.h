#pragma once

#include "output/EntrySearch.h"
#include "output/Tags.h"

#include <QDate>
#include <QDialog>
#include <QSet>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QThreadPool;
class QTimer;
class QTreeView;
class TAnnouncer;
class TTagRows;
class TTaggedEntryRows;

// "Tags": every tag of the diary with how many entries hold it and the date
// of the last, by use or by name, beside the main window.  Choosing tags
// lists the entries that hold them (all of them, or any) as Find All lists
// its rows; Enter or a double-click on a row asks the main window to show
// that date.  The tags are counted in the background from the texts search
// keeps, and counted again whenever an entry file changes, here or by
// another machine.  A tag is renamed (or merged into another) across the
// diary after saying how many entries change.
class TTagsForm : public QWidget
{
    Q_OBJECT
public:
    explicit TTagsForm(QWidget *parent = nullptr);
    ~TTagsForm() override;

    // The key of the entry files as it is now.
    std::function<DiaryKey()> Key;
    // Runs before the tags are counted at the user's asking and before a
    // rename (the main window saves the page); false stops a rename.
    std::function<bool()> BeforeReading;

    QComboBox *OrderBox = nullptr;
    QTreeView *TagList = nullptr;
    QRadioButton *AllOfThem = nullptr;
    QRadioButton *AnyOfThem = nullptr;
    QLabel *CountLabel = nullptr;
    QTreeView *Entries = nullptr;
    QPushButton *RenameButton = nullptr;
    QPushButton *CloseButton = nullptr;
    TAnnouncer *Announcer = nullptr;

    // Counts the tags again now (after a short pause when they changed on
    // disk).
    void Count();
    bool Counting() const { return counting_ != nullptr; }
    bool Listing() const { return listing_ != nullptr; }
    // The tags as shown, in order.
    const QList<TagSummary> &Tags() const { return tags_; }
    // The tags chosen, as shown.
    QStringList ChosenTags() const;
    // The dates of the entries listed for the choice (readable ones).
    QSet<QDate> ChosenDates() const;
    // Says the choice for a day: "tagged #walk #sea".
    QString ChoiceNote() const;
    // The dates of the rows of the entries list, in order.
    QList<QDate> ShownDates() const;
    // Asks for the date of the current row of the entries list.
    void OpenCurrent();
    // Asks for the new name of the current tag, says how many entries
    // change and, when the user agrees, renames it.
    void RenameCurrent();

signals:
    void OpenEntry(const QDate &date, const QString &tag);
    // The tags were counted and the list shows them.
    void CountDone();
    // The entries of the choice are listed (and its days may be marked).
    void ChoiceListed();
    // A rename wrote entries (the page shown may be one of them).
    void EntriesRewritten();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The tags counted (with the entries that could not be read), or the
    // same in another order.
    void ShowTags(const QList<TagSummary> &tags, const QStringList *unreadable = nullptr);
    QString TagsCountText() const;
    void ListChoice();
    void ShowEntries(const QList<EntryMatches> &rows);
    void SayCurrentTag();
    void SayCurrentEntry();
    void WatchEntries();

    QList<TagSummary> tags_;
    QList<EntryMatches> rows_;
    TTagRows *tagRows_ = nullptr;
    TTaggedEntryRows *entryRows_ = nullptr;
    std::shared_ptr<std::atomic_bool> counting_;
    std::shared_ptr<std::atomic_bool> listing_;
    QThreadPool *thread_ = nullptr;
    QTimer *changed_ = nullptr;   // a pause after the entry files changed
    QTimer *choice_ = nullptr;    // a pause after the choice changed
    QFileSystemWatcher *watcher_ = nullptr;
    QString unreadable_;
    QString pendingChoice_; // the key of a tag to choose once counted
    QString announced_;
    int countGeneration_ = 0;
    int listGeneration_ = 0;
    bool placed_ = false;
    bool recountWhenDone_ = false;
};

// Asks for a tag's new name.  OK is offered once the name is a tag, and
// another than the old one.
class TRenameTagDialog : public QDialog
{
    Q_OBJECT
public:
    TRenameTagDialog(const QString &tag, QWidget *parent = nullptr);

    QLineEdit *NewName = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    // The name typed, without its '#'.
    QString Name() const;

private:
    QString old_;
};
