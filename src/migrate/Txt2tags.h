#pragma once

#include <QString>

// txt2tags markup, as RedNotebook stores its days, as HTML for
// QTextDocument::setHtml: "= headings =", **bold**, //italic//,
// __underline__, --strike--, ``monospace``, lists ("- " and "+ ", nested by
// indent), quotes (a line starting with a tab), ``` blocks, tables ("| a |",
// "|| header"), rules, links ([label url], bare addresses) and pictures
// ([""path"".png], written <img src="path.png">, the link as PictureLinks
// gives it).  A line break of the text stays one ("\\" at a line's end is
// one too); a blank line starts a paragraph.  Lines starting with '%' are
// comments.
QString Txt2tagsToHtml(const QString &text);
