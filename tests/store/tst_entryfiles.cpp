/*
 * Checks the entry-file helpers with no password and with the compatible cipher. The cases cover
 * file names built from dates, finding a lower-case extension, writing and reading an entry, and
 * the error text when the Entries folder cannot be made. Each case runs inside a
 * TempProgramFolder, whose paths EntryFileName and EntriesFolder follow, so that object must exist
 * before those calls. Helpers for making folder paths, removing leftover Eraseme files and copying
 * bytes are checked in the same temporary folder.
 */
#include "TestSupport.h"

#include "store/Crypt.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestEntryFiles : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QDate(1999, 3, 5) << "Entries/19990305.QYE";
        // Years below 1000 are padded to four digits, so every name keeps eight digits.
        QTest::newRow("before the year 1000") << QDate(999, 12, 31) << "Entries/09991231.QYE";
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "Entries/20240229.QYE";
    }
    void names()
    {
        QFETCH(QDate, date);
        QFETCH(QString, name);
        TempProgramFolder folder;
        // The expected name is the full path inside the temporary folder.
        QCOMPARE(EntryFileName(date), folder.file(name));
    }

    void lowerCaseExtensionIsFound()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(folder.file("Entries")));
        QVERIFY(folder.write("Entries/20010101.qye", "{\\rtf1 x}"));
        QVERIFY(EntryFileExists(QDate(2001, 1, 1)));
        // Once a file with a lower-case extension exists, EntryFileName gives that name instead of
        // the upper-case one.
        QCOMPARE(EntryFileName(QDate(2001, 1, 1)), folder.file("Entries/20010101.qye"));
        QVERIFY(!EntryFileExists(QDate(2001, 1, 2)));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << QString();
        QTest::newRow("password") << QStringLiteral("Sesame 1");
    }
    void roundTrip()
    {
        QFETCH(QString, password);
        TempProgramFolder folder;
        CreateFolderPath(EntriesFolder());
        QByteArray plain("{\\rtf1\\ansi Dear diary,\\par}");
        // A zero byte and a 255 byte check that the entry is handled as bytes and not as text that
        // ends at a zero.
        plain.append(char(0)).append(char(255));
        const QString name = EntryFileName(QDate(2020, 6, 1));
        QString error;
        QVERIFY2(WriteEntryFile(name, plain, password, &error), qPrintable(error));
        const QByteArray onDisk = folder.read("Entries/20200601.QYE");
        // The compatible cipher keeps the length unchanged, unlike the 44 bytes that a strong
        // entry adds.
        QCOMPARE(onDisk.size(), plain.size());
        if (password.isEmpty()) {
            QCOMPARE(onDisk, plain);
        } else {
            QVERIFY(!onDisk.contains("diary"));
            // The file equals EncipherBytes of the whole text, with nothing added around it.
            QCOMPARE(onDisk, EncipherBytes(plain, password));
        }
        QByteArray back;
        QVERIFY(ReadEntryFile(name, password, &back, &error));
        QCOMPARE(back, plain);
        // Nothing but the entry file was written.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files), QStringList{"20200601.QYE"});
    }

    void failuresNameTheFile()
    {
        TempProgramFolder folder;
        // A file named Entries stands where the folder must go, so both the write and the read
        // fail.
        QVERIFY(folder.write("Entries", "a file where the folder should be"));
        const QString name = EntryFileName(QDate(2020, 6, 1));
        QString error;
        QVERIFY(!WriteEntryFile(name, "{\\rtf1 x}", QString(), &error));
        QVERIFY2(error.contains(name), qPrintable(error));
        QByteArray plain;
        QVERIFY(!ReadEntryFile(name, QString(), &plain, &error));
        QVERIFY2(error.contains(name), qPrintable(error));
        // Removing a file that is not there is no error.
        QVERIFY(RemoveEntryFile(folder.file("nothing.QYE"), DiaryKey(), &error));
    }

    void createFolderPath()
    {
        TempProgramFolder folder;
        // A trailing slash is accepted, and every missing level is made.
        CreateFolderPath(folder.file("a/b/c/"));
        QVERIFY(QFileInfo(folder.file("a/b/c")).isDir());
        CreateFolderPath(folder.file("a/b/c")); // already there
        QVERIFY(QFileInfo(folder.file("a/b/c")).isDir());
    }

    void leftoverErasemeGoes()
    {
        TempProgramFolder folder;
        QVERIFY(folder.write("Eraseme.rtf", "plain"));
        // Both spellings are removed, because the name is matched regardless of case, while other
        // .rtf files stay.
        QVERIFY(folder.write("ERASEME.RTF", "plain"));
        QVERIFY(folder.write("keep.rtf", "other"));
        RemoveLeftoverEraseme();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"keep.rtf"});
    }

    void copyFileBytes()
    {
        TempProgramFolder folder;
        QByteArray data;
        // i * 7 taken as a char runs through every byte value, because 7 is odd.
        for (int i = 0; i < 5000; ++i)
            data.append(char(i * 7));
        QVERIFY(folder.write("source", data));
        // Copying a file onto itself is refused, and the source keeps its bytes.
        QVERIFY(!CopyFileBytes(folder.file("source"), folder.file("source")));
        QCOMPARE(folder.read("source"), data);
        // A missing source leaves no target behind.
        QVERIFY(!CopyFileBytes(folder.file("missing"), folder.file("target")));
        QVERIFY(!QFileInfo::exists(folder.file("target")));
        QVERIFY(CopyFileBytes(folder.file("source"), folder.file("target")));
        QCOMPARE(folder.read("target"), data);
        // A target whose folder does not exist is refused.
        QVERIFY(!CopyFileBytes(folder.file("source"), folder.file("no/such/folder/target")));
    }
};

// No window is shown, so a console application object is enough.
QTEST_GUILESS_MAIN(TestEntryFiles)
#include "tst_entryfiles.moc"
