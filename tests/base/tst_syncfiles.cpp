/*
 * Tests how conflict copies are recognised and listed, how presence files of machines sharing a
 * diary are read, written and removed, and how the Syncthing ignore block is added. The class
 * points machine folders at a temporary root and names this machine "desk" once, then pins the
 * clock to kNow before every test, so times written and read are predictable. Most tests build
 * their own temporary folder, lay out files with the helpers below, call one library function and
 * compare names, bytes or inodes. Data-driven tests pair a _data slot that defines rows with a
 * slot that fetches them.
 */
#include "base/Clock.h"
#include "base/ConflictCopies.h"
#include "base/MachineFolders.h"
#include "base/Presence.h"
#include "base/SyncIgnore.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// The moment every presence test runs at, in local time.
const QDateTime kNow(QDate(2026, 12, 13), QTime(11, 0));

bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    // Parent folders are made first so callers can write nested paths such as
    // "Presence/laptop.txt"; a failed mkpath shows up as a failed open.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile f(fileName);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &fileName)
{
    QFile f(fileName);
    // A file that cannot be opened reads as empty, so a missing file compares equal to an empty
    // one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray presenceText(const QString &machine, const QString &tag, const QDateTime &started, const QDateTime &heartbeat)
{
    // The same key=value lines that WritePresence is expected to write, each ending in LF, with
    // times in UTC ISO form so they end in 'Z'; the user is always anna.
    return QStringLiteral("Machine=%1\nUser=anna\nTag=%2\nStarted=%3\nHeartbeat=%4\n")
        .arg(machine, tag, started.toUTC().toString(Qt::ISODate), heartbeat.toUTC().toString(Qt::ISODate))
        .toUtf8();
}

QStringList names(const QList<PresenceInfo> &list)
{
    // Bare file names, so lists compare without the temporary folder's path.
    QStringList out;
    for (const PresenceInfo &info : list)
        out << QFileInfo(info.fileName).fileName();
    return out;
}

ino_t inode(const QString &fileName)
{
    struct stat st = {};
    // Returns 0 when stat fails; an unchanged inode shows a file was not replaced by a new one.
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 ? st.st_ino : 0;
}

QByteArray ignoreBlock(const QString &prefix, const QByteArray &eol)
{
    // Every pattern is case-insensitive and anchored at the synced folder's root, so prefix
    // "Diary/" gives "(?i)/Diary/Backups"; the caller passes the prefix already escaped.
    const QString at = "(?i)/" + prefix;
    // The header line comes first, then the thirteen patterns, each followed by eol.
    QByteArray out = "// Quillary: files one machine keeps for itself" + eol;
    for (const char *name : {"Quillary*.lock", "Entries/*.QYR", "Entries/*.qytmp-*", "Presence/*.qytmp-*",
                             "Manifest/*.qytmp-*",
                             "*.qytmp-*", "Entries/*.newpw*", "Entries/*.oldpw*", "Entries/PASSWORD.JNL",
                             "RESTORE.JNL", "Entries.restoring*", "Entries.replaced*", "Backups"})
        out += (at + QLatin1String(name)).toUtf8() + eol;
    return out;
}
} // namespace

class TestSyncFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(machineRoot_.isValid());
        // Machine folders live in the temporary root for the whole run, and the name "desk" is why
        // this machine's presence file is Presence/desk.txt.
        SetMachineFoldersRoot(machineRoot_.path());
        qputenv("QUILLARY_MACHINE_NAME", "desk");
    }
    void cleanupTestCase()
    {
        // Undoes what initTestCase and init set, so later code sees no pinned clock or borrowed
        // root.
        SetMachineFoldersRoot(QString());
        qunsetenv("QUILLARY_MACHINE_NAME");
        UnpinClock();
    }
    // Runs before every test function and data row, so a test that moves the clock, as
    // writeAndRemovePresence does, leaves the next one at kNow.
    void init() { PinClock(kNow); }

    void parseConflictCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("isCopy");
        QTest::addColumn<ConflictMaker>("maker");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QDateTime>("made");

        // 10:15:02 matches the "101502" in the Syncthing and Nextcloud names; Quillary names carry
        // only a time and Dropbox names only a date, so those rows expect a null time.
        const QDateTime at(QDate(2026, 12, 13), QTime(10, 15, 2));
        const QDateTime none;
        const auto copy = [](const char *row, const QString &name, const QString &stem, const QString &ext,
                             ConflictMaker maker, const QString &machine, const QDateTime &made) {
            QTest::newRow(row) << name << stem << ext << true << maker << machine << made;
        };
        const auto notCopy = [](const char *row, const QString &name, const QString &stem, const QString &ext) {
            // A row that is no copy expects no maker, an empty machine and a null time.
            QTest::newRow(row) << name << stem << ext << false << ConflictMaker::None << QString() << QDateTime();
        };

        copy("quillary", "20261213.conflict-101502.QYE", "20261213", "QYE", ConflictMaker::Quillary, "", none);
        // The mark and the extension match in any case: ".qye" is accepted for "QYE".
        copy("quillary other case", "20261213.CONFLICT-101502.qye", "20261213", "QYE", ConflictMaker::Quillary, "", none);
        // A tag after the time is allowed and does not set the machine.
        copy("quillary with the machine's tag", "20261213.conflict-101502-0a1b2c3d.QYE", "20261213", "QYE",
             ConflictMaker::Quillary, "", none);
        // A Syncthing copy of a Quillary copy counts as Syncthing's, with the outer mark's device
        // and time; the inner stem and mark must still be valid, as the next two rows show.
        copy("syncthing's copy of quillary's", "20261107.conflict-101010.sync-conflict-20261213-101502-ABCDEFG.QYE",
             "20261107", "QYE", ConflictMaker::Syncthing, "ABCDEFG", at);
        // Of two nested Syncthing marks the outermost wins: device ABC dated 13 Dec, not XYZ.
        copy("syncthing's copy of its own", "QY.sync-conflict-20261212-090000-XYZ.sync-conflict-20261213-101502-ABC.INI",
             "QY", "INI", ConflictMaker::Syncthing, "ABC", at);
        notCopy("a copy of another day's", "20261108.conflict-101010.sync-conflict-20261213-101502-ABCDEFG.QYE",
                "20261107", "QYE");
        notCopy("a mark that is no copy's", "20261107.draft.sync-conflict-20261213-101502-ABCDEFG.QYE", "20261107",
                "QYE");
        copy("syncthing", "QY.sync-conflict-20261213-101502-ABCDEF7.INI", "QY", "INI", ConflictMaker::Syncthing,
             "ABCDEF7", at);
        copy("syncthing other case", "qy.SYNC-CONFLICT-20261213-101502-abc123.ini", "QY", "INI",
             ConflictMaker::Syncthing, "abc123", at);
        // Nextcloud's form puts date and time in brackets after a space; the older form below uses
        // "_conflict-YYYYMMDD-HHMMSS".
        copy("nextcloud", "20261213 (conflicted copy 2026-12-13 101502).QYE", "20261213", "QYE",
             ConflictMaker::Nextcloud, "", at);
        copy("nextcloud older", "QY_conflict-20261213-101502.INI", "QY", "INI", ConflictMaker::Nextcloud, "", at);
        // Dropbox gives the machine as "<name>'s" and only a date, so the time stays null.
        copy("dropbox", "20261213 (laptop's conflicted copy 2026-12-13).QYE", "20261213", "QYE",
             ConflictMaker::Dropbox, "laptop", none);
        // Typographic apostrophes work, the machine name may itself hold one, and a " (1)" counter
        // after the bracket is allowed.
        copy("dropbox numbered, typographic apostrophes",
             QStringLiteral(u"20261213 (Anna\u2019s MacBook Pro\u2019s conflicted copy 2026-12-13) (1).QYE"),
             "20261213", "QYE", ConflictMaker::Dropbox, QStringLiteral(u"Anna\u2019s MacBook Pro"), none);
        copy("dropbox other case", "qy (DESK's Conflicted Copy 2026-12-13).ini", "QY", "INI", ConflictMaker::Dropbox,
             "DESK", none);
        // The stem is matched literally; the last row shows "a+b" does not match "aab" as a
        // pattern would.
        copy("stem taken literally", "a+b.sync-conflict-20261213-101502-X.txt", "a+b", "txt",
             ConflictMaker::Syncthing, "X", at);

        notCopy("the file itself", "20261213.QYE", "20261213", "QYE");
        notCopy("backup", "QY.INI.bak", "QY", "INI");
        notCopy("user's copy", "QY (copy).INI", "QY", "INI");
        // Syncthing's mark needs a real date, a time and a non-empty device.
        notCopy("syncthing without date", "QY.sync-conflict-bad.INI", "QY", "INI");
        notCopy("syncthing without device", "QY.sync-conflict-20261213-101502-.INI", "QY", "INI");
        // Dates and times are checked as values: month 13, hour 25 and second 60 are all rejected.
        notCopy("syncthing month 13", "QY.sync-conflict-20261313-101502-ABC.INI", "QY", "INI");
        notCopy("nextcloud hour 25", "QY (conflicted copy 2026-12-13 250000).INI", "QY", "INI");
        notCopy("quillary second 60", "QY.conflict-101560.INI", "QY", "INI");
        notCopy("dropbox without host", "QY ('s conflicted copy 2026-12-13).INI", "QY", "INI");
        notCopy("another day's copy", "20261214.sync-conflict-20261213-101502-ABC.QYE", "20261213", "QYE");
        // The stem must end exactly where the mark starts.
        notCopy("longer stem", "202612130.conflict-101502.QYE", "20261213", "QYE");
        notCopy("another extension", "QY.sync-conflict-20261213-101502-ABC.QYE", "QY", "INI");
        // The extension must end the name, so a temporary file of a copy is no copy.
        notCopy("temporary file of a copy", "QY.sync-conflict-20261213-101502-ABC.INI.qytmp-1a2b3c4d-Xy12Zq", "QY",
                "INI");
        notCopy("stem is no pattern", "aab.sync-conflict-20261213-101502-X.txt", "a+b", "txt");
        // Found by the fuzz target: "$" let a line break follow the extension.
        notCopy("a line break after the extension", "20261213.sync-conflict-20261213-101502-AB.QYE\n", "20261213",
                "QYE");
    }
    void parseConflictCopy()
    {
        QFETCH(QString, name);
        QFETCH(QString, stem);
        QFETCH(QString, extension);
        QFETCH(bool, isCopy);
        QFETCH(ConflictMaker, maker);
        QFETCH(QString, machine);
        QFETCH(QDateTime, made);

        ConflictCopy copy;
        // Called with and without the out pointer; both answers must agree, so the out parameter
        // is optional.
        QCOMPARE(ParseConflictCopy(name, stem, extension, &copy), isCopy);
        QCOMPARE(ParseConflictCopy(name, stem, extension), isCopy);
        // Parsed fields are checked only for copies.
        if (!isCopy)
            return;
        QCOMPARE(copy.fileName, name);
        QCOMPARE(copy.maker, maker);
        QCOMPARE(copy.machine, machine);
        QCOMPARE(copy.made, made);
    }

    // Only regular files count, sorted by name; the entry itself and other
    // days' copies are left out.
    void findConflictCopies()
    {
        TempProgramFolder folder;
        const QString entries = folder.file("Entries/");
        QVERIFY(QDir().mkpath(entries));
        // The entry itself, three copies of 13 Dec in different forms and one copy of another day.
        for (const char *name : {"20261213.QYE", "20261213 (laptop's conflicted copy 2026-12-13).QYE",
                                 "20261213.sync-conflict-20261213-101502-ABCDEF7.QYE", "20261213.conflict-101502.qye",
                                 "20261214.conflict-101502.QYE"})
            QVERIFY(writeFile(entries + name, "{\\rtf1 x}"));
        // A folder with a copy's name must be skipped.
        QVERIFY(QDir().mkdir(entries + "20261213.sync-conflict-20261213-111111-FOLDER.QYE"));
        // A dangling symlink named in Nextcloud's older form must be skipped too, since only
        // regular files count.
        QVERIFY(QFile::link(entries + "missing", entries + "20261213_conflict-20261213-101502.QYE"));

        QStringList found;
        for (const ConflictCopy &copy : FindConflictCopies(entries, "20261213", "QYE"))
            found << copy.fileName;
        // The order is by bytes: the space in the Dropbox name sorts before '.', and "conflict"
        // before "sync".
        QCOMPARE(found, QStringList({"20261213 (laptop's conflicted copy 2026-12-13).QYE",
                                     "20261213.conflict-101502.qye",
                                     "20261213.sync-conflict-20261213-101502-ABCDEF7.QYE"}));
    }

    // Another machine's file is fresh within the staleness either side of
    // now: its clock may run ahead.
    void presenceFreshness_data()
    {
        QTest::addColumn<int>("heartbeatOffset");
        QTest::addColumn<bool>("fresh");
        // The staleness is 180 s and inclusive: 180 s either way is fresh, 181 s is not.
        QTest::newRow("now") << 0 << true;
        QTest::newRow("180 s ago") << -180 << true;
        QTest::newRow("181 s ago") << -181 << false;
        QTest::newRow("a day ago") << -86400 << false;
        QTest::newRow("180 s ahead") << 180 << true;
        QTest::newRow("181 s ahead") << 181 << false;
    }
    void presenceFreshness()
    {
        QFETCH(int, heartbeatOffset);
        QFETCH(bool, fresh);
        TempProgramFolder folder;
        // Started an hour earlier; only the heartbeat decides freshness.
        QVERIFY(writeFile(folder.file("Presence/laptop.txt"),
                          presenceText("laptop", "0badc0de", kNow.addSecs(-3600), kNow.addSecs(heartbeatOffset))));

        // OtherPresences lists stale files too, with their fresh flag, while FreshOtherPresences
        // keeps only fresh ones.
        const QList<PresenceInfo> others = OtherPresences();
        QCOMPARE(others.size(), 1);
        QCOMPARE(others[0].machine, QStringLiteral("laptop"));
        QCOMPARE(others[0].user, QStringLiteral("anna"));
        QCOMPARE(others[0].tag, QStringLiteral("0badc0de"));
        QCOMPARE(others[0].started, kNow.addSecs(-3600));
        QCOMPARE(others[0].heartbeat, kNow.addSecs(heartbeatOffset));
        QCOMPARE(others[0].fresh, fresh);
        QCOMPARE(FreshOtherPresences().size(), fresh ? 1 : 0);
    }

    // What is no well-formed presence file of another machine is left out.
    void presenceFilesRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // empty: a folder of that name
        QTest::addColumn<int>("count");

        const QByteArray valid = presenceText("laptop", "0badc0de", kNow, kNow);
        const QByteArray padding = "Note=";
        QTest::newRow("valid") << "laptop.txt" << valid << 1;
        // CRLF lines are accepted, the file name need not match the machine, and ".TXT" counts as
        // ".txt".
        QTest::newRow("CRLF lines, other name") << "x.TXT" << QByteArray(valid).replace("\n", "\r\n") << 1;
        // valid, "Note=" (5 bytes), filler of 4096 - size - 6 and a final LF add up to exactly
        // 4096 bytes; the next row is one byte over the limit, and the unknown Note key is
        // ignored.
        QTest::newRow("4096 bytes") << "laptop.txt" << valid + padding + QByteArray(4096 - valid.size() - 6, 'x') + "\n"
                                    << 1;
        QTest::newRow("4097 bytes") << "laptop.txt" << valid + padding + QByteArray(4097 - valid.size() - 6, 'x') + "\n"
                                    << 0;
        QTest::newRow("a megabyte") << "laptop.txt" << QByteArray(1 << 20, '=') << 0;
        QTest::newRow("garbage") << "laptop.txt" << QByteArray("\x7f" "ELF\x00\x01\xff", 7) << 0;
        // Bytes that are no valid UTF-8 reject the whole file.
        QTest::newRow("no UTF-8") << "laptop.txt" << QByteArray(valid).replace("laptop", "lap\xfftop") << 0;
        QTest::newRow("no tag") << "laptop.txt" << QByteArray(valid).replace("Tag=", "Tog=") << 0;
        // Every ISO time here starts with the year's '2', so this replacement spoils only the
        // heartbeat value.
        QTest::newRow("no heartbeat") << "laptop.txt" << QByteArray(valid).replace("Heartbeat=2", "Heartbeat=x") << 0;
        QTest::newRow("a folder") << "laptop.txt" << QByteArray() << 0;
        QTest::newRow("not .txt") << "laptop.dat" << valid << 0;
        // A file carrying this machine's tag is never another machine, whatever its name.
        QTest::newRow("this machine's tag") << "laptop.txt" << presenceText("laptop", MachineTag(), kNow, kNow) << 0;
    }
    void presenceFilesRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        TempProgramFolder folder;
        const QString fileName = folder.file("Presence/" + name);
        // An empty byte array stands for a folder named like a presence file.
        if (bytes.isEmpty())
            QVERIFY(QDir().mkpath(fileName));
        else
            QVERIFY(writeFile(fileName, bytes));
        QCOMPARE(OtherPresences().size(), count);
    }

    // This machine's file: written, refreshed with the start kept, never
    // counted as another machine, and removed alone.
    void writeAndRemovePresence()
    {
        TempProgramFolder folder;
        const QDateTime started = kNow.addSecs(-60);
        const QString other = folder.file("Presence/laptop.txt");
        const QByteArray otherBytes = presenceText("laptop", "0badc0de", kNow, kNow);
        // Another machine's file must survive every step byte for byte.
        QVERIFY(writeFile(other, otherBytes));

        QString error;
        QVERIFY2(WritePresence(started, &error), qPrintable(error));
        // The second write, 30 s later, must keep Started and move only Heartbeat.
        PinClock(kNow.addSecs(30));
        QVERIFY2(WritePresence(started, &error), qPrintable(error));
        const QList<QByteArray> lines = readFile(folder.file("Presence/desk.txt")).split('\n');
        // Five key lines and the empty piece after the final LF.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QByteArray("Machine=desk"));
        QVERIFY(lines[1].startsWith("User="));
        QCOMPARE(lines[2], "Tag=" + MachineTag().toLatin1());
        QCOMPARE(lines[3], "Started=" + started.toUTC().toString(Qt::ISODate).toLatin1());
        QCOMPARE(lines[4], "Heartbeat=" + kNow.addSecs(30).toUTC().toString(Qt::ISODate).toLatin1());
        QVERIFY(lines[4].endsWith('Z'));
        QCOMPARE(lines[5], QByteArray());
        // This machine's own file is never listed as another's.
        QCOMPARE(names(OtherPresences()), QStringList({"laptop.txt"}));

        RemovePresence();
        QVERIFY(!QFileInfo::exists(folder.file("Presence/desk.txt")));
        QCOMPARE(readFile(other), otherBytes);
    }

    // A copy configured alike (same name, another tag) is another machine:
    // while its file is fresh this one keeps "<name>-<tag>.txt" beside it;
    // a stale one is taken over.  Removing never touches the other's.
    void sameMachineNameOtherTag_data()
    {
        QTest::addColumn<int>("heartbeatOffset");
        QTest::addColumn<bool>("beside");
        // 10 s old is within the 180 s staleness; 600 s old is far beyond it.
        QTest::newRow("fresh") << -10 << true;
        QTest::newRow("stale") << -600 << false;
    }
    void sameMachineNameOtherTag()
    {
        QFETCH(int, heartbeatOffset);
        QFETCH(bool, beside);
        TempProgramFolder folder;
        const QString shared = folder.file("Presence/desk.txt");
        const QString own = folder.file("Presence/desk-" + MachineTag() + ".txt");
        // A file under the name this machine would use, but with another tag.
        const QByteArray theirs = presenceText("desk", "0badc0de", kNow.addSecs(-3600), kNow.addSecs(heartbeatOffset));
        QVERIFY(writeFile(shared, theirs));
        // Before this machine writes, that file counts as another machine.
        QCOMPARE(names(OtherPresences()), QStringList({"desk.txt"}));

        QString error;
        // Fresh: this copy writes desk-<tag>.txt and leaves theirs alone; stale: it overwrites
        // desk.txt with its own tag, which then no longer counts as another.
        QVERIFY2(WritePresence(kNow, &error), qPrintable(error));
        QCOMPARE(QFileInfo::exists(own), beside);
        QCOMPARE(readFile(shared) == theirs, beside);
        QCOMPARE(names(OtherPresences()), beside ? QStringList({"desk.txt"}) : QStringList());
        // Once chosen, the file beside stays this copy's.
        QVERIFY2(WritePresence(kNow, &error), qPrintable(error));
        QCOMPARE(QFileInfo::exists(own), beside);

        // In the stale case desk.txt is this copy's and goes; in the fresh case only the file
        // beside goes.
        RemovePresence();
        QVERIFY(!QFileInfo::exists(own));
        QCOMPARE(QFileInfo::exists(shared), beside);
    }

    void writePresenceFails()
    {
        TempProgramFolder folder;
        // A file named Presence stops the folder from being made, so writing must fail.
        QVERIFY(writeFile(folder.file("Presence"), "a file where the folder belongs"));
        QString error;
        QVERIFY(!WritePresence(kNow, &error));
        // The error names the full path and is followed by a reason after ": ".
        QVERIFY2(error.startsWith("Unable to write to " + folder.file("Presence/desk.txt") + ": "), qPrintable(error));
    }

    void presenceNotice_data()
    {
        QTest::addColumn<QList<PresenceInfo>>("fresh");
        QTest::addColumn<QString>("notice");
        // Only machine and started matter to the notice; heartbeat and fresh just make a plausible
        // fresh entry.
        const auto info = [](const QString &machine, const QDateTime &started) {
            PresenceInfo p;
            p.machine = machine;
            p.started = started;
            p.heartbeat = kNow;
            p.fresh = true;
            return p;
        };
        const QString text = "The diary is also open on %1 since %2: changes made on both at once are kept side by side.";
        // No fresh machine gives no notice at all.
        QTest::newRow("none") << QList<PresenceInfo>() << QString();
        // Started on kNow's date, so only the local time is shown; another day adds day and month.
        QTest::newRow("today") << QList<PresenceInfo>{info("laptop", QDateTime(kNow.date(), QTime(10, 2)))}
                               << text.arg("laptop", "10:02");
        QTest::newRow("another day") << QList<PresenceInfo>{info("laptop", QDateTime(QDate(2026, 12, 12), QTime(10, 2)))}
                                     << text.arg("laptop", "12 Dec 10:02");
        // A UTC start is shown in local time, as it was when made.
        QTest::newRow("started in UTC") << QList<PresenceInfo>{info("laptop", QDateTime(kNow.date(), QTime(9, 5)).toUTC())}
                                        << text.arg("laptop", "09:05");
        // With two machines the notice names the one that started earliest.
        QTest::newRow("earliest of two")
            << QList<PresenceInfo>{info("laptop", QDateTime(kNow.date(), QTime(9, 0))),
                                   info("tablet", QDateTime(kNow.date(), QTime(8, 30)))}
            << text.arg("tablet", "08:30");
    }
    void presenceNotice()
    {
        QFETCH(QList<PresenceInfo>, fresh);
        QFETCH(QString, notice);
        QCOMPARE(PresenceNotice(fresh), notice);
    }

    // The nearest folder with a .stfolder marker (a folder or a file) holds
    // the diary.
    void syncthingFolderOf_data()
    {
        QTest::addColumn<QStringList>("markers");  // folders holding .stfolder, under the base
        QTest::addColumn<QString>("root");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("the diary folder") << QStringList({"Sync/My Diary"}) << "Sync/My Diary/";
        QTest::newRow("a parent") << QStringList({"Sync"}) << "Sync/";
        QTest::newRow("the nearest") << QStringList({"", "Sync"}) << "Sync/";
    }
    void syncthingFolderOf()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, root);
        QTemporaryDir dir;
        // The canonical path resolves symlinks, so the expected path matches the result.
        const QString base = QFileInfo(dir.path()).canonicalFilePath() + '/';
        const QString diary = base + "Sync/My Diary/";
        QVERIFY(QDir().mkpath(diary));
        for (int i = 0; i < markers.size(); ++i) {
            const QString marker = base + markers[i] + "/.stfolder";
            // Even rows get a file marker and odd rows a folder marker, so both kinds are tried;
            // in "the nearest" the base holds a file and Sync a folder.
            QVERIFY(i % 2 ? QDir().mkpath(marker) : writeFile(marker, ""));
        }
        // With no marker the result must be a null string.
        QCOMPARE(SyncthingFolderOf(diary), root.isEmpty() ? QString() : base + root);
    }

    // The block goes after every byte that was there, in the file's own
    // line ends, anchored at the diary's place in the synced folder; a
    // second call adds nothing.
    void addSyncIgnoreLines_data()
    {
        QTest::addColumn<QString>("diary");  // under the synced folder
        QTest::addColumn<bool>("hadFile");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("diary at the root") << "" << false << QByteArray() << ignoreBlock("", "\n");
        // Spaces stay as they are, but the brackets are escaped in the patterns.
        QTest::newRow("diary in folders with spaces")
            << "My Documents/Diary [2026]" << false << QByteArray()
            << ignoreBlock("My Documents/Diary \\[2026\\]/", "\n");
        QTest::newRow("empty file") << "Diary" << true << QByteArray() << ignoreBlock("Diary/", "\n");
        QTest::newRow("LF lines") << "Diary" << true << QByteArray("*.tmp\n// mine\n")
                                  << "*.tmp\n// mine\n" + ignoreBlock("Diary/", "\n");
        // The missing final line end is added first, and in CRLF, as the file already uses.
        QTest::newRow("CRLF, no final line end") << "Diary" << true << QByteArray("(?d).DS_Store\r\n*.tmp")
                                                 << "(?d).DS_Store\r\n*.tmp\r\n" + ignoreBlock("Diary/", "\r\n");
    }
    void addSyncIgnoreLines()
    {
        QFETCH(QString, diary);
        QFETCH(bool, hadFile);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString root = dir.path() + "/Sync/";
        const QString diaryFolder = root + diary;
        QVERIFY(QDir().mkpath(diaryFolder));
        // The marker makes Sync/ the synced folder, so the diary's path below it becomes the
        // prefix.
        QVERIFY(QDir().mkpath(root + ".stfolder"));
        if (hadFile)
            QVERIFY(writeFile(root + ".stignore", before));

        // Preset so the test proves the call clears the error on success.
        QString error = "not cleared";
        QVERIFY(AddSyncIgnoreLines(diaryFolder, &error));
        QCOMPARE(error, QString());
        QCOMPARE(readFile(root + ".stignore"), after);

        const ino_t written = inode(root + ".stignore");
        error = "not cleared";
        // The second call finds the block, returns false with no error, and leaves bytes and inode
        // alone.
        QVERIFY(!AddSyncIgnoreLines(diaryFolder, &error));
        QCOMPARE(error, QString());
        QCOMPARE(readFile(root + ".stignore"), after);
        QCOMPARE(inode(root + ".stignore"), written);
    }

    // The block already there (perhaps edited by the user) is left alone,
    // to the byte and the inode.
    void syncIgnoreAlreadyThere()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + "/.stfolder"));
        const QString file = dir.path() + "/.stignore";
        // Only the header and one line of the block, in CRLF: the header alone is enough for it to
        // count as there.
        const QByteArray bytes = "*.tmp\r\n// Quillary: files one machine keeps for itself\r\n/Quillary.lock";
        QVERIFY(writeFile(file, bytes));
        const ino_t before = inode(file);
        QString error;
        // False with no error means nothing needed doing.
        QVERIFY(!AddSyncIgnoreLines(dir.path(), &error));
        QCOMPARE(error, QString());
        QCOMPARE(readFile(file), bytes);
        QCOMPARE(inode(file), before);
    }

    void syncIgnoreNothingToDo_data()
    {
        QTest::addColumn<bool>("stfolder");
        QTest::addColumn<QString>("error");
        // With no .stfolder nothing is done, no error is given and no .stignore is made.
        QTest::newRow("no Syncthing folder") << false << QString();
        // A folder in the place of .stignore is an error, reported with its canonical path.
        QTest::newRow(".stignore is a folder") << true << "Unable to write to %1: it is not a file";
    }
    void syncIgnoreNothingToDo()
    {
        QFETCH(bool, stfolder);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString file = dir.path() + "/.stignore";
        if (stfolder) {
            QVERIFY(QDir().mkpath(dir.path() + "/.stfolder"));
            QVERIFY(QDir().mkpath(file));
        }
        QString reported;
        QVERIFY(!AddSyncIgnoreLines(dir.path(), &reported));
        QCOMPARE(reported, error.isEmpty() ? QString() : error.arg(QFileInfo(file).canonicalFilePath()));
        // .stignore exists afterwards only where the test made the folder, so nothing was created.
        QCOMPARE(QFileInfo::exists(file), stfolder);
    }

private:
    // Holds the machine folders for the whole run; removed with the test object.
    QTemporaryDir machineRoot_;
};

// Runs the tests with a core application only, no GUI.
QTEST_GUILESS_MAIN(TestSyncFiles)
#include "tst_syncfiles.moc"
