// The diary under faults: full and failing disks, leftovers of a kill, and
// things named like entries that are no files.

#include "MainScreenFixture.h"
#include "SmallFileSystem.h"

#include "base/MachineFolders.h"
#include "base/SafeFile.h"
#include "output/EntryExport.h"
#include "store/Crypt.h"
#include "store/PasswordChange.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

namespace {
const QDate kToday(1999, 3, 5);

QByteArray readAll(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

class TestDataSafety : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;
    int injected = 0; // writes made to fail, over every case
    int damaged = 0;  // files found neither as they were nor as they should be

    void expectWhole(const QString &name, const QList<QByteArray> &allowed)
    {
        const QByteArray bytes = readAll(name);
        if (!allowed.contains(bytes)) {
            ++damaged;
            qWarning("damaged: %s (%lld bytes)", qPrintable(name), qlonglong(bytes.size()));
        }
    }

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup()
    {
        SetWriteByteLimit(-1);
        SetPasswordChangeHook({});
        f.reset();
    }
    void cleanupTestCase()
    {
        qInfo("%d write failures injected, %d files damaged", injected, damaged);
        QCOMPARE(damaged, 0);
    }

    // A diary on a small file system that fills up while the user writes:
    // moving on and closing are refused with the file and the reason named,
    // and once space is free again, nothing typed is lost.
    void fullDiskThroughTheWindow()
    {
        SmallFileSystem disk(512);
        if (!disk.available())
            QSKIP("no right to mount a small file system here");
        SetProgramFolder(disk.path());
        IniFile ini(disk.path() + "QY.INI");
        QVERIFY(ini.WriteBool("Opening Screen", "show", false));
        QVERIFY(ini.WriteString("Security", "Password", EncryptString("abc")));
        QVERIFY(f->writeEntry(kToday, QString(1000, 'w'), "abc"));
        QVERIFY(f->start(kToday));
        const QByteArray entry = readAll(EntryFileName(kToday));
        const QByteArray settings = readAll(ini.FileName());

        disk.fill();
        f->type("A few more words");
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(f->screen->CurrentDate, kToday);
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(f->screen->SaveButton->isVisible() && f->screen->CancelButton->isVisible());
        QVERIFY(f->shownText().contains("A few more words"));
        QVERIFY2(f->messages.last().contains(EntryFileName(kToday)), qPrintable(f->messages.last()));
        QVERIFY(f->messages.last().contains("No space left on device"));
        QCOMPARE(readAll(EntryFileName(kToday)), entry);

        QVERIFY(!f->screen->close());
        QVERIFY(f->screen->isVisible());
        QCOMPARE(readAll(EntryFileName(kToday)), entry);
        QCOMPARE(readAll(ini.FileName()), settings);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files).filter("qytmp"), QStringList());
        QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files).filter("qytmp"), QStringList());

        disk.freeSpace();
        QVERIFY(f->screen->close());
        QVERIFY(f->entryText(kToday, "abc").contains("A few more words"));
        Preferences prefs;
        prefs.Load(IniFile(ini.FileName()), QRect());
        QCOMPARE(prefs.UserPassword, QStringLiteral("abc"));
        f->screen.reset();
        SetProgramFolder(f->folder.path());
    }

    // Saving through the window on a disk that fails after every possible
    // number of bytes: the entry on disk is the old one until a save
    // succeeds, and the page keeps what was typed.
    void entrySaveFailsAtEveryByte()
    {
        QVERIFY(f->writeEntry(kToday, "As it was"));
        QVERIFY(f->start(kToday));
        const QByteArray old = readAll(EntryFileName(kToday));
        f->type("Typed today ");
        const qsizetype size = f->screen->WPRichText1->SaveToBytes().size();
        for (qsizetype n = 0; n < size; ++n) {
            SetWriteByteLimit(n);
            f->messages.messages.clear();
            QVERIFY(!f->screen->SaveButtonClick());
            ++injected;
            SetWriteByteLimit(-1);
            expectWhole(EntryFileName(kToday), {old});
            QVERIFY(f->screen->EntryChanged());
            QCOMPARE(f->messages.messages.size(), 1);
            QVERIFY(f->messages.last().contains("No space left on device"));
        }
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(kToday), QStringLiteral("Typed today As it was"));
    }

    // QY.INI written at every failing byte: the stored password and the
    // other settings are never lost.
    void settingsFailAtEveryByte()
    {
        const QString name = f->folder.file("QY.INI");
        QVERIFY(IniFile(name).WriteString("Security", "Password", EncryptString("abc")));
        Preferences prefs;
        prefs.DefaultFontName = "Times New Roman";
        IniFile ini(name);
        QVERIFY(prefs.Save(ini));
        const QByteArray old = readAll(name);
        Preferences changed = prefs;
        changed.DefaultFontSize = 14;
        changed.ShowOpeningScreen = false;
        QVERIFY(Preferences(changed).Save(ini));
        const QByteArray whole = readAll(name);
        for (qsizetype n = 0; n < whole.size(); ++n) {
            QVERIFY(QFile::remove(name));
            QVERIFY(f->folder.write("QY.INI", old));
            SetWriteByteLimit(n);
            const bool ok = Preferences(changed).Save(ini);
            SetWriteByteLimit(-1);
            QVERIFY(!ok);
            ++injected;
            QVERIFY(ini.ErrorString().startsWith("Unable to write to " + name + ": No space left on device"));
            // Every key is written in one replacement: all or none.
            expectWhole(name, {old});
        }
    }

    // Export of a range over earlier exports: each file is the earlier one
    // or the whole new one, and the failures are named.
    void exportFailsAtEveryByte()
    {
        QTemporaryDir out;
        QList<QDate> dates{QDate(2021, 3, 1), QDate(2021, 3, 2), QDate(2021, 3, 3)};
        qsizetype total = 0;
        for (const QDate &date : dates) {
            QVERIFY(f->writeEntry(date, "Entry of " + date.toString(Qt::ISODate), "abc"));
            total += MainScreenFixture::rtfOf("Entry of " + date.toString(Qt::ISODate)).size();
        }
        for (qsizetype n = 0; n < total; ++n) {
            for (const QDate &date : dates)
                QVERIFY(WriteFileAtomically(ExportFileName(out.path(), date), "earlier export", nullptr));
            SetWriteByteLimit(n);
            const ExportResult r = ExportEntries(dates.first(), dates.last(), out.path(), "abc");
            SetWriteByteLimit(-1);
            QVERIFY(r.written < dates.size());
            injected += int(r.failed.size());
            for (const QString &failure : r.failed)
                QVERIFY2(failure.contains(out.path()) && failure.contains("No space left on device"),
                         qPrintable(failure));
            for (const QDate &date : dates)
                expectWhole(ExportFileName(out.path(), date),
                            {"earlier export", MainScreenFixture::rtfOf("Entry of " + date.toString(Qt::ISODate))});
        }
    }

    // The password change failing at every byte it writes: afterwards (and
    // after the start-up recovery) every entry opens under the password
    // QY.INI holds, with its text.
    void passwordChangeFailsAtEveryByte()
    {
        QList<QDate> dates{QDate(2021, 3, 1), QDate(2021, 3, 2), QDate(2021, 3, 3)};
        f->storePassword("abc");
        for (const QDate &date : dates)
            QVERIFY(f->writeEntry(date, "Entry of " + date.toString(Qt::ISODate), "abc"));
        const QByteArray ini = f->folder.read("QY.INI");
        QList<QByteArray> before;
        for (const QDate &date : dates)
            before << readAll(EntryFileName(date));

        for (qsizetype n = 0;; ++n) {
            // Start each run from the diary under "abc".
            QVERIFY(f->folder.write("QY.INI", ini));
            for (int i = 0; i < dates.size(); ++i)
                QVERIFY(WriteFileAtomically(EntryFileName(dates[i]), before[i], nullptr));
            SetWriteByteLimit(n);
            QString error;
            const PasswordChangeResult result = ChangeEntryPassword("abc", "XYZ", {}, &error);
            SetWriteByteLimit(-1);
            QString recovery;
            QVERIFY2(RecoverPasswordChange(&recovery), qPrintable(recovery));
            Preferences prefs;
            prefs.Load(IniFile(IniFileName()), QRect());
            if (result == PasswordChangeResult::Changed) {
                QCOMPARE(prefs.UserPassword, QStringLiteral("XYZ"));
                QVERIFY(n > 0);
                for (const QDate &date : dates)
                    QCOMPARE(f->entryText(date, "XYZ"), "Entry of " + date.toString(Qt::ISODate));
                break;
            }
            ++injected;
            QVERIFY2(error.contains("No space left on device"), qPrintable(error));
            // A run stopped after QY.INI took the new password is completed
            // by the recovery; any earlier one is undone.
            QVERIFY(prefs.UserPassword == "abc" || prefs.UserPassword == "XYZ");
            for (int i = 0; i < dates.size(); ++i)
                expectWhole(EntryFileName(dates[i]), {prefs.UserPassword == "abc" ? before[i]
                                                      : EncipherBytes(DecipherBytes(before[i], "abc"), "XYZ")});
            QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files).size(), dates.size());
        }
    }

    // Closing with QY.INI that cannot be written: one message that says why.
    void settingsFailureIsReportedOnce()
    {
        QVERIFY(f->start(kToday));
        f->messages.messages.clear();
        SetWriteByteLimit(0);
        QVERIFY(f->screen->close());
        SetWriteByteLimit(-1);
        QCOMPARE(f->messages.messages.size(), 1);
        // Nothing of the diary's changed; this machine's places could not be
        // written.
        QCOMPARE(f->messages.last(), "Unable to write to " + MachineSettingsFileName() + ": No space left on device");
    }

    // The window manager's close button (a spontaneous close) with a message
    // to show on the way: the message's own event loop must not keep the
    // window open once it is answered.
    void closeButtonClosesAfterAMessage()
    {
        QVERIFY(f->start(kToday));
        const MessageHandler recorder = SetMessageHandler([](MessageKind, const QString &) {
            QEventLoop loop; // as a modal message box runs one
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
            return true;
        });
        SetWriteByteLimit(0);
        f->screen->windowHandle()->close(); // through the platform, as the close button
        QCoreApplication::processEvents();
        QTRY_VERIFY(!f->screen->isVisible());
        SetWriteByteLimit(-1);
        SetMessageHandler(recorder);
    }

    // What a kill in the middle of a save leaves is gone after the next start:
    // this machine's own temporary files removed by the window, an older
    // version's (which may be another machine's) moved out unread by the
    // program's start before it; other files stay.
    void leftoversOfAKillAreRemoved()
    {
        QVERIFY(f->writeEntry(kToday, "Whole"));
        QVERIFY(f->folder.write("Entries/19990305.QYE.Ab12Cd", "{\\rtf1 plain text from before the password}"));
        QVERIFY(f->folder.write("Entries/19990306.QYE.qytmp-x1Y2z3", "{\\rtf1 half"));
        QVERIFY(f->folder.write("Entries/19990307.QYE.qytmp-" + MachineTag() + "-Zz99Qq", "{\\rtf1 this machine's half"));
        QVERIFY(f->folder.write("QY.INI.qytmp-AAAAAA", "[Security]"));
        QVERIFY(f->folder.write("Entries/notes.txt", "mine"));
        QVERIFY(f->folder.write("QY.INI.backup", "mine too"));
        QCOMPARE(MoveOlderMachineFiles(), 3);
        QVERIFY(f->start(kToday));
        QCOMPARE(QDir(f->folder.file("Entries")).entryList(QDir::Files),
                 (QStringList{"19990305.QYE", "notes.txt"}));
        QVERIFY(!QFileInfo::exists(f->folder.file("QY.INI.qytmp-AAAAAA")));
        QVERIFY(QFileInfo::exists(f->folder.file("QY.INI.backup")));
        QCOMPARE(f->shownText(), QStringLiteral("Whole"));
    }

    // Something named like an entry that is no file is reported once, by
    // name, never opened or replaced, and no other command trips on it.
    void oddObjectsNamedLikeEntries_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("dangling link") << "dangling";
    }
    void oddObjectsNamedLikeEntries()
    {
        QFETCH(QString, kind);
        QVERIFY(f->writeEntry(QDate(1999, 3, 4), "Before today"));
        const QDate odd(1999, 3, 3);
        const QString name = EntriesFolder() + "19990303.QYE";
        if (kind == "folder")
            QVERIFY(QDir().mkpath(name));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link(f->folder.file("nowhere"), name));
        QVERIFY(f->start(kToday));

        // First does not take it for the earliest entry.
        f->screen->FirstButtonClick();
        QCOMPARE(f->screen->CurrentDate, QDate(1999, 3, 4));
        QVERIFY(f->messages.messages.isEmpty());

        f->screen->PriorButtonClick();
        QCOMPARE(f->screen->CurrentDate, odd);
        QCOMPARE(f->messages.messages.size(), 1);
        QVERIFY2(f->messages.last().startsWith(name + " is not a file"), qPrintable(f->messages.last()));
        QVERIFY(f->screen->WPRichText1->isReadOnly());
        f->type("words");
        QVERIFY(!f->screen->EntryChanged());

        // Away and back: not reported again.
        f->screen->NextButtonClick();
        QVERIFY(!f->screen->WPRichText1->isReadOnly());
        f->screen->PriorButtonClick();
        QCOMPARE(f->messages.messages.size(), 1);

        // The password change leaves it alone and goes through.
        QString error;
        QCOMPARE(ChangeEntryPassword(QString(), "XYZ", {}, &error), PasswordChangeResult::Changed);
        QCOMPARE(f->entryText(QDate(1999, 3, 4), "XYZ"), QStringLiteral("Before today"));
        QCOMPARE(KindOfFile(name), FileKind::Other);
    }
};

QTEST_MAIN(TestDataSafety)
#include "tst_datasafety.moc"
