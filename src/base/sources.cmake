# Sources of src/base: what every other folder uses.  Only the placement of
# windows needs the widgets library.
target_sources(quillary_core PRIVATE
  base/Clock.cpp base/Clock.h
  base/CodePage1252.cpp base/CodePage1252.h
  base/ConflictCopies.cpp base/ConflictCopies.h
  base/DateFormats.cpp base/DateFormats.h
  base/DateReader.cpp base/DateReader.h
  base/FileBatch.h
  base/IniFile.cpp base/IniFile.h
  base/Language.cpp base/Language.h
  base/MachineFolders.cpp base/MachineFolders.h
  base/Messages.cpp base/Messages.h
  base/PasswordCodec.cpp base/PasswordCodec.h
  base/Presence.cpp base/Presence.h
  base/Preferences.cpp base/Preferences.h
  base/ProgramFolder.cpp base/ProgramFolder.h
  base/Version.h
  base/WebLinks.cpp base/WebLinks.h
  base/SafeFile.cpp base/SafeFile.h
  base/SyncIgnore.cpp base/SyncIgnore.h
  base/TaskThreads.cpp base/TaskThreads.h
)
target_sources(quillary_gui PRIVATE
  base/Placement.cpp base/Placement.h
)
