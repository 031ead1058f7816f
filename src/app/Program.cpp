#include "app/Program.h"

#include "base/TaskThreads.h"

#include "app/CommandLine.h"
#include "app/MainScreen.h"
#include "app/MessageBoxes.h"
#include "base/Language.h"
#include "base/Messages.h"
#include "base/ProgramFolder.h"
#include "base/MachineFolders.h"
#include "base/SyncIgnore.h"
#include "app/Printers.h"
#include "app/SingleInstance.h"
#include "app/TestSeam.h"
#include "base/Clock.h"
#include "output/EntryTextCache.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"
#include "store/EntryManifest.h"
#include "base/Version.h"
#include "store/IniConflicts.h"
#include "store/OpeningPassword.h"
#include "store/PasswordChange.h"

#include <QApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The show state the program was started with.  Linux passes none to a
// process, so the X toolkits' "-iconic" (and "--minimized") ask for it.
bool startedMinimized(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-iconic" || arg == "--minimized" || arg == "--minimised")
            return true;
    }
    return false;
}
// A request to end the program from outside (SIGTERM, SIGHUP at logout)
// closes the main window the ordinary way, so the shown entry is saved.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

void closeOnSignals(TMainScreen *mainScreen)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, mainScreen);
    QObject::connect(notifier, &QSocketNotifier::activated, mainScreen, [mainScreen] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &byte, 1);
        mainScreen->close();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
} // namespace

