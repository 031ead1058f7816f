#pragma once

#include <QString>

class QTextDocument;

// A page as Markdown that this program's Markdown import and pandoc read
// back as the same page: literal marks escaped, underline as <u>,
// highlight as <mark>, forced line breaks as hard breaks (a backslash at
// the line's end), indented quotes with their '>', task items as "- [ ]"
// and "- [x]".  The document is changed on the way (marks made text).
QString PageAsMarkdown(QTextDocument *document);
