/*
 * Loads the diary's preferences from QY.INI, and the icon palette's keys from a machine's settings
 * file, and writes them back. Load fills the fields and keeps a snapshot of the shared keys in
 * storedShared_. Save compares the current shared keys with that snapshot position by position,
 * writes only the ones that differ, then refreshes the snapshot. Both lists come from
 * sharedValues(), so they share one order.
 */
#include "base/Preferences.h"

#include "base/IniFile.h"
#include "base/ProgramFolder.h"
#include "base/PasswordCodec.h"

namespace {
const QString kSecurity = QStringLiteral("Security");
const QString kFont = QStringLiteral("Default Font");
const QString kOpening = QStringLiteral("Opening Screen");
const QString kIcons = QStringLiteral("Icons");
} // namespace

QString IniFileName()
{
    // ProgramFolder() always ends in '/', so the file name is appended directly.
    return ProgramFolder() + QStringLiteral("QY.INI");
}

void Preferences::Load(const IniFile &ini, const QRect &mainWindow, const IniFile *machine)
{
    // [Security] is read here but is not part of sharedValues(), so Save never writes it back.
    UserPassword = StoredPassword(ini);
    Cipher = ini.ReadInteger(kSecurity, QStringLiteral("Cipher"), 1);

    DefaultFontName = ini.ReadString(kFont, QStringLiteral("Name"), QStringLiteral("Arial"));
    DefaultFontSize = ini.ReadInteger(kFont, QStringLiteral("Size"), 10);
    DefaultFontBold = ini.ReadBool(kFont, QStringLiteral("Bold"), false);
    DefaultFontItalic = ini.ReadBool(kFont, QStringLiteral("Italic"), false);
    DefaultFontUnderline = ini.ReadBool(kFont, QStringLiteral("Underline"), false);
    DefaultFontColor = ini.ReadInteger(kFont, QStringLiteral("Color"), 0);

    ShowOpeningScreen = ini.ReadBool(kOpening, QStringLiteral("show"), true);

    // A machine that has its own values uses them; otherwise the diary's
    // (an older version kept them there) are the start values.
    const bool own = machine && machine->ReadString(kIcons, QStringLiteral("File"), QString()) != QString();
    // The machine file counts as having its own values only when its [Icons] File is non-empty.
    // All four icon keys are then read from it, and any it lacks take their defaults, not QY.INI's
    // values.
    const IniFile &icons = own ? *machine : ini;
    IconsFile = icons.ReadString(kIcons, QStringLiteral("File"),
                                 ProgramFolder() + QStringLiteral("ICONS\\MISC1.ICL"));
    IconsVisible = icons.ReadBool(kIcons, QStringLiteral("Visible"), false);
    // True when Top is present with non-empty text, whether or not Left is.
    IconsPlaced = !icons.ReadString(kIcons, QStringLiteral("Top"), QString()).isEmpty();
    // For a main window at left 50, top 30, width 800, the defaults are IconsTop 130 and IconsLeft
    // 650.
    IconsTop = icons.ReadInteger(kIcons, QStringLiteral("Top"), mainWindow.top() + 100);
    IconsLeft = icons.ReadInteger(kIcons, QStringLiteral("Left"),
                                  mainWindow.left() + mainWindow.width() - 200);
    storedShared_ = sharedValues();
}

QList<IniValue> Preferences::sharedValues() const
{
    const auto number = [](int value) { return QString::number(value); };
    // Booleans are stored as "1" or "0", the same text the comparison in Save expects.
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        {kFont, QStringLiteral("Name"), DefaultFontName},
        {kFont, QStringLiteral("Size"), number(DefaultFontSize)},
        {kFont, QStringLiteral("Bold"), flag(DefaultFontBold)},
        {kFont, QStringLiteral("Italic"), flag(DefaultFontItalic)},
        {kFont, QStringLiteral("Underline"), flag(DefaultFontUnderline)},
        {kFont, QStringLiteral("Color"), number(DefaultFontColor)},
        {kOpening, QStringLiteral("show"), flag(ShowOpeningScreen)},
    };
}

QList<IniValue> Preferences::machineValues() const
{
    const auto number = [](int value) { return QString::number(value); };
    return {
        {kIcons, QStringLiteral("Visible"), IconsVisible ? QStringLiteral("1") : QStringLiteral("0")},
        {kIcons, QStringLiteral("File"), IconsFile},
        {kIcons, QStringLiteral("Top"), number(IconsTop)},
        {kIcons, QStringLiteral("Left"), number(IconsLeft)},
    };
}

bool Preferences::Save(IniFile &ini, IniFile *machine)
{
    // Only what changed here: another machine's change of another key, synced
    // meanwhile, stays, and a close that changed nothing writes nothing, so
    // two machines never make the sync engine keep two versions of QY.INI.
    const QList<IniValue> now = sharedValues();
    QList<IniValue> changed;
    for (qsizetype i = 0; i < now.size(); ++i) {
        // If Load never ran, storedShared_ is empty and every shared key counts as changed.
        if (i >= storedShared_.size() || now[i].value != storedShared_[i].value)
            changed.append(now[i]);
    }
    if (!changed.isEmpty()) {
        // On failure the snapshot stays as it was, so the same keys are tried again next time, and
        // the machine file is not written.
        if (!ini.WriteValues(changed))
            return false;
        storedShared_ = now;
    }
    // The machine keys are written on every call that gets this far, changed or not. Without a
    // machine file this is simply success.
    return !machine || machine->WriteValues(machineValues());
}
