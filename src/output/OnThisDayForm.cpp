/*
 * Builds the "On This Day" dialog from entries already read: one row each with year, how long ago,
 * weekday and the entry's beginning, its date kept in the row. Open, Enter or a double-click
 * accepts, and the caller then reads Chosen() and the state of AtStartBox.
 */
#include "output/OnThisDayForm.h"

#include "base/DateFormats.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TOnThisDayForm::TOnThisDayForm(const QDate &day, const QList<EarlierEntry> &entries, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OnThisDayForm"));
    setWindowTitle(tr("On This Day"));
    auto *layout = new QVBoxLayout(this);
    //: The pattern of a month and day ("December 14"): mmmm the month's name, d the day, text in quotes as it is.
    const QString when = FormatDate(tr("mmmm d"), day);
    // The heading says so when no earlier year has an entry.
    Heading = new QLabel(entries.isEmpty()
                             ? tr("No entry of %1 in earlier years.").arg(when)
                             : tr("%1 in earlier years, the latest first:").arg(when),
                         this);
    Heading->setObjectName(QStringLiteral("Heading"));
    layout->addWidget(Heading);

    EntryList = new QTreeWidget(this);
    EntryList->setObjectName(QStringLiteral("EntryList"));
    EntryList->setAccessibleName(tr("Earlier entries"));
    EntryList->setRootIsDecorated(false);
    EntryList->setWordWrap(true);
    EntryList->setHeaderLabels({tr("Year"), tr("When"), tr("Weekday"), tr("Beginning")});
    EntryList->header()->setStretchLastSection(true);
    EntryList->setIconSize(QSize(OnThisDayPictureSide, OnThisDayPictureSide));
    for (const EarlierEntry &entry : entries) {
        auto *row = new QTreeWidgetItem(EntryList);
        row->setText(0, QString::number(entry.date.year()));
        // A screen reader hears "Year 2020" instead of a bare number.
        row->setData(0, Qt::AccessibleTextRole, tr("Year %1").arg(entry.date.year())); // (not a bare number)
        // %n lets each language choose its plural form.
        const QString ago = tr("%n years ago", nullptr, entry.yearsAgo);
        //: An entry of 29 February shown on 28 February of a year without it.
        row->setText(1, entry.leapDay ? tr("%1 (29 February)").arg(ago) : ago);
        row->setText(2, FormatDate(QStringLiteral("dddd"), entry.date));
        row->setText(3, entry.beginning);
        if (!entry.picture.isNull())
            row->setIcon(3, QIcon(QPixmap::fromImage(entry.picture)));
        // Column 0 keeps the date for Chosen().
        row->setData(0, Qt::UserRole, entry.date);
    }
    // The year, how long ago and the weekday fit their text; the beginning takes what is left.
    for (int column = 0; column < 3; ++column)
        EntryList->resizeColumnToContents(column);
    // With the newest row current, Open and Enter act on it straight away.
    if (EntryList->topLevelItemCount() > 0)
        EntryList->setCurrentItem(EntryList->topLevelItem(0));
    layout->addWidget(EntryList, 1);

    AtStartBox = new QCheckBox(tr("&Say at start when today has entries from earlier years"), this);
    AtStartBox->setObjectName(QStringLiteral("AtStartBox"));
    layout->addWidget(AtStartBox);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("OpenButton"));
    // Open stays disabled when there is nothing to open.
    open->setEnabled(!entries.isEmpty());
    buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter or a double-click on a row accepts, just as Open does.
    connect(EntryList, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
    EntryList->setFocus();
    resize(560, 360);
}

QDate TOnThisDayForm::Chosen() const
{
    const QTreeWidgetItem *row = EntryList->currentItem();
    // A null date when no row is current.
    return row ? row->data(0, Qt::UserRole).toDate() : QDate();
}
