#include "base/ProgramFolder.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

// The program's own files (icons, help) are found in the diary's folder
// first, then beside the executable, whatever letter case a stored name
// has; a name found nowhere stays in the diary's folder.
class TestProgramFolder : public QObject
{
    Q_OBJECT

    QString shipped; // a folder of "shipped" files beside this test program

private slots:
    void init()
    {
        shipped = QCoreApplication::applicationDirPath() + "/Shipped-Test-Files";
        QVERIFY(QDir().mkpath(shipped + "/icons"));
        QFile file(shipped + "/icons/misc1.icl");
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void cleanup() { QDir(shipped).removeRecursively(); }

    void shippedFilesAreFoundBesideTheProgram()
    {
        TempProgramFolder diary;
        const QString beside = shipped + "/icons/misc1.icl";
        QCOMPARE(ResolveProgramPath("SHIPPED-TEST-FILES\\ICONS\\MISC1.ICL"), beside);
        QCOMPARE(ResolveProgramPath(diary.path() + "Shipped-Test-Files\\Icons\\Misc1.icl"), beside);
        QCOMPARE(FindProgramResource("shipped-test-files/icons/MISC1.ICL"), beside);

        // The diary's own copy wins.
        QVERIFY(QDir().mkpath(diary.file("shipped-test-files/ICONS")));
        QVERIFY(diary.write("shipped-test-files/ICONS/MISC1.icl", "mine"));
        QCOMPARE(ResolveProgramPath("SHIPPED-TEST-FILES\\ICONS\\MISC1.ICL"),
                 diary.file("shipped-test-files/ICONS/MISC1.icl"));

        // Found nowhere: a name in the diary's folder, as written.
        QCOMPARE(ResolveProgramPath("BonusIcons\\x.icl"), diary.file("BonusIcons/x.icl"));
        QCOMPARE(FindProgramResource("no/such/file"), QString());
    }
};

QTEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
