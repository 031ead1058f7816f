#pragma once

#include <QString>
#include <QStringList>

struct Preferences;

// The facts the configuration report gives about this computer, gathered
// once when the report is made (tests fill them in themselves).
struct SystemFacts
{
    QString system;        // operating system, its version and kernel
    QString architecture;  // "x86_64"
    QString processor;     // model name, as the processor gives it
    int screenWidth = 0;
    int screenHeight = 0;
    int bitsPerPixel = 0;
    int logicalDpi = 96;
    // Bytes, as the kernel reports them; -1 when unknown.
    qint64 physicalTotal = -1;
    qint64 physicalAvailable = -1;
    qint64 swapTotal = -1;
    qint64 swapAvailable = -1;
    qint64 virtualTotal = -1;     // what may be committed
    qint64 virtualAvailable = -1; // of that, not yet committed
    QString userLanguage;
    QString systemLanguage;
    QString userCountry;
    QString systemCountry;
    // Where the diary is kept, and this machine's own folder for it
    // (recovery files, snapshots).
    QString diaryFolder;
    QString stateFolder;

    // This computer's facts: the system from QSysInfo, the processor from
    // /proc/cpuinfo, memory from /proc/meminfo, the screen from the primary
    // QScreen, languages and countries from QLocale, the folders from the
    // program's own.
    static SystemFacts Gather();
};

// Parses /proc/meminfo's text into the memory facts (kB lines become bytes).
void ReadMemoryInfo(const QByteArray &meminfo, SystemFacts *facts);

// The number of colours a screen of that depth shows (16 -> 65536).
qint64 ColorsOfDepth(int bitsPerPixel);

// The report, a line each, in its order: the date, [Product],
// [Environment], [QY.INI].  Every labelled line is a label of 13
// characters, a tab and the value.  Numbers take the locale's thousands
// separator; dates and times the program's formats.  Its words stay
// English in every language of the program: it is written for technical
// support to read, and its labels line up in one column.
QStringList ConfigurationReport(const SystemFacts &facts, const Preferences &settings);
