#pragma once

#include "base/SafeFile.h"
#include "output/EntryExport.h"
#include "store/DiaryKey.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>

// The diary written out for other programs, beside the RTF export:
//   txt       UTF-8 text, yyyymmdd.txt, lines as the page shows them
//   md        a folder of daily notes, yyyy-mm-dd.md, each under its long date
//             as a heading, pictures in attachments/ and linked (Obsidian,
//             Logseq's importers and most note programs read it)
//   html      one self-contained book, "Diary.html": a contents list by year
//             and month, each entry under its long date, pictures inline
//   jrnl      one journal, "journal.txt", of "[yyyy-mm-dd hh:mm] " entries,
//             one for each piece of an entry under its time (00:00 where it
//             has none), as jrnl --import reads it
// Every file goes through the one write function; under a password, for its
// owner's eyes only.

enum class ExportFormat { Rtf, Text, Markdown, Html, Jrnl };

// "rtf", "txt", "md", "html", "jrnl" and back (false for another word).
QString ExportFormatKey(ExportFormat format);
bool ExportFormatFromKey(const QString &key, ExportFormat *format);
// How the windows name it, in the program's language: "Rich Text Format
// (RTF)", "plain text", ...
QString ExportFormatName(ExportFormat format);

// The one file of a format that writes one (Diary.html, journal.txt), else
// empty.
QString ExportBookName(ExportFormat format);

// An entry's plain RTF in a format of one file per entry or for a book.
// Each sets error (when given) to why what it gives is not the whole entry,
// as the page says it (groups nested deeper than the reader goes), and
// leaves it alone otherwise.
QString EntryAsText(const QByteArray &rtf, QString *error = nullptr);
// Markdown of an entry, with its tags in front matter (MarkdownFrontMatter)
// and as written in its text: its pictures written into folder's attachments/
// (named after the date) through write, which returns false with an error.
QString EntryAsMarkdown(const QByteArray &rtf, const QDate &date,
                        const std::function<bool(const QString &name, const QByteArray &bytes)> &write,
                        QString *error = nullptr);
// The front matter of a Markdown note of the text: "---\ntags: [walk, sea]\n---\n"
// with each tag of the text once (as Obsidian, Logseq and pandoc read
// them), or nothing when it has none.
QString MarkdownFrontMatter(const QString &text);
// The tags of a jrnl entry's text that jrnl would not read as its tags (a
// '#' after a bracket or a quote: jrnl takes only one after a blank), as
// one line "#walk #sea" to end the entry with; empty when jrnl reads them
// all.  The text's own tags stay as written: jrnl's tag symbols are '#'
// and '@' unless its settings change them.
QString TagsJrnlMisses(const QString &text);
// An entry as jrnl's entries, one for each piece of it under a time of its
// own (a line of the page that is a time, "07:10", as an import writes
// them; the text before any at 00:00).
QString EntryAsJrnl(const QByteArray &rtf, const QDate &date, QString *error = nullptr);
// The body of an entry as HTML, pictures as data: addresses; its own
// headings two levels down, under the date's.
QString EntryAsHtml(const QByteArray &rtf, QString *error = nullptr);

// Writes the entries of first to last into folder in the format.  written
// counts the entries written; failed names each file that was not.
ExportResult ExportDiary(ExportFormat format, const QDate &first, const QDate &last, const QString &folder,
                         const DiaryKey &key, const std::function<void(const QDate &)> &progress = {});
