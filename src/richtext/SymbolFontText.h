#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

class QTextDocument;

// Text kept in a symbol font is stored as the font's codes: in the Symbol
// font "a" draws alpha and code 168 a diamond; in a symbol-charset font the
// codes come as U+F020..U+F0FF.  The page draws them in the font; every view
// of the text without fonts (search, the command line, exports, a screen
// reader) gives the character the font draws there instead.
namespace SymbolFontText {

// The encoding of a font by its name: the Symbol font and its free twins
// (Standard Symbols PS, Standard Symbols L), the Zapf Dingbats font and
// its twins (Dingbats, D050000L); None for any other font, whose text is
// what it says.
enum class Encoding { None, Symbol, Dingbats };
Encoding EncodingOf(QStringView family);

// The character a font of the encoding draws for c: c for a character that
// is not one of its codes (32..255 or U+F020..U+F0FF) or that draws none.
QChar Character(Encoding encoding, QChar c);
// The character a font of the encoding draws at code (32..255), as Unicode
// has it; 0 where the code draws nothing or only a piece of a glyph that
// Unicode has no character for (the parts of a tall bracket).
char16_t Drawn(Encoding encoding, int code);
// text with each character so.
QString Text(Encoding encoding, QString text);

// text holds the document's characters from position from on, one for
// each position (as toPlainText(), toRawText() or a cursor's selected text
// give them): those in symbol fonts become what the fonts draw there.
void MapText(const QTextDocument &document, int from, QString *text);
// The document's toPlainText() so.
QString DocumentText(const QTextDocument &document);

// Replaces the characters of symbol fonts in the document by what those
// fonts draw, keeping their formats: for a copy of an entry that is written
// out in another format.
void ToUnicode(QTextDocument *document);

} // namespace SymbolFontText
