# Sources of src/output: search, On This Day, statistics, printing and the
# plain-text and RTF export; their windows.
target_sources(quillary_core PRIVATE
  output/DiaryStatistics.cpp output/DiaryStatistics.h
  output/EntryExport.cpp output/EntryExport.h
  output/EntrySearch.cpp output/EntrySearch.h
  output/EntryTextCache.cpp output/EntryTextCache.h
  output/OnThisDay.cpp output/OnThisDay.h
  output/TagGrammar.cpp output/TagGrammar.h
  output/Tags.cpp output/Tags.h
  output/TextTrigrams.cpp output/TextTrigrams.h
)
# zstd: the entries' texts kept for search are held compressed.
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
target_link_libraries(quillary_core PUBLIC PkgConfig::ZSTD)
target_sources(quillary_gui PRIVATE
  output/DirectoryListBox.cpp output/DirectoryListBox.h
  output/DriveComboBox.cpp output/DriveComboBox.h
  output/EntryPrinting.cpp output/EntryPrinting.h
  output/FindAll.cpp output/FindAll.h
  output/LookForAll.cpp output/LookForAll.h
  output/OnThisDayForm.cpp output/OnThisDayForm.h
  output/PrintOptions.cpp output/PrintOptions.h
  output/HeatMap.cpp output/HeatMap.h
  output/StatisticsWindow.cpp output/StatisticsWindow.h
  output/TagsWindow.cpp output/TagsWindow.h
  output/PrintStatusForm.cpp output/PrintStatusForm.h
  output/RangeOptions.cpp output/RangeOptions.h
)
