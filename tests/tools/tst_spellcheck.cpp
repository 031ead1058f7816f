// The spelling component, the spell check dialog and the check as you type,
// over the English dictionary of Debian's hunspell-en-us.

#include "TestSupport.h"

#include "base/SafeFile.h"
#include "richtext/WPRichText.h"
#include "tools/SpellingWords.h"
#include "tools/SpellCheckDialog.h"
#include "tools/SpellHighlighter.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>

namespace {

// initTestCase skips the whole test case when this file is missing, so every test below may rely
// on it.
const QString kEnglish = QStringLiteral("/usr/share/hunspell/en_US.dic");

// The words of the editor's text that carry the wavy underline.
QStringList UnderlinedWords(const QTextDocument *doc)
{
    // The highlighter's formats live in each block's layout, not in the document's character
    // formats, so they are read from the layout; formats stored in the text would not show up
    // here.
    QStringList words;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}

// The pieces of the editor's text that carry the mark of a tag.
QStringList MarkedTags(const QTextDocument *doc)
{
    // Any layout range with a background brush counts as a tag mark; this only holds as long as
    // nothing else puts backgrounds into the layout formats.
    QStringList tags;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (range.format.background().style() != Qt::NoBrush)
                tags << block.text().mid(range.start, range.length);
    return tags;
}

// Opening for writing creates an empty file, which is all the dictionary lookup looks at; a failed
// open fails the test, though only this helper returns.
void Touch(const QString &file)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestSpellCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(kEnglish))
            QSKIP("hunspell-en-us is not installed");
    }
    // mainDictionaryChoice points the system folder at a temporary directory that is removed when
    // the test ends, so it is reset after every test.
    void cleanup() { SetSystemDictionaryFolder(QString()); }

    void mainDictionaryChoice_data();
    void mainDictionaryChoice();
    void checksSuggestsAndKeepsUserWords();
    void userListsThatAreNotOursAreLeftAlone();
    void addThatCannotBeWrittenIsReported();
    void dialogWalksTheEntry();
    void dialogReachesWordsInATable();
    void dialogEndsAtOnce_data();
    void dialogEndsAtOnce();
    void dialogWithoutSuggestionsAndLongReplacement();
    void checkAsYouType();
    void contextMenuReplacesAddsAndIgnores();
    void highlighterOutlivesItsEditor();
    void tagsAreMarked_data();
    void tagsAreMarked();
    void tagMarksAreNotSaved();
};

void TestSpellCheck::tagsAreMarked_data()
{
    QTest::addColumn<QByteArray>("text"); // of an RTF page
    QTest::addColumn<bool>("spelling");   // checked as you type
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("underlined");
    // A tag is marked as a whole, including its hash sign.
    QTest::newRow("a tag among words") << QByteArray("A #walk by the sea.") << true << QStringList{"#walk"}
                                       << QStringList{};
    // The same unknown word is underlined outside a tag only, so a tag's word is exempt from the
    // spelling check.
    QTest::newRow("an unknown word in a tag is no misspelling")
        << QByteArray("Met #zorblax and zorblax.") << true << QStringList{"#zorblax"} << QStringList{"zorblax"};
    // A hash sign inside an address, inside a word, before a hex colour or doubled starts no tag.
    QTest::newRow("'#' in a web address, a word, a colour, twice")
        << QByteArray("See https://example.org/#top, page#two, #ff8800 and ##x.") << false << QStringList{}
        << QStringList{};
    // RTF escapes give accented letters; hyphen, underscore and digits stay in the tag, while the
    // closing bracket does not. Spelling is switched off here, so tag marks do not depend on
    // SetActive.
    QTest::newRow("letters of any script, brackets, spelling off")
        << QByteArray("\\u233?t\\u233? #\\u233?t\\u233? #Anna-Lena_2 (#sea)") << false
        << QStringList{QString::fromUtf8("#\u00e9t\u00e9"), "#Anna-Lena_2", "#sea"} << QStringList{};
    // Tags are found in every paragraph and inside a bold group alike.
    QTest::newRow("in each paragraph, in bold") << QByteArray("#walk\\par {\\b #sea} too") << true
                                                 << QStringList{"#walk", "#sea"} << QStringList{};
}

