/*
 * Seals and opens the import record according to the diary key's kind, and reseals every copy of
 * it under a new key. A strong record is QYI1, the key's 16-byte salt and the sealed lines, with
 * magic and salt bound into the seal. A compatible record is QYI0 and the enciphered lines, and
 * any other bytes are taken as plain lines.
 */
#include "store/ImportRecord.h"

#include "base/ConflictCopies.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "store/Crypt.h"
#include "store/DiaryKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QByteArray CompatibleMagic = "QYI0";
const QByteArray StrongMagic = "QYI1";
constexpr int SaltBytes = 16;

} // namespace

bool OpenImportRecord(const QByteArray &stored, const DiaryKey &key, QByteArray *lines, QString *reason)
{
    // A salt other than the key's means another password; a matching salt whose seal fails means
    // damage or alteration. This decides the reason given.
    if (stored.startsWith(StrongMagic)) {
        const QByteArray salt = stored.mid(StrongMagic.size(), SaltBytes);
        if (key.IsStrong() && salt == key.StrongParameters().salt
            && key.OpenRecord(stored.mid(StrongMagic.size() + SaltBytes), StrongMagic + salt, lines))
            return true;
        *reason =
            key.IsStrong() && salt == key.StrongParameters().salt
                ? QCoreApplication::translate("ImportRecord", "it was damaged or altered")
                : QCoreApplication::translate("ImportRecord", "it is sealed under another password than the diary's");
        return false;
    }
    if (stored.startsWith(CompatibleMagic)) {
        // Only a compatible key deciphers this, and nothing here checks that the password was the
        // right one.
        if (key.kind() == DiaryKey::Kind::Compatible) {
            *lines = DecipherBytes(stored.mid(CompatibleMagic.size()), key.Password());
            return true;
        }
        *reason = QCoreApplication::translate("ImportRecord", "it is sealed under another password than the diary's");
        return false;
    }
    *lines = stored; // an older version's record, or one from before the password
    return true;
}

bool SealImportRecord(const QByteArray &lines, const DiaryKey &key, QByteArray *stored, QString *reason)
{
    switch (key.kind()) {
    case DiaryKey::Kind::None:
        *stored = lines;
        return true;
    case DiaryKey::Kind::Compatible:
        *stored = CompatibleMagic + EncipherBytes(lines, key.Password());
        return true;
    case DiaryKey::Kind::Strong: {
        const QByteArray salt = key.StrongParameters().salt;
        QByteArray sealed;
        // Only a 16-byte salt is used, since OpenImportRecord reads exactly 16 bytes after the
        // magic.
        if (salt.size() == SaltBytes && key.SealRecord(lines, StrongMagic + salt, &sealed)) {
            *stored = StrongMagic + salt + sealed;
            return true;
        }
        break;
    }
    case DiaryKey::Kind::Locked:
        break;
    }
    *reason = QCoreApplication::translate("ImportRecord", "the diary's key is not at hand");
    return false;
}

QStringList ImportRecordFiles()
{
    const QFileInfo record(ImportLedgerFileName());
    QStringList files{record.filePath()};
    // The ledger itself comes first, then each conflict copy beside it, matched by the ledger's
    // base name and suffix.
    for (const ConflictCopy &copy : FindConflictCopies(record.path(), record.completeBaseName(), record.suffix()))
        files << record.dir().filePath(copy.fileName);
    return files;
}

void ResealImportRecords(const DiaryKey &oldKey, const DiaryKey &newKey, QStringList *problems)
{
    for (const QString &file : ImportRecordFiles()) {
        QByteArray stored;
        QByteArray lines;
        QString reason;
        // Files that are not regular, cannot be read, or do not open under the old key are skipped
        // without a note. Only failures to seal or write add a problem, one line per file.
        if (KindOfFile(file) != FileKind::Regular || !ReadRegularFile(file, &stored, nullptr)
            || !OpenImportRecord(stored, oldKey, &lines, &reason))
            continue;
        QByteArray sealed;
        if (!SealImportRecord(lines, newKey, &sealed, &reason)
            || !WriteFileAtomically(file, sealed, &reason))
            *problems << QCoreApplication::translate("ImportRecord", "%1 was not sealed anew: %2").arg(file, reason);
    }
}
