#include "calendar/Calendar.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "controls/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

class CalendarTable;

// One day cell of the table a screen reader gets.
class CalendarCell : public QAccessibleInterface
{
public:
    CalendarCell(TCalendar *calendar, int row, int column) : calendar_(calendar), row_(row), column_(column) {}

    bool isValid() const override { return !calendar_.isNull(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(calendar_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const int day = calendar_ ? calendar_->DayOfCell(column_, row_ + 1) : 0;
        return t == QAccessible::Name && day > 0 ? calendar_->DayName(day) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!calendar_)
            return QRect();
        const QRect cell = calendar_->CellRect(column_, row_ + 1);
        return QRect(calendar_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const int day = calendar_ ? calendar_->DayOfCell(column_, row_ + 1) : 0;
        if (day == 0) {
            state.disabled = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        if (day == calendar_->Day()) {
            state.selected = true;
            state.focused = calendar_->hasFocus();
        }
        return state;
    }
    // The cell keeps its place to itself on the desktop's bus: a screen
    // reader that knows a cell's row reads the whole row (seven days) each
    // time the row changes, so Up and Down never said which day was chosen.
    // Each day's name says its date, and the table its month.
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }

private:
    QPointer<TCalendar> calendar_;
    int row_, column_;
};

// The calendar as a table of six weeks by seven days; the day names are its
// columns' descriptions.
class CalendarTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit CalendarTable(TCalendar *calendar) : QAccessibleWidget(calendar, QAccessible::Table) {}
    ~CalendarTable() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    TCalendar *calendar() const { return static_cast<TCalendar *>(widget()); }
    // Named by the month it shows, unless the window names it otherwise.
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            //: The calendar's name for a screen reader: a month's name and its year ("December 2026").
            text = TCalendar::tr("%1 %2").arg(QLocale().standaloneMonthName(calendar()->Month()),
                                              QString::number(calendar()->Year()));
        return text;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return Rows * TCalendar::ColCount; }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? cellAt(index / TCalendar::ColCount, index % TCalendar::ColCount)
                                                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint cell = calendar()->CellAt(calendar()->mapFromGlobal(QPoint(x, y)));
        return cell.y() >= 1 ? cellAt(cell.y() - 1, cell.x()) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QPoint cell = calendar()->CellOfDay(calendar()->Day());
        return calendar()->hasFocus() ? cellAt(cell.y() - 1, cell.x()) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= Rows || column < 0 || column >= TCalendar::ColCount)
            return nullptr;
        const int index = row * TCalendar::ColCount + column;
        if (!cells_.contains(index))
            cells_.insert(index, QAccessible::registerAccessibleInterface(
                                     new CalendarCell(calendar(), row, column)));
        return QAccessible::accessibleInterface(cells_.value(index));
    }
    int selectedCellCount() const override { return 1; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        const QPoint cell = calendar()->CellOfDay(calendar()->Day());
        return {cellAt(cell.y() - 1, cell.x())};
    }
    QString columnDescription(int column) const override { return calendar()->CellText(column, 0); }
    QString rowDescription(int) const override { return QString(); }
    int columnCount() const override { return TCalendar::ColCount; }
    int rowCount() const override { return Rows; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

    static constexpr int Rows = TCalendar::RowCount - 1;

private:
    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface *calendarAccessible(const QString &, QObject *object)
{
    if (auto *calendar = qobject_cast<TCalendar *>(object))
        return new CalendarTable(calendar);
    return nullptr;
}

} // namespace

TCalendar::TCalendar(QWidget *parent) : QWidget(parent), date_(Today())
{
    static const bool installed = [] {
        QAccessible::installFactory(calendarAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TCalendar::DayName(int day) const
{
    const QDate date(date_.year(), date_.month(), day);
    QString name = FormatDate(HeadingDateFormat(), date);
    const QString note = DayNote ? DayNote(date) : QString();
    //: A day of the calendar for a screen reader: its date, then what its marks show ("has an entry").
    return note.isEmpty() ? name : tr("%1, %2").arg(name, note);
}

void TCalendar::SetCalendarDate(const QDate &date)
{
    if (!date.isValid())
        return;
    const bool otherMonth = date.year() != date_.year() || date.month() != date_.month();
    const bool shown = date_.isValid() && isVisible();
    date_ = date;
    update();
    if (otherMonth) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        // The bridge gives the new name no words to say: from the month
        // buttons a screen reader hears the month in a notification; in the
        // grid the new day's cell says its whole date.
        if (shown && !hasFocus())
            TAnnouncer::Of(this)->Announce(FormatDate(QStringLiteral("MMMM yyyy"), date_));
    }
    // A screen reader says the day the selection moved to.
    TellSelectedDay(hasFocus());
    emit Changed();
}

void TCalendar::TellSelectedDay(bool focused)
{
    const QPoint cell = CellOfDay(date_.day());
    for (const QAccessible::Event kind : {QAccessible::Selection, QAccessible::Focus}) {
        if (kind == QAccessible::Focus && !focused)
            continue;
        QAccessibleEvent event(this, kind);
        event.setChild((cell.y() - 1) * ColCount + cell.x());
        QAccessible::updateAccessibility(&event);
    }
}

void TCalendar::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus is on the chosen day, not on the month as a whole: a screen
    // reader says that day, and moving from it along its week says only the
    // day moved to (from the month it would read the whole week each time).
    // Told after the focus event of the month, which follows this one.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus()) TellSelectedDay(true); }, Qt::QueuedConnection);
}

void TCalendar::SetStartOfWeek(int day)
{
    startOfWeek_ = qBound(0, day, 6);
    update();
}

void TCalendar::moveTo(const QDate &date)
{
    // The entry file names hold four-digit years.
    if (date.isValid() && date.year() >= 1 && date.year() <= 9999)
        SetCalendarDate(date);
}

void TCalendar::PrevMonth()
{
    moveTo(date_.addMonths(-1));
}

void TCalendar::NextMonth()
{
    moveTo(date_.addMonths(1));
}

void TCalendar::PrevYear()
{
    moveTo(date_.addYears(-1));
}

void TCalendar::NextYear()
{
    moveTo(date_.addYears(1));
}

int TCalendar::firstColumn() const
{
    const int weekday = QDate(date_.year(), date_.month(), 1).dayOfWeek() % 7; // Sunday 0
    return (weekday - startOfWeek_ + 7) % 7;
}

int TCalendar::DayOfCell(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= ColCount || ARow < 1 || ARow >= RowCount)
        return 0;
    const int day = (ARow - 1) * ColCount + ACol - firstColumn() + 1;
    return day >= 1 && day <= date_.daysInMonth() ? day : 0;
}