void TestSpellCheck::tagsAreMarked()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, spelling);
    QFETCH(QStringList, tags);
    QFETCH(QStringList, underlined);
    TempProgramFolder program;
    TWPRichText editor;
    TSpellHighlighter highlighter(&editor);
    highlighter.SetActive(spelling);
    // The row's text is wrapped in a minimal RTF page with a single Arial font.
    QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + text + "\\par}"));
    QCOMPARE(MarkedTags(editor.document()), tags);
    QCOMPARE(UnderlinedWords(editor.document()), underlined);
    // The mark is a tint of the theme's highlight colour.
    const QColor tint = highlighter.TagFormat().background().color();
    QCOMPARE(tint.rgb(), editor.palette().color(QPalette::Highlight).rgb());
    // An alpha below 128 keeps the tint less than half opaque over the text.
    QVERIFY(tint.alpha() < 128);
}

void TestSpellCheck::tagMarksAreNotSaved()
{
    TempProgramFolder program;
    const QByteArray page = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 A #walk, {\\i #sea}.\\par}";
    // An editor with no highlighter gives the RTF that an unmarked page saves to, for comparison.
    TWPRichText plain;
    plain.LoadFromBytes(page);
    TWPRichText marked;
    QSignalSpy changed(&marked, &TWPRichText::Changed);
    TSpellHighlighter highlighter(&marked);
    marked.LoadFromBytes(page);
    QCOMPARE(MarkedTags(marked.document()), (QStringList{"#walk", "#sea"}));
    // Loading itself emits Changed, so the spy is emptied before the rehighlight that must not
    // emit it.
    changed.clear();
    highlighter.rehighlight();
    QVERIFY(changed.isEmpty());
    QCOMPARE(marked.SaveToBytes(), plain.SaveToBytes());
    // A tag typed is marked as it is typed, and saved as plain text.
    for (TWPRichText *editor : {&plain, &marked}) {
        QTextCursor end(editor->document());
        end.movePosition(QTextCursor::End);
        editor->setTextCursor(end);
        QTest::keyClicks(editor, QStringLiteral(" #rain"));
    }
    QCOMPARE(MarkedTags(marked.document()), (QStringList{"#walk", "#sea", "#rain"}));
    QCOMPARE(marked.SaveToBytes(), plain.SaveToBytes());
}

void TestSpellCheck::mainDictionaryChoice_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("programFiles");
    QTest::addColumn<QStringList>("systemFiles");
    QTest::addColumn<QString>("expected"); // "program:" or "system:" and a name

    const QStringList german = {"de_DE.dic", "de_DE.aff"};
    // The program's own quillry.dct wins over a system dictionary, but only when its .aff file
    // exists beside it.
    QTest::newRow("own dictionary wins") << "de_DE" << QStringList{"quillry.dct", "quillry.aff"}
                                         << german << "program:quillry.dct";
    QTest::newRow("own without its .aff is passed over")
        << "de_DE" << QStringList{"quillry.dct"} << german << "system:de_DE.dic";
    QTest::newRow("language of the locale") << "de_DE" << QStringList{} << german
                                            << "system:de_DE.dic";
    // Reading the rows: for de_AT, with no dictionary of that exact locale, de_DE is chosen over
    // de_CH, the language's own country coming first.
    QTest::newRow("language's own country") << "de_AT" << QStringList{}
                                            << QStringList{"de_CH.dic", "de_CH.aff", "de_DE.dic",
                                                           "de_DE.aff"}
                                            << "system:de_DE.dic";
    // Without the language's own country, any other country of the language is taken: fr_CA finds
    // fr_BE.
    QTest::newRow("another country of the language")
        << "fr_CA" << QStringList{} << QStringList{"fr_BE.dic", "fr_BE.aff"} << "system:fr_BE.dic";
    QTest::newRow("no dictionary of the language: English")
        << "fi_FI" << QStringList{} << QStringList{"en_US.dic", "en_US.aff"} << "system:en_US.dic";
    // The C locale goes to English even when a German dictionary is present.
    QTest::newRow("C locale: English") << "C" << QStringList{} << QStringList{"en_US.dic", "en_US.aff", "de_DE.dic", "de_DE.aff"}
                                       << "system:en_US.dic";
    // With no file anywhere the choice is an empty string.
    QTest::newRow("nothing at all") << "de_DE" << QStringList{} << QStringList{} << "";
}

