#include "base/ProgramFolder.h"

#include "SmallFileSystem.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Sets an environment variable for one scope (an empty value unsets it).
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

// The executable's folder, as the program sees it, for one scope.
class ScopedExecutableFolder
{
public:
    explicit ScopedExecutableFolder(const QString &folder) { SetExecutableFolder(folder); }
    ~ScopedExecutableFolder() { SetExecutableFolder(QString()); }
    ScopedExecutableFolder(const ScopedExecutableFolder &) = delete;
    ScopedExecutableFolder &operator=(const ScopedExecutableFolder &) = delete;
};

// A folder that can be made read-only for this process: a read-only mount
// for root, whom permission bits do not stop, and the bits for anyone else.
class LockableFolder
{
public:
    bool available() const { return ::geteuid() != 0 || disk_.available(); }
    QString path() const { return ::geteuid() == 0 ? disk_.path() : dir_.path() + '/'; }
    bool setReadOnly(bool readOnly)
    {
        if (::geteuid() == 0)
            return disk_.setReadOnly(readOnly);
        return QFile::setPermissions(dir_.path(), readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                                           : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~LockableFolder() { setReadOnly(false); }

private:
    QTemporaryDir dir_;
    SmallFileSystem disk_{64};
};

QString slashed(const QString &folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}
} // namespace

// Where the diary lives: QUILLARY_HOME, else beside the executable when the
// user may write there and no package manager owns the folder, else
// ~/Quillary.  The program's own files (icons, help) are found in the
// diary's folder first, then beside the executable, whatever letter case a
// stored name has; a name found nowhere stays in the diary's folder.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void diaryFolder_data()
    {
        QTest::addColumn<QString>("executable"); // "writable", "read-only", "missing" or a path
        QTest::addColumn<bool>("quillaryHome");
        QTest::addColumn<QString>("expected"); // "executable", "home" or "QUILLARY_HOME"
        QTest::newRow("writable program folder") << "writable" << false << "executable";
        QTest::newRow("read-only program folder") << "read-only" << false << "home";
        QTest::newRow("program folder gone") << "missing" << false << "home";
        QTest::newRow("installed package") << "/usr/lib/quillary" << false << "home";
        // Writable for root (as in CI), yet the package manager's: never the
        // diary's.
        QTest::newRow("a package manager's folder that exists") << "/usr/bin" << false << "home";
        QTest::newRow("installed elsewhere by the package manager") << "/opt/quillary" << false << "home";
        QTest::newRow("QUILLARY_HOME over a writable folder") << "writable" << true << "QUILLARY_HOME";
        QTest::newRow("QUILLARY_HOME over the package") << "/usr/lib/quillary" << true << "QUILLARY_HOME";
    }
    void diaryFolder()
    {
        QFETCH(QString, executable);
        QFETCH(bool, quillaryHome);
        QFETCH(QString, expected);

        QTemporaryDir home, chosen;
        LockableFolder program;
        QString exeFolder = executable;
        if (executable == "writable") {
            exeFolder = program.path();
        } else if (executable == "missing") {
            exeFolder = program.path() + "gone";
        } else if (executable == "read-only") {
            if (!program.available())
                QSKIP("root needs a tmpfs for a read-only folder, and none can be mounted here");
            QVERIFY(program.setReadOnly(true));
            exeFolder = program.path();
        }
        ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
        ScopedEnvironment quillaryVariable("QUILLARY_HOME", quillaryHome ? QFile::encodeName(chosen.path()) : "");
        ScopedExecutableFolder seam(exeFolder);

        const QString folder = expected == "executable" ? slashed(exeFolder)
            : expected == "home"                        ? home.path() + "/Quillary/"
                                                        : slashed(chosen.path());
        QCOMPARE(ProgramFolder(), folder);
        QString error;
        QVERIFY2(CreateProgramFolder(&error), qPrintable(error));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(ProgramFolder(), folder);
    }

    // Once chosen, the diary stays where it is for the executable's folder
    // even when that folder turns read-only while the program runs.
    void diaryDoesNotMoveWhileRunning()
    {
        QTemporaryDir home;
        LockableFolder program;
        if (!program.available())
            QSKIP("root needs a tmpfs for a read-only folder, and none can be mounted here");
        ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
        ScopedEnvironment quillaryVariable("QUILLARY_HOME", "");
        ScopedExecutableFolder seam(program.path());
        QCOMPARE(ProgramFolder(), program.path());
        QVERIFY(program.setReadOnly(true));
        QCOMPARE(ProgramFolder(), program.path());
        // A new start decides again.
        SetExecutableFolder(program.path());
        QCOMPARE(ProgramFolder(), home.path() + "/Quillary/");
    }

    // ~/Quillary that cannot be made is reported with the folder and why.
    void unmakeableDiaryFolderIsReported()
    {
        QTemporaryDir home;
        QFile blocker(home.filePath("Quillary"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
        ScopedEnvironment quillaryVariable("QUILLARY_HOME", "");
        ScopedExecutableFolder seam("/usr/lib/quillary");

        QString error;
        QVERIFY(!CreateProgramFolder(&error));
        QVERIFY2(error.startsWith("the folder " + home.path() + "/Quillary/ cannot be made ("), qPrintable(error));
        QVERIFY(QFileInfo(home.filePath("Quillary")).isFile());
    }

    void packageManagerFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("owned");
        QTest::newRow("/usr/lib/quillary") << "/usr/lib/quillary" << true;
        QTest::newRow("/usr/bin") << "/usr/bin/" << true;
        QTest::newRow("/opt/quillary") << "/opt/quillary" << true;
        QTest::newRow("/usr/local is the administrator's") << "/usr/local/quillary" << false;
        QTest::newRow("/usr/src is the administrator's") << "/usr/src/quillary/build/program" << false;
        QTest::newRow("a home folder") << "/home/ann/Quillary" << false;
        QTest::newRow("not a prefix of a word") << "/usrdata/quillary" << false;
        QTest::newRow("dots are resolved") << "/home/../usr/lib/quillary" << true;
    }
    void packageManagerFolders()
    {
        QFETCH(QString, folder);
        QFETCH(bool, owned);
        QCOMPARE(IsPackageManagerFolder(folder), owned);
    }

    void shippedFilesAreFoundBesideTheProgram()
    {
        QTemporaryDir installed;
        ScopedExecutableFolder seam(installed.path());
        QVERIFY(QDir().mkpath(installed.filePath("icons")));
        QFile file(installed.filePath("icons/misc1.icl"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        TempProgramFolder diary;
        const QString beside = installed.filePath("icons/misc1.icl");
        QCOMPARE(ResolveProgramPath("ICONS\\MISC1.ICL"), beside);
        QCOMPARE(ResolveProgramPath(diary.path() + "Icons\\Misc1.icl"), beside);
        QCOMPARE(FindProgramResource("icons/MISC1.ICL"), beside);

        // The diary's own copy wins.
        QVERIFY(QDir().mkpath(diary.file("ICONS")));
        QVERIFY(diary.write("ICONS/MISC1.icl", "mine"));
        QCOMPARE(ResolveProgramPath("ICONS\\MISC1.ICL"), diary.file("ICONS/MISC1.icl"));

        // Found nowhere: a name in the diary's folder, as written.
        QCOMPARE(ResolveProgramPath("BonusIcons\\x.icl"), diary.file("BonusIcons/x.icl"));
        QCOMPARE(FindProgramResource("no/such/file"), QString());
    }
};

QTEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
