#include "calendar/DateSelector.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "calendar/CalendarWithGlyphs.h"
#include "controls/GraphicPanel.h"
#include "controls/WindowFit.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TDateSelector::TDateSelector(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("DateSelector"));
    setWindowTitle(tr("Select Date"));
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPixelSize(11);
    setFont(formFont);

    ShowDatePanel = new TGraphicPanel(this);
    ShowDatePanel->setObjectName(QStringLiteral("ShowDatePanel"));
    ShowDatePanel->setFixedHeight(25);
    ShowDatePanel->SetBevelOuter(TGraphicPanel::Bevel::None);
    ShowDatePanel->SetBevelInner(TGraphicPanel::Bevel::None);
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setPixelSize(13);
    panelFont.setBold(true);
    ShowDatePanel->setFont(panelFont);
    // Black on the light strip it was designed for; on a dark desktop the
    // theme's own text colour, so the date stays readable.
    QPalette panelPalette = ShowDatePanel->palette();
    const bool darkStrip = ShowDatePanel->Color().lightness() < 128;
    const QColor ink = darkStrip ? panelPalette.color(QPalette::WindowText) : QColor(Qt::black);
    panelPalette.setColor(QPalette::WindowText, ink);
    panelPalette.setColor(QPalette::ButtonText, ink);
    ShowDatePanel->setPalette(panelPalette);

    Calendar = new TCalendarWithGlyphs(this);
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setFixedSize(316, 187);
    Calendar->SetStartOfWeek(0);
    // A screen reader says of a day what its marks show.
    Calendar->DayNote = [this](const QDate &date) {
        if (date.month() != ShownMonth_ || date.year() != ShownYear_)
            return QString();
        const QString day = QString::number(date.day());
        QStringList notes;
        if (EntryDays_.contains(day))
            //: Said of a day of the calendar after its date.
            notes << tr("has an entry");
        if (OtherVersionDays_.contains(day))
            //: Said of a day of the calendar after its date: a sync engine's conflict copy waits.
            notes << tr("has another version to settle");
        if (TaggedDays_.contains(day) && !TaggedNote.isEmpty())
            notes << TaggedNote;
        //: Between the notes said of a day.
        return notes.join(tr(", "));
    };
    Calendar->DrawCalendarCellEvent = [this](QPainter &can, int col, int row, const QRect &rect,
                                             GridDrawState state, const QString &text) {
        CalendarDrawCalendarCellEvent(can, col, row, rect, state, text);
    };
    connect(Calendar, &TCalendar::Changed, this, &TDateSelector::CalendarChange);
    connect(Calendar, &TCalendar::DoubleClicked, this, &TDateSelector::CalendarDblClick);

    auto button = [this](QPushButton *&b, const char *name, const QString &caption,
                         const QString &hint) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
    };
    //: The buttons under the calendar: five share its width.
    button(PrevYear, "PrevYear", tr("Year-"), tr("Show the previous year"));
    button(PrevMonth, "PrevMonth", tr("Month-"), tr("Show the previous month"));
    button(DoCurrentDate, "DoCurrentDate", tr("Today"), tr("Show today's date"));
    button(NextMonth, "NextMonth", tr("Month+"), tr("Show the next month"));
    button(NextYear, "NextYear", tr("Year+"), tr("Show the next year"));
    button(OKButton, "OKButton", tr("Ok"), QString());
    button(CancelButton, "CancelButton", tr("Cancel"), QString());
    button(OnThisDayButton, "OnThisDayButton", tr("On This &Day"), tr("The entries of this day in earlier years"));
    OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // The paging buttons say where they go in their captions: with a glyph
    // beside four of them, five alike would not fit under the calendar.
    OKButton->setDefault(true); // Enter

    // The paging row under the calendar, as wide as the calendar (wider only
    // when its captions need it), and Ok and Cancel below at its two ends.
    auto *paging = new QHBoxLayout;
    paging->setSpacing(4);
    // As narrow as caption and glyph allow, not the style's usual width of a
    // button, so that five fit under the calendar; all five as wide as the
    // widest, Today too.
    int widest = 0;
    for (QPushButton *b : {PrevYear, PrevMonth, DoCurrentDate, NextMonth, NextYear}) {
        const int glyph = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        widest = std::max(widest, b->fontMetrics().horizontalAdvance(b->text()) + glyph + 12);
    }
    for (QPushButton *b : {PrevYear, PrevMonth, DoCurrentDate, NextMonth, NextYear}) {
        b->setMinimumWidth(widest);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        paging->addWidget(b, 1);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addStretch();
    buttons->addWidget(OnThisDayButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(22, 6, 22, 10);
    body->setSpacing(8);
    body->addWidget(Calendar, 0, Qt::AlignHCenter);
    body->addLayout(paging);
    body->addSpacing(4);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ShowDatePanel);
    layout->addLayout(body);
    FitDialog(this, QSize(360, 303));

    connect(OKButton, &QPushButton::clicked, this, &TDateSelector::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TDateSelector::CancelButtonClick);
    connect(OnThisDayButton, &QPushButton::clicked, this, [this] { done(mrOnThisDay); });
    connect(PrevYear, &QPushButton::clicked, this, &TDateSelector::PrevYearClick);
    connect(PrevMonth, &QPushButton::clicked, this, &TDateSelector::PrevMonthClick);
    connect(DoCurrentDate, &QPushButton::clicked, this, &TDateSelector::DoCurrentDateClick);
    connect(NextMonth, &QPushButton::clicked, this, &TDateSelector::NextMonthClick);
    connect(NextYear, &QPushButton::clicked, this, &TDateSelector::NextYearClick);

    InitialDate = Today();
    Calendar->setFocus();
}

