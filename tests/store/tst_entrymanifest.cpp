#include "TestSupport.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "store/EntryManifest.h"
#include "store/PasswordChange.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray rtf(const char *text)
{
    return QByteArray("{\\rtf1\\ansi ") + text + "\\par}";
}

DiaryKey strongKey(const QString &passphrase)
{
    SetStrongLimitsForTests(1, 65536);
    DiaryKey key = DiaryKey::Create(passphrase, nullptr);
    SetStrongLimitsForTests(0, 0);
    return key;
}

using Kind = ManifestFinding::Kind;
} // namespace

// The record of entries: an entry put back from an older copy, replaced or
// deleted outside the program is named at start, once; what the program
// and the other machines write is not.
class TestEntryManifest : public QObject
{
    Q_OBJECT

    QTemporaryDir machines_;

    // Becomes one of two machines sharing the diary: its own state folder
    // and machine tag.
    void beMachine(const QString &name)
    {
        SetMachineFoldersRoot(machines_.filePath(name));
        qputenv("QUILLARY_MACHINE_NAME", name.toUtf8());
        ForgetCachedManifests();
    }

    static bool write(const QDate &date, const QByteArray &plain, const DiaryKey &key)
    {
        return WriteEntryFile(EntryFileName(date), plain, key, nullptr);
    }

    static QList<Kind> kinds(const ManifestCheck &check)
    {
        QList<Kind> out;
        for (const ManifestFinding &found : check.findings)
            out.append(found.kind);
        return out;
    }

private slots:
    void init() { beMachine(QStringLiteral("desktop")); }
    void cleanupTestCase()
    {
        SetMachineFoldersRoot(QString());
        qunsetenv("QUILLARY_MACHINE_NAME");
    }

