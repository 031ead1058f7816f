/*
 * Tests turning an old dBase or FoxPro diary table, QUILLRY.DBF with its memo file QUILLRY.FPT,
 * into one .QYE file per date in an Entries folder. Each test copies a fixture table into a new
 * temporary program folder and queues the answer to the conversion's question in a
 * MessageRecorder. It then runs PerformConversion, or starts the main screen, and compares the
 * folder tree, the bytes of the entries and the messages shown. init pins the date format, the
 * clock and the screen size, so the progress texts and the window position can be predicted;
 * cleanup undoes each of these.
 */
#include "store/Convert.h"

#include "TestSupport.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "app/MainScreen.h"
#include "base/Placement.h"
#include "richtext/WPRichText.h"
#include "store/ConvertNotify.h"
#include "store/Crypt.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"
#include "base/PasswordCodec.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QtEndian>

namespace {
// Messages are compared with this text exactly, '\r' line breaks included.
const QString kQuestion = QStringLiteral(
    "Old file format detected. Would you like to\rconvert to the new file format now? (Press No\r"
    "if you wish to make backups of your datafiles\rfirst)");

// What the fixtures' records must become (see data/make-old-tables.py).
QMap<QString, QByteArray> expectedEntries()
{
    // The long entry is the same sentence twelve times, ending with a non-ASCII byte that must
    // come through unchanged.
    QByteArray longEntry = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int i = 0; i < 12; ++i)
        longEntry += "Dear diary, today was a long day. ";
    longEntry += "Caf\xe9.\\par}";
    // The name's digits are not checked as a real date: the month-thirteen record still gets a
    // file. Of the two records for 1/1/2000, only the later one's text is expected in the file.
    return {
        {"19990305.QYE", longEntry},
        {"19991305.QYE", "{\\rtf1\\ansi month thirteen\\par}"},
        {"20000101.QYE", "{\\rtf1\\ansi The later record of the same date.\\par}"},
    };
}

// Unlike a failed open elsewhere, a missing file gives an empty array here.
QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Recurses into subfolders and joins names with "/", so a whole tree, hidden files included, can
// be compared with one sorted list.
QStringList allFiles(const QString &folder)
{
    QStringList names;
    QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        names << info.fileName();
        if (info.isDir()) {
            for (const QString &inner : allFiles(info.filePath()))
                names << info.fileName() + "/" + inner;
        }
    }
    return names;
}
} // namespace

