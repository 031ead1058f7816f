/*
 * Tests the diary's import and export paths end to end. A Python script generates sample files
 * from other diary programs once, into a shared temporary folder. Each test then reads one of
 * them, or bytes written inline, plans and runs an import into a throwaway program folder, and
 * inspects what was stored. PageOf turns an entry's RTF into a Page of text and formatting, so
 * results are compared as the page shows them rather than as raw RTF. Several tests feed exports
 * back through this program's importer or through outside readers such as pandoc and soffice.
 * Within a test, the order of importAll calls matters, because later plans read the record that
 * earlier runs wrote.
 */
#include "TestSupport.h"
#include "ZipBomb.h"

#include "app/ImportDiary.h"

#include "migrate/DiaryExport.h"
#include "migrate/DiaryImport.h"
#include "migrate/Txt2tags.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfPlainText.h"
#include "richtext/RtfReader.h"
#include "base/DateFormats.h"
#include "base/MachineFolders.h"
#include "store/Backups.h"
#include "store/EntryFiles.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <array>

namespace {

// An entry as the page shows it.
struct Page
{
    // Whole plain text of the document, as QTextDocument::toPlainText gives it; the formatting
    // lists below hold the trimmed text of each matching fragment, in document order.
    QString text;
    // A fragment can land in several lists at once: bold italic text appears in both bold and
    // italic.
    QStringList bold, italic, underlined, struck, monospaced, highlighted;
    // Only fragments whose image format RtfPicture::DataOf accepts are counted; an image it cannot
    // read adds nothing here.
    QList<RtfFormat::Picture> pictures;
    // Parallel to pictures: index i of each list describes the same picture.
    QList<int> pictureWidths; // twips
    QStringList quotes;       // paragraphs indented on both sides
    // One number per heading block, in order, so two pages with the same headings in a different
    // order compare unequal.
    QList<int> headings;      // the level of each heading
    // Counted from QChar::LineSeparator in each block's own text, so a page of two paragraphs and
    // no forced breaks counts 0.
    int lineBreaks = 0;       // forced, within paragraphs
    // Set only for a table directly under the root frame; see PageOf.
    bool hasTable = false;
    // True if any block belongs to a QTextList, numbered or bulleted.
    bool hasList = false;
    // Anchor targets in document order; link text is not underlined for this record.
    QStringList links;
};

// Parses the RTF with RtfReader into a fresh QTextDocument and walks it block by block, then
// fragment by fragment. Block-level facts (lists, quotes, headings, forced breaks) come from the
// block format and block text. Character facts come from each fragment's QTextCharFormat. A
// picture fragment is recorded and then skipped, so its placeholder character never counts as bold
// or linked text. Tables are found in a separate pass over the root frame's direct children.
Page PageOf(const QByteArray &rtf)
{
    Page page;
    QTextDocument document;
    // Read's result is not checked: RTF the reader cannot take leaves the document empty or
    // partial, and the page then shows whatever was built.
    RtfReader().Read(rtf, &document);
    page.text = document.toPlainText();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        page.hasList |= block.textList() != nullptr;
        // A quote is recognised only by positive margins on both sides; a block indented on the
        // left alone, such as a list item, is not a quote.
        if (block.blockFormat().leftMargin() > 0 && block.blockFormat().rightMargin() > 0)
            page.quotes << block.text();
        if (block.blockFormat().headingLevel() > 0)
            page.headings << block.blockFormat().headingLevel();
        // Counts on block.text(), not page.text, so the count stays tied to the block holding the
        // break.
        page.lineBreaks += int(block.text().count(QChar::LineSeparator));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            RtfPicture::Data picture;
            // continue skips every text check below: a picture inside a bold run adds to pictures
            // but never to bold.
            if (format.isImageFormat() && RtfPicture::DataOf(format.toImageFormat(), &picture)) {
                page.pictures << picture.kind;
                page.pictureWidths << picture.goalWidth;
                continue;
            }
            // Trimmed so a fragment such as " Bold " compares equal to "Bold"; fragments that
            // differ only in surrounding blanks become equal entries.
            const QString text = fragment.text().trimmed();
            // QFont::Bold is 700; any heavier weight also counts, lighter ones such as DemiBold do
            // not.
            if (format.fontWeight() >= QFont::Bold)
                page.bold << text;
            if (format.fontItalic())
                page.italic << text;
            // Links are usually drawn underlined, so anchors are left out; otherwise every link
            // would also show up as underlined text.
            if (format.fontUnderline() && !format.isAnchor())
                page.underlined << text;
            if (format.fontStrikeOut())
                page.struck << text;
            // Only the first family in the list is compared, and only against this exact name: any
            // other monospaced face is not counted.
            if (format.fontFamilies().toStringList().value(0) == QLatin1String("Courier New"))
                page.monospaced << text;
            // Any background brush counts as a highlight, whatever its colour.
            if (format.background().style() != Qt::NoBrush)
                page.highlighted << text;
            if (format.isAnchor())
                page.links << format.anchorHref();
        }
    }
    // Only the root frame's own children are visited, so a table nested inside another frame or
    // table is not seen.
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it)
        page.hasTable |= qobject_cast<QTextTable *>(it.currentFrame()) != nullptr;
    return page;
}

// Reads the stored entry file for the date through ReadEntryFile with the given key, defaulting to
// an empty DiaryKey. A failed read gives an empty Page rather than failing the test here, so
// callers assert on the page's contents; sealedUnderTheDiarysKey relies on this to show an entry
// cannot be read without its key.
Page ReadPage(const QDate &date, const DiaryKey &key = DiaryKey())
{
    QByteArray rtf;
    if (!ReadEntryFile(EntryFileName(date), key, &rtf, nullptr))
        return Page();
    return PageOf(rtf);
}

// The pieces of one file of a program's own, read by that program's reader.
QList<ImportedPiece> ParsePieces(const QString &format, const QByteArray &bytes, QStringList *problems)
{
    // Filled by the Day One reader and then discarded; photos are not checked on this path.
    QHash<QString, QString> photos;
    // Each key calls one format's reader directly, bypassing format guessing and the import plan.
    // File names only label the problems each reader reports; an unknown key returns an empty list
    // with no problem.
    if (format == "dayone")
        return ParseDayOneJournal(bytes, "Journal.json", &photos, problems);
    if (format == "jrnl.json")
        return ParseJrnlJson(bytes, "jrnl.json", problems);
    if (format == "jrnl")
        return ParseJrnlText(bytes, "journal.txt", problems);
    if (format == "minidiary")
        return ParseMiniDiary(bytes, "minidiary.json", problems);
    // The month reader gets the year and month from its caller rather than from the bytes, so
    // every RedNotebook row is read as March 2024 under the name "2024-03.txt".
    if (format == "rednotebook")
        return ParseRedNotebookMonth(bytes, 2024, 3, "2024-03.txt", problems);
    // The Markdown reader works on a folder, not on bytes. The bytes are therefore written as one
    // note named for a day, and the folder is read with the format forced to Markdown. The
    // QTemporaryDir is removed on return, after the pieces have been copied out.
    if (format == "markdown") {
        QTemporaryDir notes;
        QFile note(notes.filePath("2024-03-05.md"));
        // A failed open returns no pieces and no problem, which callers catch with
        // pieces.isEmpty().
        if (!note.open(QIODevice::WriteOnly))
            return {};
        note.write(bytes);
        note.close();
        const ImportSource source = ReadImportSource(notes.path(), ImportFormat::Markdown);
        *problems << source.problems;
        return source.pieces;
    }
    return {};
}

// A new entry made of pieces, as its page shows it.
Page ComposedPage(const QList<ImportedPiece> &pieces, const QFont &font)
{
    // ComposeImportedEntry takes pointers; they point into the caller's list, which outlives this
    // call.
    QList<const ImportedPiece *> all;
    for (const ImportedPiece &piece : pieces)
        all << &piece;
    // Composing problems are dropped: only the resulting page is checked.
    QStringList problems;
    // An empty existing entry with ImportFormat::None makes a brand-new entry from the pieces
    // alone, with no existing text to add to.
    return PageOf(ComposeImportedEntry(QByteArray(), all, ImportFormat::None, font, &problems));
}

// Whether lines are whole lines of text, in this order.
bool HasLines(const QString &text, const QStringList &lines)
{
    // Compares whole lines, not substrings, and allows other lines in between. For text "a\nb\nc"
    // and lines {"a", "c"}: "a" is found at 0, the search resumes at 1, "c" is found at 2, so the
    // result is true. For {"c", "a"}: "c" is at 2, the search resumes at 3, "a" is not found, so
    // the result is false.
    const QStringList all = text.split(QLatin1Char('\n'));
    qsizetype at = 0;
    for (const QString &line : lines) {
        at = all.indexOf(line, at);
        if (at < 0)
            return false;
        // Moving past the match means the same line of text cannot satisfy two wanted lines, so
        // {"x", "x"} needs "x" to appear twice.
        ++at;
    }
    return true;
}

} // namespace

// Each test slot runs against the one folder of generated sources, and most make their own
// TempProgramFolder so entries and the import record start empty. The sources are shared: a test
// that changes a source file must put the bytes back before it ends.
class TestMigrate : public QObject
{
    Q_OBJECT

    QTemporaryDir sources;
    // Every composed or imported entry uses this font, so pages built in different ways compare
    // alike.
    QFont font{QStringLiteral("Arial"), 12};

    // The path of one generated source; nothing checks that it exists.
    QString source(const QString &name) const { return sources.filePath(name); }

