// Tags offered as '#' is typed on the page, driven by the keyboard into the
// focused page.
#include "richtext/WPRichText.h"
#include "richtext/WPTagCompletion.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace {

// The diary's tags, most used first.
QList<TWPTagChoice> DiaryChoices()
{
    // The counts fall from first to last. The list is expected in this same order, and the spoken
    // text reads the counts back, with the singular form for one: "swim, 1 entry".
    return {{"walk", 12}, {"sea", 5}, {"sail", 3}, {"swim", 1}};
}

// Types steps into the focused widget: "<Tab>", "<Enter>", "<Esc>", "<Down>"
// and "<Up>" are keys, anything else is typed as it is.
void Type(const QStringList &steps)
{
    // A step is taken as a key only when it matches a whole name here. A step such as "#w<Tab>" is
    // typed as plain characters, angle brackets included.
    static const QHash<QString, Qt::Key> keys{{"<Tab>", Qt::Key_Tab},   {"<Enter>", Qt::Key_Return},
                                              {"<Esc>", Qt::Key_Escape}, {"<Down>", Qt::Key_Down},
                                              {"<Up>", Qt::Key_Up}};
    for (const QString &step : steps) {
        // The focus is looked up again for each step, so every step goes to whatever holds the
        // focus after the one before. A failed QVERIFY only leaves Type, but the failure is still
        // recorded for the running test.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (keys.contains(step))
            QTest::keyClick(focused, keys.value(step));
        else
            QTest::keyClicks(focused, step);
    }
}

// One role is read from each row in row order, so both the stored tag and its spoken form can be
// compared as whole lists.
QStringList Items(const QListWidget *list, int role)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->data(role).toString();
    return items;
}

} // namespace

class tst_WPTagCompletion : public QObject
{
    Q_OBJECT

    std::unique_ptr<TWPRichText> editor;

private slots:
    // Type sends keys to QApplication::focusWidget(), so the window must be active and the editor
    // must hold the focus before any test types. QTRY_COMPARE waits because the focus arrives
    // through the event loop.
    void init()
    {
        editor = std::make_unique<TWPRichText>();
        // The function itself is passed, not a list made from it.
        editor->SetTagChoices(DiaryChoices);
        editor->resize(400, 200);
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor.get());
    }
    // Each row starts with a new editor, with an empty page and no list shown.
    void cleanup() { editor.reset(); }

    void keys_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text"); // of the page afterwards
        QTest::addColumn<bool>("shown");   // the list afterwards
        QTest::newRow("# w Tab completes") << QStringList{"#w", "<Tab>"} << "#walk" << false;
        QTest::newRow("Enter completes, no new paragraph") << QStringList{"#w", "<Enter>"} << "#walk" << false;
        // After "#s" the list is sea, sail, swim, in order of use, and Down moves the choice from
        // sea to sail.
        QTest::newRow("Down chooses the next") << QStringList{"#s", "<Down>", "<Tab>"} << "#sail" << false;
        // "#SW" still finds "swim", and the page gets the tag as the diary spells it.
        QTest::newRow("as the diary writes it") << QStringList{"#SW", "<Tab>"} << "#swim" << false;
        QTest::newRow("after a blank or a bracket") << QStringList{"a (#wa", "<Tab>"} << "a (#walk" << false;
        QTest::newRow("Escape closes, Enter is a new paragraph")
            << QStringList{"#w", "<Esc>", "<Enter>"} << "#w\n" << false;
        QTest::newRow("Enter without a list is a new paragraph") << QStringList{"a", "<Enter>", "b"} << "a\nb" << false;
        // No tag starts with "wax", so the list closes and the typing stays as typed.
        QTest::newRow("typing on goes on") << QStringList{"#wax day"} << "#wax day" << false;
        QTest::newRow("narrowing keeps it open") << QStringList{"#s"} << "#s" << true;
        QTest::newRow("a tag typed in full offers nothing more") << QStringList{"#walk", "<Enter>"} << "#walk\n" << false;
        // A '#' right after a letter opens no list, so Tab puts a tab character on the page.
        QTest::newRow("no list inside a word") << QStringList{"page#w", "<Tab>"} << "page#w\t" << false;
    }
    void keys()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        Type(steps);
        // toPlainText gives a paragraph break as "\n", which is why some rows expect a trailing
        // newline.
        QCOMPARE(editor->toPlainText(), text);
        QCOMPARE(editor->TagCompletion()->IsShown(), shown);
        // The page kept the focus throughout.
        QCOMPARE(QApplication::focusWidget(), editor.get());
    }

    void mostUsedFirstAndSpoken()
    {
        // The first argument of each Announcement is the spoken string, and said.last() is the
        // latest one.
        QSignalSpy said(editor.get(), &TWPRichText::Announcement);
        Type({"#"});
        const QListWidget *list = editor->TagCompletion()->List();
        QVERIFY(editor->TagCompletion()->IsShown());
        QCOMPARE(Items(list, Qt::UserRole), (QStringList{"walk", "sea", "sail", "swim"}));
        QCOMPARE(Items(list, Qt::AccessibleTextRole),
                 (QStringList{"walk, 12 entries", "sea, 5 entries", "sail, 3 entries", "swim, 1 entry"}));
        // The last part gives the position of the current choice and the size of the list: "1 of
        // 4".
        QCOMPARE(said.last().first().toString(), QString("walk, 12 entries, 1 of 4"));
        Type({"s"});
        QCOMPARE(Items(list, Qt::UserRole), (QStringList{"sea", "sail", "swim"}));
        Type({"<Down>"});
        // Typing "s" narrowed the list to three, so Down lands on the second of them: "2 of 3".
        QCOMPARE(said.last().first().toString(), QString("sail, 3 entries, 2 of 3"));
        Type({"<Tab>"});
        QCOMPARE(said.last().first().toString(), QString("#sail completed"));
        QCOMPARE(editor->toPlainText(), QString("#sail"));
    }

    // Completing is one step to undo, and the page changes as for typing.
    void completionIsAnEdit()
    {
        QSignalSpy changed(editor.get(), &TWPRichText::Changed);
        Type({"#w"});
        // The spy is cleared so that only the signals from completing are counted.
        changed.clear();
        Type({"<Tab>"});
        QVERIFY(!changed.isEmpty());
        // A single undo brings back "#w", which shows that "#walk" was put in as one edit.
        editor->undo();
        QCOMPARE(editor->toPlainText(), QString("#w"));
    }

    void readOnlyOffersNothing()
    {
        // On a read-only page, typing '#' must not open the list.
        editor->setReadOnly(true);
        Type({"#"});
        QVERIFY(!editor->TagCompletion()->IsShown());
    }
};

QTEST_MAIN(tst_WPTagCompletion)
#include "tst_wptagcompletion.moc"
