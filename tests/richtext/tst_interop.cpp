// What the writer produces, opened by other word processors: LibreOffice
// and AbiWord read our file and write their own RTF of it, which our reader
// then compares with what we wrote.  Runs where the programs are installed.

#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include "OtherWordProcessors.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>

namespace {

QByteArray Png()
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An entry as the editor makes it: fonts, sizes, styles, colours,
// alignment, indents, a page break, a picture, right-to-left paragraphs
// and a default tab stop of its own.
QByteArray Entry()
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\\deftab567"
           "\\pard\\f0\\fs24 Plain, {\\b bold}, {\\i italic}, {\\ul underlined}, {\\cf1 red}"
           " and {\\f1\\fs32\\cf2 big navy Times}.\\par"
           "\\pard\\qc Caf\\'e9 \\u8364? centred\\par"
           "\\pard\\qr\\li720\\ri360\\fi-180\\sb120\\sa240 Right with indents\\par"
           "\\pard\\rtlpar\\qr {\\rtlch\\b \\u1513?\\u1500?\\u1493?\\u1501?} 12\\par"
           "\\pard\\rtlpar {\\rtlch\\fs32 \\u1488?\\u1489?} start\\par"
           "\\pard\\qj\\page Justified after a page break\\par"
           "\\pard Picture: {\\pict\\pngblip\\picw32\\pich16\\picwgoal960\\pichgoal480 "
        + Png().toHex() + "} end\\par}";
}

struct Look
{
    QString family;
    qreal points = 0;
    bool bold = false, italic = false, underline = false;
    QColor color;
};

Look LookOf(const QTextDocument &document, const QString &text)
{
    const QTextCharFormat f = document.find(text).charFormat();
    return {f.fontFamilies().toStringList().value(0), f.fontPointSize(),
            f.fontWeight() >= QFont::DemiBold, f.fontItalic(), f.fontUnderline(),
            f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color()};
}

QTextBlockFormat BlockOf(const QTextDocument &document, const QString &text)
{
    return document.find(text).block().blockFormat();
}

QStringList Paragraphs(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast(); // converters add an empty last paragraph
    return out;
}

QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(QUILLARY_TEST_DATA "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The structure of a page as LibreOffice writes it in HTML: lists with
// their kind and nesting, items, tables, rows, the text of each cell, the
// text of footnotes, headings and pictures.
QStringList Structure(const QByteArray &html)
{
    static const QRegularExpression tags(
        QStringLiteral("<(/?(?:ul|ol|table|tr))\\b([^>]*)>|<(li|img|h[1-6])\\b|<t[dh]\\b[^>]*>(.*?)</t[dh]>"
                       "|<div id=\"sdfootnote\\d+\">(.*?)</div>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression listKind(QStringLiteral("(type|start)=\"[^\"]*\""));
    auto text = [](QString inner) {
        inner.remove(markup);
        inner.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        return inner.simplified();
    };
    QStringList out;
    const QString page = QString::fromUtf8(html);
    for (auto it = tags.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1)) {
            QString tag = m.captured(1).toLower();
            if (tag == QLatin1String("ol") || tag == QLatin1String("ul")) {
                for (auto kind = listKind.globalMatch(m.captured(2)); kind.hasNext();)
                    tag += QLatin1Char(' ') + kind.next().captured(0);
            }
            out << tag;
        } else if (m.capturedLength(3)) {
            out << m.captured(3).toLower();
        } else if (m.capturedStart(5) >= 0) {
            out << QStringLiteral("footnote: ") + text(m.captured(5));
        } else {
            out << QStringLiteral("cell: ") + text(m.captured(4));
        }
    }
    return out;
}

} // namespace

class tst_Interop : public QObject
{
    Q_OBJECT
private slots:
    void otherProgramsReadWhatWeWrite_data();
    void otherProgramsReadWhatWeWrite();
    void structureSurvivesOurWriter_data();
    void structureSurvivesOurWriter();
    void tablesKeepWidthsAndBorders_data();
    void tablesKeepWidthsAndBorders();
    void twoByteListNumbersAndSymbolFieldsReachLibreOffice();
};

