// Start-up and closing cost of a large QY.INI: the settings the main window
// reads when it starts and writes when it closes, over files of about 53 MB
// in three shapes (many keys, one long line, many sections).  Prints the
// milliseconds of each; both should grow in proportion to the file.

#include "base/IniFile.h"
#include "base/Preferences.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
constexpr qsizetype Size = 53 * 1000 * 1000;

QByteArray ManyKeys()
{
    QByteArray bytes = "[Junk]\r\n";
    for (int i = 0; bytes.size() < Size; ++i)
        bytes += "key" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\r\n";
    return bytes + "[Default Font]\r\nName=Arial\r\n";
}

QByteArray OneLine()
{
    return "[Junk]\r\nk=" + QByteArray(Size, 'x') + "\r\n[Default Font]\r\nName=Arial\r\n";
}

QByteArray ManySections()
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < Size; ++i)
        bytes += "[S" + QByteArray::number(i) + "]\r\na=1\r\n";
    return bytes;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("QY.INI"));
    std::printf("%-14s %10s %10s %10s\n", "shape", "MB", "start ms", "close ms");
    const struct {
        const char *name;
        QByteArray (*make)();
    } shapes[] = {{"many keys", ManyKeys}, {"one line", OneLine}, {"many sections", ManySections}};
    for (const auto &shape : shapes) {
        const QByteArray bytes = shape.make();
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        QElapsedTimer timer;
        timer.start();
        IniFile ini(name);
        Preferences preferences;
        preferences.Load(ini, QRect(0, 0, 800, 600));
        const qint64 start = timer.restart();
        preferences.Save(ini);
        const qint64 close = timer.elapsed();
        std::printf("%-14s %10.1f %10lld %10lld\n", shape.name, bytes.size() / 1e6, start, close);
    }
    return 0;
}
