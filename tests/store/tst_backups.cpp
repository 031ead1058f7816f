// Snapshots of the diary: complete or absent, sharing unchanged entries,
// never disturbed by what later happens to the live entries, kept to their
// number, and restored whole even when a crash cuts the restore short.

#include "../common/SmallFileSystem.h"
#include "../common/TestSupport.h"

#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/PasswordCodec.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/PasswordChange.h"

#include <QDir>
#include <QDirIterator>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QDateTime kNoon(QDate(2026, 12, 12), QTime(12, 0));

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

ino_t inodeOf(const QString &file)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

QString entryName(int day)
{
    return EntriesFolder() + DateToDigits(QDate(2026, 12, day)) + QStringLiteral(".QYE");
}

bool writeEntry(int day, const QByteArray &text, const DiaryKey &key = DiaryKey())
{
    CreateFolderPath(EntriesFolder());
    return WriteEntryFile(entryName(day), "{\\rtf1 " + text + "\\par}", key, nullptr);
}

// Every file of a folder tree with its bytes.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path.mid(folder.size()), readAll(path));
    }
    return files;
}
} // namespace

class TestBackups : public QObject
{
    Q_OBJECT
private slots:
    void init() { messages_ = std::make_unique<MessageRecorder>(); folder_ = std::make_unique<TempProgramFolder>(); }
    void cleanup() { folder_.reset(); }

    // An older version's snapshots in the diary folder are listed with this
    // machine's and never changed, pruned or counted as the day's; new ones
    // go to the machine's own state folder.
    void olderSnapshotsInTheDiaryFolderAreListedAndLeft()
    {
        QVERIFY(writeEntry(1, "first"));
        QVERIFY(QDir().mkpath(folder_->file("Backups/2026-12-12_080000/Entries")));
        QVERIFY(folder_->write("Backups/2026-12-12_080000/Entries/20261201.QYE", "older snapshot"));
        QVERIFY(IniFile(IniFileName()).WriteInteger("Backups", "Keep", 1));
        QString made;
        QCOMPARE(MakeSnapshot(kNoon, false, &made, nullptr), SnapshotResult::Made);
        QVERIFY(made.startsWith(MachineStateFolder()));
        QCOMPARE(MakeSnapshot(kNoon.addDays(1), false, nullptr, nullptr), SnapshotResult::Made);
        const QList<BackupSnapshot> list = ListSnapshots();
        QCOMPARE(list.size(), 2); // Keep=1 of this machine's, and the older one
        QVERIFY(!list[0].inDiaryFolder);
        QCOMPARE(list[1].folder, OlderVersionBackupsFolder() + "2026-12-12_080000/");
        QVERIFY(list[1].inDiaryFolder);
        QCOMPARE(list[1].entries, 1);
        QCOMPARE(folder_->read("Backups/2026-12-12_080000/Entries/20261201.QYE"), QByteArray("older snapshot"));
    }

