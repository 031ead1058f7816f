/*
 * Builds the plain-text configuration report that technical support reads. SystemFacts::Gather
 * collects the computer's facts from QSysInfo, /proc/cpuinfo, /proc/meminfo, the primary screen
 * and QLocale, with ReadMemoryInfo turning the meminfo text into byte counts. ConfigurationReport
 * then formats those facts, the program's date formats and a few preferences into labelled lines.
 * A fact that cannot be read keeps its default (-1 bytes, 0 pixels, 96 dpi) and shows as "unknown"
 * or a zero load, so a missing /proc file or screen still gives a report.
 */
#include "support/ConfigReport.h"

#include "support/CountryCodes.h"

#include "base/Version.h"
#include "base/Clock.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "base/Preferences.h"
#include "base/ProgramFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSysInfo>

namespace {
// "Memory Load: " and the rest: 13 characters, then a tab.
QString label(const char *name)
{
    // The final true cuts a longer name to 13 characters, so the tab always comes after column 13:
    // "DeFFont" gains six spaces, and "IconShowing :" fits exactly.
    return QString::fromLatin1(name).leftJustified(13, QLatin1Char(' '), true) + QLatin1Char('\t');
}

// Any negative count, the -1 of SystemFacts, reads "unknown"; other counts take the locale's
// grouping, so 8589934592 becomes "8,589,934,592" in English.
QString amount(qint64 bytes)
{
    return bytes < 0 ? QStringLiteral("unknown") : QLocale().toString(bytes);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Only exactly 96 dpi counts as normal: 120 dpi gives "Scaled to 125% in use (120 dpi)", and 144
// dpi gives 150%.
QString fontSizeClass(int dpi)
{
    // The desktop's scale, as its dots per inch say it.
    if (dpi == 96)
        return QStringLiteral("Normal size in use (96 dpi)");
    return QStringLiteral("Scaled to %1% in use (%2 dpi)").arg(qRound(dpi * 100.0 / 96)).arg(dpi);
}

// The value on the first line whose key before the colon is one of three spellings of the
// processor name, so where the lines repeat for each core the first core's is taken. Empty when
// the file cannot be read or has no such key.
QString processorModel()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray key = line.left(colon).trimmed();
        // colon > 0 leaves out lines with no colon and lines that begin with one.
        if (colon > 0 && (key == "model name" || key == "Model" || key == "cpu model"))
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return QString();
}

// The three-letter code of the locale's country ("USA"); "none" for a
// locale without one, such as C.
QString territoryCode(const QLocale &locale)
{
    // The territory becomes its two-letter code first, and the table maps that to three letters.
    const QString code = ThreeLetterCountryCode(QLocale::territoryToCode(locale.territory()));
    return code.isEmpty() ? QStringLiteral("none") : code;
}
} // namespace

// 24 and 32 bits both count 16777216 colours; a depth not listed is returned as it stands.
qint64 ColorsOfDepth(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    case 15: return 32768;
    case 16: return 65536;
    case 24:
    case 32: return 16777216;
    default: return bitsPerPixel;
    }
}

// Each "Key: number kB" line is stored under the text before its colon, with the first word after
// the colon as its value. Lines without a number are skipped, and a repeated key keeps its last
// value. The figures are multiplied by 1024: "MemTotal: 16318520 kB" gives 16710164480 bytes.
void ReadMemoryInfo(const QByteArray &meminfo, SystemFacts *facts)
{
    QHash<QByteArray, qint64> kb;
    for (const QByteArray &line : meminfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        bool ok = false;
        const qint64 value = line.mid(colon + 1).trimmed().split(' ').value(0).toLongLong(&ok);
        if (ok)
            kb.insert(line.left(colon), value);
    }
    const auto bytes = [&kb](const char *key) { return kb.contains(key) ? kb.value(key) * 1024 : -1; };
    facts->physicalTotal = bytes("MemTotal");
    // MemAvailable where the kernel gives it, otherwise MemFree.
    facts->physicalAvailable = bytes("MemAvailable") >= 0 ? bytes("MemAvailable") : bytes("MemFree");
    facts->swapTotal = bytes("SwapTotal");
    facts->swapAvailable = bytes("SwapFree");
    facts->virtualTotal = bytes("CommitLimit");
    // Set only when both figures are known, and clamped at zero because Committed_AS can exceed
    // CommitLimit: a 10 GB limit with 12 GB committed reports 0.
    if (facts->virtualTotal >= 0 && bytes("Committed_AS") >= 0)
        facts->virtualAvailable = qMax<qint64>(0, facts->virtualTotal - bytes("Committed_AS"));
}

