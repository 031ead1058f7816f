#include "richtext/RtfWriter.h"

#include "richtext/RtfCodePage.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace {

struct FontEntry
{
    QString family;
    bool symbol = false;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// What a run's RTF character properties say; equal runs share one \plain.
struct RunProps
{
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;      // 0: automatic
    int background = 0; // 0: none
    int position = 0;   // 1: superscript, 2: subscript
    int baseline = 0;   // \up (positive) or \dn (negative), half points
    bool rightToLeft = false; // \rtlch: marked so, or holding right-to-left letters
    bool operator==(const RunProps &) const = default;
};

bool IsSymbolFamily(const QString &family)
{
    static const QStringList symbolFamilies = {
        QStringLiteral("Symbol"),     QStringLiteral("Wingdings"), QStringLiteral("Wingdings 2"),
        QStringLiteral("Wingdings 3"), QStringLiteral("Webdings"), QStringLiteral("Marlett"),
        QStringLiteral("MT Extra"),
    };
    return symbolFamilies.contains(family, Qt::CaseInsensitive);
}

// Characters that mark structure or objects, not text.
bool IsStructural(char16_t u)
{
    return (u < 0x20 && u != '\t') || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC
        || u == 0xFEFF;
}

void AppendWord(QByteArray &out, const char *word, int value)
{
    out += '\\';
    out += word;
    out += QByteArray::number(value);
}

void AppendHex(QByteArray &out, int byte)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[(byte >> 4) & 0xF];
    out += digits[byte & 0xF];
}

void AppendUnicode(QByteArray &out, char16_t u)
{
    out += "\\u";
    out += QByteArray::number(static_cast<qint16>(u));
    out += '?';
}

// Text of a font other than a symbol font: ASCII as it is, the rest of
// Windows-1252 as \'hh, everything else as \uN.
void AppendText(QByteArray &out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (IsStructural(u)) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else if (const int byte = RtfCodePage::Byte1252(c); byte >= 0) {
            AppendHex(out, byte);
        } else {
            AppendUnicode(out, u);
        }
    }
}

// Text of a symbol font: its glyphs (U+F020..U+F0FF) as the font's bytes,
// any other character as \uN so that reading it back gives it unchanged.
void AppendSymbolText(QByteArray &out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xF020 && u <= 0xF0FF)
            AppendHex(out, u - 0xF000);
        else if (u == '\t')
            out += "\\tab ";
        else if (u == QChar::LineSeparator)
            out += "\\line ";
        else if (!IsStructural(u))
            AppendUnicode(out, u);
    }
}

bool IsRightToLeft(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// A paragraph without a direction of its own runs the way its first letter
// of a strong direction reads, as the editor lays it out.
Qt::LayoutDirection DirectionOf(const QTextBlock &block)
{
    const Qt::LayoutDirection own = block.blockFormat().layoutDirection();
    if (own != Qt::LayoutDirectionAuto)
        return own;
    for (const QChar c : block.text()) {
        if (IsRightToLeft(c))
            return Qt::RightToLeft;
        if (c.direction() == QChar::DirL)
            return Qt::LayoutDirectionAuto;
    }
    return Qt::LayoutDirectionAuto;
}

bool IsBullet(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

// \levelnfc of a list style.
int NumberFormatOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    case QTextListFormat::ListDecimal: return 0;
    default: return 23;
    }
}

QChar BulletOf(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListCircle ? QChar(0x25E6)
        : style == QTextListFormat::ListSquare  ? QChar(0x25AA)
                                                : QChar(0x2022);
}

QString Roman(int n)
{
    static const std::pair<int, const char *> digits[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"},
        {50, "l"},   {40, "xl"},  {10, "x"},  {9, "ix"},   {5, "v"},   {4, "iv"}, {1, "i"}};
    QString out;
    for (const auto &[value, text] : digits) {
        while (n >= value && out.size() < 40) {
            out += QLatin1String(text);
            n -= value;
        }
    }
    return out;
}

QString Letters(int n)
{
    QString out;
    while (n > 0) {
        --n;
        out.prepend(QChar('a' + n % 26));
        n /= 26;
    }
    return out;
}

