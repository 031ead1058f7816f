/*
 * Lists every tag in the diary with how many entries hold it and the date of the last one, lists
 * the entries that hold the chosen tags, and renames or merges a tag. Count runs DiaryTags on the
 * window's one-thread pool and hands the result to ShowTags. ShowTags puts the choice back by tag
 * key and calls ListChoice, which runs EntriesWithTags and hands the rows to ShowEntries. Each run
 * has a generation number and a shared cancel flag, so a result that has been overtaken is
 * dropped. Two single-shot timers debounce folder changes (into Count) and selection changes (into
 * ListChoice). RenameCurrent asks for the new name, confirms, calls RenameTag, then recounts with
 * the new name chosen.
 */
#include "output/TagsWindow.h"

#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "controls/Announcer.h"
#include "store/EntryFiles.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Custom roles carry what the display text does not: the entry's date, the tag's key for matching
// rows after a reset, and where the tag lies in the line so the delegate can set it in bold.
constexpr int DateRole = Qt::UserRole;
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int MatchStartRole = Qt::UserRole + 2;
constexpr int MatchLengthRole = Qt::UserRole + 3;

// The line around the tag with the tag in bold, as Find All shows its
// place.
class TagLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the row in three pieces: the text before the tag, the tag in bold, and the rest, each
    // starting where the last one ended. For example, text "ab cdef gh" with start 3 and length 4
    // gives "ab ", "cdef" and " gh".
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int length = index.data(MatchLengthRole).toInt();
        // Rows with no match length, including unreadable rows whose match roles are empty and so
        // read as 0, are drawn as usual.
        if (length <= 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        // With the text emptied, the style draws only the background, selection and focus; the
        // text is then drawn again by hand.
        plain.text.clear();
        plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        const int start = index.data(MatchStartRole).toInt();
        const QStringList parts = {text.left(start), text.mid(start, length), text.mid(start + length)};
        QFont bold = option.font;
        bold.setBold(true);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text));
        // A 4-pixel inset on each side; the clip cuts off any piece that runs past the right edge.
        QRect area = option.rect.adjusted(4, 0, -4, 0);
        painter->setClipRect(area);
        // The loop stops once the left edge has passed the right edge, because no room is left for
        // the later pieces.
        for (int i = 0; i < parts.size() && area.width() > 0; ++i) {
            const QFont &font = i == 1 ? bold : option.font;
            painter->setFont(font);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            // Each piece is measured with the font it was drawn in, so the bold tag's extra width
            // moves the following text along.
            area.setLeft(area.left() + QFontMetrics(font).horizontalAdvance(parts[i]));
        }
        painter->restore();
    }
};

// The long heading form of a date, used in the spoken and tooltip texts; the columns use a shorter
// format string.
QString LongDate(const QDate &date)
{
    return FormatDate(HeadingDateFormat(), date);
}

QString EntriesText(int entries)
{
    // %n picks the plural form for the count.
    return TTagsForm::tr("%n entries", nullptr, entries);
}

// What a screen reader says of a tag's row.
QString TagSentence(const TagSummary &tag)
{
    //: What a screen reader says of a tag: its name, how many entries hold it, the date of the last.
    return TTagsForm::tr("#%1: %2, the last on %3").arg(tag.name, EntriesText(tag.entries), LongDate(tag.last));
}

// The sort is stable. ByUse puts more entries first and breaks ties by NameBefore; ByName compares
// names only.
void SortTags(QList<TagSummary> *tags, TagOrder order)
{
    std::stable_sort(tags->begin(), tags->end(), [order](const TagSummary &a, const TagSummary &b) {
        if (order == TagOrder::ByUse && a.entries != b.entries)
            return a.entries > b.entries;
        return NameBefore(a.name, b.name);
    });
}

// A few names of a list, then how many more.
QString SomeOf(const QStringList &names)
{
    // Eight names at most. With eleven, eight lines are shown followed by "(and 3 more)".
    constexpr int Shown = 8;
    QString text = names.mid(0, Shown).join(QLatin1Char('\n'));
    if (names.size() > Shown)
        text += QLatin1Char('\n') + TTagsForm::tr("(and %n more)", nullptr, int(names.size() - Shown));
    return text;
}

} // namespace

