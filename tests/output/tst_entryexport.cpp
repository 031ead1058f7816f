/*
 * Tests ExportEntries, which writes each entry in a date range into a folder as a plain RTF file
 * named by its date digits, deciphering it with the password, and reports how many files it wrote
 * and which ones failed. Each test works in a TempProgramFolder and creates its Entries folder
 * before writing entries; exportsPlainRtf runs once without a password and once with one.
 */
#include "TestSupport.h"

#include "base/DateFormats.h"
#include "output/EntryExport.h"
#include "store/Crypt.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>

#include <sys/stat.h>

class TestEntryExport : public QObject
{
    Q_OBJECT

    static QByteArray rtf(int n) { return "{\\rtf1\\ansi entry " + QByteArray::number(n) + "\\par}"; }

private slots:
    void names()
    {
        QCOMPARE(ExportFileName("/home/me/out", QDate(1998, 10, 15)), QStringLiteral("/home/me/out/19981015.RTF"));
        // A trailing slash on the folder gives the same name, with no doubled separator.
        QCOMPARE(ExportFileName("/home/me/out/", QDate(1998, 10, 15)), QStringLiteral("/home/me/out/19981015.RTF"));
        // The root folder keeps its single slash.
        QCOMPARE(ExportFolderName("/"), QStringLiteral("/"));
    }

    void exportsPlainRtf_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << QString();
        QTest::newRow("password") << QStringLiteral("KEY");
    }
    void exportsPlainRtf()
    {
        QFETCH(QString, password);
        // Under umask 022, a file made with default permissions is readable by group and others,
        // so the permission check below shows that the export withholds those bits under a
        // password; the guard restores the old mask however the test ends.
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        TempProgramFolder folder;
        QTemporaryDir out;
        CreateFolderPath(EntriesFolder());
        const QList<QDate> dates{QDate(2021, 3, 1), QDate(2021, 3, 4), QDate(2021, 4, 1)};
        for (int i = 0; i < dates.size(); ++i)
            QVERIFY(WriteEntryFile(EntryFileName(dates[i]), rtf(i), password, nullptr));
        // The source entry's bytes are kept to show below that exporting leaves the entry
        // unchanged.
        const QByteArray entryBefore = folder.read("Entries/20210301.QYE");

        // The range March 1 to 31 takes the first two dates; April 1 lies outside it, so two files
        // are written.
        ExportResult r = ExportEntries(QDate(2021, 3, 1), QDate(2021, 3, 31), out.path(), password);
        QCOMPARE(r.written, 2);
        QVERIFY(r.failed.isEmpty());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), (QStringList{"20210301.RTF", "20210304.RTF"}));
        QFile f(out.filePath("20210304.RTF"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), rtf(1)); // the RTF, deciphered when enciphered
        // Under the usual umask, the plain text of a diary under a password
        // is for its owner alone.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QCOMPARE(bool(f.permissions() & others), password.isEmpty());
        QCOMPARE(folder.read("Entries/20210301.QYE"), entryBefore);

        // A second export replaces what the first wrote.
        QVERIFY(WriteEntryFile(EntryFileName(dates[1]), rtf(9), password, nullptr));
        // Rewriting the March 4 entry and exporting only that day shows the whole file is replaced
        // by the new text.
        r = ExportEntries(dates[1], dates[1], out.path(), password);
        QCOMPARE(r.written, 1);
        f.close();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), rtf(9));

        // A range the wrong way round exports nothing.
        QCOMPARE(ExportEntries(dates[2], dates[0], out.path(), password).written, 0);
    }

    void failuresAreNotCounted()
    {
        TempProgramFolder folder;
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2021, 3, 1)), rtf(1), QString(), nullptr));
        // The output path names a folder that does not exist, so the write fails; the failure is
        // listed by file name and not counted in written.
        const ExportResult r = ExportEntries(QDate(2021, 3, 1), QDate(2021, 3, 1),
                                             folder.file("no/such/folder"), QString());
        QCOMPARE(r.written, 0);
        QCOMPARE(r.failed.size(), 1);
        QVERIFY(r.failed.first().contains("20210301.RTF"));
    }
};

QTEST_GUILESS_MAIN(TestEntryExport)
#include "tst_entryexport.moc"