    // Once encryption is turned on or the passphrase changed, no snapshot
    // holds an entry readable without the new key, the one made just
    // before the change included; files shared by a hard link stay shared,
    // and each snapshot's QY.INI names the new key.
    void snapshotsFollowTheNewKey_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("encryption turned on") << QString();
        QTest::newRow("passphrase changed") << "strong:old passphrase";
        QTest::newRow("compatible to strong") << "pw:ABC";
    }
    void snapshotsFollowTheNewKey()
    {
        QFETCH(QString, from);
        SetStrongLimitsForTests(1, 8192);
        const DiaryKey oldKey = from.startsWith("strong:") ? DiaryKey::Create(from.mid(7), nullptr)
                                                           : DiaryKey(from.mid(3));
        const DiaryKey newKey = DiaryKey::Create("the new passphrase", nullptr);
        SetStrongLimitsForTests(0, 0);
        IniFile ini(IniFileName());
        QList<IniKey> removals;
        for (const QString &key : oldKey.SecurityRemovals())
            removals.append({"Security", key});
        QVERIFY(ini.WriteValues(oldKey.SecurityValues(), removals));
        QVERIFY(writeEntry(1, "first", oldKey));
        QVERIFY(writeEntry(2, "second", oldKey));
        QCOMPARE(MakeSnapshot(kNoon, false, nullptr, nullptr), SnapshotResult::Made);
        QVERIFY(writeEntry(2, "second, changed", oldKey));
        QCOMPARE(MakeSnapshot(kNoon.addDays(1), false, nullptr, nullptr), SnapshotResult::Made);

        QString error;
        QCOMPARE(ChangeEntryPassword(oldKey, newKey, {}, &error), PasswordChangeResult::Changed);
        const QList<BackupSnapshot> list = ListSnapshots();
        QCOMPARE(list.size(), 4); // the two, the one before the change and the one after
        QMap<QString, qint64> inodes;
        for (const BackupSnapshot &snapshot : list) {
            const QString entries = snapshot.folder + "Entries/";
            for (const QString &name : QDir(entries).entryList({"*.QYE"}, QDir::Files)) {
                const QByteArray bytes = readAll(entries + name);
                QByteArray plain;
                QVERIFY2(newKey.Open(bytes, name.left(8).toLatin1(), &plain, nullptr), qPrintable(entries + name));
                QVERIFY2(!oldKey.Open(bytes, name.left(8).toLatin1(), &plain, nullptr), qPrintable(entries + name));
            }
            QVERIFY(KeyMatchesSecurity(newKey, ReadDiarySecurity(IniFile(snapshot.folder + "QY.INI"))));
        }
        // The first entry never changed: the two older snapshots still share
        // its one file.
        QCOMPARE(inodeOf(list[2].folder + "Entries/20261201.QYE"), inodeOf(list[3].folder + "Entries/20261201.QYE"));
        QCOMPARE(QDir(list[3].folder + "Entries").entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void snapshotHoldsTheDiaryAndSharesUnchangedEntries()
    {
        QVERIFY(writeEntry(1, "first"));
        QVERIFY(writeEntry(2, "second"));
        QVERIFY(IniFile(IniFileName()).WriteString("Security", "Password", EncryptString("abc")));
        // Not an entry: a recovery file is left out.
        QVERIFY(folder_->write("Entries/20261203.QYR", "unsaved"));

        QString made;
        QCOMPARE(MakeSnapshot(kNoon, false, &made, nullptr), SnapshotResult::Made);
        QCOMPARE(made, BackupsFolder() + "2026-12-12_120000/");
        QCOMPARE(contentsOf(made), (QMap<QString, QByteArray>{
                                       {"Entries/20261201.QYE", readAll(entryName(1))},
                                       {"Entries/20261202.QYE", readAll(entryName(2))},
                                       {"QY.INI", readAll(IniFileName())},
                                       {"Contents", "files=2\nini=1\n"},
                                   }));
        // The snapshot's files are not the live ones.
        QVERIFY(inodeOf(made + "Entries/20261201.QYE") != inodeOf(entryName(1)));
        // Once a day unless forced.
        QCOMPARE(MakeSnapshot(kNoon.addSecs(3600), false, nullptr, nullptr), SnapshotResult::NotNeeded);

        QVERIFY(writeEntry(2, "second, changed"));
        QString next;
        QCOMPARE(MakeSnapshot(kNoon.addDays(1), false, &next, nullptr), SnapshotResult::Made);
        QCOMPARE(inodeOf(next + "Entries/20261201.QYE"), inodeOf(made + "Entries/20261201.QYE"));
        QVERIFY(inodeOf(next + "Entries/20261202.QYE") != inodeOf(made + "Entries/20261202.QYE"));
        QCOMPARE(readAll(next + "Entries/20261202.QYE"), readAll(entryName(2)));

        const QList<BackupSnapshot> list = ListSnapshots();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, QString("2026-12-13_120000"));
        QCOMPARE(list[0].entries, 2);
        QCOMPARE(list[1].made, kNoon);
    }

    // Whatever happens to the live entries afterwards, a snapshot keeps its
    // bytes: a save, an in-place write by another program, a deletion, a
    // restore.  (A password change seals them anew: below.)
    void snapshotKeepsItsBytes()
    {
        QVERIFY(writeEntry(1, "first"));
        QVERIFY(writeEntry(2, "second"));
        QString made;
        QCOMPARE(MakeSnapshot(kNoon, false, &made, nullptr), SnapshotResult::Made);
        QString shared;
        QCOMPARE(MakeSnapshot(kNoon.addDays(1), false, &shared, nullptr), SnapshotResult::Made);
        const QMap<QString, QByteArray> before = contentsOf(made);

        QVERIFY(writeEntry(1, "first, saved again"));
        {
            QFile inPlace(entryName(2));
            QVERIFY(inPlace.open(QIODevice::ReadWrite));
            QVERIFY(inPlace.seek(7));
            QVERIFY(inPlace.write("XXXX") == 4); // over the text's first bytes, same file
        }
        QVERIFY(RemoveEntryFile(entryName(1), DiaryKey(), nullptr));
        QVERIFY(writeEntry(1, "first, once more"));
        QString error;
        QVERIFY(RestoreSnapshot(shared, QString(), nullptr, &error));
        QVERIFY(writeEntry(2, "after the restore"));

        QCOMPARE(contentsOf(made), before);
        QCOMPARE(contentsOf(shared), before);
    }

    // The password change keeps the diary as it was before and as it is
    // after; once it is complete, the one before is sealed under the new
    // password as well.
    void passwordChangeMakesSnapshotsBeforeAndAfter()
    {
        QVERIFY(writeEntry(1, "plain words"));
        QCOMPARE(MakeSnapshot(QDateTime::currentDateTime(), false, nullptr, nullptr), SnapshotResult::Made);
        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey(), DiaryKey("SECRET"), {}, &error), PasswordChangeResult::Changed);
        const QList<BackupSnapshot> list = ListSnapshots();
        QCOMPARE(list.size(), 3);
        QVERIFY(!readAll(list[1].folder + "Entries/20261201.QYE").contains("plain words"));
        QByteArray plain;
        QVERIFY(ReadEntryFile(list[1].folder + "Entries/20261201.QYE", DiaryKey("SECRET"), &plain, nullptr));
        QVERIFY(plain.contains("plain words"));
        QCOMPARE(readAll(list[0].folder + "Entries/20261201.QYE"), readAll(entryName(1)));
        QVERIFY(!readAll(list[0].folder + "Entries/20261201.QYE").contains("plain words"));
    }

    void keepLimitsTheSnapshots_data()
    {
        QTest::addColumn<QString>("keep");
        QTest::addColumn<int>("left");
        QTest::newRow("absent: 30") << QString() << 5;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("0: off") << "0" << 0;
    }
    void keepLimitsTheSnapshots()
    {
        QFETCH(QString, keep);
        QFETCH(int, left);
        if (!keep.isEmpty())
            QVERIFY(IniFile(IniFileName()).WriteString("Backups", "Keep", keep));
        QVERIFY(writeEntry(1, "one"));
        for (int day = 0; day < 5; ++day)
            MakeSnapshot(kNoon.addDays(day), false, nullptr, nullptr);
        const QList<BackupSnapshot> list = ListSnapshots();
        QCOMPARE(list.size(), left);
        if (left > 0)
            QCOMPARE(list.first().made, kNoon.addDays(4)); // the latest stay
        QCOMPARE(QDir(BackupsFolder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), left);
    }

    // A disk that fills up while the snapshot is made: none is left, half
    // made or listed, and the diary is untouched.
    void fullDiskLeavesNoSnapshot()
    {
        SmallFileSystem disk(256);
        if (!disk.available())
            QSKIP("no right to mount a small file system here");
        // Snapshots go to the machine's state folder: that is on the small
        // disk here.
        SetProgramFolder(disk.path() + "/diary");
        SetMachineFoldersRoot(disk.path() + "/machine");
        QVERIFY(writeEntry(1, QByteArray(150 * 1024, 'a')));
        const QByteArray entry = readAll(entryName(1));
        QString error;
        QCOMPARE(MakeSnapshot(kNoon, false, nullptr, &error), SnapshotResult::Failed);
        QVERIFY2(error.contains("No space left on device"), qPrintable(error));
        QVERIFY(ListSnapshots().isEmpty());
        QCOMPARE(QDir(BackupsFolder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(readAll(entryName(1)), entry);
        SetMachineFoldersRoot(QString());
        SetProgramFolder(folder_->path());
    }

    void restoreBringsBackEntriesAndPassword()
    {
        QVERIFY(IniFile(IniFileName()).WriteString("Security", "Password", EncryptString("OLD")));
        QVERIFY(writeEntry(1, "as it was", DiaryKey("OLD")));
        QString ours;
        QCOMPARE(MakeSnapshot(kNoon, false, &ours, nullptr), SnapshotResult::Made);
        QVERIFY(!SnapshotSecurityDiffers(ours));
        // An older version's snapshot in the diary folder, which no change
        // of password touches.
        const QString made = OlderVersionBackupsFolder() + "2026-12-12_080000/";
        QVERIFY(QDir().mkpath(made + "Entries"));
        const auto files = contentsOf(ours);
        for (auto it = files.begin(); it != files.end(); ++it) {
            QFile out(made + it.key());
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(it.value()) == it.value().size());
        }

        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey("OLD"), DiaryKey("NEW"), {}, &error), PasswordChangeResult::Changed);
        QVERIFY(writeEntry(2, "written later", DiaryKey("NEW")));
        // This machine's snapshot follows the new password; the older one
        // keeps its own.
        QVERIFY(!SnapshotSecurityDiffers(ours));
        QVERIFY(SnapshotSecurityDiffers(made));

        QVERIFY2(RestoreSnapshot(made, QString(), nullptr, &error), qPrintable(error));
        QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files), QStringList{"20261201.QYE"});
        QCOMPARE(readAll(entryName(1)), readAll(made + "Entries/20261201.QYE"));
        QCOMPARE(StoredPassword(IniFile(IniFileName())), QString("OLD"));
        // Nothing of the restore, and no snapshot, is left in the diary
        // folder: they are this machine's own.
        QCOMPARE(QDir(ProgramFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 (QStringList{"Backups", "Entries", "QY.INI"}));
        QVERIFY(ours.startsWith(MachineStateFolder() + "Backups/"));
    }

    // A snapshot that is not whole is refused before anything changes: the
    // live entries and QY.INI stay as they are.
    void incompleteSnapshotIsRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("said");
        QTest::newRow("gone") << "gone" << "is gone";
        QTest::newRow("no QY.INI") << "QY.INI" << "holds no QY.INI";
        QTest::newRow("an entry missing") << "Entries/20261202.QYE" << "holds 1 of the 2 files";
    }
    void incompleteSnapshotIsRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, said);
        QVERIFY(IniFile(IniFileName()).WriteString("Security", "Password", EncryptString("OLD")));
        QVERIFY(writeEntry(1, "one", DiaryKey("OLD")));
        QVERIFY(writeEntry(2, "two", DiaryKey("OLD")));
        QString made;
        QCOMPARE(MakeSnapshot(kNoon, false, &made, nullptr), SnapshotResult::Made);
        if (damage == "gone")
            QVERIFY(QDir(made).removeRecursively());
        else
            QVERIFY(QFile::remove(made + damage));
        const QMap<QString, QByteArray> before = contentsOf(ProgramFolder());
        QString error;
        QVERIFY(!RestoreSnapshot(made, QString(), nullptr, &error));
        QVERIFY2(error.contains(said) && error.contains("nothing was changed"), qPrintable(error));
        QCOMPARE(contentsOf(ProgramFolder()), before);
        QCOMPARE(StoredPassword(IniFile(IniFileName())), QString("OLD"));
    }

    // Another machine's versions delivered at every step of a restore, with
    // the restore going on or killed there and finished at the next start:
    // none is lost.  What arrived in the Entries being replaced is kept as
    // another version beside the restored entry, and named.
    void deliveryDuringRestoreIsKept_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::newRow("going on") << false;
        QTest::newRow("killed there") << true;
    }
    void deliveryDuringRestoreIsKept()
    {
        QFETCH(bool, crash);
        for (int at = 0; at <= 5; ++at) {
            TempProgramFolder folder;
            QVERIFY(writeEntry(1, "as in the snapshot"));
            QString chosen;
            QCOMPARE(MakeSnapshot(kNoon, false, &chosen, nullptr), SnapshotResult::Made);
            QVERIFY(writeEntry(1, "written later"));
            QString before;
            QCOMPARE(MakeSnapshot(kNoon.addDays(1), true, &before, nullptr, "before a restore"), SnapshotResult::Made);
            SetRestoreHook([&](int step) -> bool {
                if (step == at) {
                    // As a sync engine writes: a temporary file renamed into place.
                    for (const auto &[day, text] : {std::pair{1, QByteArray("edited on the laptop")},
                                                    std::pair{3, QByteArray("new on the laptop")}}) {
                        CreateFolderPath(EntriesFolder()); // as the engine does when it is gone
                        const QString temporary = EntriesFolder() + ".syncthing.tmp";
                        QFile out(temporary);
                        if (!out.open(QIODevice::WriteOnly))
                            qFatal("cannot write %s", qPrintable(temporary));
                        out.write("{\\rtf1 " + text + "\\par}");
                        out.close();
                        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(entryName(day)).constData());
                    }
                }
                return !(crash && step == at);
            });
            QStringList kept;
            QString error;
            const bool done = RestoreSnapshot(chosen, before, &kept, &error);
            SetRestoreHook({});
            QVERIFY2(done || crash, qPrintable(error));
            if (crash) {
                QVERIFY2(FinishInterruptedRestore(&error, &kept), qPrintable(error));
            }
            QString texts;
            for (const QString &name : QDir(EntriesFolder()).entryList(QDir::Files, QDir::Name))
                texts += name.left(8) + ":" + QString::fromLatin1(readAll(EntriesFolder() + name)) + "\n";
            for (const char *text : {"edited on the laptop", "new on the laptop"})
                QVERIFY2(texts.contains(text), qPrintable(QString("step %1: %2 lost\n%3").arg(at).arg(text, texts)));
            for (const QString &name : std::as_const(kept))
                QVERIFY2(QFileInfo::exists(name), qPrintable(name));
            // Nothing of the restore is left in the diary folder.
            QCOMPARE(QDir(ProgramFolder()).entryList({"Entries.*"}, QDir::AllEntries | QDir::Hidden), QStringList());
        }
    }

    // The snapshot being restored is never pruned by the one made before the
    // restore, however old it is.
    void theChosenSnapshotIsSpared()
    {
        QVERIFY(IniFile(IniFileName()).WriteInteger("Backups", "Keep", 3));
        QVERIFY(writeEntry(1, "one"));
        QString oldest;
        QCOMPARE(MakeSnapshot(kNoon, false, &oldest, nullptr), SnapshotResult::Made);
        for (int day = 1; day < 3; ++day)
            QCOMPARE(MakeSnapshot(kNoon.addDays(day), false, nullptr, nullptr), SnapshotResult::Made);
        QString before;
        QCOMPARE(MakeSnapshot(kNoon.addDays(3), true, &before, nullptr, "before a restore", oldest), SnapshotResult::Made);
        QVERIFY(QFileInfo(oldest).isDir());
        QCOMPARE(ListSnapshots(false).size(), 4);
        // Once spared no longer, the next snapshot prunes to Keep again.
        QCOMPARE(MakeSnapshot(kNoon.addDays(4), false, nullptr, nullptr), SnapshotResult::Made);
        QCOMPARE(ListSnapshots(false).size(), 3);
        QVERIFY(!QFileInfo(oldest).exists());
    }

    // The states a kill can leave a restore in, each completed (or, before
    // its journal, undone) at the next start.
    void interruptedRestoreIsCompleted_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("copy made, no journal yet") << false << false << QByteArray("live");
        QTest::newRow("journal, nothing swapped") << true << false << QByteArray("snapshot");
        QTest::newRow("journal, Entries moved away") << true << true << QByteArray("snapshot");
    }
    void interruptedRestoreIsCompleted()
    {
        QFETCH(bool, journal);
        QFETCH(bool, swapped);
        QFETCH(QByteArray, expected);
        QVERIFY(writeEntry(1, "snapshot"));
        QString made;
        QCOMPARE(MakeSnapshot(kNoon, false, &made, nullptr), SnapshotResult::Made);
        QVERIFY(writeEntry(1, "live"));

        // The restore is run to its end and its steps taken back by hand to
        // the state a kill leaves.
        // Another machine's half-made copy in the synced folder is left alone.
        const QString root = ProgramFolder();
        const QString restoring = root + "Entries.restoring-" + MachineTag();
        QVERIFY(QDir().mkpath(root + "Entries.restoring-0badc0de"));
        QVERIFY(QDir().mkpath(restoring));
        QVERIFY(QFile::copy(made + "Entries/20261201.QYE", restoring + "/20261201.QYE"));
        if (journal) {
            QFile file(JournalsFolder() + "RESTORE.JNL");
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("Quillary restore 1\n") > 0);
        }
        if (swapped)
            QVERIFY(QDir().rename(root + "Entries", root + "Entries.replaced-" + MachineTag()));

        QString error;
        QVERIFY2(FinishInterruptedRestore(&error), qPrintable(error));
        QVERIFY(readAll(entryName(1)).contains(expected));
        QCOMPARE(QDir(root).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 (QStringList{"Entries", "Entries.restoring-0badc0de"}));
        QVERIFY(!QFileInfo::exists(JournalsFolder() + "RESTORE.JNL"));
    }

private:
    std::unique_ptr<MessageRecorder> messages_;
    std::unique_ptr<TempProgramFolder> folder_;
};

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