static void ShowWindowInFront(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

int RunProgram(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (IsCommandLine(arguments)) {
        if (CommandNeedsPages(arguments)) {
            // Pages are laid out without a window: a terminal may have no display.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            InstallTranslations();
            return RunCommandLine(arguments);
        }
        // The command line speaks the language the windows speak.
        QCoreApplication app(argc, argv);
        InstallTranslations();
        return RunCommandLine(arguments);
    }
    const bool minimized = startedMinimized(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillary"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    // The desktop entry the package installs (packaging/), so the desktop
    // shows the window under the program's own icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.quillary"));
    // The system's language or the one chosen on this machine, before any
    // window or message; a right-to-left one mirrors every window.
    InstallTranslations();
    // QUILLARY_MESSAGES=stdout prints every message instead of showing it
    // and takes its default answer: for scripts and for the tests that run
    // the program as a whole.
    if (qgetenv("QUILLARY_MESSAGES") == "stdout")
        PrintMessages();
    else
        InstallMessageBoxes();

    // The printers are asked for when the user first prints: asking loads
    // the print system's libraries, which a session that never prints
    // would carry all along (about 3 MB).

    // An installed program keeps its diary in ~/Quillary, made at the first
    // start; the lock below lies in it.
    QString folderError;
    if (!CreateProgramFolder(&folderError)) {
        ShowError(QCoreApplication::translate("Program", "Quillary! cannot open the diary: %1").arg(folderError));
        return 0;
    }

    // One copy per diary folder, decided before anything is written: two
    // copies started at once must not both give the diary an id.
    if (AlreadyRunning()) {
        AskRunningCopyToShow();
        ShowInformation(QCoreApplication::translate("Program", "Quillary! is already running"));
        return 0;
    }
    // The diary's id keys this machine's own folders for it; a diary that
    // cannot take one (a read-only stick) is known by its path alone.
    EnsureDiaryId(nullptr);
    QCoreApplication::processEvents();
    // What an older version kept for itself in the diary folder (recovery
    // files, its lock, temporary files) may be another machine's: it moves
    // out of the synced folder, unread, once.
    if (const int moved = MoveOlderMachineFiles())
        ShowInformation(QCoreApplication::translate("Program",
                                                    "Quillary! moved %n file(s) that an older version kept for "
                                                    "itself out of the diary folder, into %1. Nothing was deleted.",
                                                    nullptr, moved)
                            .arg(LeftoversFolder()));

    // A password change that a crash interrupted is completed or undone
    // first, while this copy alone holds the diary: the prompt below reads
    // the password from QY.INI and the main window reads entries.
    QString recoveryError;
    QStringList keptByRestore;
    if (!FinishInterruptedRestore(&recoveryError, &keptByRestore)) {
        ShowError(QCoreApplication::translate("Program", "Quillary! cannot open the diary: %1").arg(recoveryError));
        return 0;
    }
    if (!keptByRestore.isEmpty())
        ShowInformation(QCoreApplication::translate("Program",
                                                    "A restore that was interrupted is complete. %n file(s) that "
                                                    "arrived from another machine during it are kept as other "
                                                    "versions: %1",
                                                    nullptr, int(keptByRestore.size()))
                            .arg(keptByRestore.join(QStringLiteral(", "))));
    QStringList keptByChange;
    if (!RecoverPasswordChange(&recoveryError, &keptByChange)) {
        ShowError(QCoreApplication::translate("Program", "Quillary! cannot open the diary: %1").arg(recoveryError));
        return 0;
    }
    if (!keptByChange.isEmpty())
        ShowInformation(QCoreApplication::translate("Program",
                                                    "A password change that was interrupted is complete. %n file(s) "
                                                    "that arrived from another machine during it are kept as other "
                                                    "versions: %1",
                                                    nullptr, int(keptByChange.size()))
                            .arg(keptByChange.join(QStringLiteral(", "))));

    ListenForTestCommands();
    // A sync tool's conflict copy of QY.INI may hold the password the
    // entries are under: offered before the diary is opened without it.
    if (!SettleSecurityConflicts())
        return 0;
    // Any other conflict copy of QY.INI comes in key by key.
    MergeIniConflictCopies();
    // Names this machine keeps for itself stay out of a Syncthing folder,
    // for the older versions that other machines may still run.
    QString ignoreError;
    const QString ignoreFile = AddDiarySyncIgnoreLines(&ignoreError);
    if (!ignoreFile.isEmpty())
        ShowInformation(QCoreApplication::translate("Program",
                                                    "The diary is in a Syncthing folder: Quillary! added the files "
                                                    "each machine keeps for itself to %1, so that they are not "
                                                    "synced.")
                            .arg(ignoreFile));
    DiaryKey key;
    // Strongly encrypted entries under a QY.INI that names no strong
    // encryption: its settings come back, proven, or the diary is only read.
    const bool settingsWhole = SettleMissingStrongSecurity(&key);
    if (!key.IsStrong() && !AskOpeningPassword(&key))
        return 0;
    if (key.kind() != DiaryKey::Kind::None || !ReadStoredPassword().isEmpty())
        KeepKeysOutOfCoreDumps();

    // Entry files put back from an older copy or deleted since this
    // machine's last look are named before the diary opens.
    if (key.IsStrong() && settingsWhole) {
        const QString changed = ManifestCheckText(CheckEntryManifest(key));
        if (!changed.isEmpty())
            ShowInformation(changed);
    }

    TMainScreen mainScreen;
    if (key.IsStrong())
        mainScreen.StrongKey = key;
    if (!settingsWhole)
        mainScreen.OpenReadOnly(QCoreApplication::translate(
            "Program", "The diary is open read-only: QY.INI lost its strong encryption settings."));
    mainScreen.StartMinimized = minimized;
    if (!mainScreen.FormCreate())
        return 0;
    closeOnSignals(&mainScreen);
    ListenForOtherCopies(&mainScreen, [&mainScreen] { ShowWindowInFront(&mainScreen); });
    // The desktop session ending: the shown entry goes to disk first.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &mainScreen,
                     [&mainScreen](QSessionManager &) { mainScreen.SaveButtonClick(); });
    if (minimized)
        mainScreen.showMinimized();
    else
        mainScreen.show();
    SetTestCommandWindow(&mainScreen);
    // Days that a sync tool left with two versions are told once the window is up.
    QTimer::singleShot(0, &mainScreen, [&mainScreen] { mainScreen.TellOtherVersionsAtStart(); });
    // Once the window is up, the entries' texts are read into memory in the
    // background, so that the first search need not read them.
    QFuture<void> filling;
    QTimer::singleShot(1000, &mainScreen, [&filling, &mainScreen] {
        const QDate today = Today();
        filling = QtConcurrent::run(&TaskThreads(), FillEntryTextCache, EarliestEntryDate(today),
                                    LatestEntryDate(today),
                                    mainScreen.EntryKey());
    });
    // Today's snapshot of the diary, made in the background as well; a
    // failure is told once.
    QFuture<QString> snapshot;
    QTimer::singleShot(1500, &mainScreen, [&snapshot, &mainScreen] {
        snapshot = QtConcurrent::run(&TaskThreads(), [] {
            QString error;
            return MakeSnapshot(Now(), false, nullptr, &error) == SnapshotResult::Failed ? error : QString();
        });
        auto *watcher = new QFutureWatcher<QString>(&mainScreen);
        QObject::connect(watcher, &QFutureWatcherBase::finished, &mainScreen, [watcher] {
            if (!watcher->result().isEmpty())
                ShowError(QCoreApplication::translate("Program", "Today's backup of the diary could not be made: %1")
                              .arg(watcher->result()));
            watcher->deleteLater();
        });
        watcher->setFuture(snapshot);
    });
    const int status = app.exec();
    StopFillingEntryTextCache();
    filling.waitForFinished();
    snapshot.waitForFinished();
    // The texts of a diary under a password are wiped, and the key with them.
    ForgetEntryTexts();
    return status;
}
