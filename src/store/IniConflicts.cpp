#include "store/IniConflicts.h"

#include "base/ConflictCopies.h"
#include "base/IniFile.h"
#include "base/Messages.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "store/Opasswrd.h"

#include <QDir>

namespace {
bool sameSecurity(const DiarySecurity &a, const DiarySecurity &b)
{
    if (a.strong != b.strong || !a.error.isEmpty() || !b.error.isEmpty())
        return a.strong == b.strong && a.error == b.error;
    if (!a.strong)
        return a.password == b.password;
    return a.parameters.salt == b.parameters.salt && a.parameters.opsLimit == b.parameters.opsLimit
        && a.parameters.memLimit == b.parameters.memLimit && a.parameters.check == b.parameters.check;
}

// Whether an entry's bytes open under a section's key, as far as can be
// told without the strong passphrase: a strong section takes "QYX1" files.
bool opensUnder(const QByteArray &bytes, const QString &name, const DiarySecurity &security)
{
    if (security.strong)
        return bytes.startsWith("QYX1");
    QByteArray plain;
    return DiaryKey(security.password).Open(bytes, EntryLabel(name), &plain, nullptr);
}
} // namespace

bool EntriesSealedUnder(const DiarySecurity &security, const DiarySecurity &other, int limit)
{
    if (!security.error.isEmpty() || sameSecurity(security, other))
        return false;
    const QString folder = EntriesFolder();
    QStringList names = QDir(folder).entryList({QStringLiteral("*.QYE")}, QDir::Files, QDir::Name | QDir::Reversed);
    int looked = 0;
    for (const QString &name : names) {
        if (looked >= limit)
            break;
        QByteArray bytes;
        if (name.size() != 12 || !ReadRegularFile(folder + name, &bytes, nullptr) || bytes.isEmpty())
            continue;
        ++looked;
        if (opensUnder(bytes, name, security) && !opensUnder(bytes, name, other))
            return true;
    }
    return false;
}

bool SettleSecurityConflicts()
{
    const QString folder = ProgramFolder();
    const QList<ConflictCopy> copies = FindConflictCopies(folder, QStringLiteral("QY"), QStringLiteral("INI"));
    for (const ConflictCopy &copy : copies) {
        const DiarySecurity ours = ReadDiarySecurity(IniFile(IniFileName()));
        const DiarySecurity theirs = ReadDiarySecurity(IniFile(folder + copy.fileName));
        if (!theirs.error.isEmpty() || sameSecurity(ours, theirs))
            continue;
        if (!EntriesSealedUnder(theirs, ours)) {
            ShowInformation(QStringLiteral("%1, a copy of QY.INI that a sync tool kept, names another password "
                                           "than QY.INI. The entries are not sealed under it, so Quillary! "
                                           "keeps QY.INI's and leaves the copy as it is.")
                                .arg(copy.fileName));
            continue;
        }
        const QString what = theirs.strong ? QStringLiteral("strong encryption") : QStringLiteral("a password");
        // Short: a message's text is cut at 255 characters.
        if (!AskConfirmation(QStringLiteral("The entries are sealed under %1 that QY.INI lost when two machines "
                                            "changed it at once; %2 still holds it. Take it back from there? Its "
                                            "password is asked first.")
                                 .arg(what, copy.fileName))) {
            continue;
        }
        DiaryKey key;
        const QString prompt = QStringLiteral("Please enter the password the diary's entries are sealed under "
                                              "(kept in %1) and press OK.")
                                   .arg(copy.fileName);
        if (!AskKeyFor(theirs, prompt, &key))
            return false;
        QList<IniKey> removed;
        for (const QString &name : key.SecurityRemovals())
            removed.append({QStringLiteral("Security"), name});
        IniFile ini(IniFileName());
        if (!ini.WriteValues(key.SecurityValues(), removed)) {
            ShowError(ini.ErrorString());
            return false;
        }
        ShowInformation(QStringLiteral("QY.INI names the diary's password again, as %1 kept it.").arg(copy.fileName));
    }
    return true;
}