// The tags as the list shows them: the tag, its entries, the date of its
// last entry.
class TTagRows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A model reset drops the view's selection and current row, which is why ShowTags restores
    // them after calling this.
    void SetTags(const QList<TagSummary> &tags)
    {
        beginResetModel();
        tags_ = tags;
        endResetModel();
    }
    // The row must be below rowCount; there is no bounds check here.
    const TagSummary &Tag(int row) const { return tags_[row]; }

    // A flat table: a valid parent has no rows or columns.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(tags_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= tags_.size())
            return {};
        const TagSummary &tag = tags_[index.row()];
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            if (column == 0)
                return QStringLiteral("#") + tag.name;
            if (column == 1)
                return QString::number(tag.entries);
            // The same format string as the date column of the entries list.
            return FormatDate(QStringLiteral("ddddd"), tag.last);
        case Qt::AccessibleTextRole:
            // Each cell in words: the first says the whole row.
            if (column == 0)
                return TagSentence(tag);
            if (column == 1)
                return EntriesText(tag.entries);
            return TTagsForm::tr("the last on %1").arg(LongDate(tag.last));
        case Qt::ToolTipRole:
            return TagSentence(tag);
        case Qt::TextAlignmentRole:
            // The count column is right-aligned; the other columns use the default alignment.
            return column == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case KeyRole:
            // The same key for every spelling TagKey folds together; ShowTags and RenameCurrent
            // compare tags by this key.
            return TagKey(tag.name);
        case DateRole:
            return tag.last;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // QT_TRANSLATE_NOOP only marks the titles for translation; tr translates them when they
        // are returned. Sections outside 0 to 2 get nothing.
        static const char *const titles[] = {QT_TRANSLATE_NOOP("TTagsForm", "Tag"), QT_TRANSLATE_NOOP("TTagsForm", "Entries"),
                                             //: The column of the date of a tag's last entry.
                                             QT_TRANSLATE_NOOP("TTagsForm", "Last")};
        return section >= 0 && section < 3 ? QVariant(TTagsForm::tr(titles[section])) : QVariant();
    }

private:
    QList<TagSummary> tags_;
};

// The entries of the chosen tags: the date and the line around the tag,
// the unreadable ones after them with their reason.
class TTaggedEntryRows : public QAbstractTableModel
{
public:
    // owner_ supplies the palette that greys out unreadable rows.
    explicit TTaggedEntryRows(QWidget *owner) : QAbstractTableModel(owner), owner_(owner) {}

    // Readable rows keep their order and come first, and the unreadable ones follow them. For
    // example, A readable, B unreadable, C readable becomes A, C, B.
    void SetRows(const QList<EntryMatches> &rows)
    {
        beginResetModel();
        rows_.clear();
        QList<EntryMatches> unreadable;
        for (const EntryMatches &m : rows)
            (m.error.isEmpty() ? rows_ : unreadable).append(m);
        rows_ += unreadable;
        endResetModel();
    }
    const EntryMatches &Row(int row) const { return rows_[row]; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const EntryMatches &m = rows_[index.row()];
        const bool readable = m.error.isEmpty();
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            if (column == 0)
                return FormatDate(QStringLiteral("ddddd"), m.date);
            // For an unreadable entry, the text column shows its error instead of a line.
            return readable ? m.snippet : m.error;
        case Qt::AccessibleTextRole:
            if (column == 0)
                return LongDate(m.date);
            return readable ? m.snippet : m.error;
        case Qt::ToolTipRole:
            // Only an unreadable entry's text cell gets a tooltip: its error.
            return column == 1 && !readable ? QVariant(m.error) : QVariant();
        case Qt::ForegroundRole:
            // Unreadable rows are drawn in the disabled text colour.
            return readable ? QVariant() : QVariant(owner_->palette().brush(QPalette::Disabled, QPalette::Text));
        case DateRole:
            return m.date;
        case MatchStartRole:
            // The match roles are empty for unreadable rows and for the date column, so the
            // delegate draws those cells plainly.
            return column == 1 && readable ? QVariant(m.snippetMatch) : QVariant();
        case MatchLengthRole:
            return column == 1 && readable ? QVariant(m.matchLength) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // Unreadable rows can be neither selected nor enabled, and OpenCurrent checks
        // ItemIsEnabled, so they are never opened.
        return Row(index.row()).error.isEmpty() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                                                : Qt::ItemNeverHasChildren;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? TTagsForm::tr("Date") : section == 1 ? TTagsForm::tr("Text") : QVariant();
    }

private:
    QWidget *owner_;
    QList<EntryMatches> rows_;
};

