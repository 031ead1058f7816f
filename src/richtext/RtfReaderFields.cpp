// The RTF reader: fields, HYPERLINK as links and SYMBOL as its character.

#include "richtext/RtfReaderParser.h"

namespace RtfReading {

namespace {

// The target of a HYPERLINK field instruction, or an empty string.
QString HyperlinkTarget(const QString &instruction)
{
    QString rest = instruction.trimmed();
    if (!rest.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return QString();
    rest = rest.mid(9).trimmed();
    QString url;
    QString anchor;
    while (!rest.isEmpty()) {
        QString token;
        bool isSwitch = false;
        if (rest.startsWith(QLatin1Char('\\'))) {
            isSwitch = true;
            token = rest.mid(1, 1);
            rest = rest.mid(2).trimmed();
        } else if (rest.startsWith(QLatin1Char('"'))) {
            const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
            token = rest.mid(1, end < 0 ? -1 : end - 1);
            token.replace(QLatin1String("\\\\"), QLatin1String("\\")); // C:\\dir means C:\dir
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
        } else {
            qsizetype end = rest.indexOf(QLatin1Char(' '));
            token = rest.left(end);
            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
        }
        if (isSwitch) {
            if (token == QLatin1String("l") && !rest.isEmpty()) {
                // \l "bookmark": a place in the document itself
                QString mark;
                if (rest.startsWith(QLatin1Char('"'))) {
                    const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                    mark = rest.mid(1, end < 0 ? -1 : end - 1);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                } else {
                    const qsizetype end = rest.indexOf(QLatin1Char(' '));
                    mark = rest.left(end);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                }
                anchor = mark;
            } else if (token == QLatin1String("o") || token == QLatin1String("t")) {
                // a tip or a target frame: its argument is no address
                if (rest.startsWith(QLatin1Char('"'))) {
                    const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                    rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                }
            }
        } else if (url.isEmpty()) {
            url = token;
        }
    }
    if (!anchor.isEmpty())
        url += QLatin1Char('#') + anchor;
    return url;
}

} // namespace

// The end of a field's group: a SYMBOL field without a result shows its
// character, in the font the field names.
void Parser::FinishSymbolField(int field)
{
    QString family;
    const QChar symbol = RtfKeywords::SymbolFieldChar(fields_[field].instruction, &family);
    if (!symbol.isNull() && State().destination == Destination::Body) {
        BeforeContent();
        EnsureBlock();
        FlushRun();
        QTextCharFormat format = CharFormatOf(State().chr);
        if (!family.isEmpty())
            format.setFontFamilies(QStringList{family});
        if (symbol.unicode() >= 0xF020 && symbol.unicode() <= 0xF0FF)
            format.setProperty(RtfFormat::SymbolCharset, true);
        cursor_.insertText(QString(symbol), format);
        blockHasContent_ = true;
    }
}

// The words of a field: its group, its instruction and its result.
bool Parser::FieldWord(const RtfKeywords::Keyword &keyword, bool has, int value)
{
    [[maybe_unused]] const bool on = !has || value != 0;
    [[maybe_unused]] GroupState &state = State();
    [[maybe_unused]] const Destination destination = state.destination;
    switch (keyword.kind) {
    case Kw::Field:
        if (destination == Destination::Body && fields_.size() < MaxFields) {
            fields_.emplace_back();
            state.field = int(fields_.size() - 1);
        }
        break;
    case Kw::FieldInstruction:
        state.destination = state.field >= 0 ? Destination::FieldInstruction : Destination::Skip;
        break;
    case Kw::FieldResult:
        if (state.field >= 0) {
            state.destination = Destination::Body;
            const QString target = HyperlinkTarget(fields_[state.field].instruction);
            if (!target.isEmpty()) {
                links_.append(target);
                state.chr.link = int(links_.size() - 1);
            }
        }
        break;
    default:
        return false;
    }
    return true;
}

} // namespace RtfReading