void tst_Interop::otherProgramsReadWhatWeWrite_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("LibreOffice") << "soffice";
    QTest::newRow("AbiWord") << "abiword";
}

void tst_Interop::otherProgramsReadWhatWeWrite()
{
    QFETCH(QString, program);
    if (!WordProcessorInstalled(program))
        QSKIP("the program is not installed");

    QTextDocument ours;
    QVERIFY(RtfReader().Read(Entry(), &ours));
    QByteArray converted;
    QString error;
    QVERIFY2(ConvertRtfWith(program, RtfWriter().Write(&ours), &converted, &error), qPrintable(error));
    QTextDocument theirs;
    RtfReader reader;
    QVERIFY2(reader.Read(converted, &theirs), qPrintable(reader.ErrorString()));

    QStringList expected = Paragraphs(ours);
    QCOMPARE(Paragraphs(theirs), expected);

    for (const char *text : {"Plain", "bold", "italic", "underlined", "red", "big navy"}) {
        const Look a = LookOf(ours, text), b = LookOf(theirs, text);
        QCOMPARE(b.family, a.family);
        QCOMPARE(b.points, a.points);
        QCOMPARE(b.bold, a.bold);
        QCOMPARE(b.italic, a.italic);
        QCOMPARE(b.underline, a.underline);
        QCOMPARE(b.color, a.color);
    }

    using RtfFormat::Measure;
    QCOMPARE(BlockOf(theirs, "centred").alignment(), Qt::AlignHCenter);
    const QTextBlockFormat indented = BlockOf(theirs, "Right with");
    QCOMPARE(indented.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    for (auto [measure, twips] : {std::pair{Measure::LeftIndent, 720}, {Measure::RightIndent, 360},
                                  {Measure::FirstIndent, -180}, {Measure::SpaceBefore, 120},
                                  {Measure::SpaceAfter, 240}})
        QVERIFY(qAbs(RtfFormat::Twips(indented, measure) - twips) <= 1); // AbiWord rounds
    const QTextBlockFormat justified = BlockOf(theirs, "Justified");
    QCOMPARE(justified.alignment(), Qt::AlignJustify);
    QVERIFY(justified.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

    // right to left: the direction, the alignment and the look of the letters
    const QString shalom = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    const QString alefBet = QString::fromUtf8("\u05d0\u05d1");
    QCOMPARE(BlockOf(theirs, shalom).layoutDirection(), Qt::RightToLeft);
    QCOMPARE(BlockOf(theirs, shalom).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(BlockOf(theirs, alefBet).layoutDirection(), Qt::RightToLeft);
    QCOMPARE(BlockOf(theirs, alefBet).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(BlockOf(theirs, "Plain").layoutDirection() == Qt::RightToLeft, false);
    QCOMPARE(LookOf(theirs, shalom).bold, true);
    QCOMPARE(LookOf(theirs, alefBet).points, 16.0);
    if (program == "soffice") { // AbiWord keeps neither
        QVERIFY(theirs.find(shalom).charFormat().boolProperty(RtfFormat::RightToLeftRun));
        QCOMPARE(RtfFormat::DefaultTab(&theirs), 567);
    }

    // the picture: there, with its pixels and its size
    const QTextBlock pictureBlock = theirs.find("Picture").block();
    RtfPicture::Data picture;
    bool found = false;
    for (auto it = pictureBlock.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (f.isImageFormat() && RtfPicture::DataOf(f.toImageFormat(), &picture))
            found = true;
    }
    QVERIFY(found);
    const QSize twips = RtfPicture::SizeInTwips(picture);
    QVERIFY2(qAbs(twips.width() - 960) <= 15 && qAbs(twips.height() - 480) <= 15,
             qPrintable(QString("%1x%2").arg(twips.width()).arg(twips.height())));
    const QImage image = RtfPicture::Image(picture);
    QCOMPARE(image.size(), QSize(32, 16));
    QCOMPARE(image.pixel(5, 5), qRgb(200, 30, 30));
}

void tst_Interop::structureSurvivesOurWriter_data()
{
    QTest::addColumn<QString>("file");
    // What the structure is compared with: LibreOffice's reading of the
    // fixture, or for AbiWord's fixtures of the page AbiWord converted.
    // LibreOffice reads AbiWord's nested lists as lists of their own
    // without a parent item, and AbiWord drops the kinds of numbers, so
    // there the nesting of the source page counts, without the kinds.
    QTest::addColumn<QString>("reference");
    // Items left out of the comparison: LibreOffice puts its headings in
    // a list without numbers (their outline), which is no list on the page.
    QTest::addColumn<QStringList>("ignored");
    QTest::newRow("LibreOffice lists") << "libreoffice-lists.rtf" << "libreoffice-lists.rtf"
                                       << QStringList();
    QTest::newRow("AbiWord lists") << "abiword-lists.rtf" << "sources/lists.html" << QStringList();
    QTest::newRow("LibreOffice tables") << "libreoffice-tables.rtf" << "libreoffice-tables.rtf"
                                        << QStringList();
    QTest::newRow("AbiWord tables") << "abiword-tables.rtf" << "abiword-tables.rtf" << QStringList();
    QTest::newRow("LibreOffice notes") << "libreoffice-notes.rtf" << "libreoffice-notes.rtf"
                                       << QStringList{"ol", "li", "/ol"};
    QTest::newRow("Word shapes") << "word-shapes.rtf" << "word-shapes.rtf" << QStringList();
}

// LibreOffice shows the file we write of a fixture as it shows the fixture.
void tst_Interop::structureSurvivesOurWriter()
{
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QFETCH(QStringList, ignored);
    if (!WordProcessorInstalled("soffice"))
        QSKIP("LibreOffice is not installed");
    const QByteArray original = Fixture(file);
    QVERIFY(!original.isEmpty());
    QTextDocument ours;
    QVERIFY(RtfReader().Read(original, &ours));
    QByteArray before, after;
    QString error;
    QVERIFY2(ConvertWith("soffice", Fixture(reference), "html", &before, &error),
             qPrintable(error));
    QVERIFY2(ConvertWith("soffice", RtfWriter().Write(&ours), "html", &after, &error),
             qPrintable(error));
    QStringList expected = Structure(before);
    QStringList actual = Structure(after);
    if (reference != file) {
        for (QStringList *list : {&expected, &actual})
            for (QString &item : *list)
                if (item.startsWith("ol") || item.startsWith("ul"))
                    item = item.left(2);
    }
    for (QStringList *list : {&expected, &actual})
        list->removeIf([&](const QString &item) { return ignored.contains(item); });
    QVERIFY(!expected.isEmpty());
    QCOMPARE(actual, expected);
}

namespace {

const QTextTable *FirstTable(const QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (const auto *table = qobject_cast<const QTextTable *>(frame))
            return table;
    }
    return nullptr;
}

} // namespace

void tst_Interop::tablesKeepWidthsAndBorders_data()
{
    QTest::addColumn<QString>("program");
    // AbiWord writes the first cell of the table without borders of its
    // own (the table's are there), and narrows columns by up to 0.02 in.
    QTest::addColumn<bool>("everyCell");
    QTest::newRow("LibreOffice") << "soffice" << true;
    QTest::newRow("AbiWord") << "abiword" << false;
}

// The other program's RTF of our table has its columns and borders.
void tst_Interop::tablesKeepWidthsAndBorders()
{
    QFETCH(QString, program);
    QFETCH(bool, everyCell);
    if (!WordProcessorInstalled(program))
        QSKIP("the program is not installed");
    QTextDocument ours;
    QVERIFY(RtfReader().Read(Fixture("libreoffice-tables.rtf"), &ours));
    QByteArray converted;
    QString error;
    QVERIFY2(ConvertRtfWith(program, RtfWriter().Write(&ours), &converted, &error),
             qPrintable(error));
    QTextDocument theirs;
    QVERIFY(RtfReader().Read(converted, &theirs));
    const QTextTable *a = FirstTable(ours);
    const QTextTable *b = FirstTable(theirs);
    QVERIFY(a && b);
    QCOMPARE(b->rows(), a->rows());
    QCOMPARE(b->columns(), a->columns());
    const QVariantList widthsA = a->format().property(RtfFormat::TableColumnTwips).toList();
    const QVariantList widthsB = b->format().property(RtfFormat::TableColumnTwips).toList();
    QCOMPARE(widthsB.size(), widthsA.size());
    for (int c = 0; c < widthsA.size(); ++c)
        QVERIFY2(qAbs(widthsB[c].toInt() - widthsA[c].toInt()) <= 40, // AbiWord rounds
                 qPrintable(QString("%1 %2").arg(widthsA[c].toInt()).arg(widthsB[c].toInt())));
    int bordered = 0;
    for (int r = 0; r < a->rows(); ++r) {
        for (int c = 0; c < a->columns(); ++c) {
            const QTextTableCellFormat fa = a->cellAt(r, c).format().toTableCellFormat();
            const QTextTableCellFormat fb = b->cellAt(r, c).format().toTableCellFormat();
            QVERIFY(fa.rightBorder() > 0);
            if (fb.rightBorder() > 0)
                ++bordered;
            if (everyCell) {
                QCOMPARE(fb.leftBorder() > 0, fa.leftBorder() > 0);
                QCOMPARE(fb.topBorder() > 0, fa.topBorder() > 0);
            }
            QCOMPARE(b->cellAt(r, c).columnSpan(), a->cellAt(r, c).columnSpan());
        }
    }
    QVERIFY(bordered >= a->rows() * a->columns() - 1);
}

QTEST_GUILESS_MAIN(tst_Interop)
// Two things real files from other word processors hold, read and then
// written by us: a list number with Chinese text around it in Big5
// ("第1章"), and a SYMBOL field whose result is empty.  LibreOffice reads
// our file with the same numbers and the same character (its text export
// says what it read; its own RTF writer turns the number's characters into
// question marks, so its RTF is no witness here).
void tst_Interop::twoByteListNumbersAndSymbolFieldsReachLibreOffice()
{
    if (!WordProcessorInstalled(QStringLiteral("soffice")))
        QSKIP("LibreOffice is not installed");
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg950\\deff0{\\fonttbl{\\f0\\fcharset136 MingLiU;}"
                           "{\\f1\\fcharset0 Arial;}}"
                           "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\levelstartat1"
                           "{\\leveltext\\'03\\'b2\\'c4\\'00\\'b3\\'b9;}{\\levelnumbers\\'02;}}\\listid1}}"
                           "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                           "\\pard\\ls1\\f1 Item one\\par\\pard\\ls1\\f1 Item two\\par"
                           "\\pard\\f1 Mark {\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt}} here\\par}";
    QTextDocument ours;
    QVERIFY(RtfReader().Read(rtf, &ours));
    const QString mark = ours.findBlockByNumber(2).text();
    QCOMPARE(mark.size(), qsizetype(11)); // "Mark ", the symbol, " here"
    QVERIFY(mark.startsWith(QStringLiteral("Mark ")) && mark.endsWith(QStringLiteral(" here")));

    QByteArray text;
    QString error;
    QVERIFY2(ConvertWith(QStringLiteral("soffice"), RtfWriter().Write(&ours), QStringLiteral("txt"), &text, &error),
             qPrintable(error));
    const QString theirs = QString::fromUtf8(text);
    QVERIFY2(theirs.contains(QStringLiteral(u"\u7B2C1\u7AE0 Item one")), qPrintable(theirs));
    QVERIFY2(theirs.contains(QStringLiteral(u"\u7B2C2\u7AE0 Item two")), qPrintable(theirs));
    QVERIFY2(theirs.contains(mark), qPrintable(theirs));
}

#include "tst_interop.moc"
