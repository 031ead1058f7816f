#include "store/PasswordChange.h"

#include "TestSupport.h"
#include "base/MachineFolders.h"
#include "base/IniFile.h"
#include "base/Preferences.h"
#include "store/Crypt.h"
#include "store/DiaryKey.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/ImportRecord.h"
#include "base/PasswordCodec.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTest>

#include <cstdio>

namespace {
// The diary every case starts from: plain texts by file name, including a
// lower-case extension and a name that is no date.
QMap<QString, QByteArray> plainEntries()
{
    QByteArray binary;
    for (int i = 0; i < 300; ++i)
        binary += char(i % 256);
    return {
        {"19990305.QYE", "{\\rtf1\\ansi The first entry.\\par}"},
        {"19990306.QYE", "{\\rtf1 " + binary + "}"},
        {"20000101.qye", "{\\rtf1 " + QByteArray(5000, 'x') + "}"},
        {"notes.QYE", "{\\rtf1 a name that is no date\\par}"},
    };
}

bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString storedPassword()
{
    return StoredPassword(IniFile(IniFileName()));
}

class HookGuard
{
public:
    explicit HookGuard(std::function<ChangeStep(int)> hook) { SetPasswordChangeHook(std::move(hook)); }
    ~HookGuard() { SetPasswordChangeHook(nullptr); }
};

// The key a row names: empty for none, "pw:X" for the compatible password X,
// "strong:X" for a strong key of the passphrase X (made once per test, with
// small limits that only tests use).
DiaryKey keyFor(const QString &name)
{
    static QMap<QString, DiaryKey> strong;
    if (name.startsWith("pw:"))
        return DiaryKey(name.mid(3));
    if (!name.startsWith("strong:"))
        return DiaryKey();
    if (!strong.contains(name)) {
        SetStrongLimitsForTests(1, 8192);
        strong.insert(name, DiaryKey::Create(name.mid(7), nullptr));
        SetStrongLimitsForTests(0, 0);
    }
    return strong.value(name);
}

// Whether QY.INI's [Security] section is the key's.
bool iniHolds(const DiaryKey &key)
{
    const DiarySecurity security = ReadDiarySecurity(IniFile(IniFileName()));
    if (!security.error.isEmpty() || security.strong != key.IsStrong())
        return false;
    if (!key.IsStrong())
        return security.password == key.Password();
    const IniFile ini(IniFileName());
    return security.parameters.check == key.StrongParameters().check
        && security.parameters.salt == key.StrongParameters().salt
        && ini.ReadBytes("Security", "Password").isNull();
}

// Every file under the program folder with its bytes.
// The diary's files; the snapshots the change makes before and after are
// tested with the backups, and left out unless asked for.
QMap<QString, QByteArray> filesOnDisk(bool withSnapshots = false)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(ProgramFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (it.next().startsWith(BackupsFolder()) && !withSnapshots)
            continue;
        QFile f(it.filePath());
        if (f.open(QIODevice::ReadOnly))
            files.insert(it.filePath().mid(ProgramFolder().size()), f.readAll());
    }
    return files;
}
} // namespace

class TestPasswordChange : public QObject
{
    Q_OBJECT

