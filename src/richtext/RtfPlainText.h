#pragma once

#include <QByteArrayView>
#include <QString>

// The text of an RTF entry without building a document, for searching many
// entries: paragraphs and line breaks as '\n', tabs and table cells as '\t',
// characters decoded as the document reader decodes them; pictures, field
// instructions, tables of fonts, colours and styles and other destinations
// contribute nothing.  Footnotes, which the page shows only as their
// numbers, follow the page's text, each as a paragraph of its own, so that
// their words are found too.  Input that is not RTF gives an empty string.
QString RtfPlainText(QByteArrayView rtf);

// A file that is no RTF as the editor shows it: UTF-8 when it is valid UTF-8
// (a byte-order mark dropped), otherwise Windows-1252, which accepts every
// byte; line ends become '\n'.
QString DecodePlainText(QByteArrayView bytes);

// The text an entry shows in the editor, whether it holds RTF or plain text.
QString EntryPlainText(QByteArrayView bytes);

// The text for a person to read (a terminal, a .txt export): as above, but
// with list marks as the page shows them ("• ", "1. "), each table row on
// one line with its cells between tabs, "[picture]" where a picture or an
// icon stands, and no blank lines at the end.
QString RtfReadableText(QByteArrayView rtf);
QString EntryReadableText(QByteArrayView bytes);
// As EntryReadableText; error receives why the text is not the whole entry
// (groups nested deeper than the page's reader goes, in its words), and is
// emptied when it is.
QString EntryReadableText(QByteArrayView bytes, QString *error);