// The Qt::Window flag makes this a separate top-level window even though it has a parent; Escape
// closes it.
TTagsForm::TTagsForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TagsForm"));
    setWindowTitle(tr("Tags"));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto *tagsLabel = new QLabel(tr("&Tags:"), this);
    OrderBox = new QComboBox(this);
    OrderBox->setObjectName(QStringLiteral("OrderBox"));
    OrderBox->addItem(tr("Most used first"));
    OrderBox->addItem(tr("By name"));
    OrderBox->setAccessibleName(tr("Order of the tags"));
    auto *orderLabel = new QLabel(tr("&Order:"), this);
    orderLabel->setBuddy(OrderBox);

    TagList = new QTreeView(this);
    TagList->setObjectName(QStringLiteral("TagList"));
    TagList->setAccessibleName(tr("Tags"));
    tagsLabel->setBuddy(TagList);
    tagRows_ = new TTagRows(this);
    TagList->setModel(tagRows_);
    TagList->setRootIsDecorated(false);
    TagList->setUniformRowHeights(true);
    TagList->setAllColumnsShowFocus(true);
    // Several tags can be chosen at once, always as whole rows.
    TagList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TagList->setSelectionBehavior(QAbstractItemView::SelectRows);
    TagList->header()->setStretchLastSection(false);
    // The tag column takes the spare width; the count and date columns fit their contents.
    TagList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TagList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    TagList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    TagList->setToolTip(tr("Ctrl or Shift with a click or the arrows chooses several tags"));

    AllOfThem = new QRadioButton(tr("A&ll of the chosen tags"), this);
    AllOfThem->setObjectName(QStringLiteral("AllOfThem"));
    AnyOfThem = new QRadioButton(tr("An&y of them"), this);
    AnyOfThem->setObjectName(QStringLiteral("AnyOfThem"));
    // All is the starting mode, so several chosen tags narrow the list.
    AllOfThem->setChecked(true);

    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    Announcer = new TAnnouncer(this);

    auto *entriesLabel = new QLabel(tr("&Entries:"), this);
    Entries = new QTreeView(this);
    Entries->setObjectName(QStringLiteral("Entries"));
    Entries->setAccessibleName(tr("Entries with the chosen tags"));
    entriesLabel->setBuddy(Entries);
    entryRows_ = new TTaggedEntryRows(this);
    Entries->setModel(entryRows_);
    Entries->setRootIsDecorated(false);
    Entries->setUniformRowHeights(true);
    Entries->setAllColumnsShowFocus(true);
    // Only the text column gets the bold-tag delegate.
    Entries->setItemDelegateForColumn(1, new TagLineDelegate(Entries));
    Entries->header()->setStretchLastSection(true);
    Entries->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Up to 200 rows are sampled when fitting the date column to its contents.
    Entries->header()->setResizeContentsPrecision(200);

    RenameButton = new QPushButton(tr("&Rename..."), this);
    RenameButton->setObjectName(QStringLiteral("RenameButton"));
    RenameButton->setToolTip(tr("Rename the tag in every entry, or merge it into another (F2)"));
    CloseButton = new QPushButton(tr("&Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // No button becomes the one that Enter presses, so Enter stays with the lists' activated
    // handlers.
    for (QPushButton *button : {RenameButton, CloseButton})
        button->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(tagsLabel);
    top->addStretch(1);
    top->addWidget(orderLabel);
    top->addWidget(OrderBox);
    auto *combine = new QHBoxLayout;
    combine->addWidget(AllOfThem);
    combine->addWidget(AnyOfThem);
    combine->addStretch(1);
    combine->addWidget(CountLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(RenameButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(TagList, 2);
    layout->addLayout(combine);
    layout->addWidget(entriesLabel);
    layout->addWidget(Entries, 3);
    layout->addLayout(buttons);
    resize(520, 560);

    // The counting and listing run on a thread of the window's own, as
    // Find All's search does, leaving the global pool's threads to read the
    // entries; the window's end waits for it (stopped first).
    thread_ = new QThreadPool(this);
    // With a single thread, a count and a listing never run together; each queued run waits for
    // the one before it.
    thread_->setMaxThreadCount(1);
    changed_ = new QTimer(this);
    changed_->setSingleShot(true);
    // A burst of folder changes, such as a sync writing many files, leads to one count 400 ms
    // after the last change.
    changed_->setInterval(400);
    connect(changed_, &QTimer::timeout, this, &TTagsForm::Count);
    choice_ = new QTimer(this);
    choice_->setSingleShot(true);
    // Selection changes made in quick succession, such as Shift with the arrows, lead to one
    // listing.
    choice_->setInterval(80);
    connect(choice_, &QTimer::timeout, this, &TTagsForm::ListChoice);
    watcher_ = new QFileSystemWatcher(this);
    // Each change restarts the timer, so counting waits until the folder has been quiet for the
    // whole interval.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, changed_, qOverload<>(&QTimer::start));

    // A change of order re-sorts the tags already counted without reading any entry. ShowTags gets
    // no unreadable list, so the earlier unreadable note stays.
    connect(OrderBox, &QComboBox::currentIndexChanged, this, [this] {
        QList<TagSummary> tags = tags_;
        SortTags(&tags, OrderBox->currentIndex() == 1 ? TagOrder::ByName : TagOrder::ByUse);
        ShowTags(tags);
    });
    connect(TagList->selectionModel(), &QItemSelectionModel::selectionChanged, choice_, qOverload<>(&QTimer::start));
    connect(TagList->selectionModel(), &QItemSelectionModel::currentChanged, this, &TTagsForm::SayCurrentTag);
    connect(Entries->selectionModel(), &QItemSelectionModel::currentChanged, this, &TTagsForm::SayCurrentEntry);
    // Toggling one of the two radio buttons turns the other one off, so watching AllOfThem alone
    // sees every change. The listing runs at once, not through the timer.
    connect(AllOfThem, &QRadioButton::toggled, this, [this](bool) { ListChoice(); });
    connect(TagList, &QTreeView::activated, this, [this] {
        // Enter on a tag goes on to its entries.
        if (entryRows_->rowCount() > 0) {
            Entries->setFocus();
            if (!Entries->currentIndex().isValid())
                Entries->setCurrentIndex(entryRows_->index(0, 0));
        }
    });
    connect(Entries, &QTreeView::activated, this, [this] { OpenCurrent(); });
    connect(RenameButton, &QPushButton::clicked, this, &TTagsForm::RenameCurrent);
    // F2 works only while the tag list has focus.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), TagList, nullptr, nullptr, Qt::WidgetShortcut),
            &QShortcut::activated, this, &TTagsForm::RenameCurrent);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    TagList->setFocus();
}

// Raising both cancel flags lets a running DiaryTags or EntriesWithTags stop early; the wait keeps
// any task from outliving the window.
TTagsForm::~TTagsForm()
{
    if (counting_)
        *counting_ = true;
    if (listing_)
        *listing_ = true;
    thread_->waitForDone();
}

void TTagsForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Called on every show, because hiding the window drops the watch.
    WatchEntries();
    if (!placed_) {
        placed_ = true;
        // Where it was last time, else beside the main window where it fits.
        const IniFile ini = PlacementSettings(this);
        // A saved placement is recognised by a nonzero Bottom value.
        if (ini.ReadInteger(PlacementSection(this), QStringLiteral("Bottom"), 0) != 0) {
            RestoreFormPlacement(this, ini);
        } else if (QWidget *main = parentWidget()) {
            // PlaceBeside works in frame sizes; the difference between frame and client converts
            // its width back. The height is left as it is.
            const QSize frame = frameGeometry().size() - size();
            const QRect at = PlaceBeside(main->frameGeometry(), frameGeometry().size(),
                                         minimumSizeHint().width() + frame.width(), ScreenArea());
            resize(at.width() - frame.width(), height());
            move(at.topLeft());
        }
        // Once its frame and its laid-out size are known: a window that
        // cannot be as narrow as the room beside the main window (large
        // text, a small screen) covers part of it rather than reach past
        // the screen's edge.
        QTimer::singleShot(300, this, [this] { KeepFrameOnScreen(this); });
    }
}

// Stops watching and drops any pending count while the window is hidden.
void TTagsForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!watcher_->directories().isEmpty())
        watcher_->removePaths(watcher_->directories());
    changed_->stop();
    // Listeners that read ChosenDates now get an empty set, because it returns nothing for a
    // window that is not visible.
    emit ChoiceListed(); // the days are no longer marked
}

void TTagsForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A file written in place (no rename the folder's watch would see) is
    // counted as it is when the user comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !tags_.isEmpty())
        changed_->start();
}

void TTagsForm::closeEvent(QCloseEvent *event)
{
    // The placement is written to the machine settings when the window closes.
    IniFile ini = MachineSettings();
    SaveFormPlacement(this, ini);
    QWidget::closeEvent(event);
}

void TTagsForm::WatchEntries()
{
    // Every entry file is replaced by a rename into the folder, by this
    // program and by sync tools: the folder's changes are the entries'.
    const QString folder = EntriesFolder();
    // The trailing slash is removed so the path compares equal to what the watcher reports.
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
    // One folder is watched at a time, and a different folder replaces it. A folder that does not
    // exist yet is not watched until a later call finds it.
    if (!watcher_->directories().contains(path) && QFileInfo(path).isDir()) {
        if (!watcher_->directories().isEmpty())
            watcher_->removePaths(watcher_->directories());
        watcher_->addPath(path);
    }
}

// At most one count is in flight. A request made during a count only sets recountWhenDone_, so it
// is run once the current count has finished.
void TTagsForm::Count()
{
    changed_->stop();
    if (counting_) {
        recountWhenDone_ = true;
        return;
    }
    WatchEntries(); // (the folder may have come since)
    // Without a Key callback, an empty DiaryKey is used.
    const DiaryKey key = Key ? Key() : DiaryKey();
    const TagOrder order = OrderBox->currentIndex() == 1 ? TagOrder::ByName : TagOrder::ByUse;
    auto cancel = std::make_shared<std::atomic_bool>(false);
    counting_ = cancel;
    const int generation = ++countGeneration_;
    // The "Counting" text appears only before the first count; a recount keeps the current count
    // on view.
    if (tags_.isEmpty())
        CountLabel->setText(tr("Counting the tags..."));
    using Counted = QPair<QList<TagSummary>, QStringList>;
    auto *watcher = new QFutureWatcher<Counted>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, cancel] {
        watcher->deleteLater();
        // A result from an overtaken or cancelled count is dropped; its watcher is still deleted.
        if (generation != countGeneration_ || *cancel)
            return;
        // Cleared before ShowTags, so a Count started from inside it is not mistaken for a running
        // one.
        counting_.reset();
        const Counted counted = watcher->result();
        ShowTags(counted.first, &counted.second);
        if (recountWhenDone_) {
            recountWhenDone_ = false;
            // The recount goes through the timer, so more changes arriving now are still gathered
            // into one count.
            changed_->start();
        }
    });
    watcher->setFuture(QtConcurrent::run(thread_, [key, order, cancel] {
        QStringList unreadable;
        // The whole date range, so every entry is counted.
        QList<TagSummary> tags = DiaryTags(QDate(1, 1, 1), QDate(9999, 12, 31), key, order, &unreadable, cancel.get());
        return Counted(tags, unreadable);
    }));
}

