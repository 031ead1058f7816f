/*
 * Brings entry files that do not open under the diary's key back under it.
 * FindEntryFilesOutsideKey supplies the list. Plain files are sealed after a notice. Sealed files
 * are split by their leading marker into a strong group and a compatible group, and only one group
 * is offered to a single password prompt. Every reseal goes through ResealEntryFiles, and all
 * reseal problems are shown in one error. The caller gets back the names still outside the key.
 */
#include "store/EarlierEntries.h"

#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "controls/WindowFit.h"
#include "store/DiaryKey.h"
#include "store/EarlierKeys.h"
#include "store/EntryFiles.h"
#include "store/OpeningPassword.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace {
QStringList namesOf(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    return names;
}

// A file counts as strong only when it can be read and its bytes begin with "QYX1"; a file that
// cannot be read falls into the compatible group.
bool strongFile(const QString &file)
{
    QByteArray bytes;
    return ReadRegularFile(file, &bytes, nullptr) && bytes.startsWith("QYX1");
}

// The earlier key, proven by the files it opens: a strong one by the key
// check QY.INI keeps of it, a compatible one (whose password is not kept) by
// opening one of the files.
bool askEarlierKey(const DiarySecurity &security, bool strong, const QStringList &files, const QString &prompt,
                   DiaryKey *key, QWidget *parent)
{
    TGetOpeningPassword dialog(parent);
    dialog.PromptLabel->setText(prompt);
    FitDialog(&dialog, QSize(440, 0));
    dialog.Strong = strong;
    dialog.StrongParameters = security.previous;
    QString proven;
    // The check tries the typed password as a compatible key against each file in turn and stops
    // at the first that opens, keeping that password in proven. A strong prompt's result comes
    // from dialog.Key instead, so proven serves only compatible files.
    dialog.Proves = [&files, &proven](const QString &password) {
        const DiaryKey candidate(password);
        for (const QString &file : files) {
            QByteArray bytes;
            QByteArray plain;
            if (ReadRegularFile(file, &bytes, nullptr)
                && candidate.Open(bytes, EntryLabel(QFileInfo(file).fileName()), &plain, nullptr)) {
                proven = password;
                return true;
            }
        }
        return false;
    };
    // Closing the dialog leaves key untouched, and nothing is brought in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *key = strong ? dialog.Key : DiaryKey(proven);
    return true;
}
} // namespace

QStringList BringInEntryFiles(const DiaryKey &key, const QString &closeMeans, QWidget *parent, bool sinceLastLook,
                              QStringList *resealed)
{
    const EntryFilesOutside outside = FindEntryFilesOutsideKey(key, sinceLastLook);
    QStringList problems;
    QStringList done;
    if (!outside.plain.isEmpty()) {
        // Text anyone could read has no place in a diary under a password.
        ShowInformation(
            QCoreApplication::translate("EarlierEntries",
                                        "%n file(s) arrived in the Entries folder as plain text, written where the "
                                        "diary had no password yet: %1. They are sealed under the diary's password "
                                        "now.",
                                        nullptr, int(outside.plain.size()))
                .arg(namesOf(outside.plain).join(QStringLiteral(", "))));
        // DiaryKey() is the no-password key, so these plain files open under it before they are
        // sealed under key.
        done += ResealEntryFiles(outside.plain, DiaryKey(), key, &problems);
    }
    if (!outside.sealed.isEmpty()) {
        const DiarySecurity security = ReadDiarySecurity(IniFile(IniFileName()));
        QStringList strong;
        QStringList compatible;
        for (const QString &file : outside.sealed)
            (strongFile(file) ? strong : compatible) << file;
        // A strong earlier key is recognised by what QY.INI keeps of it;
        // any other earlier password by the files it opens.
        const bool askStrong = security.previousCipher == 2 && !strong.isEmpty();
        // Only one group is offered. When the strong prompt applies, compatible files wait for a
        // later look; otherwise strong files do. With an empty group no prompt appears at all.
        const QStringList candidates = askStrong ? strong : compatible;
        DiaryKey earlier;
        if (!candidates.isEmpty()
            && askEarlierKey(
                security, askStrong, candidates,
                //: %2 tells what the Close button then does ("leaves them as they are; ...")
                QCoreApplication::translate("EarlierEntries",
                                            "%n file(s) in the Entries folder were written under an earlier "
                                            "password of the diary, on a machine that was away while it changed: "
                                            "%1. Please enter that earlier password and press OK to bring them in "
                                            "under the present one; Close %2",
                                            nullptr, int(outside.sealed.size()))
                    .arg(namesOf(outside.sealed).join(QStringLiteral(", ")), closeMeans),
                &earlier, parent))
            done += ResealEntryFiles(candidates, earlier, key, &problems);
    }
    // Failures from the plain step and the earlier-key step are gathered and shown together, after
    // any prompt.
    if (!problems.isEmpty())
        ShowError(problems.join(QLatin1Char('\n')));
    // Example: with plain 20240101.QYE and sealed 20240102.QYE, where only the first is resealed,
    // left is "20240102.QYE". Matching is by file name, while resealed receives full paths.
    QStringList left = namesOf(outside.plain + outside.sealed);
    for (const QString &name : namesOf(done))
        left.removeAll(name);
    if (resealed)
        *resealed = done;
    return left;
}
