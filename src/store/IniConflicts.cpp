/*
 * Guards QY.INI's [Security] section against what sync tools and outside edits do to it, by
 * comparing it with its conflict copies, the snapshots' QY.INI and the entry files. Entry files
 * are probed either by their first bytes ("QYX1" for strong encryption, RTF or not for the
 * compatible cipher) or by deciphering them under a section's password. ProtectionGap,
 * SettleMissingStrongSecurity and SettleSecurityConflicts decide whether a section was lost. When
 * one was, the user proves its key in the password window and takeBack writes it into QY.INI.
 * MergeIniConflictCopies handles only the copies whose [Security] already matches QY.INI's: it
 * adds the keys QY.INI lacks and moves each merged copy away. Each function reads QY.INI afresh,
 * so a write made by one step is seen by the steps after it.
 */
#include "store/IniConflicts.h"

#include "base/ConflictCopies.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/Messages.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/OpeningPassword.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {
// QY.INI's [Security] taken back from a copy, proven by its key; the
// failure is shown.
bool takeBack(const DiaryKey &key)
{
    // WriteDiarySecurity writes the section that belongs to key into QY.INI; callers prove key
    // through AskKeyFor first, so a section is written back only after its password or passphrase
    // opened it.
    IniFile ini(IniFileName());
    if (WriteDiarySecurity(ini, key))
        return true;
    ShowError(ini.ErrorString());
    return false;
}

// Whether an entry's bytes open under a section's key, as far as can be
// told without the strong passphrase: a strong section takes "QYX1" files.
bool opensUnder(const QByteArray &bytes, const QString &name, const DiarySecurity &security)
{
    // A strong key cannot be tried without the passphrase, so the "QYX1" header is taken as proof;
    // this tells strong files from compatible ones and no more.
    if (security.strong)
        return bytes.startsWith("QYX1");
    // Under a compatible section the entry must actually decipher with that password, labelled by
    // its file name, so entries under two different passwords are told apart.
    QByteArray plain;
    return DiaryKey(security.password).Open(bytes, EntryLabel(name), &plain, nullptr);
}
} // namespace

bool EntriesSealedUnder(const DiarySecurity &security, const DiarySecurity &other, int limit)
{
    // A section that failed to read, or one equal to other, cannot show which of the two the
    // entries are under.
    if (!security.error.isEmpty() || SameSecurity(security, other))
        return false;
    const QString folder = EntriesFolder();
    // Reversed name order puts the latest entries first, so the limit spends its looks on those
    // most likely written under the current key.
    QStringList names = QDir(folder).entryList({QStringLiteral("*.QYE")}, QDir::Files, QDir::Name | QDir::Reversed);
    int looked = 0;
    for (const QString &name : names) {
        if (looked >= limit)
            break;
        QByteArray bytes;
        // Only names of eight characters plus ".QYE" that read as regular, nonempty files count
        // toward limit; the others are skipped without using up a look.
        if (name.size() != 12 || !ReadRegularFile(folder + name, &bytes, nullptr) || bytes.isEmpty())
            continue;
        ++looked;
        // One entry that opens under security and not under other is enough: if the third entry
        // read is "QYX1" and other is not strong, true comes back after three looks.
        if (opensUnder(bytes, name, security) && !opensUnder(bytes, name, other))
            return true;
    }
    return false;
}

bool StrongEntriesPresent()
{
    const QString folder = EntriesFolder();
    // Every entry file is looked at, with no limit, since a single strongly encrypted one already
    // means a QY.INI without strong encryption lost its settings.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.QYE")}, QDir::Files);
    for (const QString &name : names) {
        QFile file(folder + name);
        // Only the first four bytes are read; files that are not regular or cannot be opened are
        // passed over.
        if (KindOfFile(folder + name) == FileKind::Regular && file.open(QIODevice::ReadOnly)
            && file.read(4) == "QYX1")
            return true;
    }
    return false;
}