QString TTagsForm::TagsCountText() const
{
    const QString count = tags_.isEmpty() ? tr("No tags") : tr("%n tags", nullptr, int(tags_.size()));
    // unreadable_ is either empty or starts with a space.
    return count + unreadable_;
}

// The choice and the current row are found again by tag key after the reset. pendingChoice_
// overrides both, so after renaming to "hike", only the row whose key matches TagKey("hike") is
// chosen and made current.
void TTagsForm::ShowTags(const QList<TagSummary> &tags, const QStringList *unreadable)
{
    // The choice and the current tag stay, by their keys, wherever their
    // rows go.
    QSet<QString> chosen;
    for (const QString &tag : ChosenTags())
        chosen.insert(TagKey(tag));
    if (!pendingChoice_.isEmpty())
        chosen = {pendingChoice_}; // the new name of a tag just renamed
    const QModelIndex current = TagList->currentIndex();
    const QString currentKey = !pendingChoice_.isEmpty() ? pendingChoice_
                               : current.isValid()        ? current.data(KeyRole).toString()
                                                          : QString();
    pendingChoice_.clear();

    tags_ = tags;
    {
        // Signals are blocked so that putting the choice back does not start the choice timer or
        // speak a row; ListChoice is called directly further down.
        const QSignalBlocker quiet(TagList->selectionModel());
        tagRows_->SetTags(tags_);
        QItemSelection selection;
        for (int row = 0; row < tagRows_->rowCount(); ++row) {
            const QModelIndex index = tagRows_->index(row, 0);
            const QString key = index.data(KeyRole).toString();
            if (chosen.contains(key))
                selection.select(index, tagRows_->index(row, 2));
            if (key == currentKey)
                TagList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
        // ClearAndSelect removes any chosen tag that is no longer in the list.
        TagList->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        // The keys start at the first tag: Space chooses it, Down the next.
        if (!TagList->currentIndex().isValid() && tagRows_->rowCount() > 0)
            TagList->selectionModel()->setCurrentIndex(tagRows_->index(0, 0), QItemSelectionModel::NoUpdate);
    }
    TagList->viewport()->update(); // (the view heard nothing of the choice put back)
    // A null list, as after a re-sort, keeps the last unreadable note.
    if (unreadable) {
        //: After the count of tags; %1 is the first unreadable entry's reason.
        unreadable_ = unreadable->isEmpty() ? QString()
                    : QLatin1Char(' ') + tr("(%n entries could not be read: %1)", nullptr, int(unreadable->size()))
                                             .arg(unreadable->first());
    }
    const QString count = TagsCountText();
    // The count is announced only when its text changes, so the recount that runs whenever the
    // window is activated stays silent.
    if (count != announced_) {
        announced_ = count;
        Announcer->Announce(count);
    }
    SayCurrentTag();
    // The entries of the choice as they are now.
    ListChoice();
    // CountDone is emitted after the entry listing has been started, not after it has finished.
    emit CountDone();
}

// selectedRows comes in the order the rows were chosen; sorting the row numbers returns the tags
// in list order. Rows past tags_ are skipped.
QStringList TTagsForm::ChosenTags() const
{
    QStringList tags;
    const QModelIndexList rows = TagList->selectionModel()->selectedRows();
    QList<int> numbers;
    for (const QModelIndex &index : rows)
        numbers << index.row();
    std::sort(numbers.begin(), numbers.end());
    for (int row : numbers)
        if (row < tags_.size())
            tags << tags_[row].name;
    return tags;
}

// Only readable entries are returned. The rows are those of the last finished listing, so they can
// lag a listing that is still running.
QSet<QDate> TTagsForm::ChosenDates() const
{
    QSet<QDate> dates;
    if (!isVisible() || ChosenTags().isEmpty())
        return dates;
    for (const EntryMatches &m : rows_)
        if (m.error.isEmpty())
            dates.insert(m.date);
    return dates;
}

// For example, walk and rain with Any chosen give "tagged #walk or #rain".
QString TTagsForm::ChoiceNote() const
{
    QStringList tags = ChosenTags();
    for (QString &tag : tags)
        tag.prepend(QLatin1Char('#'));
    if (tags.isEmpty())
        return QString();
    //: Said of the entries of the chosen tags: "tagged #walk and #rain".
    return tr("tagged %1").arg(tags.join(AllOfThem->isChecked() ? tr(" and ") : tr(" or ")));
}

void TTagsForm::ListChoice()
{
    choice_->stop();
    // The earlier listing is cancelled, and the new generation makes sure its result is dropped
    // even if it finishes.
    if (listing_)
        *listing_ = true;
    const QStringList chosen = ChosenTags();
    const int generation = ++listGeneration_;
    // With no tag chosen, the list is cleared at once without using the thread.
    if (chosen.isEmpty()) {
        listing_.reset();
        ShowEntries({});
        return;
    }
    const DiaryKey key = Key ? Key() : DiaryKey();
    const bool all = AllOfThem->isChecked();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    listing_ = cancel;
    CountLabel->setText(tr("Listing the entries..."));
    auto *watcher = new QFutureWatcher<QList<EntryMatches>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, cancel] {
        watcher->deleteLater();
        if (generation != listGeneration_ || *cancel)
            return;
        listing_.reset();
        ShowEntries(watcher->result());
    });
    // The key, tags and mode are captured by value, so later changes in the window do not reach
    // this run.
    watcher->setFuture(QtConcurrent::run(thread_, [key, chosen, all, cancel] {
        return EntriesWithTags(QDate(1, 1, 1), QDate(9999, 12, 31), key, chosen, all, cancel.get());
    }));
}

