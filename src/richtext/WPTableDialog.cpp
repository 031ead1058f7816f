/*
 * Builds the "Insert Table" dialog: one spin box for rows (1 to 500) and one for columns (1 to
 * 63), both starting at 3, above OK and Cancel buttons that accept or reject it. The caller reads
 * Rows and Columns after exec; these ranges are the same limits TWPRichText::InsertTable accepts.
 */
#include "richtext/WPTableDialog.h"

#include "controls/WindowFit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

TWPTableDialog::TWPTableDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TableDialog"));
    setWindowTitle(tr("Insert Table"));
    Rows = new QSpinBox(this);
    Rows->setObjectName(QStringLiteral("Rows"));
    Rows->setRange(1, 500);
    Rows->setValue(3);
    Columns = new QSpinBox(this);
    Columns->setObjectName(QStringLiteral("Columns"));
    Columns->setRange(1, 63); // as many as RTF's rows may hold
    Columns->setValue(3);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("&Rows:"), Rows);
    layout->addRow(tr("&Columns:"), Columns);
    layout->addRow(buttons);
    // Its size known before it is placed, its caption whole.
    FitDialog(this);
}
