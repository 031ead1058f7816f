#pragma once

#include <QString>

class DiaryKey;
struct DiarySecurity;

// A sync engine that met two versions of QY.INI keeps one under its name
// and the other as a conflict copy beside it (QY.sync-conflict-….INI and
// the like).  When the copy's [Security] differs from QY.INI's and the
// entries are sealed under the copy's key, opening the diary under QY.INI's
// would show them as unreadable or, worse, take the diary for one without a
// password: the start offers to take that [Security] back, asking for its
// password to prove it.  Copies are never deleted or changed.

// Whether some entries are sealed under the key of a [Security] section
// and not under another's: a strongly encrypted entry ("QYX1") where the
// other is not strong, or a compatible entry that deciphers to RTF under
// the section's password but not under the other's.  Looks at up to limit
// entries, the latest first.
bool EntriesSealedUnder(const DiarySecurity &security, const DiarySecurity &other, int limit = 64);

// Whether an entry file is strongly encrypted ("QYX1"): then a QY.INI that
// names no strong encryption lost its settings, whatever it says.
bool StrongEntriesPresent();

// The gate every writer of the diary passes before its first write: empty
// when QY.INI's [Security] is whole for the entries on disk; otherwise why
// not.  A diary that looks unprotected while its entries are sealed (strongly
// encrypted entries under a QY.INI that names no strong encryption, or
// enciphered ones under one that names no password) must never get a plain
// entry written among them.
QString ProtectionGap();

// At start, when QY.INI names no strong encryption but strongly encrypted
// entries are in Entries: the settings were removed or changed outside the
// program.  Offers the [Security] of the newest snapshot or conflict copy
// that names strong encryption, proven by its passphrase, and writes it back
// into QY.INI (key receives the diary's key).  False when there is none or
// the user does not give it: the diary then opens read-only.
bool SettleMissingStrongSecurity(DiaryKey *key);

// At start, before the password is asked: reports each conflict copy of
// QY.INI whose [Security] differs, and offers to take it back where the
// entries are sealed under it.  False when the user gave up (Close in the
// password prompt): the program ends without opening the diary.
bool SettleSecurityConflicts();

// Merges each conflict copy of QY.INI whose [Security] is QY.INI's, key by
// key: the keys QY.INI lacks come in, QY.INI keeps its value where both have
// one (the sync tool keeps the newer as QY.INI), the user is told what came
// in, and the copy moves to this machine's folder of leftovers.  A copy with
// another [Security] is left to SettleSecurityConflicts.  Gives the number
// of copies merged.
int MergeIniConflictCopies();
