#include "MainScreenFixture.h"

#include "app/MainScreen.h"
#include "app/ManageTemplates.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"
#include "store/PasswordChange.h"
#include "store/Templates.h"

#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

class TestTemplates : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

    // A template as a word processor's page would hold it: the date bold.
    static QByteArray morning()
    {
        return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 {\\b \\{long date\\}}\\par "
               "Woke at \\{time\\} on \\{weekday\\}, \\{date\\}.\\par Grateful for:\\par}";
    }

    // Answers the next name window with a name typed and Enter.  (It runs
    // later, when the window opens: it keeps nothing of this call.)
    static void nameTyped(const QString &name)
    {
        WhenModal<QInputDialog>([name](QInputDialog *ask) {
            auto *field = ask->findChild<QLineEdit *>();
            field->selectAll();
            QTest::keyClicks(field, name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("words") << "Morning pages" << true;
        QTest::newRow("letters beyond ASCII") << "Réflexion du soir" << true;
        QTest::newRow("empty") << "  " << false;
        QTest::newRow("a folder") << "../Entries/20240305" << false;
        QTest::newRow("a Windows name's colon") << "Plan: week" << false;
        QTest::newRow("hidden") << ".secret" << false;
        QTest::newRow("trailing dot") << "Notes." << false;
        QTest::newRow("control character") << "Tab\there" << false;
        QTest::newRow("too long") << QString(81, QLatin1Char('x')) << false;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        QString why;
        QCOMPARE(IsTemplateName(name, &why), allowed);
        QCOMPARE(why.isEmpty(), allowed);
        QCOMPARE(WriteTemplate(name, morning(), DiaryKey(), nullptr), allowed);
    }

    // Edit > Templates > Insert: at the caret, the placeholders filled with
    // the page's date and the time now, the bold kept; the page is changed.
    void insertedWithPlaceholders()
    {
        QVERIFY(WriteTemplate(QStringLiteral("Morning"), morning(), DiaryKey(), nullptr));
        QVERIFY(f->writeEntry(QDate(2024, 3, 5), QStringLiteral("Rain.")));
        QVERIFY(f->start(QDate(2024, 3, 9), QTime(7, 45)));
        f->screen->GoToDate(QDate(2024, 3, 5));
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_Return);
        f->screen->TemplatesMenu->popup(QPoint(0, 0)); // as the menu opens, it lists the templates
        QAction *insert = f->screen->MenuItem(QStringLiteral("InsertTemplate:Morning"));
        QVERIFY(insert);
        QCOMPARE(insert->text(), QStringLiteral("Insert Morning"));
        insert->trigger();
        f->screen->TemplatesMenu->hide();
        QCOMPARE(f->shownText(), QStringLiteral("Rain.\nTuesday, March 5, 2024\nWoke at 7:45 AM on Tuesday, 3/5/2024.\n"
                                                "Grateful for:"));
        QTextCursor at = f->screen->WPRichText1->document()->find(QStringLiteral("March 5"));
        QVERIFY(at.charFormat().font().bold());
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(f->screen->SaveButtonClick());
        QVERIFY(f->entryText(QDate(2024, 3, 5)).contains("Woke at 7:45 AM"));
    }

    // Save Page as Template under a password: the file is sealed as an
    // entry is (no word of it readable), opens with the key, and inserts.
    void savedSealedUnderAPassword()
    {
        f->storePassword(QStringLiteral("secret"));
        QVERIFY(f->start(QDate(2024, 3, 9)));
        f->type(QStringLiteral("Evening review {date}"));
        nameTyped(QStringLiteral("Evening"));
        f->screen->MenuItem(QStringLiteral("SaveAsTemplate1"))->trigger();
        QFile file(TemplateFileName(QStringLiteral("Evening")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY(!stored.contains("Evening review"));
        QByteArray rtf;
        QVERIFY(ReadTemplate(QStringLiteral("Evening"), DiaryKey(QStringLiteral("secret")), &rtf, nullptr));
        QVERIFY(rtf.contains("Evening review"));
        QVERIFY(!ReadTemplate(QStringLiteral("Evening"), DiaryKey(), &rtf, nullptr));

        f->screen->NextButtonClick(); // (saves the page typed on)
        f->screen->FillTemplatesMenu();
        f->screen->MenuItem(QStringLiteral("InsertTemplate:Evening"))->trigger();
        QCOMPARE(f->shownText(), QStringLiteral("Evening review 3/10/2024"));

        // A change of password takes the templates along.
        QString error;
        QCOMPARE(ChangeEntryPassword(DiaryKey(QStringLiteral("secret")), DiaryKey(QStringLiteral("other")), {}, &error),
                 PasswordChangeResult::Changed);
        QVERIFY(ReadTemplate(QStringLiteral("Evening"), DiaryKey(QStringLiteral("other")), &rtf, nullptr));
        QVERIFY(rtf.contains("Evening review"));
    }

    // A new day's page shows the chosen template filled in, but nothing is
    // written and Save and Cancel stay hidden until the user types: moving
    // on from an untouched page leaves no file.
    void newDaysStartFromATemplate()
    {
        QVERIFY(WriteTemplate(QStringLiteral("Morning"), morning(), DiaryKey(), nullptr));
        QVERIFY(SetNewDaysTemplate(QStringLiteral("Morning"), nullptr));
        QVERIFY(f->start(QDate(2024, 3, 9), QTime(7, 45)));
        QVERIFY(f->shownText().startsWith("Saturday, March 9, 2024\nWoke at 7:45 AM on Saturday, 3/9/2024."));
        QVERIFY(!f->screen->EntryChanged());
        QVERIFY(!f->screen->SaveButton->isVisible());
        f->screen->NextButtonClick();
        QVERIFY(f->shownText().startsWith("Sunday, March 10, 2024\n"));
        f->screen->PriorButtonClick();
        QVERIFY(!EntryFileExists(QDate(2024, 3, 9)));
        QVERIFY(!EntryFileExists(QDate(2024, 3, 10)));
        // Undo does not take the template away.
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(f->shownText().startsWith("Saturday, March 9, 2024\n"));

        QTest::keyClick(f->screen->WPRichText1, Qt::Key_End, Qt::ControlModifier);
        f->type(QStringLiteral(" coffee"));
        QVERIFY(f->screen->SaveButton->isVisible());
        f->screen->NextButtonClick();
        QCOMPARE(f->entryText(QDate(2024, 3, 9)),
                 QStringLiteral("Saturday, March 9, 2024\nWoke at 7:45 AM on Saturday, 3/9/2024.\nGrateful for: coffee"));
        // An entry that is there shows as it is.
        f->screen->PriorButtonClick();
        QVERIFY(f->shownText().endsWith("Grateful for: coffee"));
    }

    // The template chosen for new days in Manage Templates shows at once
    // on the day on screen when it has no entry and nothing written on it;
    // a page with words on it, typed or saved, stays as it is.
    void newDaysChoiceAppliesToTheEmptyDayShown_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("applied");
        QTest::newRow("empty day") << QString() << QString() << true;
        QTest::newRow("typed on, not saved") << QString() << QStringLiteral("Rain") << false;
        QTest::newRow("an entry") << QStringLiteral("Snow") << QString() << false;
    }
    void newDaysChoiceAppliesToTheEmptyDayShown()
    {
        QFETCH(QString, saved);
        QFETCH(QString, typed);
        QFETCH(bool, applied);
        QVERIFY(WriteTemplate(QStringLiteral("Morning"), morning(), DiaryKey(), nullptr));
        const QDate day(2024, 3, 9);
        if (!saved.isEmpty())
            QVERIFY(f->writeEntry(day, saved));
        QVERIFY(f->start(day, QTime(7, 45)));
        if (!typed.isEmpty())
            f->type(typed);
        const QString before = f->shownText();
        QString chosen, cleared;
        WhenModal<TManageTemplatesForm>([&](TManageTemplatesForm *form) {
            QTest::keyClick(form, Qt::Key_F, Qt::AltModifier);
            QTest::keyClick(form->NewDaysBox, Qt::Key_Down);
            chosen = f->shownText();
            QTest::keyClick(form->NewDaysBox, Qt::Key_Home);
            cleared = f->shownText();
            QTest::keyClick(form->NewDaysBox, Qt::Key_Down);
            form->CloseButton->click();
        });
        f->screen->MenuItem(QStringLiteral("ManageTemplates1"))->trigger();
        QCOMPARE(NewDaysTemplate(), QStringLiteral("Morning"));
        if (applied) {
            QVERIFY2(chosen.startsWith("Saturday, March 9, 2024\nWoke at 7:45 AM"), qPrintable(chosen));
            QCOMPARE(cleared, QString());
            QVERIFY(f->shownText().startsWith("Saturday, March 9, 2024\n"));
            QVERIFY(!f->screen->EntryChanged());
            QVERIFY(!EntryFileExists(day));
        } else {
            QCOMPARE(chosen, before);
            QCOMPARE(cleared, before);
            QCOMPARE(f->shownText(), before);
            QCOMPARE(f->screen->EntryChanged(), !typed.isEmpty());
        }
    }

    // "Daily" saved on two machines while apart (under a password): the
    // sync tool's copy is no template of its own but the other version of
    // "Daily", offered beside it, read under the diary's key and inserted;
    // renamed in Manage Templates it becomes a template of its own.
    void otherVersionOfATemplate()
    {
        const DiaryKey key(QStringLiteral("secret"));
        f->storePassword(QStringLiteral("secret"));
        QVERIFY(WriteTemplate(QStringLiteral("Daily"), morning(), key, nullptr));
        const QString copy = QStringLiteral("Daily.sync-conflict-20240308-101011-ABCDEFG");
        QVERIFY(WriteTemplate(QStringLiteral("Daily"), "{\\rtf1 The laptop's daily page.\\par}", key, nullptr));
        QVERIFY(QFile::rename(TemplateFileName(QStringLiteral("Daily")), TemplateFileName(copy)));
        QVERIFY(WriteTemplate(QStringLiteral("Daily"), morning(), key, nullptr));
        QCOMPARE(TemplateNames(), QStringList{"Daily"});
        QCOMPARE(TemplateVersions(QStringLiteral("Daily")), QStringList{copy});

        QVERIFY(f->start(QDate(2024, 3, 9)));
        f->screen->TemplatesMenu->popup(QPoint(0, 0));
        QAction *other = f->screen->MenuItem(QStringLiteral("InsertTemplate:") + copy);
        QVERIFY(other);
        QCOMPARE(other->text(), QStringLiteral("Insert Daily (other version, saved on ABCDEFG on 8 Mar 2024 at 10:10)"));
        other->trigger();
        f->screen->TemplatesMenu->hide();
        QCOMPARE(f->shownText(), QStringLiteral("The laptop's daily page."));

        TManageTemplatesForm form{key};
        form.show();
        QCOMPARE(form.TemplateList->count(), 2);
        QTest::keyClick(form.TemplateList, Qt::Key_Down);
        QCOMPARE(form.TemplateList->currentItem()->text(),
                 QStringLiteral("Daily (other version, saved on ABCDEFG on 8 Mar 2024 at 10:10)"));
        nameTyped(QStringLiteral("Laptop daily"));
        QTest::mouseClick(form.RenameButton, Qt::LeftButton);
        QCOMPARE(TemplateNames(), QStringList({"Daily", "Laptop daily"}));
        QByteArray rtf;
        QVERIFY(ReadTemplate(QStringLiteral("Laptop daily"), key, &rtf, nullptr));
        QVERIFY(rtf.contains("The laptop's daily page."));
    }

    // Manage Templates: rename (the new days' choice follows), choose the
    // one for new days with the keys, delete after asking.
    void managed()
    {
        QVERIFY(WriteTemplate(QStringLiteral("Morning"), morning(), DiaryKey(), nullptr));
        QVERIFY(WriteTemplate(QStringLiteral("Evening"), morning(), DiaryKey(), nullptr));
        QVERIFY(SetNewDaysTemplate(QStringLiteral("Morning"), nullptr));
        TManageTemplatesForm form{DiaryKey()};
        form.show();
        QCOMPARE(form.TemplateList->count(), 2);
        QCOMPARE(form.NewDaysBox->currentText(), QStringLiteral("Morning"));

        QTest::keyClick(form.TemplateList, Qt::Key_Down); // Evening, Morning: to Morning
        QCOMPARE(form.TemplateList->currentItem()->text(), QStringLiteral("Morning"));
        nameTyped(QStringLiteral("Daybreak"));
        QTest::mouseClick(form.RenameButton, Qt::LeftButton);
        QCOMPARE(TemplateNames(), QStringList({"Daybreak", "Evening"}));
        QCOMPARE(NewDaysTemplate(), QStringLiteral("Daybreak"));
        QVERIFY(!QFile::exists(TemplateFileName(QStringLiteral("Morning"))));

        // A name taken is refused, and both stay.
        form.TemplateList->setCurrentRow(0);
        nameTyped(QStringLiteral("Evening"));
        QTest::mouseClick(form.RenameButton, Qt::LeftButton);
        QCOMPARE(TemplateNames(), QStringList({"Daybreak", "Evening"}));
        QVERIFY(f->messages.last().contains("There is a template named Evening already."));

        // Alt+F reaches the box (no other control of the window has F).
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
        QVERIFY(form.NewDaysBox->hasFocus());
        QTest::keyClick(form.NewDaysBox, Qt::Key_Down);
        QCOMPARE(NewDaysTemplate(), QStringLiteral("Evening"));
        QTest::keyClick(form.NewDaysBox, Qt::Key_Home);
        QCOMPARE(NewDaysTemplate(), QString());

        form.TemplateList->setCurrentRow(1);
        f->messages.answers << true;
        QTest::mouseClick(form.DeleteButton, Qt::LeftButton);
        QCOMPARE(f->messages.last(), QStringLiteral("Delete the template Evening?"));
        QCOMPARE(TemplateNames(), QStringList({"Daybreak"}));
    }
};

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
