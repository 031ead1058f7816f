// libFuzzer target: QY.INI.  Every key the file shows is read in every
// form; then each is written back with the value read, which must read back
// as the writer stores it while every other key keeps its value (read ->
// write -> read gives the same settings).  Crashes, hangs and sanitizer
// reports are the other findings.

#include "FuzzFiles.h"

#include "base/IniFile.h"

#include <QList>

#include <cstdlib>

namespace {
struct Setting
{
    QString section;
    QString key;
    QString value;
};

bool Same(const Setting &a, const Setting &b)
{
    return a.section.compare(b.section, Qt::CaseInsensitive) == 0
        && a.key.compare(b.key, Qt::CaseInsensitive) == 0;
}

// The section and key names the lines show, at most 16 of them.
QList<Setting> Names(const QByteArray &bytes)
{
    QList<Setting> names;
    QString section;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[') && line.lastIndexOf(']') > 0) {
            section = QString::fromLatin1(line.mid(1, line.lastIndexOf(']') - 1).trimmed());
        } else if (line.contains('=') && !line.startsWith(';') && names.size() < 16) {
            names.append({section, QString::fromLatin1(line.left(line.indexOf('=')).trimmed()), {}});
        }
    }
    return names;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fileName = FuzzFile(QStringLiteral("QY.INI"));
    if (!WriteFuzzFile(fileName, data, size))
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    IniFile ini(fileName);

    const QString missing = QStringLiteral("\x01missing");
    QList<Setting> settings;
    for (Setting s : Names(bytes)) {
        ini.ReadInteger(s.section, s.key, 0);
        ini.ReadBool(s.section, s.key, false);
        if (ini.ReadBytes(s.section, s.key).size() > 1023)
            std::abort();
        s.value = ini.ReadString(s.section, s.key, missing);
        if (s.value != missing)
            settings.append(s);
    }

    for (const Setting &written : settings) {
        if (!ini.WriteString(written.section, written.key, written.value))
            std::abort();
        for (Setting &s : settings) {
            if (Same(s, written))
                s.value = IniFile::AsStored(written.value);
            if (ini.ReadString(s.section, s.key, missing) != s.value)
                std::abort();
        }
    }
    return 0;
}
