// Entry files whose extension a Windows copy wrote in another letter case
// are the diary's entries like any other.

#include "MainScreenFixture.h"

#include "output/EntryExport.h"
#include "output/EntrySearch.h"

#include <QDir>

class TestEntryNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    void anyCaseOfTheExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Qye") << "20240102.Qye";
        QTest::newRow("qYE") << "20240102.qYE";
        QTest::newRow("qye") << "20240102.qye";
    }
    void anyCaseOfTheExtension()
    {
        QFETCH(QString, name);
        QVERIFY(QDir().mkpath(EntriesFolder()));
        QVERIFY(f->folder.write("Entries/" + name, MainScreenFixture::rtfOf("Copied from Windows")));
        const QDate date(2024, 1, 2);
        QCOMPARE(EntryFileName(date), EntriesFolder() + name);
        QVERIFY(EntryFileExists(date));

        // Found and shown.
        QVERIFY(f->start(QDate(2024, 1, 5)));
        f->screen->FirstButtonClick();
        QCOMPARE(f->screen->CurrentDate, date);
        QCOMPARE(f->shownText(), QStringLiteral("Copied from Windows"));

        // Marked in the calendar, searched and exported.
        QStringList marks;
        f->screen->MarkEntryDays(marks, 2024, 1);
        QCOMPARE(marks, QStringList{"2"});
        QCOMPARE(SearchEntries(date.addDays(-3), date.addDays(3), "windows", QString()).date, date);
        QTemporaryDir out;
        QCOMPARE(ExportEntries(date, date, out.path(), QString()).written, 1);

        // Rewritten in place: no second file beside it.
        f->type("Edited ");
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files), QStringList{name});
        QCOMPARE(MainScreenFixture::textOf(f->folder.read("Entries/" + name)),
                 QStringLiteral("Edited Copied from Windows"));
    }

    // A new entry gets the canonical name even while others have odd ones.
    void newEntriesTakeTheCanonicalName()
    {
        QVERIFY(QDir().mkpath(EntriesFolder()));
        QVERIFY(f->folder.write("Entries/20240102.Qye", MainScreenFixture::rtfOf("old")));
        QCOMPARE(EntryFileName(QDate(2024, 1, 3)), EntriesFolder() + "20240103.QYE");
        // The folder changes; the list of odd names follows it.
        QVERIFY(f->folder.write("Entries/20240104.qYe", MainScreenFixture::rtfOf("new")));
        QCOMPARE(EntryFileName(QDate(2024, 1, 4)), EntriesFolder() + "20240104.qYe");
        QVERIFY(QFile::remove(f->folder.file("Entries/20240104.qYe")));
        QCOMPARE(EntryFileName(QDate(2024, 1, 4)), EntriesFolder() + "20240104.QYE");
    }
};

QTEST_MAIN(TestEntryNames)
#include "tst_entrynames.moc"
