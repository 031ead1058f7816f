#pragma once

#include <QString>

class QTextDocument;

// Markdown as other programs write it, made into the Markdown that Qt's
// reader reads the way those programs show it, and the marks Qt's reader
// does not know put on the document it made.

// Every single line break made a hard one (two blanks at the line's end),
// but in fenced code: for programs whose page shows each line of the text
// as written (Day One, jrnl).
QString KeepLineBreaks(const QString &markdown);

// The Markdown for Qt's reader (outside code):
//  - a table's divider row with cells of one or two dashes ("|--|:-:|"),
//    which pandoc and GitHub read, widened to three;
//  - wiki links shown as their text: [[Ada Lovelace|Ada]] as "Ada",
//    [[Page]] as "Page", Logseq's #[[long tag]] as the tag "#long-tag";
//  - HTML pictures (<img src="x">) as Markdown pictures of the same link;
//  - ==highlight==, <mark>highlight</mark> and <u>underline</u>, and hard
//    line breaks (a backslash or two blanks at a line's end, after which
//    Qt's reader would start a new paragraph), as marks FinishMarkdown
//    applies.
QString PrepareMarkdown(const QString &markdown);

// After Qt's reader: the marks PrepareMarkdown left applied (a highlight,
// an underline, a forced line break within its paragraph), and each task
// item's state written as its first character, ☐ or ☑ (a page of RTF has
// no check boxes).
void FinishMarkdown(QTextDocument *document);

// The characters an item of a task list starts with on the page.
constexpr char16_t OpenTask = u'\u2610';
constexpr char16_t DoneTask = u'\u2611';
