#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks.  English is the program's own: only its
// plural forms ("1 entry" of "%n entries", quillary_en.qm) are loaded, under
// every language.  Any other language is a translation file
// "translations/quillary_<code>.qm" the program ships (beside the
// executable, or in ../share/quillary), with Qt's own texts (the buttons of
// its dialogs) from qtbase_<code>.qm of the system's Qt.
//
// Which one: the language chosen on this machine ([Language] Name in
// MachineWideSettingsFileName(); never in the diary folder, which other
// machines share) when its translation is there, otherwise the first of the
// system's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in the order
// QLocale::system().uiLanguages() gives them) that is English or has a
// translation.

// The code chosen on this machine ("de"); empty for the system's language.
QString ChosenLanguage();
// Saves the choice on this machine (empty: the system's language); false
// with the file and the reason in error when it cannot be written.
bool SetChosenLanguage(const QString &code, QString *error);

// The codes of the translations the program ships, sorted ("de", "es", ...).
QStringList AvailableLanguages();

// The language the system's settings ask for among English and the shipped
// translations: a code, or "en" for English.
QString SystemLanguage(const QLocale &system = QLocale::system());

// The language to speak now: the chosen one when shipped, else the system's.
QString LanguageToUse();

// A language's name in that language ("Deutsch", "עברית"), for choosing it.
QString NativeLanguageName(const QString &code);

// Loads the translations of LanguageToUse() into the application (which
// must exist); a right-to-left language turns its windows' layout around.
// Returns the code spoken, "en" when nothing was loaded.  Calling it again
// replaces what an earlier call loaded.
QString InstallTranslations();

// The code of the language InstallTranslations() loaded last ("en" before
// it ran): what the windows speak now.
QString SpokenLanguage();

// The spelling dictionary chosen on this machine (the path of a Hunspell
// .dic file); empty for the one that follows the language.
QString ChosenDictionary();
bool SetChosenDictionary(const QString &dictionary, QString *error);
