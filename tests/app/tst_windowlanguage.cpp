#include "MainScreenFixture.h"
#include "ProgramWindows.h"
#include "TestSupport.h"

#include "base/Language.h"
#include "base/MachineFolders.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

// Every window started in German shows no English: no visible caption,
// label, button, menu item, tooltip or accessible name holds a word that
// the program's English texts use and its German texts never do.  (The
// help topics are English until translated, and say so.)  A Hebrew window
// is laid out from right to left.
namespace {

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}]{3,}"));
    QStringList words;
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    plain.remove(QLatin1Char('&'));
    // Placeholders ("%1", "%n") and paths of files are no words.
    plain.remove(QRegularExpression(QStringLiteral("%[0-9n]")));
    plain.remove(QRegularExpression(QStringLiteral("~?/[^\\s]*")));
    for (auto it = word.globalMatch(plain); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

// The words of the English texts and of their translations in a .ts file.
void wordsOfTranslations(const QString &tsFile, QSet<QString> *english, QSet<QString> *translated)
{
    QFile file(tsFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(tsFile));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            for (const QString &w : wordsOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                english->insert(w);
        else if (xml.name() == QLatin1String("translation"))
            for (const QString &w : wordsOf(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                translated->insert(w);
    }
}

// Every text a person meets in a window and its menus: what is shown, the
// tooltips and what a screen reader says.
QStringList textsOf(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    auto addMenu = [&texts](QMenu *menu, auto &self) -> void {
        texts << menu->title();
        for (QAction *action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            texts << action->text() << action->toolTip() << action->statusTip();
            if (action->menu())
                self(action->menu(), self);
        }
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            texts << line->placeholderText();
        else if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        else if (auto *bar = qobject_cast<QMenuBar *>(w))
            for (QAction *action : bar->actions())
                if (action->menu())
                    addMenu(action->menu(), addMenu);
        if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                texts << view->model()->headerData(c, Qt::Horizontal).toString();
        }
    }
    return texts;
}

} // namespace

class TestWindowLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir machine;
    QSet<QString> english, german;

    // The English words left among the texts of a window.
    QStringList englishIn(QWidget *window) const
    {
        QStringList found;
        for (const QString &text : textsOf(window))
            for (const QString &w : wordsOf(text))
                if (english.contains(w) && !german.contains(w)) {
                    found << QStringLiteral("%1 (\"%2\")").arg(text, w);
                    break;
                }
        found.removeDuplicates();
        return found;
    }

private slots:
    void initTestCase()
    {
        SetExecutableFolder(QStringLiteral(QUILLARY_PROGRAM_DIR));
        SetMachineFoldersRoot(machine.path());
        wordsOfTranslations(QStringLiteral(QUILLARY_SOURCE_DIR "/translations/quillary_de.ts"), &english, &german);
        // The program's name and what it shows as names, never translated.
        german << QStringLiteral("quillary");
        QVERIFY(english.size() > 500);
        QVERIFY(SetChosenLanguage(QStringLiteral("de"), nullptr));
        QCOMPARE(InstallTranslations(), QStringLiteral("de"));
    }
    void cleanupTestCase()
    {
        SetChosenLanguage(QString(), nullptr);
        InstallTranslations();
        SetMachineFoldersRoot(QString());
        SetExecutableFolder(QString());
    }

    // The check itself finds English.
    void anEnglishLabelIsFound()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Tagebuch"));
        auto *label = new QLabel(QStringLiteral("Save the entry"), &window);
        label->show();
        QCOMPARE(englishIn(&window).size(), 1);
        label->setText(QCoreApplication::translate("TMainScreen", "&Save"));
        QVERIFY2(englishIn(&window).isEmpty(), qPrintable(label->text()));
    }

    void everyWindowSpeaksGerman_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &name : ProgramWindowNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowSpeaksGerman()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> shown = ShowProgramWindow(window);
        QVERIFY(shown);
        const QStringList found = englishIn(shown.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
    }

    void theMainWindowSpeaksGerman()
    {
        MainScreenFixture f;
        MessageRecorder messages;
        QVERIFY(f.start(QDate(2026, 12, 14)));
        const QStringList found = englishIn(f.screen.get());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
        QVERIFY(f.screen->windowTitle().contains(QStringLiteral("Quillary")));
    }

    // The help's topics are English; the window says so in German.
    void theHelpSaysItsTopicsAreEnglish()
    {
        std::unique_ptr<QWidget> shown = ShowProgramWindow(QStringLiteral("help"));
        auto *help = qobject_cast<THelpWindow *>(shown.get());
        QVERIFY(help && help->LanguageNote && help->LanguageNote->isVisible());
        QVERIFY2(help->LanguageNote->text().contains(QStringLiteral("Englisch")), qPrintable(help->LanguageNote->text()));
        QCOMPARE(help->Browser->accessibleDescription(), help->LanguageNote->text());
    }

    // In Hebrew every window is laid out from right to left: the main
    // window's menu bar starts at the right.
    void hebrewRunsRightToLeft()
    {
        QVERIFY(SetChosenLanguage(QStringLiteral("he"), nullptr));
        QCOMPARE(InstallTranslations(), QStringLiteral("he"));
        {
            MainScreenFixture f;
            MessageRecorder messages;
            QVERIFY(f.start(QDate(2026, 12, 14)));
            QCOMPARE(f.screen->layoutDirection(), Qt::RightToLeft);
            QMenuBar *bar = f.screen->menuBar();
            const QList<QAction *> menus = bar->actions();
            QVERIFY(menus.size() > 2);
            // The first menu lies right of the second.
            QVERIFY(bar->actionGeometry(menus[0]).x() > bar->actionGeometry(menus[1]).x());
            std::unique_ptr<QWidget> stats = ShowProgramWindow(QStringLiteral("diary statistics"));
            QCOMPARE(stats->layoutDirection(), Qt::RightToLeft);
        }
        QVERIFY(SetChosenLanguage(QStringLiteral("de"), nullptr));
        QCOMPARE(InstallTranslations(), QStringLiteral("de"));
    }
};

QTEST_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
