#pragma once

#include "store/DiaryKey.h"

#include <QDialog>

class QComboBox;
class QInputDialog;
class QListWidget;
class QPushButton;

// "Manage Templates": the diary's templates, to rename or delete, and the
// one new days start from.
class TManageTemplatesForm : public QDialog
{
    Q_OBJECT
public:
    explicit TManageTemplatesForm(const DiaryKey &key, QWidget *parent = nullptr);

    QListWidget *TemplateList = nullptr;
    QPushButton *RenameButton = nullptr, *DeleteButton = nullptr, *CloseButton = nullptr;
    // "New days start from": "(none)" first, then each template.
    QComboBox *NewDaysBox = nullptr;
    // Asks the new name; tests answer it.
    QInputDialog *NameDialog = nullptr;

    void RenameChosen();
    void DeleteChosen();

signals:
    // The template new days start from was chosen (or none).
    void NewDaysChosen();

private:
    void Fill(const QString &current);

    DiaryKey key_;
};
