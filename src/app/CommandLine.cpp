#include "app/CommandLine.h"

#include "base/Clock.h"
#include "base/MachineFolders.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"
#include "base/Version.h"
#include "app/SingleInstance.h"
#include "migrate/DiaryExport.h"
#include "migrate/DiaryImport.h"
#include "output/EntryExport.h"
#include "store/Backups.h"
#include "output/EntrySearch.h"
#include "output/DiaryStatistics.h"
#include "output/EntryTextCache.h"
#include "output/OnThisDay.h"
#include "output/Tags.h"
#include "richtext/RtfPlainText.h"
#include "store/EntryFiles.h"
#include "store/EntryVersions.h"
#include "base/IniFile.h"
#include "store/DiaryKey.h"
#include "store/IniConflicts.h"
#include "store/KeySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <csignal>
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

// The context of the command line's texts.
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int Done = 0;
constexpr int NothingFound = 1;
constexpr int CannotOpen = 2;
constexpr int UsageError = 64;
constexpr int CannotReadSource = 66;
constexpr int CannotMakeFolder = 73;
constexpr int DiaryInUse = 75;

// The text of --help (and after a wrong argument), in the language the program speaks.
QString Usage()
{
    const QString pieces[] = {
        //: The command line's --help: the options and the words in capitals stay as they are.
        CommandLine::tr("Usage: quillary [--home DIR] COMMAND ...\n"
                        "       quillary [-iconic]                 open the diary's window"),
        QString(),
        //: The command line's --help: a heading above the commands.
        CommandLine::tr("Commands that only read the diary (they may run while the window is open):"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  search [--whole-words] TEXT   every entry holding TEXT: yyyy-mm-dd<TAB>a line around it"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  search --tag NAME [--tag NAME] [[--whole-words] TEXT]\n"
                        "                                every entry holding all the tags NAME (and TEXT, when\n"
                        "                                given), as search prints them: the line around TEXT, or\n"
                        "                                around the first tag"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  tags                          every tag written in the entries (a word written with #):\n"
                        "                                #tag<TAB>its entries<TAB>the date of its last (yyyy-mm-dd),\n"
                        "                                the most used first, then by name"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  show [--all] DATE             the text of the entry of DATE (--all: and of its\n"
                        "                                other versions, each under a line naming it)"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  list [FROM [TO]]              the dates that have entries"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  list --tag NAME [--tag NAME] [FROM [TO]]\n"
                        "                                the dates of the entries holding all the tags NAME"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  list --conflicts              the other versions sync engines kept beside entries\n"
                        "                                (search looks in them too)"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  onthisday [DATE]              the entries of DATE's day in earlier years (default:\n"
                        "                                today), newest first: yyyy-mm-dd<TAB>N years ago<TAB>its\n"
                        "                                first line; 29 February shows on 28 February of other\n"
                        "                                years"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  stats [--year YYYY]           the diary's figures, one \"name: value\" a line: entries,\n"
                        "                                words (and in each year), words per entry, the longest\n"
                        "                                and the current run of days written, the month and\n"
                        "                                weekday written most, the first and last entry; with\n"
                        "                                --year, of that year's entries only"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  export [--from DATE] [--to DATE] [--format rtf|txt|md|html|jrnl] DIR\n"
                        "                                writes entries into DIR as yyyymmdd.RTF (as the window's\n"
                        "                                export does), as UTF-8 text, yyyymmdd.txt, as Markdown\n"
                        "                                daily notes, yyyy-mm-dd.md with pictures in attachments/,\n"
                        "                                as one HTML book, Diary.html, or as a jrnl journal,\n"
                        "                                journal.txt; a DIR that is not there is made"),
        QString(),
        //: The command line's --help: a heading above the commands.
        CommandLine::tr("A command that writes the diary (it refuses while the window has the diary open):"),
        //: The command line's --help: the command, its options and the words in capitals stay as they are;
        //: the description begins in column 33, and so do its further lines.
        CommandLine::tr("  import [--dry-run] [--from rednotebook|jrnl|dayone|minidiary|markdown] PATH\n"
                        "                                brings in another program's diary: a RedNotebook data\n"
                        "                                folder, a jrnl JSON export, journal file or folder, a Day\n"
                        "                                One JSON export (.zip), a Mini Diary JSON export, or a\n"
                        "                                folder of daily Markdown notes (YYYY-MM-DD.md); the format\n"
                        "                                is guessed from PATH without --from.  It prints what it\n"
                        "                                finds; --dry-run stops there.  A snapshot is made first,\n"
                        "                                and a second import of the same source adds nothing"),
        QString(),
        //: The command line's --help: --home, DIR and QUILLARY_HOME stay as they are.
        CommandLine::tr("Dates are written 2024-03-05. The diary is the one of --home DIR, else QUILLARY_HOME, else\n"
                        "the one the window opens. With a password, it is read from the terminal (or from the first\n"
                        "line of standard input when that is no terminal)."),
        QString(),
        //: The command line's --help: the options stay as they are.
        CommandLine::tr("  --help       this text\n"
                        "  --version    the program's version"),
        QString(),
        //: The command line's --help: the numbers are the program's exit status, and the words
        //: in parentheses and capitals name its commands and arguments.
        CommandLine::tr("Exit status: 0 done, 1 nothing found (search, tags, list --tag, onthisday, stats), no such entry (show)\n"
                        "or nothing new to import, 2 wrong password, unreadable diary, an entry not read (stats,\n"
                        "tags: the figures are without it) or not written, 64 wrong arguments, 66 a PATH to import\n"
                        "that holds no diary Quillary reads (or more than an import reads, or a zip bomb), 73 an export folder that is not there and cannot be\n"
                        "made, 75 the diary open in the window (import)."),
    };
    QString text;
    for (const QString &piece : pieces)
        text += piece + QLatin1Char('\n');
    return text;
}

void Print(FILE *file, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
}

// A message to the person at the terminal, after the program's name.
void Tell(FILE *err, const QString &message)
{
    Print(err, QStringLiteral("quillary: %1\n").arg(message));
}

int UsageFailure(FILE *err, const QString &why)
{
    Tell(err, why);
    Print(err, Usage());
    return UsageError;
}

bool ParseDate(const QString &text, QDate *date)
{
    *date = QDate::fromString(text, Qt::ISODate);
    return date->isValid() && text.size() == 10;
}

namespace {
termios savedTerminal{};

// What a signal does while the password is typed: the terminal as it was,
// then the signal's own end of the process.
void restoreEchoAndStop(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    ::raise(signal);
}
} // namespace

// A line typed at the terminal without echo, or the first line of what is
// piped in.
QString ReadPassword(FILE *err)
{
    std::string line;
    if (::isatty(STDIN_FILENO)) {
        //: The command line's prompt for the diary's password (or passphrase).
        Print(err, CommandLine::tr("Password: "));
        std::fflush(err);
        const bool quiet = ::tcgetattr(STDIN_FILENO, &savedTerminal) == 0;
        struct sigaction previous = {};
        if (quiet) {
            termios silent = savedTerminal;
            silent.c_lflag &= ~tcflag_t(ECHO);
            // Ctrl-C at the prompt gives the terminal its echo back first.
            struct sigaction restore = {};
            restore.sa_handler = restoreEchoAndStop;
            sigemptyset(&restore.sa_mask);
            restore.sa_flags = SA_RESETHAND;
            ::sigaction(SIGINT, &restore, &previous);
            ::sigaction(SIGTERM, &restore, nullptr);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        }
        std::getline(std::cin, line);
        if (quiet) {
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
            ::sigaction(SIGINT, &previous, nullptr);
            ::signal(SIGTERM, SIG_DFL);
        }
        std::fputs("\n", err);
    } else {
        std::getline(std::cin, line);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

// The key of the entry files: the password (or the passphrase of a strongly
// encrypted diary) asked for when the diary has one; false when the one
// given is wrong or the diary's settings cannot be used.
bool OpenDiary(FILE *err, DiaryKey *key)
{
    if (QFileInfo::exists(JournalsFolder() + QStringLiteral("PASSWORD.JNL"))) {
        Tell(err, CommandLine::tr("a change of the diary's password is unfinished; start the window once to "
                                  "complete it"));
        return false;
    }
    const DiarySecurity security = ReadDiarySecurity(IniFile(ProgramFolder() + QStringLiteral("QY.INI")));
    if (!security.error.isEmpty()) {
        Tell(err, CommandLine::tr("cannot open the diary: %1").arg(security.error));
        return false;
    }
    // The same gate as the window's: nothing is read or written under a key
    // that is not the entries' own.
    if (const QString gap = ProtectionGap(); !gap.isEmpty()) {
        Tell(err, CommandLine::tr("cannot open the diary: %1. Start the window once to take the settings back; "
                                  "nothing was written")
                      .arg(gap));
        return false;
    }
    if (!security.strong && security.password.isEmpty()) {
        *key = DiaryKey();
        return true;
    }
    if (security.strong) {
        if (const QString changed = ChangedKeySettings(security.parameters); !changed.isEmpty()) {
            Tell(err, CommandLine::tr("cannot open the diary: %1").arg(changed));
            return false;
        }
    }
    KeepKeysOutOfCoreDumps();
    QString typed = ReadPassword(err);
    if (security.strong) {
        QString error;
        *key = DiaryKey::Derive(typed, security.parameters, &error);
        WipeString(typed);
        if (key->IsStrong())
            return true;
    } else if (typed == security.password) {
        *key = DiaryKey(security.password);
        return true;
    }
    if (security.strong && (LimitsAboveProgram(security.parameters) || LimitsBelowProgram(security.parameters)))
        Tell(err, CommandLine::tr("wrong password, or the key settings in QY.INI (OpsLimit, MemLimit) differ "
                                  "from the program's"));
    else
        Tell(err, CommandLine::tr("wrong password"));
    return false;
}

QDate FirstEntry()
{
    return EarliestEntryDate(Today());
}
QDate LastEntry()
{
    return LatestEntryDate(Today());
}

// Takes every "--tag NAME" out of the arguments; false, with the reason,
// when a NAME is missing or no tag.
bool TakeTags(QStringList *args, QStringList *tags, QString *why)
{
    for (qsizetype i = 0; i < args->size();) {
        if (args->at(i) != QLatin1String("--tag")) {
            ++i;
            continue;
        }
        if (i + 1 >= args->size()) {
            *why = CommandLine::tr("--tag needs a NAME");
            return false;
        }
        const QString name = TagName(args->at(i + 1));
        if (name.isEmpty()) {
            *why = CommandLine::tr("%1 is no tag: a tag is one word of letters, digits, - and _, with a letter")
                       .arg(args->at(i + 1));
            return false;
        }
        *tags << name;
        args->remove(i, 2);
    }
    return true;
}

// The entries holding all the tags, with the unreadable ones named on err.
QList<EntryMatches> TaggedEntries(const QDate &first, const QDate &last, const QStringList &tags,
                                  const DiaryKey &key, FILE *err, bool *unreadable)
{
    QList<EntryMatches> found;
    for (const EntryMatches &m : EntriesWithTags(first, last, key, tags, true)) {
        if (!m.error.isEmpty()) {
            Tell(err, m.error);
            *unreadable = true;
            continue;
        }
        found << m;
    }
    return found;
}

int Search(QStringList args, FILE *out, FILE *err)
{
    QStringList tags;
    QString why;
    if (!TakeTags(&args, &tags, &why))
        return UsageFailure(err, why);
    bool whole = false;
    if (!args.isEmpty() && args.first() == QLatin1String("--whole-words")) {
        whole = true;
        args.removeFirst();
    }
    if (!tags.isEmpty() && args.isEmpty() && !whole) {
        // The entries of the tags, each with the line around its first.
        DiaryKey key;
        if (!OpenDiary(err, &key))
            return CannotOpen;
        bool unreadable = false;
        const QList<EntryMatches> found = TaggedEntries(QDate(1, 1, 1), QDate(9999, 12, 31), tags, key, err, &unreadable);
        for (const EntryMatches &m : found)
            Print(out, m.date.toString(Qt::ISODate) + QLatin1Char('\t') + m.snippet + QLatin1Char('\n'));
        return !found.isEmpty() ? Done : unreadable ? CannotOpen : NothingFound;
    }
    if (args.size() != 1 || args.first().isEmpty())
        return UsageFailure(err, CommandLine::tr("search needs one TEXT"));
    DiaryKey password;
    if (!OpenDiary(err, &password))
        return CannotOpen;
    if (!tags.isEmpty()) {
        // The entries holding the tags and the text: the text's line.
        bool unreadable = false;
        QSet<QDate> tagged;
        for (const EntryMatches &m :
             TaggedEntries(QDate(1, 1, 1), QDate(9999, 12, 31), tags, password, err, &unreadable))
            tagged.insert(m.date);
        int found = 0;
        for (const EntryMatches &m :
             FindAllEntries(QDate(1, 1, 1), QDate(9999, 12, 31), args.first(), password, whole)) {
            if (!m.error.isEmpty() || m.otherVersion || !tagged.contains(m.date))
                continue; // (the unreadable ones are named above)
            ++found;
            Print(out, m.date.toString(Qt::ISODate) + QLatin1Char('\t') + m.snippet + QLatin1Char('\n'));
        }
        return found > 0 ? Done : unreadable ? CannotOpen : NothingFound;
    }
    // Every other version is searched, whatever its date: one dated before
    // the first entry or after the last widens the range.
    QDate first = FirstEntry();
    QDate last = LastEntry();
    for (const OtherVersion &version : EveryOtherVersion() + EverySetAsideVersion()) {
        if (!first.isValid() || version.date < first)
            first = version.date;
        if (!last.isValid() || version.date > last)
            last = version.date;
    }
    int found = 0;
    for (const EntryMatches &m : FindAllEntries(first, last, args.first(), password, whole)) {
        if (!m.error.isEmpty()) {
            Tell(err, m.error);
            continue;
        }
        ++found;
        // A picture is named as show names it, not by the page's object mark.
        const QString snippet = QString(m.snippet).replace(QChar(QChar::ObjectReplacementCharacter),
                                                           QStringLiteral("[picture]"));
        Print(out, m.date.toString(Qt::ISODate) + QLatin1Char('\t') + snippet
                       + (m.otherVersion ? QStringLiteral(" (other version)") : QString()) + QLatin1Char('\n'));
    }
    return found > 0 ? Done : NothingFound;
}


int Show(QStringList args, FILE *out, FILE *err)
{
    // --all: the other versions of the day too, each under a line naming it.
    const bool all = args.removeAll(QStringLiteral("--all")) > 0;
    QDate date;
    if (args.size() != 1 || !ParseDate(args.first(), &date))
        return UsageFailure(err, CommandLine::tr("show needs one DATE, as 2024-03-05"));
    DiaryKey password;
    if (!OpenDiary(err, &password))
        return CannotOpen;
    // The versions set aside too: a text turned down stays readable.
    const QList<OtherVersion> others = all ? OtherVersionsOf(date) + SetAsideVersionsOf(date) : QList<OtherVersion>();
    if (!EntryFileExists(date) && others.isEmpty()) {
        Tell(err, CommandLine::tr("no entry for %1").arg(date.toString(Qt::ISODate)));
        return NothingFound;
    }
    QByteArray rtf;
    QString error;
    int status = Done;
    if (EntryFileExists(date)) {
        if (all)
            Print(out, QStringLiteral("--- %1\n").arg(QFileInfo(EntryFileName(date)).fileName()));
        if (ReadEntryFile(EntryFileName(date), password, &rtf, &error)) {
            // What the page's reader cannot read whole is named as the page
            // names it, after what it could read.
            QString fault;
            Print(out, EntryAsText(rtf, &fault));
            if (!fault.isEmpty()) {
                Tell(err, CommandLine::tr("%1 cannot be read: %2").arg(EntryFileName(date), fault));
                status = CannotOpen;
            }
        } else {
            Tell(err, error);
            status = CannotOpen;
        }
    }
    for (const OtherVersion &version : others) {
        QString naming;
        if (version.setAside) {
            //: The line of "show --all" above a version of the day that was set aside: its file, and where
            //: and when it was saved.
            naming = CommandLine::tr("--- %1 (set aside, %2)");
        } else {
            //: The line of "show --all" above another version of the day: its file, and where and when it
            //: was saved.
            naming = CommandLine::tr("--- %1 (other version, %2)");
        }
        Print(out, naming.arg(version.copy.fileName, SavedWhere(version)) + QLatin1Char('\n'));
        if (ReadOtherVersion(version, password, &rtf, &error)) {
            QString fault;
            Print(out, EntryAsText(rtf, &fault));
            if (!fault.isEmpty()) {
                Tell(err, CommandLine::tr("%1 cannot be read: %2").arg(version.copy.fileName, fault));
                status = CannotOpen;
            }
        } else {
            Tell(err, error);
            status = CannotOpen;
        }
    }
    return status;
}

int List(QStringList args, FILE *out, FILE *err)
{
    if (args.contains(QStringLiteral("--conflicts"))) {
        args.removeAll(QStringLiteral("--conflicts"));
        if (!args.isEmpty())
            return UsageFailure(err, CommandLine::tr("list --conflicts takes nothing more"));
        // Names only: nothing is read or deciphered.
        const QList<OtherVersion> versions = EveryOtherVersion();
        for (const OtherVersion &version : versions)
            Print(out, version.date.toString(Qt::ISODate) + QLatin1Char('\t') + version.copy.fileName + QLatin1Char('\t')
                           + (version.machine.isEmpty() ? QStringLiteral("-") : version.machine) + QLatin1Char('\t')
                           + version.saved.toString(QStringLiteral("yyyy-MM-ddTHH:mm")) + QLatin1Char('\n'));
        return versions.isEmpty() ? NothingFound : Done;
    }
    QStringList tags;
    QString why;
    if (!TakeTags(&args, &tags, &why))
        return UsageFailure(err, why);
    if (args.size() > 2)
        return UsageFailure(err, CommandLine::tr("list takes at most FROM and TO"));
    QDate from = FirstEntry();
    QDate to = LastEntry();
    if (args.size() > 0 && !ParseDate(args[0], &from))
        return UsageFailure(err, CommandLine::tr("FROM is no date as 2024-03-05"));
    if (args.size() > 1 && !ParseDate(args[1], &to))
        return UsageFailure(err, CommandLine::tr("TO is no date as 2024-03-05"));
    if (!tags.isEmpty()) {
        // The tags are in the entries' texts: they are read, under the password.
        DiaryKey key;
        if (!OpenDiary(err, &key))
            return CannotOpen;
        bool unreadable = false;
        const QList<EntryMatches> found =
            from.isValid() && to.isValid() ? TaggedEntries(from, to, tags, key, err, &unreadable) : QList<EntryMatches>();
        for (const EntryMatches &m : found)
            Print(out, m.date.toString(Qt::ISODate) + QLatin1Char('\n'));
        return !found.isEmpty() ? Done : unreadable ? CannotOpen : NothingFound;
    }
    // The dates come from the files' names: nothing is read or deciphered.
    for (QDate date = from; date.isValid() && date <= to; date = date.addDays(1))
        if (EntryFileExists(date))
            Print(out, date.toString(Qt::ISODate) + QLatin1Char('\n'));
    return Done;
}

int TagsCommand(const QStringList &args, FILE *out, FILE *err)
{
    if (!args.isEmpty())
        return UsageFailure(err, CommandLine::tr("tags takes nothing more"));
    DiaryKey key;
    if (!OpenDiary(err, &key))
        return CannotOpen;
    QStringList unreadable;
    // As the Tags window counts them, in its first order.
    const QList<TagSummary> tags =
        DiaryTags(QDate(1, 1, 1), QDate(9999, 12, 31), key, TagOrder::ByUse, &unreadable);
    for (const QString &error : std::as_const(unreadable))
        Tell(err, error);
    for (const TagSummary &tag : tags)
        Print(out, QLatin1Char('#') + tag.name + QLatin1Char('\t') + QString::number(tag.entries) + QLatin1Char('\t')
                       + tag.last.toString(Qt::ISODate) + QLatin1Char('\n'));
    return !unreadable.isEmpty() ? CannotOpen : tags.isEmpty() ? NothingFound : Done;
}

int Export(QStringList args, FILE *out, FILE *err)
{
    QDate from = FirstEntry();
    QDate to = LastEntry();
    ExportFormat format = ExportFormat::Rtf;
    QString folder;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--from") || arg == QLatin1String("--to")) {
            QDate *date = arg == QLatin1String("--from") ? &from : &to;
            if (args.isEmpty() || !ParseDate(args.takeFirst(), date))
                return UsageFailure(err, CommandLine::tr("%1 needs a DATE, as 2024-03-05").arg(arg));
        } else if (arg == QLatin1String("--format")) {
            if (!ExportFormatFromKey(args.isEmpty() ? QString() : args.takeFirst(), &format))
                return UsageFailure(err, CommandLine::tr("--format is rtf, txt, md, html or jrnl"));
        } else if (arg.startsWith(QLatin1String("--")) || !folder.isEmpty()) {
            return UsageFailure(err, CommandLine::tr("export does not know %1").arg(arg));
        } else {
            folder = arg;
        }
    }
    if (folder.isEmpty())
        return UsageFailure(err, CommandLine::tr("export needs a DIR"));
    // A folder that is not there yet is made, as a file manager's copy would.
    if (!QFileInfo(folder).isDir() && (QFileInfo::exists(folder) || !QDir().mkpath(folder))) {
        Tell(err, CommandLine::tr("%1 is no folder and cannot be made one").arg(folder));
        return CannotMakeFolder;
    }
    DiaryKey password;
    if (!OpenDiary(err, &password))
        return CannotOpen;
    const ExportResult result = ExportDiary(format, from, to, folder, password);
    const int written = result.written;
    const QStringList &failed = result.failed;
    for (const QString &failure : std::as_const(failed))
        Tell(err, failure);
    const QString book = ExportBookName(format);
    Print(out, CommandLine::tr("%n entries written to %1", nullptr, written)
                       .arg(book.isEmpty() || written == 0 ? QDir(folder).absolutePath()
                                                           : QDir(folder).absoluteFilePath(book))
                   + QLatin1Char('\n'));
    return failed.isEmpty() ? Done : CannotOpen;
}

int OnThisDayCommand(const QStringList &args, FILE *out, FILE *err)
{
    QDate day = Today();
    if (args.size() > 1 || (args.size() == 1 && !ParseDate(args.first(), &day)))
        return UsageFailure(err, CommandLine::tr("onthisday takes at most a DATE, as 2024-03-05"));
    DiaryKey key;
    if (!OpenDiary(err, &key))
        return CannotOpen;
    QStringList errors;
    const QList<EarlierEntry> entries = EntriesOnThisDay(day, key, 1, &errors);
    for (const QString &error : std::as_const(errors))
        Tell(err, error);
    for (const EarlierEntry &entry : entries)
        Print(out, entry.date.toString(Qt::ISODate) + QLatin1Char('\t') + YearsAgoText(entry.yearsAgo)
                       + QLatin1Char('\t') + entry.beginning + QLatin1Char('\n'));
    return entries.isEmpty() ? (errors.isEmpty() ? NothingFound : CannotOpen) : Done;
}

int StatsCommand(QStringList args, FILE *out, FILE *err)
{
    int year = 0;
    if (args.size() == 2 && args.first() == QLatin1String("--year")) {
        bool number = false;
        year = args.last().toInt(&number);
        if (!number || args.last().size() != 4 || year < 1)
            year = -1;
        args.clear();
    }
    if (!args.isEmpty() || year < 0)
        return UsageFailure(err, CommandLine::tr("stats takes only --year YYYY, as --year 2024"));
    DiaryKey key;
    if (!OpenDiary(err, &key))
        return CannotOpen;
    QStringList unreadable;
    const QDate first = year ? QDate(year, 1, 1) : QDate(1, 1, 1);
    const QDate last = year ? QDate(year, 12, 31) : QDate(9999, 12, 31);
    const DiaryFigures figures = FiguresOf(CountDiaryWords(first, last, key, &unreadable), Today());
    for (const QString &error : std::as_const(unreadable))
        Tell(err, error);
    Print(out, FigureLines(figures, year == 0).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return !unreadable.isEmpty() ? CannotOpen : figures.entries == 0 ? NothingFound : Done;
}

int Import(QStringList args, FILE *out, FILE *err)
{
    bool dryRun = false;
    ImportFormat format = ImportFormat::None;
    QString path;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == QLatin1String("--dry-run")) {
            dryRun = true;
        } else if (arg == QLatin1String("--from")) {
            format = ImportFormatFromKey(args.isEmpty() ? QString() : args.takeFirst());
            if (format == ImportFormat::None)
                return UsageFailure(err, CommandLine::tr("--from is rednotebook, jrnl, dayone, minidiary or markdown"));
        } else if (arg.startsWith(QLatin1String("--")) || !path.isEmpty()) {
            return UsageFailure(err, CommandLine::tr("import does not know %1").arg(arg));
        } else {
            path = arg;
        }
    }
    if (path.isEmpty())
        return UsageFailure(err, CommandLine::tr("import needs a PATH"));
    // Writing: one program at a time writes a diary.  (A dry run reads.)
    if (!dryRun && AlreadyRunning()) {
        Tell(err, CommandLine::tr("the diary is open in Quillary's window; close it (or use File > Import "
                                  "Diary... there) and import again"));
        return DiaryInUse;
    }
    // A dry run too: the record of what came in before is sealed under the
    // diary's password.
    DiaryKey key;
    if (!OpenDiary(err, &key))
        return CannotOpen;
    const ImportPlan plan = PlanImport(ReadImportSource(path, format), key);
    Print(out, ImportSummary(plan));
    if (!plan.recordError.isEmpty()) {
        Tell(err, CommandLine::tr("%1; nothing was imported").arg(plan.recordError));
        return CannotOpen;
    }
    if (!plan.source.refused.isEmpty()) {
        Tell(err, plan.source.refused);
        return CannotReadSource;
    }
    if (plan.source.format == ImportFormat::None || (plan.source.pieces.isEmpty() && !plan.source.problems.isEmpty()))
        return CannotReadSource;
    if (plan.days.isEmpty())
        return NothingFound;
    if (dryRun)
        return Done;
    QString error;
    if (MakeSnapshot(Now(), true, nullptr, &error, QStringLiteral("before an import"))
        == SnapshotResult::Failed) {
        Tell(err, CommandLine::tr("nothing was imported: the diary as it is could not be kept in a snapshot "
                                  "first: %1")
                      .arg(error));
        return CannotOpen;
    }
    const ImportOutcome outcome = RunImport(plan, key, ImportFont());
    for (const QString &problem : outcome.problems)
        Tell(err, problem);
    for (const QString &failure : outcome.failed)
        Tell(err, failure);
    Print(out, CommandLine::tr("%n entries written", nullptr, outcome.written) + QLatin1Char('\n'));
    return outcome.failed.isEmpty() ? Done : CannotOpen;
}

} // namespace

