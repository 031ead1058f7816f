#include "TestSupport.h"

#include "base/Clock.h"
#include "base/MachineFolders.h"
#include "app/MainScreen.h"
#include "app/Printers.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QFileInfo>
#include <QLockFile>
#include <QTest>

namespace {
// Every file under a folder with its bytes.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            files.insert(it.filePath(), f.readAll());
    }
    return files;
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void renderingPrinterCountsAsNone_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("none") << QStringList() << QStringList();
        QTest::newRow("only a rendering device")
            << QStringList{"Microsoft Office Document Image Rendering"} << QStringList();
        QTest::newRow("case matters") << QStringList{"rendering pdf"} << QStringList{"rendering pdf"};
        QTest::newRow("a second printer disables the rule")
            << QStringList{"Rendering", "Laser"} << QStringList{"Rendering", "Laser"};
        QTest::newRow("a real printer") << QStringList{"Laser"} << QStringList{"Laser"};
    }
    void renderingPrinterCountsAsNone()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, offered);
        SetInstalledPrinterNames(installed);
        CheckPrinters();
        QCOMPARE(ProgramPrinters(), offered);
        SetInstalledPrinterNames({}, false);
    }

    void secondCopyIsRefused()
    {
        TempProgramFolder diary;
        QTemporaryDir dir;
        SetInstanceLockFile(dir.filePath("Quillary.lock"));
        QVERIFY(!AlreadyRunning());
        // A second copy, here another process, finds the lock held.
        QLockFile other(dir.filePath("Quillary.lock"));
        other.setStaleLockTime(0);
        QVERIFY(!other.tryLock(0));
        QCOMPARE(other.error(), QLockFile::LockFailedError);

        // After the first copy ends, a new one starts.
        ReleaseInstanceLock();
        QVERIFY(!AlreadyRunning());
        ReleaseInstanceLock();
        SetInstanceLockFile(QString());
    }

    // The lock is this machine's, keyed by the diary: nothing is locked in
    // the diary folder (a sync engine would carry it to other machines), and
    // another diary on the same machine is not refused.
    void lockIsPerDiaryOnThisMachine()
    {
        QTemporaryDir machine;
        SetMachineFoldersRoot(machine.path());
        TempProgramFolder diary;
        QVERIFY(!AlreadyRunning());
        const QString held = InstanceLockFile();
        QVERIFY(held.startsWith(machine.path() + "/runtime/quillary/"));
        QVERIFY(QFileInfo::exists(held));
        QCOMPARE(QDir(diary.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QLockFile same(held);
        same.setStaleLockTime(0);
        QVERIFY(!same.tryLock(0));
        {
            TempProgramFolder other;
            QVERIFY(InstanceLockFile() != held);
            QLockFile otherLock(InstanceLockFile());
            QVERIFY(otherLock.tryLock(0));
        }
        ReleaseInstanceLock();
        QVERIFY(same.tryLock(0));
        same.unlock();
        SetMachineFoldersRoot(QString());
    }

    // A real second copy of the program on the same diary: it says so,
    // brings the running copy's window to the front, and changes nothing.
    void secondProcessIsRefusedAndShowsTheFirst()
    {
        TempProgramFolder diary;
        QVERIFY(diary.write("QY.INI", "[Opening Screen]\r\nshow=0\r\n"));
        QVERIFY(QDir().mkpath(diary.file("Entries")));
        QVERIFY(diary.write("Entries/19990305.QYE", "{\\rtf1 kept}"));
        // The running copy gave the diary its id; both copies take the
        // lock of this diary in the same runtime folder.
        QVERIFY(EnsureDiaryId(nullptr));
        QTemporaryDir runtime;
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QVERIFY(!AlreadyRunning());
        int shown = 0;
        QObject owner;
        QVERIFY(ListenForOtherCopies(&owner, [&shown] { ++shown; }));
        const auto before = filesOf(diary.path());

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLARY_HOME", diary.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QUILLARY_MESSAGES", "stdout");
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(QUILLARY_PROGRAM), {});
        QVERIFY(second.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Information: Quillary! is already running"));
        QTRY_COMPARE(shown, 1);
        QCOMPARE(filesOf(diary.path()), before);

        ReleaseInstanceLock();
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    }

    // A diary folder that cannot be made ends the program with the folder
    // and the reason, before anything is written.
    void diaryFolderThatCannotBeMadeIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLARY_HOME", dir.filePath("file/diary"));
        env.insert("XDG_RUNTIME_DIR", dir.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QUILLARY_MESSAGES", "stdout");
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUILLARY_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 20000);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
                 "Error: Quillary! cannot open the diary: the folder " + dir.filePath("file/diary")
                     + "/ cannot be made (Not a directory)");
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
    }

    // A socket a dead copy left behind does not stop the next one listening.
    void staleSocketIsIgnored()
    {
        QTemporaryDir runtime;
        SetInstanceLockFile(runtime.filePath("Quillary.lock"));
        QVERIFY(QFile(InstanceSocketName()).open(QIODevice::WriteOnly));
        QObject owner;
        int shown = 0;
        QVERIFY(ListenForOtherCopies(&owner, [&shown] { ++shown; }));
        QVERIFY(AskRunningCopyToShow());
        QTRY_COMPARE(shown, 1);
        SetInstanceLockFile(QString());
    }

    void lockOfADeadCopyDoesNotBlock()
    {
        TempProgramFolder diary;
        QTemporaryDir dir;
        const QString name = dir.filePath("Quillary.lock");
        // A lock file left by a copy that died: its process number is above
        // the largest the system hands out.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("4194305\nquillary\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        file.close();
        SetInstanceLockFile(name);
        QVERIFY(!AlreadyRunning());
        ReleaseInstanceLock();
        SetInstanceLockFile(QString());
    }

    void oldTableNotConvertedEndsTheProgram()
    {
        TempProgramFolder folder;
        MessageRecorder messages;
        QVERIFY(folder.write("QUILLRY.DBF", "old table"));
        QVERIFY(folder.write("quillry.fpt", "old memo"));
        {
            TMainScreen screen;
            QVERIFY(!screen.FormCreate());
        }
        QCOMPARE(messages.last(), QStringLiteral("Terminating Quillary!"));
        QVERIFY(!QFileInfo::exists(folder.file("Entries")));
        QVERIFY(!QFileInfo::exists(folder.file("QY.INI")));
        QCOMPARE(folder.read("QUILLRY.DBF"), QByteArray("old table"));
    }

    void entriesFolderMeansTheOldTableIsIgnored()
    {
        TempProgramFolder folder;
        MessageRecorder messages;
        QVERIFY(folder.write("QY.INI", "[Opening Screen]\r\nshow=0\r\n"));
        QVERIFY(folder.write("QUILLRY.DBF", "old table"));
        QVERIFY(folder.write("QUILLRY.FPT", "old memo"));
        QVERIFY(QDir().mkpath(folder.file("Entries")));
        TMainScreen screen;
        QVERIFY(screen.FormCreate());
        QVERIFY(messages.messages.isEmpty());
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