// The number of an item as other programs show it: the list text that
// readers without lists show instead.
QString ItemNumber(const QTextListFormat &format, int number)
{
    const QTextListFormat::Style style = format.style();
    if (IsBullet(style))
        return QString(BulletOf(style));
    QString text;
    switch (style) {
    case QTextListFormat::ListUpperRoman: text = Roman(number).toUpper(); break;
    case QTextListFormat::ListLowerRoman: text = Roman(number); break;
    case QTextListFormat::ListUpperAlpha: text = Letters(number).toUpper(); break;
    case QTextListFormat::ListLowerAlpha: text = Letters(number); break;
    default: text = QString::number(number); break;
    }
    return format.numberPrefix() + text + format.numberSuffix();
}

// The indents of a list's level in twips: as read, or those the editor
// gives a new list (half an inch a level, the number in the first 0.25 in).
int ListLeftTwips(const QTextListFormat &format)
{
    if (format.hasProperty(RtfFormat::ListLeftTwips))
        return format.intProperty(RtfFormat::ListLeftTwips);
    return 720 * qBound(1, format.indent(), 9);
}
int ListFirstTwips(const QTextListFormat &format)
{
    if (format.hasProperty(RtfFormat::ListFirstTwips))
        return format.intProperty(RtfFormat::ListFirstTwips);
    return -360;
}

int ListLevel(const QTextListFormat &format)
{
    return qBound(0, format.indent() - 1, 8);
}

class Writer
{
public:
    explicit Writer(const QTextDocument *document) : document_(document) {}
    QByteArray Write();

private:
    struct Run
    {
        RunProps props;
        QByteArray text;
        QString href; // the link the run belongs to, if any
        QString note; // the footnote the run is the mark of, if any
        bool isNote = false; // a footnote's mark, also of an empty note
        bool digits = false; // its text is a number (in any font)
    };

    int FontIndex(const QTextCharFormat &format);
    int ColorIndex(const QBrush &brush);
    QByteArray Picture(const QTextImageFormat &format) const;
    RunProps PropsOf(const QTextCharFormat &format);
    QList<Run> RunsOf(const QTextBlock &block);

    // One list of the list table: the editor's lists of its levels.
    struct ListOut
    {
        QTextListFormat level[9];
        bool used[9] = {};
    };
    int ListIndex(QTextList *list);
    void AppendListTables(QByteArray &out) const;

    bool AppendBlock(QByteArray &body, const QTextBlock &block, bool inTable);
    void AppendTable(QByteArray &body, const QTextTable *table);
    void AppendHeader(QByteArray &out) const;
    static void AppendParagraph(QByteArray &out, const QTextBlockFormat &format,
                                Qt::LayoutDirection direction, int listNumber,
                                const QTextListFormat &list);
    static void AppendProps(QByteArray &out, const RunProps &props);

    const QTextDocument *document_;
    QList<FontEntry> fonts_;
    QHash<QString, int> fontIndex_;
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndex_;
    QList<ListOut> lists_;
    QHash<const QTextList *, int> listIndex_;
    int currentList_ = -1; // the list the last list item belonged to
    int headingLevels_ = 0; // bit n: a heading of level n was written
};

// The editor keeps each level of a list as a list of its own; the file
// has lists of nine levels.  A deeper list belongs to the list of the
// items before it, a list of the first level starts one of its own.
int Writer::ListIndex(QTextList *list)
{
    const auto it = listIndex_.constFind(list);
    if (it != listIndex_.constEnd()) {
        currentList_ = it.value();
        return it.value();
    }
    const int level = ListLevel(list->format());
    if (level == 0 || currentList_ < 0) {
        lists_.append(ListOut());
        currentList_ = int(lists_.size() - 1);
    }
    ListOut &out = lists_[currentList_];
    if (!out.used[level]) {
        out.level[level] = list->format();
        out.used[level] = true;
    }
    listIndex_.insert(list, currentList_);
    return currentList_;
}

