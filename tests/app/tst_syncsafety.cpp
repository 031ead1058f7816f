// What a sync engine does to a diary folder while the window is open: the
// same effects applied by hand (QY.INI replaced with another [Security], the
// shown entry replaced, removed or sealed under another key, a conflict copy
// of QY.INI, another machine's presence and leftovers).  Each case ends
// with every entry's bytes checked: nothing destroyed, no garbage shown,
// nothing blocked.

#include "MainScreenFixture.h"
#include <cstdio>
#include "base/IniFile.h"
#include "store/DiaryKey.h"

#include "base/MachineFolders.h"
#include "base/Presence.h"
#include "base/SafeFile.h"
#include "store/Crypt.h"
#include "store/IniConflicts.h"
#include "store/OpeningPassword.h"
#include "store/PasswordChange.h"
#include "store/Recovery.h"
#include "store/PasswordWarning.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QDate kToday(2026, 12, 13);
const QDate kYesterday(2026, 12, 12);

QByteArray readAll(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry file of the diary with its bytes.
QMap<QString, QByteArray> entryBytes()
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(EntriesFolder()).entryList(QDir::Files))
        files.insert(name, readAll(EntriesFolder() + name));
    return files;
}

// QY.INI's [Security] replaced as a sync engine does: a whole new file
// renamed over it, the other keys as they were.
void replaceSecurity(const DiaryKey &key)
{
    IniFile ini(IniFileName());
    QList<IniKey> removed;
    for (const QString &name : key.SecurityRemovals())
        removed.append({"Security", name});
    QVERIFY(ini.WriteValues(key.SecurityValues(), removed));
}

// Another machine's password change as it arrives here: every entry
// re-enciphered, then QY.INI.
void otherMachineChangesPassword(const DiaryKey &from, const DiaryKey &to)
{
    for (const QString &name : QDir(EntriesFolder()).entryList({"*.QYE"}, QDir::Files)) {
        QByteArray plain;
        QVERIFY(ReadEntryFile(EntriesFolder() + name, from, &plain, nullptr));
        QVERIFY(WriteEntryFile(EntriesFolder() + name, plain, to, nullptr));
    }
    replaceSecurity(to);
}

// Types into the next password prompt and presses Enter, as the user does.
void answerPromptWith(const QString &password, QString *prompt = nullptr)
{
    WhenModal<TGetOpeningPassword>([password, prompt](TGetOpeningPassword *dialog) {
        if (prompt)
            *prompt = dialog->PromptLabel->text();
        dialog->Pass->selectAll();
        QTest::keyClicks(dialog->Pass, password);
        QTest::keyClick(dialog->Pass, Qt::Key_Return);
    });
}
} // namespace

