#include "MainScreenFixture.h"
#include "TestSupport.h"

#include "app/LanguageChoice.h"
#include "app/MessageBoxes.h"
#include "base/IniFile.h"
#include "base/Language.h"
#include "base/MachineFolders.h"
#include "tools/SpellingWords.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

// The language the program speaks: the system's or the one chosen on this
// machine, Qt's own texts with it, and a right-to-left language mirroring
// the windows.
class TestLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir machine;

    // Loads the translations for the language chosen on this machine.
    static QString speak(const QString &code)
    {
        SetChosenLanguage(code, nullptr);
        return InstallTranslations();
    }

private slots:
    void initTestCase()
    {
        // The translations are those the build lays out in the program folder.
        SetExecutableFolder(QStringLiteral(QUILLARY_PROGRAM_DIR));
        SetMachineFoldersRoot(machine.path());
    }
    void cleanup()
    {
        speak(QStringLiteral("en"));
        SetChosenLanguage(QString(), nullptr);
        SetChosenDictionary(QString(), nullptr);
    }
    void cleanupTestCase()
    {
        SetMachineFoldersRoot(QString());
        SetExecutableFolder(QString());
    }

    void shippedLanguages()
    {
        QCOMPARE(AvailableLanguages(), (QStringList{"de", "es", "fr", "he"}));
        QCOMPARE(NativeLanguageName("de"), QStringLiteral("Deutsch"));
        QCOMPARE(NativeLanguageName("fr"), QStringLiteral("Français"));
        QCOMPARE(NativeLanguageName("es"), QStringLiteral("Español"));
        QCOMPARE(NativeLanguageName("he"), QStringLiteral("עברית"));
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("Austrian German") << "de_AT" << "de";
        QTest::newRow("Canadian French") << "fr_CA" << "fr";
        QTest::newRow("Mexican Spanish") << "es_MX" << "es";
        QTest::newRow("Hebrew") << "he_IL" << "he";
        QTest::newRow("British English") << "en_GB" << "en";
        QTest::newRow("no translation") << "ja_JP" << "en";
        QTest::newRow("C") << "C" << "en";
    }
    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, spoken);
        QCOMPARE(SystemLanguage(QLocale(locale)), spoken);
    }

    // The choice lives in this machine's own settings, not in the diary
    // that other machines share; one that is not shipped counts for nothing.
    void choiceIsThisMachines()
    {
        TempProgramFolder diary;
        QVERIFY(SetChosenLanguage("fr", nullptr));
        QCOMPARE(LanguageToUse(), QStringLiteral("fr"));
        QCOMPARE(IniFile(machine.filePath("config/quillary/Quillary.ini")).ReadString("Language", "Name", ""),
                 QStringLiteral("fr"));
        QVERIFY(QDir(diary.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(SetChosenLanguage("xx", nullptr));
        QCOMPARE(LanguageToUse(), SystemLanguage());
    }

    void germanMessageBoxes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("English") << "en" << "Confirm" << "&Yes" << "&No";
        QTest::newRow("German") << "de" << "Bestätigen" << "&Ja" << "&Nein";
    }
    void germanMessageBoxes()
    {
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QCOMPARE(speak(code), code);
        InstallMessageBoxes();
        QString shownCaption, shownYes, shownNo;
        WhenModal<QMessageBox>([&](QMessageBox *box) {
            shownCaption = box->windowTitle();
            shownYes = box->button(QMessageBox::Yes)->text();
            shownNo = box->button(QMessageBox::No)->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QVERIFY(!AskConfirmation(QStringLiteral("Delete the entry?")));
        SetMessageHandler({});
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownYes, yes);
        QCOMPARE(shownNo, no);
    }

    // A language chosen on this machine over the system's speaks in dates
    // too (the month names, the default spelling dictionary); the system's
    // language leaves the system's locale.
    void aChosenLanguageDatesInIt()
    {
        QCOMPARE(speak("de"), QStringLiteral("de"));
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QLocale().monthName(3), QStringLiteral("März"));
        SetChosenLanguage(QString(), nullptr);
        InstallTranslations();
        QCOMPARE(QLocale(), QLocale::system());
    }

    void hebrewMirrorsTheMainWindow()
    {
        QCOMPARE(speak("he"), QStringLiteral("he"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        {
            MainScreenFixture f;
            MessageRecorder messages;
            QVERIFY(f.start(QDate(2026, 12, 14)));
            QCOMPARE(f.screen->layoutDirection(), Qt::RightToLeft);
        }
        QCOMPARE(speak("en"), QStringLiteral("en"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    // Edit > Language and Spelling, with the keys alone: the language and a
    // dictionary chosen, saved on this machine for the next start.
    void chooseWithKeys()
    {
        MainScreenFixture f;
        MessageRecorder messages;
        QVERIFY(f.start(QDate(2026, 12, 14)));
        const QByteArray diaryIni = f.folder.read("QY.INI");
        QStringList offered;
        QString note;
        QString firstFocus;
        WhenModal<TLanguageChoice>([&](TLanguageChoice *dialog) {
            for (int i = 0; i < dialog->LanguageBox->count(); ++i)
                offered << dialog->LanguageBox->itemText(i);
            note = dialog->NextStartLabel->text();
            // The widget the keys go to when the dialog opens.
            if (dialog->focusWidget())
                firstFocus = dialog->focusWidget()->objectName();
            if (dialog->focusWidget() == dialog->LanguageBox) {
                QTest::keyClick(dialog->LanguageBox, Qt::Key_Down); // English
                QTest::keyClick(dialog->LanguageBox, Qt::Key_Down); // Deutsch
                QTest::keyClick(dialog->LanguageBox, Qt::Key_Tab);
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Down); // the first dictionary
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        f.screen->MenuItem("mnuLanguage")->trigger();
        // The language comes first, for the keys.
        QCOMPARE(firstFocus, QStringLiteral("LanguageBox"));
        QCOMPARE(offered.size(), 6);
        QVERIFY(offered.first().startsWith("System language ("));
        QCOMPARE(offered.mid(1), (QStringList{"English", "Deutsch", "Español", "Français", "עברית"}));
        QVERIFY(note.contains("next time Quillary starts"));
        QCOMPARE(ChosenLanguage(), QStringLiteral("de"));
        QCOMPARE(ChosenDictionary(), InstalledDictionaries().value(0));
        QCOMPARE(f.folder.read("QY.INI"), diaryIni);

        // Escape leaves the choice as it was.
        WhenModal<TLanguageChoice>([](TLanguageChoice *dialog) {
            QTest::keyClick(dialog->LanguageBox, Qt::Key_Up);
            QTest::keyClick(dialog->LanguageBox, Qt::Key_Escape);
        });
        f.screen->MenuItem("mnuLanguage")->trigger();
        QCOMPARE(ChosenLanguage(), QStringLiteral("de"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