void Writer::AppendListTables(QByteArray &out) const
{
    if (lists_.isEmpty())
        return;
    out += "{\\*\\listtable";
    for (int i = 0; i < lists_.size(); ++i) {
        const ListOut &list = lists_[i];
        out += "\r\n{\\list";
        AppendWord(out, "listtemplateid", i + 1);
        // Levels that hold no items take the look of the nearest level above.
        QTextListFormat format = list.level[0];
        for (int level = 0; level < 9; ++level) {
            if (list.used[level])
                format = list.level[level];
            else if (!format.hasProperty(QTextFormat::ListStyle))
                format.setStyle(QTextListFormat::ListDisc);
            const QTextListFormat::Style style = format.style();
            const int nfc = NumberFormatOf(style);
            out += "\r\n{\\listlevel";
            AppendWord(out, "levelnfc", nfc);
            AppendWord(out, "levelnfcn", nfc);
            out += "\\leveljc0\\leveljcn0\\levelfollow0";
            AppendWord(out, "levelstartat",
                       list.used[level] && format.hasProperty(RtfFormat::ListStart)
                           ? format.intProperty(RtfFormat::ListStart) : 1);
            if (nfc == 23) {
                out += "{\\leveltext";
                AppendHex(out, 1);
                AppendUnicode(out, BulletOf(style).unicode());
                out += ";}{\\levelnumbers;}";
            } else {
                const QString prefix = list.used[level] ? format.numberPrefix() : QString();
                const QString suffix = list.used[level] ? format.numberSuffix()
                                                        : QStringLiteral(".");
                out += "{\\leveltext";
                AppendHex(out, int(prefix.size() + 1 + suffix.size()) & 0xFF);
                AppendText(out, prefix);
                AppendHex(out, level);
                AppendText(out, suffix);
                out += ";}{\\levelnumbers";
                AppendHex(out, int(prefix.size() + 1) & 0xFF);
                out += ";}";
            }
            QTextListFormat indents = format;
            if (!list.used[level]) {
                indents = QTextListFormat();
                indents.setIndent(level + 1);
            }
            AppendWord(out, "fi", ListFirstTwips(indents));
            AppendWord(out, "li", ListLeftTwips(indents));
            out += '}';
        }
        AppendWord(out, "listid", i + 1);
        out += '}';
    }
    out += "}\r\n{\\*\\listoverridetable";
    for (int i = 0; i < lists_.size(); ++i) {
        out += "{\\listoverride";
        AppendWord(out, "listid", i + 1);
        out += "\\listoverridecount0";
        AppendWord(out, "ls", i + 1);
        out += '}';
    }
    out += "}\r\n";
}

int Writer::FontIndex(const QTextCharFormat &format)
{
    QString family;
    if (format.hasProperty(QTextFormat::FontFamilies))
        family = format.property(QTextFormat::FontFamilies).toStringList().value(0);
    if (family.isEmpty() && format.hasProperty(QTextFormat::FontFamily))
        family = format.stringProperty(QTextFormat::FontFamily);
    const bool symbol = format.boolProperty(RtfFormat::SymbolCharset) || IsSymbolFamily(family);
    family.remove(QLatin1Char(';')); // would end the font table entry
    family.removeIf([](QChar c) { return c.unicode() < 0x20; });
    // A symbol font without a name stays one: its text is its glyphs.  Any
    // other font needs a name to mean something.
    if (family.isEmpty() && !symbol)
        family = document_->defaultFont().family();
    if (family.isEmpty() && !symbol)
        family = QStringLiteral("Arial");

    const QString key = symbol ? family + QStringLiteral("\n symbol") : family;
    const auto it = fontIndex_.constFind(key);
    if (it != fontIndex_.constEnd())
        return it.value(); // the first use decides the entry, as for reading it back
    FontEntry entry;
    entry.family = family;
    entry.symbol = symbol;
    if (format.hasProperty(QTextFormat::FontStyleHint))
        entry.hint = format.fontStyleHint();
    fonts_.append(entry);
    fontIndex_.insert(key, int(fonts_.size() - 1));
    return int(fonts_.size() - 1);
}

