/*
 * Draws an inch scale lined up with the editor's text, the current paragraph's first-line, left
 * and right indent markers, and its tab stops, and lets the mouse drag them or set new tabs. A
 * press copies the paragraph's values into first_, left_, right_ and tabs_ and picks a marker in
 * dragging_; moves edit only those copies, which paintEvent shows while a drag lasts; the release
 * calls Commit, which writes them back through SetTabStops or SetParagraphIndents. Every position
 * passes between twips and ruler pixels through Origin, which follows the editor's viewport
 * offset, document margin and horizontal scroll. Without an editor only the scale and the tab-kind
 * box are drawn.
 */
#include "richtext/WPRuler.h"

#include "richtext/RtfFormat.h"
#include "richtext/WPRichText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>

namespace {

// The ruler measures in the editor's layout units, so an inch on it is an
// inch of the page as the editor shows it.
constexpr int UnitsPerInch = RtfFormat::ScreenPixelsPerInch;
// A press with x below this cycles the kind of a new tab and touches no marker.
constexpr int TabBox = 16; // the box that chooses the kind of a new tab
constexpr int Grab = 4;    // pixels around a marker that take hold of it

} // namespace

TWPRuler::TWPRuler(QWidget *parent) : QWidget(parent)
{
    // The marker triangles and tab feet are placed from height(), so they are laid out for this
    // fixed height, which sizeHint repeats.
    setFixedHeight(22);
    setMouseTracking(false);
    setToolTip(tr("Drag the indents and tab stops; click to set a tab"));
}

QSize TWPRuler::sizeHint() const
{
    return QSize(400, 22);
}

