#pragma once

#include <QLocale>
#include <QString>

// The units the paragraph dialog shows its measures in, and the conversion
// of a box's text to twips (1/1440 inch) and back.  A whole number that
// lies exactly halfway goes to the even one; numbers are read and written
// with the decimal separator of the locale given (the system's in the
// dialog).
enum class ParagraphUnit {
    Inch,   // indents, two decimals
    Cm,     // indents, two decimals, 566.929 twips to the centimetre
    Points, // spacing and line height, whole points
    Twips,  // indents when the units list names neither inches nor centimetres
};

// Twips to the centimetre, as the dialog counts them (not 1440 / 2.54).
constexpr double TwipsPerCm = 566.929;

// The unit of the indent boxes named by the units list's text: "Inch" or
// "Cm" without regard to letter case, twips for any other text.
ParagraphUnit IndentUnitOfText(const QString &text);

// The text a box shows for a measure in twips.
QString BoxTextOfTwips(int twips, ParagraphUnit unit, const QLocale &locale);

// The twips of a box's text; a blank box counts 0.  False, with the message
// for the user in *error, when the text is not a number ("'x' is not a
// valid floating point value") or its twips do not fit 32 bits ("Invalid
// floating point operation"); *twips is then left as it was.
bool TwipsOfBoxText(const QString &text, ParagraphUnit unit, const QLocale &locale, int *twips,
                    QString *error);