void TestSpellCheck::mainDictionaryChoice()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, programFiles);
    QFETCH(QStringList, systemFiles);
    QFETCH(QString, expected);
    TempProgramFolder program;
    QTemporaryDir system;
    // The system folder is redirected to the temporary directory, so only the files touched below
    // exist there.
    SetSystemDictionaryFolder(system.path());
    for (const QString &f : programFiles)
        Touch(program.file(f));
    for (const QString &f : systemFiles)
        Touch(system.filePath(f));

    const QString chosen = MainDictionaryFor(QLocale(locale));
    // The test program has no dictionaries/ folder beside itself.
    if (expected.isEmpty())
        QCOMPARE(chosen, QString());
    else if (expected.startsWith(QLatin1String("program:")))
        QCOMPARE(chosen, program.file(expected.mid(8)));
    else
        QCOMPARE(chosen, system.filePath(expected.mid(7)));
}

void TestSpellCheck::checksSuggestsAndKeepsUserWords()
{
    TempProgramFolder program;
    TAcropSpell spell;
    // Ten suggestions unless set otherwise.
    QCOMPARE(spell.MaxSuggestions(), 10);
    spell.SetMaxSuggestions(250);
    // A request above the limit is clamped: 250 gives 220.
    QCOMPARE(spell.MaxSuggestions(), 220);
    spell.SetMaxSuggestions(3);

    // No main dictionary yet: the first check opens DictionaryName.
    spell.DictionaryName = kEnglish;
    QVERIFY(spell.CheckWord(QStringLiteral("diary")));
    QVERIFY(spell.HasDictionary());
    QVERIFY(!spell.CheckWord(QStringLiteral("diarry")));
    // A word in capitals passes when its lower-case form is known.
    QVERIFY(spell.CheckWord(QStringLiteral("DIARY")));
    QVERIFY(spell.CheckWord(QStringLiteral("2026"))); // numbers are not judged
    const QStringList suggestions = spell.Suggest(QStringLiteral("diarry"));
    QVERIFY(!suggestions.isEmpty());
    QVERIFY(suggestions.size() <= 3);
    QVERIFY(suggestions.contains(QStringLiteral("diary")));

    // A user list: created empty, added to, UTF-8 on disk, shared at once
    // with another component and read back by a later one.
    const QString list = program.file(QStringLiteral("quillryu.dct"));
    // An empty initial list gives an empty file, as the read below shows.
    const int handle = spell.CreateUserDictionary(list, {});
    QVERIFY(handle >= 0);
    QCOMPARE(program.read(QStringLiteral("quillryu.dct")), QByteArray());
    TAcropSpell other;
    QVERIFY(other.OpenDictionary(kEnglish));
    QVERIFY(!other.CheckWord(QStringLiteral("Grüneisenweg")));
    QCOMPARE(spell.AddWord(QStringLiteral("Grüneisenweg"), handle), 0);
    QCOMPARE(spell.AddWord(QStringLiteral("quillaryx"), handle), 0);
    QCOMPARE(spell.AddWord(QStringLiteral("quillaryx"), handle), 0); // once only
    QVERIFY(other.CheckWord(QStringLiteral("Grüneisenweg")));
    // The word was added in lower case; its capitalised form is accepted too.
    QVERIFY(other.CheckWord(QStringLiteral("Quillaryx"))); // capitalised form
    // A handle that was never returned gives -1.
    QCOMPARE(spell.AddWord(QStringLiteral("word"), handle + 5), -1);
    QCOMPARE(program.read(QStringLiteral("quillryu.dct")),
             QStringLiteral("Grüneisenweg\nquillaryx\n").toUtf8());
    spell.Close();
    other.Close();

    // A fresh component knows the added words only after it opens the user list.
    TAcropSpell later;
    later.OpenDictionary(kEnglish);
    QVERIFY(!later.CheckWord(QStringLiteral("quillaryx")));
    QVERIFY(later.OpenUserDictionary(list) >= 0);
    QVERIFY(later.CheckWord(QStringLiteral("quillaryx")));
}

