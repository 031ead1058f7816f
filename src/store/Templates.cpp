/*
 * Stores templates as sealed files in the templates folder and tells templates apart from the sync
 * tool's copies of them. everyTemplateFile lists the valid names of regular .QYE files, and
 * versionOf matches one name against all the others with ParseConflictCopy; listing, captions,
 * reading and re-sealing are built on this pair. Every file is sealed with a label naming a
 * template, and a copy uses the label of the template it copies, so reading and re-sealing must
 * first look up that template. The template new days start from is kept in the settings file, and
 * renaming or deleting a template updates that setting.
 */
#include "store/Templates.h"

#include "base/ConflictCopies.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/Preferences.h"
#include "base/SafeFile.h"
#include "store/EntryFiles.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

const QString kSuffix = QStringLiteral(".QYE");

// What a template's sealed bytes are bound to: a file moved to another
// template's name, or into Entries, does not open as that.
QByteArray TemplateLabel(const QString &name)
{
    // "Daily" gives "Templates/Daily" in UTF-8; the label holds no folder path, so it is the same
    // on every machine.
    return QByteArray("Templates/") + name.toUtf8();
}

} // namespace

QString TemplateFileName(const QString &name)
{
    return TemplatesFolder() + name + kSuffix;
}

namespace {
// Every template file's name, other versions included.
QStringList everyTemplateFile()
{
    const QString folder = TemplatesFolder();
    QStringList names;
    // QDir::System widens the listing to special files, each of which is then dropped unless it is
    // a regular file; no sorting is needed here, since callers sort for themselves.
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.QYE")}, QDir::Files | QDir::System, QDir::NoSort);
    for (const QString &file : files) {
        if (KindOfFile(folder + file) != FileKind::Regular)
            continue;
        const QString name = file.left(file.size() - kSuffix.size());
        // Names that fail IsTemplateName are ignored, so a file such as ".Daily.QYE", made outside
        // the program, is never listed.
        if (IsTemplateName(name, nullptr))
            names << name;
    }
    return names;
}

// The template a name is another version of (a sync tool's copy, kept when
// both machines saved it while apart), the shortest such name; empty when
// it is a template of its own.
QString versionOf(const QString &name, const QStringList &every)
{
    QString of;
    for (const QString &other : every) {
        // When a name could be a copy of more than one other name, the shortest one is taken, so
        // "Daily" is preferred over a longer copy's name.
        if (other != name && (of.isEmpty() || other.size() < of.size())
            && ParseConflictCopy(name + kSuffix, other, QStringLiteral("QYE")))
            of = other;
    }
    return of;
}
} // namespace

QString TemplateOfVersion(const QString &name)
{
    return versionOf(name, everyTemplateFile());
}

QStringList TemplateVersions(const QString &name)
{
    // versionOf runs once for each file over the whole list, so the work grows with the square of
    // the number of files.
    const QStringList every = everyTemplateFile();
    QStringList versions;
    for (const QString &other : every) {
        // Every copy is listed under exactly one template, the one versionOf gives it. An empty
        // name returns every template of its own, because versionOf gives an empty result for
        // those.
        if (versionOf(other, every) == name)
            versions << other;
    }
    versions.sort();
    return versions;
}

QString TemplateVersionCaption(const QString &version)
{
    const QString of = TemplateOfVersion(version);
    ConflictCopy copy;
    // copy is filled only when the name parses as a copy; when copy.made comes out invalid, the
    // file's modification time is used instead.
    ParseConflictCopy(version + kSuffix, of, QStringLiteral("QYE"), &copy);
    const QDateTime saved = copy.made.isValid() ? copy.made : QFileInfo(TemplateFileName(version)).lastModified();
    // English month abbreviations and a 24-hour time keep the caption's shape the same whatever
    // the locale.
    const QLocale english(QLocale::English);
    const QString day = english.toString(saved.date(), QStringLiteral("d MMM yyyy"));
    const QString time = saved.time().toString(QStringLiteral("HH:mm"));
    //: A template's other version: the template's name, the date (14 Dec 2026) and the time (09:30) it was saved
    return copy.machine.isEmpty()
               ? QCoreApplication::translate("Templates", "%1 (other version, saved on %2 at %3)").arg(of, day, time)
               //: A template's other version: the template's name, the other computer's name, the date and the time
               : QCoreApplication::translate("Templates", "%1 (other version, saved on %2 on %3 at %4)")
                     .arg(of, copy.machine, day, time);
}

