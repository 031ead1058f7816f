#pragma once

// A real, small file system for the tests of full and read-only disks: a
// tmpfs mounted on a temporary folder.  Mounting needs the right to mount
// (root, as in CI); without it, available() is false and the test skips the
// cases that need a real file system.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes)
    {
        if (!dir_.isValid())
            return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData())
            == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool available() const { return mounted_; }
    QString path() const { return dir_.path() + QLatin1Char('/'); }

    // Fills the file system with one file until a write fails: afterwards no
    // byte of data fits.  The filler can be removed to free the space again.
    void fill()
    {
        const int fd = ::open(QFile::encodeName(path() + QStringLiteral("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        static const char block[4096] = {};
        for (qsizetype size = sizeof block; size > 0; size /= 2)
            while (::write(fd, block, static_cast<size_t>(size)) == size) {
            }
        ::close(fd);
    }
    void freeSpace() { QFile::remove(path() + QStringLiteral("filler")); }

    bool setReadOnly(bool readOnly)
    {
        return ::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr,
                       MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), nullptr)
            == 0;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