void TestSpellCheck::userListsThatAreNotOursAreLeftAlone()
{
    TempProgramFolder program;
    static const char bytes[] = "DICT\x00\x01\x02words";
    // The length is given explicitly and drops the string's terminating NUL, so the embedded NUL
    // bytes stay in the array.
    const QByteArray binary(bytes, sizeof bytes - 1);
    QVERIFY(program.write(QStringLiteral("quillryu.dct"), binary));
    TAcropSpell spell;
    // A file that is not a word list is refused with -1, its name appears in the error text, and
    // its bytes stay untouched.
    QCOMPARE(spell.OpenUserDictionary(program.file(QStringLiteral("quillryu.dct"))), -1);
    QVERIFY(spell.ErrorString().contains(QStringLiteral("quillryu.dct")));
    QCOMPARE(program.read(QStringLiteral("quillryu.dct")), binary);

    // A Windows-1252 list of an older program is read as such.
    QVERIFY(program.write(QStringLiteral("old.dct"), QByteArray("caf\xE9zzz\r\n")));
    QVERIFY(spell.OpenUserDictionary(program.file(QStringLiteral("old.dct"))) >= 0);
    QVERIFY(spell.CheckWord(QString::fromUtf8("caf\u00e9zzz")));
}

void TestSpellCheck::addThatCannotBeWrittenIsReported()
{
    TempProgramFolder program;
    TAcropSpell spell;
    QVERIFY(spell.OpenDictionary(kEnglish));
    const int handle = spell.CreateUserDictionary(program.file(QStringLiteral("quillryu.dct")),
                                                  {QStringLiteral("firstword")});
    QVERIFY(handle >= 0);
    const QByteArray before = program.read(QStringLiteral("quillryu.dct"));
    // The limit is set only around this one AddWord call and lifted at once, so the reads and
    // checks after it run unhindered.
    SetWriteByteLimit(3);
    const int added = spell.AddWord(QStringLiteral("secondword"), handle);
    SetWriteByteLimit(-1);
    QCOMPARE(added, -1);
    QVERIFY(spell.ErrorString().contains(QStringLiteral("quillryu.dct")));
    QCOMPARE(program.read(QStringLiteral("quillryu.dct")), before);
    // A failed write leaves the word unknown in memory as well as absent from the file.
    QVERIFY(!spell.CheckWord(QStringLiteral("secondword"))); // not half added
}

