#pragma once

#include "store/Backups.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Restore from Backup": the snapshots of the diary, the latest first, with
// the time each was made and its number of entries.
class TRestoreBackupForm : public QDialog
{
    Q_OBJECT
public:
    explicit TRestoreBackupForm(QWidget *parent = nullptr);

    QLabel *Explanation = nullptr;
    QTreeWidget *SnapshotList = nullptr;
    QPushButton *RestoreButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // The snapshot of the selected row; none (an empty folder) without one.
    BackupSnapshot Chosen() const;

private:
    QList<BackupSnapshot> snapshots_;
};