int Writer::ColorIndex(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QRgb rgb = brush.color().rgb() & 0xFFFFFF;
    const auto it = colorIndex_.constFind(rgb);
    if (it != colorIndex_.constEnd())
        return it.value();
    colors_.append(rgb);
    colorIndex_.insert(rgb, int(colors_.size()));
    return int(colors_.size());
}

RunProps Writer::PropsOf(const QTextCharFormat &format)
{
    const QFont &base = document_->defaultFont();
    RunProps props;
    props.font = FontIndex(format);
    qreal points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                  : base.pointSizeF();
    if (points <= 0)
        points = 12;
    props.halfPoints = qBound(2, qRound(points * 2), 3276);
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight()
                                                                   : base.weight();
    props.bold = weight >= QFont::DemiBold;
    props.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic()
                                                               : base.italic();
    props.underline = (format.hasProperty(QTextFormat::TextUnderlineStyle)
                       || format.hasProperty(QTextFormat::FontUnderline))
        ? format.fontUnderline()
        : base.underline();
    props.strike = format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut()
                                                                  : base.strikeOut();
    props.color = ColorIndex(format.foreground());
    props.background = ColorIndex(format.background());
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        props.position = 1;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        props.position = 2;
    props.baseline = qBound(-3276, format.intProperty(RtfFormat::BaselineHalfPoints), 3276);
    props.rightToLeft = format.boolProperty(RtfFormat::RightToLeftRun);
    return props;
}

QByteArray Writer::Picture(const QTextImageFormat &format) const
{
    RtfPicture::Data data;
    if (!RtfPicture::DataOf(format, &data)) {
        // An image of other origin (pasted from a web page): its pixels.
        const QImage image = document_->resource(QTextDocument::ImageResource,
                                                 QUrl(format.name())).value<QImage>();
        if (image.isNull())
            return QByteArray();
        data = RtfPicture::FromImage(image);
        if (format.width() > 0 && format.height() > 0) {
            data.goalWidth = qRound(format.width() * 1440 / RtfFormat::ScreenPixelsPerInch);
            data.goalHeight = qRound(format.height() * 1440 / RtfFormat::ScreenPixelsPerInch);
        }
    }
    if (data.bytes.isEmpty())
        return QByteArray();
    using RtfFormat::Picture;
    QByteArray out = "{\\pict";
    switch (data.kind) {
    case Picture::Png: out += "\\pngblip"; break;
    case Picture::Jpeg: out += "\\jpegblip"; break;
    case Picture::Emf: out += "\\emfblip"; break;
    case Picture::Wmf: AppendWord(out, "wmetafile", data.mapMode); break;
    }
    const QSize twips = RtfPicture::SizeInTwips(data);
    int width = data.width, height = data.height;
    if (width <= 0 || height <= 0) {
        width = twips.width() * RtfFormat::ScreenPixelsPerInch / 1440;
        height = twips.height() * RtfFormat::ScreenPixelsPerInch / 1440;
    }
    AppendWord(out, "picw", width);
    AppendWord(out, "pich", height);
    // The goal is always written, so other readers need not guess the
    // resolution the picture was meant for.
    const int scaleX = data.scaleX > 0 ? data.scaleX : 100;
    const int scaleY = data.scaleY > 0 ? data.scaleY : 100;
    AppendWord(out, "picwgoal", data.goalWidth > 0 ? data.goalWidth : twips.width() * 100 / scaleX);
    AppendWord(out, "pichgoal",
               data.goalHeight > 0 ? data.goalHeight : twips.height() * 100 / scaleY);
    if (scaleX != 100)
        AppendWord(out, "picscalex", scaleX);
    if (scaleY != 100)
        AppendWord(out, "picscaley", scaleY);
    const QByteArray hex = data.bytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out += "\r\n";
        out += QByteArrayView(hex).sliced(i, qMin<qsizetype>(128, hex.size() - i));
    }
    out += '}';
    return out;
}

