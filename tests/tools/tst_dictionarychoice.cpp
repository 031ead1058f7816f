/*
 * Tests how the spelling dictionary is chosen and that the chosen one loads. The machine folders
 * point at a temporary directory for the whole run, each case stores a dictionary choice and a
 * program language, and MainDictionaryFor is asked for the dictionary of a locale. The rows fix
 * the order: a chosen dictionary whose file exists wins, then the program's language, then the
 * locale. Cleanup clears both choices, so one row's choice never reaches the next.
 */
#include "TestSupport.h"

#include "base/Language.h"
#include "base/MachineFolders.h"
#include "tools/SpellingWords.h"

#include <QTemporaryDir>
#include <QTest>

// The spelling dictionary follows the choice made on this machine: a
// dictionary of the system picked by name, or the language chosen for the
// program, before the locale's.
class TestDictionaryChoice : public QObject
{
    Q_OBJECT

    QTemporaryDir machine;
    const QString german = QStringLiteral("/usr/share/hunspell/de_DE.dic");
    const QString english = QStringLiteral("/usr/share/hunspell/en_US.dic");

private slots:
    void initTestCase()
    {
        // Choices made on this machine are stored under the temporary directory rather than the
        // real machine folders, until cleanupTestCase resets the root.
        SetMachineFoldersRoot(machine.path());
        // Debian's hunspell-de-de (scripts/install-deps --tests).
        QVERIFY2(QFile::exists(german), "the German dictionary is not installed");
    }
    void cleanup()
    {
        SetChosenDictionary(QString(), nullptr);
        SetChosenLanguage(QString(), nullptr);
    }
    void cleanupTestCase() { SetMachineFoldersRoot(QString()); }

    void installedOnesAreOffered()
    {
        const QStringList offered = InstalledDictionaries();
        QVERIFY(offered.contains(german));
        QVERIFY(offered.contains(english));
    }

    void choiceDecides_data()
    {
        QTest::addColumn<QString>("dictionary"); // chosen on this machine
        QTest::addColumn<QString>("language");   // of the program, chosen on this machine
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("used");
        QTest::newRow("nothing chosen: the locale's") << "" << "" << "en_US" << "en_US.dic";
        QTest::newRow("the German dictionary") << "de_DE.dic" << "" << "en_US" << "de_DE.dic";
        QTest::newRow("the program in German") << "" << "de" << "en_US" << "de_DE.dic";
        QTest::newRow("a dictionary before the language") << "en_US.dic" << "de" << "de_DE" << "en_US.dic";
        // The chosen file does not exist and no language is set, so the de_DE locale decides.
        QTest::newRow("a removed dictionary counts for nothing") << "xx_XX.dic" << "" << "de_DE"
                                                                 << "de_DE.dic";
    }
    void choiceDecides()
    {
        QFETCH(QString, dictionary);
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, used);
        TempProgramFolder diary;
        // An empty column means no choice; a name becomes a full path in the system hunspell
        // folder.
        QVERIFY(SetChosenDictionary(dictionary.isEmpty() ? QString() : "/usr/share/hunspell/" + dictionary, nullptr));
        QVERIFY(SetChosenLanguage(language, nullptr));
        QCOMPARE(MainDictionaryFor(QLocale(locale)), "/usr/share/hunspell/" + used);
    }

    void germanWordsAreKnown_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::newRow("Tagebuch") << "Tagebuch" << true;
        QTest::newRow("Tagebuhc") << "Tagebuhc" << false;
    }
    void germanWordsAreKnown()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        TempProgramFolder diary;
        QVERIFY(SetChosenDictionary(german, nullptr));
        TAcropSpell spell;
        // The locale asked for is English, yet German words must be known, so the dictionary
        // chosen on the machine overrides the locale here too.
        QVERIFY(spell.OpenDictionary(MainDictionaryFor(QLocale(QLocale::English, QLocale::UnitedStates))));
        QCOMPARE(spell.CheckWord(word), known);
    }
};

QTEST_MAIN(TestDictionaryChoice)
#include "tst_dictionarychoice.moc"
