/*
 * Turns txt2tags text into HTML line by line, keeping the open paragraph, list levels, quote,
 * table rows and ``` block as state, and writing each one out when a blank line, a line of another
 * kind or the end closes it. Each line's inline markup goes through one Inline object. Its Convert
 * first swaps code, raw text, pictures and links for numbered tokens, so that emphasis marks
 * inside them are left alone. It then escapes the rest, applies emphasis and puts the saved HTML
 * back. Convert clears its saved pieces before it returns, so the one object serves every line in
 * turn.
 */
#include "migrate/Txt2tags.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Inline marks.  Pieces that must not be touched again (code, raw text,
// links, pictures) become tokens "\x01n\x02" until the end.
class Inline
{
public:
    // The order matters. ``code`` is taken first, so nothing inside it is read as markup, and
    // quoted pictures are taken before quoted links, since both begin with [\"\". Each later
    // pattern sees only what the earlier ones left outside tokens. A captured part may still hold
    // an earlier token, for example a picture inside a link's label; the rounds below resolve it.
    QString Convert(const QString &line)
    {
        QString text = line;
        protect(&text, verbatim(), [](const QRegularExpressionMatch &m) {
            return QStringLiteral("<code>%1</code>").arg(m.captured(1).toHtmlEscaped());
        });
        protect(&text, quotedPicture(), [](const QRegularExpressionMatch &m) {
            const QString width = m.captured(3).isEmpty() ? QString() : QStringLiteral(" width=\"%1\"").arg(m.captured(3));
            return QStringLiteral("<img src=\"%1\"%2>").arg((m.captured(1) + m.captured(2)).toHtmlEscaped(), width);
        });
        protect(&text, plainPicture(), [](const QRegularExpressionMatch &m) {
            return QStringLiteral("<img src=\"%1\">").arg(m.captured(1).toHtmlEscaped());
        });
        protect(&text, quotedLink(), [](const QRegularExpressionMatch &m) {
            return QStringLiteral("<a href=\"%1\">%2</a>").arg(m.captured(2).toHtmlEscaped(), m.captured(1).toHtmlEscaped());
        });
        protect(&text, raw(), [](const QRegularExpressionMatch &m) { return m.captured(1).toHtmlEscaped(); });
        protect(&text, tagged(), [](const QRegularExpressionMatch &m) { return m.captured(1).toHtmlEscaped(); });
        protect(&text, namedLink(), [](const QRegularExpressionMatch &m) {
            return QStringLiteral("<a href=\"%1\">%2</a>").arg(m.captured(2).toHtmlEscaped(), m.captured(1).toHtmlEscaped());
        });
        protect(&text, bareLink(), [](const QRegularExpressionMatch &m) {
            return QStringLiteral("<a href=\"%1\">%1</a>").arg(m.captured(0).toHtmlEscaped());
        });
        // Tokens are built from \x01 and \x02, which escaping leaves unchanged. So only text
        // outside the protected pieces is escaped here; each piece escaped its own parts when it
        // was saved.
        text = text.toHtmlEscaped();
        for (const auto &[mark, tag] : {std::pair{QStringLiteral(R"re(\*\*)re"), QStringLiteral("b")},
                                        std::pair{QStringLiteral("//"), QStringLiteral("i")},
                                        std::pair{QStringLiteral("__"), QStringLiteral("u")},
                                        std::pair{QStringLiteral("--"), QStringLiteral("s")}}) {
            const QRegularExpression emphasis(mark + QStringLiteral(R"re((\S(?:.*?\S)?))re") + mark);
            text.replace(emphasis, QStringLiteral("<%1>\\1</%1>").arg(tag));
        }
        // Tokens may hold tokens (a picture in a link's label does not occur
        // in practice, but nothing is left unreplaced).
        static const QRegularExpression token(QStringLiteral("\x01(\\d+)\x02"));
        // A saved piece may itself hold a token, so up to four rounds run, and they stop as soon
        // as no \x01 is left. Txt2tagsToHtml replaces the input's own \x01 characters before
        // conversion, so any \x01 left here is a token.
        for (int round = 0; round < 4 && text.contains(QChar(1)); ++round) {
            QString out;
            qsizetype at = 0;
            for (auto it = token.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                out += text.mid(at, m.capturedStart(0) - at);
                out += saved_.value(m.captured(1).toInt());
                at = m.capturedEnd(0);
            }
            text = out + text.mid(at);
        }
        saved_.clear();
        return text;
    }

private:
    // Replaces every match with \"\x01n\x02\", where n is the index its HTML gets in saved_. The
    // index is read before the append, so a line's first piece is 0.
    template<typename F>
    void protect(QString *text, const QRegularExpression &pattern, F html)
    {
        QString out;
        qsizetype at = 0;
        for (auto it = pattern.globalMatch(*text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text->mid(at, m.capturedStart(0) - at);
            out += QStringLiteral("\x01%1\x02").arg(saved_.size());
            saved_ << html(m);
            at = m.capturedEnd(0);
        }
        *text = out + text->mid(at);
    }

    static const QRegularExpression &verbatim()
    {
        static const QRegularExpression p(QStringLiteral(R"re(``(\S(?:.*?\S)?)``)re"));
        return p;
    }
    static const QRegularExpression &raw()
    {
        // A match is not taken when an extension and a closing bracket follow, which is the shape
        // of a picture link such as [\"\"name\"\".png].
        static const QRegularExpression p(QStringLiteral(R"re(""(\S(?:.*?\S)?)""(?!\.[A-Za-z0-9]{2,5}(?:\?\d+)?\]))re"));
        return p;
    }
    static const QRegularExpression &tagged()
    {
        static const QRegularExpression p(QStringLiteral(R"re(''(\S(?:.*?\S)?)'')re"));
        return p;
    }
    static const QRegularExpression &quotedPicture()
    {
        // The groups are the name inside the doubled quotes, the extension joined back on, and an
        // optional width after '?': [\"\"my photo\"\".jpg?300] gives src \"my photo.jpg\" with
        // width 300.
        static const QRegularExpression p(QStringLiteral(R"re(\[""([^"\n]+)""(\.[A-Za-z0-9]{2,5})(?:\?(\d{1,5}))?\])re"));
        return p;
    }
    static const QRegularExpression &plainPicture()
    {
        // \x01 is excluded, so a token in brackets is never taken for a file name.
        static const QRegularExpression p(QStringLiteral(R"re(\[([^\s\[\]"\x01]+\.(?:png|jpe?g|gif|bmp|svg|webp|tiff?))\])re"),
                                          QRegularExpression::CaseInsensitiveOption);
        return p;
    }
    static const QRegularExpression &quotedLink()
    {
        // The label may be empty: [see \"\"notes.html\"\"] links notes.html under the label
        // \"see\".
        static const QRegularExpression p(QStringLiteral(R"re(\[([^\[\]\n]*?)\s*""([^"\n]+)""\])re"));
        return p;
    }
    static const QRegularExpression &namedLink()
    {
        static const QRegularExpression p(
            QStringLiteral(R"re(\[([^\[\]\n]+?)\s+((?:https?|ftp|file|mailto):[^\s\]]+|www\.[^\s\]]+)\])re"));
        return p;
    }
    static const QRegularExpression &bareLink()
    {
        static const QRegularExpression p(QStringLiteral(R"re((?:https?|ftp)://[^\s<>"\x01\x02]+[^\s<>"\x01\x02.,;:!?)])re"));
        return p;
    }

    QStringList saved_;
};

