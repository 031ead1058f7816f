/*
 * Lets the user pick the program's language and the spelling dictionary, both stored on this
 * computer and applied at the next start. Each combo box item's data is the value stored, with an
 * empty string meaning the system language or a dictionary following the language; the stored
 * choices are preselected. Accepting writes both settings and keeps the dialog open with an error
 * if either fails; ChooseLanguage places and runs it.
 */
#include "app/LanguageChoice.h"

#include "base/Language.h"
#include "base/Messages.h"
#include "base/Placement.h"
#include "tools/SpellingWords.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// "de_DE.dic" -> "Deutsch (Deutschland)"; a file of no known language by its name.
QString dictionaryName(const QString &file)
{
    // "de_DE.dic" gives "de_DE"; a locale built from a name without a known language is
    // QLocale::C.
    const QString base = QFileInfo(file).completeBaseName();
    const QLocale locale(base);
    // Names with no underscore or no known language are shown as they are, except "quillry", which
    // is shown as United States English.
    if (locale.language() == QLocale::C || !base.contains(QLatin1Char('_')))
        return base == QLatin1String("quillry") ? QStringLiteral("English (United States)") : base;
    QString name = locale.nativeLanguageName();
    // Some languages write their own name in lower case ("français"); the first letter is raised
    // for the list.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    const QString territory = locale.nativeTerritoryName();
    // With the territory, e.g. "Deutsch (Deutschland)"; without one, the language name alone.
    return territory.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, territory);
}

void selectData(QComboBox *box, const QString &value)
{
    // A stored value that is no longer offered, such as an uninstalled dictionary, selects the
    // first item instead.
    const int at = box->findData(value);
    box->setCurrentIndex(at < 0 ? 0 : at);
}
} // namespace

TLanguageChoice::TLanguageChoice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LanguageChoice"));
    setWindowTitle(tr("Language and Spelling"));

    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName(QStringLiteral("LanguageBox"));
    LanguageBox->setAccessibleName(tr("Language of the program"));
    const QString system = SystemLanguage();
    // Empty data stands for following the system language.
    LanguageBox->addItem(tr("System language (%1)").arg(NativeLanguageName(system)), QString());
    LanguageBox->addItem(NativeLanguageName(QStringLiteral("en")), QStringLiteral("en"));
    for (const QString &code : AvailableLanguages())
        LanguageBox->addItem(NativeLanguageName(code), code);
    selectData(LanguageBox, ChosenLanguage());

    DictionaryBox = new QComboBox(this);
    DictionaryBox->setObjectName(QStringLiteral("DictionaryBox"));
    DictionaryBox->setAccessibleName(tr("Spelling dictionary"));
    DictionaryBox->addItem(tr("Following the language"), QString());
    for (const QString &file : InstalledDictionaries())
        DictionaryBox->addItem(dictionaryName(file), file);
    selectData(DictionaryBox, ChosenDictionary());

    auto *form = new QFormLayout;
    auto *languageLabel = new QLabel(tr("&Language of the program:"), this);
    languageLabel->setBuddy(LanguageBox);
    form->addRow(languageLabel, LanguageBox);
    auto *dictionaryLabel = new QLabel(tr("&Spelling dictionary:"), this);
    dictionaryLabel->setBuddy(DictionaryBox);
    form->addRow(dictionaryLabel, DictionaryBox);

    NextStartLabel = new QLabel(
        tr("These settings are kept on this computer only, and take effect the next time Quillary starts."),
        this);
    NextStartLabel->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TLanguageChoice::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TLanguageChoice::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(NextStartLabel);
    layout->addWidget(buttons);
    LanguageBox->setFocus();
}

void TLanguageChoice::accept()
{
    QString error;
    // The language is stored first; if that fails the dictionary is not tried, and if the
    // dictionary then fails the language stays stored. Both write into the same error text.
    if (!SetChosenLanguage(LanguageBox->currentData().toString(), &error)
        || !SetChosenDictionary(DictionaryBox->currentData().toString(), &error)) {
        ShowError(error);
        return;
    }
    QDialog::accept();
}

bool ChooseLanguage(QWidget *parent)
{
    TLanguageChoice dialog(parent);
    PlaceDialog(&dialog);
    // True only when OK was pressed and both settings were stored.
    return dialog.exec() == QDialog::Accepted;
}
