#pragma once

#include "output/EntrySearch.h"

#include <QDate>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeView;
class TAnnouncer;
class TFindAllRows;

// "Find All Entries Containing": a window beside the main window that lists
// every entry holding a text, one row each with its date, how often the text
// is in it and a line around the first place.  The list follows the text as
// it is typed; Enter or a double-click on a row asks the main window to show
// that date.  Matching is Find Any's: on the entry's text, without regard to
// case, across formatting.
class TFindAllForm : public QWidget
{
    Q_OBJECT
public:
    explicit TFindAllForm(QWidget *parent = nullptr);
    ~TFindAllForm() override;

    // The key of the entry files as it is now.
    std::function<DiaryKey()> Key;
    // Runs before each search (the main window saves the page, so that the
    // list and Find Any see the same text).
    std::function<void()> BeforeSearch;
    QDate FirstDate;    // the range searched; the whole diary when invalid
    QDate LastDate;

    QLineEdit *SearchBox = nullptr;
    QCheckBox *WholeWords = nullptr;
    QCheckBox *NewestFirst = nullptr;
    QLabel *CountLabel = nullptr;
    TAnnouncer *Announcer = nullptr; // says a new count of entries to a screen reader
    QTreeView *Results = nullptr;

    // Searches now for the text of the box (the list otherwise follows the
    // typing after a short pause).
    void Search();
    // Whether a search is running.
    bool Searching() const { return running_ != nullptr; }
    // The rows' dates in the order shown (readable entries), then the
    // unreadable ones.
    QList<QDate> ShownDates() const;
    // Asks for the date of the current row, or of the first when none is.
    void OpenCurrent();

signals:
    void OpenEntry(const QDate &date, const QString &text, bool wholeWords);
    // A search ended and the list shows its rows.
    void SearchDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void keepClearOfOtherWindows(QWidget *main);
    void Show(const QList<EntryMatches> &rows, const QString &text);
    void Reorder();
    // The rows in the order asked for, the row of a date current again.
    void ShowRows(const QDate &current);
    QDate CurrentDate() const;

    QTimer *pause_ = nullptr;
    std::shared_ptr<std::atomic_bool> running_;
    QList<EntryMatches> rows_;
    TFindAllRows *rowsModel_ = nullptr;
    QString shownText_;
    QString announced_; // the count last said to a screen reader
    int generation_ = 0;
    bool placed_ = false;
};