    // Plans against the current import record, then runs that plan with the same key. The plan is
    // copied to planned before the run, so its counts describe the state before this import wrote
    // anything. Reading the source format is left to ReadImportSource's own guessing.
    ImportOutcome importAll(const QString &path, const DiaryKey &key = DiaryKey(), ImportPlan *planned = nullptr)
    {
        const ImportPlan plan = PlanImport(ReadImportSource(path), key);
        if (planned)
            *planned = plan;
        return RunImport(plan, key, font);
    }

private slots:
    // Runs once before all slots. Every test that reads source() depends on this script having
    // filled the folder.
    void initTestCase()
    {
        // The other programs' files, written as they write them.
        QProcess maker;
        // The script gets the data folder fixed at build time through QUILLARY_TEST_DATA, and the
        // target folder as its one argument.
        maker.start(QStringLiteral("python3"),
                    {QStringLiteral(QUILLARY_TEST_DATA "/make_sources.py"), sources.path()});
        // Waits up to 60 seconds; on a non-zero exit, the script's stderr becomes the failure
        // message.
        QVERIFY(maker.waitForFinished(60000));
        QVERIFY2(maker.exitCode() == 0, maker.readAllStandardError().constData());
    }

    // One row per source layout. dates is both the number of planned dates and the number of
    // entries written, since each row imports into an empty diary. date picks one entry to
    // inspect, whose texts must appear in order.
    void eachFormatBecomesEntries_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dates");
        QTest::addColumn<QDate>("date");       // one entry looked at
        QTest::addColumn<QStringList>("texts"); // in this order on its page
        QTest::addColumn<QStringList>("bold");
        QTest::addColumn<QList<RtfFormat::Picture>>("pictures");
        using P = RtfFormat::Picture;
        // bold lists fragments that must appear among the page's bold fragments; pictures must
        // equal the page's picture kinds exactly, in order.
        QTest::newRow("RedNotebook") << "rednotebook" << "rednotebook" << 3 << QDate(2024, 3, 5)
                                     << QStringList{"A walk", "Bold and italic and underlined and struck and code.",
                                                    "the pier", "The harbour", "Tags: #Mood-Good #sea #walk"}
                                     << QStringList{"A walk", "Bold"} << QList<P>{P::Png};
        QTest::newRow("RedNotebook: a picture with a width") << "rednotebook" << "rednotebook" << 3 << QDate(2024, 4, 1)
                                                            << QStringList{"April's one day."} << QStringList{}
                                                            << QList<P>{P::Jpeg};
        // Two jrnl entries on one day land on a single page, each under its time, with the earlier
        // time first.
        QTest::newRow("jrnl JSON: two on one date, in time order") << "jrnl.json" << "jrnl" << 2 << QDate(2024, 3, 5)
            << QStringList{"07:10", "Morning run. \u2605", "Five km", "19:45", "Evening.", "Tea with Ann.", "Tags: #walk"}
            << QStringList{"07:10", "Morning run. \u2605", "19:45", "Evening.", "Ann"} << QList<P>{};
        // The title is the text up to the first sentence end, so "Morning run." is bold and the
        // rest of the line goes into the body.
        QTest::newRow("jrnl text: title is the first sentence, 12-hour time") << "journal.txt" << "jrnl" << 2
            << QDate(2024, 3, 5)
            << QStringList{"07:10", "Morning run.", "Five km along the path.", "Second line of the body.", "19:10",
                           "Evening note"}
            << QStringList{"07:10", "Morning run.", "19:10", "Evening note"} << QList<P>{};
        QTest::newRow("jrnl folder") << "jrnl-folder" << "jrnl" << 1 << QDate(2024, 3, 9)
                                     << QStringList{"Folder entry.", "With a body."} << QStringList{"Folder entry."}
                                     << QList<P>{};
        // 23:30 UTC is half past midnight in Berlin: the 6th.
        QTest::newRow("Day One: the writer's day, JPEG kept") << "dayone.zip" << "dayone" << 2 << QDate(2024, 3, 6)
            << QStringList{"Late", "After midnight in Berlin: still the 6th there.", "Tags: #night"}
            << QStringList{"Late"} << QList<P>{P::Jpeg};
        QTest::newRow("Mini Diary") << "minidiary.json" << "minidiary" << 2 << QDate(2024, 3, 11)
                                    << QStringList{"A title", "Some bold text.", "one", "two"}
                                    << QStringList{"A title", "bold"} << QList<P>{};
        QTest::newRow("Obsidian: front matter tags, wiki embed, table") << "obsidian" << "markdown" << 1
            << QDate(2024, 3, 13) << QStringList{"Sailing", "A calm windy day.", "Boat", "Knots", "Tags: #sail #harbour"}
            << QStringList{"Sailing", "Boat", "Knots"} << QList<P>{P::Png};
        QTest::newRow("Logseq") << "logseq" << "markdown" << 1 << QDate(2024, 3, 14)
                                << QStringList{"Flew a kite", "it was red"} << QStringList{} << QList<P>{P::Png};
    }
    // The guessed format key must match the row before anything is imported, so a change in
    // guessing fails here first.
    void eachFormatBecomesEntries()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        QFETCH(int, dates);
        QFETCH(QDate, date);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, bold);
        QFETCH(QList<RtfFormat::Picture>, pictures);
        TempProgramFolder diary;
        QCOMPARE(ImportFormatKey(GuessImportFormat(source(path))), format);
        ImportPlan plan;
        const ImportOutcome outcome = importAll(source(path), DiaryKey(), &plan);
        QCOMPARE(plan.dates(), dates);
        // newEntries equals dates only because the diary starts empty: no planned date has an
        // entry to add to.
        QCOMPARE(plan.newEntries, dates);
        QVERIFY2(outcome.failed.isEmpty(), qPrintable(outcome.failed.join('\n')));
        QCOMPARE(outcome.written, dates);
        const Page page = ReadPage(date);
        // The texts are substrings, not whole lines. Each search starts just past the previous
        // match, so "07:10" then "19:45" passes only if the morning piece comes first.
        qsizetype at = 0;
        for (const QString &text : std::as_const(texts)) {
            const qsizetype found = page.text.indexOf(text, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" after %2 in:\n%3").arg(text).arg(at).arg(page.text)));
            at = found + text.size();
        }
        for (const QString &text : std::as_const(bold))
            QVERIFY2(page.bold.contains(text), qPrintable(text + " is not bold: " + page.bold.join('|')));
        // Compared as a whole list: a missing picture, an extra one, or a PNG where a JPEG was
        // expected all fail.
        QCOMPARE(page.pictures, pictures);
    }

    // A line break the other program shows stays one: each line of a list
    // or a poem on a line of its own.
    void linesOfTheWriterStay_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines"); // whole lines, in this order
        // The fenced block must keep "code" and "kept" as separate lines, not join them into one
        // paragraph.
        QTest::newRow("Day One") << "dayone"
            << QByteArray(R"({"metadata": {"version": "1.0"}, "entries": [{"uuid": "AB12", )"
                          R"("creationDate": "2024-03-05T12:00:00Z", "timeZone": "Europe/London", )"
                          R"("text": "Shopping list\nmilk\neggs\nflour\n\n```\ncode\nkept\n```"}]})")
            << QStringList{"Shopping list", "milk", "eggs", "flour", "code", "kept"};
        // A blank line in the jrnl body ends a stanza; the check still needs each line whole,
        // including the title sentence on its own line.
        QTest::newRow("jrnl text") << "jrnl"
            << QByteArray("[2024-03-05 07:10] A poem.\nRoses are red,\nviolets are blue.\n\nNew stanza\nlast line\n")
            << QStringList{"A poem.", "Roses are red,", "violets are blue.", "New stanza", "last line"};
        QTest::newRow("jrnl JSON") << "jrnl.json"
            << QByteArray(R"({"tags": {}, "entries": [{"title": "A poem.", "body": "Roses are red,\nviolets are blue.", )"
                          R"("date": "2024-03-05", "time": "07:10", "tags": [], "starred": false}]})")
            << QStringList{"A poem.", "Roses are red,", "violets are blue."};
    }
    // Each source is parsed by its own reader with no problems, then composed as a fresh entry,
    // and its lines must appear whole and in order.
    void linesOfTheWriterStay()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QStringList problems;
        const QList<ImportedPiece> pieces = ParsePieces(format, bytes, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        const Page page = ComposedPage(pieces, font);
        QVERIFY2(HasLines(page.text, lines), qPrintable(page.text));
    }

    // Day One keeps a star, a place and the weather beside the text: they
    // come in on a line of their own.
    void whatDayOneKeepsBeside_data()
    {
        QTest::addColumn<QByteArray>("entry"); // the fields beside uuid, creationDate and text
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("star, place and weather")
            << QByteArray(R"("starred": true, "location": {"placeName": "Alexanderplatz", "localityName": "Berlin", )"
                          R"("administrativeArea": "Berlin", "country": "Germany", "latitude": 52.52, "longitude": 13.41}, )"
                          R"("weather": {"conditionsDescription": "Partly Cloudy", "temperatureCelsius": 11.6, )"
                          R"("weatherCode": "partly-cloudy"})")
            << QStringList{"\u2605 \u00b7 Alexanderplatz, Berlin, Germany \u00b7 Partly Cloudy, 12 \u00b0C", "A walk."};
        // With starred false and no location or weather, no extra line is made, so the text alone
        // is the whole page.
        QTest::newRow("nothing beside") << QByteArray(R"("starred": false)") << QStringList{"A walk."};
    }
    // The fixed JSON ends each entry with ", " after "text", so each row's bytes must be a run of
    // fields with no leading comma.
    void whatDayOneKeepsBeside()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, lines);
        QStringList problems;
        const QList<ImportedPiece> pieces = ParsePieces(
            "dayone", R"({"metadata": {"version": "1.0"}, "entries": [{"uuid": "CD34", )"
                      R"("creationDate": "2024-03-05T12:00:00Z", "timeZone": "Europe/Berlin", "text": "A walk.", )"
                          + entry + "}]}",
            &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        const Page page = ComposedPage(pieces, font);
        // The split page is compared whole, so no tag line, heading or blank line may appear
        // besides the row's lines. In the first row, 11.6 °C is shown as 12 °C.
        QCOMPARE(page.text.split('\n'), lines);
    }

    // What other note programs write beyond CommonMark, as those programs
    // show it.
    void marksOfNotePrograms_data()
    {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QStringList>("lines"); // whole lines of the page, in this order
        QTest::addColumn<QStringList>("highlighted");
        QTest::addColumn<bool>("table");
        // A divider row of two dashes per cell is still a table here.
        QTest::newRow("table of short dividers") << "| a | b |\n|--|--|\n| 1 | 2 |" << QStringList{} << QStringList{}
                                                << true;
        QTest::newRow("table of aligned short dividers") << "| a | b |\n|:-:|-:|\n| 1 | 2 |" << QStringList{}
                                                        << QStringList{} << true;
        // The task marks become the ballot box characters at the start of each line, and a heading
        // after the list ends it.
        QTest::newRow("tasks keep their state") << "- [ ] milk\n- [x] eggs\n\n# After\n\nNo task."
                                               << QStringList{"\u2610 milk", "\u2611 eggs", "After", "No task."}
                                               << QStringList{} << false;
        // A wiki link with a pipe shows the text after the pipe; one without shows its target.
        QTest::newRow("wiki links as their text") << "Met [[Ada Lovelace|Ada]] and [[Charles]]."
                                                 << QStringList{"Met Ada and Charles."} << QStringList{} << false;
        // An embedded picture that is not found stays visible as its name in brackets, not a
        // picture.
        QTest::newRow("embed stays a picture link") << "![[gone.png]]" << QStringList{"[gone.png]"} << QStringList{}
                                                   << false;
        QTest::newRow("highlight") << "A ==bright== day." << QStringList{"A bright day."} << QStringList{"bright"}
                                   << false;
        // Inline code and a fenced block keep their marks literally: no highlight and no unwrapped
        // wiki link inside either.
        QTest::newRow("no marks in code") << "`==a==` and [[b]]\n\n```\n[[c]]\n```"
                                          << QStringList{"==a== and b", "[[c]]"} << QStringList{} << false;
        // The long tag's blank becomes a hyphen, so it stays a single tag word.
        QTest::newRow("Logseq long tag") << "- went #[[long walk]]" << QStringList{"went #long-walk"} << QStringList{}
                                         << false;
    }
    // The piece is given straight to the composer as Markdown, with no file reader in between, so
    // only the Markdown conversion is under test.
    void marksOfNotePrograms()
    {
        QFETCH(QString, markdown);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, highlighted);
        QFETCH(bool, table);
        ImportedPiece piece;
        piece.date = QDate(2024, 3, 5);
        piece.text = markdown;
        piece.markup = ImportMarkup::Markdown;
        const Page page = ComposedPage({piece}, font);
        QVERIFY2(HasLines(page.text, lines), qPrintable(page.text));
        // Compared exactly: a highlight on any fragment other than those listed fails the row.
        QCOMPARE(page.highlighted, highlighted);
        QCOMPARE(page.hasTable, table);
    }

    // A daily note as another editor wrote it: what it says beyond its text
    // (tags, pictures) comes in, and what cannot is said.
    void notesOfOtherEditors_data()
    {
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("text");    // a piece of the note's text
        QTest::addColumn<QString>("problem"); // a piece of the one problem, or none
        QTest::addColumn<int>("pictures");
        // Tags come from the tags:: line and from the #[[...]] in the body. Each row's note file
        // is named for one day, since the folder reader takes its date from the name.
        QTest::newRow("Logseq's tags:: and #[[long tag]]")
            << QByteArray("tags:: garden, [[long walk]], #rain\n\n- dug the #[[flower bed]]\n")
            << QStringList{"garden", "long walk", "rain", "flower bed"} << "dug the" << "" << 0;
        // The bytes are not valid UTF-8: the reader reports the file once and still yields the
        // text shown.
        QTest::newRow("Latin-1") << QByteArray("Caf\xe9" " au lait, cr\xe8" "me br\xfb" "l\xe9" "e.\n") << QStringList{}
                                 << "Caf\u00e9 au lait, cr\u00e8me br\u00fbl\u00e9e." << "2024-03-15.md: not UTF-8" << 0;
        // The width attribute does not stop the picture from being found and embedded.
        QTest::newRow("HTML picture") << QByteArray("A boat: <img src=\"boat.png\" width=\"50\">\n") << QStringList{}
                                      << "A boat" << "" << 1;
        // A missing picture is a problem, not an error: the piece still comes in with no picture.
        QTest::newRow("HTML picture missing") << QByteArray("<img alt=\"x\" src='gone.png'>\n") << QStringList{}
                                              << "" << "the picture gone.png of 2024-03-15 is missing" << 0;
    }
    void notesOfOtherEditors()
    {
        QFETCH(QByteArray, note);
        QFETCH(QStringList, tags);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        QFETCH(int, pictures);
        QTemporaryDir notes;
        // Every row writes to the same name, which the problem strings quote.
        QFile file(notes.filePath("2024-03-15.md"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(note);
        file.close();
        // A 20 by 10 picture is written beside the note in every row, so only a note naming
        // boat.png finds one.
        QImage boat(20, 10, QImage::Format_RGB32);
        boat.fill(Qt::blue);
        QVERIFY(boat.save(notes.filePath("boat.png")));
        const ImportSource source = ReadImportSource(notes.path(), ImportFormat::Markdown);
        QCOMPARE(source.pieces.size(), 1);
        const ImportedPiece &piece = source.pieces.first();
        QCOMPARE(piece.tags, tags);
        QVERIFY2(piece.text.contains(text), qPrintable(piece.text));
        // Exactly one problem when the row names one, otherwise none; only a substring of it is
        // checked.
        QCOMPARE(source.problems.size(), problem.isEmpty() ? 0 : 1);
        if (!problem.isEmpty())
            QVERIFY2(source.problems.first().contains(problem), qPrintable(source.problems.first()));
        // Pictures are counted on the composed page, not on the piece, so this also checks that
        // the composer embeds what the reader found.
        const Page page = ComposedPage(source.pieces, font);
        QCOMPARE(page.pictures.size(), pictures);
    }

    // Each program's tags, in the form it writes them, come in as tags: one
    // last line, each a tag by the grammar, once whatever its case, none
    // that the text already writes as a tag (which stays as written).
    void tagsComeInAsTags_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("last");   // the entry's last line; empty: no line of tags
        QTest::addColumn<QString>("written"); // a piece of the text, as written
        // Worked through: "Sea" is dropped because the text already writes #sea, whatever the
        // case. "Road trip" becomes #Road-trip. The category Work with its entry meeting becomes
        // #Work-meeting, and Rain alone stays #Rain.
        QTest::newRow("RedNotebook: tags and categories")
            << "rednotebook"
            << QByteArray("5:\n  text: 'By the #sea.'\n  Tags: {walk: null, Sea: null, Road trip: null}\n"
                          "  Work: {meeting: null}\n  Rain: null\n")
            << "Tags: #walk #Road-trip #Work-meeting #Rain" << "By the #sea.";
        // @Ann and @ann are one tag, kept in its first spelling; #park is already written in the
        // text, so only #Ann remains for the last line.
        QTest::newRow("jrnl text: @tags and #tags") << "jrnl"
            << QByteArray("[2024-03-05 07:10] Run with @Ann to the #park.\nThen @ann again.\n")
            << "Tags: #Ann" << "Then @ann again.";
        // The jrnl list's sigils are stripped; #sea is left out because the body writes #Sea.
        QTest::newRow("jrnl JSON: its list of tags") << "jrnl.json"
            << QByteArray("{\"tags\": {\"@walk\": 1, \"#sea\": 1}, \"entries\": [{\"title\": \"Out.\", "
                          "\"body\": \"By the #Sea.\", \"date\": \"2024-03-05\", \"time\": \"07:10\", "
                          "\"tags\": [\"@walk\", \"#sea\"], \"starred\": false}]}")
            << "Tags: #walk" << "By the #Sea.";
        // "Night" repeats "night" in another case and is kept once, in its first spelling.
        QTest::newRow("Day One: names with blanks, twice in two cases") << "dayone"
            << QByteArray(R"({"metadata": {"version": "1.0"}, "entries": [{"uuid": "AB12", )"
                          R"("creationDate": "2024-03-05T12:00:00Z", "timeZone": "Europe/London", "text": "Late.", )"
                          R"("tags": ["night", "Road trip", "Night"]}]})")
            << "Tags: #night #Road-trip" << "Late.";
        QTest::newRow("Obsidian: front matter list") << "markdown"
            << QByteArray("---\ntags: [sail, Harbour trip]\n---\nA day.\n") << "Tags: #sail #Harbour-trip" << "A day.";
        // The nested tag's slash becomes a hyphen; sail is left out because the text writes #sail.
        QTest::newRow("Obsidian: front matter block list, nested tag") << "markdown"
            << QByteArray("---\ntags:\n  - sail\n  - work/meeting\n---\nA #sail day.\n") << "Tags: #work-meeting"
            << "A #sail day.";
        QTest::newRow("front matter names in one line") << "markdown"
            << QByteArray("---\ntags: sail, harbour\n---\nA day.\n") << "Tags: #sail #harbour" << "A day.";
        // Tags written in the body stay there, with the long one hyphenated; only those from
        // tags:: reach the last line.
        QTest::newRow("Logseq: tags::, #[[long tag]] and #tag") << "markdown"
            << QByteArray("tags:: garden, [[long walk]], #rain\n\n- dug the #[[flower bed]] in #rain\n")
            << "Tags: #garden #long-walk" << "dug the #flower-bed in #rain";
        QTest::newRow("no tags") << "markdown" << QByteArray("A day.\n") << "" << "A day.";
    }
    // Checks three things: the text is kept as written, the tags form the last line, and "Tags:"
    // appears exactly once, or not at all when the row expects no tag line.
    void tagsComeInAsTags()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, last);
        QFETCH(QString, written);
        QStringList problems;
        const QList<ImportedPiece> pieces = ParsePieces(format, bytes, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY(!pieces.isEmpty());
        const Page page = ComposedPage(pieces, font);
        QVERIFY2(page.text.contains(written), qPrintable(page.text));
        const QStringList lines = page.text.split('\n');
        if (last.isEmpty())
            QVERIFY2(!page.text.contains("Tags:"), qPrintable(page.text));
        else
            QCOMPARE(lines.last(), last);
        // A second "Tags:" anywhere, such as one copied from the source text, fails even when the
        // last line matches.
        QCOMPARE(page.text.count("Tags:"), last.isEmpty() ? 0 : 1);
    }

    void jrnlJournals_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("tags");    // of the first entry
        QTest::addColumn<QString>("problem");     // a piece of the one problem, or none
        QTest::newRow("# and @ tags") << QByteArray("[2024-03-05 07:10] Run. With @ann to the #park.\n")
                                      << QStringList{"Run."} << QStringList{"ann", "park"} << "";
        // Only the entries dated like the first one come in. The two differently dated entries are
        // left out, each with a problem, instead of being folded into the body of the entry before
        // them.
        QTest::newRow("an entry of another time format is left out, not folded in")
            << QByteArray("[2024-03-05 07:10] First.\nIts body.\n\n[03/06/2024 09:00] Second. @x\nIts text.\n\n"
                          "[06.03.2024 09:30] Third.\n\n[2024-03-07 10:00] Fourth.\n")
            << QStringList{"First.", "Fourth."} << QStringList{} << "line 4: \"[03/06/2024 09:00]\" is dated otherwise";
    }
    // Reads bytes straight through ParseJrnlText and compares titles, the first piece's tags and
    // body, and the problems.
    void jrnlJournals()
    {
        QFETCH(QByteArray, journal);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, tags);
        QFETCH(QString, problem);
        QStringList problems;
        const QList<ImportedPiece> pieces = ParseJrnlText(journal, "journal.txt", &problems);
        QStringList made;
        for (const ImportedPiece &piece : pieces)
            made << piece.title;
        QCOMPARE(made, titles);
        QCOMPARE(pieces.first().tags, tags);
        // With several pieces, the first body must be just "Its body."; with one piece, the rest
        // of the first line after the title sentence is the body.
        QCOMPARE(pieces.first().text, pieces.size() > 1 ? QString("Its body.") : QString("With @ann to the #park."));
        if (problem.isEmpty()) {
            QVERIFY(problems.isEmpty());
        } else {
            // One problem per left-out entry, and the first must name the earlier one's line and
            // stamp.
            QCOMPARE(problems.size(), 2); // each entry of the other format
            QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
        }
    }

    // What the page holds, exported as Markdown and imported again, is the
    // same page; pandoc reads the export the same way.
    // An entry written in a symbol font (the older program's Symbol, in its
    // symbol character set): the Markdown and HTML exports give the
    // characters the font draws, not its codes.
    void exportsGiveWhatSymbolFontsDraw()
    {
        // \fcharset2 marks the Symbol font's own character set, so the letters after \f1 are that
        // font's codes rather than Latin text.
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                               "\\f0 Angle \\f1 a\\f0  and \\f1 p\\f0 .\\par}";
        // The callback takes each picture's file name and bytes and reports success; this entry
        // has no pictures, so it accepts everything.
        const QString markdown = EntryAsMarkdown(rtf, QDate(2024, 3, 5), [](const QString &, const QByteArray &) { return true; });
        QVERIFY2(markdown.contains(QString::fromUtf8("Angle \u03b1 and \u03c0.")), qPrintable(markdown));
        const QString html = EntryAsHtml(rtf);
        QVERIFY2(html.contains(QString::fromUtf8("\u03b1")) && html.contains(QString::fromUtf8("\u03c0")), qPrintable(html));
    }

    // The same picture three times side by side (one run of the page) is
    // three pictures in every export: Markdown writes three links.
    void samePicturesSideBySideStayEach()
    {
        // A 4 by 4 PNG is embedded through \pngblip as hex. A goal size of 60 twips is 4 pixels at
        // 15 twips per pixel, so the picture is drawn at its own size.
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        const QByteArray pict = "{\\pict\\pngblip\\picw4\\pich4\\picwgoal60\\pichgoal60 " + png.toHex() + "}";
        // The three groups follow each other with no text between, so the reader gets them as one
        // run of the same picture.
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Three: " + pict + pict + pict + "\\par}";
        QStringList written;
        // The callback records each file name it is asked to write; three names mean three
        // attachment files, not one shared file.
        const QString markdown = EntryAsMarkdown(rtf, QDate(2024, 3, 5), [&written](const QString &name, const QByteArray &) {
            written << name;
            return true;
        });
        // Each Markdown link, picture or not, has "](", and this entry has no other link, so the
        // count equals the number of pictures.
        QCOMPARE(markdown.count("]("), 3);
        QCOMPARE(written.size(), 3);
        QCOMPARE(EntryAsHtml(rtf).count("<img"), 3);
    }

    void markdownRoundTrip_data()
    {
        QTest::addColumn<QString>("markdown"); // the page, as it comes in
        QTest::addColumn<QString>("written");  // a piece of the export
        QTest::addColumn<QString>("pandoc");   // a piece of pandoc's HTML of the export
        // Each row holds a name, the incoming Markdown, a substring the export must hold, and a
        // substring of pandoc's HTML of that export.
        const QList<std::array<QString, 4>> rows{
            {"literal marks", R"(Not \*bold\*, not \_it\_, \# no heading, 1\. no list, \[x\], a \=\=b\=\=, \<u\>.)",
             R"(Not \*bold\*, not \_it\_)", "Not *bold*, not _it_, # no heading, 1. no list"},
            {"a line that starts like an item", "\\- no item\n\n\\+ none either", "\\- no item", "<p>- no item</p>"},
            {"underline", "An <u>underlined</u> word.", "An <u>underlined</u> word.", "<u>underlined</u>"},
            {"highlight", "A ==bright== day.", "A <mark>bright</mark> day.", "<mark>bright</mark>"},
            {"forced line breaks", "Roses are red,\\\nviolets are blue.", "Roses are red,\\\nviolets are blue.",
             "Roses are red,<br />"},
            {"quote with a line break", "> Quoted,\\\n> and more.\n\nAfter.", "> Quoted,\\\n> and more.", "<blockquote>"},
            {"tasks", "- [ ] milk\n- [x] eggs", "- [ ] milk\n- [x] eggs", "type=\"checkbox\""},
            {"narrow table", "| a | b |\n|--|:-:|\n| 1 | 2 |", "|-|-|", "<td>1</td>"},
            {"formatting", "## Sub\n\n**Bold**, *italic*, ~~struck~~ and [a link](https://example.org/).\n\n"
                           "1. one\n2. two\n\n- a\n  - b",
             "## Sub", "<del>struck</del>"},
            {"breaks in items", "- one,\\\n  two", "- one,\\\n  two", "one,<br />"},
            {"tags", "A #walk by the #sea_side (#Rain).", "---\ntags: [walk, sea_side, Rain]\n---\n# ",
             "A #walk by the #sea_side (#Rain)."},
        };
        QStringList everything;
        // The last row joins every row's Markdown with blank lines, so the marks must also survive
        // side by side on one page.
        for (const auto &[name, markdown, written, pandoc] : rows) {
            QTest::newRow(qPrintable(name)) << markdown << written << pandoc;
            everything << markdown;
        }
        QTest::newRow("all of it on one page") << everything.join("\n\n") << "<u>underlined</u>" << "<mark>bright</mark>";
    }
    // A round trip: compose the Markdown into RTF, export it as Markdown, write the export as a
    // dated note, import that note, and compare the two pages field by field. The written note is
    // then given to pandoc, so the export must also read right to a reader other than this
    // program's.
    void markdownRoundTrip()
    {
        QFETCH(QString, markdown);
        QFETCH(QString, written);
        QFETCH(QString, pandoc);
        const QDate date(2024, 3, 5);
        ImportedPiece piece;
        piece.date = date;
        piece.text = markdown;
        piece.markup = ImportMarkup::Markdown;
        QList<const ImportedPiece *> pieces{&piece};
        QStringList problems;
        // Composing with ImportFormat::Markdown, unlike ComposedPage's None; the later import
        // reads the note as Markdown as well.
        const QByteArray rtf = ComposeImportedEntry(QByteArray(), pieces, ImportFormat::Markdown, font, &problems);
        const QString exported = EntryAsMarkdown(rtf, date, [](const QString &, const QByteArray &) { return true; });
        QVERIFY2(exported.contains(written), qPrintable(exported));

        QTemporaryDir notes;
        QFile note(notes.filePath("2024-03-05.md"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.write(exported.toUtf8());
        note.close();
        const ImportSource again = ReadImportSource(notes.path(), ImportFormat::Markdown);
        QCOMPARE(again.pieces.size(), 1);
        // Both pages come from composing, so they share the same font and the same composer.
        const Page before = PageOf(rtf), after = ComposedPage(again.pieces, font);
        QCOMPARE(after.text, before.text);
        QCOMPARE(after.bold, before.bold);
        QCOMPARE(after.italic, before.italic);
        QCOMPARE(after.underlined, before.underlined);
        QCOMPARE(after.struck, before.struck);
        QCOMPARE(after.highlighted, before.highlighted);
        QCOMPARE(after.links, before.links);
        QCOMPARE(after.quotes, before.quotes);
        QCOMPARE(after.headings, before.headings);
        // Forced breaks are compared as a count, so a break that turned into a new paragraph
        // changes both lineBreaks and the quotes or text.
        QCOMPARE(after.lineBreaks, before.lineBreaks);
        QCOMPARE(after.hasTable, before.hasTable);
        QCOMPARE(after.hasList, before.hasList);

        QProcess reader;
        // note.fileName() still names the written file after close. pandoc reads it as
        // GitHub-flavoured Markdown, and a missing pandoc shows up as the wait or the HTML check
        // failing.
        reader.start("pandoc", {"-f", "gfm", "-t", "html", note.fileName()});
        QVERIFY(reader.waitForFinished(60000));
        const QString html = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(html.contains(pandoc), qPrintable(html));
    }

    // Tags the import wrote in the entry's last line go to the front matter
    // of the Markdown export, and come back once.
    void markdownTagsComeBackOnce()
    {
        const QDate date(2024, 3, 5);
        ImportedPiece piece;
        piece.date = date;
        piece.text = "A #sea day.";
        piece.markup = ImportMarkup::Markdown;
        // "Sea" duplicates the text's #sea and is dropped, so the tag line reads #walk #Road-trip.
        piece.tags = QStringList{"walk", "Road trip", "Sea"};
        QStringList problems;
        const QByteArray rtf = ComposeImportedEntry(QByteArray(), {&piece}, ImportFormat::Markdown, font, &problems);
        QCOMPARE(PageOf(rtf).text, QString("A #sea day.\nTags: #walk #Road-trip"));
        const QString exported = EntryAsMarkdown(rtf, date, [](const QString &, const QByteArray &) { return true; });
        // The front matter lists the text's tag first, then the tag line's, with the blank already
        // a hyphen: sea, walk, Road-trip.
        QVERIFY2(exported.startsWith("---\ntags: [sea, walk, Road-trip]\n---\n# "), qPrintable(exported));
        QVERIFY2(exported.contains("Tags: #walk #Road-trip"), qPrintable(exported));
        // The problems list from composing is reused; any problem from reading the export back
        // fails the next check.
        const QList<ImportedPiece> again = ParsePieces("markdown", exported.toUtf8(), &problems);
        QVERIFY(problems.isEmpty());
        QCOMPARE(again.size(), 1);
        // The tag line comes back as a single line, not once from the front matter and once from
        // the body.
        QCOMPARE(ComposedPage(again, font).text, PageOf(rtf).text);
    }

    void markdownFrontMatter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("front");
        // None of these is a tag: a # inside an address, after a letter, or followed by a digit
        // only.
        QTest::newRow("none") << "No tag, x.org/#a, page#top, #1." << "";
        QTest::newRow("each once, first spelling") << "#walk #Walk\n#sea" << "---\ntags: [walk, sea]\n---\n";
        // Only values YAML would read as something other than a plain string are quoted; the
        // accented word stays bare.
        QTest::newRow("what YAML reads otherwise is quoted") << "#true #No #2024x #\u00e9t\u00e9"
                                                            << "---\ntags: [\"true\", \"No\", \"2024x\", \u00e9t\u00e9]\n---\n";
    }
    // MarkdownFrontMatter is given body text alone and returns the whole front matter block, or an
    // empty string when there are no tags.
    void markdownFrontMatter()
    {
        QFETCH(QString, text);
        QFETCH(QString, front);
        QCOMPARE(MarkdownFrontMatter(text), front);
    }

    // jrnl reads a tag only after a blank: one it would miss is written
    // again where it does read it.
    void tagsJrnlReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("added");
        // Every tag follows a blank or starts a line, so jrnl reads them all and nothing is added.
        QTest::newRow("after blanks") << "#walk to the #sea.\nTags: #rain" << "";
        // Tags after "(" or a quote are returned in first spelling, once each: (#Walk) repeats
        // #walk.
        QTest::newRow("after a bracket or a quote") << "(#walk) and \"#sea\" and (#Walk)" << "#walk #sea";
        // #walk also appears after a blank, so jrnl reads it there and it is not repeated.
        QTest::newRow("read elsewhere") << "(#walk) then #walk" << "";
        QTest::newRow("jrnl's own @tags") << "with @ann" << "";
    }
    // TagsJrnlMisses returns the tags to add as one blank-separated string, empty when there are
    // none.
    void tagsJrnlReads()
    {
        QFETCH(QString, text);
        QFETCH(QString, added);
        QCOMPARE(TagsJrnlMisses(text), added);
    }

    // The jrnl export keeps each piece of a day under its own time.
    void jrnlExportKeepsEachPiece()
    {
        TempProgramFolder diary;
        QVERIFY(importAll(source("jrnl.json")).failed.isEmpty());
        QTemporaryDir out;
        // jrnl.json holds pieces on two dates in March, so the export writes two dates even though
        // the journal holds three entries.
        QCOMPARE(ExportDiary(ExportFormat::Jrnl, QDate(2024, 3, 1), QDate(2024, 3, 31), out.path(), DiaryKey()).written, 2);
        QFile journal(out.filePath("journal.txt"));
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QStringList problems;
        QStringList made;
        for (const ImportedPiece &piece : ParseJrnlText(journal.readAll(), "journal.txt", &problems))
            made << piece.date.toString(Qt::ISODate) + " " + piece.time.toString("HH:mm") + " " + piece.title;
        QVERIFY(problems.isEmpty());
        QCOMPARE(made, (QStringList{"2024-03-05 07:10 Morning run.", "2024-03-05 19:45 Evening.",
                                    "2024-03-07 00:00 Only a title."}));
    }

    // One diary receives two sources in turn, so the Obsidian checks run on a diary that already
    // holds RedNotebook's entries.
    void formattingOfEachMarkup()
    {
        TempProgramFolder diary;
        importAll(source("rednotebook"));
        Page page = ReadPage(QDate(2024, 3, 5));
        QCOMPARE(page.italic, QStringList{"italic"});
        QCOMPARE(page.underlined, QStringList{"underlined"});
        QCOMPARE(page.struck, QStringList{"struck"});
        QCOMPARE(page.monospaced, QStringList{"code"});
        QVERIFY(page.hasList);
        QCOMPARE(page.links, QStringList{"http://example.org/harbour"});
        // [""blue"".jpg?50]: 50 pixels wide.
        QCOMPARE(ReadPage(QDate(2024, 4, 1)).pictureWidths, QList<int>{50 * 15});
        importAll(source("obsidian"));
        page = ReadPage(QDate(2024, 3, 13));
        // The struck word comes from Obsidian's ~~calm~~, and the table from its Markdown table.
        QCOMPARE(page.struck, QStringList{"calm"});
        QVERIFY(page.hasTable);
    }

    void txt2tagsMarks_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("html"); // a piece the HTML holds
        QTest::newRow("numbered list") << "+ one\n+ two" << "<ol><li>one</li><li>two</li></ol>";
        QTest::newRow("nested list") << "- a\n  - b" << "<ul><li>a<ul><li>b</li></ul>";
        QTest::newRow("line break kept") << "one\ntwo" << "<p>one<br>two</p>";
        QTest::newRow("backslashes break") << "one\\\\\ntwo" << "<p>one<br>two</p>";
        QTest::newRow("heading") << "== Sub ==" << "<h2>Sub</h2>";
        QTest::newRow("quote") << "\tquoted" << "<blockquote>quoted</blockquote>";
        QTest::newRow("table") << "|| a | b |\n| 1 | 2 |" << "<tr><th>a</th><th>b</th></tr>";
        QTest::newRow("quoted link") << "[home \"\"file:///home/\"\"]" << "<a href=\"file:///home/\">home</a>";
        QTest::newRow("bare address") << "see https://example.org." << "<a href=\"https://example.org\">";
        QTest::newRow("marks inside code stay") << "``**x**``" << "<code>**x**</code>";
        QTest::newRow("HTML is text") << "<b>&" << "&lt;b&gt;&amp;";
        QTest::newRow("comment") << "% hidden\nshown" << "<p>shown</p>";
        QTest::newRow("dashes in words") << "a -- b" << "<p>a -- b</p>";
        QTest::newRow("list ends at a line on the margin") << "- a\nb" << "<ul><li>a</li></ul>\n<p>b</p>";
        QTest::newRow("indented line goes on with the item") << "- a\n  b" << "<li>a<br>b";
        QTest::newRow("control characters stand for nothing") << QStringLiteral("``a`` \x01" "0\x02")
                                                            << QStringLiteral("<code>a</code> \uFFFD0\uFFFD");
        QTest::newRow("picture with a width") << "[\"\"/p/blue\"\".jpg?50]" << "<img src=\"/p/blue.jpg\" width=\"50\">";
        QTest::newRow("verbatim block") << "```\n**raw**\n```" << "<pre>**raw**</pre>";
    }
    // Converts txt2tags markup straight to HTML and checks only that the expected piece is
    // somewhere inside it.
    void txt2tagsMarks()
    {
        QFETCH(QString, markup);
        QFETCH(QString, html);
        const QString made = Txt2tagsToHtml(markup);
        QVERIFY2(made.contains(html), qPrintable(made));
    }

    // Imports three sources into one diary, then plans jrnl.json again: every one of its three
    // pieces must already be on record, and the entry file for the 5th must not change by a single
    // byte.
    void reimportAddsNothing()
    {
        TempProgramFolder diary;
        for (const char *path : {"rednotebook", "jrnl.json", "dayone.zip"})
            QVERIFY(importAll(source(path)).failed.isEmpty());
        const QByteArray before = diary.read("Entries/20240305.QYE");
        ImportPlan again;
        const ImportOutcome outcome = importAll(source("jrnl.json"), DiaryKey(), &again);
        // No date planned means no file written: written must be 0, not merely the same text
        // rewritten.
        QCOMPARE(again.dates(), 0);
        QCOMPARE(again.alreadyImported, 3);
        QCOMPARE(outcome.written, 0);
        QCOMPARE(diary.read("Entries/20240305.QYE"), before);
        // A removed entry comes back on the next import: the record alone
        // does not keep it out.
        QVERIFY(RemoveEntryFile(EntryFileName(QDate(2024, 3, 7)), DiaryKey(), nullptr));
        importAll(source("jrnl.json"), DiaryKey(), &again);
        QCOMPARE(again.dates(), 1);
        QCOMPARE(again.days.first().date, QDate(2024, 3, 7));
    }

    // An edit made in the other program after an import comes in on the
    // next one, after the day's text and marked as changed; the pieces not
    // changed stay out, and one more import adds nothing.
    void laterEditsComeIn_data()
    {
        // Each row edits one file of a source: the whole source is imported first, the edit is
        // applied, and the source is imported twice more.
        QTest::addColumn<QString>("path");   // the source
        QTest::addColumn<QString>("edited"); // its file the other program changes
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("kept"); // of the words imported first, as the page shows them
        QTest::newRow("RedNotebook month") << "rednotebook" << "rednotebook/2024-03.txt" << "Second day: only text."
                                           << "Second day: edited later." << QDate(2024, 3, 6) << "only text.";
        QTest::newRow("jrnl journal, a body edited") << "journal.txt" << "journal.txt" << "Second line of the body."
                                                     << "Second line, edited later." << QDate(2024, 3, 5)
                                                     << "Second line of the body.";
        QTest::newRow("jrnl JSON") << "jrnl.json" << "jrnl.json" << "Tea with **Ann**."
                                   << "Tea with Ann and Bob, edited later." << QDate(2024, 3, 5) << "Tea with Ann.";
        QTest::newRow("Obsidian note") << "obsidian" << "obsidian/2024-03-13.md" << "A ~~calm~~ windy day."
                                       << "A stormy day, edited later." << QDate(2024, 3, 13) << "calm";
    }
    // before must be in the source file before the edit; the edit replaces it with after, and the
    // piece holding it must be the only one counted as changed.
    void laterEditsComeIn()
    {
        QFETCH(QString, path);
        QFETCH(QString, edited);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QDate, date);
        QFETCH(QString, kept);
        TempProgramFolder diary;
        QFile file(source(edited));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        file.close();
        QVERIFY(original.contains(before.toUtf8()));
        // The source folder is shared by all tests, so the original bytes are written back when
        // this slot ends, even after a failed check.
        const auto restore = qScopeGuard([&] {
            QFile back(source(edited));
            QVERIFY(back.open(QIODevice::WriteOnly | QIODevice::Truncate));
            back.write(original);
        });
        ImportPlan first;
        QVERIFY(importAll(source(path), DiaryKey(), &first).failed.isEmpty());
        // The count of pieces in the whole source; the second plan expects all but the edited one
        // already imported.
        const int pieces = int(first.source.pieces.size());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(original).replace(before.toUtf8(), after.toUtf8()));
        file.close();

        ImportPlan again;
        const ImportOutcome outcome = importAll(source(path), DiaryKey(), &again);
        QCOMPARE(again.changedSinceImport, 1);
        // Exactly one changed piece and pieces - 1 unchanged; the unchanged ones add nothing.
        QCOMPARE(again.alreadyImported, pieces - 1);
        QCOMPARE(again.dates(), 1);
        QCOMPARE(again.days.first().date, date);
        QVERIFY(ImportSummary(again).contains("changed since imported: 1\n"));
        QCOMPARE(outcome.written, 1);
        const QString text = PageOf(diary.read("Entries/" + date.toString("yyyyMMdd") + ".QYE")).text;
        const qsizetype mark = text.indexOf("since it was imported:");
        // The old words stay before the "since it was imported:" mark and the edited words follow
        // it, so the day keeps its text and gains the edit after it.
        QVERIFY2(mark > 0 && text.indexOf(kept) >= 0 && text.indexOf(kept) < mark
                     && text.indexOf("edited later") > mark,
                 qPrintable(text));

        ImportPlan third;
        importAll(source(path), DiaryKey(), &third);
        QCOMPARE(third.dates(), 0);
        QCOMPARE(third.changedSinceImport, 0);
        // After the second import the edited piece is on record too, so all pieces count as
        // imported and none as changed.
        QCOMPARE(third.alreadyImported, pieces);
    }

    // A record an older version wrote names no words: its pieces count as
    // imported whatever they say now.
    void anOlderRecordStillCounts()
    {
        TempProgramFolder diary;
        QVERIFY(importAll(source("minidiary.json")).failed.isEmpty());
        // Three tab-separated fields per line: program, id and date, with no fourth field for the
        // words. The full lines written by the current record are shown in
        // recordsOfTwoMachinesCount.
        const QByteArray older = "minidiary\t2024-03-11\t2024-03-11\nminidiary\t2024-03-12\t2024-03-12\n";
        // The record is replaced with lines naming no words, so the count must come from program
        // and id alone.
        QVERIFY(WriteFileAtomically(ImportLedgerFileName(), older, nullptr));
        ImportPlan again;
        importAll(source("minidiary.json"), DiaryKey(), &again);
        QCOMPARE(again.alreadyImported, 2);
        QCOMPARE(again.changedSinceImport, 0);
    }

    // The same source typed three ways, relative with "./" and "../" and
    // absolute: read alike, and counted once by the record of imports.
    void oneSourceHowEverItIsTyped()
    {
        // The current directory is changed around each relative import and restored straight
        // after, so later tests run from where they started.
        TempProgramFolder diary;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(sources.path()));
        const QString folderName = QFileInfo(sources.path()).fileName();
        // "./obsidian" resolves against the sources folder while it is current.
        const ImportOutcome first = importAll("./obsidian");
        QDir::setCurrent(previous);
        QVERIFY(first.failed.isEmpty());
        QVERIFY(first.written > 0);
        QVERIFY(QDir::setCurrent(source("obsidian")));
        ImportPlan viaParent;
        // From inside sources/obsidian, "../.." climbs to the folder holding sources, and
        // folderName/obsidian comes back down to the same place.
        importAll("../../" + folderName + "/obsidian", DiaryKey(), &viaParent);
        QDir::setCurrent(previous);
        QVERIFY2(viaParent.source.problems.isEmpty(), qPrintable(viaParent.source.problems.join(" / ")));
        QCOMPARE(viaParent.dates(), 0);
        // The plan for the "../"-typed path reads no problems and finds everything already
        // imported; both depend on the two paths naming the same source.
        QVERIFY(viaParent.alreadyImported > 0);
        ImportPlan absolute;
        importAll(source("obsidian"), DiaryKey(), &absolute);
        QCOMPARE(absolute.dates(), 0);
        // The absolute path must count exactly the pieces the relative one did, not a second set.
        QCOMPARE(absolute.alreadyImported, viaParent.alreadyImported);
    }

    // Cancel between dates: the dates done are in place and recorded, the
    // rest is not, and nothing half-written is left.
    void cancelKeepsTheDatesDone()
    {
        TempProgramFolder diary;
        const ImportPlan plan = PlanImport(ReadImportSource(source("rednotebook")));
        QCOMPARE(plan.dates(), 3);
        // The callback receives the date and a count done, and returns false when done reaches 2;
        // the outcome must show the import cancelled with two dates written.
        const ImportOutcome outcome = RunImport(plan, DiaryKey(), font, [](const QDate &, int done) { return done < 2; });
        QVERIFY(outcome.cancelled);
        QCOMPARE(outcome.written, 2);
        // The first two dates are in place and the third is not.
        QVERIFY(EntryFileExists(QDate(2024, 3, 5)) && EntryFileExists(QDate(2024, 3, 6)));
        QVERIFY(!EntryFileExists(QDate(2024, 4, 1)));
        // Hidden files are listed too, so no leftover temporary file named with "qytmp" is missed.
        QCOMPARE(QDir(EntriesFolder()).entryList(QDir::Files | QDir::Hidden).filter("qytmp"), QStringList());
        ImportPlan again = PlanImport(ReadImportSource(source("rednotebook")));
        // The record holds only the two dates that were written, so a new plan wants the third
        // alone.
        QCOMPARE(again.alreadyImported, 2);
        QCOMPARE(again.dates(), 1);
    }

    // Two machines that imported at once leave the record and a sync
    // engine's conflict copy of it: both count, and the next record written
    // holds the lines of both.
    void recordsOfTwoMachinesCount()
    {
        TempProgramFolder diary;
        QVERIFY(importAll(source("minidiary.json")).failed.isEmpty());
        // The record is moved to a name shaped like a sync engine's conflict copy, leaving no main
        // record behind.
        QVERIFY(QFile::rename(ImportLedgerFileName(),
                              EntriesFolder() + "Imported.sync-conflict-20261213-101010-ABCDEFG.txt"));
        ImportPlan plan;
        // The plan must still count both pieces, read from the conflict copy alone.
        importAll(source("minidiary.json"), DiaryKey(), &plan);
        QCOMPARE(plan.dates(), 0);
        QCOMPARE(plan.alreadyImported, 2);
        // Importing another source writes a new record, which must merge the conflict copy's lines
        // with its own.
        QVERIFY(importAll(source("jrnl-folder")).failed.isEmpty());
        QFile ledger(ImportLedgerFileName());
        QVERIFY(ledger.open(QIODevice::ReadOnly));
        const QByteArray lines = ledger.readAll();
        // Each line: program, id, date, and a hash of the piece's words.
        const QRegularExpression shape("^minidiary\t2024-03-11\t2024-03-11\t[0-9a-f]{24}\n"
                                       "minidiary\t2024-03-12\t2024-03-12\t[0-9a-f]{24}\n"
                                       "jrnl\t[^\n]+\t2024-03-09\t[0-9a-f]{24}\n$");
        QVERIFY2(shape.match(QString::fromUtf8(lines)).hasMatch(), lines.constData());
    }

    // The entry there is found whatever the case of its extension (a copy
    // from Windows), and kept first.
    void existingEntryKeepsItsTextFirst_data()
    {
        // Each row names the existing entry file; the second uses another case in its extension.
        QTest::addColumn<QString>("name");
        QTest::newRow("as this program names it") << "20240305.QYE";
        QTest::newRow("extension in another case") << "20240305.Qye";
    }
    // The entry file is written under the row's name before importing jrnl.json, whose pieces
    // include the 5th. The import must add to that file rather than make a second file for the
    // same date.
    void existingEntryKeepsItsTextFirst()
    {
        QFETCH(QString, name);
        TempProgramFolder diary;
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntriesFolder() + name,
                               "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 My own words.\\par}", DiaryKey(), nullptr));
        ImportPlan plan;
        QVERIFY(importAll(source("jrnl.json"), DiaryKey(), &plan).failed.isEmpty());
        // One date is added to an existing entry and one date is new, out of the two dates in
        // jrnl.json.
        QCOMPARE(plan.addedTo, 1);
        QCOMPARE(plan.newEntries, 1);
        // Exactly one file for the 5th must remain, under the name it was given.
        QCOMPARE(QDir(EntriesFolder()).entryList({"20240305.*"}, QDir::Files), QStringList{name});
        const Page page = ReadPage(QDate(2024, 3, 5));
        QVERIFY2(page.text.startsWith("My own words."), qPrintable(page.text));
        // Order on the page: the owner's words, then the italic "Imported from jrnl" line, then
        // the imported text.
        QVERIFY(page.text.indexOf("Imported from jrnl") > page.text.indexOf("My own words."));
        QVERIFY(page.text.indexOf("Morning run.") > page.text.indexOf("Imported from jrnl"));
        QVERIFY(page.italic.contains("Imported from jrnl"));
    }

    void whatCannotBeReadIsListedAndTheRestImports()
    {
        // Runs two sources into one diary; plan is reused, so each check reads the latest plan.
        TempProgramFolder diary;
        ImportPlan plan;
        const ImportOutcome outcome = importAll(source("rednotebook"), DiaryKey(), &plan);
        // The rednotebook folder holds one month file that cannot be read; it is reported with its
        // line, and the other dates still come in.
        QCOMPARE(plan.source.problems.size(), 1);
        QVERIFY2(plan.source.problems.first().startsWith("2024-05.txt: line "), qPrintable(plan.source.problems.first()));
        QCOMPARE(outcome.written, 3);
        importAll(source("dayone.zip"), DiaryKey(), &plan);
        // The missing-photo message names the journal file, the photo path and the day; this is
        // the only problem.
        QCOMPARE(plan.source.problems,
                 QStringList{"Journal.json: the photo photos/00000000000000000000000000000000.jpeg of 2024-03-10 "
                             "is missing from the zip"});
        // New York's 08:00 UTC is 03:00 there: still the 10th; the missing
        // photo leaves its link as text.
        QVERIFY(ReadPage(QDate(2024, 3, 10)).text.contains("[dayone-moment://GONE]"));
        // Not a diary at all.
        const ImportSource none = ReadImportSource(source("pictures"));
        QCOMPARE(none.format, ImportFormat::None);
        QCOMPARE(none.problems.size(), 1);
    }

    // A month RedNotebook itself would not open (cut inside a quoted text)
    // is named and none of its days comes in; the whole month imported later
    // brings the day in full.
    void monthCutShortIsRefused_data()
    {
        // Each row names where the copied month is cut: inside the text after a line of it, or
        // right after the opening quote.
        QTest::addColumn<QByteArray>("cutAfter");
        QTest::newRow("after a line of the text") << QByteArray("- the pier\n");
        QTest::newRow("after the opening quote") << QByteArray("text: '");
    }
    // A prefix of the March file, through cutAfter, is copied into its own folder under the same
    // name. The folder must still be recognised as RedNotebook, with no date planned and one "cut
    // short" problem.
    void monthCutShortIsRefused()
    {
        QFETCH(QByteArray, cutAfter);
        TempProgramFolder diary;
        QTemporaryDir folder;
        QFile march(source("rednotebook/2024-03.txt"));
        QVERIFY(march.open(QIODevice::ReadOnly));
        const QByteArray whole = march.readAll();
        const qsizetype at = whole.indexOf(cutAfter);
        QVERIFY(at > 0);
        QFile cut(folder.filePath("2024-03.txt"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // The cut includes cutAfter itself, so the copy ends exactly after that text.
        cut.write(whole.left(at + cutAfter.size()));
        cut.close();
        ImportPlan plan;
        importAll(folder.path(), DiaryKey(), &plan);
        QCOMPARE(plan.source.format, ImportFormat::RedNotebook);
        QCOMPARE(plan.dates(), 0);
        QCOMPARE(plan.source.problems.size(), 1);
        QVERIFY2(plan.source.problems.first().startsWith("2024-03.txt: cut short"),
                 qPrintable(plan.source.problems.first()));
        QVERIFY(!EntryFileExists(QDate(2024, 3, 5)));
        // The cut copy is replaced by the whole month in the same folder; plan is reused for the
        // second import.
        QVERIFY(cut.remove());
        QVERIFY(march.copy(cut.fileName()));
        importAll(folder.path(), DiaryKey(), &plan);
        QCOMPARE(plan.dates(), 2);
        // The refused month left no record, so nothing counts as already imported and both days
        // come in.
        QCOMPARE(plan.alreadyImported, 0);
        QVERIFY(ReadPage(QDate(2024, 3, 5)).text.contains("the lighthouse"));
        QVERIFY(ReadPage(QDate(2024, 3, 6)).text.contains("Second day"));
    }

    // A source past what an import reads is refused before anything is
    // read, named, with nothing written; the window's preview refuses it
    // the same way.  A zip bomb: journals that unpack to a thousand times
    // the zip; a folder of notes, each under the limit of one file, past the
    // limit of them all (files without blocks on the disk).
    void sourcesPastTheBudgetAreRefused_data()
    {
        // kind chooses the source that is made; why is a substring both the refusal and the form's
        // summary must show.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("zip bomb") << "bomb" << "a zip bomb";
        QTest::newRow("notes past the budget") << "notes" << "more than the 256 MB an import reads";
    }
    // The source is refused before anything is read: nothing is imported, no entry file is
    // written, and the window's summary gives the same reason and disables Import.
    void sourcesPastTheBudgetAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        TempProgramFolder diary;
        QTemporaryDir made;
        QString path = made.filePath("export.zip");
        if (kind == "bomb") {
            // WriteZipBomb is called with 3 and 4 MB; the archive written must stay under 64 KB.
            QVERIFY(WriteZipBomb(path, 3, qint64(4) << 20));
            QVERIFY(QFileInfo(path).size() < 64 * 1024);
        } else {
            // The path becomes the folder of notes rather than a zip.
            path = made.path();
            for (int day = 1; day <= 5; ++day) {
                QFile note(made.filePath(QStringLiteral("2024-03-0%1.md").arg(day)));
                QVERIFY(note.open(QIODevice::WriteOnly));
                // Resizing to 60 MB without writing leaves each file's blocks unallocated on disks
                // that allow it. Five notes make 300 MB in all, above the 256 MB limit, while each
                // stays under the limit for one file.
                QVERIFY(note.resize(qint64(60) << 20));
            }
        }
        ImportPlan plan;
        const ImportOutcome outcome = importAll(path, DiaryKey(), &plan);
        QVERIFY2(!plan.source.refused.isEmpty(), qPrintable(plan.source.problems.join(" / ")));
        // The reason starts with the canonical path, so a temporary path that resolves through a
        // link still matches.
        QVERIFY2(plan.source.refused.startsWith(QFileInfo(path).canonicalFilePath() + ": "),
                 qPrintable(plan.source.refused));
        QVERIFY2(plan.source.refused.contains(why), qPrintable(plan.source.refused));
        // The refusal is the only problem, and no pieces are read.
        QCOMPARE(plan.source.problems, QStringList{plan.source.refused});
        QCOMPARE(plan.source.pieces.size(), 0);
        QCOMPARE(outcome.written, 0);
        // The entries folder either was never made or is empty.
        QVERIFY(!QFileInfo::exists(EntriesFolder()) || QDir(EntriesFolder()).isEmpty());
        // The window: the same words, and no Import button.
        TImportDiaryForm form;
        form.show();
        form.PathEdit->setFocus();
        // The path is typed and Return is pressed, so the form must preview on Return without any
        // other click.
        QTest::keyClicks(form.PathEdit, path);
        QTest::keyClick(form.PathEdit, Qt::Key_Return);
        QVERIFY2(form.Summary->text().contains("nothing of this can be imported"), qPrintable(form.Summary->text()));
        QVERIFY(form.Summary->text().contains(why));
        QVERIFY(!form.ImportButton->isEnabled());
    }

    // Entries and the record of imports are sealed under the diary's key;
    // a record an older version left in plain lines still counts, and is
    // sealed when next written.
    void sealedUnderTheDiarysKey_data()
    {
        QTest::addColumn<bool>("strong");
        QTest::newRow("compatible password") << false;
        QTest::newRow("strong encryption") << true;
    }
    void sealedUnderTheDiarysKey()
    {
        QFETCH(bool, strong);
        TempProgramFolder diary;
        // Low strong-key limits are set only around DiaryKey::Create and reset right after, so
        // nothing else runs with them.
        SetStrongLimitsForTests(1, 8192);
        const DiaryKey key = strong ? DiaryKey::Create(QStringLiteral("a long passphrase"), nullptr)
                                    : DiaryKey(QStringLiteral("harbour"));
        SetStrongLimitsForTests(0, 0);
        CreateFolderPath(EntriesFolder());
        // The owner's entry for the 11th is written under the key, and then a plain-line record
        // naming the 11th; together they make the 11th count as imported.
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2024, 3, 11)), "{\\rtf1\\ansi Mine.\\par}", key, nullptr));
        QVERIFY(diary.write("Entries/Imported.txt", "minidiary\t2024-03-11\t2024-03-11\n"));
        ImportPlan plan;
        QVERIFY(importAll(source("minidiary.json"), key, &plan).failed.isEmpty());
        // The 11th is counted from the plain-line record, and only the 12th is planned.
        QCOMPARE(plan.alreadyImported, 1);
        QCOMPARE(plan.dates(), 1);
        // The raw file for the 12th must not show "title", a word from the imported text.
        QVERIFY(!diary.read("Entries/20240312.QYE").contains("title"));
        QVERIFY(ReadPage(QDate(2024, 3, 12)).text.isEmpty()); // not readable without the key
        QVERIFY(ReadPage(QDate(2024, 3, 12), key).text.contains("No title here."));
        // The record names no program, piece or date readably.
        const QByteArray record = diary.read("Entries/Imported.txt");
        QVERIFY(!record.isEmpty());
        for (const QByteArray readable : {"minidiary", "2024-03-1"})
            QVERIFY2(!record.contains(readable), record.constData());
        // ReadImportLedger gives program and id pairs, from the plain line and from the line this
        // import added.
        QCOMPARE(ReadImportLedger(key), (QSet<QString>{"minidiary\t2024-03-11", "minidiary\t2024-03-12"}));
        // Without the key nothing is planned: what came in would come twice.
        const ImportPlan keyless = PlanImport(ReadImportSource(source("minidiary.json")));
        QVERIFY(!keyless.recordError.isEmpty());
        QCOMPARE(keyless.dates(), 0);
        ImportPlan again;
        importAll(source("minidiary.json"), key, &again);
        QCOMPARE(again.alreadyImported, 2);
    }

    void theRecordGoesIntoSnapshots()
    {
        TempProgramFolder diary;
        // No key, so the record is written in plain lines and can be compared byte for byte below.
        importAll(source("minidiary.json"));
        QString made, error;
        // The snapshot's copy of the record is looked up under the snapshot folder returned in
        // made, beside the entries.
        QCOMPARE(MakeSnapshot(QDateTime(QDate(2026, 1, 2), QTime(10, 0)), true, &made, &error), SnapshotResult::Made);
        QFile ledger(made + "Entries/" + QFileInfo(ImportLedgerFileName()).fileName());
        QVERIFY(ledger.open(QIODevice::ReadOnly));
        QFile record(ImportLedgerFileName());
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray lines = record.readAll();
        // The live record must start with the first Mini Diary line; the snapshot copy must equal
        // the live record byte for byte.
        QVERIFY(lines.startsWith("minidiary\t2024-03-11\t2024-03-11\t"));
        QCOMPARE(ledger.readAll(), lines);
    }

    // Each export read back by another reader: our importer for Markdown
    // (the same text), pandoc for Markdown, LibreOffice for the HTML book
    // (the same lines), jrnl's entry lines for the journal.
    void exportsReadBack()
    {
        TempProgramFolder diary;
        // Four sources give seven dated entries over March and April; texts keeps each entry's
        // plain text so the exports can be compared with it.
        for (const char *path : {"rednotebook", "dayone.zip", "obsidian", "minidiary.json"})
            QVERIFY(importAll(source(path)).failed.isEmpty());
        QMap<QDate, QString> texts;
        for (QDate date(2024, 3, 1); date <= QDate(2024, 4, 30); date = date.addDays(1)) {
            QByteArray rtf;
            if (EntryFileExists(date) && ReadEntryFile(EntryFileName(date), DiaryKey(), &rtf, nullptr))
                texts.insert(date, EntryAsText(rtf));
        }
        QCOMPARE(texts.size(), 7);
        QTemporaryDir out;
        const QString md = out.filePath("md"), html = out.filePath("html"), jrnl = out.filePath("jrnl");
        // Each format gets its own folder, and every export covers the whole year with no key:
        // seven written, none failed.
        for (const auto &[format, folder] : {std::pair{ExportFormat::Markdown, md}, std::pair{ExportFormat::Html, html},
                                             std::pair{ExportFormat::Jrnl, jrnl}}) {
            QVERIFY(QDir().mkpath(folder));
            const ExportResult result = ExportDiary(format, QDate(2024, 1, 1), QDate(2024, 12, 31), folder, DiaryKey());
            QCOMPARE(result.written, 7);
            QVERIFY(result.failed.isEmpty());
        }
        // Pictures are files beside the notes: a JPEG stays a JPEG.
        QCOMPARE(QDir(md + "/attachments").entryList(QDir::Files),
                 (QStringList{"2024-03-05-1.png", "2024-03-06-1.jpg", "2024-03-13-1.png", "2024-04-01-1.jpg"}));

        {
            // A fresh TempProgramFolder is opened inside the block, and the Markdown export is
            // imported into it.
            TempProgramFolder again;
            ImportPlan plan;
            QVERIFY(importAll(md, DiaryKey(), &plan).failed.isEmpty());
            QVERIFY2(plan.source.problems.isEmpty(), qPrintable(plan.source.problems.join('\n')));
            QCOMPARE(plan.pictures, 4);
            for (auto it = texts.begin(); it != texts.end(); ++it) {
                QByteArray rtf;
                QVERIFY(ReadEntryFile(EntryFileName(it.key()), DiaryKey(), &rtf, nullptr));
                // The same text, but for blanks at the ends of lines, which
                // Markdown does not keep.
                static const QRegularExpression endBlanks(QStringLiteral(" +\n"));
                // Every imported entry must give the same text as the original, once the blanks
                // before each line end are removed from both.
                QCOMPARE(EntryAsText(rtf).replace(endBlanks, "\n"), QString(it.value()).replace(endBlanks, "\n"));
            }
        }

        QProcess pandoc;
        pandoc.start("pandoc", {"-f", "gfm", "-t", "html", md + "/2024-03-13.md"});
        QVERIFY(pandoc.waitForFinished(60000));
        QCOMPARE(pandoc.exitCode(), 0);
        const QString theirHtml = QString::fromUtf8(pandoc.readAllStandardOutput());
        // pandoc's reading of one exported note must show its date heading, struck word, table,
        // picture link and tag line.
        for (const char *piece : {"<h1", "Wednesday, 13 March 2024</h1>", "A <del>calm</del> windy day.", "<table>",
                                  "<img src=\"attachments/2024-03-13-1.png\"", "Tags: #sail #harbour"})
            QVERIFY2(theirHtml.contains(piece), qPrintable(piece + ("\n" + theirHtml)));

        // The entry's own heading stands under its date's h2.
        QFile book(html + "/Diary.html");
        QVERIFY(book.open(QIODevice::ReadOnly));
        const QByteArray bookHtml = book.readAll();
        // Only the book's title is an h1, so an entry's own heading is pushed down to h3 under the
        // date's h2.
        QCOMPARE(bookHtml.count("<h1"), 1); // the book's title
        QVERIFY(bookHtml.contains("A walk</span></h3>"));

        QProcess office;
        // soffice gets its own profile folder in the output folder, so it does not use or change
        // the user's profile; it converts the HTML book to UTF-8 text.
        office.start("soffice", {"--headless", "-env:UserInstallation=file://" + out.filePath("profile"),
                                 "--convert-to", "txt:Text (encoded):UTF8", "--outdir", out.path(),
                                 html + "/Diary.html"});
        QVERIFY(office.waitForFinished(180000));
        QFile text(out.filePath("Diary.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QString theirs = QString::fromUtf8(text.readAll());
        // Every non-empty line of every entry must appear in the text, except picture placeholders
        // and bullet lines; table rows are split at tabs and each cell is checked on its own.
        for (const QString &entry : std::as_const(texts))
            for (const QString &line : entry.split('\n', Qt::SkipEmptyParts))
                if (!line.contains("[picture]") && !line.startsWith(QChar(0x2022)))
                    for (const QString &cell : line.split('\t')) // a table's row: cells on lines of their own
                        QVERIFY2(theirs.contains(cell.trimmed()), qPrintable(cell));
        // The long date format "dddddd" must appear as the date heading.
        QVERIFY(theirs.contains(FormatDate("dddddd", QDate(2024, 3, 13))));

        QFile journal(jrnl + "/journal.txt");
        QVERIFY(journal.open(QIODevice::ReadOnly));
        QStringList problems;
        const QList<ImportedPiece> entries = ParseJrnlText(journal.readAll(), "journal.txt", &problems);
        QVERIFY(problems.isEmpty());
        // The jrnl journal must give back all seven entries, first by date, with the first title
        // unchanged.
        QCOMPARE(entries.size(), 7);
        QCOMPARE(entries.first().date, QDate(2024, 3, 5));
        QCOMPARE(entries.first().title, QStringLiteral("A walk"));
    }

    void guessesFromWhatThePathHolds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ImportFormat>("format");
        QTest::newRow("jrnl JSON") << QByteArray(R"({"tags": {}, "entries": [{"date": "2024-01-01"}]})")
                                   << ImportFormat::Jrnl;
        // JSON with "metadata" and "entries" as an object is read as Mini Diary, while entries as
        // an array holding a date is read as jrnl.
        QTest::newRow("Mini Diary") << QByteArray(R"({"metadata": {}, "entries": {}})") << ImportFormat::MiniDiary;
        QTest::newRow("Day One's JSON alone") << QByteArray(R"({"entries": [{"creationDate": "x"}]})")
                                              << ImportFormat::DayOne;
        QTest::newRow("jrnl text") << QByteArray("\n[2024-01-01 10:00] Hello.\n") << ImportFormat::Jrnl;
        // Read as jrnl's, so that the preview says why its entries cannot come in.
        QTest::newRow("jrnl text of another time format") << QByteArray("[03/05/2024 10:00] Hello.\n")
                                                          << ImportFormat::Jrnl;
        // A bracketed time with no date is not taken as a jrnl stamp.
        QTest::newRow("a line in brackets with a time only") << QByteArray("[10:00] Hello.\n") << ImportFormat::None;
        QTest::newRow("other text") << QByteArray("Dear diary,\n") << ImportFormat::None;
        QTest::newRow("other JSON") << QByteArray(R"({"a": 1})") << ImportFormat::None;
    }
    // The file has no extension, so the guess rests on the content alone.
    void guessesFromWhatThePathHolds()
    {
        QFETCH(QByteArray, content);
        QFETCH(ImportFormat, format);
        QTemporaryDir dir;
        QFile file(dir.filePath("x"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(GuessImportFormat(file.fileName()), format);
    }
};

// QTEST_MAIN makes the application object that the import form's widgets need; the moc file is
// included because TestMigrate declares Q_OBJECT in this source.
QTEST_MAIN(TestMigrate)
#include "tst_migrate.moc"
