// The tags from the command line, run as the user runs them: `quillary
// tags`, `search --tag` and `list --tag`, their output byte for byte and
// their exit status, beside the Tags window on the same diary, and under
// each kind of password.

#include "CommandRun.h"
#include "TestSupport.h"

#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "output/EntryTextCache.h"
#include "output/TagsWindow.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "store/KeySettings.h"

#include <QProcess>
#include <QTest>
#include <QTreeView>

namespace {

// What one run of the program leaves behind: its exit status, its standard output as raw bytes,
// and its standard error decoded from UTF-8 so failure messages can print it.
struct Run
{
    // Starts at -1, which none of the expected statuses (0, 1, 2, 64) equals, so a run that never
    // filled it in cannot pass by accident.
    int status = -1;
    // Kept as bytes because the tests compare output byte for byte, including é as the UTF-8 pair
    // C3 A9.
    QByteArray out;
    QString err;
};

QByteArray Rtf(const QByteArray &body)
{
    // Wraps the body in a one-font RTF page at \fs20 (half-points, so 10 pt). RTF escapes in the
    // body such as \'e9 stay as they are, so the program reading the entry must turn \'e9 into é
    // to print "#café".
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

} // namespace

// Each test gets a fresh temporary program folder from init, writes entries into it, then runs the
// built program against it as a separate process.
class TestTagCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> diary;

    // The input bytes go to the program's standard input, which is how a password is typed in
    // underAPassword.
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        const CommandRun ran = RunCommand(QStringLiteral(QUILLARY_PROGRAM), diary->path(), arguments, input);
        return {ran.status, ran.out, QString::fromUtf8(ran.err)};
    }

    // The default key is used for the diaries that have no password.
    void entry(const QDate &date, const QByteArray &body, const DiaryKey &key = DiaryKey())
    {
        // Made before every write because each test starts from an empty folder.
        CreateFolderPath(EntriesFolder());
        // A failing QVERIFY here returns only from this helper, so the calling test goes on and
        // fails later at its own checks.
        QVERIFY(WriteEntryFile(EntryFileName(date), Rtf(body), key, nullptr));
    }

    // #walk in three entries (one in capitals), #sea and #café in two,
    // #work in one; an entry without a tag.
    void smallDiary(const DiaryKey &key = DiaryKey())
    {
        entry(QDate(2021, 1, 4), "Out for a #walk by the #sea.", key);
        entry(QDate(2021, 2, 1), "#Walk in the rain, then the #caf\\'e9.", key);
        entry(QDate(2021, 3, 15), "Letters all day. #work at the #caf\\'e9", key);
        entry(QDate(2021, 3, 20), "A #sea swim.", key);
        // The # inside "C#m" must not count as a tag: the tags command lists no "#m".
        entry(QDate(2021, 3, 21), "Nothing tagged, a C#m chord and the rain.", key);
        entry(QDate(2021, 4, 1), "Another #walk.", key);
    }

