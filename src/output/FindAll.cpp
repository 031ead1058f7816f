#include "output/FindAll.h"

#include "base/DateFormats.h"
#include "controls/Announcer.h"
#include "base/IniFile.h"
#include "base/Placement.h"
#include "base/Preferences.h"

#include <QShortcut>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QTimer>
#include <QAbstractTableModel>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int DateRole = Qt::UserRole;
constexpr int MatchStartRole = Qt::UserRole + 1;
constexpr int MatchLengthRole = Qt::UserRole + 2;
constexpr int TypingPauseMs = 250;

// The line of text with the place found in bold.
class SnippetDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const int length = index.data(MatchLengthRole).toInt();
        if (length <= 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        plain.text.clear();
        plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

        const int start = index.data(MatchStartRole).toInt();
        const QStringList parts = {text.left(start), text.mid(start, length), text.mid(start + length)};
        QFont bold = option.font;
        bold.setBold(true);
        const QPalette::ColorRole role = option.state & QStyle::State_Selected
            ? QPalette::HighlightedText
            : QPalette::Text;
        painter->save();
        painter->setPen(option.palette.color(role));
        QRect area = option.rect.adjusted(4, 0, -4, 0);
        painter->setClipRect(area);
        for (int i = 0; i < parts.size() && area.width() > 0; ++i) {
            const QFont &font = i == 1 ? bold : option.font;
            painter->setFont(font);
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            area.setLeft(area.left() + QFontMetrics(font).horizontalAdvance(parts[i]));
        }
        painter->restore();
    }
};

} // namespace

// The rows of the list, made from the results as the view asks for them:
// a diary of thousands of matching entries costs a list of row numbers,
// not thousands of items, and only the rows in sight are ever formatted.
class TFindAllRows : public QAbstractTableModel
{
public:
    explicit TFindAllRows(QWidget *owner) : QAbstractTableModel(owner), owner_(owner) {}

    // The rows shown: the readable entries in the order given, then the
    // unreadable ones.  The model shares the results (a list is copied by
    // reference), so that it never reads a list that is gone: the view asks
    // for rows as late as its window's closing.
    void SetRows(const QList<EntryMatches> &rows, bool newestFirst)
    {
        beginResetModel();
        rows_ = rows;
        order_.clear();
        QList<int> unreadable;
        order_.reserve(rows.size());
        for (int i = 0; i < rows.size(); ++i)
            (rows[i].error.isEmpty() ? order_ : unreadable).append(i);
        if (newestFirst)
            std::reverse(order_.begin(), order_.end());
        order_ += unreadable;
        endResetModel();
    }
    const EntryMatches &Row(int row) const { return rows_[order_[row]]; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(order_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= order_.size())
            return {};
        const EntryMatches &m = Row(index.row());
        const bool readable = m.error.isEmpty();
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            if (column == 0)
                //: A date whose entry's other version (a sync engine's conflict copy) holds the text.
                return m.otherVersion ? TFindAllForm::tr("%1 (other version)").arg(FormatDate(QStringLiteral("ddddd"), m.date))
                                      : FormatDate(QStringLiteral("ddddd"), m.date);
            if (column == 1)
                return readable ? QVariant(QString::number(m.count)) : QVariant();
            return readable ? m.snippet : m.error;
        case Qt::ToolTipRole:
            return column == 2 && !readable ? QVariant(m.error) : QVariant();
        case Qt::AccessibleTextRole: {
            // A screen reader reads a row cell after cell: the date as the
            // page's heading says it, how many matches, the text around the
            // first (the last cell's own text).
            if (column == 0)
                return m.otherVersion
                    ? TFindAllForm::tr("%1 (other version)").arg(FormatDate(HeadingDateFormat(), m.date))
                    : FormatDate(HeadingDateFormat(), m.date);
            if (column == 1)
                return !readable ? QVariant() : QVariant(TFindAllForm::tr("%n matches", nullptr, m.count));
            return {};
        }
        case Qt::TextAlignmentRole:
            return column == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ForegroundRole:
            return readable ? QVariant() : QVariant(owner_->palette().brush(QPalette::Disabled, QPalette::Text));
        case DateRole:
            return m.date;
        case MatchStartRole:
            return column == 2 && readable ? QVariant(m.snippetMatch) : QVariant();
        case MatchLengthRole:
            return column == 2 && readable ? QVariant(m.matchLength) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Row(index.row()).error.isEmpty()
            ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
            : Qt::ItemNeverHasChildren;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *const titles[] = {QT_TRANSLATE_NOOP("TFindAllForm", "Date"),
                                             QT_TRANSLATE_NOOP("TFindAllForm", "Matches"),
                                             QT_TRANSLATE_NOOP("TFindAllForm", "Text")};
        return section >= 0 && section < 3 ? QVariant(TFindAllForm::tr(titles[section])) : QVariant();
    }

private:
    QWidget *owner_;
    QList<EntryMatches> rows_;
    QList<int> order_; // indexes into the results, in the order shown
};

