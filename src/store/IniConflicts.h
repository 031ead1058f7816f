#pragma once

#include <QString>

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
struct DiarySecurity;
bool EntriesSealedUnder(const DiarySecurity &security, const DiarySecurity &other, int limit = 64);

// At start, before the password is asked: reports each conflict copy of
// QY.INI whose [Security] differs, and offers to take it back where the
// entries are sealed under it.  False when the user gave up (Close in the
// password prompt): the program ends without opening the diary.
bool SettleSecurityConflicts();
