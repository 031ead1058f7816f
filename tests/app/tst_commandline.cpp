// The diary from the command line, run as the user runs it: the program
// started as a process, its output, messages and exit status, beside the
// results window's search on the same diary.

#include "CommandRun.h"
#include "TestSupport.h"
#include "ZipBomb.h"
#include "richtext/WPRichText.h"

#include "base/Clock.h"
#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "output/EntrySearch.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "app/CommandLine.h"
#include "app/SingleInstance.h"
#include "output/EntryTextCache.h"
#include "store/Backups.h"

#include <cstdio>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

QByteArray Rtf(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

// Every file of a folder with a hash of its bytes.
QStringList Snapshot(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        QFile f(name);
        f.open(QIODevice::ReadOnly);
        files << name + QLatin1Char(' ')
                + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    files.sort();
    return files;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> diary;

    Run run(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        const CommandRun ran = RunCommand(QStringLiteral(QUILLARY_PROGRAM), diary->path(), arguments, input);
        return {ran.status, QString::fromUtf8(ran.out), QString::fromUtf8(ran.err)};
    }

    void entry(const QDate &date, const QByteArray &body, const DiaryKey &password = DiaryKey())
    {
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(date), Rtf(body), password, nullptr));
    }

private slots:
    void init()
    {
        diary = std::make_unique<TempProgramFolder>();
        entry(QDate(2023, 12, 31), "New Year's Eve with the {\\b Lindqvists}.");
        entry(QDate(2024, 3, 5), "Rain all day.\\par Lindqvist called twice.");
        entry(QDate(2024, 3, 9), "Nothing much.");
    }
    void cleanup() { diary.reset(); }

    // A command reads each text once: it keeps none of them in memory (the
    // window keeps them, compressed, for its next search).
    void commandKeepsNoTexts_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("search") << QStringList{"search", "Lindqvist"};
        QTest::newRow("stats") << QStringList{"stats"};
    }
    void commandKeepsNoTexts()
    {
        QFETCH(QStringList, arguments);
        ForgetEntryTexts();
        FILE *out = std::tmpfile();
        FILE *err = std::tmpfile();
        QCOMPARE(RunCommandLine(arguments, out, err), 0);
        std::rewind(out);
        char first[16] = {};
        QVERIFY(std::fgets(first, sizeof first, out)); // it printed what it found
        std::fclose(out);
        std::fclose(err);
        QCOMPARE(EntryTextCacheFill().entries, 0);
        KeepEntryTexts(true);
    }

    void helpVersionAndWrongArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("inOut"); // a text standard output holds
        QTest::addColumn<QString>("inErr"); // a text standard error holds
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "search [--whole-words] TEXT" << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Quillary 2.9f" << "";
        QTest::newRow("unknown command") << QStringList{"serch", "x"} << 64 << "" << "unknown command serch";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 64 << "" << "Usage:";
        QTest::newRow("show without a date") << QStringList{"show"} << 64 << "" << "show needs one DATE";
        QTest::newRow("show with a bad date") << QStringList{"show", "5.3.2024"} << 64 << "" << "DATE";
        QTest::newRow("export without a folder") << QStringList{"export", "--format", "txt"} << 64 << ""
                                                  << "export needs a DIR";
        QTest::newRow("bad format") << QStringList{"export", "--format", "doc", "/tmp"} << 64 << ""
                                    << "--format is rtf, txt, md, html or jrnl";
        QTest::newRow("--home that is no folder") << QStringList{"--home", "/nonexistent/x", "list"} << 2
                                                  << "" << "is no folder";
    }
    void helpVersionAndWrongArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, inOut);
        QFETCH(QString, inErr);
        const Run r = run(arguments);
        QCOMPARE(r.status, status);
        QVERIFY2(r.out.contains(inOut), qPrintable(r.out));
        QVERIFY2(r.err.contains(inErr), qPrintable(r.err));
    }

    void searchListsWhatTheResultsWindowLists()
    {
        const QStringList before = Snapshot(diary->path());
        const Run r = run({QStringLiteral("search"), QStringLiteral("lindqvist")});
        QCOMPARE(r.status, 0);
        QStringList expected;
        for (const EntryMatches &m : FindAllEntries(QDate(2023, 1, 1), QDate(2024, 12, 31),
                                                    QStringLiteral("lindqvist"), QString(), false))
            expected << m.date.toString(Qt::ISODate) + QLatin1Char('\t') + m.snippet;
        QCOMPARE(expected.size(), 2);
        QCOMPARE(r.out, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(r.out.startsWith(QStringLiteral("2023-12-31\tNew Year's Eve with the Lindqvists.")));

        QCOMPARE(run({QStringLiteral("search"), QStringLiteral("--whole-words"), QStringLiteral("Lindqvist")}).out,
                 QStringLiteral("2024-03-05\tRain all day. Lindqvist called twice.\n"));
        const Run none = run({QStringLiteral("search"), QStringLiteral("snow")});
        QCOMPARE(none.status, 1);
        QCOMPARE(none.out, QString());
        // Nothing of the diary was written, not even a lock.
        QCOMPARE(Snapshot(diary->path()), before);
    }

    void showListAndExport()
    {
        Run r = run({QStringLiteral("show"), QStringLiteral("2024-03-05")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("Rain all day.\nLindqvist called twice.\n"));
        r = run({QStringLiteral("show"), QStringLiteral("2024-03-06")});
        QCOMPARE(r.status, 1);
        QVERIFY(r.err.contains(QStringLiteral("no entry for 2024-03-06")));

        QCOMPARE(run({QStringLiteral("list")}).out, QStringLiteral("2023-12-31\n2024-03-05\n2024-03-09\n"));
        QCOMPARE(run({QStringLiteral("list"), QStringLiteral("2024-01-01")}).out,
                 QStringLiteral("2024-03-05\n2024-03-09\n"));
        QCOMPARE(run({QStringLiteral("list"), QStringLiteral("2024-01-01"), QStringLiteral("2024-03-06")}).out,
                 QStringLiteral("2024-03-05\n"));

        QTemporaryDir out;
        r = run({QStringLiteral("export"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
                 QStringLiteral("--format"), QStringLiteral("txt"), out.path()});
        QCOMPARE(r.status, 0);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), (QStringList{"20240305.txt", "20240309.txt"}));
        QFile text(out.filePath(QStringLiteral("20240305.txt")));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QCOMPARE(text.readAll(), QByteArray("Rain all day.\nLindqvist called twice.\n"));
        r = run({QStringLiteral("export"), QStringLiteral("--to"), QStringLiteral("2023-12-31"), out.path()});
        QCOMPARE(r.status, 0);
        QFile rtf(out.filePath(QStringLiteral("20231231.RTF")));
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        QCOMPARE(rtf.readAll(), Rtf("New Year's Eve with the {\\b Lindqvists}."));
    }

    // On this day: the entries of the day in earlier years with how long ago
    // and their first line; nothing is exit 1.
    void onThisDay()
    {
        entry(QDate(2022, 3, 5), "Snow.\\par Much of it.");
        Run r = run({"onthisday", "2025-03-05"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("2024-03-05\t1 year ago\tRain all day.\n2022-03-05\t3 years ago\tSnow.\n"));
        QCOMPARE(run({"onthisday", "2025-03-06"}).status, 1);
        QCOMPARE(run({"onthisday", "5 March"}).status, 64);
    }

    // The figures, one "name: value" a line, of the whole diary (with each
    // year's words) or of one year; a year without entries is exit 1.
    void stats()
    {
        Run r = run({"stats"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("entries: 3\nwords: 14\nwords per entry: 5\nwords in 2023: 6\n"
                                       "words in 2024: 8\nlongest run: 1 day, 2023-12-31\ncurrent run: 0 days\n"
                                       "most-written month: March, 2 entries\nmost-written weekday: Tuesday, 1 entry\n"
                                       "first entry: 2023-12-31\nlast entry: 2024-03-09\n"));
        r = run({"stats", "--year", "2024"});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith("entries: 2\nwords: 8\nwords per entry: 4\nlongest run: 1 day, 2024-03-05\n"),
                 qPrintable(r.out));
        QCOMPARE(run({"stats", "--year", "1999"}).status, 1);
        QCOMPARE(run({"stats", "--year", "24"}).status, 64);
        QCOMPARE(run({"stats", "2024"}).status, 64);
        // An entry that cannot be read (sealed under a password the diary
        // has not): the figures without it, its reason, exit 2.
        entry(QDate(2024, 3, 10), "Someone else's.", DiaryKey(QStringLiteral("not ours")));
        r = run({"stats"});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.out.startsWith("entries: 3\n"), qPrintable(r.out));
        QVERIFY2(r.err.startsWith("quillary: "), qPrintable(r.err));
    }

    // Import: a dry run writes nothing; the import makes a snapshot, adds to
    // an entry after its own text and prints what it did; a second import
    // finds nothing new; the window's lock, a PATH that is no diary and a
    // wrong --from each have their status.
    void importFromTheCommandLine()
    {
        QTemporaryDir sources;
        QFile json(sources.filePath("export.json"));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(R"({"metadata": {"application": "Mini Diary"}, "entries": {
            "2024-03-05": {"title": "Umbrella", "text": "Forgot it."},
            "2024-03-06": {"title": "", "text": "Dry at last."}}})");
        json.close();
        const QStringList before = Snapshot(diary->path());

        Run r = run({"import", "--dry-run", json.fileName()});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains("(Mini Diary)\ndates: 2\nnew entries: 1\nadded to existing entries: 1\n"),
                 qPrintable(r.out));
        QCOMPARE(Snapshot(diary->path()), before);

        r = run({"import", json.fileName()});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.endsWith("2 entries written\n"), qPrintable(r.out + r.err));
        QCOMPARE(run({"show", "2024-03-05"}).out,
                 QStringLiteral("Rain all day.\nLindqvist called twice.\n\u2500\u2500\u2500\u2500\u2500\u2500"
                                "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
                                "\u2500\u2500\u2500\u2500\u2500\u2500\nImported from Mini Diary\nUmbrella\n"
                                "Forgot it.\n"));
        const QList<BackupSnapshot> snapshots = ListSnapshots();
        QCOMPARE(snapshots.size(), 1);
        QCOMPARE(snapshots.first().why, QStringLiteral("before an import"));

        r = run({"import", "--from", "minidiary", json.fileName()});
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.contains("dates: 0\n"));
        QVERIFY(r.out.contains("already imported: 2\n"));

        QCOMPARE(run({"import", sources.path()}).status, 66);
        QCOMPARE(run({"import", "--from", "diarium", json.fileName()}).status, 64);
        QVERIFY(!AlreadyRunning()); // this test holds the diary as the window would
        r = run({"import", json.fileName()});
        ReleaseInstanceLock();
        QCOMPARE(r.status, 75);
        QVERIFY(r.err.contains("open in Quillary's window"));
    }

    // A source the import will not read (a zip bomb, a month RedNotebook
    // itself refuses) ends with the status of a PATH it cannot read, the
    // source named, and nothing written.
    void refusedSourcesWriteNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("zip bomb") << "bomb" << "a zip bomb";
        QTest::newRow("RedNotebook month cut short") << "cut" << "2024-03.txt: cut short";
    }
    void refusedSourcesWriteNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir sources;
        QString path = sources.filePath("export.zip");
        if (kind == "bomb") {
            QVERIFY(WriteZipBomb(path, 2, qint64(4) << 20));
        } else {
            path = sources.path();
            QFile month(sources.filePath("2024-03.txt"));
            QVERIFY(month.open(QIODevice::WriteOnly));
            month.write("5:\n  text: 'A walk by the sea.\n\n    Then the ");
        }
        const QStringList before = Snapshot(diary->path());
        const Run r = run({"import", path});
        QCOMPARE(r.status, 66);
        QVERIFY2(r.err.contains(why) || r.out.contains(why), qPrintable(r.out + r.err));
        QVERIFY2((r.err + r.out).contains(QFileInfo(path).canonicalFilePath()), qPrintable(r.out + r.err));
        QCOMPARE(Snapshot(diary->path()), before);
    }

    // An entry nested deeper than the page's reader goes: show and the
    // exports of text name the fault as the page does and end with status
    // 2, never passing a fragment off as the entry.
    void entryNestedTooDeepIsNamed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("show") << QStringList{"show", "2024-03-07"};
        QTest::newRow("export as text") << QStringList{"export", "--format", "txt"};
        QTest::newRow("export as Markdown") << QStringList{"export", "--format", "md"};
    }
    void entryNestedTooDeepIsNamed()
    {
        QFETCH(QStringList, arguments);
        entry(QDate(2024, 3, 7), "Deep: " + QByteArray(1200, '{') + "down here" + QByteArray(1200, '}'));
        QTemporaryDir out;
        if (arguments.first() == "export")
            arguments << out.path();
        const Run r = run(arguments);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains("20240307.QYE cannot be read: The RTF groups are nested more than 1000 levels deep."),
                 qPrintable(r.err));
        QVERIFY(QDir(out.path()).entryList({"*20240307*", "*2024-03-07*"}, QDir::Files).isEmpty());
    }

    // What show and a text export write reads as the page does: list marks,
    // a table's rows on lines of their own with tabs between the cells, a
    // picture named, no blank lines at the end; a missing folder is made.
    void textReadsAsThePageShows()
    {
        // Made with the editor's own commands, as the user makes them.
        TWPRichText editor;
        QTextCursor cursor(editor.document());
        // The paragraph at the cursor in or out of a list, as its button does.
        const auto toggle = [&](void (TWPRichText::*command)()) {
            editor.setTextCursor(cursor);
            (editor.*command)();
            cursor = editor.textCursor();
        };
        cursor.insertText(QStringLiteral("Shopping:"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("apples"));
        toggle(&TWPRichText::ToggleBullets);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("pears"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("To do:"));
        toggle(&TWPRichText::ToggleBullets);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("call"));
        toggle(&TWPRichText::ToggleNumbering);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("write"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Week:"));
        toggle(&TWPRichText::ToggleNumbering);
        QTextTable *table = cursor.insertTable(2, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Mon"));
        table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("rain"));
        table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Tue"));
        table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("sun"));
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("The harbour: "));
        editor.setTextCursor(cursor);
        QImage harbour(8, 6, QImage::Format_RGB32);
        harbour.fill(Qt::blue);
        editor.InsertPicture(harbour);
        QTextCursor end = editor.textCursor();
        end.insertText(QStringLiteral(" at noon."));
        end.insertBlock();
        end.insertBlock();
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2024, 4, 1)), editor.SaveToBytes(), DiaryKey(), nullptr));

        const QString expected = QStringLiteral("Shopping:\n\u2022 apples\n\u2022 pears\nTo do:\n1. call\n2. write\n"
                                                "Week:\nMon\train\nTue\tsun\nThe harbour: [picture] at noon.\n");
        const Run shown = run({QStringLiteral("show"), QStringLiteral("2024-04-01")});
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out, expected);
        // search names the picture as show does.
        const Run found = run({QStringLiteral("search"), QStringLiteral("harbour")});
        QCOMPARE(found.status, 0);
        QVERIFY2(found.out.startsWith(QStringLiteral("2024-04-01\t")), qPrintable(found.out));
        QVERIFY2(found.out.contains(QStringLiteral("The harbour: [picture] at noon.")), qPrintable(found.out));
        QVERIFY(!found.out.contains(QChar(QChar::ObjectReplacementCharacter)));

        QTemporaryDir out;
        const QString folder = out.filePath(QStringLiteral("not/there/yet"));
        const Run exported = run({QStringLiteral("export"), QStringLiteral("--from"), QStringLiteral("2024-04-01"),
                                  QStringLiteral("--format"), QStringLiteral("txt"), folder});
        QCOMPARE(exported.status, 0);
        QFile text(folder + QStringLiteral("/20240401.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(text.readAll()), expected);

        // A folder that cannot be made: its own exit status.
        QFile file(out.filePath(QStringLiteral("a file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const Run refused = run({QStringLiteral("export"), out.filePath(QStringLiteral("a file/sub"))});
        QCOMPARE(refused.status, 73);
        QVERIFY2(refused.err.contains(QStringLiteral("cannot be made")), qPrintable(refused.err));
    }

    // The other versions sync engines kept beside entries, by name only:
    // date, file, machine (or -) and time, in date order; a name that only
    // looks alike is none.  Exit 1 when there is none.
    void listConflicts()
    {
        QCOMPARE(run({QStringLiteral("list"), QStringLiteral("--conflicts")}).status, 1);
        QVERIFY(diary->write("Entries/20240305 (conflicted copy 2024-03-05 101500).QYE", Rtf("other")));
        QVERIFY(diary->write("Entries/20231231.sync-conflict-20240101-091043-O4EZP4M.QYE", Rtf("other")));
        QVERIFY(diary->write("Entries/20240305 notes.QYE", Rtf("not a copy")));
        const Run r = run({QStringLiteral("list"), QStringLiteral("--conflicts")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, QStringLiteral("2023-12-31\t20231231.sync-conflict-20240101-091043-O4EZP4M.QYE\tO4EZP4M\t"
                                       "2024-01-01T09:10\n"
                                       "2024-03-05\t20240305 (conflicted copy 2024-03-05 101500).QYE\t-\t"
                                       "2024-03-05T10:15\n"));
        // show --all gives the day's versions, each under a line naming it.
        const Run shown = run({QStringLiteral("show"), QStringLiteral("--all"), QStringLiteral("2023-12-31")});
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out, QStringLiteral("--- 20231231.QYE\nNew Year's Eve with the Lindqvists.\n"
                                           "--- 20231231.sync-conflict-20240101-091043-O4EZP4M.QYE (other version, "
                                           "saved on O4EZP4M on 1 Jan 2024 at 09:10)\nother\n"));
        // Search looks in them too, each after its day's entry.
        QVERIFY(diary->write("Entries/20240305 (conflicted copy 2024-03-05 101500).QYE",
                             Rtf("Lindqvist came by in the other version.")));
        const Run found = run({QStringLiteral("search"), QStringLiteral("lindqvist")});
        QCOMPARE(found.out.count(QLatin1Char('\n')), 3);
        QVERIFY2(found.out.split(QLatin1Char('\n'))[2].startsWith("2024-03-05\t")
                     && found.out.split(QLatin1Char('\n'))[2].endsWith(" (other version)"),
                 qPrintable(found.out));
        // Whatever their date: one before the first entry and one after the
        // last (a copy of the program's own copy), both found.
        QVERIFY(diary->write("Entries/20220101.conflict-101010-0a1b2c3d.QYE", Rtf("Lindqvist, long before.")));
        QVERIFY(diary->write("Entries/20251107.conflict-101010.sync-conflict-20251214-101011-ABCDEFG.QYE",
                             Rtf("Lindqvist, long after.")));
        const Run wide = run({QStringLiteral("search"), QStringLiteral("lindqvist")});
        QVERIFY2(wide.out.startsWith("2022-01-01\tLindqvist, long before. (other version)\n")
                     && wide.out.endsWith("2025-11-07\tLindqvist, long after. (other version)\n"),
                 qPrintable(wide.out));
    }

    void passwordFromStandardInput()
    {
        // A diary under a password: its entries enciphered, the password
        // stored as the program stores it.
        diary.reset();
        diary = std::make_unique<TempProgramFolder>();
        entry(QDate(2024, 3, 5), "Secret plans.", QStringLiteral("TULIP 7"));
        IniFile(diary->file(QStringLiteral("QY.INI")))
            .WriteString(QStringLiteral("Security"), QStringLiteral("Password"), EncryptString(QStringLiteral("TULIP 7")));
        const Run right = run({QStringLiteral("show"), QStringLiteral("2024-03-05")}, "TULIP 7\n");
        QCOMPARE(right.status, 0);
        QCOMPARE(right.out, QStringLiteral("Secret plans.\n"));
        const Run wrong = run({QStringLiteral("search"), QStringLiteral("plans")}, "tulip\n");
        QCOMPARE(wrong.status, 2);
        QCOMPARE(wrong.out, QString());
        QVERIFY(wrong.err.contains(QStringLiteral("wrong password")));
        QCOMPARE(run({QStringLiteral("search"), QStringLiteral("plans")}, "TULIP 7").out,
                 QStringLiteral("2024-03-05\tSecret plans.\n"));
    }

    // A diary whose QY.INI lost its [Security] lines while its entries stay
    // sealed: every writer passes the same gate as the window, so an import
    // from the command line refuses, names why and writes nothing plain.
    void strippedSettingsStopEveryWriter_data()
    {
        QTest::addColumn<bool>("strong");
        QTest::newRow("strong encryption") << true;
        QTest::newRow("compatible password") << false;
    }
    void strippedSettingsStopEveryWriter()
    {
        QFETCH(bool, strong);
        diary.reset();
        diary = std::make_unique<TempProgramFolder>();
        SetStrongLimitsForTests(1, 8192);
        const DiaryKey key = strong ? DiaryKey::Create(QStringLiteral("a long passphrase"), nullptr) : DiaryKey("ABC");
        SetStrongLimitsForTests(0, 0);
        entry(QDate(2024, 3, 5), "Sealed words.", key);
        // QY.INI as a careless sync peer leaves it: no [Security] at all.
        QVERIFY(IniFile(diary->file(QStringLiteral("QY.INI"))).WriteString("Opening Screen", "show", "0"));
        QTemporaryDir sources;
        QFile json(sources.filePath("export.json"));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(R"({"metadata": {"application": "Mini Diary"}, "entries": {
            "2024-03-06": {"title": "", "text": "Plain words."}}})");
        json.close();
        const QStringList before = Snapshot(diary->path());
        const Run r = run({"import", json.fileName()});
        QVERIFY2(r.status != 0, qPrintable(r.out));
        QVERIFY2(r.err.contains(strong ? "names no strong encryption" : "names no password"), qPrintable(r.err));
        QCOMPARE(Snapshot(diary->path()), before);
        QVERIFY(!QFileInfo::exists(EntryFileName(QDate(2024, 3, 6))));
    }

    void passphraseOfAStronglyEncryptedDiary()
    {
        diary.reset();
        diary = std::make_unique<TempProgramFolder>();
        SetStrongLimitsForTests(1, 8192); // the program reads whatever limits QY.INI names
        QString error;
        const DiaryKey key = DiaryKey::Create(QStringLiteral("Fünf ärzte im Tal"), &error);
        QVERIFY2(key.IsStrong(), qPrintable(error));
        entry(QDate(2024, 3, 5), "Strong secret.", key);
        QVERIFY(IniFile(diary->file(QStringLiteral("QY.INI"))).WriteValues(key.SecurityValues()));
        const Run right = run({QStringLiteral("search"), QStringLiteral("secret")},
                              QStringLiteral("Fünf ärzte im Tal\n").toUtf8());
        QCOMPARE(right.status, 0);
        QCOMPARE(right.out, QStringLiteral("2024-03-05\tStrong secret.\n"));
        const Run wrong = run({QStringLiteral("show"), QStringLiteral("2024-03-05")}, "fuenf\n");
        QCOMPARE(wrong.status, 2);
        QVERIFY(wrong.err.contains(QStringLiteral("wrong password")));
        QCOMPARE(wrong.out, QString());
    }
};

QTEST_MAIN(TestCommandLine) // the editor makes an entry of lists, a table and a picture
#include "tst_commandline.moc"
