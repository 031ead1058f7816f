/*
 * Checks the configuration report and its dialog. sampleFacts supplies fixed system facts, and
 * initTestCase pins the locale, date formats and clock, so every line that ConfigurationReport
 * builds can be compared exactly, including separators and the date heading. Other slots check how
 * bit depth becomes a colour count, how two-letter countries map to three letters, what
 * SystemFacts::Gather reads on the running machine, and how TConfigurationInfo behaves. Its Save
 * As hook ChooseSaveFile is replaced by lambdas, so no file dialog ever opens.
 */
#include "support/CountryCodes.h"
#include "support/ConfigReport.h"
#include "support/ConfigurationInfo.h"

#include "TestSupport.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
SystemFacts sampleFacts()
{
    SystemFacts facts;
    facts.system = "Debian GNU/Linux 12 (bookworm) (linux 6.1.0)";
    facts.architecture = "x86_64";
    facts.processor = "Example CPU @ 2.00GHz";
    facts.screenWidth = 1024;
    facts.screenHeight = 768;
    // 16 bits per pixel becomes "65,536 colors" on the Video line.
    facts.bitsPerPixel = 16;
    // 120 dpi against 96 gives the "Scaled to 125%" on the Font line.
    facts.logicalDpi = 120;
    // The memory lines are in kB and the report shows bytes (times 1024): MemTotal 8000000 gives
    // 8,192,000,000. The load is (8000000 - 2000000) / 8000000 = 75. Virtual available is
    // CommitLimit minus Committed_AS, 3500000 kB = 3,584,000,000. MemFree's 100 kB appears
    // nowhere, because Available comes from MemAvailable.
    ReadMemoryInfo("MemTotal:        8000000 kB\nMemFree:  100 kB\nMemAvailable:    2000000 kB\n"
                   "SwapTotal:       1000000 kB\nSwapFree:         250000 kB\n"
                   "CommitLimit:     5000000 kB\nCommitted_AS:    1500000 kB\n",
                   &facts);
    facts.userLanguage = "English";
    facts.systemLanguage = "English";
    facts.userCountry = "USA";
    facts.systemCountry = "USA";
    facts.diaryFolder = "/home/me/Quillary/";
    facts.stateFolder = "/home/me/.local/state/quillary/d1/";
    return facts;
}
} // namespace

class TestConfigReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An English (United States) default locale puts the commas into the report's large
        // numbers.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DateFormatSettings formats = DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        formats.ShortDateFormat = WidenYearFormat(formats.ShortDateFormat, formats.DateSeparator);
        SetDateFormats(formats);
        // The pinned clock supplies the date on the report's first line.
        PinClock(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    }
    void cleanupTestCase() { UnpinClock(); }

    // The report's lines in their order, labels of 13 characters and a tab.
    void reportLines()
    {
        Preferences settings;
        settings.DefaultFontName = "Times New Roman";
        settings.DefaultFontSize = 12;
        settings.DefaultFontBold = true;
        settings.DefaultFontColor = 255; // red
        // An older version's name of a file that is here in lower case.
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkpath("icons"));
        QFile icons(program.path() + "/icons/misc1.icl");
        QVERIFY(icons.open(QIODevice::WriteOnly));
        icons.close();
        SetProgramFolder(program.path());
        // The guard resets the program folder even when a QVERIFY below returns early.
        const auto unpin = qScopeGuard([] { SetProgramFolder(QString()); });
        // A mixed-case path with a backslash for a file stored in lower case: the report's
        // LastIconFile line expects the path as it exists on disk.
        settings.IconsFile = program.path() + "/ICONS\\MISC1.ICL";
        const QStringList lines = ConfigurationReport(sampleFacts(), settings);
        const QStringList expected{
            FormatDate(DateFormats().LongDateFormat, QDate(2026, 12, 12)),
            "",
            "[Product]",
            "Program:     \tQuillary!",
            "Version:     \t2.9f",
            "",
            "[Environment]",
            "System:      \tDebian GNU/Linux 12 (bookworm) (linux 6.1.0)",
            "CPU:         \tProcessor:  x86_64 Example CPU @ 2.00GHz",
            "Video:       \t1024 x 768 x 65,536 colors",
            "Font:        \tScaled to 125% in use (120 dpi)",
            "Memory Load: \t75",
            "Phys Memory: \tTotal: 8,192,000,000;    Available: 2,048,000,000",
            "Swap:        \tTotal: 1,024,000,000;    Available: 256,000,000",
            "Virt Memory: \tTotal: 5,120,000,000;    Available: 3,584,000,000",
            "Language:    \tUser: English;    System: English",
            "Country:     \tUser: USA;    System: USA",
            "Date Format: \tShort: " + DateFormats().ShortDateFormat + ";    Long: " + DateFormats().LongDateFormat,
            "Time Format: \tShort: " + DateFormats().ShortTimeFormat + ";    Long: " + DateFormats().LongTimeFormat,
            "Diary:       \t/home/me/Quillary/",
            "State:       \t/home/me/.local/state/quillary/d1/",
            "",
            "[QY.INI]",
            "",
            "DeFFont      \tTimes New Roman,12,1,0,0,255",
            "LastIconFile:\t" + program.path() + "/icons/misc1.icl",
            "IconShowing :\t0",
        };
        QCOMPARE(lines, expected);
        QVERIFY(DateFormats().ShortDateFormat.contains("yyyy")); // the widened format
    }

    void colours_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<qint64>("colours");
        QTest::newRow("1") << 1 << qint64(2);
        QTest::newRow("8") << 8 << qint64(256);
        QTest::newRow("15") << 15 << qint64(32768);
        QTest::newRow("24") << 24 << qint64(16777216);
        // 24 and 32 bits both give 16,777,216 colours.
        QTest::newRow("32") << 32 << qint64(16777216);
        // A depth outside the table comes back unchanged: 30 gives 30.
        QTest::newRow("other") << 30 << qint64(30);
    }
    void colours()
    {
        QFETCH(int, depth);
        QFETCH(qint64, colours);
        QCOMPARE(ColorsOfDepth(depth), colours);
    }

    // This computer's own facts fill every line.
    void gatheredFacts()
    {
        // These facts come from the machine running the test, so only bounds and non-empty values
        // are checked, not exact text.
        const SystemFacts facts = SystemFacts::Gather();
        QVERIFY(!facts.system.isEmpty());
        QVERIFY(facts.physicalTotal > 0);
        QVERIFY(facts.physicalAvailable >= 0 && facts.physicalAvailable <= facts.physicalTotal);
        QVERIFY(!facts.userLanguage.isEmpty());
        // The country in three letters, as "USA", or "none".
        QVERIFY2(facts.userCountry == QLatin1String("none") || facts.userCountry.size() == 3, qPrintable(facts.userCountry));
    }

    void threeLetterCountries_data()
    {
        QTest::addColumn<QString>("two");
        QTest::addColumn<QString>("three");
        // The first and last rows cover both ends of the code table, and "de" shows lower case is
        // accepted.
        QTest::newRow("first") << "AD" << "AND";
        QTest::newRow("United States") << "US" << "USA";
        QTest::newRow("Germany, any case") << "de" << "DEU";
        QTest::newRow("Great Britain") << "GB" << "GBR";
        QTest::newRow("last") << "ZW" << "ZWE";
        // An unknown code and a three-letter input both give an empty string.
        QTest::newRow("no country") << "XX" << "";
        QTest::newRow("not two letters") << "USA" << "";
    }
    void threeLetterCountries()
    {
        QFETCH(QString, two);
        QFETCH(QString, three);
        QCOMPARE(ThreeLetterCountryCode(two), three);
    }

    // The report is read, not edited: typing changes nothing, and Enter
    // in it presses OK.
    void reportIsReadOnlyAndEnterPressesOk()
    {
        TConfigurationInfo dialog;
        dialog.AddLines({"[Product]", "Program:     \tQuillary!"});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        dialog.Memo1->setFocus();
        // Typing and Delete in the read-only memo must leave its text exactly as added.
        QTest::keyClicks(dialog.Memo1, "xyz");
        QTest::keyClick(dialog.Memo1, Qt::Key_Delete);
        QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("[Product]\nProgram:     \tQuillary!"));
        // Enter in the memo closes the dialog as accepted, as OK would.
        QTest::keyClick(dialog.Memo1, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Copy puts the very lines on the clipboard, tabs kept, CR LF between;
    // Save As writes them and says where, and replaces the file the second
    // time; a file that cannot be written is named and the report stays.
    void copyAndSave()
    {
        TempProgramFolder folder;
        MessageRecorder messages;
        TConfigurationInfo dialog;
        dialog.AddLines({"[Product]", "Program:     \tQuillary!"});
        dialog.Button1->click();
        // The clipboard gets CR LF between lines and no trailing line break.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("[Product]\r\nProgram:     \tQuillary!"));
        QCOMPARE(messages.last(), QStringLiteral("Information copied to the clipboard"));

        QString offered;
        dialog.ChooseSaveFile = [&](const QString &start, const QString &name) {
            offered = QDir(start).filePath(name);
            return folder.file("ConfigInfo");
        };
        // This older, longer report must be replaced entirely, with none of its tail left after
        // the new text.
        QVERIFY(folder.write("ConfigInfo.TXT", "an older report that is longer than this one\n"));
        dialog.Button3->click();
        QCOMPARE(offered, QDir(folder.path()).filePath("ConfigInfo.txt"));
        // The file ends each line with LF, trailing one included, unlike the clipboard's CR LF.
        QCOMPARE(folder.read("ConfigInfo.TXT"), QByteArray("[Product]\nProgram:     \tQuillary!\n"));
        QCOMPARE(messages.last(), "Information was saved as: " + folder.file("ConfigInfo.TXT"));

        // A path inside a missing folder must give an error that names it, and the memo keeps its
        // lines.
        dialog.ChooseSaveFile = [&](const QString &, const QString &) { return folder.file("no/such/x.txt"); };
        dialog.Button3->click();
        QCOMPARE(messages.messages.last().first, MessageKind::Error);
        QVERIFY(messages.last().contains("no/such/x.txt"));
        QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("[Product]\nProgram:     \tQuillary!"));

        // Cancel in the save dialog writes nothing.
        messages.messages.clear();
        // An empty path stands for Cancel in the save dialog.
        dialog.ChooseSaveFile = [](const QString &, const QString &) { return QString(); };
        dialog.Button3->click();
        QVERIFY(messages.messages.isEmpty());
    }
};

QTEST_MAIN(TestConfigReport)
#include "tst_configreport.moc"