void TTagsForm::ShowEntries(const QList<EntryMatches> &rows)
{
    // The current entry is kept by date when the same date is still a readable row; otherwise no
    // row is current.
    const QModelIndex current = Entries->currentIndex();
    const QDate currentDate = current.isValid() ? current.data(DateRole).toDate() : QDate();
    rows_ = rows;
    entryRows_->SetRows(rows_);
    for (int row = 0; currentDate.isValid() && row < entryRows_->rowCount(); ++row) {
        if (entryRows_->Row(row).date == currentDate && entryRows_->Row(row).error.isEmpty()) {
            Entries->setCurrentIndex(entryRows_->index(row, 0));
            break;
        }
    }
    // Unreadable rows are not counted in the number of entries.
    int readable = 0;
    for (const EntryMatches &m : rows_)
        readable += m.error.isEmpty();
    const QStringList chosen = ChosenTags();
    QString text;
    // With no tag chosen, the label shows the tag count again and nothing is announced.
    if (chosen.isEmpty()) {
        text = TagsCountText();
    } else {
        text = readable == 0 ? tr("No entries") : EntriesText(readable);
        //: A count of entries, then the tags they hold: "3 entries tagged #walk".
        Announcer->Announce(tr("%1 %2").arg(text, ChoiceNote()));
    }
    CountLabel->setText(text);
    // The list's description repeats the count and the tags, for a screen reader that reaches the
    // list.
    Entries->setAccessibleDescription(chosen.isEmpty() ? QString() : tr("%1 %2").arg(text, ChoiceNote()));
    SayCurrentEntry();
    emit ChoiceListed();
}

