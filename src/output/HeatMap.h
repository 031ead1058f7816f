#pragma once

#include "output/DiaryStatistics.h"

#include <QDate>
#include <QSet>
#include <QWidget>

// A year of the diary as a picture: a square for each day, weeks in
// columns, shaded by the length of the day's entry (blank where none),
// today outlined.  A click, or Enter on the day chosen with the arrow keys,
// opens a day.
class THeatMap : public QWidget
{
    Q_OBJECT
public:
    explicit THeatMap(QWidget *parent = nullptr);

    void SetYear(const YearShades &shades, const QDate &today);
    int Year() const { return shades_.year; }
    // The square of a day of the shown year; empty for another year's.
    QRect SquareOf(const QDate &date) const;
    QDate DateAt(const QPoint &point) const;
    QDate FocusedDate() const { return focused_; }
    // The colour of shade 0 (no entry) to 4.
    QColor ShadeColour(int shade) const;
    // The picture without the keyboard's mark, for copying and saving.
    QImage Picture() const;
    // "Tuesday, March 5, 2024: 312 words" or ": no entry"; on a marked
    // day with what marks it (", tagged #walk").
    QString DayText(const QDate &date) const;
    // Days marked with a ring in their squares (the days of the tags chosen
    // in the Tags window), and what the mark says of them.
    void MarkDays(const QSet<QDate> &days, const QString &note);
    bool IsMarked(const QDate &date) const { return marked_.contains(date); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void DateChosen(const QDate &date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    int WantedSquare() const;
    int Square() const;
    int SquareFor(int width) const;
    QPoint Origin() const;
    int FirstDayOffset() const;
    void Paint(QPainter *painter, bool withFocus) const;
    void Focus(const QDate &date);
    void TellFocusedDay(bool focused);

    YearShades shades_;
    QDate today_, focused_;
    QSet<QDate> marked_;
    QString markNote_;
};
