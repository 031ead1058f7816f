/*
 * Draws one year of the diary as a grid of day squares, a column for each week and a row for each
 * weekday, shaded from the YearShades given to SetYear, and makes it usable by mouse, keys,
 * tooltips and screen readers. Origin, Square and FirstDayOffset set all the geometry, so SquareOf
 * and DateAt undo each other, and Paint draws the same picture on screen and into Picture. Focus
 * keeps focused_ inside the shown year, refreshes the accessible description and announces moves
 * through TellFocusedDay. For screen readers an installed factory gives the widget a list whose
 * day items are made when first asked for and then kept by index.
 */
#include "output/HeatMap.h"

#include "base/DateFormats.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

namespace {

// One day of the year map as a screen reader gets it: a list item named by
// its date and its entry's words.
class HeatMapDay : public QAccessibleInterface
{
public:
    // index is the day's place in the year counted from 0 on 1 January; the QPointer turns null
    // when the map is deleted, so the item then reports itself invalid.
    HeatMapDay(THeatMap *map, int index) : map_(map), index_(index) {}

    // The year is read from the map on each call, so index 59 is 1 March in a common year and 29
    // February in a leap year.
    QDate date() const { return map_ ? QDate(map_->Year(), 1, 1).addDays(index_) : QDate(); }
    bool isValid() const override { return !map_.isNull(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The parent is the list interface that the factory below makes for the map widget.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(map_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name has text: the date with its words, and with the mark note on a marked day.
        return t == QAccessible::Name && map_ ? map_->DayText(date()) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!map_)
            return QRect();
        // SquareOf is in widget coordinates and accessibility wants screen coordinates, so only
        // the corner is mapped and the size is kept.
        const QRect square = map_->SquareOf(date());
        return QRect(map_->mapToGlobal(square.topLeft()), square.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        // The focused date is always the selected item; it is reported as focused only while the
        // widget itself has keyboard focus.
        if (map_ && date() == map_->FocusedDate()) {
            state.selected = true;
            state.focused = map_->hasFocus();
        }
        return state;
    }

private:
    QPointer<THeatMap> map_;
    int index_;
};

// The year map as a list of its days, the day the arrows are on focused.
class HeatMapList : public QAccessibleWidget
{
public:
    explicit HeatMapList(THeatMap *map) : QAccessibleWidget(map, QAccessible::List) {}
    // The registry keeps each registered interface until it is deleted, so every day this list
    // registered is deleted with it.
    ~HeatMapList() override
    {
        for (QAccessible::Id id : std::as_const(days_))
            QAccessible::deleteAccessibleInterface(id);
    }

    THeatMap *map() const { return static_cast<THeatMap *>(widget()); }
    // 365 or 366 children, following the year shown at the moment of the call.
    int childCount() const override { return QDate(map()->Year(), 1, 1).daysInYear(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A day's interface is made and registered on the first request and its id kept, so later
        // requests return the same object and indexOfChild can find it.
        if (!days_.contains(index))
            days_.insert(index, QAccessible::registerAccessibleInterface(new HeatMapDay(map(), index)));
        return QAccessible::accessibleInterface(days_.value(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only days already made by child() can be found here; any other interface gives -1.
        for (auto it = days_.cbegin(); it != days_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt passes screen coordinates and DateAt takes widget ones; dayOfYear - 1 gives the child
        // index, so 1 January is child 0.
        const QDate date = map()->DateAt(map()->mapFromGlobal(QPoint(x, y)));
        return date.isValid() ? child(date.dayOfYear() - 1) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        const QDate date = map()->FocusedDate();
        return map()->hasFocus() && date.isValid() ? child(date.dayOfYear() - 1) : nullptr;
    }

private:
    // Mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> days_;
};

// Qt asks each installed factory about an object; returning null for anything but a THeatMap
// leaves that object to the other factories.
QAccessibleInterface *HeatMapAccessible(const QString &, QObject *object)
{
    if (auto *map = qobject_cast<THeatMap *>(object))
        return new HeatMapList(map);
    return nullptr;
}

} // namespace

// --- the picture of a year -------------------------------------------------

THeatMap::THeatMap(QWidget *parent) : QWidget(parent)
{
    // A function-local static runs its initialiser once, so the factory is installed once however
    // many maps are built.
    static const bool installed = [] {
        QAccessible::installFactory(HeatMapAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("HeatMap"));
    // Strong focus lets both Tab and a click give the map the keys it needs for the arrows.
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Asks layouts to give a height that follows the width, through heightForWidth below.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Paper and ink of their own, whatever the desktop's colours: a longer
    // entry is a darker square, as the window says, and the lightest still
    // shows; under a dark theme the shades would run the other way.
    QPalette paper = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Window, Qt::white);
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::WindowText, Qt::black);
        paper.setColor(group, QPalette::Text, Qt::black);
        // Highlight is the ink of the entry shades; ShadeColour mixes from Base towards it.
        paper.setColor(group, QPalette::Highlight, QColor(0, 90, 50));
    }
    setPalette(paper);
    // Fills the widget with the Window colour before each paint.
    setAutoFillBackground(true);
}

int THeatMap::WantedSquare() const
{
    // At least 11 pixels, otherwise three quarters of the line height: a 20-pixel line gives 15.
    return std::max(11, fontMetrics().height() * 3 / 4);
}

// Smaller when the window cannot be as wide as the picture wants (a large
// scale on a small screen).
int THeatMap::Square() const
{
    return SquareFor(width());
}

int THeatMap::SquareFor(int width) const
{
    // A year spans at most 54 week columns, each a square and a 2-pixel gap, after the origin and
    // a 2-pixel right margin. With width 800 and origin x 40, (800 - 40 - 2) / 54 = 14, less the
    // gap gives 12, then it is held between 5 and WantedSquare.
    return std::clamp((width - Origin().x() - 2) / 54 - 2, 5, WantedSquare());
}

bool THeatMap::hasHeightForWidth() const
{
    return true;
}

int THeatMap::heightForWidth(int width) const
{
    // The label band above, seven rows of square and gap, and a 2-pixel margin below.
    return Origin().y() + 7 * (SquareFor(width) + 2) + 2;
}

// Room for the weekdays' names at the left and the months' above.
QPoint THeatMap::Origin() const
{
    // Room at the left for the weekdays, and for the year above them.
    // (The weekdays drawn are the locale's short names: "Wed" or longer.)
    int left = std::max(fontMetrics().horizontalAdvance(QStringLiteral("Wed")),
                        fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    const QLocale locale;
    // Rows 0, 2, 4 and 6 are the ones Paint labels. With the week starting on Monday (1), row 0 is
    // day 1 and row 6 is day 7; starting on Sunday (7), row 0 is 7 and row 2 is 2, Tuesday.
    for (int row = 0; row < 7; row += 2)
        left = std::max(left, fontMetrics().horizontalAdvance(locale.standaloneDayName(
                                  (int(locale.firstDayOfWeek()) - 1 + row) % 7 + 1, QLocale::ShortFormat)));
    // 6 pixels between the longest label and the squares; one text line and 4 pixels above them
    // for the months.
    return QPoint(left + 6, fontMetrics().height() + 4);
}

// Where 1 January falls in its week (0: the week's first day).
int THeatMap::FirstDayOffset() const
{
    const int firstDay = int(QLocale().firstDayOfWeek());
    // dayOfWeek runs 1 (Monday) to 7. 1 January on a Wednesday (3) with weeks from Monday gives (3
    // - 1 + 7) % 7 = 2, the third row; with weeks from Sunday, (3 - 7 + 7) % 7 = 3.
    return (QDate(shades_.year, 1, 1).dayOfWeek() - firstDay + 7) % 7;
}

QSize THeatMap::sizeHint() const
{
    const int step = WantedSquare() + 2;
    // The full picture at the wanted square size.
    return QSize(Origin().x() + 54 * step + 2, Origin().y() + 7 * step + 2);
}

QSize THeatMap::minimumSizeHint() const
{
    // A step of 7 makes SquareFor give (54 * 7) / 54 - 2 = 5, the smallest square the clamp
    // allows.
    return QSize(Origin().x() + 54 * 7 + 2, heightForWidth(Origin().x() + 54 * 7 + 2));
}

void THeatMap::SetYear(const YearShades &shades, const QDate &today)
{
    // Compared before shades_ is replaced.
    const bool sameYear = shades.year == shades_.year;
    shades_ = shades;
    today_ = today;
    setAccessibleName(tr("Days written in %1").arg(shades.year));
    // shades_ has to be set before Focus, which refuses dates outside shades_.year. A new year, or
    // no day yet, starts on today when it is in that year and on 1 January otherwise.
    if (!sameYear || !focused_.isValid())
        Focus(today.year() == shades.year ? today : QDate(shades.year, 1, 1));
    else
        Focus(focused_); // its words may have come
    update();
}

QRect THeatMap::SquareOf(const QDate &date) const
{
    if (!date.isValid() || date.year() != shades_.year)
        return {};
    // Counting from the week start of the first column, index / 7 is the column and index % 7 the
    // row: with offset 2, 10 January gives index 11, column 1 and row 4.
    const int index = FirstDayOffset() + date.dayOfYear() - 1;
    const int step = Square() + 2;
    return QRect(Origin() + QPoint(index / 7 * step, index % 7 * step), QSize(Square(), Square()));
}

QDate THeatMap::DateAt(const QPoint &point) const
{
    const int step = Square() + 2;
    const QPoint at = point - Origin();
    // Left of or above the squares, or below the seventh row, is no day; too far right falls to
    // the year check below.
    if (at.x() < 0 || at.y() < 0 || at.y() >= 7 * step)
        return {};
    // The inverse of SquareOf: column times 7 plus row, less the offset.
    const int index = at.x() / step * 7 + at.y() / step - FirstDayOffset();
    const QDate date = QDate(shades_.year, 1, 1).addDays(index);
    // Cells before 1 January or after 31 December land in another year and are refused, as are
    // points in the 2-pixel gaps, which no square contains.
    return date.year() == shades_.year && SquareOf(date).contains(point) ? date : QDate();
}

QColor THeatMap::ShadeColour(int shade) const
{
    const QColor base = palette().color(QPalette::Base);
    const QColor ink = shade == 0 ? palette().color(QPalette::Text) : palette().color(QPalette::Highlight);
    // Shade 0 goes a tenth of the way towards the text colour, a pale grey; shades 1 to 4 go 25%
    // to 100% towards Highlight. Shade 2 on white gives (128, 173, 153).
    const double share = shade == 0 ? 0.10 : 0.25 * shade;
    // Adding 0.5 before truncating rounds these non-negative channels to the nearest value.
    const auto mix = [share](int from, int to) { return int(from + (to - from) * share + 0.5); };
    return QColor(mix(base.red(), ink.red()), mix(base.green(), ink.green()), mix(base.blue(), ink.blue()));
}

QString THeatMap::DayText(const QDate &date) const
{
    const QString day = FormatDate(DateFormats().LongDateFormat, date);
    const auto it = shades_.words.constFind(date);
    const QString text = it == shades_.words.cend() ? tr("%1: no entry").arg(day)
                                                    //: A day of the year's map and its entry's words.
                                                    : tr("%1: %Ln words", nullptr, it.value()).arg(day);
    // The note is added only on a marked day and only when there is a note.
    if (!marked_.contains(date) || markNote_.isEmpty())
        return text;
    //: A day of the year's map and what marks it ("tagged #walk").
    return tr("%1, %2").arg(text, markNote_);
}

void THeatMap::MarkDays(const QSet<QDate> &days, const QString &note)
{
    // Replaces any earlier marks rather than adding to them.
    marked_ = days;
    markNote_ = note;
    // The focused day's description may now gain or lose the note.
    if (focused_.isValid())
        setAccessibleDescription(DayText(focused_));
    update();
}

void THeatMap::Paint(QPainter *painter, bool withFocus) const
{
    // Off so the squares keep sharp edges; the rings below turn it on inside save and restore.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QPoint origin = Origin();
    const int step = Square() + 2;
    painter->setPen(palette().color(QPalette::WindowText));
    // The year in the corner, so that a saved picture says it; the months
    // above their first week; the weekdays at the left.
    painter->drawText(QPoint(0, origin.y() - 4 - fontMetrics().descent()), QString::number(shades_.year));
    const QLocale locale;
    for (int month = 1; month <= 12; ++month) {
        // Each month's name starts over the column of its first day.
        const QRect first = SquareOf(QDate(shades_.year, month, 1));
        painter->drawText(QPoint(first.left(), origin.y() - 4 - fontMetrics().descent()),
                          locale.standaloneMonthName(month, QLocale::ShortFormat));
    }
    for (int row = 0; row < 7; row += 2) {
        const int weekday = (int(locale.firstDayOfWeek()) - 1 + row) % 7 + 1;
        // A box one square high in the label's row, right-aligned against the squares;
        // TextDontClip lets a long name run past the box.
        painter->drawText(QRect(0, origin.y() + row * step, origin.x() - 4, Square()),
                          Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                          locale.standaloneDayName(weekday, QLocale::ShortFormat));
    }
    const QDate last(shades_.year, 12, 31);
    // Every day of the year, 1 January to 31 December.
    for (QDate date(shades_.year, 1, 1); date.isValid() && date <= last; date = date.addDays(1))
        painter->fillRect(SquareOf(date), ShadeColour(shades_.ShadeOf(date)));
    // A marked day: a ring of white inside a ring of black, which shows on
    // the paper and on the darkest shade alike.
    if (!marked_.isEmpty()) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
        for (const QDate &date : marked_) {
            // Marks of other years have no square here.
            if (date.year() != shades_.year)
                continue;
            const QRectF square = SquareOf(date);
            // A quarter of the square and at least 1.5: a 12-pixel square gets a radius of 3.
            const qreal radius = std::max(1.5, square.width() / 4.0);
            // The thin white pen drawn over the same path as the thick black one leaves black
            // showing on both sides of it.
            painter->setPen(QPen(Qt::black, 2.5));
            painter->drawEllipse(square.center(), radius, radius);
            painter->setPen(QPen(Qt::white, 1.0));
            painter->drawEllipse(square.center(), radius, radius);
        }
        painter->restore();
    }
    // Today is outlined only when it falls in the shown year.
    if (today_.year() == shades_.year) {
        painter->setPen(QPen(palette().color(QPalette::Text), 2));
        painter->drawRect(SquareOf(today_).adjusted(0, 0, -1, -1));
    }
    Q_UNUSED(step)
    if (withFocus && hasFocus() && focused_.isValid()) {
        painter->setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter->drawRect(SquareOf(focused_).adjusted(-2, -2, 1, 1));
    }
}

void THeatMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Paint(&painter, true);
}

QImage THeatMap::Picture() const
{
    // The image has the screen's device pixels, so a copy is as sharp as the widget.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // The widget's own background fill does not reach an image, so it is filled here.
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    // Origin and Paint measure with the widget's font, so the painter needs that font too.
    painter.setFont(font());
    Paint(&painter, false);
    return image;
}

void THeatMap::Focus(const QDate &date)
{
    // Moves past either end of the year are refused here, so at 31 December Right does nothing.
    if (!date.isValid() || date.year() != shades_.year)
        return;
    // Only a real move is announced; the description is rebuilt either way.
    const bool moved = date != focused_;
    focused_ = date;
    setAccessibleDescription(DayText(date));
    if (moved)
        TellFocusedDay(hasFocus());
    update();
}

void THeatMap::TellFocusedDay(bool focused)
{
    // A screen reader says the day the arrows moved to, as it says an item
    // of a list.
    for (const QAccessible::Event kind : {QAccessible::Selection, QAccessible::Focus}) {
        if (kind == QAccessible::Focus && !focused)
            continue;
        QAccessibleEvent event(this, kind);
        // dayOfYear - 1 is the index HeatMapList::child uses.
        event.setChild(focused_.dayOfYear() - 1);
        QAccessible::updateAccessibility(&event);
    }
}

void THeatMap::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The focus is on the day, after the map's own focus event.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus() && focused_.isValid()) TellFocusedDay(true); }, Qt::QueuedConnection);
}

void THeatMap::mousePressEvent(QMouseEvent *event)
{
    const QDate date = DateAt(event->position().toPoint());
    // Only the left button on a square focuses a day and opens it.
    if (event->button() == Qt::LeftButton && date.isValid()) {
        Focus(date);
        emit DateChosen(date);
    }
}

void THeatMap::keyPressEvent(QKeyEvent *event)
{
    // The weeks are columns: left and right move a week, up and down a day.
    const int days = event->key() == Qt::Key_Left ? -7 : event->key() == Qt::Key_Right ? 7
                   : event->key() == Qt::Key_Up   ? -1 : event->key() == Qt::Key_Down  ? 1
                   : event->key() == Qt::Key_Home ? 1 - focused_.dayOfYear()
                   : event->key() == Qt::Key_End  ? focused_.daysInYear() - focused_.dayOfYear() : 0;
    // A move that Focus refuses is still taken here, so the parent does not see it.
    if (days != 0 && focused_.isValid()) {
        Focus(focused_.addDays(days));
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && focused_.isValid()) {
        emit DateChosen(focused_);
        return;
    }
    // Other keys, such as Tab, go to QWidget as usual.
    QWidget::keyPressEvent(event);
}

bool THeatMap::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QDate date = DateAt(help->pos());
        if (date.isValid())
            QToolTip::showText(help->globalPos(), DayText(date), this, SquareOf(date));
        else
            QToolTip::hideText();
        // Handled here, so QWidget does not show a tooltip of its own.
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::event(event);
}
