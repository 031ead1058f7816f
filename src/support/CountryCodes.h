#pragma once

#include <QString>

// The three-letter ISO 3166-1 code of a country given by its two-letter
// one ("US" gives "USA"); empty for a code that is none.
QString ThreeLetterCountryCode(const QString &twoLetters);