bool CommandNeedsPages(const QStringList &arguments)
{
    for (const QString &arg : arguments)
        if (arg == QLatin1String("import") || arg == QLatin1String("export"))
            return true;
    return false;
}

bool IsCommandLine(const QStringList &arguments)
{
    // The toolkit's options that take a value ("-platform offscreen").
    static const QStringList withValue = {
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"), QStringLiteral("-qwindowgeometry"), QStringLiteral("-geometry"),
        QStringLiteral("-qwindowicon"), QStringLiteral("-qwindowtitle"), QStringLiteral("-title"),
        QStringLiteral("-style"), QStringLiteral("-stylesheet"), QStringLiteral("-session"),
        QStringLiteral("-display"), QStringLiteral("-name"), QStringLiteral("-qwindowtitle")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (withValue.contains(arg)) {
            ++i;
            continue;
        }
        if (arg == QLatin1String("-iconic") || arg == QLatin1String("--minimized")
            || arg == QLatin1String("--minimised") || arg == QLatin1String("-reverse"))
            continue;
        // Long options are the commands' ("--help", "--home DIR", and any
        // the program does not know, which get the usage).
        if (arg.startsWith(QLatin1String("--")) || arg == QLatin1String("-h"))
            return true;
        if (!arg.startsWith(QLatin1Char('-')))
            return true; // a command, or a word the window does not take
        // Options of the window (-iconic) and of the toolkit (-platform
        // offscreen) come before any command.
    }
    return false;
}