QStringList TemplateNames()
{
    const QStringList every = everyTemplateFile();
    QStringList names;
    for (const QString &name : every) {
        if (versionOf(name, every).isEmpty())
            names << name;
    }
    QCollator collator;
    // Numeric mode puts "Week 2" before "Week 10", and case is ignored.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    return names;
}

bool IsTemplateName(const QString &name, QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    // A name made only of spaces counts as empty.
    if (name.trimmed().isEmpty())
        return fail(QCoreApplication::translate("Templates", "A template needs a name."));
    // size() counts UTF-16 code units, so a character outside the Basic Multilingual Plane counts
    // twice toward the 80.
    if (name.size() > 80)
        return fail(QCoreApplication::translate("Templates", "The name is longer than 80 characters."));
    // The message names the class of the first bad character: either control characters, or the
    // whole set of forbidden marks.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            return fail(QCoreApplication::translate("Templates", "A name cannot hold %1.")
                            .arg(c.category() == QChar::Other_Control
                                     ? QCoreApplication::translate("Templates", "control characters")
                                     : QStringLiteral("/ \\ : * ? \" < > |")));
    // " Daily", "Daily " and ".Daily" are all refused.
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' '))
        || name.startsWith(QLatin1Char(' ')))
        return fail(
            QCoreApplication::translate("Templates", "A name cannot begin with a dot or a space, or end with one."));
    return true;
}

