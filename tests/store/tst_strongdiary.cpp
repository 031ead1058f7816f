#include "MainScreenFixture.h"

#include "base/SafeFile.h"
#include "store/Backups.h"
#include "store/IniConflicts.h"
#include "store/OpeningPassword.h"

#include "output/EntryExport.h"
#include "output/EntrySearch.h"
#include "store/DiaryKey.h"

#include <QLineEdit>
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

    // QY.INI that lost its [Security] lines while strongly encrypted entries
    // stay: the start offers the newest snapshot's settings, proven by the
    // passphrase; without them the diary opens read-only, writing nothing
    // plain and showing no sealed bytes.
    void lostSettingsAtStart_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("a snapshot holds them") << true;
        QTest::newRow("no copy anywhere") << false;
    }
    void lostSettingsAtStart()
    {
        QFETCH(bool, snapshot);
        if (snapshot)
            QCOMPARE(MakeSnapshot(QDateTime(day1, QTime(9, 0)), true, nullptr, nullptr), SnapshotResult::Made);
        QVERIFY(f->folder.write("QY.INI", "[Opening Screen]\r\nshow=0\r\n"));
        const QByteArray entry = f->folder.read("Entries/20240102.QYE");
        if (snapshot) {
            WhenModal<TGetOpeningPassword>([](TGetOpeningPassword *prompt) {
                prompt->Pass->selectAll();
                QTest::keyClicks(prompt->Pass, "a passphrase");
                QTest::keyClick(prompt->Pass, Qt::Key_Return);
            });
        }
        DiaryKey found;
        QCOMPARE(SettleMissingStrongSecurity(&found), snapshot);
        if (snapshot) {
            QVERIFY(found.IsStrong());
            QVERIFY(KeyMatchesSecurity(key, ReadDiarySecurity(IniFile(IniFileName()))));
            return;
        }
        QVERIFY(f->messages.last().contains("opens read-only"));
        PinClock(QDateTime(day1, QTime(10, 0)));
        f->screen = std::make_unique<TMainScreen>();
        f->screen->OpenReadOnly("read-only for the test");
        QVERIFY(f->screen->FormCreate());
        QVERIFY(f->screen->WPRichText1->isReadOnly());
        QVERIFY(!f->shownText().contains("QYX1"));
        // Not even a new entry on an empty date is written.
        QVERIFY(f->screen->GoToDate(day1.addDays(-1)));
        QVERIFY(f->screen->WPRichText1->isReadOnly());
        QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files).size(), 2);
        QCOMPARE(f->folder.read("Entries/20240102.QYE"), entry);
    }

    // The same while the window runs with the key: it offers to write the
    // settings back from its key; No keeps the diary read-only.
    void lostSettingsWhileRunning_data()
    {
        QTest::addColumn<bool>("writeBack");
        QTest::newRow("written back") << true;
        QTest::newRow("kept read-only") << false;
    }
    void lostSettingsWhileRunning()
    {
        QFETCH(bool, writeBack);
        QVERIFY(start(day1, key));
        f->type("more ");
        // The [Security] lines deleted, the file replaced as an editor does.
        QVERIFY(WriteFileAtomically(IniFileName(), "[Opening Screen]\r\nshow=0\r\n", nullptr));
        f->messages.answers << writeBack;
        const QByteArray entry = f->folder.read("Entries/20240102.QYE");
        QVERIFY(!f->screen->SaveButtonClick()); // never under settings that name no key
        QCOMPARE(f->folder.read("Entries/20240102.QYE"), entry);
        if (writeBack) {
            QTRY_VERIFY(KeyMatchesSecurity(key, ReadDiarySecurity(IniFile(IniFileName()))));
            QVERIFY(f->screen->SaveButtonClick());
            QVERIFY(f->folder.read("Entries/20240102.QYE").startsWith("QYX1"));
        } else {
            QTRY_VERIFY(!f->screen->ReadOnlyReason().isEmpty());
            QVERIFY(!f->screen->SaveButtonClick());
            QCOMPARE(f->folder.read("Entries/20240102.QYE"), entry);
            QVERIFY(f->screen->StatusText().contains("read-only"));
        }
    }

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
