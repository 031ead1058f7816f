#pragma once

#include <QString>

class QTextDocument;

// Markdown as other programs write it, made into the Markdown that Qt's
// reader reads the way those programs show it, and what Qt's reader does
// not do done on the document it made.

// Every single line break made a hard one (two blanks at the line's end),
// but in fenced code: for programs whose page shows each line of the text
// as written (Day One, jrnl).
QString KeepLineBreaks(const QString &markdown);

// The Markdown for Qt's reader: a hard line break (a backslash or two
// blanks at a line's end) marked, since Qt's reader makes a new paragraph
// of the line after it.
QString PrepareMarkdown(const QString &markdown);

// After Qt's reader: the hard breaks PrepareMarkdown marked made forced
// line breaks within their paragraph.
void FinishMarkdown(QTextDocument *document);
