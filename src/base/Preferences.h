#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include "base/IniFile.h"

// The diary's settings ([Security], [Default Font], [Opening Screen],
// [Icons]), with their defaults.  The main window copies them into its
// fields.  The diary's QY.INI keeps what every machine shares; the icon
// palette's place, whether it shows and its file's path belong to one
// machine and live in its Machine.ini (an older diary's QY.INI values are
// read as the start values and left there).
struct Preferences
{
    QString UserPassword;                 // plain text; empty when none is set
    int Cipher = 1;                       // 1: the compatible cipher (or none), 2: strong encryption
    QString DefaultFontName = QStringLiteral("Arial");
    int DefaultFontSize = 10;             // points
    bool DefaultFontBold = false;
    bool DefaultFontItalic = false;
    bool DefaultFontUnderline = false;
    int DefaultFontColor = 0;             // RGB value, red in the low byte
    bool ShowOpeningScreen = true;
    bool IconsVisible = false;
    QString IconsFile;                    // default: program folder + "ICONS\\MISC1.ICL"
    int IconsTop = 0;                     // default: main window's top + 100
    int IconsLeft = 0;                    // default: main window's left + width - 200
    bool IconsPlaced = false;             // Top and Left were read from a settings file

    // Reads every key; missing keys take their defaults, the palette's
    // position following the main window's rectangle.  The per-machine keys
    // come from machine when it has them, else from ini.
    void Load(const IniFile &ini, const QRect &mainWindow, const IniFile *machine = nullptr);

    // Writes the shared keys that changed since they were loaded or last
    // saved, merged into QY.INI as it is on disk now, in one replacement of
    // the file: all or none; nothing at all when none changed.  [Security]
    // is never written here: only a password change or a restore writes it.
    // The per-machine keys go to machine (when given, else they are left
    // out).  False when a file cannot be written (its ErrorString()).
    bool Save(IniFile &ini, IniFile *machine = nullptr);

private:
    QList<IniValue> sharedValues() const;
    QList<IniValue> machineValues() const;
    QList<IniValue> storedShared_; // the shared keys as QY.INI holds them
};

// QY.INI in the program folder.
QString IniFileName();