namespace {

// The list's search runs on a thread of its own rather than on the global
// pool, whose threads then all read entries for it: a task on a pool that
// waits for a map on the same pool leaves the map one thread fewer (on two
// cores, the search took 44 ms from a pool thread and 25 ms from here).
QThreadPool &SearchThread()
{
    static QThreadPool pool;
    static const bool one = (pool.setMaxThreadCount(1), true);
    Q_UNUSED(one);
    return pool;
}

QString CountText(int entries)
{
    if (entries == 0)
        return TFindAllForm::tr("No entries");
    return TFindAllForm::tr("%n entries", nullptr, entries);
}

} // namespace

TFindAllForm::TFindAllForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FindAllForm"));
    setWindowTitle(tr("Find All Entries Containing"));
    // Escape closes it, wherever the keys are in it.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setPlaceholderText(tr("Text to find"));
    SearchBox->setAccessibleName(tr("Text to find"));
    SearchBox->setClearButtonEnabled(true);
    WholeWords = new QCheckBox(tr("&Whole words"), this);
    WholeWords->setObjectName(QStringLiteral("WholeWords"));
    NewestFirst = new QCheckBox(tr("&Newest first"), this);
    NewestFirst->setObjectName(QStringLiteral("NewestFirst"));
    CountLabel = new QLabel(this);
    Announcer = new TAnnouncer(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));

    Results = new QTreeView(this);
    Results->setAccessibleName(tr("Entries found"));
    Results->setObjectName(QStringLiteral("Results"));
    rowsModel_ = new TFindAllRows(this);
    rowsModel_->SetRows(rows_, false);
    Results->setModel(rowsModel_);
    Results->setRootIsDecorated(false);
    Results->setUniformRowHeights(true);
    Results->setAllColumnsShowFocus(true);
    Results->setItemDelegateForColumn(2, new SnippetDelegate(Results));
    Results->header()->setStretchLastSection(true);
    Results->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Results->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The dates are of one width and the counts short: their columns are
    // fitted to a few hundred rows, not to every row of a long list.
    Results->header()->setResizeContentsPrecision(200);

    auto *options = new QHBoxLayout;
    options->addWidget(WholeWords);
    options->addWidget(NewestFirst);
    options->addStretch(1);
    options->addWidget(CountLabel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SearchBox);
    layout->addLayout(options);
    layout->addWidget(Results, 1);
    resize(560, 420);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(TypingPauseMs);
    connect(pause_, &QTimer::timeout, this, &TFindAllForm::Search);
    connect(SearchBox, &QLineEdit::textChanged, pause_, qOverload<>(&QTimer::start));
    connect(WholeWords, &QCheckBox::toggled, this, &TFindAllForm::Search);
    connect(NewestFirst, &QCheckBox::toggled, this, &TFindAllForm::Reorder);
    connect(Results, &QTreeView::activated, this, [this] { OpenCurrent(); });
    SearchBox->installEventFilter(this);
}

TFindAllForm::~TFindAllForm()
{
    if (running_)
        *running_ = true; // the search in the background stops soon
}

void TFindAllForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (placed_) {
        // Each time it opens, clear of the palette shown since.
        if (QWidget *main = parentWidget())
            keepClearOfOtherWindows(main);
        return;
    }
    placed_ = true;
    // Where it was last time, else beside the main window where it fits.
    const IniFile ini = PlacementSettings(this);
    if (ini.ReadInteger(PlacementSection(this), QStringLiteral("Bottom"), 0) != 0) {
        RestoreFormPlacement(this, ini);
        if (QWidget *main = parentWidget())
            keepClearOfOtherWindows(main);
        return;
    }
    if (QWidget *main = parentWidget()) {
        const QSize frame = frameGeometry().size() - size(); // the window manager's decoration
        const QRect at = PlaceBeside(main->frameGeometry(), frameGeometry().size(),
                                     minimumSizeHint().width() + frame.width(), ScreenArea());
        resize(at.width() - frame.width(), height());
        move(at.topLeft());
        keepClearOfOtherWindows(main);
    }
}

void TFindAllForm::keepClearOfOtherWindows(QWidget *main)
{
    // The main window's other windows beside it (the Icons palette) stay in
    // view: the list goes beside such a window where the screen has room,
    // else at the main window's other side, else below it.
    const QRect area = ScreenArea();
    for (QWidget *other : main->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == this || !other->isWindow() || !other->isVisible())
            continue;
        const QRect taken = other->frameGeometry();
        const QRect mine = frameGeometry();
        if (!mine.intersects(taken))
            continue;
        const QRect mainFrame = main->frameGeometry();
        if (taken.right() + mine.width() <= area.right())
            move(taken.right() + 1, mine.y());
        else if (mainFrame.left() - mine.width() >= area.left() && mainFrame.right() < taken.left())
            move(mainFrame.left() - mine.width(), mine.y());
        else if (taken.bottom() + minimumSizeHint().height() < area.bottom()) {
            move(mine.x(), taken.bottom() + 1);
            if (frameGeometry().bottom() > area.bottom())
                resize(width(), height() - (frameGeometry().bottom() - area.bottom()));
        }
    }
}

