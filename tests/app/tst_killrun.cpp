// The real program, killed with SIGKILL: the writing typed before the kill
// comes back at the next start, and kills at random moments of saves, date
// changes and password changes never leave an entry damaged, mixed or lost,
// nor a temporary file behind.

#include "TestSupport.h"

#include "base/ProgramFolder.h"
#include "base/MachineFolders.h"
#include "base/DateFormats.h"
#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "richtext/RtfReader.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QDeadlineTimer>
#include <QTextDocument>

#include <csignal>

namespace {
// The program driven through its test seam (QUILLARY_TEST_SEAM=stdin).
class Program
{
public:
    // The prompt of a diary under a password is answered as a user does,
    // with QY.INI's password or, after a password change the kill
    // interrupted and the start completed, the new one.
    Program(const QString &home, const QString &runtime, const QString &newPassword = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUILLARY_HOME", home);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QUILLARY_MESSAGES", "stdout");
        env.insert("QUILLARY_TEST_SEAM", "stdin");
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(QUILLARY_PROGRAM), {});
        for (const QString &password : {StoredPassword(IniFile(home + "QY.INI")), newPassword}) {
            if (!password.isEmpty() && send("open " + password) == "ok open")
                break;
        }
    }
    ~Program() { kill(); }

    // Sends a command and waits for its answer; empty when none came.
    QString send(const QString &command)
    {
        post(command);
        const QString name = command.section(' ', 0, 0);
        QDeadlineTimer deadline(30000);
        for (;;) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).chopped(1);
                output_ += line + '\n';
                if (line.startsWith("ok " + name) || line.startsWith("page ") || line.startsWith("failed ")
                    || line.startsWith("unknown "))
                    return line;
            }
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning)
                return QString();
            process_.waitForReadyRead(100);
        }
    }
    void post(const QString &command) { process_.write(command.toUtf8() + '\n'); }
    void kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process_.processId()), SIGKILL);
        process_.waitForFinished(10000);
    }
    QString output()
    {
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        return output_;
    }
    // A line of the process's /proc/<pid>/limits.
    QString limit(const QString &name) const
    {
        QFile limits(QStringLiteral("/proc/%1/limits").arg(process_.processId()));
        if (!limits.open(QIODevice::ReadOnly))
            return QString();
        for (const QByteArray &line : limits.readAll().split('\n'))
            if (line.startsWith(name.toUtf8()))
                return QString::fromUtf8(line).simplified();
        return QString();
    }

private:
    QProcess process_;
    QString output_;
};

// "page <yyyymmdd> <changed> <text>"
struct Page
{
    QString date;
    bool changed = false;
    QString text;
};
Page pageOf(const QString &line)
{
    Page page;
    page.date = line.section(' ', 1, 1);
    page.changed = line.section(' ', 2, 2) == "1";
    page.text = line.section(' ', 3).replace("\\n", "\n");
    return page;
}

QString textOfRtf(const QByteArray &rtf)
{
    QTextDocument document;
    RtfReader reader;
    return reader.Read(rtf, &document) ? document.toPlainText() : QStringLiteral("<unreadable>");
}

// Every entry of a diary with its text under the password QY.INI holds;
// "<damaged: ...>" for one that cannot be read.
QMap<QString, QString> entriesOf(const QString &home)
{
    const DiaryKey key(StoredPassword(IniFile(home + "QY.INI")));
    QMap<QString, QString> entries;
    const QStringList names = QDir(home + "Entries").entryList({"*.QYE"}, QDir::Files);
    for (const QString &name : names) {
        QByteArray plain;
        QString error;
        entries.insert(name.left(8), ReadEntryFile(home + "Entries/" + name, key, &plain, &error)
                                         ? textOfRtf(plain)
                                         : "<damaged: " + error + ">");
    }
    return entries;
}

// What a save or a kill must never leave behind.
QStringList leftovers(const QString &home)
{
    QStringList found;
    for (const QString &folder : {home, home + "Entries/"}) {
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            if (name.contains(".qytmp-") || name.endsWith(".newpw") || name.endsWith(".oldpw")
                || name == "PASSWORD.JNL" || name == "RESTORE.JNL")
                found << name;
        }
    }
    return found;
}
} // namespace

