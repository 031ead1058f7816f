#pragma once

#include <QString>
#include <QStringList>

// The diary folder is shared between machines by sync engines; what one
// running copy writes for itself lives in this machine's own folders,
// keyed by the diary, never in the diary folder:
//
//   $XDG_RUNTIME_DIR/quillary/<diary>.lock   one copy per diary on this machine
//   $XDG_STATE_HOME/quillary/<diary>/        Recovery/, Backups/, Journals/,
//                                            Leftovers/ (an older version's
//                                            files moved out of the diary)
//   $XDG_CONFIG_HOME/quillary/<diary>/       Machine.ini: window placement,
//                                            the palette's place, last folders
//
// <diary> is "<id>-<hash of the diary folder's path>": the id is [Diary] Id
// of QY.INI, made once; a copy of a diary at a second path on this machine
// (same id) keeps state of its own.  The folder once chosen for a path is
// recorded in $XDG_CONFIG_HOME/quillary/Diaries.ini, so it stays when the id
// changes (a synced QY.INI) or cannot be written (a read-only stick, then
// "path-<hash>").  This module owns every one of these paths.

// The diary's id in QY.INI ([Diary] Id); empty when it has none.
QString DiaryId();

// Gives the diary an id when it has none yet (the first start of this
// version on an older diary).  False with the reason when QY.INI cannot be
// written; the machine's folders then follow the diary's path alone.
bool EnsureDiaryId(QString *error);

// "<id>-<hash>" (or "path-<hash>") for the diary in ProgramFolder().
QString MachineDiaryName();

// The folders, each ending in '/'; made on first use (owner only).
QString MachineStateFolder();   // $XDG_STATE_HOME/quillary/<diary>/
QString MachineConfigFolder();  // $XDG_CONFIG_HOME/quillary/<diary>/
QString RecoveryFolder();       // state + "Recovery/"
QString SnapshotsFolder();      // state + "Backups/"
QString JournalsFolder();       // state + "Journals/"
QString LeftoversFolder();      // state + "Leftovers/"

// Machine.ini in the config folder: per-machine settings in QY.INI's format.
QString MachineSettingsFileName();

// Settings of this machine for every diary it opens, in QY.INI's format
// ($XDG_CONFIG_HOME/quillary/Quillary.ini): the language the program speaks
// and the spelling dictionary.  Read before a diary is chosen, so it is
// keyed by nothing of a diary; two machines sharing a diary may choose two
// languages.
QString MachineWideSettingsFileName();

// The roots of this machine's own folders for every diary ("<state>/quillary",
// "<config>/quillary", "<runtime>/quillary"), as the environment names them.
QStringList MachineFolderRoots();

// The lock file of this diary's one copy on this machine.
QString MachineLockFileName();

// This machine's name as other machines see it in the diary (its host
// name; QUILLARY_MACHINE_NAME overrides, for a second "machine" on one
// host), made safe for a file name.
QString MachineName();

// A random mark of this machine's copies, kept in the machine's config
// folder: the temporary files it writes in the diary folder carry it, so a
// start never removes another machine's.
QString MachineTag();
// For tests: this machine's mark as if it had been made anew.
void ReplaceMachineTagForTests(const QString &tag);

// Moves what an older version of the program kept in the diary folder for
// itself (recovery files, the lock, temporary files of its writes, its
// password and restore journals' leftovers) into LeftoversFolder(), once;
// nothing is deleted unread.  Returns how many files were moved.
int MoveOlderMachineFiles();

// The names the program replaces in Entries and in the diary folder itself,
// as expressions for a whole name: the temporary files of their writes are
// known by them (IsLeftoverTemporary).
QStringList EntriesTemporaryTargets();
QStringList DiaryTemporaryTargets();

// The snapshots an older version kept in the diary folder itself
// ("Backups/" beside Entries): listed for a restore, never changed.
QString OlderVersionBackupsFolder();

// The entries, one file per date (yyyymmdd.QYE), with the versions of a day
// the program or a sync engine kept beside them (base/ConflictCopies).
QString EntriesFolder(); // ProgramFolder() + "Entries/"

// The diary's record of its entries, one sealed file per machine
// (Manifest/<tag>.QYM).  Shared by every machine on purpose: each reads the
// others' to tell a rollback from another machine's write.
QString ManifestFolder(); // ProgramFolder() + "Manifest/"

// The record of what was imported from other programs' diaries
// (Entries/Imported.txt).  Shared by every machine on purpose: it lies beside
// the entries it describes, so an import made on one machine is not made
// again on another, and a restored snapshot brings it back with them.  It
// holds program names, ids and dates, never text.  A sync engine's conflict
// copies of it are read with it (records of two machines that imported at
// once), never changed.
QString ImportLedgerFileName(); // ProgramFolder() + "Entries/Imported.txt"

// The diary's templates (Templates/<name>.QYE): pages the user writes to
// start from, sealed like entries.  Shared by every machine on purpose: they
// are the user's writing and travel with the diary, as does the choice of
// the one for new days ([Templates] NewDays in QY.INI).
QString TemplatesFolder(); // ProgramFolder() + "Templates/"

// Where a day's other version that the user settled goes: this machine's
// state folder, never the synced one.
QString SettledVersionsFolder(); // state + "Other versions/"

// Moves a file out of the diary folder into one of this machine's folders,
// under a free name ("<name>", then "<name>.2", ...): renamed where both are
// on one file system, else copied whole, flushed, and only then removed.
// False (error says which file and why) when it stays where it was.
bool MoveIntoMachineFolder(const QString &fileName, const QString &folder, QString *error);

// Moves one such file into LeftoversFolder() + part ("Entries/" or ""),
// under a free name; false when it could not be moved (it stays).
bool MoveToLeftovers(const QString &fileName, const QString &part);

// For tests: the root under which the three XDG folders are taken
// ("<root>/state", "<root>/config", "<root>/runtime"); empty returns to the
// environment.
void SetMachineFoldersRoot(const QString &root);
