# Sources of src/store: entry files and their record, other versions, the
# cipher and keys, passwords, recovery, snapshots and templates.
target_sources(quillary_core PRIVATE
  store/Crypt.cpp store/Crypt.h
  store/DiaryKey.cpp store/DiaryKey.h
  store/Backups.cpp store/Backups.h
  store/EntryBatch.cpp store/EntryBatch.h
  store/EntryFiles.cpp store/EntryFiles.h
  store/EntryManifest.cpp store/EntryManifest.h
  store/EntryVersions.cpp store/EntryVersions.h
  store/ImportRecord.cpp store/ImportRecord.h
  store/KeySettings.cpp store/KeySettings.h
  store/PassphraseStrength.cpp store/PassphraseStrength.h
  store/PasswordChange.cpp store/PasswordChange.h
  store/Recovery.cpp store/Recovery.h
  store/Templates.cpp store/Templates.h
  store/XBaseTable.cpp store/XBaseTable.h
)
target_sources(quillary_gui PRIVATE
  store/Convert.cpp store/Convert.h
  store/ConvertNotify.cpp store/ConvertNotify.h
  store/PasswordDialog.cpp store/PasswordDialog.h
  store/IniConflicts.cpp store/IniConflicts.h
  store/OpeningPassword.cpp store/OpeningPassword.h
  store/PasswordWarning.cpp store/PasswordWarning.h
)

# libsodium: the strong encryption of entries (Argon2id, XChaCha20-Poly1305).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
target_link_libraries(quillary_core PUBLIC PkgConfig::SODIUM)
