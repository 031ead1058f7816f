# Sources of src/app: the program's start, the main window (split by what it does:
# MainScreenMenus, MainScreenStartup, MainScreenClose, MainScreenSearch, ...),
# the dialogs only it opens, the command line and the test seam.
target_sources(quillary_gui PRIVATE
  app/MessageBoxes.cpp app/MessageBoxes.h
  app/MainScreen.cpp app/MainScreen.h
  app/MainScreenClose.cpp app/MainScreenMenus.cpp app/MainScreenStartup.cpp
  app/MainScreenCalendar.cpp
  app/MainScreenCommands.cpp
  app/MainScreenEntries.cpp
  app/MainScreenExport.cpp
  app/MainScreenPrint.cpp
  app/MainScreenSearch.cpp
  app/MainScreenTags.cpp
  app/MainScreenPassword.cpp
  app/MainScreenRecovery.cpp
  app/RestoreBackup.cpp app/RestoreBackup.h
  app/ImportDiary.cpp app/ImportDiary.h
  app/ManageTemplates.cpp app/ManageTemplates.h
  app/LanguageChoice.cpp app/LanguageChoice.h
  app/MainScreenTemplates.cpp
  app/TestSeam.cpp app/TestSeam.h
  app/MainScreenEditing.cpp
  app/MainScreenSettings.cpp
  app/MainScreenSupport.cpp
  app/MainScreenSync.cpp
  app/MainScreenVersions.cpp
  app/CompareVersions.cpp app/CompareVersions.h
  app/MainScreenTools.cpp
  app/MainScreenTagCompletion.cpp
  app/OpeningMessage.cpp app/OpeningMessage.h
  app/SingleInstance.cpp app/SingleInstance.h
  app/Printers.cpp app/Printers.h
  app/CommandLine.cpp app/CommandLine.h
  app/Program.cpp app/Program.h
)