QList<Writer::Run> Writer::RunsOf(const QTextBlock &block)
{
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QTextCharFormat format = fragment.charFormat();
        Run run;
        run.props = PropsOf(format);
        if (format.isAnchor())
            run.href = format.anchorHref();
        run.note = format.stringProperty(RtfFormat::FootnoteText);
        run.isNote = format.hasProperty(RtfFormat::FootnoteText);
        const QString shown = fragment.text();
        run.digits = !shown.isEmpty()
            && std::all_of(shown.cbegin(), shown.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!run.props.rightToLeft) {
            const QString text = fragment.text();
            run.props.rightToLeft = std::any_of(text.cbegin(), text.cend(), IsRightToLeft);
        }
        if (format.isImageFormat()) {
            const QByteArray picture = Picture(format.toImageFormat());
            for (int i = 0; i < fragment.length(); ++i)
                run.text += picture;
        } else if (fonts_[run.props.font].symbol) {
            AppendSymbolText(run.text, fragment.text());
        } else {
            AppendText(run.text, fragment.text());
        }
        if (run.text.isEmpty())
            continue;
        // A note's mark stays a run of its own: two marks side by side are
        // two notes.
        if (!runs.isEmpty() && runs.last().props == run.props && runs.last().href == run.href
            && !run.isNote && !runs.last().isNote)
            runs.last().text += run.text;
        else
            runs.append(run);
    }
    return runs;
}

void Writer::AppendHeader(QByteArray &out) const
{
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
        const FontEntry &font = fonts_[i];
        out += '{';
        AppendWord(out, "f", i);
        if (font.symbol) {
            out += "\\ftech\\fcharset2 ";
        } else {
            switch (font.hint) {
            case QFont::Serif: out += "\\froman"; break;
            case QFont::SansSerif: out += "\\fswiss"; break;
            case QFont::TypeWriter: out += "\\fmodern"; break;
            case QFont::Cursive: out += "\\fscript"; break;
            case QFont::Decorative: out += "\\fdecor"; break;
            default: out += "\\fnil"; break;
            }
            out += "\\fcharset0 ";
        }
        AppendText(out, font.family);
        out += ";}";
    }
    out += "}\r\n{\\colortbl;";
    for (const QRgb rgb : colors_) {
        AppendWord(out, "red", qRed(rgb));
        AppendWord(out, "green", qGreen(rgb));
        AppendWord(out, "blue", qBlue(rgb));
        out += ';';
    }
    out += "}\r\n";
    if (headingLevels_) {
        out += "{\\stylesheet{\\s0 Normal;}";
        for (int level = 1; level <= 9; ++level) {
            if (!(headingLevels_ & (1 << level)))
                continue;
            out += '{';
            AppendWord(out, "s", level);
            AppendWord(out, "outlinelevel", level - 1);
            out += "\\sbasedon0\\snext0 heading ";
            out += QByteArray::number(level);
            out += ";}";
        }
        out += "}\r\n";
    }
    AppendWord(out, "deftab", RtfFormat::DefaultTab(document_));
}

void Writer::AppendParagraph(QByteArray &out, const QTextBlockFormat &format,
                             Qt::LayoutDirection direction, int listNumber,
                             const QTextListFormat &list)
{
    out += "\\pard";
    if (listNumber > 0) {
        AppendWord(out, "ls", listNumber);
        AppendWord(out, "ilvl", ListLevel(list));
    }
    if (direction == Qt::RightToLeft)
        out += "\\rtlpar";
    else if (direction == Qt::LeftToRight)
        out += "\\ltrpar";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment.testFlag(Qt::AlignJustify))
        out += "\\qj";
    else if (alignment.testFlag(Qt::AlignHCenter))
        out += "\\qc";
    else if (alignment.testFlag(Qt::AlignRight))
        out += "\\qr";
    using RtfFormat::Measure;
    const std::pair<Measure, const char *> measures[] = {
        {Measure::FirstIndent, "fi"}, {Measure::LeftIndent, "li"}, {Measure::RightIndent, "ri"},
        {Measure::SpaceBefore, "sb"}, {Measure::SpaceAfter, "sa"},
    };
    for (const auto &[measure, word] : measures) {
        int twips = RtfFormat::Twips(format, measure);
        // A list item's indents count from its list's.
        if (listNumber > 0 && measure == Measure::LeftIndent)
            twips += ListLeftTwips(list);
        else if (listNumber > 0 && measure == Measure::FirstIndent)
            twips += ListFirstTwips(list);
        if (twips)
            AppendWord(out, word, twips);
    }
    bool multiple = false;
    if (const int spacing = RtfFormat::LineSpacing(format, &multiple)) {
        AppendWord(out, "sl", spacing);
        AppendWord(out, "slmult", multiple ? 1 : 0);
    }
    if (format.nonBreakableLines())
        out += "\\keep";
    for (const QTextOption::Tab &tab : format.tabPositions()) {
        switch (tab.type) {
        case QTextOption::RightTab: out += "\\tqr"; break;
        case QTextOption::CenterTab: out += "\\tqc"; break;
        case QTextOption::DelimiterTab: out += "\\tqdec"; break;
        case QTextOption::LeftTab: break;
        }
        AppendWord(out, "tx",
                   qBound(0, qRound(RtfFormat::TwipsOfLayout(tab.position)), RtfFormat::MaxTwips));
    }
}