void TTagsForm::SayCurrentTag()
{
    // A screen reader hears the list's current row in its description.
    const QModelIndex index = TagList->currentIndex();
    TagList->setAccessibleDescription(index.isValid() && index.row() < tags_.size() ? TagSentence(tags_[index.row()])
                                                                                   : QString());
}

void TTagsForm::SayCurrentEntry()
{
    const QModelIndex index = Entries->currentIndex();
    // With no current row, the description ShowEntries set is left in place.
    if (!index.isValid() || index.row() >= entryRows_->rowCount())
        return;
    const EntryMatches &m = entryRows_->Row(index.row());
    //: A date and the line of its entry around the tag.
    Entries->setAccessibleDescription(tr("%1: %2").arg(LongDate(m.date), m.error.isEmpty() ? m.snippet : m.error));
}

// Every row is returned, unreadable ones included, in the list's order of readable first, then
// unreadable.
QList<QDate> TTagsForm::ShownDates() const
{
    QList<QDate> dates;
    for (int row = 0; row < entryRows_->rowCount(); ++row)
        dates << entryRows_->Row(row).date;
    return dates;
}

void TTagsForm::OpenCurrent()
{
    QModelIndex index = Entries->currentIndex();
    // Enter with no current row opens the first row.
    if (!index.isValid() && entryRows_->rowCount() > 0)
        index = entryRows_->index(0, 0);
    // Unreadable rows are not enabled, so they are never opened.
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    Entries->setCurrentIndex(index);
    const EntryMatches &m = entryRows_->Row(index.row());
    // The tag is passed as spelled in the entry's line; it is empty when there was no match.
    const QString tag = m.matchLength > 0 ? m.snippet.mid(m.snippetMatch, m.matchLength) : QString();
    emit OpenEntry(m.date, tag);
    Announcer->Announce(tr("Entry for %1 opened").arg(LongDate(m.date)));
}