// One open list: the count of spaces before its marker, and whether '+' opened it as numbered.
struct ListLevel
{
    int indent;
    bool numbered;
};

} // namespace

QString Txt2tagsToHtml(const QString &source)
{
    // The opening and closing runs must be the same characters, with an optional [anchor] after.
    // Only runs of up to six make a heading, to match h1 to h6; longer ones fall through to the
    // other kinds.
    static const QRegularExpression headingLine(QStringLiteral(R"re(^\s*(=+|\++)\s*(\S.*?)\s*\1(?:\[[^\]]*\])?\s*$)re"));
    static const QRegularExpression ruleLine(QStringLiteral(R"re(^\s*(-{20,}|={20,}|_{20,})\s*$)re"));
    static const QRegularExpression itemLine(QStringLiteral(R"re(^( *)([-+]) (.*)$)re"));
    static const QRegularExpression tableLine(QStringLiteral(R"re(^\s*(\|\|?) (.*?)\s*$)re"));
    static const QRegularExpression lineBreak(QStringLiteral(R"re(\\\\\s*$)re"));

    Inline marks;
    QString html;
    QStringList paragraph;
    QList<ListLevel> lists;
    QStringList quote;
    QList<QStringList> rows;
    QList<bool> headerRows;
    bool inVerbatim = false;
    QStringList verbatim;

    auto flushParagraph = [&] {
        if (!paragraph.isEmpty())
            html += QStringLiteral("<p>%1</p>\n").arg(paragraph.join(QStringLiteral("<br>")));
        paragraph.clear();
    };
    // Each close also ends the item left open in that list. An item's </li> is written only when
    // the next item or the close comes.
    auto closeListsTo = [&](qsizetype depth) {
        while (lists.size() > depth) {
            html += lists.takeLast().numbered ? QStringLiteral("</li></ol>\n") : QStringLiteral("</li></ul>\n");
        }
    };
    auto flushQuote = [&] {
        if (!quote.isEmpty())
            html += QStringLiteral("<blockquote>%1</blockquote>\n").arg(quote.join(QStringLiteral("<br>")));
        quote.clear();
    };
    // headerRows runs parallel to rows, with one flag per row that chooses th or td for all of its
    // cells.
    auto flushTable = [&] {
        if (rows.isEmpty())
            return;
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
        for (qsizetype r = 0; r < rows.size(); ++r) {
            html += QStringLiteral("<tr>");
            const QString cell = headerRows[r] ? QStringLiteral("th") : QStringLiteral("td");
            for (const QString &text : rows[r])
                html += QStringLiteral("<%1>%2</%1>").arg(cell, text);
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
        rows.clear();
        headerRows.clear();
    };
    // Fences, blank lines, headings and rules call this first, so none of them ends up inside a
    // paragraph, list, quote or table.
    auto flushAll = [&] {
        flushParagraph();
        closeListsTo(0);
        flushQuote();
        flushTable();
    };

    QString text = source;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The converter's place holders are made of these: in a text they are
    // no characters anyone wrote, and must not stand for a converted piece.
    text.replace(QChar(1), QChar::ReplacementCharacter).replace(QChar(2), QChar::ReplacementCharacter);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Inside a fence every line is kept as written, escaped but not converted, until a line
        // holding only ``` closes it.
        if (inVerbatim) {
            if (line.trimmed() == QLatin1String("```")) {
                html += QStringLiteral("<pre>%1</pre>\n").arg(verbatim.join(QLatin1Char('\n')).toHtmlEscaped());
                verbatim.clear();
                inVerbatim = false;
            } else {
                verbatim << line;
            }
            continue;
        }
        // Only a '%' in the first column marks a comment, and never inside a fence.
        if (line.startsWith(QLatin1Char('%')))
            continue;
        if (line.trimmed() == QLatin1String("```")) {
            flushAll();
            inVerbatim = true;
            continue;
        }
        if (line.trimmed().isEmpty()) {
            flushAll();
            continue;
        }
        QRegularExpressionMatch m = headingLine.match(line);
        if (m.hasMatch() && m.captured(1).size() <= 6) {
            flushAll();
            const qsizetype level = m.captured(1).size();
            html += QStringLiteral("<h%1>%2</h%1>\n").arg(level).arg(marks.Convert(m.captured(2)));
            continue;
        }
        if (ruleLine.match(line).hasMatch()) {
            flushAll();
            html += QStringLiteral("<hr>\n");
            continue;
        }
        m = itemLine.match(line);
        // A marker with nothing after it is not an item and falls through to the later kinds.
        if (m.hasMatch() && !m.captured(3).trimmed().isEmpty()) {
            flushParagraph();
            flushQuote();
            flushTable();
            const int indent = int(m.captured(1).size());
            const bool numbered = m.captured(2) == QLatin1String("+");
            // Deeper lists close first, and at the same depth a switch between '-' and '+' reopens
            // the list as the other kind. Example: \"- a\", \"  - b\", \"- c\" gives
            // <ul><li>a<ul><li>b</li></ul>, then </li><li>c; the next block closes the outer list.
            while (!lists.isEmpty() && lists.last().indent > indent)
                closeListsTo(lists.size() - 1);
            if (!lists.isEmpty() && lists.last().indent == indent && lists.last().numbered != numbered)
                closeListsTo(lists.size() - 1);
            // A deeper indent opens the nested list inside the item that is still open; otherwise
            // the list's previous item is ended here.
            if (lists.isEmpty() || lists.last().indent < indent) {
                html += numbered ? QStringLiteral("<ol>") : QStringLiteral("<ul>");
                lists << ListLevel{indent, numbered};
            } else {
                html += QStringLiteral("</li>");
            }
            QString item = m.captured(3);
            item.remove(lineBreak);
            html += QStringLiteral("<li>") + marks.Convert(item);
            continue;
        }
        m = tableLine.match(line);
        if (m.hasMatch()) {
            flushParagraph();
            closeListsTo(0);
            flushQuote();
            QString row = m.captured(2);
            // Trailing pipes are dropped and cells are split on \" | \", so \"|| Day | Words |\"
            // gives a header row of two cells.
            while (row.endsWith(QLatin1Char('|')))
                row.chop(1);
            QStringList cells;
            for (const QString &cell : row.split(QStringLiteral(" | ")))
                cells << marks.Convert(cell.trimmed());
            rows << cells;
            headerRows << (m.captured(1) == QLatin1String("||"));
            continue;
        }
        if (line.startsWith(QLatin1Char('\t'))) {
            flushParagraph();
            closeListsTo(0);
            flushTable();
            quote << marks.Convert(line.trimmed());
            continue;
        }
        flushTable();
        flushQuote();
        // front() always has a character to read, because lines that are empty or all spaces were
        // handled above.
        if (!lists.isEmpty() && line.front().isSpace()) {
            // An indented line after an item goes on with it.
            QString more = line.trimmed();
            more.remove(lineBreak);
            html += QStringLiteral("<br>") + marks.Convert(more);
            continue;
        }
        // Any other line ends the lists and becomes one line of the current paragraph.
        closeListsTo(0);
        QString plain = line;
        plain.remove(lineBreak);
        paragraph << marks.Convert(plain.trimmed());
    }
    // A fence still open at the end is written out anyway.
    if (inVerbatim)
        html += QStringLiteral("<pre>%1</pre>\n").arg(verbatim.join(QLatin1Char('\n')).toHtmlEscaped());
    flushAll();
    return html;
}