    void setUpDiary(const DiaryKey &key)
    {
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const auto entries = plainEntries();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            QString error;
            QVERIFY2(WriteEntryFile(EntriesFolder() + it.key(), it.value(), key, &error),
                     qPrintable(error));
        }
        IniFile ini(IniFileName());
        QVERIFY(ini.WriteString("Default Font", "Name", "Arial"));
        QList<IniKey> removed;
        for (const QString &name : key.SecurityRemovals())
            removed.append({"Security", name});
        QVERIFY(ini.WriteValues(key.SecurityValues(), removed));
    }

    // The diary opens under the key QY.INI holds, every entry readable and
    // nothing else left in Entries.
    void verifyOnePassword(const DiaryKey &expected)
    {
        QVERIFY(iniHolds(expected));
        const auto entries = plainEntries();
        QStringList names = QDir(EntriesFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QStringList wanted = entries.keys();
        names.sort();
        wanted.sort();
        QCOMPARE(names, wanted);
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            QByteArray plain;
            QVERIFY(ReadEntryFile(EntriesFolder() + it.key(), expected, &plain, nullptr));
            QVERIFY2(plain == it.value(), qPrintable(it.key()));
        }
        // The rest of QY.INI is kept.
        QCOMPARE(IniFile(IniFileName()).ReadString("Default Font", "Name", QString()), QStringLiteral("Arial"));
    }

    // When both keys are set, no plain entry is ever on disk.
    void verifyNoPlainText(const DiaryKey &oldKey, const DiaryKey &newKey)
    {
        if (oldKey.kind() == DiaryKey::Kind::None || newKey.kind() == DiaryKey::Kind::None)
            return;
        const auto onDisk = filesOnDisk(true);
        for (const QByteArray &plain : plainEntries()) {
            for (auto it = onDisk.begin(); it != onDisk.end(); ++it)
                QVERIFY2(!it.value().contains(plain.left(64)), qPrintable(it.key()));
        }
    }

    void addRows()
    {
        QTest::addColumn<QString>("oldSpec");
        QTest::addColumn<QString>("newSpec");
        QTest::newRow("set") << QString() << QStringLiteral("pw:SECRET");
        QTest::newRow("change") << QStringLiteral("pw:abc") << QStringLiteral("pw:New 12");
        QTest::newRow("clear") << QStringLiteral("pw:Old Pw") << QString();
        // Compatible -> strong -> none -> strong, and the other moves.
        QTest::newRow("compatible to strong") << QStringLiteral("pw:abc") << QStringLiteral("strong:first passphrase");
        QTest::newRow("strong to none") << QStringLiteral("strong:first passphrase") << QString();
        QTest::newRow("none to strong") << QString() << QStringLiteral("strong:second passphrase");
        QTest::newRow("strong to strong") << QStringLiteral("strong:first passphrase")
                                          << QStringLiteral("strong:second passphrase");
        QTest::newRow("strong to compatible") << QStringLiteral("strong:second passphrase") << QStringLiteral("pw:XYZ");
    }