void TDateSelector::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TDateSelector::FormActivate()
{
    if (!FirstShow)
        return;
    Calendar->SetCalendarDate(InitialDate); // its change does nothing yet
    FirstShow = false;
    CalendarChange();
}

void TDateSelector::CalendarChange()
{
    if (FirstShow)
        return;
    ShownDate_ = Calendar->CalendarDate();
    ShowDatePanel->SetCaption(FormatDate(HeadingDateFormat(), ShownDate_));
    // Entry files are tested once per shown month, never while painting.
    if (Calendar->Month() != ShownMonth_ || Calendar->Year() != ShownYear_) {
        EntryDays_.clear();
        if (OnMarkDays)
            OnMarkDays(EntryDays_, Calendar->Year(), Calendar->Month());
        OtherVersionDays_.clear();
        if (OnMarkOtherVersions)
            OnMarkOtherVersions(OtherVersionDays_, Calendar->Year(), Calendar->Month());
        TaggedDays_.clear();
        if (OnMarkTagged)
            OnMarkTagged(TaggedDays_, Calendar->Year(), Calendar->Month());
        QStringList tips;
        if (!OtherVersionDays_.isEmpty() || !TaggedDays_.isEmpty())
            tips << tr("A red square: the day has an entry.");
        if (!OtherVersionDays_.isEmpty())
            tips << tr("A hollow square under it: the day also has another version to settle.");
        if (!TaggedDays_.isEmpty())
            //: %1 says which tags ("tagged #walk").
            tips << tr("A # in the corner: %1.").arg(TaggedNote);
        Calendar->setToolTip(tips.join(QLatin1Char(' ')));
    }
    ShownMonth_ = Calendar->Month();
    ShownYear_ = Calendar->Year();
}

void TDateSelector::CalendarDrawCalendarCellEvent(QPainter &can, int, int, const QRect &ARect,
                                                  GridDrawState, const QString &Celltext)
{
    // The day number in the top right corner, on the cell's own background.
    can.fillRect(ARect, can.brush());
    const QFontMetrics metrics(can.font());
    const int right = ARect.left() + ARect.width();
    can.drawText(QPoint(right - metrics.horizontalAdvance(Celltext), ARect.top() + metrics.ascent()),
                 Celltext);

    const int x1 = ARect.left() + (ARect.width() - 6) / 2;
    const int y1 = ARect.top() + (ARect.height() - 8) / 2 - 2;
    if (OtherVersionDays_.contains(Celltext)) {
        // Another version to settle: a hollow square under the entry's,
        // in the text's colour so that it shows on any background.
        can.save();
        can.setBrush(Qt::NoBrush);
        can.setPen(QPen(can.pen().color(), 2));
        can.drawRect(QRect(x1, y1 + 11, 7, 7));
        can.restore();
    }
    if (TaggedDays_.contains(Celltext)) {
        // A tagged day: a bold '#' in the lower left corner, in the cell's
        // own text colour, so that it reads on any theme and on the
        // highlighted day.
        can.save();
        QFont mark = can.font();
        mark.setBold(true);
        can.setFont(mark);
        const QFontMetrics markMetrics(mark);
        can.drawText(QPoint(ARect.left() + 2, ARect.bottom() - markMetrics.descent()), QStringLiteral("#"));
        can.restore();
    }
    if (!EntryDays_.contains(Celltext))
        return;
    // A solid 8-by-8 square just right of the middle, 2 pixels above it.
    const QColor red(255, 0, 0);
    can.setBrush(red);
    can.setPen(red);
    can.fillRect(QRect(x1, y1, 8, 8), red);
    can.setBrush(Qt::white);
}

void TDateSelector::OKButtonClick()
{
    done(mrOk);
}

void TDateSelector::CancelButtonClick()
{
    done(mrCancel);
}

void TDateSelector::reject()
{
    done(mrCancel);
}

void TDateSelector::PrevYearClick()
{
    Calendar->PrevYear();
}

void TDateSelector::PrevMonthClick()
{
    Calendar->PrevMonth();
}

void TDateSelector::DoCurrentDateClick()
{
    Calendar->SetCalendarDate(Today());
}

void TDateSelector::NextMonthClick()
{
    Calendar->NextMonth();
}

void TDateSelector::NextYearClick()
{
    Calendar->NextYear();
}
