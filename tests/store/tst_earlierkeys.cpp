// Entry files under another key than the diary's: found, brought in under
// the diary's key, and this machine's own writing told from another's.

#include "store/EarlierEntries.h"
#include "store/EarlierKeys.h"

#include "TestSupport.h"
#include "base/IniFile.h"
#include "base/Preferences.h"
#include "base/SafeFile.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "store/OpeningPassword.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QByteArray kText = "{\\rtf1 written while away\\par}";

DiaryKey strongKey(const QString &passphrase)
{
    SetStrongLimitsForTests(1, 8192);
    const DiaryKey key = DiaryKey::Create(passphrase, nullptr);
    SetStrongLimitsForTests(0, 0);
    return key;
}

QByteArray sealed(const DiaryKey &key, const QByteArray &label, const QByteArray &plain = kText)
{
    QByteArray bytes;
    key.Seal(plain, label, &bytes, nullptr);
    return bytes;
}

// QY.INI as a change from previous to key leaves it.
void storeSecurity(const DiaryKey &key, const DiaryKey &previous)
{
    IniFile ini(IniFileName());
    QList<IniKey> removed;
    for (const QString &name : key.SecurityRemovals() + previous.PreviousSecurityRemovals())
        removed.append({"Security", name});
    QVERIFY(ini.WriteValues(key.SecurityValues() + previous.PreviousSecurityValues(), removed));
}

bool opens(const QString &file, const DiaryKey &key)
{
    QByteArray plain;
    return ReadEntryFile(file, key, &plain, nullptr) && plain == kText;
}
} // namespace

class TestEarlierKeys : public QObject
{
    Q_OBJECT

private slots:
    // Only what this machine wrote is sealed anew when it learns the new
    // key: the same text that another machine wrote under the old key is
    // left to that machine, and a sync engine's copy of this machine's own
    // file (same bytes, another name) is this machine's.
    void machineResealsWhatItWrote()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey oldKey("OLD1");
        const DiaryKey newKey("NEW1");
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2026, 12, 10)), kText, oldKey, nullptr));
        QVERIFY(folder.write("Entries/20261211.sync-conflict-20261214-101011-ABCDEFG.QYE",
                             folder.read("Entries/20261210.QYE")));
        const QByteArray theirs = sealed(oldKey, "20261212", "{\\rtf1 another machine's\\par}");
        QVERIFY(folder.write("Entries/20261212.QYE", theirs));

        QStringList mine = EntryFilesThisMachineWrote();
        mine.sort();
        QCOMPARE(mine, (QStringList{folder.file("Entries/20261210.QYE"),
                                    folder.file("Entries/20261211.sync-conflict-20261214-101011-ABCDEFG.QYE")}));
        QStringList problems;
        QCOMPARE(ResealEntryFiles(mine, oldKey, newKey, &problems).size(), 2);
        QVERIFY(problems.isEmpty());
        QVERIFY(opens(folder.file("Entries/20261210.QYE"), newKey));
        QCOMPARE(folder.read("Entries/20261212.QYE"), theirs);
        ForgetEntriesWritten();
        QVERIFY(EntryFilesThisMachineWrote().isEmpty());
    }

    // Plain text in a diary under a password is sealed after saying so;
    // the files under the earlier passphrase are named and brought in with
    // it, asked once for all of them; a file under no known key stays.
    void startBringsInPlainAndEarlierFiles_data()
    {
        QTest::addColumn<bool>("strongBefore");
        QTest::newRow("earlier passphrase") << true;
        QTest::newRow("earlier compatible password") << false;
    }
    void startBringsInPlainAndEarlierFiles()
    {
        QFETCH(bool, strongBefore);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey earlier = strongBefore ? strongKey("earlier passphrase") : DiaryKey("OLD1");
        const DiaryKey key = strongKey("present passphrase");
        storeSecurity(key, earlier);
        QVERIFY(folder.write("Entries/20261201.QYE", sealed(key, "20261201")));
        QVERIFY(folder.write("Entries/20261202.QYE", kText));
        QVERIFY(folder.write("Entries/20261203.QYE", sealed(earlier, "20261203")));
        QVERIFY(folder.write("Entries/20261203.sync-conflict-20261214-101011-ABCDEFG.QYE", sealed(earlier, "20261203")));
        const QByteArray unknown = sealed(DiaryKey("ZZZ"), "20261204");
        QVERIFY(folder.write("Entries/20261204.QYE", unknown));

        const EntryFilesOutside outside = FindEntryFilesOutsideKey(key);
        QCOMPARE(outside.plain, QStringList{folder.file("Entries/20261202.QYE")});
        QCOMPARE(outside.sealed.size(), 3);

        MessageRecorder messages;
        int prompts = 0;
        WhenModal<TGetOpeningPassword>([&prompts](TGetOpeningPassword *prompt) {
            ++prompts;
            QVERIFY(prompt->PromptLabel->text().contains("20261203.QYE"));
            QTest::keyClicks(prompt->Pass, "wrong one");
            QTest::keyClick(prompt->Pass, Qt::Key_Return);
            QVERIFY(prompt->isVisible()); // refused, asked again
            prompt->Pass->clear();
            QTest::keyClicks(prompt->Pass, QTest::currentDataTag() == QByteArray("earlier passphrase")
                                               ? "earlier passphrase" : "OLD1");
            QTest::keyClick(prompt->Pass, Qt::Key_Return);
        });
        const QStringList left = BringInEntryFiles(key, "leaves them.", nullptr);
        QCOMPARE(prompts, 1);
        QVERIFY(messages.texts().join(' ').contains("as plain text"));
        QCOMPARE(left, QStringList{"20261204.QYE"});
        for (const char *name : {"20261201.QYE", "20261202.QYE", "20261203.QYE",
                                 "20261203.sync-conflict-20261214-101011-ABCDEFG.QYE"})
            QVERIFY2(opens(folder.file(QStringLiteral("Entries/") + name), key), name);
        QCOMPARE(folder.read("Entries/20261204.QYE"), unknown);
        QVERIFY(FindEntryFilesOutsideKey(key).plain.isEmpty());
    }
};

QTEST_MAIN(TestEarlierKeys)
#include "tst_earlierkeys.moc"