QPoint TCalendar::CellOfDay(int day) const
{
    const int index = day - 1 + firstColumn();
    return QPoint(index % ColCount, 1 + index / ColCount);
}

QString TCalendar::CellText(int ACol, int ARow) const
{
    if (ARow == 0) {
        if (ACol < 0 || ACol >= ColCount)
            return QString();
        return DateFormats().ShortDayNames.value((startOfWeek_ + ACol) % 7);
    }
    const int day = DayOfCell(ACol, ARow);
    return day > 0 ? QString::number(day) : QString();
}

QRect TCalendar::CellRect(int ACol, int ARow) const
{
    // Each cell keeps one pixel of grid line at its right and bottom.
    const int left = ACol * width() / ColCount;
    const int right = (ACol + 1) * width() / ColCount - 1;
    const int top = ARow * height() / RowCount;
    const int bottom = (ARow + 1) * height() / RowCount - 1;
    return QRect(left, top, right - left, bottom - top);
}

QPoint TCalendar::CellAt(const QPoint &pos) const
{
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= width() || pos.y() >= height())
        return QPoint(-1, -1);
    return QPoint(qMin(pos.x() * ColCount / width(), ColCount - 1),
                  qMin(pos.y() * RowCount / height(), RowCount - 1));
}

QSize TCalendar::sizeHint() const
{
    return QSize(316, 187);
}

void TCalendar::DrawCell(QPainter &painter, int ACol, int ARow, const QRect &ARect, GridDrawState)
{
    painter.fillRect(ARect, painter.brush());
    painter.drawText(ARect, Qt::AlignCenter, CellText(ACol, ARow));
}

void TCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Midlight)); // the grid lines
    const QPoint selected = CellOfDay(date_.day());
    for (int row = 0; row < RowCount; ++row) {
        for (int col = 0; col < ColCount; ++col) {
            GridDrawState state;
            QPalette::ColorRole background = QPalette::Base;
            QPalette::ColorRole text = QPalette::Text;
            if (row == 0) {
                state |= GridDrawFlag::Fixed;
                background = QPalette::Button;
                text = QPalette::ButtonText;
            } else if (QPoint(col, row) == selected) {
                state |= GridDrawFlag::Selected;
                if (hasFocus())
                    state |= GridDrawFlag::Focused;
                background = QPalette::Highlight;
                text = QPalette::HighlightedText;
            }
            const QRect cell = CellRect(col, row);
            painter.save();
            painter.setClipRect(cell);
            painter.setFont(font());
            painter.setBrush(palette().color(background));
            painter.setPen(palette().color(text));
            DrawCell(painter, col, row, cell, state);
            painter.restore();
            if (state & GridDrawFlag::Focused) {
                QStyleOptionFocusRect option;
                option.initFrom(this);
                option.rect = cell;
                option.backgroundColor = palette().color(background);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
            }
        }
    }
}

void TCalendar::selectCellAt(const QPoint &pos)
{
    const QPoint cell = CellAt(pos);
    const int day = DayOfCell(cell.x(), cell.y());
    if (day > 0 && day != date_.day())
        SetCalendarDate(QDate(date_.year(), date_.month(), day));
}

void TCalendar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        selectCellAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void TCalendar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint cell = CellAt(event->position().toPoint());
    if (DayOfCell(cell.x(), cell.y()) == 0)
        return;
    selectCellAt(event->position().toPoint());
    emit DoubleClicked();
}

void TCalendar::keyPressEvent(QKeyEvent *event)
{
    // The arrows move between the day cells of the shown month.
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -ColCount; break;
    case Qt::Key_Down: step = ColCount; break;
    // Page Up and Down page by month, with Ctrl by year; Home and End go
    // to the month's first and last day.
    case Qt::Key_PageUp:
        event->modifiers() & Qt::ControlModifier ? PrevYear() : PrevMonth();
        event->accept();
        return;
    case Qt::Key_PageDown:
        event->modifiers() & Qt::ControlModifier ? NextYear() : NextMonth();
        event->accept();
        return;
    case Qt::Key_Home: step = 1 - date_.day(); break;
    case Qt::Key_End: step = date_.daysInMonth() - date_.day(); break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const int day = date_.day() + step;
    if (day >= 1 && day <= date_.daysInMonth())
        SetCalendarDate(QDate(date_.year(), date_.month(), day));
    event->accept();
}
