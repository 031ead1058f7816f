#include "TestSupport.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "output/EntrySearch.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "store/EntryVersions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QDate kDay(2026, 12, 13);
const QString kCopy = QStringLiteral("20261213.sync-conflict-20261213-091043-O4EZP4M.QYE");

QByteArray rtf(const char *text)
{
    return QByteArray("{\\rtf1\\ansi ") + text + "\\par}";
}

DiaryKey keyOf(const QString &kind)
{
    if (kind == "compatible")
        return DiaryKey(QStringLiteral("APPLE"));
    if (kind == "strong") {
        SetStrongLimitsForTests(1, 8192);
        DiaryKey key = DiaryKey::Create(QStringLiteral("correct horse"), nullptr);
        SetStrongLimitsForTests(0, 0);
        return key;
    }
    return DiaryKey();
}

// The bytes of an entry of the day under a key, as another machine wrote them.
QByteArray sealed(const DiaryKey &key, const QByteArray &plain)
{
    QByteArray bytes;
    if (!key.Seal(plain, "20261213", &bytes, nullptr))
        return QByteArray();
    return bytes;
}
} // namespace

// The other version of a day, as a sync engine keeps it beside the entry:
// found, read under the entry's key, and settled without losing either.
class TestEntryVersions : public QObject
{
    Q_OBJECT

    QTemporaryDir machine_;

    // The bytes of the day's versions set aside, in name order.
    static QList<QByteArray> setAside()
    {
        QList<QByteArray> all;
        for (const OtherVersion &version : SetAsideVersionsOf(kDay)) {
            QFile file(version.fileName);
            all << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return all;
    }

private slots:
    void initTestCase() { SetMachineFoldersRoot(machine_.path()); }
    void cleanupTestCase() { SetMachineFoldersRoot(QString()); }

    void settles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice");
        for (const char *kind : {"none", "compatible", "strong"}) {
            for (const char *choice : {"this", "other", "other, disk full", "other, copy damaged"})
                QTest::addRow("%s, %s", kind, choice) << QString::fromLatin1(kind) << QString::fromLatin1(choice);
        }
    }
    void settles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = keyOf(kind);
        QVERIFY(WriteEntryFile(EntryFileName(kDay), rtf("apples"), key, nullptr));
        QByteArray copyBytes = sealed(key, rtf("bananas"));
        if (choice.endsWith("damaged"))
            copyBytes[0] = char(copyBytes.at(0) ^ 0x55); // no longer opens as an entry
        QVERIFY(folder.write("Entries/" + kCopy, copyBytes));
        QVERIFY(folder.write("Entries/20261213 notes.QYE", "no copy")); // only looks alike
        const QByteArray entryBytes = folder.read("Entries/20261213.QYE");

        const QList<OtherVersion> versions = OtherVersionsOf(kDay);
        QCOMPARE(versions.size(), 1);
        const OtherVersion &version = versions.first();
        QCOMPARE(version.fileName, EntriesFolder() + kCopy);
        QCOMPARE(SavedWhere(version), QStringLiteral("saved on O4EZP4M on 13 Dec 2026 at 09:10"));
        QCOMPARE(EveryOtherVersion().size(), 1);