class TestSyncSafety : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<MainScreenFixture>();
        f->storePassword("old1");
        QVERIFY(f->writeEntry(kYesterday, "written yesterday", "old1"));
        QVERIFY(f->writeEntry(kToday, "written today", "old1"));
    }
    void cleanup() { f.reset(); }

    // Another machine changed the password: the page goes read-only at
    // once, no save goes through under the old key, the new password is
    // asked for and the unsaved writing is kept and saved under it.
    void passwordChangedElsewhereIsAskedFor()
    {
        QVERIFY(f->start(kToday));
        f->type("unsaved words ");
        QVERIFY(f->screen->WriteRecoveryNow());

        otherMachineChangesPassword(DiaryKey("old1"), DiaryKey("new1"));
        const auto changed = entryBytes();
        // A save before the watcher has spoken is refused all the same.
        QVERIFY(!f->screen->SaveButtonClick());
        QCOMPARE(entryBytes(), changed);
        QVERIFY(f->messages.last().contains("changed on another machine"));

        QString prompt;
        answerPromptWith("new1", &prompt);
        QTRY_VERIFY(f->screen->StatusText().contains("changed on another machine"));
        QVERIFY(prompt.contains("changed on another machine"));
        QVERIFY(!f->screen->WPRichText1->isReadOnly());
        QVERIFY(f->screen->EntryChanged());
        QCOMPARE(f->shownText(), QStringLiteral("unsaved words written today"));
        // The recovery file follows the new key.
        QByteArray plain;
        QVERIFY(ReadRecoveryFile(kToday, DiaryKey("new1"), &plain, nullptr));
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(kToday, "new1"), QStringLiteral("unsaved words written today"));
        // Only the seal of the entry changed under the page: no other
        // version of it is kept.
        QCOMPARE(QDir(EntriesFolder()).entryList({"*.conflict-*"}), QStringList());
        QCOMPARE(f->entryText(kYesterday, "new1"), QStringLiteral("written yesterday"));
    }

    // Close in that prompt ends the program without writing a byte: not
    // the page under the old key, not the settings.  The next start asks
    // for the old key to bring that writing back.
    void closeInThePromptWritesNothing()
    {
        QVERIFY(f->start(kToday));
        f->type("kept in recovery ");
        otherMachineChangesPassword(DiaryKey("old1"), DiaryKey("other"));
        const auto entries = entryBytes();
        const QByteArray ini = readAll(IniFileName());
        WhenModal<TGetOpeningPassword>([](TGetOpeningPassword *dialog) {
            QTest::mouseClick(dialog->CloseButton, Qt::LeftButton);
        });
        QTRY_VERIFY(!f->screen->isVisible());
        QCOMPARE(entryBytes(), entries);
        QCOMPARE(readAll(IniFileName()), ini);
        // The writing is this machine's, under the key it was typed with.
        QByteArray plain;
        QVERIFY(ReadRecoveryFile(kToday, DiaryKey("old1"), &plain, nullptr));
        QVERIFY(MainScreenFixture::textOf(plain).startsWith("kept in recovery"));

        f->screen.reset();
        QString prompt;
        answerPromptWith("old1", &prompt);
        QVERIFY(f->start(kToday));
        QVERIFY(prompt.contains("previous password"));
        QCOMPARE(f->shownText(), QStringLiteral("kept in recovery written today"));
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(f->messages.texts().join('\n').contains("recovered writing"));
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(kToday, "other"), QStringLiteral("kept in recovery written today"));
    }

    // The shown entry replaced by bytes that do not open under the diary's
    // key: the page names the file, takes no typing, and neither a save, a
    // Delete nor a password change touches the file.
    void entrySealedUnderAnotherKeyIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("reason");
        QByteArray strong = "QYX1";
        strong += QByteArray(60, '\x5a');
        QTest::newRow("strong file") << strong << "strong encryption";
        QTest::newRow("another password") << EncipherBytes(MainScreenFixture::rtfOf("theirs"), "zzz")
                                          << "sealed under another password";
        QTest::newRow("plain RTF") << MainScreenFixture::rtfOf("plain") << "sealed under another password";
    }
    void entrySealedUnderAnotherKeyIsLeftAlone()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, reason);
        QVERIFY(f->start(kToday));
        QVERIFY(WriteFileAtomically(EntryFileName(kToday), stored, nullptr));
        QTRY_VERIFY(f->screen->WPRichText1->isReadOnly());
        QVERIFY2(f->shownText().contains(EntryFileName(kToday)), qPrintable(f->shownText()));
        QVERIFY2(f->shownText().contains(reason), qPrintable(f->shownText()));
        QVERIFY(!f->shownText().contains("QYX1"));
        f->type("over it?");
        f->messages.answers << true;
        f->screen->DeletebuttonClick();
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(readAll(EntryFileName(kToday)), stored);
        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey("old1"), DiaryKey("new1"), {}, &error),
                 PasswordChangeResult::NotChanged);
        QVERIFY2(error.startsWith("20261213.QYE could not be read"), qPrintable(error));
        QCOMPARE(readAll(EntryFileName(kToday)), stored);
        QCOMPARE(f->entryText(kYesterday, "old1"), QStringLiteral("written yesterday"));
    }

    // An earlier version of the shown entry put back under the open window
    // (a strongly encrypted diary, whose record of entries knows it as
    // replaced) is named as what it is, not as another machine's change.
    void rollbackUnderTheWindowIsNamed()
    {
        SetStrongLimitsForTests(1, 8192);
        QString error;
        const DiaryKey key = DiaryKey::Create(QStringLiteral("a passphrase"), &error);
        SetStrongLimitsForTests(0, 0);
        QVERIFY(key.IsStrong());
        QVERIFY(IniFile(f->folder.file("QY.INI")).WriteValues(key.SecurityValues()));
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(kToday), MainScreenFixture::rtfOf("first version"), key, nullptr));
        const QByteArray first = readAll(EntryFileName(kToday));
        QVERIFY(WriteEntryFile(EntryFileName(kToday), MainScreenFixture::rtfOf("second version"), key, nullptr));
        QVERIFY(f->start(kToday));
        f->screen->StrongKey = key;
        QVERIFY(f->screen->GoToDate(kYesterday));
        QVERIFY(f->screen->GoToDate(kToday));
        QCOMPARE(f->shownText(), QStringLiteral("second version"));
        // Put back as a backup tool does: the older file renamed over it.
        QFile old(EntriesFolder() + "put-back.tmp");
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(first) == first.size());
        old.close();
        QVERIFY(::rename(QFile::encodeName(old.fileName()).constData(),
                         QFile::encodeName(EntryFileName(kToday)).constData()) == 0);
        QTRY_COMPARE(f->shownText(), QStringLiteral("first version"));
        QVERIFY2(f->screen->StatusText().startsWith("An earlier version of this entry was put back"),
                 qPrintable(f->screen->StatusText()));
    }

    // A synced change or removal of the shown entry: a page without edits
    // shows the file as it is now and the status line says so; a page with
    // edits whose entry was removed writes it back and says that.
    void changeAndRemovalElsewhereAreTold()
    {
        QVERIFY(f->start(kToday));
        QVERIFY(f->writeEntry(kToday, "synced version", "old1"));
        QTRY_COMPARE(f->shownText(), QStringLiteral("synced version"));
        QVERIFY(f->screen->StatusText().startsWith("This entry was changed on another machine at "));

        QVERIFY(QFile::remove(EntryFileName(kToday)));
        QTRY_COMPARE(f->screen->StatusText(), QStringLiteral("This entry was removed on another machine."));
        QCOMPARE(f->shownText(), QString());

        QVERIFY(f->screen->GoToDate(kYesterday));
        f->type("mine ");
        QVERIFY(QFile::remove(EntryFileName(kYesterday)));
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(kYesterday, "old1"), QStringLiteral("mine written yesterday"));
        QVERIFY(f->screen->StatusText().contains("removed on another machine; your writing is saved again"));
        QCOMPARE(f->screen->StatusLine->text(), f->screen->StatusText());
    }

    // Another machine's fresh presence: a notice at the foot of the page,
    // and the commands that rewrite every entry wait; a stale one is
    // nothing.
    void anotherMachineOpenHoldsBackThePasswordChange()
    {
        qputenv("QUILLARY_MACHINE_NAME", "desktop");
        QVERIFY(QDir().mkpath(f->folder.file("Presence")));
        const QString heartbeat = QDateTime(kToday, QTime(9, 59)).toUTC().toString(Qt::ISODate);
        QVERIFY(f->folder.write("Presence/laptop.txt",
                                ("Machine=laptop\nUser=someone\nTag=0badc0de\nStarted="
                                 + QDateTime(kToday, QTime(9, 2)).toUTC().toString(Qt::ISODate)
                                 + "\nHeartbeat=" + heartbeat + "\n")
                                    .toUtf8()));
        const auto entries = entryBytes();
        QVERIFY(f->start(kToday));
        QCOMPARE(f->screen->StatusText(), QStringLiteral("The diary is also open on laptop since 09:02: changes "
                                                         "made on both at once are kept side by side."));
        QVERIFY(f->screen->StatusLine->isVisible());
        // Refused before anything else is asked.
        f->screen->mnuSecurityClick();
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(f->messages.last().startsWith("The diary is open on laptop as well. Changing the password"));
        QCOMPARE(entryBytes(), entries);
        // Its own file is there while it runs, and gone when it ends.
        QVERIFY(QFileInfo::exists(f->folder.file("Presence/desktop.txt")));
        QVERIFY(f->screen->close());
        QVERIFY(!QFileInfo::exists(f->folder.file("Presence/desktop.txt")));
        QVERIFY(QFileInfo::exists(f->folder.file("Presence/laptop.txt")));
        qunsetenv("QUILLARY_MACHINE_NAME");
    }

    // A conflict copy of QY.INI that kept the password the entries are
    // under is offered back at start, with its password asked to prove it;
    // the copy stays.  One the entries are not under is only reported.
    void conflictCopyOfTheSettingsIsOfferedBack()
    {
        const QByteArray kept = readAll(IniFileName());
        QVERIFY(f->folder.write("QY.sync-conflict-20261213-091043-O4EZP4M.INI", kept));
        // QY.INI lost its password in the conflict.
        QVERIFY(f->folder.write("QY.INI", "[Security]\r\nPassword=\r\n[Opening Screen]\r\nshow=0\r\n"));
        QVERIFY(f->folder.write("QY (laptop's conflicted copy 2026-12-12).INI",
                                "[Security]\r\nPassword=" + EncryptString("zzz").toLatin1() + "\r\n"));
        const auto entries = entryBytes();
        f->messages.answers << true;
        answerPromptWith("old1");
        QVERIFY(SettleSecurityConflicts());
        QCOMPARE(StoredPassword(IniFile(IniFileName())), QStringLiteral("old1"));
        QCOMPARE(readAll(f->folder.file("QY.sync-conflict-20261213-091043-O4EZP4M.INI")), kept);
        const QString told = f->messages.texts().join('\n');
        QVERIFY2(told.contains("QY (laptop's conflicted copy 2026-12-12).INI, a copy of QY.INI"), qPrintable(told));
        QVERIFY(told.contains("QY.INI names the diary's password again"));
        QCOMPARE(entryBytes(), entries);
        QVERIFY(f->start(kToday));
        QCOMPARE(f->shownText(), QStringLiteral("written today"));
    }

    // What an older version kept in the diary folder for itself may be
    // another machine's: it moves to this machine's Leftovers, byte for
    // byte; another machine's marked temporary file is not touched.
    void leftoversMoveOutUnread()
    {
        QVERIFY(f->folder.write("Entries/20261212.QYR", "older recovery"));
        QVERIFY(f->folder.write("Quillary.lock", "4242\nquillary\nlaptop\n"));
        QVERIFY(f->folder.write("Entries/20261213.QYE.qytmp-aB3dE9", "half a save"));
        QVERIFY(f->folder.write("QY.INI.x7Kp2Q", "an older save of the settings"));
        QVERIFY(f->folder.write("Entries/20261213.QYE.qytmp-" + MachineTag() + "-Zz99Qq", "this machine's"));
        const QString othersTemporary = "Entries/20261213.QYE.qytmp-0badc0de-Xy12Ab";
        QVERIFY(f->folder.write(othersTemporary, "another machine writing"));
        const auto entries = entryBytes();
        QCOMPARE(MoveOlderMachineFiles(), 4);
        QCOMPARE(RemoveLeftoverTemporaryFiles(), 1); // this machine's own
        QCOMPARE(readAll(LeftoversFolder() + "Entries/20261212.QYR"), QByteArray("older recovery"));
        QCOMPARE(readAll(LeftoversFolder() + "Quillary.lock"), QByteArray("4242\nquillary\nlaptop\n"));
        QCOMPARE(readAll(LeftoversFolder() + "Entries/20261213.QYE.qytmp-aB3dE9"), QByteArray("half a save"));
        QCOMPARE(readAll(LeftoversFolder() + "QY.INI.x7Kp2Q"), QByteArray("an older save of the settings"));
        QCOMPARE(f->folder.read(othersTemporary), QByteArray("another machine writing"));
        QVERIFY(!QFileInfo::exists(f->folder.file("Quillary.lock")));
        auto expected = entries;
        expected.remove("20261212.QYR");
        expected.remove("20261213.QYE.qytmp-aB3dE9");
        expected.remove("20261213.QYE.qytmp-" + MachineTag() + "-Zz99Qq");
        QCOMPARE(entryBytes(), expected);
    }
};

QTEST_MAIN(TestSyncSafety)
#include "tst_syncsafety.moc"
