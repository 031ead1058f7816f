# Sources of src/store
target_sources(quillary_core PRIVATE
  store/Crypt.cpp store/Crypt.h
  store/DiaryKey.cpp store/DiaryKey.h
  store/Backups.cpp store/Backups.h
  store/EntryBatch.cpp store/EntryBatch.h
  store/EntryFiles.cpp store/EntryFiles.h
  store/EntryManifest.cpp store/EntryManifest.h
  store/EarlierKeys.cpp store/EarlierKeys.h
  store/EntryVersions.cpp store/EntryVersions.h
  store/PassphraseStrength.cpp store/PassphraseStrength.h
  store/PasswordChange.cpp store/PasswordChange.h
  store/Recovery.cpp store/Recovery.h
  store/Templates.cpp store/Templates.h
  store/XBaseTable.cpp store/XBaseTable.h
)
target_sources(quillary_gui PRIVATE
  store/Convert.cpp store/Convert.h
  store/Convnot.cpp store/Convnot.h
  store/EarlierEntries.cpp store/EarlierEntries.h
  store/Getpass.cpp store/Getpass.h
  store/IniConflicts.cpp store/IniConflicts.h
  store/Opasswrd.cpp store/Opasswrd.h
  store/Warn.cpp store/Warn.h
)

# libsodium: the strong encryption of entries (Argon2id, XChaCha20-Poly1305).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
target_link_libraries(quillary_core PUBLIC PkgConfig::SODIUM)
