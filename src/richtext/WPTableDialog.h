#pragma once

#include <QDialog>

class QSpinBox;

// "Insert Table": how many rows and columns a new table has.
class TWPTableDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TWPTableDialog(QWidget *parent = nullptr);

    QSpinBox *Rows = nullptr;
    QSpinBox *Columns = nullptr;
};
