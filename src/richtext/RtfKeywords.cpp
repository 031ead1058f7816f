/*
 * Maps RTF control words to the Keyword the readers act on, and answers two questions about
 * destinations and SYMBOL fields. Table() gathers the words and their kinds once into a
 * std::unordered_map. Find copies them into a FastTable on its first call and looks every later
 * word up there only. SymbolFieldChar turns a field instruction into one character, choosing
 * between a symbol font's private-use range, Windows-1252 and Unicode. ReadableStarred decides
 * which \* destinations a reader goes into instead of skipping.
 */
#include "richtext/RtfKeywords.h"

#include "richtext/RtfCodePage.h"

#include <QStringList>

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace RtfKeywords {

namespace {

// Built on the first call and kept for the program's life. Its keys are views of string literals,
// which have static storage, so they never dangle. Several words share a kind (cb, highlight and
// chcbpat all give Background), and a word absent here comes out of Find as Kw::Unknown.
const std::unordered_map<std::string_view, Keyword> &Table()
{
    static const std::unordered_map<std::string_view, Keyword> table = [] {
        // The loops below add their words with emplace, which leaves an entry already present
        // untouched, so a word listed both here and in a loop keeps the kind given here.
        std::unordered_map<std::string_view, Keyword> t = {
            {"rtf", {Kw::Rtf}}, {"ansi", {Kw::Ansi}}, {"mac", {Kw::Mac}}, {"pc", {Kw::Pc}},
            {"pca", {Kw::Pca}}, {"ansicpg", {Kw::AnsiCpg}}, {"deff", {Kw::Deff}},
            {"uc", {Kw::Uc}}, {"u", {Kw::U}}, {"bin", {Kw::Bin}},
            {"fonttbl", {Kw::FontTable}}, {"colortbl", {Kw::ColorTable}},
            {"stylesheet", {Kw::Stylesheet}},
            {"field", {Kw::Field}}, {"fldinst", {Kw::FieldInstruction}},
            {"fldrslt", {Kw::FieldResult}}, {"pict", {Kw::Pict}},
            {"fcharset", {Kw::FCharset}}, {"cpg", {Kw::Cpg}}, {"fnil", {Kw::FNil}},
            {"froman", {Kw::FRoman}}, {"fswiss", {Kw::FSwiss}}, {"fmodern", {Kw::FModern}},
            {"fscript", {Kw::FScript}}, {"fdecor", {Kw::FDecor}}, {"ftech", {Kw::FTech}},
            {"fbidi", {Kw::FBidi}},
            {"red", {Kw::Red}}, {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
            {"s", {Kw::Style}}, {"cs", {Kw::CharStyle}}, {"ds", {Kw::OtherStyle}},
            {"ts", {Kw::OtherStyle}},
            {"plain", {Kw::Plain}}, {"f", {Kw::Font}}, {"fs", {Kw::FontSize}},
            {"b", {Kw::Bold}}, {"i", {Kw::Italic}}, {"ul", {Kw::Underline}},
            {"ulnone", {Kw::UnderlineNone}}, {"strike", {Kw::Strike}}, {"cf", {Kw::Color}},
            {"cb", {Kw::Background}}, {"highlight", {Kw::Background}},
            {"chcbpat", {Kw::Background}},
            {"super", {Kw::Super}}, {"sub", {Kw::Sub}}, {"nosupersub", {Kw::NoSuperSub}},
            {"up", {Kw::Up}}, {"dn", {Kw::Dn}},
            {"rtlch", {Kw::RtlChar}}, {"ltrch", {Kw::LtrChar}},
            {"af", {Kw::AssocFont}}, {"afs", {Kw::AssocFontSize}}, {"ab", {Kw::AssocBold}},
            {"ai", {Kw::AssocItalic}},
            {"rtlpar", {Kw::RtlPar}}, {"ltrpar", {Kw::LtrPar}}, {"deftab", {Kw::DefTab}},
            {"pard", {Kw::Pard}}, {"ql", {Kw::Ql}}, {"qr", {Kw::Qr}}, {"qc", {Kw::Qc}},
            {"qj", {Kw::Qj}}, {"li", {Kw::Li}}, {"ri", {Kw::Ri}}, {"fi", {Kw::Fi}},
            {"sb", {Kw::Sb}}, {"sa", {Kw::Sa}}, {"sl", {Kw::Sl}}, {"slmult", {Kw::SlMult}},
            {"pagebb", {Kw::PageBb}}, {"keep", {Kw::Keep}},
            {"tqr", {Kw::TabRight}}, {"tqc", {Kw::TabCenter}}, {"tqdec", {Kw::TabDecimal}},
            {"tx", {Kw::TabStop}}, {"tb", {Kw::TabBar}},
            {"pngblip", {Kw::PngBlip}}, {"jpegblip", {Kw::JpegBlip}}, {"emfblip", {Kw::EmfBlip}},
            {"wmetafile", {Kw::WMetafile}}, {"dibitmap", {Kw::DiBitmap}},
            {"wbitmap", {Kw::WBitmap}}, {"picw", {Kw::PicW}}, {"pich", {Kw::PicH}},
            {"picwgoal", {Kw::PicWGoal}}, {"pichgoal", {Kw::PicHGoal}},
            {"picscalex", {Kw::PicScaleX}}, {"picscaley", {Kw::PicScaleY}},
            {"wbmbitspixel", {Kw::WbmBitsPixel}}, {"wbmwidthbytes", {Kw::WbmWidthBytes}},
            {"listtable", {Kw::ListTable}}, {"listoverridetable", {Kw::ListOverrideTable}},
            {"list", {Kw::List}}, {"listlevel", {Kw::ListLevel}}, {"listid", {Kw::ListId}},
            {"levelnfc", {Kw::LevelNfc}}, {"levelnfcn", {Kw::LevelNfc}},
            {"levelstartat", {Kw::LevelStartAt}}, {"leveltext", {Kw::LevelText}},
            {"listoverride", {Kw::ListOverride}}, {"ls", {Kw::Ls}}, {"ilvl", {Kw::Ilvl}},
            {"listtext", {Kw::ListText}}, {"pntext", {Kw::ListText}}, {"pn", {Kw::Pn}},
            {"pnlvlblt", {Kw::PnBullet}}, {"pnlvlbody", {Kw::PnBody}}, {"pnlvl", {Kw::PnLevel}},
            {"pndec", {Kw::PnDecimal}}, {"pnlcltr", {Kw::PnLowerLetter}},
            {"pnucltr", {Kw::PnUpperLetter}}, {"pnlcrm", {Kw::PnLowerRoman}},
            {"pnucrm", {Kw::PnUpperRoman}}, {"pnstart", {Kw::PnStart}},
            {"par", {Kw::Par}}, {"sect", {Kw::Sect}}, {"row", {Kw::Row}},
            {"nestrow", {Kw::NestRow}},
            {"trowd", {Kw::RowDefaults}}, {"cellx", {Kw::CellX}}, {"intbl", {Kw::InTable}},
            {"clbrdrt", {Kw::CellBorderTop}}, {"clbrdrl", {Kw::CellBorderLeft}},
            {"clbrdrb", {Kw::CellBorderBottom}}, {"clbrdrr", {Kw::CellBorderRight}},
            {"brdrw", {Kw::BorderWidth}}, {"brdrcf", {Kw::BorderColor}},
            {"brdrnone", {Kw::BorderNone}}, {"brdrnil", {Kw::BorderNone}},
            {"clcbpat", {Kw::CellShading}}, {"clmgf", {Kw::CellMergeFirst}},
            {"clmrg", {Kw::CellMerged}}, {"clvmgf", {Kw::CellVMergeFirst}},
            {"clvmrg", {Kw::CellVMerged}}, {"trleft", {Kw::RowLeft}},
            {"line", {Kw::Line}}, {"tab", {Kw::Tab}}, {"page", {Kw::Page}},
            {"cell", {Kw::Cell}}, {"nestcell", {Kw::NestCell}},
            {"emdash", {Kw::Char, 0x2014}}, {"endash", {Kw::Char, 0x2013}},
            {"bullet", {Kw::Char, 0x2022}}, {"lquote", {Kw::Char, 0x2018}},
            {"rquote", {Kw::Char, 0x2019}}, {"ldblquote", {Kw::Char, 0x201C}},
            {"rdblquote", {Kw::Char, 0x201D}}, {"emspace", {Kw::Char, 0x2003}},
            {"enspace", {Kw::Char, 0x2002}}, {"qmspace", {Kw::Char, 0x2005}},
            {"zwj", {Kw::Char, 0x200D}}, {"zwnj", {Kw::Char, 0x200C}},
            {"ltrmark", {Kw::Char, 0x200E}}, {"rtlmark", {Kw::Char, 0x200F}},
            // groups whose content is read as if the group were not there:
            // the picture of a shape, an object's result, a shape's result
            {"shppict", {Kw::Transparent}}, {"object", {Kw::Transparent}},
            {"result", {Kw::Transparent}}, {"upr", {Kw::Transparent}},
            // A shape's properties, its picture (\sn pib) and its text;
            // its result is what readers without shapes show instead.
            {"shp", {Kw::Transparent}}, {"shpinst", {Kw::Transparent}},
            {"shptxt", {Kw::Transparent}}, {"sp", {Kw::Transparent}},
            {"footnote", {Kw::Footnote}}, {"chftn", {Kw::FootnoteMark}},
            {"sn", {Kw::ShapeName}}, {"shpleft", {Kw::ShapeLeft}}, {"shptop", {Kw::ShapeTop}},
            {"shpright", {Kw::ShapeRight}}, {"shpbottom", {Kw::ShapeBottom}},
            {"outlinelevel", {Kw::OutlineLevel}}, {"sv", {Kw::ShapeValue}},
            // the text boxes of drawing objects of older writers
            {"do", {Kw::Transparent}}, {"dptxbx", {Kw::Transparent}},
            {"dptxbxtext", {Kw::Transparent}},
        };
        // Kinds of border lines, all shown as one line.
        for (const char *w : {"brdrs", "brdrth", "brdrsh", "brdrdb", "brdrdot", "brdrdash",
                              "brdrhair", "brdrdashsm", "brdrdashd", "brdrdashdd", "brdrtriple",
                              "brdrinset", "brdroutset", "brdrframe", "brdrwavy", "brdremboss",
                              "brdrengrave", "brdrdashdotstr", "brdrtnthsg", "brdrthtnsg"})
            t.emplace(w, Keyword{Kw::BorderKind});
        // Underline kinds the editor shows as a plain underline.
        for (const char *w : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave",
                              "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                              "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Keyword{Kw::Underline});
        // Destinations whose text is not part of the document.
        for (const char *w : {"info", "header", "headerl", "headerr",
                              "headerf", "footer", "footerl", "footerr", "footerf",
                              "annotation", "levelnumbers",
                              "listname", "pntxta", "pntxtb", "listpicture", "revtbl", "rsidtbl", "filetbl",
                              "objdata", "objclass", "nonshppict", "xe", "tc",
                              "txe", "themedata", "colorschememapping", "latentstyles",
                              "datastore", "xmlnstbl", "pgdsctbl", "template", "ud",
                              "generator", "userprops", "docvar", "bkmkstart", "bkmkend",
                              "shprslt", "falt", "panose", "fontemb", "fontfile",
                              "atnid", "atnauthor", "nonesttables"})
            t.emplace(w, Keyword{Kw::SkipDestination});
        return t;
    }();
    return table;
}

} // namespace

namespace {

// The words in an open-addressed table under a cheap hash of their bytes:
// every control word of every entry is looked up here, so the look-up must
// cost little more than reading the word.
class FastTable
{
public:
    // Copies each entry of Table() into slots_ by linear probing: start at the masked hash and
    // step to the next slot, wrapping at the end, until one is empty. A length of 0 marks an empty
    // slot, which works because no word is empty, and an empty slot is found as long as slots
    // outnumber words.
    FastTable()
    {
        for (const auto &[word, keyword] : Table()) {
            if (word.size() > MaxLength)
                continue; // none is
            size_t i = Hash(word.data(), word.size()) & Mask;
            while (slots_[i].length != 0)
                i = (i + 1) & Mask;
            Slot &slot = slots_[i];
            // The word is stored without a terminating zero; length says where it ends, and Find
            // compares lengths before bytes.
            std::memcpy(slot.word, word.data(), word.size());
            slot.length = static_cast<unsigned char>(word.size());
            slot.keyword = keyword;
        }
    }

    // Follows the constructor's probe sequence. A miss ends at the first empty slot, since nothing
    // is ever removed and so no word lies past one. Empty words and words over MaxLength return a
    // default Keyword (Kw::Unknown) without hashing; the lexer hands over up to 32 letters, so
    // words of 25 to 32 end here.
    Keyword Find(const char *word, size_t length) const
    {
        if (length == 0 || length > MaxLength)
            return Keyword{};
        for (size_t i = Hash(word, length) & Mask;; i = (i + 1) & Mask) {
            const Slot &slot = slots_[i];
            if (slot.length == 0)
                return Keyword{};
            if (slot.length == length && Same(slot.word, word, length))
                return slot.keyword;
        }
    }

private:
    static constexpr size_t MaxLength = 24; // longer than every known word
    static constexpr size_t Size = 1024;    // well over twice the words
    // Size is a power of two, so masking takes a hash modulo Size: 1030 & 1023 is 6.
    static constexpr size_t Mask = Size - 1;

    struct Slot
    {
        char word[MaxLength];
        unsigned char length = 0;
        Keyword keyword;
    };

    // Words are short: a loop beats a call.
    static bool Same(const char *a, const char *b, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }

    // Starts from the length, multiplies by 31 and adds each byte, then folds higher bits into the
    // low ones, since only the lowest ten survive the mask. For "b": 1 * 31 + 98 = 129, and 129 ^
    // (129 >> 7) = 128, so probing starts at slot 128.
    static size_t Hash(const char *word, size_t length)
    {
        size_t h = length;
        for (size_t i = 0; i < length; ++i)
            h = h * 31 + static_cast<unsigned char>(word[i]);
        return h ^ (h >> 7);
    }

    Slot slots_[Size];
};

} // namespace

// A function-local static: built from Table() on the first call, with C++ making that
// initialisation thread-safe, and only probed afterwards.
Keyword Find(QByteArrayView word)
{
    static const FastTable table;
    return table.Find(word.data(), size_t(word.size()));
}

// The number comes first, decimal or with a 0x prefix, then the switches. A number that does not
// parse or lies outside 0x20..0xFFFF gives a null QChar before family is touched; past that check
// family must point to a string, which is cleared and then set from \f when present.
QChar SymbolFieldChar(const QString &instruction, QString *family)
{
    const QString text = instruction.trimmed();
    if (!text.startsWith(QLatin1String("SYMBOL"), Qt::CaseInsensitive))
        return QChar();
    // mid(6) drops the keyword, and simplified folds runs of blanks into one, so splitting on a
    // single space yields no empty words. For SYMBOL 183 \f "Wingdings 2" the words are 183, \f,
    // "Wingdings and 2".
    const QStringList words = text.mid(6).simplified().split(QLatin1Char(' '));
    bool ok = false;
    const QString number = words.value(0);
    const int code = number.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
        ? number.mid(2).toInt(&ok, 16) : number.toInt(&ok);
    if (!ok || code < 0x20 || code > 0xFFFF)
        return QChar();
    family->clear();
    bool unicode = false;
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i] == QLatin1String("\\u"))
            unicode = true;
        if (words[i] == QLatin1String("\\f") && i + 1 < words.size()) {
            // the name, in quotes when it has blanks
            QString name = words[++i];
            // The words of a quoted name are joined back until one ends in a quote, then the first
            // and last characters are cut: "Wingdings and 2" become Wingdings 2.
            if (name.startsWith(QLatin1Char('"'))) {
                while (!name.endsWith(QLatin1Char('"')) && i + 1 < words.size())
                    name += QLatin1Char(' ') + words[++i];
                name = name.mid(1, name.size() - 2);
            }
            *family = name;
        }
    }
    // Fonts whose glyphs are addressed by byte: their characters are kept as U+F000 + code, as
    // RtfFormat::SymbolCharset runs are, so 183 in Symbol becomes U+F0B7.
    static const QStringList symbolFonts = {
        QStringLiteral("Symbol"), QStringLiteral("Wingdings"), QStringLiteral("Wingdings 2"),
        QStringLiteral("Wingdings 3"), QStringLiteral("Webdings"), QStringLiteral("MT Extra")};
    if (!unicode && code < 0x100 && symbolFonts.contains(*family, Qt::CaseInsensitive))
        return QChar(0xF000 + code);
    if (!unicode && code < 0x100)
        return RtfCodePage::Char1252(static_cast<unsigned char>(code));
    return QChar(code);
}

// Every kind not listed, Kw::Unknown included, returns false, so a \* group opened by a word
// absent from Table() is skipped whole.
bool ReadableStarred(Kw kind)
{
    switch (kind) {
    case Kw::FontTable:
    case Kw::ColorTable:
    case Kw::Stylesheet:
    case Kw::Transparent:
    case Kw::FieldInstruction:
    case Kw::FieldResult:
    case Kw::CharStyle: // a character style of the style sheet
    case Kw::ListTable:
    case Kw::ListOverrideTable:
    case Kw::Pn:
    case Kw::Footnote:
        return true;
    default:
        return false;
    }
}

} // namespace RtfKeywords
