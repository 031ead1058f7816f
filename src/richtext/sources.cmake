# Sources of src/richtext: the page.  The RTF reader (RtfReader*) and writer need
# no window; the editor (WPRichText*, one file per job) and its dialogs do.
target_sources(quillary_core PRIVATE
  richtext/RtfCodePage.cpp richtext/RtfCodePage.h
  richtext/RtfFormat.cpp richtext/RtfFormat.h
  richtext/RtfKeywords.cpp richtext/RtfKeywords.h
  richtext/RtfPicture.cpp richtext/RtfPicture.h
  richtext/RtfPlainText.cpp richtext/RtfPlainText.h
  richtext/RtfLexer.cpp richtext/RtfLexer.h
  richtext/RtfReader.cpp richtext/RtfReader.h richtext/RtfReaderParser.h
  richtext/RtfReaderFields.cpp richtext/RtfReaderFormatting.cpp richtext/RtfReaderLists.cpp
  richtext/RtfReaderNotes.cpp richtext/RtfReaderPictures.cpp richtext/RtfReaderTables.cpp
  richtext/RtfWriter.cpp richtext/RtfWriter.h
  richtext/SymbolFontText.cpp richtext/SymbolFontText.h richtext/SymbolFontChars.inc
)
target_sources(quillary_gui PRIVATE
  richtext/InkGlyph.cpp richtext/InkGlyph.h
  richtext/TextAccessible.cpp richtext/TextAccessible.h
  richtext/WPRichText.cpp richtext/WPRichText.h richtext/WPRichTextParts.h
  richtext/WPRichTextClipboard.cpp richtext/WPRichTextKeys.cpp richtext/WPRichTextParagraphs.cpp
  richtext/WPRichTextPrint.cpp richtext/WPRichTextTables.cpp richtext/WPRichTextWords.cpp
  richtext/WPTagCompletion.cpp richtext/WPTagCompletion.h
  richtext/WPPrintLayout.cpp richtext/WPPrintLayout.h
  richtext/WPFindDialog.cpp richtext/WPFindDialog.h
  richtext/WPTableDialog.cpp richtext/WPTableDialog.h
  richtext/WPFontDialog.cpp richtext/WPFontDialog.h
  richtext/WPToolBar.cpp richtext/WPToolBar.h
  richtext/WPRuler.cpp richtext/WPRuler.h
)
