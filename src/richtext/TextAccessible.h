#pragma once

class QTextEdit;

// What a screen reader gets of the program's own text boxes, the page and
// the help text, in place of Qt's general text box: the text, the caret and
// the selection, each character's place on screen, lines as they are laid
// out, the formatting of each run, and editing (for a box that is not
// read-only), and besides:
// - a word the spell checker underlines carries the text attribute
//   "invalid:spelling", from which a screen reader says "misspelled";
// - a box read-only when this is called is a document, and its links are
//   its children (role link, named by their text) that a screen reader
//   lists and presses: pressing follows the link as a click does.
// Called once the box is made, before anything asks for its interface.
void ReadTextAsScreenReadersDo(QTextEdit *box);