SystemFacts SystemFacts::Gather()
{
    SystemFacts facts;
    facts.system = QStringLiteral("%1 (%2 %3)").arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                                                     QSysInfo::kernelVersion());
    facts.architecture = QSysInfo::currentCpuArchitecture();
    facts.processor = processorModel();
    // With no primary screen, the screen stays at 0 x 0 and 96 dpi.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        facts.screenWidth = screen->geometry().width();
        facts.screenHeight = screen->geometry().height();
        facts.bitsPerPixel = screen->depth();
        facts.logicalDpi = qRound(screen->logicalDotsPerInch());
    }
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly))
        ReadMemoryInfo(meminfo.readAll(), &facts);
    // The default QLocale is the program's own, which can differ from the system's, so both are
    // reported.
    const QLocale user;
    const QLocale system = QLocale::system();
    facts.userLanguage = QLocale::languageToString(user.language());
    facts.systemLanguage = QLocale::languageToString(system.language());
    facts.userCountry = territoryCode(user);
    facts.systemCountry = territoryCode(system);
    facts.diaryFolder = ProgramFolder();
    facts.stateFolder = MachineStateFolder();
    return facts;
}

QStringList ConfigurationReport(const SystemFacts &facts, const Preferences &settings)
{
    const DateFormatSettings &formats = DateFormats();
    const QString gap = QStringLiteral(";    ");
    QStringList lines;
    lines << FormatDate(formats.LongDateFormat, Today()) << QString();
    lines << QStringLiteral("[Product]") << label("Program:") + QStringLiteral("Quillary!")
          << label("Version:") + QString::fromLatin1(ProgramVersion) << QString();

    // This is no Windows: the sections of System.Ini and Win.Ini are left
    // out, as on Windows NT, and the lines name this system's things.
    lines << QStringLiteral("[Environment]");
    lines << label("System:") + facts.system;
    // trimmed() drops the trailing space left when /proc/cpuinfo gave no model.
    lines << label("CPU:") + QStringLiteral("Processor:  %1 %2").arg(facts.architecture, facts.processor).trimmed();
    lines << label("Video:")
            + QStringLiteral("%1 x %2 x %3 colors")
                  .arg(facts.screenWidth)
                  .arg(facts.screenHeight)
                  .arg(QLocale().toString(ColorsOfDepth(facts.bitsPerPixel)));
    lines << label("Font:") + fontSizeClass(facts.logicalDpi);
    // The share of physical memory in use, rounded: 16 GB total with 4 GB available gives 75. With
    // either figure unknown or a zero total, the load is 0.
    const qint64 load = facts.physicalTotal > 0 && facts.physicalAvailable >= 0
        ? qRound64(100.0 * double(facts.physicalTotal - facts.physicalAvailable) / double(facts.physicalTotal))
        : 0;
    lines << label("Memory Load:") + QString::number(load);
    lines << label("Phys Memory:") + QStringLiteral("Total: ") + amount(facts.physicalTotal) + gap
            + QStringLiteral("Available: ") + amount(facts.physicalAvailable);
    lines << label("Swap:") + QStringLiteral("Total: ") + amount(facts.swapTotal) + gap
            + QStringLiteral("Available: ") + amount(facts.swapAvailable);
    lines << label("Virt Memory:") + QStringLiteral("Total: ") + amount(facts.virtualTotal) + gap
            + QStringLiteral("Available: ") + amount(facts.virtualAvailable);
    lines << label("Language:") + QStringLiteral("User: ") + facts.userLanguage + gap + QStringLiteral("System: ")
            + facts.systemLanguage;
    lines << label("Country:") + QStringLiteral("User: ") + facts.userCountry + gap + QStringLiteral("System: ")
            + facts.systemCountry;
    lines << label("Date Format:") + QStringLiteral("Short: ") + formats.ShortDateFormat + gap
            + QStringLiteral("Long: ") + formats.LongDateFormat;
    lines << label("Time Format:") + QStringLiteral("Short: ") + formats.ShortTimeFormat + gap
            + QStringLiteral("Long: ") + formats.LongTimeFormat;
    lines << label("Diary:") + facts.diaryFolder;
    lines << label("State:") + facts.stateFolder;
    lines << QString();

    lines << QStringLiteral("[QY.INI]") << QString();
    // The default font as one comma-separated line: name, size, bold, italic, underline and
    // colour, with the three styles as 1 or 0, such as "Arial,10,1,0,0,0".
    lines << label("DeFFont")
            + QStringList{settings.DefaultFontName, QString::number(settings.DefaultFontSize),
                          flag(settings.DefaultFontBold), flag(settings.DefaultFontItalic),
                          flag(settings.DefaultFontUnderline), QString::number(settings.DefaultFontColor)}
                  .join(QLatin1Char(','));
    // The file the palette really reads: the stored name may be an older
    // version's, with backslashes and another case.
    lines << label("LastIconFile:") + ResolveProgramPath(settings.IconsFile);
    lines << label("IconShowing :") + flag(settings.IconsVisible);
    return lines;
}
