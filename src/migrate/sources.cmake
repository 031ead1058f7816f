# Sources of src/migrate: other programs' diaries read in, and the diary
# written out for them.
target_sources(quillary_core PRIVATE
  migrate/DiaryExport.cpp migrate/DiaryExport.h
  migrate/DiaryImport.cpp migrate/DiaryImport.h
  migrate/ImportSources.cpp migrate/ImportSources.h migrate/SourceReading.cpp migrate/SourceReading.h
  migrate/DayOneJournals.cpp migrate/JrnlJournals.cpp migrate/MarkdownNotes.cpp migrate/MiniDiaryFile.cpp
  migrate/RedNotebookMonths.cpp migrate/ZipMembers.cpp
  migrate/MarkdownPage.cpp migrate/MarkdownPage.h
  migrate/MarkdownSource.cpp migrate/MarkdownSource.h migrate/MarkdownMarks.h
  migrate/Txt2tags.cpp migrate/Txt2tags.h
)
# yaml-cpp: RedNotebook's months and the front matter of Markdown notes;
# libzip: Day One's exports.
pkg_check_modules(YAMLCPP REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
target_link_libraries(quillary_core PUBLIC PkgConfig::YAMLCPP PkgConfig::LIBZIP)
# The export window, beside the exporters it drives.
target_sources(quillary_gui PRIVATE
  migrate/ExportOptions.cpp migrate/ExportOptions.h
)
