/*
 * Lets the owner draw day cells, leaving day names and blank cells to the base grid.
 */
#include "calendar/CalendarWithGlyphs.h"

void TCalendarWithGlyphs::DrawCell(QPainter &painter, int ACol, int ARow, const QRect &ARect,
                                   GridDrawState AState)
{
    const QString text = CellText(ACol, ARow);
    // Only day cells have text starting with a digit; blank cells have none.
    if (DrawCalendarCellEvent && !text.isEmpty() && text.at(0) >= QLatin1Char('0')
        && text.at(0) <= QLatin1Char('9')) {
        DrawCalendarCellEvent(painter, ACol, ARow, ARect, AState, text);
        return;
    }
    TCalendar::DrawCell(painter, ACol, ARow, ARect, AState);
}
