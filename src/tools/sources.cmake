# Sources of src/tools: the insertion tools.  Reading icon libraries and
# pictures needs no window.
target_sources(quillary_core PRIVATE
  tools/IconLibrary.cpp tools/IconLibrary.h
  tools/IconLibraryWriter.cpp tools/IconLibraryWriter.h
)
target_sources(quillary_gui PRIVATE
  tools/Floater.cpp tools/Floater.h
  tools/IconListBox.cpp tools/IconListBox.h
)
target_sources(quillary_core PRIVATE
  tools/SymbolFonts.cpp tools/SymbolFonts.h
)
target_sources(quillary_gui PRIVATE
  tools/Sigbox.cpp tools/Sigbox.h
)
target_sources(quillary_core PRIVATE
  tools/PictureFiles.cpp tools/PictureFiles.h
)
target_sources(quillary_gui PRIVATE
  tools/Imageb.cpp tools/Imageb.h
)
target_sources(quillary_core PRIVATE
  tools/ParagraphUnits.cpp tools/ParagraphUnits.h
)
target_sources(quillary_gui PRIVATE
  tools/ParagraphPropDlg.cpp tools/ParagraphPropDlg.h
)