class TestKillRun : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(home_.isValid() && runtime_.isValid());
        home = home_.path() + '/';
        QFile ini(home + "QY.INI");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Opening Screen]\r\nshow=0\r\n");
    }

    // Once the diary's password is given, the program writes no core dump:
    // one would hold the key and the entries' text.
    void noCoreDumpWithAKeyLoaded()
    {
        QVERIFY(IniFile(home + "QY.INI").WriteString("Security", "Password", EncryptString("abc")));
        Program program(home, runtime_.path());
        QCOMPARE(program.send("show").section(' ', 0, 0), QString("page"));
        QCOMPARE(program.limit("Max core file size"), QString("Max core file size 0 0 bytes"));
    }

    void writingBeforeAKillComesBack()
    {
        Page shown;
        {
            Program program(home, runtime_.path());
            const QString typed = "an hour of writing, never saved";
            QCOMPARE(program.send("type " + typed), QString("ok type"));
            shown = pageOf(program.send("show"));
            QVERIFY(shown.changed);
            // This machine's own recovery file, outside the diary folder.
            SetProgramFolder(home);
            const QString recovery = RecoveryFolder() + shown.date + ".QYR";
            SetProgramFolder(QString());
            QVERIFY(!recovery.startsWith(home));
            // Written 3 s after the typing, flushed to the disk: as long as
            // any command may take on a machine whose disk is busy (the other
            // tests' syncfs and a build beside them took it past 10 s once).
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(recovery),
                                      qPrintable("no recovery file; the program said:\n" + program.output()
                                                 + program.send("show")),
                                      30000);
            program.kill();
        }
        QVERIFY(entriesOf(home).isEmpty()); // never saved

        Program again(home, runtime_.path());
        const Page back = pageOf(again.send("show"));
        QCOMPARE(back.date, shown.date);
        QCOMPARE(back.text, shown.text);
        QVERIFY(back.changed);
        QVERIFY2(again.output().contains("Quillary recovered writing for"), qPrintable(again.output()));
        QCOMPARE(again.send("save"), QString("ok save"));
        QCOMPARE(entriesOf(home).value(shown.date), shown.text);
        SetProgramFolder(home);
        QVERIFY(!QFile::exists(RecoveryFolder() + shown.date + ".QYR"));
        SetProgramFolder(QString());
    }

    // Rounds of typing, saving and moving between dates, with now and then
    // a password change; each round ends with a command in flight and a
    // SIGKILL after a random delay.  Afterwards every entry is the text it
    // had before that command or the text it was being saved with.
    void randomKillsDamageNothing()
    {
        const int rounds = qEnvironmentVariableIntValue("QUILLARY_KILL_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("QUILLARY_KILL_ROUNDS")
            : 60;
        QRandomGenerator random(20261212);
        QMap<QString, QString> saved; // what each date holds for certain
        int token = 0;
        int kills = 0;
        int damaged = 0;
        int passwordChanges = 0;
        QString newPassword; // of a change a kill interrupted
        for (int round = 0; round < rounds; ++round) {
            QMap<QString, QStringList> possible; // besides saved: a save in flight
            {
                Program program(home, runtime_.path());
                newPassword.clear();
                Page page = pageOf(program.send("show"));
                QVERIFY2(!page.date.isEmpty(), qPrintable(program.output()));
                if (page.changed) { // writing recovered from the round before
                    QCOMPARE(program.send("save"), QString("ok save"));
                    saved[page.date] = page.text;
                }
                const int steps = 1 + int(random.bounded(6));
                for (int step = 0; step < steps; ++step) {
                    const int what = int(random.bounded(10));
                    if (what < 5) {
                        QCOMPARE(program.send(QStringLiteral("type w%1 ").arg(++token)), QString("ok type"));
                        continue;
                    }
                    page = pageOf(program.send("show"));
                    const QString command = what < 7 ? "save" : what < 9 ? "next" : "prev";
                    QCOMPARE(program.send(command), "ok " + command);
                    if (page.changed)
                        saved[page.date] = page.text;
                }
                // The command the kill interrupts.
                page = pageOf(program.send("show"));
                QCOMPARE(program.send(QStringLiteral("type w%1 ").arg(++token)), QString("ok type"));
                page = pageOf(program.send("show"));
                const int last = int(random.bounded(10));
                if (last < 3) {
                    newPassword = QStringLiteral("PW%1").arg(++passwordChanges);
                    program.post("password " + newPassword);
                    possible[page.date] << page.text; // the change saves the page first
                } else {
                    program.post(last < 7 ? "save" : "next");
                    possible[page.date] << page.text;
                }
                QTest::qWait(int(random.bounded(60)));
                program.kill();
                ++kills;
            }
            // The next start settles an interrupted password change and
            // clears what the kill left; then it is killed again, idle.
            {
                Program program(home, runtime_.path(), newPassword);
                const QString shown = program.send("show");
                QVERIFY2(!shown.isEmpty(), qPrintable(program.output()));
                program.kill();
            }
            const QMap<QString, QString> now = entriesOf(home);
            QSet<QString> dates(saved.keyBegin(), saved.keyEnd());
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                dates.insert(it.key());
            for (const QString &date : std::as_const(dates)) {
                const QString found = now.value(date, "<missing>");
                const QString before = saved.value(date, "<missing>");
                if (found != before && !possible.value(date).contains(found)) {
                    ++damaged;
                    qWarning("round %d, %s: \"%s\", expected \"%s\" or one of \"%s\"", round, qPrintable(date),
                             qPrintable(found), qPrintable(before),
                             qPrintable(possible.value(date).join("\", \"")));
                }
                if (found == "<missing>")
                    saved.remove(date);
                else
                    saved[date] = found;
            }
            const QStringList left = leftovers(home);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        }
        qInfo("%d kills, %d entries damaged (%d password changes among them)", kills, damaged, passwordChanges);
        QCOMPARE(damaged, 0);
        QVERIFY(saved.size() > 0);
    }

    // Two copies started at once on a new diary: exactly one opens it, under
    // one id, one lock and one state folder, and the presence file it
    // writes carries the machine's one mark, the one its file holds.
    void doubleStartOpensOneCopy()
    {
        QTemporaryDir root;
        for (int round = 0; round < 20; ++round) {
            const QString base = root.path() + QStringLiteral("/%1/").arg(round);
            for (const char *sub : {"home", "runtime", "state", "config"})
                QVERIFY(QDir().mkpath(base + sub));
            QVERIFY(QFile::setPermissions(base + "runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // A diary without an id yet, whose opening message is off.
            QFile ini(base + "home/QY.INI");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Opening Screen]\r\nshow=0\r\n");
            ini.close();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QUILLARY_HOME", base + "home/");
            env.insert("XDG_RUNTIME_DIR", base + "runtime");
            env.insert("XDG_STATE_HOME", base + "state");
            env.insert("XDG_CONFIG_HOME", base + "config");
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("QUILLARY_MESSAGES", "stdout");
            env.insert("QUILLARY_TEST_SEAM", "stdin");
            QProcess copies[2];
            for (QProcess &copy : copies) {
                copy.setProcessEnvironment(env);
                copy.setProcessChannelMode(QProcess::MergedChannels);
            }
            copies[0].start(QStringLiteral(QUILLARY_PROGRAM), {});
            copies[1].start(QStringLiteral(QUILLARY_PROGRAM), {});
            // The one that finds the other running ends by itself; the other
            // answers commands once its window is up.
            QDeadlineTimer deadline(60000);
            while (copies[0].state() != QProcess::NotRunning && copies[1].state() != QProcess::NotRunning
                   && !deadline.hasExpired())
                QTest::qWait(50);
            const int ended = copies[0].state() == QProcess::NotRunning ? 0 : 1;
            QProcess &running = copies[1 - ended];
            QVERIFY2(running.state() == QProcess::Running, qPrintable(QStringLiteral("round %1: both ended").arg(round)));
            QVERIFY2(QString::fromUtf8(copies[ended].readAll()).contains("Quillary! is already running"),
                     qPrintable(QStringLiteral("round %1").arg(round)));
            running.write("show\n");
            QString answer;
            while (!answer.contains("page ") && running.waitForReadyRead(30000))
                answer += QString::fromUtf8(running.readAll());
            QVERIFY2(answer.contains("page "), qPrintable(answer));
            const QString id = IniFile(base + "home/QY.INI").ReadString("Diary", "Id", QString());
            QVERIFY(!id.isEmpty());
            const QStringList states = QDir(base + "state/quillary").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            QCOMPARE(states.size(), 1);
            QVERIFY2(states.first().startsWith(id + "-"), qPrintable(states.first() + " / " + id));
            QFile tagFile(base + "config/quillary/machine-tag");
            QVERIFY(tagFile.open(QIODevice::ReadOnly));
            const QByteArray tag = tagFile.readAll().trimmed();
            const QStringList presence = QDir(base + "home/Presence").entryList({"*.txt"}, QDir::Files);
            QCOMPARE(presence.size(), 1);
            QFile presenceFile(base + "home/Presence/" + presence.first());
            QVERIFY(presenceFile.open(QIODevice::ReadOnly));
            QVERIFY2(presenceFile.readAll().contains("Tag=" + tag + "\n"), qPrintable(QString::fromLatin1(tag)));
            running.write("quit\n");
            QVERIFY(running.waitForFinished(30000));
        }
    }

private:
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QString home;
};

QTEST_GUILESS_MAIN(TestKillRun)
#include "tst_killrun.moc"
