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
    setWindowTitle(QStringLiteral("On This Day"));
    auto *layout = new QVBoxLayout(this);
    const QString when = FormatDate(QStringLiteral("mmmm d"), day);
    Heading = new QLabel(entries.isEmpty()
                             ? QStringLiteral("No entry of %1 in earlier years.").arg(when)
                             : QStringLiteral("%1 in earlier years, the latest first:").arg(when),
                         this);
    Heading->setObjectName(QStringLiteral("Heading"));
    layout->addWidget(Heading);

    EntryList = new QTreeWidget(this);
    EntryList->setObjectName(QStringLiteral("EntryList"));
    EntryList->setAccessibleName(QStringLiteral("Earlier entries"));
    EntryList->setRootIsDecorated(false);
    EntryList->setWordWrap(true);
    EntryList->setHeaderLabels({QStringLiteral("Year"), QStringLiteral("When"), QStringLiteral("Weekday"),
                                QStringLiteral("Beginning")});
    EntryList->header()->setStretchLastSection(true);
    EntryList->setIconSize(QSize(OnThisDayPictureSide, OnThisDayPictureSide));
    for (const EarlierEntry &entry : entries) {
        auto *row = new QTreeWidgetItem(EntryList);
        row->setText(0, QString::number(entry.date.year()));
        row->setData(0, Qt::AccessibleTextRole, QStringLiteral("Year %1").arg(entry.date.year())); // (not a bare number)
        row->setText(1, YearsAgoText(entry.yearsAgo)
                            + (entry.leapDay ? QStringLiteral(" (29 February)") : QString()));
        row->setText(2, FormatDate(QStringLiteral("dddd"), entry.date));
        row->setText(3, entry.beginning);
        if (!entry.picture.isNull())
            row->setIcon(3, QIcon(QPixmap::fromImage(entry.picture)));
        row->setData(0, Qt::UserRole, entry.date);
    }
    for (int column = 0; column < 3; ++column)
        EntryList->resizeColumnToContents(column);
    if (EntryList->topLevelItemCount() > 0)
        EntryList->setCurrentItem(EntryList->topLevelItem(0));
    layout->addWidget(EntryList, 1);

    AtStartBox = new QCheckBox(QStringLiteral("&Say at start when today has entries from earlier years"), this);
    AtStartBox->setObjectName(QStringLiteral("AtStartBox"));
    layout->addWidget(AtStartBox);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = buttons->addButton(QStringLiteral("&Open"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("OpenButton"));
    open->setEnabled(!entries.isEmpty());
    buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(EntryList, &QTreeWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(buttons);
    EntryList->setFocus();
    resize(560, 360);
}

QDate TOnThisDayForm::Chosen() const
{
    const QTreeWidgetItem *row = EntryList->currentItem();
    return row ? row->data(0, Qt::UserRole).toDate() : QDate();
}
