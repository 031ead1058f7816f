#include "base/Language.h"

#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {
const QString kLanguage = QStringLiteral("Language");
const QString kName = QStringLiteral("Name");
const QString kSpelling = QStringLiteral("Spelling");
const QString kDictionary = QStringLiteral("Dictionary");
const QString kEnglish = QStringLiteral("en");

// Qt lays the windows out in the direction that the translation of this text
// names, so every translation carries it.
//: "RTL" in a language written from right to left, else "LTR".
[[maybe_unused]] const char *const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The folder of the shipped translations; empty when the program has none.
QString translationsFolder()
{
    const QString found = FindProgramResource(QStringLiteral("translations"));
    return found.isEmpty() || !QFileInfo(found).isDir() ? QString() : found;
}

QString qmFileOf(const QString &code)
{
    const QString folder = translationsFolder();
    if (folder.isEmpty())
        return {};
    const QString file = QDir(folder).filePath(QStringLiteral("quillary_%1.qm").arg(code));
    return QFileInfo(file).isFile() ? file : QString();
}

// "de-DE" -> "de_DE"; Hebrew's old code "iw" as "he".
QString normalised(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name == QLatin1String("iw") || name.startsWith(QLatin1String("iw_")))
        name.replace(0, 2, QStringLiteral("he"));
    return name;
}

bool writeSetting(const QString &section, const QString &key, const QString &value, QString *error)
{
    IniFile ini(MachineWideSettingsFileName());
    if (ini.WriteString(section, key, value))
        return true;
    if (error)
        *error = ini.ErrorString();
    return false;
}

QPointer<QTranslator> &qtTranslator()
{
    static QPointer<QTranslator> t;
    return t;
}

QPointer<QTranslator> &programTranslator()
{
    static QPointer<QTranslator> t;
    return t;
}

QPointer<QTranslator> &englishTranslator()
{
    static QPointer<QTranslator> t;
    return t;
}

void removeTranslator(QPointer<QTranslator> &t)
{
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
} // namespace

QString ChosenLanguage()
{
    return IniFile(MachineWideSettingsFileName()).ReadString(kLanguage, kName, QString()).trimmed();
}

bool SetChosenLanguage(const QString &code, QString *error)
{
    return writeSetting(kLanguage, kName, code, error);
}

QStringList AvailableLanguages()
{
    const QString folder = translationsFolder();
    if (folder.isEmpty())
        return {};
    QStringList codes;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("quillary_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        codes << file.mid(9, file.size() - 9 - 3);
    // English's file carries only its plural forms, under every language.
    codes.removeAll(kEnglish);
    return codes;
}

QString SystemLanguage(const QLocale &system)
{
    const QStringList available = AvailableLanguages();
    const QStringList wanted = system.uiLanguages();
    for (const QString &ui : wanted) {
        const QString name = normalised(ui);
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        // English, the program's own, before any later language.
        if (language == kEnglish)
            return kEnglish;
        if (available.contains(name))
            return name;
        if (available.contains(language))
            return language;
    }
    return kEnglish;
}

QString LanguageToUse()
{
    const QString chosen = ChosenLanguage();
    if (chosen == kEnglish || (!chosen.isEmpty() && AvailableLanguages().contains(chosen)))
        return chosen;
    return SystemLanguage();
}

QString NativeLanguageName(const QString &code)
{
    // The language's own name without a country ("Español", not "Español de
    // España"): the shortest that any of its locales gives.
    const QLocale::Language language = QLocale(code).language();
    QString name;
    if (language != QLocale::C)
        for (const QLocale &locale : QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString candidate = locale.nativeLanguageName();
            if (!candidate.isEmpty() && (name.isEmpty() || candidate.size() < name.size()))
                name = candidate;
        }
    if (name.isEmpty())
        return code;
    // Names of languages begin with a capital where they stand alone in a list.
    name[0] = name[0].toUpper();
    return name;
}

namespace {
QString &spoken()
{
    static QString code = QStringLiteral("en");
    return code;
}
} // namespace

QString SpokenLanguage()
{
    return spoken();
}

QString InstallTranslations()
{
    removeTranslator(qtTranslator());
    removeTranslator(programTranslator());
    removeTranslator(englishTranslator());
    // English's plural forms ("1 entry") first: the last one installed is
    // asked first, so a language's own text comes before them.
    const QString english = qmFileOf(kEnglish);
    if (!english.isEmpty()) {
        auto *plurals = new QTranslator(QCoreApplication::instance());
        if (plurals->load(english)) {
            QCoreApplication::installTranslator(plurals);
            englishTranslator() = plurals;
        } else {
            delete plurals;
        }
    }
    spoken() = kEnglish;
    const QString code = LanguageToUse();
    // Dates, and the spelling that follows the language, speak the language
    // chosen on this machine; otherwise the system's locale (LC_TIME...).
    const bool chosen = !ChosenLanguage().isEmpty() && code != SystemLanguage()
        && QLocale::system().language() != QLocale(code).language();
    QLocale::setDefault(chosen ? QLocale(code) : QLocale::system());
    const QString file = code == kEnglish ? QString() : qmFileOf(code);
    if (file.isEmpty())
        return kEnglish;
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator() = qt;
    } else {
        delete qt;
    }
    auto *program = new QTranslator(QCoreApplication::instance());
    if (!program->load(file)) {
        delete program;
        return kEnglish;
    }
    // Installing sends the application a LanguageChange, on which Qt takes
    // the layout's direction from the translation of "QT_LAYOUT_DIRECTION".
    QCoreApplication::installTranslator(program);
    programTranslator() = program;
    spoken() = code;
    return code;
}

QString ChosenDictionary()
{
    return IniFile(MachineWideSettingsFileName()).ReadString(kSpelling, kDictionary, QString()).trimmed();
}

bool SetChosenDictionary(const QString &dictionary, QString *error)
{
    return writeSetting(kSpelling, kDictionary, dictionary, error);
}