void TWPRuler::SetEditor(TWPRichText *editor)
{
    // Cuts every connection from the old editor to this ruler, so its caret moves and scrolling
    // stop repainting it.
    if (editor_)
        disconnect(editor_, nullptr, this, nullptr);
    editor_ = editor;
    if (editor_) {
        // Repaints on caret moves, on edits and on horizontal scrolling, since scrolling shifts
        // Origin.
        connect(editor_, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
        // the paragraph's measures may change with the caret where it is
        connect(editor_, &TWPRichText::Changed, this, qOverload<>(&QWidget::update));
        connect(editor_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                qOverload<>(&QWidget::update));
    }
    update();
}

// Without an editor the scale starts just past the tab box. Otherwise it is the viewport's left
// edge less the ruler's, both in window coordinates, plus the document margin, less the scroll;
// for example a viewport at 40, a ruler at 0, a margin of 4 and a scroll of 10 give 34.
int TWPRuler::Origin() const
{
    if (!editor_)
        return TabBox + 4;
    // the left edge of the text in the editor, in the ruler's pixels
    const QPoint viewport = editor_->viewport()->mapTo(window(), QPoint(0, 0));
    const QPoint ruler = mapTo(window(), QPoint(0, 0));
    return viewport.x() - ruler.x() + int(editor_->document()->documentMargin())
        - editor_->horizontalScrollBar()->value();
}

int TWPRuler::XOfTwips(int twips) const
{
    return Origin() + qRound(RtfFormat::LayoutOfTwips(twips));
}

int TWPRuler::TwipsOfX(int x) const
{
    return qRound(RtfFormat::TwipsOfLayout(x - Origin()));
}

// The text width is the viewport less both margins, converted to twips and kept at one inch (1440)
// or more; without an editor it is six inches, 8640 twips.
int TWPRuler::PageRightTwips() const
{
    if (!editor_)
        return 6 * 1440;
    const qreal width = editor_->viewport()->width() - 2 * editor_->document()->documentMargin();
    return qMax(1440, int(RtfFormat::TwipsOfLayout(width)));
}

void TWPRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int origin = Origin();
    const int right = XOfTwips(PageRightTwips());
    painter.fillRect(QRect(origin, 3, right - origin, height() - 6), Qt::white);
    painter.setPen(Qt::darkGray);
    QFont small = font();
    small.setPixelSize(8);
    painter.setFont(small);
    // A mark goes at each eighth of an inch. Whole inches get their number, except 0. Half inches
    // (eighth % 4 == 0) get a 4-pixel tick and the rest a 2-pixel one. Each x is computed from the
    // count, so rounding does not build up from one mark to the next.
    for (int eighth = 0; origin + eighth * UnitsPerInch / 8 <= right; ++eighth) {
        const int x = origin + eighth * UnitsPerInch / 8;
        if (eighth % 8 == 0) {
            if (eighth > 0)
                painter.drawText(QRect(x - 8, 3, 16, 10), Qt::AlignCenter,
                                 QString::number(eighth / 8));
        } else {
            const int tick = eighth % 4 == 0 ? 4 : 2;
            painter.drawLine(x, 11 - tick / 2, x, 11 + tick / 2);
        }
    }

    // the kind of a new tab
    painter.setPen(Qt::black);
    painter.drawRect(1, 3, TabBox - 2, height() - 7);
    // Indexed by the tab type's value, so QTextOption's order LeftTab, RightTab, CenterTab,
    // DelimiterTab gives L, R, C, D.
    const char *kinds = "LRCD";
    painter.drawText(QRect(1, 3, TabBox - 2, height() - 7), Qt::AlignCenter,
                     QString(QChar(kinds[int(NewTabType)])));

    if (!editor_)
        return;
    // During a drag the edited copies are shown; otherwise the values are read fresh from the
    // editor.
    int first = first_, left = left_, indentRight = right_;
    QList<QTextOption::Tab> tabs = tabs_;
    if (dragging_ == Marker::None) {
        const TWPParagraphValues v = editor_->ParagraphValues();
        first = v.FirstIndent;
        left = v.LeftIndent;
        indentRight = v.RightIndent;
        tabs = editor_->TabStops();
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(160, 160, 160));
    auto triangle = [&](int x, bool down) {
        QPainterPath path;
        const int y = down ? 3 : height() - 3;
        const int tip = down ? 9 : height() - 9;
        path.moveTo(x - 4, y);
        path.lineTo(x + 4, y);
        path.lineTo(x, tip);
        path.closeSubpath();
        painter.drawPath(path);
    };
    // The first-line indent is counted from the left indent, so its marker hangs from the top at
    // left + first. The left marker stands below, and the right one sits at the text width less
    // the right indent.
    triangle(XOfTwips(left + first), true);
    triangle(XOfTwips(left), false);
    triangle(XOfTwips(PageRightTwips() - indentRight), false);
    painter.setPen(QPen(Qt::black, 2));
    for (const QTextOption::Tab &tab : tabs) {
        // Tab positions are held in layout units, so each one goes to twips and back to pixels to
        // share the indents' rounding.
        const int x = XOfTwips(qRound(RtfFormat::TwipsOfLayout(tab.position)));
        const int y = height() - 6;
        painter.drawLine(x, y - 5, x, y);
        // The foot shows the kind: it points right for left and delimiter tabs, left for right
        // tabs, and both ways for centre tabs.
        if (tab.type == QTextOption::LeftTab || tab.type == QTextOption::DelimiterTab)
            painter.drawLine(x, y, x + 4, y);
        if (tab.type == QTextOption::RightTab)
            painter.drawLine(x - 4, y, x, y);
        if (tab.type == QTextOption::CenterTab)
            painter.drawLine(x - 3, y, x + 3, y);
    }
}