        QString error;
        bool done = false;
        if (choice == "this") {
            done = KeepThisVersion(version, &error);
        } else {
            if (choice.endsWith("full"))
                SetWriteByteLimit(10);
            done = KeepOtherVersion(version, key, &error);
            SetWriteByteLimit(-1);
        }
        if (choice.contains(", ")) {
            // Nothing settled: both versions as they were, byte for byte,
            // and the message names the file.
            QVERIFY(!done);
            QVERIFY2(error.contains(choice.endsWith("damaged") ? kCopy : QStringLiteral("20261213.QYE")),
                     qPrintable(error));
            QCOMPARE(folder.read("Entries/20261213.QYE"), entryBytes);
            QCOMPARE(folder.read("Entries/" + kCopy), copyBytes);
            return;
        }
        QVERIFY2(done, qPrintable(error));
        QVERIFY(!QFile::exists(EntriesFolder() + kCopy));
        QVERIFY(OtherVersionsOf(kDay).isEmpty());
        // Set aside in the synced folder, for every machine, as it was.
        for (const OtherVersion &aside : SetAsideVersionsOf(kDay))
            QVERIFY2(aside.fileName.startsWith(EntriesFolder() + "20261213.settled-"), qPrintable(aside.fileName));
        QByteArray plain;
        QVERIFY(ReadEntryFile(EntryFileName(kDay), key, &plain, nullptr));
        if (choice == "this") {
            QCOMPARE(folder.read("Entries/20261213.QYE"), entryBytes);
            QCOMPARE(setAside(), QList<QByteArray>{copyBytes});
        } else {
            QCOMPARE(plain, rtf("bananas"));
            // The version it replaced, and the copy.
            QCOMPARE(setAside(), (QList<QByteArray>{entryBytes, copyBytes}));
        }
        // Removed on purpose: off the day's list, kept on this machine.
        QString removeError;
        QVERIFY2(RemoveSetAsideVersion(SetAsideVersionsOf(kDay).first(), &removeError), qPrintable(removeError));
        QCOMPARE(QDir(EntriesFolder()).entryList({"20261213.settled-*"}).size(), choice == "this" ? 0 : 1);
        QCOMPARE(QDir(SettledVersionsFolder()).entryList(QDir::Files).size(), 1);
        QCOMPARE(folder.read("Entries/20261213 notes.QYE"), QByteArray("no copy"));
        QDir(SettledVersionsFolder()).removeRecursively();
    }

    // Find All sees the other version: its row follows the day's entry,
    // marked, read under the diary's key; one that does not open is named.
    void searchFindsTheOtherVersion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("none") << "none";
        QTest::newRow("compatible") << "compatible";
        QTest::newRow("strong") << "strong";
    }
    void searchFindsTheOtherVersion()
    {
        QFETCH(QString, kind);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = keyOf(kind);
        QVERIFY(WriteEntryFile(EntryFileName(kDay), rtf("apples and pears"), key, nullptr));
        QVERIFY(WriteEntryFile(EntryFileName(kDay.addDays(1)), rtf("more pears"), key, nullptr));
        QVERIFY(folder.write("Entries/" + kCopy, sealed(key, rtf("bananas and pears"))));
        const QList<EntryMatches> found =
            FindAllEntries(kDay.addDays(-5), kDay.addDays(5), QStringLiteral("bananas"), key, false);
        QCOMPARE(found.size(), 1);
        QVERIFY(found[0].otherVersion);
        QCOMPARE(found[0].date, kDay);
        QVERIFY(found[0].snippet.contains(QStringLiteral("bananas")));
        const QList<EntryMatches> pears =
            FindAllEntries(kDay.addDays(-5), kDay.addDays(5), QStringLiteral("pears"), key, false);
        QCOMPARE(pears.size(), 3);
        QVERIFY(!pears[0].otherVersion && pears[1].otherVersion && !pears[2].otherVersion);
        QCOMPARE(pears[2].date, kDay.addDays(1));
        // Find Any stops on the day whose other version alone holds the
        // text, and says so; an entry before it, or the day's own entry,
        // comes first.
        SearchResult any = SearchEntries(kDay.addDays(-5), kDay.addDays(5), QStringLiteral("bananas"), key);
        QVERIFY(any.found && any.inOtherVersion);
        QCOMPARE(any.date, kDay);
        any = SearchEntries(kDay.addDays(-5), kDay.addDays(5), QStringLiteral("pears"), key);
        QVERIFY(any.found && !any.inOtherVersion);
        QCOMPARE(any.date, kDay);
        QVERIFY(WriteEntryFile(EntryFileName(kDay.addDays(-2)), rtf("bananas early"), key, nullptr));
        any = SearchEntries(kDay.addDays(-5), kDay.addDays(5), QStringLiteral("bananas"), key);
        QVERIFY(any.found && !any.inOtherVersion);
        QCOMPARE(any.date, kDay.addDays(-2));
        QVERIFY(!SearchEntries(kDay.addDays(1), kDay.addDays(5), QStringLiteral("bananas"), key).found);
        // Under another key the copy is named, never shown.
        if (kind != "none") {
            const QList<EntryMatches> other =
                FindAllEntries(kDay, kDay, QStringLiteral("pears"), DiaryKey(), false);
            bool named = false;
            for (const EntryMatches &m : other)
                named = named || (m.otherVersion && m.error.contains(kCopy) && m.snippet.isEmpty());
            QVERIFY(named);
        }
    }
};

QTEST_GUILESS_MAIN(TestEntryVersions)
#include "tst_entryversions.moc"