    // What happens to one entry outside the program, and what the next
    // start says of it.
    void namesWhatChangedOutside_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("kind"); // -1: nothing told
        QTest::newRow("nothing") << "" << -1;
        QTest::newRow("older version put back") << "rollback" << int(Kind::OlderVersion);
        QTest::newRow("deleted") << "delete" << int(Kind::Deleted);
        QTest::newRow("replaced by another sealed file") << "replace" << int(Kind::Changed);
        QTest::newRow("saved empty in the program") << "program delete" << -1;
    }
    void namesWhatChangedOutside()
    {
        QFETCH(QString, change);
        QFETCH(int, kind);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        const QDate day(2024, 1, 2);
        const QString file = EntryFileName(day);
        QVERIFY(write(day, rtf("first"), key));
        const QByteArray first = folder.read("Entries/20240102.QYE");
        QVERIFY(write(day, rtf("second"), key));
        QVERIFY(write(QDate(2024, 1, 3), rtf("another day"), key));

        if (change == "rollback") {
            QVERIFY(folder.write("Entries/20240102.QYE", first));
        } else if (change == "delete") {
            QVERIFY(QFile::remove(file));
        } else if (change == "replace") {
            QByteArray sealed;
            QVERIFY(key.Seal(rtf("forged"), "20240102", &sealed, nullptr));
            QVERIFY(folder.write("Entries/20240102.QYE", sealed));
        } else if (change == "program delete") {
            QVERIFY(RemoveEntryFile(file, key, nullptr));
        }

        ManifestCheck check = CheckEntryManifest(key);
        if (kind < 0) {
            QVERIFY2(check.findings.isEmpty(), qPrintable(ManifestCheckText(check)));
            QVERIFY(ManifestCheckText(check).isEmpty());
            return;
        }
        QCOMPARE(kinds(check), QList<Kind>{Kind(kind)});
        QCOMPARE(check.findings.first().date, day);
        QVERIFY(check.since.isValid());
        const QString text = ManifestCheckText(check);
        QVERIFY2(text.contains(QStringLiteral("2 Jan 2024")), qPrintable(text));
        QVERIFY(text.size() <= 255);
        // Told once; a save of that date settles it, and a later rollback
        // is told again.
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QVERIFY(write(day, rtf("third"), key));
        QVERIFY(folder.write("Entries/20240102.QYE", first));
        QCOMPARE(kinds(CheckEntryManifest(key)), QList<Kind>{Kind::OlderVersion});
    }

    // The records themselves put back, deleted or altered.
    void namesWhatHappenedToTheRecord_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("kind");
        QTest::newRow("put back") << "rollback" << int(Kind::RecordOlder);
        QTest::newRow("deleted") << "delete" << int(Kind::RecordMissing);
        QTest::newRow("altered") << "flip" << int(Kind::RecordUnreadable);
    }
    void namesWhatHappenedToTheRecord()
    {
        QFETCH(QString, change);
        QFETCH(int, kind);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        const QString record = "Manifest/" + MachineTag() + ".QYM";
        QVERIFY(write(QDate(2024, 1, 2), rtf("first"), key));
        const QByteArray oldRecord = folder.read(record);
        const QByteArray oldEntry = folder.read("Entries/20240102.QYE");
        QVERIFY(oldRecord.startsWith("QYM1"));
        QVERIFY(write(QDate(2024, 1, 2), rtf("second"), key));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());

        QByteArray bytes = folder.read(record);
        if (change == "rollback") {
            // The entry and its record put back together: only the
            // machine's memory of the counter tells.
            QVERIFY(folder.write(record, oldRecord));
            QVERIFY(folder.write("Entries/20240102.QYE", oldEntry));
        } else if (change == "delete") {
            QVERIFY(QFile::remove(folder.file(record)));
        } else {
            bytes[bytes.size() - 3] = char(bytes.at(bytes.size() - 3) ^ 1);
            QVERIFY(folder.write(record, bytes));
        }
        ForgetCachedManifests();
        const ManifestCheck check = CheckEntryManifest(key);
        QVERIFY2(kinds(check).contains(Kind(kind)), qPrintable(ManifestCheckText(check)));
        QCOMPARE(check.findings.first().machine, QStringLiteral("desktop"));
    }

    // Another machine's record altered: named by that machine's name (as
    // its record last said it), and once, not at every start.
    void anotherMachinesAlteredRecordIsNamedOnce()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        beMachine(QStringLiteral("laptop"));
        QVERIFY(write(QDate(2024, 1, 2), rtf("laptop's"), key));
        const QString laptopRecord = "Manifest/" + MachineTag() + ".QYM";
        beMachine(QStringLiteral("desktop"));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QByteArray bytes = folder.read(laptopRecord);
        bytes[bytes.size() - 3] = char(bytes.at(bytes.size() - 3) ^ 1);
        QVERIFY(folder.write(laptopRecord, bytes));
        ForgetCachedManifests();
        const ManifestCheck check = CheckEntryManifest(key);
        QCOMPARE(kinds(check), QList<Kind>{Kind::RecordUnreadable});
        QCOMPARE(check.findings.first().machine, QStringLiteral("laptop"));
        QVERIFY2(ManifestCheckText(check).contains("the record of laptop (altered)"), qPrintable(ManifestCheckText(check)));
        ForgetCachedManifests();
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
    }

    // An entry file for a date no record knows that does not open under
    // the key (planted by someone without it) is named at start, once, and
    // not taken into the record; one that opens (an older version's) is.
    void plantedFileIsNamedNotRecorded_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("planted") << false;
        QTest::newRow("the diary's own") << true;
    }
    void plantedFileIsNamedNotRecorded()
    {
        QFETCH(bool, opens);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        QVERIFY(write(QDate(2024, 1, 2), rtf("mine"), key));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QByteArray file;
        const DiaryKey other = strongKey(QStringLiteral("someone else"));
        QVERIFY((opens ? key : other).Seal(rtf("planted"), "20240105", &file, nullptr));
        QVERIFY(folder.write("Entries/20240105.QYE", file));
        ForgetCachedManifests();
        const ManifestCheck check = CheckEntryManifest(key);
        if (opens) {
            QVERIFY2(check.findings.isEmpty(), qPrintable(ManifestCheckText(check)));
            return;
        }
        QCOMPARE(kinds(check), QList<Kind>{Kind::Unopenable});
        QCOMPARE(check.findings.first().date, QDate(2024, 1, 5));
        QVERIFY2(ManifestCheckText(check).contains("5 Jan 2024"), qPrintable(ManifestCheckText(check)));
        ForgetCachedManifests();
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        // Not in the record: replaced by another planted file, it is named again.
        QVERIFY(other.Seal(rtf("planted again"), "20240105", &file, nullptr));
        QVERIFY(folder.write("Entries/20240105.QYE", file));
        ForgetCachedManifests();
        QCOMPARE(kinds(CheckEntryManifest(key)), QList<Kind>{Kind::Unopenable});
    }

    // Two machines share the diary: what each writes is the other's newest
    // version, a date both wrote before they met is no finding, and a sync
    // engine bringing an entry before its record is told at most once.
    void twoMachines()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        const QDate day(2024, 1, 2);
        QVERIFY(write(day, rtf("desktop's"), key));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());

        beMachine(QStringLiteral("laptop"));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QVERIFY(write(day, rtf("laptop's"), key));
        QCOMPARE(QDir(ManifestFolder()).entryList(QDir::Files).size(), 2);

        beMachine(QStringLiteral("desktop"));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        // Both wrote a date while apart: each record holds the same version
        // of it, and whichever file the engine kept is a newest one.
        const QString desktopRecord = ManifestFolder() + MachineTag() + ".QYM";
        QVERIFY(write(QDate(2024, 1, 5), rtf("desktop, offline"), key));
        const QByteArray desktops = folder.read("Entries/20240105.QYE");
        QVERIFY(QFile::rename(desktopRecord, folder.file("away.QYM")));
        QVERIFY(QFile::remove(folder.file("Entries/20240105.QYE")));
        beMachine(QStringLiteral("laptop"));
        QVERIFY(write(QDate(2024, 1, 5), rtf("laptop, offline"), key));
        QVERIFY(QFile::rename(folder.file("away.QYM"), desktopRecord));
        beMachine(QStringLiteral("desktop"));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QVERIFY(folder.write("Entries/20240105.QYE", desktops));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());

        // The laptop's record of a new date arrives before its entry: told
        // once as missing, and quiet once the entry is there.
        beMachine(QStringLiteral("laptop"));
        QVERIFY(write(QDate(2024, 1, 6), rtf("on its way"), key));
        const QByteArray onItsWay = folder.read("Entries/20240106.QYE");
        QVERIFY(QFile::remove(folder.file("Entries/20240106.QYE")));
        beMachine(QStringLiteral("desktop"));
        QCOMPARE(kinds(CheckEntryManifest(key)), QList<Kind>{Kind::Deleted});
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QVERIFY(folder.write("Entries/20240106.QYE", onItsWay));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        // The entry arrives before the record: told once as replaced.
        beMachine(QStringLiteral("laptop"));
        const QString laptopRecord = ManifestFolder() + MachineTag() + ".QYM";
        const QByteArray laptopBefore = folder.read("Manifest/" + MachineTag() + ".QYM");
        QVERIFY(write(QDate(2024, 1, 6), rtf("again"), key));
        const QByteArray laptopAfter = folder.read("Manifest/" + MachineTag() + ".QYM");
        QFile before(laptopRecord);
        QVERIFY(before.open(QIODevice::WriteOnly) && before.write(laptopBefore) == laptopBefore.size());
        before.close();
        beMachine(QStringLiteral("desktop"));
        QCOMPARE(kinds(CheckEntryManifest(key)), QList<Kind>{Kind::Changed});
        QFile after(laptopRecord);
        QVERIFY(after.open(QIODevice::WriteOnly) && after.write(laptopAfter) == laptopAfter.size());
        after.close();
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
    }

    // After a change of passphrase the records start again under the new
    // key: nothing is told of the files the change rewrote, and the older
    // records (sealed under the old key) no longer count.
    void passphraseChange()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey oldKey = strongKey(QStringLiteral("correct horse"));
        for (int d = 1; d <= 3; ++d)
            QVERIFY(write(QDate(2024, 1, d), rtf("entry"), oldKey));
        const QByteArray underOldKey = folder.read("Entries/20240102.QYE");
        const DiaryKey newKey = strongKey(QStringLiteral("battery staple"));
        QString error;
        QCOMPARE(ChangeEntryPassword(oldKey, newKey, nullptr, &error), PasswordChangeResult::Changed);
        ForgetCachedManifests();
        QVERIFY2(CheckEntryManifest(newKey).findings.isEmpty(), qPrintable(error));
        // A file from before the change put back does not open: it is
        // refused as it is read, and the record names it as well.
        QVERIFY(folder.write("Entries/20240102.QYE", underOldKey));
        QCOMPARE(kinds(CheckEntryManifest(newKey)), QList<Kind>{Kind::Changed});
    }

    // Many findings: the message names what it can hold and counts the rest.
    void manyFindingsFitOneMessage()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        for (int d = 1; d <= 12; ++d) {
            QVERIFY(write(QDate(2024, 1, d), rtf("entry"), key));
            QVERIFY(QFile::remove(EntryFileName(QDate(2024, 1, d))));
        }
        const ManifestCheck check = CheckEntryManifest(key);
        QCOMPARE(check.findings.size(), 12);
        const QString text = ManifestCheckText(check);
        QVERIFY2(text.size() <= 255, qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1 Jan 2024 (deleted)")) && text.contains(QStringLiteral(" more")),
                 qPrintable(text));
    }

    // A diary from before records were kept: its entries are taken as they
    // are, silently, and from then on watched.
    void diaryWithoutRecords()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = strongKey(QStringLiteral("correct horse"));
        QByteArray sealed;
        QVERIFY(key.Seal(rtf("written before"), "20200101", &sealed, nullptr));
        QVERIFY(folder.write("Entries/20200101.QYE", sealed));
        QVERIFY(CheckEntryManifest(key).findings.isEmpty());
        QVERIFY(QFile::exists(ManifestFolder() + MachineTag() + ".QYM"));
        QVERIFY(QFile::remove(folder.file("Entries/20200101.QYE")));
        QCOMPARE(kinds(CheckEntryManifest(key)), QList<Kind>{Kind::Deleted});
        // Weaker keys keep no record.
        TempProgramFolder plain;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        QVERIFY(write(QDate(2024, 1, 2), rtf("plain"), DiaryKey()));
        QVERIFY(!QDir(ManifestFolder()).exists());
        QVERIFY(CheckEntryManifest(DiaryKey()).findings.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEntryManifest)
#include "tst_entrymanifest.moc"
