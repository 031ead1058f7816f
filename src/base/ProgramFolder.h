#pragma once

#include <QString>

// The folder of the diary: its entries, QY.INI, backups, the user's word list
// and the lock file.  QUILLARY_HOME when it is set and not empty; otherwise
// the executable's folder when the user may write there and no package
// manager owns it (the program folder scripts/start installs, a copy of an
// old Windows folder); otherwise ~/Quillary.  The choice between the last two
// is made once for an executable's folder, so a folder that turns read-only
// while the program runs does not move the diary.  Always ends in '/'.
QString ProgramFolder();

// Makes the diary's folder when it is not there yet (~/Quillary at the first
// start of an installed program).  False, with the folder and the system's
// reason in error, when it cannot be made.
bool CreateProgramFolder(QString *error);

// The folder of the running executable, where the program's own files lie.
QString ExecutableFolder();

// For tests: the folder taken as the executable's; an empty text brings back
// the real one.
void SetExecutableFolder(const QString &folder);

// Whether a folder belongs to the system's package manager (/usr/bin,
// /usr/lib, /usr/share and their kind, /opt): a diary is never written
// there, not even by root.
bool IsPackageManagerFolder(const QString &folder);

// Pins the program folder for this process (tests); an empty text lets
// QUILLARY_HOME and the executable's folder decide again.
void SetProgramFolder(const QString &folder);

// Finds a file of the program by a name spelt the Windows way
// ("ICONS\\MISC1.ICL"): backslashes are folder separators and each part of
// the path matches without regard to case.  Relative names are taken from
// ProgramFolder().  When nothing matches, the name is returned with '/'
// separators, so a caller can still create it.
QString ResolveProgramPath(const QString &windowsName);

// A resource the program ships (help, icons, dictionaries), by its path
// relative to the program ("help/contents.html"): looked for beside the
// executable, in ../share/quillary from it (an installed program), then in
// ProgramFolder().  Empty when none of them has it.  ResolveProgramPath looks
// in the same places after the diary's folder, so the icon libraries of an
// installed program are found while the diary lives in ~/Quillary.
QString FindProgramResource(const QString &relative);