int RunCommandLine(const QStringList &arguments, FILE *out, FILE *err)
{
    KeepEntryTexts(false); // each text is read once, then printed
    QStringList args = arguments;
    while (!args.isEmpty() && args.first().startsWith(QLatin1Char('-'))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            Print(out, Usage());
            return Done;
        }
        if (option == QLatin1String("--version")) {
            Print(out, QStringLiteral("Quillary %1\n").arg(QString::fromLatin1(ProgramVersion)));
            return Done;
        }
        if (option == QLatin1String("--home")) {
            if (args.isEmpty())
                return UsageFailure(err, CommandLine::tr("--home needs a DIR"));
            const QString home = args.takeFirst();
            if (!QFileInfo(home).isDir()) {
                Tell(err, CommandLine::tr("%1 is no folder").arg(home));
                return CannotOpen;
            }
            SetProgramFolder(QDir(home).absolutePath());
            continue;
        }
        return UsageFailure(err, CommandLine::tr("unknown option %1").arg(option));
    }
    if (args.isEmpty())
        return UsageFailure(err, CommandLine::tr("no COMMAND"));
    const QString command = args.takeFirst();
    if (command == QLatin1String("search"))
        return Search(args, out, err);
    if (command == QLatin1String("show"))
        return Show(args, out, err);
    if (command == QLatin1String("list"))
        return List(args, out, err);
    if (command == QLatin1String("export"))
        return Export(args, out, err);
    if (command == QLatin1String("import"))
        return Import(args, out, err);
    if (command == QLatin1String("onthisday"))
        return OnThisDayCommand(args, out, err);
    if (command == QLatin1String("stats"))
        return StatsCommand(args, out, err);
    if (command == QLatin1String("tags"))
        return TagsCommand(args, out, err);
    return UsageFailure(err, CommandLine::tr("unknown command %1").arg(command));
}