void TTagsForm::RenameCurrent()
{
    // Renames the current tag, not the chosen ones.
    QModelIndex index = TagList->currentIndex();
    if (!index.isValid() || index.row() >= tags_.size())
        return;
    const TagSummary tag = tags_[index.row()];
    QString to;
    {
        // The dialog is scoped so it is gone before the slow work that follows.
        TRenameTagDialog dialog(tag.name, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        to = dialog.Name();
    }
    // When BeforeReading is set and returns false, nothing is done.
    if (BeforeReading && !BeforeReading())
        return;
    const DiaryKey key = Key ? Key() : DiaryKey();
    // How many entries change: counted now, on the files as they are.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int changing = 0;
    // Counted on the GUI thread, with All set and this tag alone; only readable entries are
    // counted.
    for (const EntryMatches &m : EntriesWithTags(QDate(1, 1, 1), QDate(9999, 12, 31), key, {tag.name}, true))
        changing += m.error.isEmpty();
    QApplication::restoreOverrideCursor();
    const QString undo = tr("A snapshot of the diary is kept first: File > Restore from Backup undoes it.");
    QString question;
    // A merge is a listed tag other than this one that has the new name's key. A new name with
    // this tag's own key is asked as a plain rename.
    const auto into = std::find_if(tags_.cbegin(), tags_.cend(), [&](const TagSummary &other) {
        return TagKey(other.name) == TagKey(to) && TagKey(other.name) != TagKey(tag.name);
    });
    // No entry holds the tag any more, since the files changed after the last count: the user is
    // told, and the list is recounted.
    if (changing == 0) {
        ShowInformation(tr("No entry holds #%1 now.").arg(tag.name));
        Count();
        return;
    }
    if (into != tags_.cend())
        //: %3 and %4 are counts of entries ("3 entries"), %5 says how to undo it.
        question = tr("Merge #%1 into #%2? #%1 becomes #%2 in %3; #%2 is in %4 already. %5")
                       .arg(tag.name, into->name, EntriesText(changing), EntriesText(into->entries), undo);
    else
        //: %3 is a count of entries ("3 entries"), %4 says how to undo it.
        question = tr("Rename #%1 to #%2 in %3? %4").arg(tag.name, to, EntriesText(changing), undo);
    if (!AskConfirmation(question))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs on the GUI thread under the wait cursor.
    const TagRename outcome = RenameTag(tag.name, to, key);
    QApplication::restoreOverrideCursor();
    // Emitted whenever any entry was written, before any report is shown.
    if (outcome.written > 0)
        emit EntriesRewritten();
    if (!outcome.error.isEmpty()) {
        ShowError(tr("#%1 was not renamed: the diary as it is could not be kept in a snapshot first: %2")
                      .arg(tag.name, outcome.error));
        return;
    }
    //: %3 is a count of entries ("3 entries").
    QString report = tr("#%1 is now #%2 in %3.").arg(tag.name, to, EntriesText(outcome.written));
    if (!outcome.failed.isEmpty())
        report += QStringLiteral("\n\n") + tr("Not written, each as it was (%1):\n%2")
                      .arg(outcome.failed.size())
                      .arg(SomeOf(outcome.failed));
    if (!outcome.leftAsIs.isEmpty()) {
        QStringList dates;
        for (const QString &file : outcome.leftAsIs) {
            // A file whose base name parses as yyyyMMdd is shown as its long date; any other is
            // shown by its file name.
            const QDate date = QDate::fromString(QFileInfo(file).completeBaseName(), QStringLiteral("yyyyMMdd"));
            dates << (date.isValid() ? LongDate(date) : file);
        }
        report += QStringLiteral("\n\n")
                  + tr("Left as they are, the tag written there in pieces of different formatting "
                       "(rename it on the page): %1:\n%2")
                      .arg(dates.size())
                      .arg(SomeOf(dates));
    }
    // The report is shown as an error whenever any entry failed to be written.
    if (outcome.failed.isEmpty())
        ShowInformation(report);
    else
        ShowError(report);
    // The recount chooses the new name and makes it current, whether it was renamed or merged
    // into.
    pendingChoice_ = TagKey(to);
    Count();
}

// --- the new name --------------------------------------------------------

TRenameTagDialog::TRenameTagDialog(const QString &tag, QWidget *parent) : QDialog(parent), old_(tag)
{
    // OK starts disabled, since the text starts as the old name.
    setObjectName(QStringLiteral("RenameTagDialog"));
    setWindowTitle(tr("Rename Tag"));
    auto *label = new QLabel(tr("&New name of #%1 (a tag that exists merges the two):").arg(tag), this);
    label->setWordWrap(true);
    NewName = new QLineEdit(tag, this);
    NewName->setObjectName(QStringLiteral("NewName"));
    label->setBuddy(NewName);
    NewName->setAccessibleName(tr("New name of #%1").arg(tag));
    // The old name is selected, so typing replaces it.
    NewName->selectAll();
    auto *buttons = new QDialogButtonBox(this);
    OKButton = buttons->addButton(QDialogButtonBox::Ok);
    CancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    OKButton->setEnabled(false);
    auto *hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("Hint"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(NewName);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    connect(NewName, &QLineEdit::textChanged, this, [this, hint] {
        const QString name = Name();
        // OK needs a valid name that differs from the old one character for character, so a change
        // of case alone counts. The hint appears only when something was typed that is not a tag.
        const bool ok = !name.isEmpty() && name != old_;
        OKButton->setEnabled(ok);
        hint->setText(name.isEmpty() && !NewName->text().trimmed().isEmpty()
                          ? tr("A tag is one word of letters, digits, - and _, with a letter.")
                          : QString());
        NewName->setAccessibleDescription(hint->text());
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TRenameTagDialog::Name() const
{
    // The handler above treats an empty result as text that is not a tag.
    return TagName(NewName->text());
}
