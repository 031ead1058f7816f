// Edit > Templates: pages to start from, inserted at the caret with their
// placeholders filled, and the template a new day's page shows.

#include "app/MainScreen.h"

#include "app/ManageTemplates.h"
#include "base/Clock.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "controls/WindowFit.h"
#include "richtext/WPRichText.h"
#include "store/Templates.h"

#include <QInputDialog>
#include <QMenu>

void TMainScreen::FillTemplatesMenu()
{
    TemplatesMenu->clear();
    const QStringList names = TemplateNames();
    for (const QString &name : names) {
        //: A template's item in Edit > Templates; %1 is its name.
        QAction *insert = TemplatesMenu->addAction(tr("Insert %1").arg(QString(name).replace(
            QLatin1Char('&'), QStringLiteral("&&"))));
        insert->setObjectName(QStringLiteral("InsertTemplate:") + name);
        connect(insert, &QAction::triggered, this, [this, name] { InsertTemplateClick(name); });
        // Its other versions, saved on two machines while apart, beside it.
        for (const QString &version : TemplateVersions(name)) {
            QAction *other = TemplatesMenu->addAction(tr("Insert %1").arg(
                TemplateVersionCaption(version).replace(QLatin1Char('&'), QStringLiteral("&&"))));
            other->setObjectName(QStringLiteral("InsertTemplate:") + version);
            connect(other, &QAction::triggered, this, [this, version] { InsertTemplateClick(version); });
        }
    }
    if (names.isEmpty()) {
        QAction *none = TemplatesMenu->addAction(tr("No templates yet"));
        none->setObjectName(QStringLiteral("NoTemplates1"));
        none->setEnabled(false);
    }
    TemplatesMenu->addSeparator()->setObjectName(QStringLiteral("N20"));
    QAction *save = TemplatesMenu->addAction(tr("&Save Page as Template..."));
    save->setObjectName(QStringLiteral("SaveAsTemplate1"));
    connect(save, &QAction::triggered, this, &TMainScreen::SaveAsTemplate1Click);
    QAction *manage = TemplatesMenu->addAction(tr("&Manage Templates..."));
    manage->setObjectName(QStringLiteral("ManageTemplates1"));
    connect(manage, &QAction::triggered, this, &TMainScreen::ManageTemplates1Click);
}

void TMainScreen::InsertTemplateClick(const QString &name)
{
    if (WPRichText1->isReadOnly())
        return;
    QByteArray rtf;
    QString error;
    if (!ReadTemplate(name, EntryKey(), &rtf, &error)) {
        ShowError(error);
        return;
    }
    const QDate date = CurrentDate;
    if (!WPRichText1->InsertPage(rtf, [date](QTextDocument *page) { FillTemplatePlaceholders(page, date, Now()); }))
        ShowError(tr("The template %1 cannot be read: %2").arg(name, WPRichText1->ErrorString()));
    WPRichText1->setFocus();
}

void TMainScreen::SaveAsTemplate1Click()
{
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("TemplateNameDialog"));
    ask.setWindowTitle(tr("Save Page as Template"));
    ask.setLabelText(tr("Template name:"));
    // Wide enough for its caption whole in the title bar.
    FitCaption(&ask);
    PlaceDialog(&ask);
    if (ask.exec() != QDialog::Accepted)
        return;
    const QString name = ask.textValue().trimmed();
    QString error;
    if (!IsTemplateName(name, &error)) {
        ShowError(error);
        return;
    }
    if (TemplateNames().contains(name, Qt::CaseInsensitive)
        && !AskConfirmation(tr("There is a template named %1. Replace it?").arg(name)))
        return;
    if (!WriteTemplate(name, WPRichText1->SaveToBytes(), EntryKey(), &error))
        ShowError(error);
}

void TMainScreen::ManageTemplates1Click()
{
    TManageTemplatesForm form(EntryKey(), this);
    // A day on screen that has no entry and nothing written on it shows the
    // new choice at once, as the next new day will.
    connect(&form, &TManageTemplatesForm::NewDaysChosen, this, [this] {
        if (!EntryExists && !EntryChanged() && !WPRichText1->isReadOnly())
            LoadRichText();
    });
    PlaceDialog(&form);
    form.exec();
}

void TMainScreen::ShowNewDayTemplate()
{
    const QString name = NewDaysTemplate();
    if (name.isEmpty())
        return;
    QByteArray rtf;
    QString error;
    if (!ReadTemplate(name, EntryKey(), &rtf, &error)) {
        // Said once: a template missing here (not synced yet) leaves the page empty.
        if (!reportedTemplates_.contains(name)) {
            reportedTemplates_.insert(name);
            ShowError(error);
        }
        return;
    }
    const QDate date = CurrentDate;
    WPRichText1->InsertPage(rtf, [date](QTextDocument *page) { FillTemplatePlaceholders(page, date, Now()); });
    // Shown, not written: the page counts as changed only once the user
    // writes on it, and Undo does not take the template away.
    WPRichText1->document()->clearUndoRedoStacks();
    WPRichText1->CaretToStart();
}
