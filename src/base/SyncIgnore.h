#pragma once

#include <QString>

// A diary kept in a Syncthing folder: the files one machine keeps for itself
// in the diary folder (the lock, recovery files, temporary files of a write,
// password and restore journals, older backups) must not travel to other
// machines, where they would block or confuse another copy.  Syncthing reads
// its ignore patterns from .stignore at the root of the synced folder.

// The root of the Syncthing folder holding the diary folder (the nearest of
// the diary folder and its parents with a .stfolder marker), ending in '/';
// empty when there is none.
QString SyncthingFolderOf(const QString &diaryFolder);

// Appends the diary's ignore patterns to the root's .stignore, once: true
// only when it added them (the caller tells the user).  False when the diary
// is in no Syncthing folder, when the block is there already (its first
// line, a comment, is found) or on failure, which sets error naming the file
// and the reason.  Every existing byte of .stignore stays as it was.
bool AddSyncIgnoreLines(const QString &diaryFolder, QString *error);

// The same for the diary in ProgramFolder(); the .stignore written, or an
// empty text when nothing was added.
QString AddDiarySyncIgnoreLines(QString *error);
