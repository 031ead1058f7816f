#pragma once

// What the editor's files share among themselves and nothing else uses:
// the keys (WPRichTextKeys) act on tables and lists the way the commands do.

class QTextBlock;
class QTextCharFormat;
class QTextTable;

namespace editorparts {

// New cells write in the attributes of the caret, not in the page's plain
// default.
void FormatEmptyCells(QTextTable *table, const QTextCharFormat &format);
// Takes a block out of its list; it keeps its own paragraph measures.
void RemoveFromList(QTextBlock block);

} // namespace editorparts
