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
    return ProgramFolder() + QStringLiteral("QY.INI");
}

void Preferences::Load(const IniFile &ini, const QRect &mainWindow)
{
    UserPassword = StoredPassword(ini);
    Cipher = ini.ReadInteger(kSecurity, QStringLiteral("Cipher"), 1);

    DefaultFontName = ini.ReadString(kFont, QStringLiteral("Name"), QStringLiteral("Arial"));
    DefaultFontSize = ini.ReadInteger(kFont, QStringLiteral("Size"), 10);
    DefaultFontBold = ini.ReadBool(kFont, QStringLiteral("Bold"), false);
    DefaultFontItalic = ini.ReadBool(kFont, QStringLiteral("Italic"), false);
    DefaultFontUnderline = ini.ReadBool(kFont, QStringLiteral("Underline"), false);
    DefaultFontColor = ini.ReadInteger(kFont, QStringLiteral("Color"), 0);

    ShowOpeningScreen = ini.ReadBool(kOpening, QStringLiteral("show"), true);

    IconsFile = ini.ReadString(kIcons, QStringLiteral("File"),
                               ProgramFolder() + QStringLiteral("ICONS\\MISC1.ICL"));
    IconsVisible = ini.ReadBool(kIcons, QStringLiteral("Visible"), false);
    IconsTop = ini.ReadInteger(kIcons, QStringLiteral("Top"), mainWindow.top() + 100);
    IconsLeft = ini.ReadInteger(kIcons, QStringLiteral("Left"),
                                mainWindow.left() + mainWindow.width() - 200);
}

bool Preferences::Save(IniFile &ini) const
{
    const auto number = [](int value) { return QString::number(value); };
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    QList<IniValue> values;
    if (Cipher == 1 && ini.ReadInteger(kSecurity, QStringLiteral("Cipher"), 1) == 1)
        values.append({kSecurity, QStringLiteral("Password"),
                       UserPassword.isEmpty() ? QString() : EncryptString(UserPassword)});
    values.append({
        {kFont, QStringLiteral("Name"), DefaultFontName},
        {kFont, QStringLiteral("Size"), number(DefaultFontSize)},
        {kFont, QStringLiteral("Bold"), flag(DefaultFontBold)},
        {kFont, QStringLiteral("Italic"), flag(DefaultFontItalic)},
        {kFont, QStringLiteral("Underline"), flag(DefaultFontUnderline)},
        {kFont, QStringLiteral("Color"), number(DefaultFontColor)},
        {kOpening, QStringLiteral("show"), flag(ShowOpeningScreen)},
        {kIcons, QStringLiteral("Visible"), flag(IconsVisible)},
        {kIcons, QStringLiteral("File"), IconsFile},
        {kIcons, QStringLiteral("Top"), number(IconsTop)},
        {kIcons, QStringLiteral("Left"), number(IconsLeft)},
    });
    return ini.WriteValues(values);
}
