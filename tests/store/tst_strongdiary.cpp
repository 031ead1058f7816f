#include "MainScreenFixture.h"

#include "output/EntryExport.h"
#include "output/EntrySearch.h"
#include "store/DiaryKey.h"

#include <QTemporaryDir>

// A strongly encrypted diary on every path that reads or writes entries:
// the page, search and export; an altered entry is named, never shown as
// garbage and never written over.
class TestStrongDiary : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    DiaryKey key;

    const QDate day1{2024, 1, 2};
    const QDate day2{2024, 1, 3};

    void writeDiary()
    {
        QList<IniKey> removed;
        for (const QString &name : key.SecurityRemovals())
            removed.append({"Security", name});
        QVERIFY(IniFile(IniFileName()).WriteValues(key.SecurityValues(), removed));
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(day1), MainScreenFixture::rtfOf("First entry"), key, nullptr));
        QVERIFY(WriteEntryFile(EntryFileName(day2), MainScreenFixture::rtfOf("Second entry"), key, nullptr));
    }
    // An entry moved to the date of another, as a careless copy would.
    void damage()
    {
        QFile::remove(EntryFileName(day2));
        QVERIFY(QFile::copy(EntryFileName(day1), EntriesFolder() + "20240103.QYE"));
    }
    // The main window as the program starts it, with the key the prompt made.
    bool start(const QDate &today, const DiaryKey &startKey)
    {
        PinClock(QDateTime(today, QTime(10, 0)));
        f->screen = std::make_unique<TMainScreen>();
        f->screen->StrongKey = startKey;
        if (!f->screen->FormCreate())
            return false;
        f->screen->show();
        if (!QTest::qWaitForWindowExposed(f->screen.get()))
            return false;
        f->screen->FormActivate();
        return true;
    }

private slots:
    void initTestCase()
    {
        SetStrongLimitsForTests(1, 8192);
        key = DiaryKey::Create(QStringLiteral("a passphrase"), nullptr);
        SetStrongLimitsForTests(0, 0);
        QVERIFY(key.IsStrong());
    }
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        writeDiary();
    }
    void cleanup() { f.reset(); }

    void pageReadsAndWritesUnderTheKey()
    {
        QVERIFY(start(day1, key));
        QCOMPARE(f->shownText(), QStringLiteral("First entry"));
        QVERIFY(f->messages.messages.isEmpty());
        f->type("Added ");
        QVERIFY(f->screen->SaveButtonClick());
        const QByteArray bytes = f->folder.read("Entries/20240102.QYE");
        QVERIFY(bytes.startsWith("QYX1"));
        QVERIFY(!bytes.contains("Added"));
        QByteArray plain;
        QVERIFY(ReadEntryFile(EntryFileName(day1), key, &plain, nullptr));
        QVERIFY(plain.contains("Added First entry"));
        // Settings saved on closing keep the strong section as it was.
        f->screen->close();
        QVERIFY(!f->folder.read("QY.INI").contains("Password"));
    }

    void alteredEntryIsNamedAndKeptReadOnly_data()
    {
        QTest::addColumn<bool>("withKey");
        QTest::newRow("moved to another date") << true;
        QTest::newRow("no key at hand") << false;
    }
    void alteredEntryIsNamedAndKeptReadOnly()
    {
        QFETCH(bool, withKey);
        if (withKey)
            damage();
        const QByteArray before = f->folder.read("Entries/20240103.QYE");
        QVERIFY(start(day2, withKey ? key : DiaryKey()));
        // The page says which file it is and why, never the bytes.
        QCOMPARE(f->shownText(), f->messages.last());
        QVERIFY(!f->shownText().contains("QYX1"));
        QVERIFY(f->screen->WPRichText1->isReadOnly());
        QCOMPARE(f->messages.messages.size(), 1);
        QCOMPARE(f->messages.messages.first().first, MessageKind::Error);
        QVERIFY2(f->messages.last().contains(EntriesFolder() + "20240103.QYE"), qPrintable(f->messages.last()));
        f->type("Overwrite?");
        QVERIFY(f->screen->SaveButtonClick());
        f->screen->close();
        QCOMPARE(f->folder.read("Entries/20240103.QYE"), before);
    }

    void searchSkipsAndNamesAlteredEntries()
    {
        damage();
        const SearchResult none = SearchEntries(day1, day2, "nowhere", key);
        QVERIFY(!none.found);
        QCOMPARE(none.unreadable, QList<QDate>{day2});
        QVERIFY2(none.errors.first().contains("20240103.QYE"), qPrintable(none.errors.first()));
        const SearchResult found = SearchEntries(day1, day2, "FIRST", key);
        QVERIFY(found.found);
        QCOMPARE(found.date, day1);
    }

    void exportSkipsAndNamesAlteredEntries()
    {
        damage();
        QTemporaryDir out;
        const ExportResult result = ExportEntries(day1, day2, out.path(), key);
        QCOMPARE(result.written, 1);
        QCOMPARE(result.failed.size(), 1);
        QVERIFY2(result.failed.first().contains("20240103.QYE"), qPrintable(result.failed.first()));
        QFile exported(out.filePath("20240102.RTF"));
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll(), MainScreenFixture::rtfOf("First entry"));
        QVERIFY(!QFileInfo::exists(out.filePath("20240103.RTF")));
    }
};

QTEST_MAIN(TestStrongDiary)
#include "tst_strongdiary.moc"
