# Sources of src/tools: the insertion tools.  Reading icon libraries and
# pictures needs no window.
target_sources(quillary_core PRIVATE
  tools/IconLibrary.cpp tools/IconLibrary.h
  tools/IconLibraryWriter.cpp tools/IconLibraryWriter.h
  tools/IconCharacters.h
)
target_sources(quillary_gui PRIVATE
  tools/FloatingPalette.cpp tools/FloatingPalette.h
  tools/IconListBox.cpp tools/IconListBox.h
)
target_sources(quillary_core PRIVATE
  tools/SymbolFonts.cpp tools/SymbolFonts.h
)
target_sources(quillary_gui PRIVATE
  tools/SymbolPicker.cpp tools/SymbolPicker.h
)
target_sources(quillary_core PRIVATE
  tools/PictureFiles.cpp tools/PictureFiles.h
)
target_sources(quillary_gui PRIVATE
  tools/PictureBrowser.cpp tools/PictureBrowser.h
)
# The spelling component over Hunspell, the spell check dialog and the check
# as you type.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
target_sources(quillary_core PRIVATE
  tools/SpellingWords.cpp tools/SpellingWords.h
)
target_link_libraries(quillary_core PUBLIC PkgConfig::HUNSPELL)
target_sources(quillary_gui PRIVATE
  tools/SpellCheckDialog.cpp tools/SpellCheckDialog.h
  tools/SpellHighlighter.cpp tools/SpellHighlighter.h
)

# The English dictionary the program ships, from Debian's hunspell-en-us,
# under the program's own name.  A quillry.dct the user puts in the program
# folder, or the system's dictionary of the user's language, comes first.
foreach(pair "en_US.dic;quillry.dct" "en_US.aff;quillry.aff")
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(/usr/share/hunspell/${from} ${QUILLARY_PROGRAM_DIR}/dictionaries/${to} COPYONLY)
endforeach()
install(DIRECTORY ${QUILLARY_PROGRAM_DIR}/dictionaries DESTINATION .)
target_sources(quillary_core PRIVATE
  tools/ParagraphUnits.cpp tools/ParagraphUnits.h
)
target_sources(quillary_gui PRIVATE
  tools/ParagraphPropDlg.cpp tools/ParagraphPropDlg.h
)
