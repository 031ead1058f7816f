#pragma once

#include <QString>
#include <functional>

#include "store/DiaryKey.h"

// Rewriting every entry file under a new key (a password, strong encryption
// or none), so that a failure or a crash at any point leaves a diary under
// one key:
//
//  1. every entry is deciphered and enciphered in memory and written beside
//     its file as "<name>.newpw" (nothing else changes yet); a failure here
//     removes those files and nothing has changed;
//  2. the journal Entries/PASSWORD.JNL records the change (both stored
//     [Security] sections, every file) - from here on the change is completed;
//  3. QY.INI gets the new [Security] section;
//  4. each entry is swapped: "<name>" becomes "<name>.oldpw", then
//     "<name>.newpw" becomes "<name>";
//  5. the ".oldpw" files and the journal are removed.
// A failure in steps 3 and 4 turns the journal round ("back") and undoes the
// swaps.  At start-up RecoverPasswordChange finishes whatever a journal says,
// or removes the leftovers of a change that never reached step 2.

// The number of "*.QYE" files in Entries (any letter case).
int CountEntryFiles();

enum class PasswordChangeResult {
    Changed,     // every entry and QY.INI hold the new password
    NotChanged,  // a failure was undone: everything holds the old password
    Pending,     // a failure could not be undone now; the next start undoes it
    Interrupted, // stopped by the test hook, as a crash would stop it
};

// Rewrites every entry file from oldKey to newKey and stores newKey's
// [Security] section in QY.INI.  progress(done, total) is called after each
// entry is prepared.  On any result but Changed, error says which file failed
// and why (an entry that the old key cannot open stops the change).
//
// A file that changed between its reading and its swap (a version another
// machine's sync engine delivered meanwhile) is never removed or written
// over: it is kept as another version of its day, sealed under the new key
// where it opens under the old one; kept receives the names.
//
// leaveAside names files of Entries ("20240102.QYE") that the user chose to
// leave as they are when they do not open under oldKey (written under an
// earlier key, EarlierKeys.h): the change goes round them.  Any other file
// that does not open stops the change, named in error.
PasswordChangeResult ChangeEntryPassword(const DiaryKey &oldKey, const DiaryKey &newKey,
                                         const std::function<void(int, int)> &progress,
                                         QString *error, QStringList *kept = nullptr,
                                         const QStringList &leaveAside = {});

// Completes or undoes a change that a crash left behind; does nothing when
// there is none.  False (error set) when it cannot; the diary must not be
// opened then.
// The journal names the machine mark its files carry and the bytes of each
// file before and after: recovery finds them whatever this machine's mark
// is now, keeps what arrived meanwhile (kept), and fails rather than report
// a change complete while a file of it is unaccounted for.
bool RecoverPasswordChange(QString *error, QStringList *kept = nullptr);

// For tests: called before each change on disk with its number (from 0);
// Crash stops the run there, Fail makes that change fail.
enum class ChangeStep { Continue, Crash, Fail };
void SetPasswordChangeHook(std::function<ChangeStep(int step)> hook);
