/*
 * Lays out the print options dialog from the range choices, date fields and buttons that
 * TDateRangeOptions builds, and adds a panel that chooses between a page for each entry and merged
 * pages. SetButtons adds to the base's enabling the rule for that choice, and OKButtonClick
 * records the choice in MergeChosen before the base handler runs.
 */
#include "output/PrintOptions.h"

#include "controls/WindowFit.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TPrintOptions::TPrintOptions(QWidget *parent) : TDateRangeOptions(QStringLiteral("Print"), parent)
{
    setObjectName(QStringLiteral("PrintOptions"));
    setWindowTitle(tr("Print Options"));

    // The starting and the ending date side by side.
    auto *dates = new QGridLayout(Panel1);
    dates->setContentsMargins(10, 6, 10, 6);
    dates->setHorizontalSpacing(4);
    dates->setVerticalSpacing(2);
    dates->addWidget(DateEditLabel, 0, 0, 1, 2);
    dates->addWidget(Label1, 0, 3, 1, 2);
    dates->addWidget(DateEditFrom, 1, 0);
    dates->addWidget(CalendarFrom, 1, 1);
    dates->setColumnMinimumWidth(2, 12);
    dates->setColumnStretch(2, 1);
    dates->addWidget(DateEditTo, 1, 3);
    dates->addWidget(CalendarTo, 1, 4);
    dates->setRowMinimumHeight(2, 8);
    dates->addWidget(DateFormat, 3, 0, 1, 5);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Panel2->setFrameShadow(QFrame::Sunken);
    EachPageSeparate = new QRadioButton(tr("Print each page separately"), Panel2);
    EachPageSeparate->setObjectName(QStringLiteral("EachPageSeparate"));
    EachPageSeparate->setToolTip(tr("Print each diary entry (day) on its own page"));
    // A page for each entry is the default.
    EachPageSeparate->setChecked(true);
    MergePages = new QRadioButton(tr("Merge pages "), Panel2);
    MergePages->setObjectName(QStringLiteral("MergePages"));
    MergePages->setToolTip(
        tr("Print as many diary entries per page as possible to conserve paper"));
    // The group makes the two choices exclusive of each other.
    auto *pages = new QButtonGroup(this);
    pages->addButton(EachPageSeparate);
    pages->addButton(MergePages);
    auto *pageChoices = new QVBoxLayout(Panel2);
    pageChoices->setContentsMargins(10, 6, 10, 6);
    pageChoices->addWidget(EachPageSeparate);
    pageChoices->addWidget(MergePages);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OKButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(PrintCurrentOnly);
    layout->addWidget(PrintAll);
    layout->addWidget(PrintRangeOfDates);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2);
    layout->addStretch();
    layout->addLayout(buttons);
    FitDialog(this, QSize(315, 279));
    // Tab follows the window down: the range, its dates, how the pages are
    // printed, then the buttons.
    QWidget *order[] = {PrintCurrentOnly, PrintAll, PrintRangeOfDates, DateEditFrom, CalendarFrom, DateEditTo,
                        CalendarTo, EachPageSeparate, MergePages, OKButton, CancelButton};
    // Each setTabOrder puts one widget after the one before it, chaining the eleven in the order
    // listed.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TPrintOptions::SetButtons()
{
    // The base sets its own buttons first; this only adds the page choices.
    TDateRangeOptions::SetButtons();
    // Separate or merged pages only mean something when more than the current entry is printed.
    const bool several = PrintAll->isChecked() || PrintRangeOfDates->isChecked();
    EachPageSeparate->setEnabled(several);
    MergePages->setEnabled(several);
}

void TPrintOptions::OKButtonClick()
{
    // Recorded first, then the base handler does its own OK work.
    MergeChosen = MergePages->isChecked();
    TDateRangeOptions::OKButtonClick();
}