void TWPRuler::mousePressEvent(QMouseEvent *event)
{
    // Emitted on every press, even with no editor or another button.
    emit MousePressed();
    if (!editor_ || event->button() != Qt::LeftButton)
        return;
    const int x = int(event->position().x());
    if (x < TabBox) {
        NewTabType = QTextOption::TabType((int(NewTabType) + 1) % 4);
        update();
        return;
    }
    const TWPParagraphValues v = editor_->ParagraphValues();
    first_ = v.FirstIndent;
    left_ = v.LeftIndent;
    right_ = v.RightIndent;
    tabs_ = editor_->TabStops();
    dragOff_ = false;
    dragTab_ = -1;
    const bool upper = event->position().y() < height() / 2;
    dragging_ = Marker::None;
    // The first-line marker is taken only in the upper half, because it can lie on the left
    // marker; a press in the lower half there grabs the left one. The indents are tried first,
    // then the tabs, and only while nothing is held.
    if (qAbs(x - XOfTwips(left_ + first_)) <= Grab && upper)
        dragging_ = Marker::FirstIndent;
    else if (qAbs(x - XOfTwips(left_)) <= Grab)
        dragging_ = Marker::LeftIndent;
    else if (qAbs(x - XOfTwips(PageRightTwips() - right_)) <= Grab)
        dragging_ = Marker::RightIndent;
    for (int i = 0; dragging_ == Marker::None && i < tabs_.size(); ++i) {
        if (qAbs(x - XOfTwips(qRound(RtfFormat::TwipsOfLayout(tabs_[i].position)))) <= Grab) {
            dragging_ = Marker::Tab;
            dragTab_ = i;
        }
    }
    if (dragging_ == Marker::None) {
        // a new tab stop where the click was
        const int twips = qMax(0, TwipsOfX(x));
        QTextOption::Tab tab(RtfFormat::LayoutOfTwips(twips), NewTabType,
                             NewTabType == QTextOption::DelimiterTab ? QChar('.') : QChar());
        tabs_.append(tab);
        std::sort(tabs_.begin(), tabs_.end(),
                  [](const QTextOption::Tab &a, const QTextOption::Tab &b) {
                      return a.position < b.position;
                  });
        editor_->SetTabStops(tabs_);
        return;
    }
    update();
}

void TWPRuler::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_ == Marker::None)
        return;
    // measures snap to sixteenths of an inch
    const int twips = qRound(TwipsOfX(int(event->position().x())) / 90.0) * 90;
    switch (dragging_) {
    // Kept relative to the left indent, so it goes negative for a hanging first line.
    case Marker::FirstIndent: first_ = twips - left_; break;
    case Marker::LeftIndent: {
        const int firstAt = left_ + first_;
        left_ = qMax(0, twips);
        // For example, with left_ 720 and first_ 360 the first line is at 1080; dragging left to
        // 900 leaves first_ at 180.
        first_ = firstAt - left_; // the first line stays where it was
        break;
    }
    // The right indent is a distance from the text's right edge and never below 0.
    case Marker::RightIndent: right_ = qMax(0, PageRightTwips() - twips); break;
    case Marker::Tab:
        // A tab dragged more than 10 pixels above or below the ruler is marked, and Commit then
        // drops it.
        dragOff_ = event->position().y() < -10 || event->position().y() > height() + 10;
        if (dragTab_ >= 0 && dragTab_ < tabs_.size())
            tabs_[dragTab_].position = RtfFormat::LayoutOfTwips(qMax(0, twips));
        break;
    case Marker::None: break;
    }
    update();
}

void TWPRuler::mouseReleaseEvent(QMouseEvent *)
{
    if (dragging_ != Marker::None)
        Commit();
    // Cleared after Commit, so the next paint reads the editor's values again.
    dragging_ = Marker::None;
    update();
}

// A tab drag writes the whole tab list; any indent drag writes all three indents together.
void TWPRuler::Commit()
{
    if (dragging_ == Marker::Tab) {
        if (dragOff_ && dragTab_ >= 0 && dragTab_ < tabs_.size())
            tabs_.removeAt(dragTab_);
        editor_->SetTabStops(tabs_);
    } else {
        editor_->SetParagraphIndents(first_, left_, right_);
    }
}
