#pragma once

// For the targets whose readers take a file name: one folder for the
// process, in memory when the system has /dev/shm, so that writing an input
// and the readers' synced replacements cost little.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

inline QString FuzzFile(const QString &name)
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return std::make_unique<QTemporaryDir>(base + QStringLiteral("/quillary-fuzz-XXXXXX"));
    }();
    return folder->filePath(name);
}

inline bool WriteFuzzFile(const QString &fileName, const uint8_t *data, size_t size)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}