void Writer::AppendProps(QByteArray &out, const RunProps &props)
{
    out += "\\plain";
    AppendWord(out, "f", props.font);
    AppendWord(out, "fs", props.halfPoints);
    if (props.bold)
        out += "\\b";
    if (props.italic)
        out += "\\i";
    if (props.underline)
        out += "\\ul";
    if (props.strike)
        out += "\\strike";
    if (props.color)
        AppendWord(out, "cf", props.color);
    if (props.background)
        AppendWord(out, "highlight", props.background);
    if (props.position == 1)
        out += "\\super";
    else if (props.position == 2)
        out += "\\sub";
    if (props.baseline > 0)
        AppendWord(out, "up", props.baseline);
    else if (props.baseline < 0)
        AppendWord(out, "dn", -props.baseline);
    if (props.rightToLeft) {
        // Right-to-left letters take the associated font, size and style;
        // saying them again after \\rtlch gives them to those letters.
        out += "\\rtlch";
        AppendWord(out, "af", props.font);
        AppendWord(out, "afs", props.halfPoints);
        if (props.bold)
            out += "\\ab";
        if (props.italic)
            out += "\\ai";
    }
}

// A link's target inside its field instruction: quotes would end it and
// backslashes start a switch.
QByteArray FieldTarget(const QString &href)
{
    QByteArray out;
    QString target = href;
    target.replace(QLatin1Char('"'), QLatin1String("%22"));
    AppendText(out, target);
    out.replace("\\\\", "\\\\\\\\");
    return out;
}

