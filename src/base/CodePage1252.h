#pragma once

#include <QChar>

// Windows-1252, the code page of the older program's files (QY.INI, RTF).
// The five bytes it leaves undefined map to the C1 controls of the same
// value, as ICU and the web do.

// The character of a byte.
QChar Char1252(unsigned char byte);
// The byte of a character, or -1 when the code page has none.
int Byte1252(QChar c);