void TestSpellCheck::dialogWalksTheEntry()
{
    TempProgramFolder program;
    MessageRecorder messages;
    TWPRichText editor;
    // A quote standing alone is no word and no end of the text either.
    // A tag's word is no misspelling.
    editor.setPlainText(QStringLiteral("' Teh cat sat. #Zorblaxx Quillaryx wrote it, QUILLARYX said.\n"
                                       "Anothr line ends here."));
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    // Allocated on the heap because it is later deleted through WA_DeleteOnClose.
    auto *dialog = new TSpellCheckDialog;
    dialog->Editor = &editor;
    QVERIFY(dialog->Addbutton->isEnabled());
    // Just setting up the dialog already creates the user list file.
    QVERIFY(QFile::exists(program.file(QStringLiteral("quillryu.dct")))); // made on opening
    dialog->show();
    // The first search runs after the dialog is shown, not during show; waiting for FirstShow to
    // clear waits for it.
    QTRY_VERIFY(!dialog->FirstShow);

    // The leading lone quote is passed over, so the first stop is Teh.
    QCOMPARE(dialog->Word->text(), QStringLiteral("Teh"));
    QVERIFY(dialog->WordList->count() > 0);
    QVERIFY(dialog->WordList->count() <= 10);
    // The replacement field starts with the first suggestion.
    QCOMPARE(dialog->ReplaceAs->text(), dialog->WordList->item(0)->text());
    QCOMPARE(editor.textCursor().selectedText(), QStringLiteral("Teh"));

    // A suggestion picked from the list, then edited by hand.
    dialog->WordList->setCurrentRow(dialog->WordList->count() - 1);
    // Double-clicking a suggestion copies it into the replacement field.
    dialog->WordListDblClick();
    QCOMPARE(dialog->ReplaceAs->text(), dialog->WordList->currentItem()->text());
    dialog->ReplaceAs->setText(QStringLiteral("The"));
    changed.clear();
    dialog->Replace->click();
    QVERIFY(editor.toPlainText().startsWith(QLatin1String("' The cat sat.")));
    QVERIFY(!changed.isEmpty());

    // Add: the same word later (in capitals) is no stop any more.
    QCOMPARE(dialog->Word->text(), QStringLiteral("Quillaryx"));
    dialog->Addbutton->click();
    // After Add, QUILLARYX no longer stops the check, so the next stop is Anothr on the second
    // line.
    QCOMPARE(dialog->Word->text(), QStringLiteral("Anothr"));
    QVERIFY(program.read(QStringLiteral("quillryu.dct")).contains("Quillaryx\n"));

    const QString before = editor.toPlainText();
    // Skipping the last wrong word leaves the text as it is and ends the check.
    dialog->GetNextWordButton->click(); // skip
    QCOMPARE(editor.toPlainText(), before);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Spell check complete")});
    QVERIFY(!dialog->isVisible());
    // The dialog closes once the current event is handled, and the
    // selection goes back to the start.
    QPointer<TSpellCheckDialog> guard(dialog);
    // The close is deferred, so setting this attribute after the last click still takes effect;
    // the QPointer becomes null once the dialog is deleted.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(editor.textCursor().position(), 0);
    QVERIFY(!editor.textCursor().hasSelection());
}

// A table's text is text like any other: the dialog stops at a word in a
// cell, replaces it there without touching the table, and goes on after it.
void TestSpellCheck::dialogReachesWordsInATable()
{
    TempProgramFolder program;
    MessageRecorder messages;
    TWPRichText editor;
    QVERIFY(editor.LoadFromBytes("{\\rtf1\\ansi Before the table.\\par"
                                 "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Rain\\cell Harbuor today\\cell\\row"
                                 "\\trowd\\cellx2000\\cellx4000\\pard\\intbl Sun\\cell\\cell\\row"
                                 "\\pard After the tabel.\\par}"));
    // childFrames is checked for emptiness before first() is called; a load without a table then
    // fails on QVERIFY instead of crashing.
    QTextTable *table = editor.document()->rootFrame()->childFrames().isEmpty()
        ? nullptr : qobject_cast<QTextTable *>(editor.document()->rootFrame()->childFrames().first());
    QVERIFY(table);
    TSpellCheckDialog dialog;
    dialog.Editor = &editor;
    dialog.show();
    QTRY_VERIFY(!dialog.FirstShow);

    // Every word before the table and Rain are known, so the first stop is inside cell (0, 1).
    QCOMPARE(dialog.Word->text(), QStringLiteral("Harbuor"));
    QVERIFY(editor.textCursor().currentTable() == table);
    dialog.ReplaceAs->setText(QStringLiteral("Harbour"));
    dialog.Replace->click();
    QCOMPARE(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("Harbour today"));
    // After the replacement the table still has 2 rows and 2 columns.
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);

    QCOMPARE(dialog.Word->text(), QStringLiteral("tabel"));
    // The next stop, tabel, lies after the table, so the cursor has left it.
    QVERIFY(!editor.textCursor().currentTable());
    dialog.GetNextWordButton->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Spell check complete")});
}

