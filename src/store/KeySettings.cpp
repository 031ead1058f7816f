/*
 * Tells whether QY.INI's Argon2id limits were changed since its key check was made. It looks for a
 * kept [Security] section, in a snapshot's QY.INI or a conflict copy of QY.INI, that holds the
 * same salt and check, then compares that section's limits with the given ones. Nothing is
 * derived, so the answer comes before a slow passphrase try that would fail.
 */
#include "store/KeySettings.h"

#include "base/ConflictCopies.h"
#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "store/Backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString ChangedKeySettings(const DiaryKey::Parameters &parameters)
{
    // Without a salt and a check there is nothing to recognise a kept section by.
    if (parameters.salt.isEmpty() || parameters.check.isEmpty())
        return QString();
    QStringList kept;
    for (const BackupSnapshot &snapshot : ListSnapshots(false))
        kept << snapshot.folder + QStringLiteral("QY.INI");
    for (const ConflictCopy &copy : FindConflictCopies(ProgramFolder(), QStringLiteral("QY"), QStringLiteral("INI")))
        kept << QDir(ProgramFolder()).filePath(copy.fileName);
    // Snapshots are looked at before conflict copies, and the first strong section with the same
    // salt and check decides: equal limits give an empty answer even if a later file holds others.
    for (const QString &file : std::as_const(kept)) {
        if (!QFileInfo::exists(file))
            continue;
        const DiarySecurity security = ReadDiarySecurity(IniFile(file));
        const DiaryKey::Parameters &was = security.parameters;
        if (!security.error.isEmpty() || !security.strong || was.salt != parameters.salt || was.check != parameters.check)
            continue;
        if (was.opsLimit == parameters.opsLimit && was.memLimit == parameters.memLimit)
            return QString(); // the limits the key check was made under
        // Suppose QY.INI says OpsLimit=4 and a snapshot holds the same salt and check with
        // OpsLimit=3. Both values are named in the message, along with the snapshot's file in
        // native separators.
        return QCoreApplication::translate(
                   "KeySettings", "The key settings in QY.INI (OpsLimit=%1, MemLimit=%2) differ from those the diary "
                                  "was encrypted with (OpsLimit=%3, MemLimit=%4, as %5 keeps them): they were changed "
                                  "outside Quillary. The passphrase was not tried; put those values back in the "
                                  "[Security] section of QY.INI.")
            .arg(parameters.opsLimit)
            .arg(parameters.memLimit)
            .arg(was.opsLimit)
            .arg(was.memLimit)
            .arg(QDir::toNativeSeparators(file));
    }
    return QString();
}

bool LimitsAboveProgram(const DiaryKey::Parameters &parameters)
{
    // Either limit above the program's strong limit is enough; limits equal to the program's do
    // not count.
    return parameters.opsLimit > StrongOpsLimit() || parameters.memLimit > StrongMemLimit();
}
