#pragma once

#include "migrate/DiaryImport.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Import Diary": the user points at another program's diary (a folder or a
// file), and the window shows what importing it would do before anything
// is written: how many dates, new entries, entries added to, pictures, and
// each thing that cannot be read with the reason.  Import is offered only
// when there is something new to bring in.
class TImportDiaryForm : public QDialog
{
    Q_OBJECT
public:
    // key: the diary's, which the record of earlier imports is read under.
    explicit TImportDiaryForm(QWidget *parent = nullptr, const DiaryKey &key = DiaryKey());

    QLineEdit *PathEdit = nullptr;
    QPushButton *FolderButton = nullptr;
    QPushButton *FileButton = nullptr;
    QComboBox *FormatBox = nullptr;   // "Find out from what it holds", then each program
    QLabel *Summary = nullptr;
    QListWidget *ProblemList = nullptr;
    QPushButton *ImportButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Reads the path shown as the format chosen and shows the preview.
    void Preview();
    const ImportPlan &Plan() const { return plan_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(bool folder);
    ImportPlan plan_;
    DiaryKey key_;
};