bool ReadTemplate(const QString &name, const DiaryKey &key, QByteArray *rtf, QString *error)
{
    const QString fileName = TemplateFileName(name);
    QByteArray bytes;
    // A missing or unreadable file fails here, with ReadRegularFile's error.
    if (!ReadRegularFile(fileName, &bytes, error))
        return false;
    QString reason;
    // Another version is sealed as the template it is a version of.
    const QString of = TemplateOfVersion(name);
    // A copy of "Daily" is opened with the label "Templates/Daily"; a template of its own is
    // opened with its own name.
    if (key.Open(bytes, TemplateLabel(of.isEmpty() ? name : of), rtf, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate(
                     "Templates", "The template %1 cannot be opened: %2. Quillary! leaves the file as it is.")
                     .arg(QDir::toNativeSeparators(fileName), reason);
    return false;
}

bool WriteTemplate(const QString &name, const QByteArray &rtf, const DiaryKey &key, QString *error)
{
    QString why;
    // The name is checked before any sealing, so a bad name fails at once with the reason as the
    // error.
    if (!IsTemplateName(name, &why)) {
        if (error)
            *error = why;
        return false;
    }
    const QString fileName = TemplateFileName(name);
    QByteArray bytes;
    if (!key.Seal(rtf, TemplateLabel(name), &bytes, &why)) {
        if (error)
            *error = QCoreApplication::translate("Templates", "%1 was not written: %2.")
                         .arg(QDir::toNativeSeparators(fileName), why);
        return false;
    }
    // The folder is made first, so that the first template of a fresh diary has somewhere to go.
    CreateFolderPath(TemplatesFolder());
    return WriteFileAtomically(fileName, bytes, error);
}

bool RenameTemplate(const QString &from, const QString &to, const DiaryKey &key, QString *error)
{
    // Renaming to the same name does nothing and succeeds.
    if (from == to)
        return true;
    // Another name that differs only in case is the same file on some systems.
    if (from.compare(to, Qt::CaseInsensitive) != 0 && QFile::exists(TemplateFileName(to))) {
        if (error)
            *error = QCoreApplication::translate("Templates", "There is a template named %1 already.").arg(to);
        return false;
    }
    QByteArray rtf;
    // Reading under the old name and writing under the new one seals the bytes again under the new
    // label. Because reading comes first, a key that cannot open the file fails before anything is
    // written.
    if (!ReadTemplate(from, key, &rtf, error) || !WriteTemplate(to, rtf, key, error))
        return false;
    // Noted before the old file goes, so the setting can follow the template to its new name.
    const bool newDays = NewDaysTemplate() == from;
    // A rename that only changes case, such as "daily" to "Daily", skips the removal: where both
    // names are one file, removing it would delete the template just written.
    if (from.compare(to, Qt::CaseInsensitive) != 0) {
        QFile old(TemplateFileName(from));
        if (old.exists() && !old.remove()) {
            if (error)
                *error = QCoreApplication::translate("Templates", "%1 is written; %2 could not be removed: %3")
                             .arg(to, QDir::toNativeSeparators(old.fileName()), old.errorString());
            return false;
        }
    }
    // The setting moves only after the old file is gone, so a failed removal leaves it naming the
    // old template.
    if (newDays)
        SetNewDaysTemplate(to, nullptr);
    return true;
}

bool DeleteTemplate(const QString &name, QString *error)
{
    QFile file(TemplateFileName(name));
    // A file that is already gone counts as deleted, and in both cases the new-days setting is
    // cleared if it named this template.
    if (!file.exists() || file.remove()) {
        if (NewDaysTemplate() == name)
            SetNewDaysTemplate(QString(), nullptr);
        return true;
    }
    if (error)
        *error = QCoreApplication::translate("Templates", "Unable to delete %1: %2")
                     .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
    return false;
}

QString NewDaysTemplate()
{
    return IniFile(IniFileName()).ReadString(QStringLiteral("Templates"), QStringLiteral("NewDays"), QString());
}

bool SetNewDaysTemplate(const QString &name, QString *error)
{
    IniFile ini(IniFileName());
    // On a failed write, the settings file's own error string explains why.
    if (ini.WriteString(QStringLiteral("Templates"), QStringLiteral("NewDays"), name))
        return true;
    if (error)
        *error = ini.ErrorString();
    return false;
}

bool ResealTemplates(const DiaryKey &oldKey, const DiaryKey &newKey, QStringList *errors)
{
    bool all = true;
    // Each file is handled on its own: a failure is recorded and the loop goes on, and the result
    // is false if any file failed.
    for (const QString &name : everyTemplateFile()) {
        QByteArray rtf;
        QString error;
        QByteArray bytes;
        // Looked up before sealing, because a copy must get its template's label rather than a
        // label for its own name.
        const QString of = TemplateOfVersion(name);
        // Another version stays under its own name, sealed as its template.
        if (!ReadTemplate(name, oldKey, &rtf, &error)
            || !newKey.Seal(rtf, TemplateLabel(of.isEmpty() ? name : of), &bytes, &error)
            || !WriteFileAtomically(TemplateFileName(name), bytes, &error)) {
            all = false;
            if (errors)
                *errors << error;
        }
    }
    return all;
}

void FillTemplatePlaceholders(QTextDocument *page, const QDate &date, const QDateTime &now)
{
    const DateFormatSettings &formats = DateFormats();
    // {date}, {long date} and {weekday} come from the page's date, and {time} comes from now.
    const QList<QPair<QString, QString>> fills{
        {QStringLiteral("{date}"), FormatDate(formats.ShortDateFormat, date)},
        {QStringLiteral("{long date}"), FormatDate(formats.LongDateFormat, date)},
        {QStringLiteral("{weekday}"), FormatDate(QStringLiteral("dddd"), date)},
        {QStringLiteral("{time}"), FormatDateTime(formats.ShortTimeFormat, now)},
    };
    for (const auto &[placeholder, text] : fills) {
        // QTextDocument::find ignores case by default, so "{Date}" is replaced too. Each search
        // starts after the previous insert, so replacement text is never searched again.
        QTextCursor at(page);
        while (!(at = page->find(placeholder, at)).isNull())
            at.insertText(text); // in the format of the placeholder's text
    }
}
