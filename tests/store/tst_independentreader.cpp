/*
 * Runs an outside Python reader against the files Quillary writes and checks that both agree on
 * what opens. Each test writes a plain diary in a temporary program folder and turns it strong
 * with ChangeEntryPassword. readEntry then runs the script, and its exit code and output are
 * compared with the bytes rtf() builds. initTestCase skips the whole case when python3 or PyNaCl
 * is missing. The second test also hashes each entry file with libsodium's generic hash and looks
 * for the matching line in the record the script prints.
 */
#include "TestSupport.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "store/DiaryKey.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/PasswordChange.h"

#include <sodium.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

namespace {
// Non-ASCII letters and an emoji, so both sides must turn the passphrase into the same bytes for
// any entry to open.
const QString kPassphrase = QStringLiteral("Fünf Ärzte \U0001F40E im Tal");

// The date digits make each entry's text differ, so a reader that opened the wrong file would
// print a mismatch. The \'e9 escape must come back byte for byte.
QByteArray rtf(const QDate &date)
{
    return "{\\rtf1\\ansi\\ansicpg1252 The entry of " + DateToDigits(date).toLatin1() + ", caf\\'e9.\\par}";
}
} // namespace

// An entry that Quillary wrote, read by a script that knows only
// docs/encryption.md; and the files it must refuse.
class TestIndependentReader : public QObject
{
    Q_OBJECT

    // Runs the reader: its exit code and what it printed.
    int readEntry(const QString &folder, const QString &day, const QString &file, QByteArray *out,
                  const QString &passphrase = kPassphrase)
    {
        QProcess reader;
        // Argument order is script, folder, passphrase, day, then an optional file. An empty file
        // lets the script find the entry from folder and day alone.
        QStringList arguments{QStringLiteral(QUILLARY_READ_ENTRY), folder, passphrase, day};
        if (!file.isEmpty())
            arguments << file;
        reader.start(QStringLiteral(QUILLARY_PYTHON3), arguments);
        // A hang past 60 seconds or a crash returns -1, which never equals the 0 or 1 the tests
        // expect.
        if (!reader.waitForFinished(60000))
            return -1;
        *out = reader.readAllStandardOutput();
        return reader.exitStatus() == QProcess::NormalExit ? reader.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        const QString python = QStringLiteral(QUILLARY_PYTHON3);
        if (!QFileInfo(python).isExecutable())
            QSKIP("python3 is not installed");
        // The reader needs PyNaCl's pwhash and bindings, so a failed import skips the case instead
        // of failing it.
        if (QProcess::execute(python, {"-c", "import nacl.pwhash, nacl.bindings"}) != 0)
            QSKIP("PyNaCl (python3-nacl) is not installed");
    }

