#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QListWidget;
class TWPRichText;

// One tag the page may offer.
struct TWPTagChoice
{
    QString name;    // without its '#', as the diary writes it
    int entries = 0; // the entries that hold it
};

// Tags completed as they are typed: a '#' typed where a tag may start
// (at the start of a paragraph, after a blank, an opening bracket or a
// quote) opens a list of the diary's tags, most used first, that the
// letters typed after it narrow.  Tab or Enter puts the chosen one in
// (Up, Down, Page Up and Page Down choose), Escape closes the list, and
// any other key goes on into the page.  The list never takes the focus:
// the page hands it the keys it acts on, so no key typed meanwhile is
// lost.  For a screen reader its items are named "walk, 12 entries", and
// the page's Announcement says the item chosen and the tag completed.
class TWPTagCompletion : public QObject
{
    Q_OBJECT
public:
    explicit TWPTagCompletion(TWPRichText *editor);
    ~TWPTagCompletion() override;

    // The tags to offer, asked for each time the list opens.
    void SetChoices(std::function<QList<TWPTagChoice>()> choices) { choices_ = std::move(choices); }

    // A key for the list while it is shown (Tab, Enter, Escape, Up, Down,
    // Page Up, Page Down without Ctrl or Alt): acted on, and true.
    bool TakeKey(QKeyEvent *event);
    bool WantsKey(const QKeyEvent *event) const;
    // After a key went into the page: opens the list at a '#' just typed,
    // narrows it, or closes it.
    void AfterTyping(bool typed);

    bool IsShown() const;
    QListWidget *List() const { return list_; }

    // "walk, 12 entries": an item as a screen reader says it.
    static QString SpokenItem(const TWPTagChoice &choice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where a tag is being typed: the place of its '#' in the document and
    // the letters after it up to the caret.
    bool TypedTag(int *hash, QString *typed) const;
    void Update(bool mayOpen);
    void Place();
    void Close();
    void Complete();
    void SayCurrent();

    TWPRichText *editor_;
    QListWidget *list_;
    std::function<QList<TWPTagChoice>()> choices_;
    QList<TWPTagChoice> offered_; // as the list opened
    int hash_ = -1;               // the '#' the list completes
};