void TestSpellCheck::dialogEndsAtOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("every word known") << QStringLiteral("The diary's page, written today.");
    // An empty entry also ends at once with the completion message.
    QTest::newRow("empty entry") << QString();
    // Quotes, dashes and numbers alone produce no stop.
    QTest::newRow("quotes and numbers only") << QStringLiteral("' \u2019 1999 -- 42");
}

void TestSpellCheck::dialogEndsAtOnce()
{
    QFETCH(QString, text);
    TempProgramFolder program;
    MessageRecorder messages;
    TWPRichText editor;
    editor.setPlainText(text);
    TSpellCheckDialog dialog;
    dialog.Editor = &editor;
    dialog.show();
    QTRY_VERIFY(!dialog.FirstShow);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Spell check complete")});
    QVERIFY(!dialog.isVisible());
    // The word field stays empty because no stop was ever made.
    QCOMPARE(dialog.Word->text(), QString());
}

void TestSpellCheck::dialogWithoutSuggestionsAndLongReplacement()
{
    TempProgramFolder program;
    MessageRecorder messages;
    TWPRichText editor;
    const QString nonsense = QStringLiteral("xqzjvkwpqxzjvkq");
    editor.setPlainText(QStringLiteral("A %1 and more").arg(nonsense));
    TSpellCheckDialog dialog;
    dialog.Editor = &editor;
    dialog.show();
    QTRY_VERIFY(!dialog.FirstShow);
    QCOMPARE(dialog.Word->text(), nonsense);
    // A word with no suggestions gives an empty list, and the replacement field falls back to the
    // word itself.
    QCOMPARE(dialog.WordList->count(), 0);
    QCOMPARE(dialog.ReplaceAs->text(), nonsense);

    // A replacement longer than 255 characters is cut to 255.
    dialog.ReplaceAs->setText(QString(300, QLatin1Char('a')));
    dialog.Replace->click();
    // 300 characters are cut to 255 when the replacement is made.
    QCOMPARE(editor.toPlainText(), QStringLiteral("A %1 and more").arg(QString(255, QLatin1Char('a'))));
}

void TestSpellCheck::checkAsYouType()
{
    TempProgramFolder program;
    MessageRecorder messages;
    TWPRichText editor;
    QSignalSpy changed(&editor, &TWPRichText::Changed);
    TSpellHighlighter highlighter(&editor);
    // The words across the bold group are checked too; zorblax appears twice and is underlined
    // twice.
    editor.LoadFromBytes("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Teh {\\b bolld} cat, "
                         "zorblax and zorblax.\\par Fine words.\\par}");
    QCOMPARE(UnderlinedWords(editor.document()),
             (QStringList{"Teh", "bolld", "zorblax", "zorblax"}));
    // The underline is not part of the entry: no change, nothing written.
    changed.clear();
    highlighter.rehighlight();
    QVERIFY(changed.isEmpty());
    // No underline control word appears in the saved RTF, so the marks are not written to the
    // entry.
    QVERIFY(!editor.SaveToBytes().contains("\\ul"));

    // A word added in the dialog is no longer underlined here.
    {
        // The dialog lives only inside this block; the highlighter still stops underlining zorblax
        // after it is gone, so a word added through the dialog reaches the check as you type.
        TSpellCheckDialog dialog;
        dialog.Editor = &editor;
        QVERIFY(dialog.AcropSpell1.AddWord(QStringLiteral("zorblax"), dialog.UserDictionary) == 0);
    }
    QCOMPARE(UnderlinedWords(editor.document()), (QStringList{"Teh", "bolld"}));

    // Typing a wrong word underlines it; switched off, nothing is.
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    // The space before it ends the previous word; the new word is underlined as it is typed.
    QTest::keyClicks(&editor, QStringLiteral(" Mispeled"));
    QCOMPARE(UnderlinedWords(editor.document()), (QStringList{"Teh", "bolld", "Mispeled"}));
    highlighter.SetActive(false);
    QCOMPARE(UnderlinedWords(editor.document()), QStringList());
    highlighter.SetActive(true);
    // Turned back on, the three words are underlined again.
    QCOMPARE(UnderlinedWords(editor.document()).size(), 3);
}

