#pragma once

// Icon files made by independent writers for the reader's tests: ImageMagick
// writes icon files, the MinGW resource compiler and linker build a DLL with
// icon resources.  Both come from Debian packages (scripts/install-deps).

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

namespace iconfixtures {

// Runs a program in a folder; an empty text when it ran and exited with 0,
// else what went wrong.
inline QString Run(const QString &folder, const QString &program, const QStringList &arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed (see scripts/install-deps)");
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(path, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// An icon file of solid squares, one image per (side, colour), written by
// ImageMagick into folder/name.
inline QString MakeIcoFile(const QString &folder, const QString &name, const QList<QPair<int, QString>> &images)
{
    QStringList arguments;
    for (const auto &image : images) {
        arguments << QStringLiteral("-size") << QStringLiteral("%1x%1").arg(image.first)
                  << QStringLiteral("xc:") + image.second;
    }
    arguments << name;
    return Run(folder, QStringLiteral("convert"), arguments);
}

inline QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace iconfixtures
