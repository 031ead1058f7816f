#pragma once

#include <QString>

// A hint of how hard a passphrase is to guess, shown as it is typed; never
// a rule: any passphrase of the allowed length is taken.
//
// Weak: it is a word or password of the system's word list (Debian's
// cracklib-runtime, /usr/share/dict/cracklib-small, else
// /usr/share/dict/words), also with digits or signs around it, letters for
// look-alike digits ("p4ssw0rd") or in another case; one character
// repeated; a run of the keyboard or the alphabet.  Fair: shorter than 16
// characters.  Good: anything longer.
enum class PassphraseStrength { Empty, Weak, Fair, Good };

PassphraseStrength StrengthOf(const QString &passphrase);
QString PassphraseHint(const QString &passphrase); // what the dialog shows

// For tests: the word list read (an empty name: none at all).
void SetWordListForTests(const QString &fileName);
