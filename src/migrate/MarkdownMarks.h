#pragma once

// Marks around a piece of text that Qt's Markdown reader and writer pass on
// as text: code points of the private use area, which no text brought in
// keeps.  The importer puts them in before Qt reads a note and turns them
// into formats after; the exporter the other way round.
namespace MarkdownMarks {
constexpr char16_t HighlightStart = u'\uE000';
constexpr char16_t HighlightEnd = u'\uE001';
constexpr char16_t UnderlineStart = u'\uE002';
constexpr char16_t UnderlineEnd = u'\uE003';
constexpr char16_t HardBreak = u'\uE004';
} // namespace MarkdownMarks