// One paragraph: its properties, the number of a list item as text, and
// its runs.  True when it holds no character.
bool Writer::AppendBlock(QByteArray &body, const QTextBlock &block, bool inTable)
{
    const QTextBlockFormat format = block.blockFormat();
    QTextList *list = block.textList();
    const int listNumber = list ? ListIndex(list) + 1 : 0;
    AppendParagraph(body, format, DirectionOf(block), listNumber,
                    list ? list->format() : QTextListFormat());
    // A heading keeps its level through a heading style of that level.
    if (const int heading = qBound(0, format.headingLevel(), 9)) {
        headingLevels_ |= 1 << heading;
        AppendWord(body, "s", heading);
        AppendWord(body, "outlinelevel", heading - 1);
    }
    if (inTable)
        body += "\\intbl";
    // The break goes inside the new paragraph, after its \pard: placed
    // before the \pard, other word processors carry the previous
    // paragraph's properties over to this one.
    // In a table's cell it is the paragraph's property: a \page there
    // would be a break between the rows for readers, this one included.
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        body += inTable ? "\\pagebb" : "\\page";
    const QList<Run> runs = RunsOf(block);
    const bool empty = runs.isEmpty();
    // The paragraph mark's properties: what typing at its end would
    // use, which is the last run's look when there is one.
    // It is never marked right to left: that would carry over, for
    // some readers, into the runs that follow.
    RunProps mark = empty ? PropsOf(block.charFormat()) : runs.last().props;
    mark.rightToLeft = false;
    AppendProps(body, mark);
    if (list) {
        // The number as text, for readers that do not know lists.
        const QTextListFormat listFormat = list->format();
        const int start = listFormat.hasProperty(RtfFormat::ListStart)
            ? listFormat.intProperty(RtfFormat::ListStart) : 1;
        body += "{\\listtext";
        AppendProps(body, mark);
        body += ' ';
        AppendText(body, ItemNumber(listFormat, start + list->itemNumber(block)));
        body += "\\tab}";
    }
    if (empty)
        return true;
    // Each run in a group of its own: some readers (AbiWord) do not
    // take a \plain in the middle of a paragraph.
    QString link;
    for (const Run &run : runs) {
        if (run.href != link) {
            if (!link.isEmpty())
                body += "}}}";
            link = run.href;
            if (!link.isEmpty()) {
                body += "{\\field{\\*\\fldinst HYPERLINK \"";
                body += FieldTarget(link);
                body += "\"}{\\fldrslt{";
            }
        }
        body += '{';
        AppendProps(body, run.props);
        body += ' ';
        if (!run.isNote) {
            // An empty note is a note all the same: written as text, its
            // mark would be a plain number and every later note counted
            // one lower on reading.
            body += run.text;
        } else {
            // The mark is the footnote's number, which readers count
            // themselves; other text in the run stays as text.
            // (A number in a symbol font is no digits in the bytes.)
            if (!run.digits)
                body += run.text;
            else
                body += "\\chftn";
            body += "{\\*\\footnote\\pard\\plain{\\super\\chftn}";
            QStringList paragraphs = run.note.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < paragraphs.size(); ++i) {
                if (i > 0)
                    body += "\\par ";
                AppendText(body, paragraphs[i]);
            }
            body += '}';
        }
        body += '}';
    }
    if (!link.isEmpty())
        body += "}}}";
    return false;
}

// The widths of a table's columns in twips: as read, or as laid out.
QList<int> ColumnTwips(const QTextTable *table)
{
    const QTextTableFormat format = table->format();
    const QVariantList stored = format.property(RtfFormat::TableColumnTwips).toList();
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    const int columns = table->columns();
    QList<int> widths;
    for (int c = 0; c < columns; ++c) {
        int twips = 0;
        if (stored.size() == columns) {
            twips = stored[c].toInt();
        } else if (c < constraints.size()) {
            const QTextLength length = constraints[c];
            if (length.type() == QTextLength::FixedLength)
                twips = qRound(RtfFormat::TwipsOfLayout(length.rawValue()));
            else if (length.type() == QTextLength::PercentageLength)
                twips = qRound(RtfFormat::TableLineTwips * length.rawValue() / 100);
        }
        if (twips <= 0)
            twips = 9360 / qMax(1, columns);
        widths << qBound(1, twips, RtfFormat::MaxTwips);
    }
    return widths;
}

