/*
 * A dialog for renaming and deleting the diary's templates and for choosing the template new days
 * start from. Fill builds the list with each template followed by its versions, and stores in each
 * row's UserRole the name or version that the store calls take. It also rebuilds the "New days
 * start from" box, where "(no template)" comes first and the templates follow in the same order.
 * RenameChosen and DeleteChosen act on the current row, call the store, and then call Fill again
 * so the list matches the folder. Choosing in the box writes the setting at once and emits
 * NewDaysChosen.
 */
#include "app/ManageTemplates.h"
#include "controls/WindowFit.h"

#include "base/Messages.h"
#include "store/Templates.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// key_ is kept for RenameTemplate.
TManageTemplatesForm::TManageTemplatesForm(const DiaryKey &key, QWidget *parent) : QDialog(parent), key_(key)
{
    setObjectName(QStringLiteral("ManageTemplatesForm"));
    setWindowTitle(tr("Manage Templates"));
    auto *layout = new QGridLayout(this);

    auto *listLabel = new QLabel(tr("&Templates:"), this);
    TemplateList = new QListWidget(this);
    TemplateList->setObjectName(QStringLiteral("TemplateList"));
    TemplateList->setAccessibleName(tr("Templates"));
    listLabel->setBuddy(TemplateList);
    layout->addWidget(listLabel, 0, 0);
    // The list spans rows 1 to 3 beside the two buttons.
    layout->addWidget(TemplateList, 1, 0, 3, 1);

    RenameButton = new QPushButton(tr("&Rename..."), this);
    RenameButton->setObjectName(QStringLiteral("RenameButton"));
    DeleteButton = new QPushButton(tr("&Delete"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    for (QPushButton *button : {RenameButton, DeleteButton})
        button->setAutoDefault(false);
    layout->addWidget(RenameButton, 1, 1);
    layout->addWidget(DeleteButton, 2, 1);

    auto *newDaysLabel = new QLabel(tr("New days start &from:"), this);
    NewDaysBox = new QComboBox(this);
    NewDaysBox->setObjectName(QStringLiteral("NewDaysBox"));
    NewDaysBox->setAccessibleName(tr("New days start from"));
    newDaysLabel->setBuddy(NewDaysBox);
    auto *newDays = new QHBoxLayout;
    newDays->addWidget(newDaysLabel);
    newDays->addWidget(NewDaysBox, 1);
    layout->addLayout(newDays, 4, 0, 1, 2);
    auto *hint = new QLabel(tr("A new day's page shows the template filled in; nothing is saved until "
                               "you write on it."),
                            this);
    hint->setObjectName(QStringLiteral("NewDaysHint"));
    layout->addWidget(hint, 5, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(this);
    CloseButton = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 6, 0, 1, 2);

    NameDialog = new QInputDialog(this);
    NameDialog->setObjectName(QStringLiteral("NameDialog"));
    NameDialog->setWindowTitle(tr("Rename Template"));
    NameDialog->setLabelText(tr("New name:"));
    // The name dialog is widened so its whole title shows.
    FitCaption(NameDialog);

    connect(RenameButton, &QPushButton::clicked, this, &TManageTemplatesForm::RenameChosen);
    connect(DeleteButton, &QPushButton::clicked, this, &TManageTemplatesForm::DeleteChosen);
    // Both buttons are disabled whenever no row is current, which arrives as row -1.
    connect(TemplateList, &QListWidget::currentRowChanged, this, [this](int row) {
        RenameButton->setEnabled(row >= 0);
        DeleteButton->setEnabled(row >= 0);
    });
    connect(NewDaysBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        QString error;
        // Index 0 is "(no template)" and maps to an empty name. Only a successful write emits
        // NewDaysChosen.
        if (!SetNewDaysTemplate(index <= 0 ? QString() : NewDaysBox->itemText(index), &error))
            ShowError(error);
        else
            emit NewDaysChosen();
    });
    Fill(QString());
    TemplateList->setFocus();
}

void TManageTemplatesForm::Fill(const QString &current)
{
    const QStringList names = TemplateNames();
    TemplateList->clear();
    // Each template, its other versions after it (renamed, one becomes a
    // template of its own; deleted, it is gone).
    QStringList rows;
    for (const QString &name : names) {
        rows << name;
        TemplateList->addItem(name);
        // Each template's versions follow it, shown by caption but carrying the version itself in
        // UserRole.
        for (const QString &version : TemplateVersions(name)) {
            rows << version;
            auto *item = new QListWidgetItem(TemplateVersionCaption(version), TemplateList);
            item->setData(Qt::UserRole, version);
        }
    }
    // Template rows get their own name as UserRole, so every row holds the value that rename and
    // delete pass on.
    for (int i = 0; i < TemplateList->count(); ++i) {
        if (!TemplateList->item(i)->data(Qt::UserRole).isValid())
            TemplateList->item(i)->setData(Qt::UserRole, TemplateList->item(i)->text());
    }
    // rows runs parallel to the list, so indexOf gives the row for a name or a version. When there
    // is no match, the first row is chosen, or none if the list is empty.
    const int row = int(rows.indexOf(current));
    TemplateList->setCurrentRow(row >= 0 ? row : rows.isEmpty() ? -1 : 0);
    RenameButton->setEnabled(TemplateList->currentRow() >= 0);
    DeleteButton->setEnabled(TemplateList->currentRow() >= 0);
    // Blocking signals keeps the refill from firing currentIndexChanged, which would rewrite the
    // new-days setting.
    const QSignalBlocker quiet(NewDaysBox);
    NewDaysBox->clear();
    NewDaysBox->addItem(tr("(no template)"));
    NewDaysBox->addItems(names);
    // A setting that names no template gives -1, so index 0, "(no template)", is chosen. The third
    // template gives index 3.
    const int chosen = int(names.indexOf(NewDaysTemplate()));
    NewDaysBox->setCurrentIndex(chosen + 1);
}

void TManageTemplatesForm::RenameChosen()
{
    const QListWidgetItem *item = TemplateList->currentItem();
    if (!item)
        return;
    const QString from = item->data(Qt::UserRole).toString();
    // A version row starts the dialog with its template's name, and a template row starts with its
    // own name.
    NameDialog->setTextValue(TemplateOfVersion(from).isEmpty() ? from : TemplateOfVersion(from));
    if (NameDialog->exec() != QDialog::Accepted)
        return;
    const QString to = NameDialog->textValue().trimmed();
    QString error;
    // The name is checked before any rename, and either failure shows its error text.
    if (!IsTemplateName(to, &error) || !RenameTemplate(from, to, key_, &error)) {
        ShowError(error);
        return;
    }
    // Filling with the new name selects the renamed template's row.
    Fill(to);
}

void TManageTemplatesForm::DeleteChosen()
{
    const QListWidgetItem *item = TemplateList->currentItem();
    if (!item)
        return;
    const QString name = item->data(Qt::UserRole).toString();
    // The question shows the row's text, which for a version is its caption, while UserRole
    // supplies the name passed to DeleteTemplate.
    if (!AskConfirmation(tr("Delete the template %1?").arg(item->text())))
        return;
    QString error;
    if (!DeleteTemplate(name, &error))
        ShowError(error);
    // The list is refilled even when the delete failed.
    Fill(QString());
}
