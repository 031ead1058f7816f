#pragma once

#include "store/DiaryKey.h"

#include <QString>

// QY.INI's key settings (the Argon2id limits OpsLimit and MemLimit) are not
// bound into the key check: raised by hand or by someone who can write the
// diary folder, they make the right passphrase take long and then fail as a
// wrong one.  A key check belongs to one salt and one set of limits (a new
// key gets a new salt and check), so a [Security] section this machine kept
// (a snapshot's QY.INI) or a sync engine's conflict copy of QY.INI that holds
// the same salt and check under other limits proves that QY.INI's were
// changed since.

// What the user is told when QY.INI's limits are known to differ from
// those its key check was made under, naming both; empty when that is not
// known.  Nothing is derived.
QString ChangedKeySettings(const DiaryKey::Parameters &parameters);

// Whether limits are above those the program writes: a passphrase that does
// not open the key check under them may be right, and the limits raised.
bool LimitsAboveProgram(const DiaryKey::Parameters &parameters);