void TestSpellCheck::contextMenuReplacesAddsAndIgnores()
{
    TempProgramFolder program;
    MessageRecorder messages;
    TWPRichText editor;
    editor.resize(400, 200);
    // Shown and exposed so that cursorRect gives real coordinates for the menu position.
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    TSpellHighlighter highlighter(&editor);
    editor.setPlainText(QStringLiteral("Becuase cat wroet well"));
    QSignalSpy changed(&editor, &TWPRichText::Changed);

    // Builds a menu that already holds a Copy item, like the editor's own, then adds the spelling
    // commands for the word at the given character position.
    auto menuAt = [&](int position) {
        QTextCursor c(editor.document());
        c.setPosition(position);
        auto menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("Copy"));
        highlighter.AddSpellingCommands(menu.get(), editor.cursorRect(c).center());
        return menu;
    };
    // Separators are listed as "-" so the whole menu can be compared as strings.
    auto texts = [](const QMenu &menu) {
        QStringList list;
        for (QAction *a : menu.actions())
            list << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return list;
    };

    // On a known word: the editor's own menu only.
    QCOMPARE(texts(*menuAt(9)), QStringList{"Copy"});

    auto menu = menuAt(1);
    const QStringList items = texts(*menu);
    QVERIFY2(items.contains(QStringLiteral("Because")), qPrintable(items.join(QLatin1Char('|'))));
    // At most 10 suggestions plus 5 fixed items.
    QVERIFY(items.size() <= 10 + 5);
    // The spelling commands come before the editor's own items: separator, Add, Ignore, separator,
    // then Copy at the end.
    QCOMPARE(items.mid(items.size() - 5),
             (QStringList{"-", "Add to Dictionary", "Ignore", "-", "Copy"}));
    changed.clear();
    menu->actions().at(items.indexOf(QStringLiteral("Because")))->trigger();
    QCOMPARE(editor.toPlainText(), QStringLiteral("Because cat wroet well"));
    QVERIFY(!changed.isEmpty());

    // Ignore: known for the rest of the session, nothing written.
    menu = menuAt(13);
    menu->actions().at(texts(*menu).indexOf(QStringLiteral("Ignore")))->trigger();
    QCOMPARE(UnderlinedWords(editor.document()), QStringList());
    // Ignore creates no user list file.
    QVERIFY(!QFile::exists(program.file(QStringLiteral("quillryu.dct"))));

    // Add to Dictionary makes the user's list on first use.
    editor.setPlainText(QStringLiteral("Plumbusz"));
    // Position 2 lies inside Plumbusz.
    menu = menuAt(2);
    menu->actions().at(texts(*menu).indexOf(QStringLiteral("Add to Dictionary")))->trigger();
    QCOMPARE(program.read(QStringLiteral("quillryu.dct")), QByteArray("Plumbusz\n"));
    QCOMPARE(UnderlinedWords(editor.document()), QStringList());
    // The first Add creates the file without any message.
    QVERIFY(messages.messages.isEmpty());
}

// In the main window the editor is deleted before the check as you type
// (children go in the order they were made); the check must not reach the
// editor then.  The sanitizer build sees the use of freed memory this was.
void TestSpellCheck::highlighterOutlivesItsEditor()
{
    QWidget window;
    auto *editor = new TWPRichText(&window);
    auto *highlighter = new TSpellHighlighter(editor);
    // Reparenting the highlighter to the window reproduces the main window, where both hang off
    // one parent.
    highlighter->setParent(&window);
    // The hook is already set on the editor once the highlighter exists, so deleting the editor
    // must not leave the highlighter touching it.
    QVERIFY(editor->ContextMenuHook);
    delete editor;
    // After the editor is gone the highlighter has no document any more, so deleting it next
    // reaches no freed editor.
    QCOMPARE(highlighter->document(), nullptr);
    delete highlighter;
}

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