    void readsWhatQuillaryWrote_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("opens");
        QTest::newRow("as written") << "" << "20240102" << true;
        QTest::newRow("another entry") << "" << "20231231" << true;
        QTest::newRow("flipped byte") << "flip" << "20240102" << false;
        QTest::newRow("truncated") << "truncate" << "20240102" << false;
        QTest::newRow("renamed to another date") << "rename" << "20240103" << false;
    }
    void readsWhatQuillaryWrote()
    {
        QFETCH(QString, change);
        QFETCH(QString, day);
        QFETCH(bool, opens);
        TempProgramFolder folder;
        // A plain diary turned strong by the change run, as the dialog does.
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const QList<QDate> dates{QDate(2023, 12, 31), QDate(2024, 1, 2)};
        for (const QDate &date : dates)
            QVERIFY(WriteEntryFile(EntryFileName(date), rtf(date), DiaryKey(), nullptr));
        // The limits apply only while this key is created and are cleared right after, so the
        // setting does not outlive it.
        SetStrongLimitsForTests(1, 65536);
        const DiaryKey key = DiaryKey::Create(kPassphrase, nullptr);
        SetStrongLimitsForTests(0, 0);
        QVERIFY(key.IsStrong());
        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey(), key, nullptr, &error), PasswordChangeResult::Changed);

        QString file = folder.file("Entries/" + day + ".QYE");
        // Every altered row starts from 20240102's bytes. For "rename" those bytes are saved as
        // altered/20240103.QYE, so the name's date disagrees with the one they were sealed under.
        QByteArray bytes = folder.read("Entries/" + (change.isEmpty() ? day : QStringLiteral("20240102")) + ".QYE");
        // Byte 40 has one bit flipped (XOR 0x20). "truncate" drops only the last byte.
        if (change == "flip")
            bytes[40] = char(bytes.at(40) ^ 0x20);
        else if (change == "truncate")
            bytes.chop(1);
        // Altered copies go in their own folder, so the diary's Entries folder stays as the change
        // left it.
        if (!change.isEmpty()) {
            file = folder.file("altered/" + day + ".QYE");
            QVERIFY(QDir().mkpath(folder.file("altered")));
            QVERIFY(folder.write("altered/" + day + ".QYE", bytes));
        }

        QByteArray out;
        const int code = readEntry(folder.path(), day, change.isEmpty() ? QString() : file, &out);
        QCOMPARE(code, opens ? 0 : 1);
        if (opens)
            QCOMPARE(out, rtf(QDate::fromString(day, "yyyyMMdd")));
        else
            QVERIFY(out.isEmpty());
        // Quillary refuses the same file, and leaves it as it is.
        QByteArray plain;
        // Quillary must give the same answer as the script for the same path.
        QCOMPARE(ReadEntryFile(file, key, &plain, nullptr), opens);
        // An unchanged size shows the refused file was neither rewritten nor removed.
        QCOMPARE(QFileInfo(file).size(), qint64(bytes.size()));
    }

    // After a plain diary turns strong: every snapshot the machine keeps,
    // the one made just before the change included, opens with the new
    // passphrase alone, file by file; and the record of entries, read by
    // the same script, names each entry file by its hash.
    void readsSnapshotsAndTheRecord()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const QList<QDate> dates{QDate(2023, 12, 31), QDate(2024, 1, 2)};
        for (const QDate &date : dates)
            QVERIFY(WriteEntryFile(EntryFileName(date), rtf(date), DiaryKey(), nullptr));
        // Made before the change while the diary is still plain, this snapshot must still open
        // with the new passphrase below.
        QCOMPARE(MakeSnapshot(Now().addDays(-1), true, nullptr, nullptr), SnapshotResult::Made);
        SetStrongLimitsForTests(1, 65536);
        const DiaryKey key = DiaryKey::Create(kPassphrase, nullptr);
        SetStrongLimitsForTests(0, 0);
        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey(), key, nullptr, &error), PasswordChangeResult::Changed);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const QList<BackupSnapshot> snapshots = ListSnapshots(false);
        QVERIFY(snapshots.size() >= 3); // the older one, before and after the change
        for (const BackupSnapshot &snapshot : snapshots) {
            for (const QDate &date : dates) {
                const QString day = DateToDigits(date);
                QByteArray out;
                QVERIFY2(readEntry(snapshot.folder, day, QString(), &out) == 0, qPrintable(snapshot.folder + day));
                QCOMPARE(out, rtf(date));
            }
        }

        QByteArray record;
        // "--record" in the day slot and the machine tag in the file slot ask the script for this
        // machine's record instead of an entry.
        QCOMPARE(readEntry(folder.path(), QStringLiteral("--record"), MachineTag(), &record), 0);
        QVERIFY2(record.startsWith("Quillary entry record 1\n"), record.constData());
        for (const QDate &date : dates) {
            const QByteArray bytes = folder.read("Entries/" + DateToDigits(date) + ".QYE");
            unsigned char hash[32];
            crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(bytes.constData()),
                               quint64(bytes.size()), nullptr, 0);
            // Each expected line is the date, a 1, and 64 hex digits of the 32-byte hash, e.g.
            // "20240102 1 " then the hex, then a newline.
            const QByteArray line = DateToDigits(date).toLatin1() + " 1 "
                + QByteArray(reinterpret_cast<const char *>(hash), sizeof hash).toHex() + "\n";
            QVERIFY2(record.contains(line), record.constData());
        }
        // A record under another passphrase is not read.
        QByteArray nothing;
        // With the wrong passphrase the script must exit 1.
        QCOMPARE(readEntry(folder.path(), QStringLiteral("--record"), MachineTag(), &nothing,
                           QStringLiteral("not the passphrase")), 1);
    }
};

QTEST_GUILESS_MAIN(TestIndependentReader)
#include "tst_independentreader.moc"