void TFindAllForm::closeEvent(QCloseEvent *event)
{
    IniFile ini = MachineSettings();
    SaveFormPlacement(this, ini);
    QWidget::closeEvent(event);
}

bool TFindAllForm::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the box move through the rows; Enter opens one.
    if (watched == SearchBox && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(Results, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (pause_->isActive() || Searching()) {
                // Enter before the list caught up: search now, then open.
                Search();
                connect(this, &TFindAllForm::SearchDone, this, &TFindAllForm::OpenCurrent,
                        Qt::SingleShotConnection);
            } else {
                OpenCurrent();
            }
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFindAllForm::Search()
{
    pause_->stop();
    if (running_)
        *running_ = true;
    const QString text = SearchBox->text();
    const int generation = ++generation_;
    if (text.isEmpty()) {
        running_.reset();
        Show({}, text);
        CountLabel->clear();
        return;
    }
    // The whole diary: every date an entry's name can have (the search
    // lists the folder once; no look for the first and last entry first).
    const QDate first = FirstDate.isValid() ? FirstDate : QDate(1, 1, 1);
    const QDate last = LastDate.isValid() ? LastDate : QDate(9999, 12, 31);
    const bool whole = WholeWords->isChecked();
    if (BeforeSearch)
        BeforeSearch();
    const DiaryKey key = Key ? Key() : DiaryKey();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    running_ = cancel;
    CountLabel->setText(tr("Searching..."));
    auto *watcher = new QFutureWatcher<QList<EntryMatches>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, text, cancel] {
        watcher->deleteLater();
        if (generation != generation_ || *cancel)
            return;
        running_.reset();
        Show(watcher->result(), text);
    });
    watcher->setFuture(QtConcurrent::run(&SearchThread(), [=] {
        return FindAllEntries(first, last, text, key, whole, cancel.get());
    }));
}

void TFindAllForm::Show(const QList<EntryMatches> &rows, const QString &text)
{
    const QDate current = CurrentDate(); // (while the rows are the old ones)
    rows_ = rows;
    shownText_ = text;
    ShowRows(current);
    int readable = 0;
    for (const EntryMatches &m : rows_)
        readable += m.error.isEmpty();
    if (!text.isEmpty()) {
        CountLabel->setText(CountText(readable));
        // A screen reader says the count where the user types: the search
        // box's description, changed, is spoken for the focused box.
        SearchBox->setAccessibleDescription(CountLabel->text());
        // The desktop's bridge gives the description's change event no words
        // to say, so a new count is announced too.
        if (CountLabel->text() != announced_) {
            announced_ = CountLabel->text();
            Announcer->Announce(announced_);
        }
    }
    emit SearchDone();
}

QDate TFindAllForm::CurrentDate() const
{
    const QModelIndex index = Results->currentIndex();
    return index.isValid() ? index.data(DateRole).toDate() : QDate();
}

void TFindAllForm::Reorder()
{
    ShowRows(CurrentDate());
}

void TFindAllForm::ShowRows(const QDate &current)
{
    rowsModel_->SetRows(rows_, NewestFirst->isChecked());
    if (!current.isValid())
        return;
    for (int row = 0; row < rowsModel_->rowCount(); ++row) {
        const QModelIndex index = rowsModel_->index(row, 0);
        if (index.data(DateRole).toDate() == current && (index.flags() & Qt::ItemIsEnabled)) {
            Results->setCurrentIndex(index);
            break;
        }
    }
}

QList<QDate> TFindAllForm::ShownDates() const
{
    QList<QDate> dates;
    for (int row = 0; row < rowsModel_->rowCount(); ++row)
        dates << rowsModel_->Row(row).date;
    return dates;
}

void TFindAllForm::OpenCurrent()
{
    QModelIndex index = Results->currentIndex();
    if (!index.isValid() && rowsModel_->rowCount() > 0)
        index = rowsModel_->index(0, 0);
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEnabled))
        return;
    Results->setCurrentIndex(index);
    const QDate date = index.data(DateRole).toDate();
    emit OpenEntry(date, shownText_, WholeWords->isChecked());
    // The page opens behind this window, which keeps the focus: a screen
    // reader is told which day the page now holds, as the page names it.
    Announcer->Announce(tr("Entry for %1 opened").arg(FormatDate(HeadingDateFormat(), date)));
}