private slots:
    void changeRewritesEveryEntry_data() { addRows(); }
    void changeRewritesEveryEntry()
    {
        QFETCH(QString, oldSpec);
        QFETCH(QString, newSpec);
        const DiaryKey oldPassword = keyFor(oldSpec);
        const DiaryKey newPassword = keyFor(newSpec);
        TempProgramFolder folder;
        setUpDiary(oldPassword);
        QCOMPARE(CountEntryFiles(), 4);

        QList<int> progress;
        QString error;
        QCOMPARE(ChangeEntryPassword(oldPassword, newPassword,
                                     [&](int done, int total) {
                                         QCOMPARE(total, 4);
                                         progress << done;
                                     },
                                     &error),
                 PasswordChangeResult::Changed);
        QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));
        verifyOnePassword(newPassword);
        const auto entries = plainEntries();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const QByteArray bytes = folder.read("Entries/" + it.key());
            if (newPassword.IsStrong())
                QVERIFY(bytes.startsWith("QYX1"));
            else
                QCOMPARE(bytes, newPassword.Password().isEmpty() ? it.value()
                                                                  : EncipherBytes(it.value(), newPassword.Password()));
        }
        QVERIFY(!QFileInfo::exists(ErasemeFileName()));
    }

    // A crash at any change on disk, and again at any change of the
    // recovery that follows, leaves a diary under one password.
    void interruptedAtEveryStep_data() { addRows(); }
    void interruptedAtEveryStep()
    {
        QFETCH(QString, oldSpec);
        QFETCH(QString, newSpec);
        const DiaryKey oldPassword = keyFor(oldSpec);
        const DiaryKey newPassword = keyFor(newSpec);
        bool completed = false;
        for (int crashAt = 0; !completed; ++crashAt) {
            QVERIFY(crashAt < 100);
            for (int recoveryCrashAt = -1;; ++recoveryCrashAt) {
                QVERIFY(recoveryCrashAt < 100);
                TempProgramFolder folder;
                setUpDiary(oldPassword);
                PasswordChangeResult result;
                {
                    HookGuard hook([&](int step) { return step == crashAt ? ChangeStep::Crash : ChangeStep::Continue; });
                    result = ChangeEntryPassword(oldPassword, newPassword, nullptr, nullptr);
                }
                completed = result == PasswordChangeResult::Changed;
                if (!completed)
                    QCOMPARE(result, PasswordChangeResult::Interrupted);
                verifyNoPlainText(oldPassword, newPassword);

                bool recoveryInterrupted = false;
                if (recoveryCrashAt >= 0) {
                    HookGuard hook([&](int step) {
                        return step == recoveryCrashAt ? ChangeStep::Crash : ChangeStep::Continue;
                    });
                    recoveryInterrupted = !RecoverPasswordChange(nullptr);
                    verifyNoPlainText(oldPassword, newPassword);
                }
                QString error;
                QVERIFY2(RecoverPasswordChange(&error), qPrintable(error));
                const bool isNew = iniHolds(newPassword);
                QVERIFY(isNew || iniHolds(oldPassword));
                verifyOnePassword(isNew ? newPassword : oldPassword);
                if (completed)
                    QVERIFY(isNew);
                if (!recoveryInterrupted || completed)
                    break;
            }
        }
    }

    // Another machine's sync engine delivers a new version of an entry (under
    // the key that machine holds, the old one) at every step of a change, with
    // the change going on or killed right there and recovered at the next
    // start: the delivered text is never lost.  It ends as the entry or as
    // another version of its day, and every other entry keeps its text.
    void deliveryAtEveryStepIsKept_data()
    {
        QTest::addColumn<QString>("oldSpec");
        QTest::addColumn<QString>("newSpec");
        QTest::addColumn<bool>("crash");
        for (const bool crash : {false, true}) {
            const char *how = crash ? "killed there" : "going on";
            QTest::addRow("change, %s", how) << QStringLiteral("pw:abc") << QStringLiteral("pw:New 12") << crash;
            QTest::addRow("none to strong, %s", how) << QString() << QStringLiteral("strong:second passphrase") << crash;
        }
    }
    void deliveryAtEveryStepIsKept()
    {
        QFETCH(QString, oldSpec);
        QFETCH(QString, newSpec);
        QFETCH(bool, crash);
        const DiaryKey oldKey = keyFor(oldSpec);
        const DiaryKey newKey = keyFor(newSpec);
        const QString target = "19990305.QYE";
        const QByteArray delivered = "{\\rtf1\\ansi Written on the laptop while away.\\par}";
        for (int at = 0; at < 19; ++at) {
            TempProgramFolder folder;
            setUpDiary(oldKey);
            QByteArray sealed;
            QVERIFY(oldKey.Seal(delivered, EntryLabel(target), &sealed, nullptr));
            PasswordChangeResult result;
            QStringList kept;
            {
                HookGuard hook([&](int step) {
                    if (step != at)
                        return ChangeStep::Continue;
                    // As a sync engine writes: a temporary file renamed over the entry.
                    const QString temporary = EntriesFolder() + ".syncthing." + target + ".tmp";
                    if (writeFile(temporary, sealed))
                        ::rename(QFile::encodeName(temporary).constData(),
                                 QFile::encodeName(EntriesFolder() + target).constData());
                    return crash ? ChangeStep::Crash : ChangeStep::Continue;
                });
                result = ChangeEntryPassword(oldKey, newKey, nullptr, nullptr, &kept);
            }
            QVERIFY(result == PasswordChangeResult::Changed || (crash && result == PasswordChangeResult::Interrupted));
            QString error;
            QStringList keptAtStart;
            QVERIFY2(RecoverPasswordChange(&error, &keptAtStart), qPrintable(error));
            const bool isNew = iniHolds(newKey);
            QVERIFY(isNew || iniHolds(oldKey));
            // Where the delivered text is, under either key.
            int found = 0;
            const auto entries = plainEntries();
            const QStringList names = QDir(EntriesFolder()).entryList({"*.QYE", "*.qye"}, QDir::Files);
            for (const QString &name : names) {
                QByteArray plain;
                if (!ReadEntryFile(EntriesFolder() + name, oldKey, &plain, nullptr)
                    && !ReadEntryFile(EntriesFolder() + name, newKey, &plain, nullptr))
                    QFAIL(qPrintable(QString("step %1: %2 opens under neither key").arg(at).arg(name)));
                if (plain == delivered) {
                    ++found;
                    QVERIFY2(name == target || kept.contains(EntriesFolder() + name)
                                 || keptAtStart.contains(EntriesFolder() + name),
                             qPrintable(QString("step %1: %2 was not named").arg(at).arg(name)));
                } else if (name != target) {
                    QVERIFY2(entries.value(name) == plain, qPrintable(QString("step %1: %2").arg(at).arg(name)));
                }
            }
            QVERIFY2(found >= 1, qPrintable(QString("step %1: the delivered version is gone").arg(at)));
            // The entries the other machine did not touch are under the diary's key.
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it.key() == target)
                    continue;
                QByteArray plain;
                QVERIFY(ReadEntryFile(EntriesFolder() + it.key(), isNew ? newKey : oldKey, &plain, nullptr));
                QCOMPARE(plain, it.value());
            }
        }
    }

    // A change to strong encryption reaches every copy the program keeps:
    // afterwards no file in the diary folder or this machine's own folders
    // holds a word of the diary readable without the passphrase, the
    // settled versions, an older version's leftovers and the record of
    // imports (which names a note's file) included.
    void everyKeptCopyFollowsTheKey()
    {
        TempProgramFolder folder;
        setUpDiary(DiaryKey());
        const QByteArray marker = "MARKER-of-a-private-day";
        const QByteArray rtf = "{\\rtf1\\ansi " + marker + "\\par}";
        QVERIFY(WriteEntryFile(EntriesFolder() + "20261201.QYE", rtf, DiaryKey(), nullptr));
        QVERIFY(QDir().mkpath(SettledVersionsFolder()));
        QVERIFY(writeFile(SettledVersionsFolder() + "20261201.sync-conflict-20261201-101010-ABCDEFG.QYE", rtf));
        QVERIFY(QDir().mkpath(LeftoversFolder() + "Entries"));
        QVERIFY(writeFile(LeftoversFolder() + "Entries/20261201.QYE.qytmp-AbC123", rtf));
        const QByteArray imported = "markdown\t" + marker + ".md\t2026-12-01\n";
        QVERIFY(writeFile(ImportLedgerFileName(), imported));
        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey(), keyFor("strong:first passphrase"), nullptr, &error),
                 PasswordChangeResult::Changed);
        for (const QString &root : {ProgramFolder(), MachineStateFolder(), MachineConfigFolder()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(!file.readAll().contains(marker), qPrintable(it.filePath()));
            }
        }
        // And the settled version still opens under the new key.
        QByteArray plain;
        QVERIFY(ReadEntryFile(SettledVersionsFolder() + "20261201.sync-conflict-20261201-101010-ABCDEFG.QYE",
                              keyFor("strong:first passphrase"), &plain, nullptr));
        QCOMPARE(plain, rtf);
        QFile record(ImportLedgerFileName());
        QVERIFY(record.open(QIODevice::ReadOnly));
        QVERIFY(OpenImportRecord(record.readAll(), keyFor("strong:first passphrase"), &plain, &error));
        QCOMPARE(plain, imported);
    }

    // The journal names the machine mark its files carry: a mark made anew
    // before the next start (its file lost) does not make the recovery miss
    // them and call a half-done change complete.
    void recoveryFollowsTheJournalsMark()
    {
        TempProgramFolder folder;
        const DiaryKey oldKey = keyFor("pw:OLD");
        const DiaryKey newKey = keyFor("pw:NEW");
        setUpDiary(oldKey);
        {
            // Killed after the journal and QY.INI, before the first swap.
            HookGuard hook([](int step) { return step == 5 ? ChangeStep::Crash : ChangeStep::Continue; });
            QCOMPARE(ChangeEntryPassword(oldKey, newKey, nullptr, nullptr), PasswordChangeResult::Interrupted);
        }
        const QString before = MachineTag();
        ReplaceMachineTagForTests("0badc0de");
        QCOMPARE(MachineTag(), QString("0badc0de"));
        QString error;
        QVERIFY2(RecoverPasswordChange(&error), qPrintable(error));
        ReplaceMachineTagForTests(before);
        verifyOnePassword(newKey);
        QCOMPARE(QDir(EntriesFolder()).entryList({"*pw-*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A failure at any change on disk is undone at once: every entry and
    // QY.INI keep the old password, and the error names what failed.  Only
    // the final clean-up may fail after the change is complete.
    void failureAtEveryStepRollsBack_data() { addRows(); }
    void failureAtEveryStepRollsBack()
    {
        QFETCH(QString, oldSpec);
        QFETCH(QString, newSpec);
        const DiaryKey oldPassword = keyFor(oldSpec);
        const DiaryKey newPassword = keyFor(newSpec);
        int steps = 0;
        {
            TempProgramFolder folder;
            setUpDiary(oldPassword);
            HookGuard hook([&](int) { ++steps; return ChangeStep::Continue; });
            QCOMPARE(ChangeEntryPassword(oldPassword, newPassword, nullptr, nullptr),
                     PasswordChangeResult::Changed);
        }
        // Four new files, the journal, QY.INI, eight renames; then the
        // clean-up of four old files and the journal.
        QCOMPARE(steps, 4 + 1 + 1 + 8 + 4 + 1);
        for (int failAt = 0; failAt < steps; ++failAt) {
            TempProgramFolder folder;
            setUpDiary(oldPassword);
            const auto before = filesOnDisk();
            QString error;
            PasswordChangeResult result;
            {
                HookGuard hook([&](int step) { return step == failAt ? ChangeStep::Fail : ChangeStep::Continue; });
                result = ChangeEntryPassword(oldPassword, newPassword, nullptr, &error);
            }
            if (failAt < 14) {
                QCOMPARE(result, PasswordChangeResult::NotChanged);
                QVERIFY2(error.contains(" could not be "), qPrintable(error));
                QCOMPARE(filesOnDisk(), before);
                verifyOnePassword(oldPassword);
            } else {
                QCOMPARE(result, PasswordChangeResult::Changed);
                QVERIFY(RecoverPasswordChange(nullptr));
                verifyOnePassword(newPassword);
            }
        }
    }

    void unreadableOrUnwritableEntryChangesNothing_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<QString>("named");
        const QString newName = "19990306.QYE.newpw-" + MachineTag();
        QTest::newRow("new file cannot be made") << "Entries/" + newName << newName + " could not be written";
    }
    void unreadableOrUnwritableEntryChangesNothing()
    {
        QFETCH(QString, blocker);
        QFETCH(QString, named);
        TempProgramFolder folder;
        setUpDiary("abc");
        QVERIFY(QDir().mkpath(folder.file(blocker)));
        const auto before = filesOnDisk();
        QString error;
        QCOMPARE(ChangeEntryPassword("abc", "XYZ", nullptr, &error), PasswordChangeResult::NotChanged);
        QVERIFY2(error.startsWith(named), qPrintable(error));
        QCOMPARE(filesOnDisk(), before);
        QCOMPARE(storedPassword(), QStringLiteral("abc"));
    }

    // A folder named like an entry is no entry: the change passes it by.
    void folderNamedLikeAnEntryIsLeftAlone()
    {
        TempProgramFolder folder;
        setUpDiary("abc");
        QVERIFY(QDir().mkpath(folder.file("Entries/19990304.QYE")));
        QCOMPARE(CountEntryFiles(), int(plainEntries().size()));
        QString error;
        QCOMPARE(ChangeEntryPassword("abc", "XYZ", nullptr, &error), PasswordChangeResult::Changed);
        QVERIFY(QFileInfo(folder.file("Entries/19990304.QYE")).isDir());
        QVERIFY(QDir().rmdir(folder.file("Entries/19990304.QYE")));
        verifyOnePassword("XYZ");
    }

    void damagedJournalIsRefused()
    {
        TempProgramFolder folder;
        setUpDiary("abc");
        const QString journal = JournalsFolder() + "PASSWORD.JNL";
        QVERIFY(writeFile(journal, "Quillary password change 1\ndirection=forward\n"));
        QString error;
        QVERIFY(!RecoverPasswordChange(&error));
        QVERIFY2(error.contains("PASSWORD.JNL"), qPrintable(error));
        QVERIFY(QFileInfo::exists(journal));
        QVERIFY(QFile::remove(journal));
    }

    // What another machine's change left in the synced Entries folder (its
    // marked new and old versions, an older version's journal) is not this
    // copy's: a start leaves it byte for byte.  This machine's own new
    // versions without a journal are removed.
    void anotherMachinesChangeIsLeftAlone()
    {
        TempProgramFolder folder;
        setUpDiary("abc");
        QVERIFY(folder.write("Entries/19990305.QYE.newpw-0badc0de", "another machine's"));
        QVERIFY(folder.write("Entries/19990305.QYE.oldpw-0badc0de", "another machine's old"));
        QVERIFY(folder.write("Entries/PASSWORD.JNL", "Quillary password change 2\ndirection=forward\nend\n"));
        QVERIFY(folder.write("Entries/19990306.QYE.newpw-" + MachineTag(), "this machine's"));
        auto before = filesOnDisk();
        before.remove("Entries/19990306.QYE.newpw-" + MachineTag());
        QString error;
        QVERIFY2(RecoverPasswordChange(&error), qPrintable(error));
        QCOMPARE(filesOnDisk(), before);
    }

    // An entry the strong key cannot open (damaged, altered or moved) stops
    // the change before anything changes, and the error names it.
    void damagedStrongEntryStopsTheChange()
    {
        TempProgramFolder folder;
        const DiaryKey key = keyFor("strong:first passphrase");
        setUpDiary(key);
        QVERIFY(QFile::rename(folder.file("Entries/19990305.QYE"), folder.file("Entries/19990307.QYE")));
        const auto before = filesOnDisk();
        QString error;
        QCOMPARE(ChangeEntryPassword(key, DiaryKey(), nullptr, &error), PasswordChangeResult::NotChanged);
        QVERIFY2(error.startsWith("19990307.QYE could not be read: it was damaged or altered"), qPrintable(error));
        QCOMPARE(filesOnDisk(), before);
    }

    // A journal of the earlier form, with the two stored passwords, is
    // still completed.
    void earlierJournalIsCompleted()
    {
        TempProgramFolder folder;
        setUpDiary("abc");
        const auto entries = plainEntries();
        QByteArray journal = "Quillary password change 1\ndirection=forward\n";
        journal += "old=" + EncryptString("abc").toLatin1().toHex() + "\n";
        journal += "new=" + EncryptString("XYZ").toLatin1().toHex() + "\n";
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            QVERIFY(WriteEntryFile(EntriesFolder() + it.key() + ".newpw-" + MachineTag(), it.value(), "XYZ", nullptr));
            journal += "file=" + it.key().toUtf8() + "\n";
        }
        QVERIFY(writeFile(JournalsFolder() + "PASSWORD.JNL", journal + "end\n"));
        QString error;
        QVERIFY2(RecoverPasswordChange(&error), qPrintable(error));
        verifyOnePassword("XYZ");
    }

    void nothingToRecoverChangesNothing()
    {
        TempProgramFolder folder;
        setUpDiary("abc");
        const auto before = filesOnDisk();
        QVERIFY(RecoverPasswordChange(nullptr));
        QCOMPARE(filesOnDisk(), before);
    }
};

QTEST_MAIN(TestPasswordChange)
#include "tst_passwordchange.moc"