private slots:
    // Set once for the whole case, before underAPassword creates a strong key.
    void initTestCase() { SetStrongLimitsForTests(1, 8192); }
    void init() { diary = std::make_unique<TempProgramFolder>(); }
    void cleanup()
    {
        diary.reset();
        // Clears cached entry texts so that the next test, in a new folder, does not see texts
        // read here.
        ForgetEntryTexts();
    }

    // One line a tag, tab-separated, the most used first and then by name,
    // the same tags, counts and dates as the Tags window lists.
    void tagsAsTheWindowCountsThem()
    {
        // The expected order traced: #walk has 3 entries; #café and #sea tie at 2 and go by name,
        // with "caf" before "sea"; #work has 1. Each date is the latest entry carrying that tag.
        smallDiary();
        const Run r = run({QStringLiteral("tags")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QByteArray("#walk\t3\t2021-04-01\n"
                                   "#caf\xc3\xa9\t2\t2021-03-15\n"
                                   "#sea\t2\t2021-03-20\n"
                                   "#work\t1\t2021-03-15\n"));
        QVERIFY(r.err.isEmpty());

        TTagsForm window;
        // This diary has no password, so the window is given the empty key.
        window.Key = [] { return DiaryKey(); };
        window.show();
        window.Count();
        // Counting finishes asynchronously. QTRY_VERIFY keeps processing events and polling until
        // counting has ended and the list is filled.
        QTRY_VERIFY(!window.Counting() && !window.Tags().isEmpty());
        QByteArray shown;
        const QAbstractItemModel *rows = window.TagList->model();
        // Rebuilds the command's format from the window: tag and count from model columns 0 and 1,
        // date from Tags(). This relies on Tags() being in the same order as the model rows.
        for (int row = 0; row < rows->rowCount(); ++row)
            shown += rows->index(row, 0).data().toString().toUtf8() + '\t' + rows->index(row, 1).data().toString().toUtf8()
                + '\t' + window.Tags().at(row).last.toString(Qt::ISODate).toUtf8() + '\n';
        QCOMPARE(shown, r.out);
    }

    void noTags()
    {
        entry(QDate(2021, 1, 4), "Nothing tagged.");
        const Run r = run({QStringLiteral("tags")});
        // Status 1 means no tags were found; nothing is printed in that case.
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray());
        // An extra argument is a usage error, 64 (EX_USAGE in sysexits.h).
        QCOMPARE(run({QStringLiteral("tags"), QStringLiteral("extra")}).status, 64);
    }

    void searchAndListByTag_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("search, one tag") << QStringList{"search", "--tag", "walk"} << 0
                                         << QByteArray("2021-01-04\tOut for a #walk by the #sea.\n"
                                                       "2021-02-01\t#Walk in the rain, then the #caf\xc3\xa9.\n"
                                                       "2021-04-01\tAnother #walk.\n");
        // The tag matches whatever its case and with or without a leading #. Two --tag options
        // require both tags on the entry.
        QTest::newRow("search, all of two tags, with #") << QStringList{"search", "--tag", "#WALK", "--tag", "sea"} << 0
                                                          << QByteArray("2021-01-04\tOut for a #walk by the #sea.\n");
        QTest::newRow("search, a tag of other letters") << QStringList{"search", "--tag", "café"} << 0
                                                       << QByteArray("2021-02-01\t#Walk in the rain, then the #caf\xc3\xa9.\n"
                                                                     "2021-03-15\tLetters all day. #work at the #caf\xc3\xa9\n");
        // The word after the options is search text, and it must also occur in the tagged entry.
        QTest::newRow("search, tag and text") << QStringList{"search", "--tag", "walk", "rain"} << 0
                                              << QByteArray("2021-02-01\t#Walk in the rain, then the #caf\xc3\xa9.\n");
        QTest::newRow("search, text not in the tagged") << QStringList{"search", "--tag", "sea", "rain"} << 1 << QByteArray();
        QTest::newRow("search, no such tag") << QStringList{"search", "--tag", "snow"} << 1 << QByteArray();
        // "12" is refused as a tag name with the usage status rather than treated as an unknown
        // tag, which would give 1.
        QTest::newRow("search, no tag") << QStringList{"search", "--tag", "12"} << 64 << QByteArray();
        QTest::newRow("search, --tag without NAME") << QStringList{"search", "--tag"} << 64 << QByteArray();
        QTest::newRow("list, one tag") << QStringList{"list", "--tag", "walk"} << 0
                                       << QByteArray("2021-01-04\n2021-02-01\n2021-04-01\n");
        QTest::newRow("list, two tags") << QStringList{"list", "--tag", "café", "--tag", "work"} << 0
                                        << QByteArray("2021-03-15\n");
        // The date bound is inclusive: the 2021-02-01 entry is listed.
        QTest::newRow("list, from a date") << QStringList{"list", "--tag", "walk", "2021-02-01"} << 0
                                           << QByteArray("2021-02-01\n2021-04-01\n");
        QTest::newRow("list, none") << QStringList{"list", "--tag", "snow"} << 1 << QByteArray();
    }
    void searchAndListByTag()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        smallDiary();
        const Run r = run(arguments);
        // Uses QVERIFY2 so a wrong status reports the program's stderr.
        QVERIFY2(r.status == status, qPrintable(QStringLiteral("%1: %2").arg(r.status).arg(r.err)));
        QCOMPARE(r.out, out);
    }

    // Under a password the commands ask for it as search does: the right
    // one reads the tags, a wrong one prints nothing and exits with 2.
    void underAPassword_data()
    {
        QTest::addColumn<bool>("strong");
        QTest::newRow("compatible password") << false;
        QTest::newRow("strong encryption") << true;
    }
    void underAPassword()
    {
        QFETCH(bool, strong);
        // The non-ASCII letters check that the typed password is read as UTF-8.
        const QString password = QStringLiteral("Fünf ärzte");
        DiaryKey key;
        if (strong) {
            QString error;
            key = DiaryKey::Create(password, &error);
            QVERIFY2(key.IsStrong(), qPrintable(error));
            // Writes the key's security values to QY.INI so the program knows the diary uses a
            // strong key.
            QVERIFY(IniFile(diary->file(QStringLiteral("QY.INI"))).WriteValues(key.SecurityValues()));
        } else {
            key = DiaryKey(password);
            IniFile(diary->file(QStringLiteral("QY.INI")))
                .WriteString(QStringLiteral("Security"), QStringLiteral("Password"), EncryptString(password));
        }
        smallDiary(key);
        // One line holding the password and a newline; the same bytes are fed to each command.
        const QByteArray typed = password.toUtf8() + '\n';
        Run r = run({QStringLiteral("tags")}, typed);
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(r.out.startsWith("#walk\t3\t2021-04-01\n"));
        r = run({QStringLiteral("search"), QStringLiteral("--tag"), QStringLiteral("sea")}, typed);
        QCOMPARE(r.out, QByteArray("2021-01-04\tOut for a #walk by the #sea.\n2021-03-20\tA #sea swim.\n"));
        r = run({QStringLiteral("list"), QStringLiteral("--tag"), QStringLiteral("work")}, typed);
        QCOMPARE(r.out, QByteArray("2021-03-15\n"));
        // The wrong password must give status 2, print nothing, and say why on stderr.
        for (const QStringList &arguments : {QStringList{"tags"}, QStringList{"search", "--tag", "sea"},
                                             QStringList{"list", "--tag", "work"}}) {
            r = run(arguments, "wrong\n");
            QCOMPARE(r.status, 2);
            QCOMPARE(r.out, QByteArray());
            QVERIFY(r.err.contains(QStringLiteral("wrong password")));
        }
    }
};

// QTEST_MAIN supplies main() and the application object that the Tags window needs.
QTEST_MAIN(TestTagCommands)
#include "tst_tagcommands.moc"
