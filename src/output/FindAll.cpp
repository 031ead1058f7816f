#include "output/FindAll.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/Placement.h"
#include "base/Preferences.h"
#include "store/EntryFiles.h"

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
#include <QTimer>
#include <QTreeWidget>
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

QString CountText(int entries)
{
    if (entries == 0)
        return QStringLiteral("No entries");
    return entries == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(entries);
}

} // namespace

TFindAllForm::TFindAllForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FindAllForm"));
    setWindowTitle(QStringLiteral("Find All Entries Containing"));

    SearchBox = new QLineEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setPlaceholderText(QStringLiteral("Text to find"));
    SearchBox->setClearButtonEnabled(true);
    WholeWords = new QCheckBox(QStringLiteral("&Whole words"), this);
    WholeWords->setObjectName(QStringLiteral("WholeWords"));
    NewestFirst = new QCheckBox(QStringLiteral("&Newest first"), this);
    NewestFirst->setObjectName(QStringLiteral("NewestFirst"));
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));

    Results = new QTreeWidget(this);
    Results->setObjectName(QStringLiteral("Results"));
    Results->setColumnCount(3);
    Results->setHeaderLabels({QStringLiteral("Date"), QStringLiteral("Matches"), QStringLiteral("Text")});
    Results->setRootIsDecorated(false);
    Results->setUniformRowHeights(true);
    Results->setAllColumnsShowFocus(true);
    Results->setItemDelegateForColumn(2, new SnippetDelegate(Results));
    Results->header()->setStretchLastSection(true);
    Results->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Results->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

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
    connect(Results, &QTreeWidget::itemActivated, this, [this] { OpenCurrent(); });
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
    if (placed_)
        return;
    placed_ = true;
    // Where it was last time, else beside the main window where it fits.
    const IniFile ini(IniFileName());
    if (ini.ReadInteger(PlacementSection(this), QStringLiteral("Bottom"), 0) != 0) {
        RestoreFormPlacement(this, ini);
        return;
    }
    if (QWidget *main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        const QRect screen = ScreenArea();
        QPoint at(frame.right() + 1, frame.top());
        if (at.x() + width() > screen.right())
            at.setX(qMax(screen.left(), frame.left() - width()));
        move(at);
    }
}

void TFindAllForm::closeEvent(QCloseEvent *event)
{
    IniFile ini(IniFileName());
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
    const QDate today = Today();
    const QDate first = FirstDate.isValid() ? FirstDate : EarliestEntryDate(today);
    const QDate last = LastDate.isValid() ? LastDate : LatestEntryDate(today);
    const bool whole = WholeWords->isChecked();
    if (BeforeSearch)
        BeforeSearch();
    const DiaryKey key = Key ? Key() : DiaryKey();
    auto cancel = std::make_shared<std::atomic_bool>(false);
    running_ = cancel;
    CountLabel->setText(QStringLiteral("Searching..."));
    auto *watcher = new QFutureWatcher<QList<EntryMatches>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, text, cancel] {
        watcher->deleteLater();
        if (generation != generation_ || *cancel)
            return;
        running_.reset();
        Show(watcher->result(), text);
    });
    watcher->setFuture(QtConcurrent::run([=] {
        return FindAllEntries(first, last, text, key, whole, cancel.get());
    }));
}

void TFindAllForm::Show(const QList<EntryMatches> &rows, const QString &text)
{
    rows_ = rows;
    shownText_ = text;
    Reorder();
    int readable = 0;
    for (const EntryMatches &m : rows_)
        readable += m.error.isEmpty();
    if (!text.isEmpty())
        CountLabel->setText(CountText(readable));
    emit SearchDone();
}

void TFindAllForm::Reorder()
{
    const QDate current = Results->currentItem()
        ? Results->currentItem()->data(0, DateRole).toDate()
        : QDate();
    Results->clear();
    QList<const EntryMatches *> found, unreadable;
    for (const EntryMatches &m : std::as_const(rows_))
        (m.error.isEmpty() ? found : unreadable).append(&m);
    if (NewestFirst->isChecked())
        std::reverse(found.begin(), found.end());
    QList<QTreeWidgetItem *> items;
    for (const EntryMatches *m : std::as_const(found) + unreadable) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, FormatDate(QStringLiteral("ddddd"), m->date));
        item->setData(0, DateRole, m->date);
        if (m->error.isEmpty()) {
            item->setText(1, QString::number(m->count));
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(2, m->snippet);
            item->setData(2, MatchStartRole, m->snippetMatch);
            item->setData(2, MatchLengthRole, m->matchLength);
        } else {
            item->setText(2, m->error);
            item->setToolTip(2, m->error);
            for (int column = 0; column < 3; ++column)
                item->setForeground(column, palette().brush(QPalette::Disabled, QPalette::Text));
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        items.append(item);
    }
    Results->addTopLevelItems(items);
    for (QTreeWidgetItem *item : std::as_const(items))
        if (item->data(0, DateRole).toDate() == current && (item->flags() & Qt::ItemIsEnabled))
            Results->setCurrentItem(item);
}

QList<QDate> TFindAllForm::ShownDates() const
{
    QList<QDate> dates;
    for (int i = 0; i < Results->topLevelItemCount(); ++i)
        dates << Results->topLevelItem(i)->data(0, DateRole).toDate();
    return dates;
}

void TFindAllForm::OpenCurrent()
{
    QTreeWidgetItem *item = Results->currentItem();
    if (!item && Results->topLevelItemCount() > 0)
        item = Results->topLevelItem(0);
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    Results->setCurrentItem(item);
    emit OpenEntry(item->data(0, DateRole).toDate(), shownText_, WholeWords->isChecked());
}