class TestConvert : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<MessageRecorder> messages;

    // Gives the owner read and write rights on each copy, whatever rights the fixture files had.
    void copyFixture(const QString &name)
    {
        for (const char *file : {"QUILLRY.DBF", "QUILLRY.FPT"}) {
            QVERIFY(QFile::copy(QStringLiteral(QUILLARY_TEST_DATA "/") + name + "/" + file, folder->file(file)));
            QFile(folder->file(file)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    QByteArray fixture(const QString &name, const char *file)
    {
        return readFile(QStringLiteral(QUILLARY_TEST_DATA "/") + name + "/" + file);
    }
    // Byte-for-byte comparison with the fixture, so the conversion must not have written to either
    // old file.
    void verifyOldFilesUntouched(const QString &name)
    {
        QCOMPARE(folder->read("QUILLRY.DBF"), fixture(name, "QUILLRY.DBF"));
        QCOMPARE(folder->read("QUILLRY.FPT"), fixture(name, "QUILLRY.FPT"));
    }

private slots:
    void init()
    {
        folder = std::make_unique<TempProgramFolder>();
        messages = std::make_unique<MessageRecorder>();
        DateFormatSettings formats = DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        formats.ShortDateFormat = QStringLiteral("M/d/yyyy");
        SetDateFormats(formats);
        // Under the format "M/d/yyyy", this pinned day appears as "2/3/2001" in the progress texts
        // that are expected below.
        PinClock(QDateTime(QDate(2001, 2, 3), QTime(10, 0)));
        // This 1280x1024 screen is the one the progress window is expected to be centred on.
        SetScreenFacts(QSize(1280, 1024), 96);
    }
    void cleanup()
    {
        messages.reset();
        folder.reset();
        UnpinClock();
        SetScreenFacts(QSize(), 0);
    }

    void convertsEveryLiveRecord_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("password");
        QTest::newRow("FoxPro, no password") << "fox" << QString();
        QTest::newRow("FoxPro, password") << "fox" << QStringLiteral("Open 12");
        QTest::newRow("Visual FoxPro, no password") << "vfp" << QString();
        QTest::newRow("Visual FoxPro, password") << "vfp" << QStringLiteral("abc");
        // "strong:" is a marker in this table, not a password: it picks the strong key made below.
        QTest::newRow("FoxPro, strong encryption") << "fox" << QStringLiteral("strong:");
    }
    void convertsEveryLiveRecord()
    {
        QFETCH(QString, table);
        QFETCH(QString, password);
        // The key is made once for all rows. The limits are changed only around Create and are set
        // back to (0, 0) afterwards.
        static const DiaryKey strong = [] {
            SetStrongLimitsForTests(1, 8192);
            const DiaryKey made = DiaryKey::Create(QStringLiteral("converted passphrase"), nullptr);
            SetStrongLimitsForTests(0, 0);
            return made;
        }();
        const DiaryKey key = password == "strong:" ? strong : DiaryKey(password);
        copyFixture(table);
        // The conversion's question is answered Yes.
        messages->answers << true;

        // What the progress window shows, seen whenever the run lets events through.
        QStringList progress;
        // With an interval of 0, the timer fires whenever the conversion lets events through. Each
        // status text is recorded once, and repeats of the same text are skipped.
        QTimer watch;
        bool windowRight = false;
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *notify = qobject_cast<TConvertNotify *>(w);
                if (!notify || !notify->isVisible())
                    continue;
                // The window must show the right text, have no title, stay on top and be centred.
                // For example, a 400x100 window must sit at (440, 462).
                windowRight = notify->WhatAmIdoing->text() == "Converting to new Quillary! file format...."
                    && notify->windowTitle().isEmpty() && (notify->windowFlags() & Qt::WindowStaysOnTopHint)
                    && notify->pos() == QPoint((1280 - notify->width()) / 2, (1024 - notify->height()) / 2);
                if (progress.isEmpty() || progress.last() != notify->Status->text())
                    progress << notify->Status->text();
            }
        });
        watch.start(0);
        QVERIFY(PerformConversion(key));
        watch.stop();

        QCOMPARE(messages->texts(), QStringList{kQuestion});
        QVERIFY(windowRight);
        QStringList wantedProgress;
        // These are the records in table order, and 1/1/2000 appears twice. With a password, each
        // record adds an "Encrypting" text after its "Processing" one. Texts that repeat the one
        // before are dropped, as the watch does; without a password, the two 1/1/2000 texts become
        // one.
        for (const char *date : {"3/5/1999", "2/3/2001", "1/1/2000", "1/1/2000"}) {
            QStringList texts{QStringLiteral("Processing entry for ") + date};
            if (!password.isEmpty())
                texts << QStringLiteral("Encrypting entry for ") + date;
            for (const QString &text : texts) {
                if (wantedProgress.isEmpty() || wantedProgress.last() != text)
                    wantedProgress << text; // as the watch records them
            }
        }
        // Statuses seen before the first expected text are ignored.
        QCOMPARE(progress.mid(progress.indexOf(wantedProgress.first())), wantedProgress);

        const auto expected = expectedEntries();
        QStringList wantedFiles{"Entries", "QUILLRY.DBF", "QUILLRY.FPT"};
        for (const QString &name : expected.keys())
            wantedFiles << "Entries/" + name;
        wantedFiles.sort();
        QStringList files = allFiles(folder->path());
        files.sort();
        QCOMPARE(files, wantedFiles);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            const QByteArray bytes = folder->read("Entries/" + it.key());
            QByteArray plain;
            // A strongly encrypted file starts with "QYX1" and can only be checked by reading it
            // with the key. Other files must equal the plain text, or EncipherBytes of it, byte
            // for byte.
            if (key.IsStrong())
                QVERIFY(bytes.startsWith("QYX1") && ReadEntryFile(EntriesFolder() + it.key(), key, &plain, nullptr)
                        && plain == it.value());
            else
                QCOMPARE(bytes, password.isEmpty() ? it.value() : EncipherBytes(it.value(), password));
        }
        verifyOldFilesUntouched(table);
        // The progress window must be gone once the conversion returns, which may take some passes
        // of the event loop.
        QVERIFY(QTest::qWaitFor([] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<TConvertNotify *>(w))
                    return false;
            }
            return true;
        }));
    }

    void emptyTableMakesAnEmptyDiary()
    {
        copyFixture("empty");
        messages->answers << true;
        QVERIFY(PerformConversion(QString()));
        QVERIFY(QFileInfo(folder->file("Entries")).isDir());
        QVERIFY(QDir(folder->file("Entries")).isEmpty());
    }

    void declinedTouchesNothing()
    {
        copyFixture("fox");
        messages->answers << false;
        // Answering No makes the conversion return false and create no Entries folder.
        QVERIFY(!PerformConversion(QString()));
        QCOMPARE(messages->texts(), QStringList{kQuestion});
        QStringList files = allFiles(folder->path());
        QCOMPARE(files, (QStringList{"QUILLRY.DBF", "QUILLRY.FPT"}));
    }

    // A damaged table converts nothing and says what is wrong.
    void damagedTableConvertsNothing_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reported");
        QTest::newRow("no table at all") << "garbage" << "QUILLRY.DBF is not a dBase or FoxPro table.";
        QTest::newRow("records cut off") << "truncate" << "QUILLRY.DBF is damaged: it holds fewer records than its header says.";
        QTest::newRow("memo beyond the end") << "block" << "QUILLRY.FPT is damaged: a memo lies beyond its end.";
        QTest::newRow("absurd memo length") << "length" << "QUILLRY.FPT is damaged: a memo is longer than the file.";
        QTest::newRow("memo reference no number") << "digits" << "QUILLRY.DBF is damaged: a memo reference is no number.";
    }
    void damagedTableConvertsNothing()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reported);
        copyFixture("fox");
        QByteArray dbf = folder->read("QUILLRY.DBF");
        QByteArray fpt = folder->read("QUILLRY.FPT");
        QVERIFY(dbf.size() >= 32);
        const auto *header = reinterpret_cast<const uchar *>(dbf.constData());
        // Header bytes 8–9 and 10–11 hold little-endian lengths, e.g. 0x41 at byte 8 and 0x01 at
        // byte 9 give 321.
        const int headerLength = header[8] | header[9] << 8;
        const int recordLength = header[10] | header[11] << 8;
        // The last record (the later 20000101), whose memo is read after
        // others have been converted: a damaged one must not leave those.
        const int last = headerLength + 9 * recordLength;
        // last is where the tenth record starts. Skipping its first byte and 8 more bytes reaches
        // the 10-character memo reference.
        const int entryAt = last + 1 + 8;
        // The memo block number, needed when the memo's own length is damaged.
        const int block = dbf.mid(entryAt, 10).trimmed().toInt();
        if (damage == "garbage")
            dbf = "This is only some text, nothing like an old table.";
        else if (damage == "truncate")
            dbf.chop(recordLength / 2);
        else if (damage == "block")
            dbf.replace(entryAt, 10, "    999999");
        else if (damage == "length")
            qToBigEndian<quint32>(0x7FFFFFF0, fpt.data() + block * 64 + 4);
        else
            dbf.replace(entryAt, 10, "   12ab   ");
        QVERIFY(folder->write("QUILLRY.DBF", dbf));
        QVERIFY(folder->write("QUILLRY.FPT", fpt));
        messages->answers << true;

        // Each damage case must fail, even when a password is given.
        QVERIFY(!PerformConversion("abc"));
        // The two messages are the question and the error.
        QCOMPARE(messages->messages.size(), 2);
        QCOMPARE(messages->messages.last().first, MessageKind::Error);
        QCOMPARE(messages->last(), "The old diary could not be converted: " + reported
                                       + " Nothing was converted; QUILLRY.DBF and QUILLRY.FPT are unchanged.");
        QStringList files = allFiles(folder->path());
        // No Entries folder may be left behind, even though earlier records were read before the
        // damage was met.
        QCOMPARE(files, (QStringList{"QUILLRY.DBF", "QUILLRY.FPT"}));
        QCOMPARE(folder->read("QUILLRY.DBF"), dbf);
    }

    // Start-up with the old table and no Entries folder converts it, under
    // the stored password, and shows today's entry from it.
    void startUpConverts()
    {
        copyFixture("vfp");
        // Names in another letter case are found too.
        QVERIFY(QFile::rename(folder->file("QUILLRY.FPT"), folder->file("quillry.fpt")));
        IniFile ini(folder->file("QY.INI"));
        QVERIFY(ini.WriteBool("Opening Screen", "show", false));
        QVERIFY(ini.WriteString("Security", "Password", EncryptString("abc")));
        // The clock is pinned to 1/1/2000 so that the screen opens that day's entry, the later
        // record of that date.
        PinClock(QDateTime(QDate(2000, 1, 1), QTime(10, 0)));
        messages->answers << true;
        TMainScreen screen;
        // FormCreate finds the old table with no Entries folder and converts it under the stored
        // password "abc".
        QVERIFY(screen.FormCreate());
        QCOMPARE(messages->texts(), QStringList{kQuestion});
        QCOMPARE(screen.WPRichText1->toPlainText(), QStringLiteral("The later record of the same date."));
        QCOMPARE(folder->read("Entries/20000101.QYE"),
                 EncipherBytes(expectedEntries().value("20000101.QYE"), "abc"));
    }
};

QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
