#pragma once

// Other word processors as independent readers and writers of RTF:
// LibreOffice ("soffice") and AbiWord ("abiword") open a file and write
// their own RTF of it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Whether the word processor is installed.
inline bool WordProcessorInstalled(const QString &program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The word processor's file of the given kind ("rtf", "html") of the RTF
// given; false with *error when it did not write one.
inline bool ConvertWith(const QString &program, const QByteArray &rtf, const QString &kind,
                        QByteArray *theirs, QString *error)
{
    const QString executable = QStandardPaths::findExecutable(program);
    QTemporaryDir dir;
    if (executable.isEmpty() || !dir.isValid()) {
        *error = program + QStringLiteral(" cannot be run");
        return false;
    }
    // What is no RTF is a web page (a source of a fixture).
    const QString input = dir.filePath(rtf.trimmed().startsWith("{\\rtf")
                                           ? QStringLiteral("entry.rtf")
                                           : QStringLiteral("entry.html"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
            *error = QStringLiteral("cannot write ") + input;
            return false;
        }
    }
    const QString outDir = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);
    const QString output = outDir + QStringLiteral("/entry.") + kind;
    QStringList arguments;
    if (program == QLatin1String("soffice")) {
        // A profile of its own, so a running office does not take the job.
        arguments << QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile"))
                  << QStringLiteral("--headless") << QStringLiteral("--convert-to") << kind
                  << QStringLiteral("--outdir") << outDir << input;
    } else {
        arguments << QStringLiteral("--to=") + kind << QStringLiteral("-o") << output << input;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable, arguments);
    if (!process.waitForFinished(180000)) {
        *error = program + QStringLiteral(" did not finish");
        return false;
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString::fromLocal8Bit(process.readAll());
        return false;
    }
    *theirs = file.readAll();
    return true;
}

// The word processor's RTF of the RTF given.
inline bool ConvertRtfWith(const QString &program, const QByteArray &rtf, QByteArray *theirs,
                           QString *error)
{
    return ConvertWith(program, rtf, QStringLiteral("rtf"), theirs, error);
}
