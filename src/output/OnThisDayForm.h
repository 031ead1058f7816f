#pragma once

#include "output/OnThisDay.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTreeWidget;

// "On This Day": the entries of the shown date's day in earlier years,
// newest first, with the year, how long ago, the weekday and the entry's
// first lines.  Enter or a double-click on a row opens that date.
class TOnThisDayForm : public QDialog
{
    Q_OBJECT
public:
    TOnThisDayForm(const QDate &day, const QList<EarlierEntry> &entries, QWidget *parent = nullptr);

    QLabel *Heading = nullptr;
    QTreeWidget *EntryList = nullptr;
    // "Say at start when today has entries from earlier years".
    QCheckBox *AtStartBox = nullptr;

    // The date of the row chosen; null when none.
    QDate Chosen() const;
};
