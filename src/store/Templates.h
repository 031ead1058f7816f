#pragma once

#include "base/MachineFolders.h"
#include "store/DiaryKey.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QTextDocument;

// Templates: pages to start from, each a file "<name>.QYE" in the diary
// folder's Templates/ (RTF, sealed under the diary's key as an entry is), so
// they travel with the diary to every machine.  Which one new days start
// from is [Templates] NewDays in QY.INI, which travels too.

// TemplatesFolder() (base/MachineFolders.h) + name + ".QYE".
QString TemplateFileName(const QString &name);

// The templates' names, sorted as a person reads them.  Another version of
// a template (the sync tool's copy when two machines saved it while apart,
// "Daily.sync-conflict-…") is no template of its own: it is listed with
// TemplateVersions and read, inserted, renamed or deleted by its name as a
// template is, sealed as the template it is a version of.
QStringList TemplateNames();
QStringList TemplateVersions(const QString &name);
// The template a version belongs to; empty for a template of its own.
QString TemplateOfVersion(const QString &name);
// "Daily (other version, saved on laptop on 13 Dec 2026 at 09:10)"
QString TemplateVersionCaption(const QString &version);

// A name a template can have on every system the diary is synced to: not
// empty, at most 80 characters, none of / \ : * ? " < > | or control
// characters, not starting with a dot or ending with a dot or space.  False
// with the reason otherwise.
bool IsTemplateName(const QString &name, QString *why);

bool ReadTemplate(const QString &name, const DiaryKey &key, QByteArray *rtf, QString *error);
// Writes through the one function that replaces files: a failure keeps the
// template that was there.
bool WriteTemplate(const QString &name, const QByteArray &rtf, const DiaryKey &key, QString *error);
// Renames (sealed again under its new name; the old file goes only once the
// new one is written); false when the new name is taken.
bool RenameTemplate(const QString &from, const QString &to, const DiaryKey &key, QString *error);
bool DeleteTemplate(const QString &name, QString *error);

// The template new days start from; empty for none.
QString NewDaysTemplate();
bool SetNewDaysTemplate(const QString &name, QString *error);

// Replaces the placeholders of a template's page, each keeping the look of
// its text: {date} (the short date of the page's date), {long date},
// {weekday} and {time} (now, in the short time format).
void FillTemplatePlaceholders(QTextDocument *page, const QDate &date, const QDateTime &now);

// After a change of the diary's password: every template sealed under the
// new key.  One that the old key cannot open is left as it is and named in
// errors.
bool ResealTemplates(const DiaryKey &oldKey, const DiaryKey &newKey, QStringList *errors);