// A table as rows that other word processors read as one: each row's
// definition (cell sides, borders, shading, cells merged down), then its
// cells' paragraphs.  A cell across columns is one wider cell.
void Writer::AppendTable(QByteArray &body, const QTextTable *table)
{
    const QTextTableFormat format = table->format();
    const QList<int> widths = ColumnTwips(table);
    const int left = qRound(RtfFormat::TwipsOfLayout(qMax<qreal>(0, format.leftMargin())));
    const qreal tableBorder = format.border();
    static const char *const sides[4] = {"clbrdrt", "clbrdrl", "clbrdrb", "clbrdrr"};
    const QTextFormat::Property widthOf[4] = {
        QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
        QTextFormat::TableCellBottomBorder, QTextFormat::TableCellRightBorder};
    const QTextFormat::Property brushOf[4] = {
        QTextFormat::TableCellTopBorderBrush, QTextFormat::TableCellLeftBorderBrush,
        QTextFormat::TableCellBottomBorderBrush, QTextFormat::TableCellRightBorderBrush};
    for (int r = 0; r < table->rows(); ++r) {
        body += "\\trowd\\trgaph60";
        AppendWord(body, "trleft", left);
        int right = left;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.column() != c)
                continue; // inside a cell across columns
            for (int i = 0; i < cell.columnSpan() && c + i < widths.size(); ++i)
                right += widths[c + i];
            if (cell.row() != r)
                body += "\\clvmrg";
            else if (cell.rowSpan() > 1)
                body += "\\clvmgf";
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            for (int side = 0; side < 4; ++side) {
                int twips = 0;
                QColor color(Qt::black);
                if (cellFormat.hasProperty(RtfFormat::CellBorderTwipsTop + side)) {
                    twips = cellFormat.intProperty(RtfFormat::CellBorderTwipsTop + side);
                } else if (cellFormat.doubleProperty(widthOf[side]) > 0) {
                    twips = qRound(RtfFormat::TwipsOfLayout(cellFormat.doubleProperty(widthOf[side])));
                } else if (tableBorder > 0) {
                    twips = qRound(RtfFormat::TwipsOfLayout(tableBorder));
                    color = format.borderBrush().style() == Qt::NoBrush
                        ? QColor(Qt::black) : format.borderBrush().color();
                }
                if (twips <= 0)
                    continue;
                if (cellFormat.hasProperty(brushOf[side]))
                    color = cellFormat.brushProperty(brushOf[side]).color();
                body += '\\';
                body += sides[side];
                body += "\\brdrs";
                AppendWord(body, "brdrw", qBound(1, twips, 255));
                if (color != QColor(Qt::black))
                    AppendWord(body, "brdrcf", ColorIndex(QBrush(color)));
            }
            if (cellFormat.background().style() != Qt::NoBrush)
                AppendWord(body, "clcbpat", ColorIndex(cellFormat.background()));
            AppendWord(body, "cellx", right);
        }
        body += "\r\n";
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.column() != c)
                continue;
            if (cell.row() != r) {
                body += "\\pard\\intbl\\cell\r\n"; // merged into the cell above
                continue;
            }
            // Every paragraph of the cell in the order of the text: those
            // of a table inside it too, which stays as its paragraphs.
            bool first = true;
            for (QTextBlock block = document_->findBlock(cell.firstPosition());
                 block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
                if (!first)
                    body += "\\par\r\n";
                first = false;
                AppendBlock(body, block, true);
            }
            if (first)
                body += "\\pard\\intbl";
            body += "\\cell\r\n";
        }
        body += "\\row\r\n";
    }
}

QByteArray Writer::Write()
{
    // The tables come first in the file but are filled while the body is
    // written, so fonts and colours appear in the order of first use.
    QByteArray body;
    int count = 0;
    bool lastEmpty = false;
    bool afterTable = false; // a table's \row has just ended the paragraph before
    const QTextFrame *root = document_->rootFrame();
    for (QTextBlock block = document_->begin(); block.isValid();) {
        if (const QTextFrame *frame = document_->frameAt(block.position()); frame != root) {
            while (frame && frame->parentFrame() != root)
                frame = frame->parentFrame();
            if (!afterTable && count > 0)
                body += "\\par\r\n";
            if (const auto *table = qobject_cast<const QTextTable *>(frame))
                AppendTable(body, table);
            afterTable = true;
            block = document_->findBlock(frame ? frame->lastPosition() + 1 : block.position() + block.length());
            if (block.isValid() && block.position() <= (frame ? frame->lastPosition() : 0))
                block = block.next();
            continue;
        }
        if (count > 0 && !afterTable)
            body += "\\par\r\n";
        lastEmpty = AppendBlock(body, block, false) && !afterTable;
        afterTable = false;
        ++count;
        block = block.next();
    }
    // A last paragraph that is empty needs its own \par, since one that
    // only ends the text opens no paragraph when read; after a table the
    // paragraph that follows it is always there.
    if (count > 1 && lastEmpty)
        body += "\\par";

    QByteArray out;
    AppendHeader(out);
    AppendListTables(out);
    out += body;
    out += '}';
    return out;
}

} // namespace

QByteArray RtfWriter::Write(const QTextDocument *document)
{
    return Writer(document).Write();
}
