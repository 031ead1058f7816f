/*
 * Shows a dialog that lists the snapshots ListSnapshots returns, one row per snapshot in the same
 * order, so a row's index is also its index in snapshots_. Chosen relies on that to turn the
 * selected row back into a snapshot. Restore is enabled only when at least one snapshot exists.
 * The dialog is accepted by that button or by a double-click on a row. The constructor also widens
 * the window until every row fits whole.
 */
#include "app/RestoreBackup.h"

#include "base/DateFormats.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TRestoreBackupForm::TRestoreBackupForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RestoreBackupForm"));
    setWindowTitle(tr("Restore from Backup"));
    // Filled before any row is built and never changed afterwards, so rows and snapshots_ stay
    // index-aligned for Chosen.
    snapshots_ = ListSnapshots();

    auto *layout = new QVBoxLayout(this);
    Explanation = new QLabel(this);
    Explanation->setWordWrap(true);
    const int keep = BackupsToKeep();
    // A Keep of zero gets its own text, since the other text would show "the last 0".
    if (keep == 0) {
        Explanation->setText(tr("Snapshots are turned off ([Backups] Keep=0 in QY.INI). Restoring one of those "
                                "below replaces every entry with the snapshot's."));
    } else {
        //: %1 is how many snapshots are kept.
        Explanation->setText(tr("Quillary! keeps a snapshot of the diary each day it starts and at each password "
                                "change (the last %1). Restoring one replaces every entry with the snapshot's; "
                                "the diary as it is now is kept in a new snapshot first.")
                                 .arg(keep));
    }
    layout->addWidget(Explanation);

    SnapshotList = new QTreeWidget(this);
    SnapshotList->setObjectName(QStringLiteral("SnapshotList"));
    SnapshotList->setAccessibleName(tr("Snapshots"));
    SnapshotList->setRootIsDecorated(false);
    SnapshotList->setHeaderLabels({tr("Made"), tr("Entries")});
    SnapshotList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    SnapshotList->header()->setStretchLastSection(false);
    for (const BackupSnapshot &snapshot : std::as_const(snapshots_)) {
        auto *row = new QTreeWidgetItem(SnapshotList);
        // An older version's snapshot, kept in the diary folder itself.
        row->setText(0, FormatDate(HeadingDateFormat(), snapshot.made.date())
                            + QStringLiteral("  ") + snapshot.made.time().toString(QStringLiteral("HH:mm:ss"))
                            + (snapshot.why.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(snapshot.why))
                            + (snapshot.inDiaryFolder ? QStringLiteral("  ") + tr("(in the diary folder)") : QString()));
        // The full text is repeated as a tooltip, so a row cut off by the screen-width cap below
        // can still be read.
        row->setToolTip(0, row->text(0));
        row->setText(1, QString::number(snapshot.entries));
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Preselecting the first row lets Restore or Enter act at once, and Chosen returns that
    // snapshot.
    if (SnapshotList->topLevelItemCount() > 0)
        SnapshotList->setCurrentItem(SnapshotList->topLevelItem(0));
    layout->addWidget(SnapshotList, 1);

    if (snapshots_.isEmpty()) {
        auto *none = new QLabel(tr("There is no snapshot yet."), this);
        layout->addWidget(none);
    }

    auto *buttons = new QDialogButtonBox(this);
    RestoreButton = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    RestoreButton->setObjectName(QStringLiteral("RestoreButton"));
    // With no snapshots the button stays disabled, and the empty list leaves no row to
    // double-click.
    RestoreButton->setEnabled(!snapshots_.isEmpty());
    CancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(SnapshotList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Wide enough for every row whole: snapshots of one day differ only in
    // the time and what they were made for ("before the import", "before
    // the password change"), at the end of the line.
    const int scrollBar = SnapshotList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, SnapshotList);
    const auto *view = static_cast<const QAbstractItemView *>(SnapshotList); // (protected in QTreeView)
    // For example, a column-0 hint of 380, a section of 100, a frame of 1 on each side and a
    // 16-pixel scroll bar give 498. Margins of 11 on each side make 520. That is above the 440
    // floor, and on a 1000-pixel-wide screen it stays under the 900 cap.
    const int rows = view->sizeHintForColumn(0) + SnapshotList->header()->sectionSize(1)
        + 2 * SnapshotList->frameWidth() + scrollBar;
    const QMargins margins = layout->contentsMargins();
    int width = std::max(440, rows + margins.left() + margins.right());
    if (const QScreen *screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    resize(width, 320);
}

BackupSnapshot TRestoreBackupForm::Chosen() const
{
    // With no current item, or an index outside snapshots_, the result is a default
    // BackupSnapshot.
    const int row = SnapshotList->currentItem() ? SnapshotList->indexOfTopLevelItem(SnapshotList->currentItem()) : -1;
    return row >= 0 && row < snapshots_.size() ? snapshots_[row] : BackupSnapshot();
}