namespace {
// Whether an entry file's bytes are sealed: strongly encrypted, or not RTF
// (the compatible cipher), past a byte order mark and white space.
bool looksSealed(const QByteArray &head)
{
    if (head.startsWith("QYX1"))
        return true;
    QByteArray text = head;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.mid(3);
    // A head made of a byte order mark, spaces, then "{\rtf1" is plain RTF. A head that is blank
    // once trimmed is taken as not sealed, so an empty entry does not tip the count.
    text = text.trimmed();
    return !text.isEmpty() && !text.startsWith("{\\rtf");
}
} // namespace

QString ProtectionGap()
{
    const DiarySecurity ours = ReadDiarySecurity(IniFile(IniFileName()));
    // An unreadable [Security] is itself the reason no writer may go on.
    if (!ours.error.isEmpty())
        return ours.error;
    // A section naming strong encryption needs no probing here; its passphrase is checked when the
    // key is asked for.
    if (ours.strong)
        return QString();
    if (StrongEntriesPresent())
        return QCoreApplication::translate(
            "IniConflicts", "QY.INI names no strong encryption, but the diary's entries are strongly encrypted: "
                            "its settings were removed or changed outside Quillary!");
    // With a password named, the compatible entries are expected to be enciphered, so nothing is
    // missing.
    if (!ours.password.isEmpty())
        return QString();
    // The newest entries tell whether a password was taken off QY.INI.
    const QString folder = EntriesFolder();
    QStringList names = QDir(folder).entryList({QStringLiteral("????????.QYE")}, QDir::Files, QDir::Name | QDir::Reversed);
    // Most of them sealed, not one stray entry under another password.
    int looked = 0;
    int sealed = 0;
    // At most 16 readable, nonempty entries are counted, the latest first by name; files that
    // cannot be opened or are empty do not count as looked.
    for (const QString &name : std::as_const(names)) {
        if (looked == 16)
            break;
        QFile file(folder + name);
        if (KindOfFile(folder + name) != FileKind::Regular || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray head = file.read(64);
        if (head.isEmpty())
            continue;
        ++looked;
        sealed += looksSealed(head) ? 1 : 0;
    }
    // More than half must look sealed. With 9 of 16 sealed, 18 > 16 and there is a gap; with 8 of
    // 16, 16 is not above 16 and there is none. With no entries looked, 0 > 0 fails and there is
    // no gap.
    if (sealed * 2 > looked)
        return QCoreApplication::translate(
            "IniConflicts", "QY.INI names no password, but the diary's entries are enciphered under one: "
                            "its settings were removed or changed outside Quillary!");
    return QString();
}

namespace {
// The [Security] sections that name strong encryption, newest first: the
// conflict copies of QY.INI, then the snapshots'.
QList<QPair<QString, DiarySecurity>> strongSections()
{
    QList<QPair<QString, DiarySecurity>> found;
    const QString folder = ProgramFolder();
    // Conflict copies are listed before snapshots, so a copy beside QY.INI is offered ahead of a
    // snapshot when both hold strong settings.
    for (const ConflictCopy &copy : FindConflictCopies(folder, QStringLiteral("QY"), QStringLiteral("INI")))
        found.append({copy.fileName, ReadDiarySecurity(IniFile(folder + copy.fileName))});
    for (const BackupSnapshot &snapshot : ListSnapshots(false))
        found.append({QCoreApplication::translate("IniConflicts", "the snapshot of %1")
                          .arg(snapshot.made.toString(QStringLiteral("d MMM yyyy HH:mm"))),
                      ReadDiarySecurity(IniFile(snapshot.folder + QStringLiteral("QY.INI")))});
    // Sections that failed to read or name no strong encryption are dropped after reading, leaving
    // only those that can be offered.
    found.removeIf([](const auto &item) { return !item.second.strong || !item.second.error.isEmpty(); });
    return found;
}
} // namespace

bool SettleMissingStrongSecurity(DiaryKey *key)
{
    const DiarySecurity ours = ReadDiarySecurity(IniFile(IniFileName()));
    // True here means there is nothing to settle: QY.INI already names strong encryption, or no
    // entry is strongly encrypted.
    if (ours.strong || !StrongEntriesPresent())
        return true;
    const QList<QPair<QString, DiarySecurity>> sections = strongSections();
    if (sections.isEmpty()) {
        ShowError(QCoreApplication::translate(
            "IniConflicts", "QY.INI names no strong encryption, but the diary's entries are strongly "
                            "encrypted: its settings were removed or changed outside Quillary!. No copy of "
                            "them was found, so the diary opens read-only."));
        return false;
    }
    // Only the first section found is offered; if its passphrase is not given, no later one is
    // tried.
    const auto &[where, security] = sections.first();
    const QString prompt = QCoreApplication::translate(
                               "IniConflicts", "QY.INI lost the diary's strong encryption settings; %1 still holds "
                                               "them. Please enter the diary's passphrase and press OK to take them "
                                               "back; Close opens the diary read-only.")
                               .arg(where);
    DiaryKey found;
    // The key is checked against that section's own parameters before takeBack writes it. key is
    // left untouched unless both succeed, and a null key is allowed.
    if (!AskKeyFor(security, prompt, &found) || !takeBack(found))
        return false;
    if (key)
        *key = found;
    return true;
}

bool SettleSecurityConflicts()
{
    const QString folder = ProgramFolder();
    // The copies are listed once, but QY.INI is read again for each, since taking back one copy's
    // section changes what the next is compared against.
    const QList<ConflictCopy> copies = FindConflictCopies(folder, QStringLiteral("QY"), QStringLiteral("INI"));
    for (const ConflictCopy &copy : copies) {
        const DiarySecurity ours = ReadDiarySecurity(IniFile(IniFileName()));
        const DiarySecurity theirs = ReadDiarySecurity(IniFile(folder + copy.fileName));
        if (!theirs.error.isEmpty() || SameSecurity(ours, theirs))
            continue;
        // A differing copy is offered only when some entries are sealed under its key and not
        // under QY.INI's; otherwise the user is told and QY.INI stays as it is.
        if (!EntriesSealedUnder(theirs, ours)) {
            ShowInformation(QCoreApplication::translate(
                                "IniConflicts", "%1, a copy of QY.INI that a sync tool kept, names another password "
                                                "than QY.INI. The entries are not sealed under it, so Quillary! "
                                                "keeps QY.INI's and leaves the copy as it is.")
                                .arg(copy.fileName));
            continue;
        }
        //: Fills %1 of "The entries are sealed under %1 that QY.INI lost ..."
        const QString what = theirs.strong ? QCoreApplication::translate("IniConflicts", "strong encryption")
                                           //: Fills %1 of "The entries are sealed under %1 that QY.INI lost ..."
                                           : QCoreApplication::translate("IniConflicts", "a password");
        // Short: a message's text is cut at 255 characters.
        if (!AskConfirmation(QCoreApplication::translate(
                                 "IniConflicts", "The entries are sealed under %1 that QY.INI lost when two machines "
                                                 "changed it at once; %2 still holds it. Take it back from there? Its "
                                                 "password is asked first.")
                                 .arg(what, copy.fileName))) {
            // Declining moves on to the next copy without ending the start.
            continue;
        }
        DiaryKey key;
        const QString prompt = QCoreApplication::translate(
                                   "IniConflicts", "Please enter the password the diary's entries are sealed under "
                                                   "(kept in %1) and press OK.")
                                   .arg(copy.fileName);
        // Close in the password window or a failed write ends the whole loop with false, so later
        // copies are not looked at.
        if (!AskKeyFor(theirs, prompt, &key) || !takeBack(key))
            return false;
        ShowInformation(
            QCoreApplication::translate("IniConflicts", "QY.INI names the diary's password again, as %1 kept it.")
                .arg(copy.fileName));
    }
    return true;
}

namespace {
// The keys of an INI file, "section" and "key" as written, in file order.
QList<QPair<QString, QString>> keysOf(const QString &file)
{
    QList<QPair<QString, QString>> keys;
    QByteArray bytes;
    if (!ReadRegularFile(file, &bytes, nullptr))
        return keys;
    QString section;
    for (const QByteArray &raw : bytes.split('\n')) {
        // Bytes are taken as Latin-1, so every byte maps to one character and no line is lost to
        // decoding.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.contains(QLatin1Char(']'))) {
            // A header such as "[ General ] ; note" gives the section "General": text after the
            // first ']' is ignored.
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
            continue;
        }
        // Lines before any section, comments starting with ';' and lines without '=' hold no key.
        if (section.isEmpty() || line.startsWith(QLatin1Char(';')) || !line.contains(QLatin1Char('=')))
            continue;
        const QString key = line.left(line.indexOf(QLatin1Char('='))).trimmed();
        // Keys are matched without regard to case, so "Width" and "width" in one section are
        // listed once, as first written.
        const bool known = std::any_of(keys.cbegin(), keys.cend(), [&](const auto &k) {
            return k.first.compare(section, Qt::CaseInsensitive) == 0 && k.second.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (!key.isEmpty() && !known)
            keys.append({section, key});
    }
    return keys;
}
} // namespace

int MergeIniConflictCopies()
{
    const QString folder = ProgramFolder();
    int merged = 0;
    for (const ConflictCopy &copy : FindConflictCopies(folder, QStringLiteral("QY"), QStringLiteral("INI"))) {
        const QString path = folder + copy.fileName;
        const DiarySecurity ours = ReadDiarySecurity(IniFile(IniFileName()));
        const DiarySecurity theirs = ReadDiarySecurity(IniFile(path));
        // Another [Security] is settled by its own, stricter rule.
        if (!ours.error.isEmpty() || !theirs.error.isEmpty() || !SameSecurity(ours, theirs))
            continue;
        // main is opened anew for each copy, so keys taken from an earlier copy already count as
        // QY.INI's and a later copy cannot overwrite them.
        const IniFile main(IniFileName());
        const IniFile other(path);
        // A key whose read gives back this default is taken as one QY.INI lacks.
        const QString absent = QStringLiteral("\x01");
        QList<IniValue> incoming;
        QStringList named;
        for (const auto &[section, key] : keysOf(path)) {
            // [Security] is never copied over, so no key setting reaches QY.INI without the proof
            // that SettleSecurityConflicts asks for.
            if (section.compare(QStringLiteral("Security"), Qt::CaseInsensitive) == 0
                || main.ReadString(section, key, absent) != absent)
                continue;
            incoming.append({section, key, other.ReadString(section, key, QString())});
            named << QStringLiteral("[%1] %2").arg(section, key);
        }
        IniFile writable(IniFileName());
        // With no incoming keys nothing is written, but the copy is still moved away and counted.
        if (!incoming.isEmpty() && !writable.WriteValues(incoming)) {
            ShowError(QCoreApplication::translate("IniConflicts", "%1 was not merged into QY.INI: %2")
                          .arg(copy.fileName, writable.ErrorString()));
            // A failed write leaves the copy where it is, so the next start tries it again.
            continue;
        }
        QString error;
        // The copy is moved only after its keys are in QY.INI. If the move fails, the next start
        // finds those keys already present and adds nothing twice.
        if (!MoveIntoMachineFolder(path, LeftoversFolder(), &error)) {
            ShowError(QCoreApplication::translate("IniConflicts",
                                                  "%1 is merged into QY.INI, but it stays in the diary folder: %2")
                          .arg(copy.fileName, error));
            continue;
        }
        ++merged;
        // The user is told only when keys actually came in, while merged counts every copy that
        // was moved.
        if (!named.isEmpty())
            ShowInformation(
                QCoreApplication::translate("IniConflicts",
                                            "QY.INI was changed on two machines at once. From the other machine's "
                                            "version (%1) came in: %2. Where both had a setting, QY.INI's stays. The "
                                            "copy is kept in %3.")
                    .arg(copy.fileName, named.join(QStringLiteral(", ")), LeftoversFolder()));
    }
    return merged;
}
