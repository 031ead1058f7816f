#include "app/SingleInstance.h"

#include "base/MachineFolders.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <vector>

namespace {
QString lockName;
std::vector<std::unique_ptr<QLockFile>> held;
QLocalServer *server = nullptr;
const QByteArray kShowRequest = "show\n";

// Takes one lock: false when another live copy holds it.  A lock that cannot
// be made at all (a read-only folder) does not stop the program.
bool take(const QString &name)
{
    auto lock = std::make_unique<QLockFile>(name);
    // Only a lock whose process is gone is stale, however old it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held.push_back(std::move(lock));
        return true;
    }
    return lock->error() != QLockFile::LockFailedError;
}
} // namespace

QString InstanceLockFile()
{
    if (!lockName.isEmpty())
        return lockName;
    return MachineLockFileName();
}

void SetInstanceLockFile(const QString &fileName)
{
    lockName = fileName;
}

bool AlreadyRunning()
{
    // One copy per diary on this machine.  Copies on other machines are
    // never refused: they show in the diary's presence files instead.
    if (take(InstanceLockFile()))
        return false;
    held.clear();
    return true;
}

void ReleaseInstanceLock()
{
    held.clear();
}

QString InstanceSocketName()
{
    return InstanceLockFile() + QStringLiteral(".socket");
}

bool ListenForOtherCopies(QObject *owner, std::function<void()> show)
{
    delete server;
    server = new QLocalServer(owner);
    QObject::connect(server, &QObject::destroyed, [] { server = nullptr; });
    // Only the copy that holds the lock gets here: a socket file still there
    // is a dead copy's.
    QLocalServer::removeServer(InstanceSocketName());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(InstanceSocketName()))
        return false;
    QObject::connect(server, &QLocalServer::newConnection, server, [show] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, show] {
                if (socket->readAll().contains(kShowRequest))
                    show();
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

bool AskRunningCopyToShow()
{
    QLocalSocket socket;
    socket.connectToServer(InstanceSocketName());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(kShowRequest);
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}
