/*
 * Turns Markdown written by other programs into text that Qt's Markdown reader reads the way those
 * programs show it, then finishes the document that reader made. PrepareMarkdown widens table
 * dividers and turns hard line breaks into the HardBreak mark. Outside fenced code and code spans,
 * it also rewrites wiki links, long tags, HTML pictures, highlights and underlines as plain text,
 * Markdown pictures or mark pairs. FinishMarkdown runs on the document read from that text: it
 * turns each pair into a character format, each HardBreak into a line separator, and each task
 * marker into a leading ☐ or ☑. KeepLineBreaks adds the two blanks that markHardBreaks reads as a
 * break.
 */
#include "migrate/MarkdownSource.h"

#include "output/TagGrammar.h"

#include <QColor>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "migrate/MarkdownMarks.h"

#include <algorithm>

#include <functional>

namespace {

using namespace MarkdownMarks;

bool isFence(const QString &line)
{
    // A fence line has up to three blanks, then any list bullets or '>' quote marks, then ``` or
    // ~~~. Callers flip their in-fence state on each such line.
    static const QRegularExpression fence(QStringLiteral(R"re(^\s{0,3}(?:[-*+]\s+|>\s*)*(```|~~~))re"));
    return fence.match(line).hasMatch();
}

// Changes the lines outside fenced code, and outside `code` spans within
// them, through change.
QString outsideCode(const QString &markdown, const std::function<QString(const QString &)> &change)
{
    // A span is a run of backticks, text starting with a non-backtick, and the nearest same run.
    // In "a `b` c", change gets "a " and " c", and "`b`" stays as written. Fence lines and the
    // lines between them never reach change.
    static const QRegularExpression codeSpan(QStringLiteral("(`+)[^`].*?\\1"));
    QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inFence = false;
    for (QString &line : lines) {
        if (isFence(line)) {
            inFence = !inFence;
            continue;
        }
        if (inFence)
            continue;
        QString out;
        qsizetype at = 0;
        for (auto it = codeSpan.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += change(line.mid(at, m.capturedStart(0) - at)) + m.captured(0);
            at = m.capturedEnd(0);
        }
        line = out + change(line.mid(at));
    }
    return lines.join(QLatin1Char('\n'));
}

QString widenTableDividers(const QString &markdown)
{
    // Each dash run in a divider becomes exactly three, colons kept: "|--|:-:|" gives
    // "|---|:---:|", and five dashes also give three.
    static const QRegularExpression divider(QStringLiteral(R"re(^\s*\|?(\s*:?-+:?\s*\|)+(\s*:?-+:?\s*)?$)re"));
    static const QRegularExpression cell(QStringLiteral(R"re((:?)-+(:?))re"));
    QStringList lines = markdown.split(QLatin1Char('\n'));
    // A divider is widened only right below a line holding a '|', its header, so the loop starts
    // at the second line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines[i - 1].contains(QLatin1Char('|')) || !divider.match(lines[i]).hasMatch())
            continue;
        lines[i].replace(cell, QStringLiteral("\\1---\\2"));
    }
    return lines.join(QLatin1Char('\n'));
}

// A hard line break (a line ending in a backslash or two blanks) marked,
// but where it ends a table's row or a heading: Qt's reader would make a
// new paragraph of the next line.
QString markHardBreaks(const QString &markdown)
{
    // A heading ('#' after up to three blanks) or a table row ('|' at either end) keeps its line
    // end as written.
    static const QRegularExpression noBreak(QStringLiteral(R"re(^\s{0,3}(?:#|\|)|\|\s*$)re"));
    QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inFence = false;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString &line = lines[i];
        if (isFence(line)) {
            inFence = !inFence;
            continue;
        }
        // A break is marked only on a non-blank line outside fenced code that is followed by a
        // non-blank, non-fence line. The loop bound leaves the last line unmarked.
        if (inFence || line.trimmed().isEmpty() || lines[i + 1].trimmed().isEmpty() || isFence(lines[i + 1])
            || noBreak.match(line).hasMatch())
            continue;
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == QLatin1Char('\\'))
            --end;
        // "a\\" has an even count, an escaped backslash, and falls through to the blanks test,
        // which finds none. "a\" has an odd count, so its last backslash gives way to the mark.
        if ((line.size() - end) % 2 == 1) { // an odd backslash: the last is no escaped one
            line.chop(1);
            line += QChar(HardBreak);
            continue;
        }
        end = line.size();
        while (end > 0 && line[end - 1] == QLatin1Char(' '))
            --end;
        // "word   " becomes "word" and the mark, all three blanks gone; a single blank is left
        // alone.
        if (line.size() - end >= 2)
            line = line.left(end) + QChar(HardBreak);
    }
    return lines.join(QLatin1Char('\n'));
}

// Each start mark pairs with the first end mark found after it. The text between has mark merged
// into its own format, so bold or a link stays. The end is removed first: it lies after the start,
// so the start cursor's position still holds. A start with no end after it ends the pairing.
void applyMark(QTextDocument *document, char16_t start, char16_t end, const QTextCharFormat &mark)
{
    for (QTextCursor from = document->find(QString(QChar(start))); !from.isNull();
         from = document->find(QString(QChar(start)), from)) {
        const QTextCursor to = document->find(QString(QChar(end)), from);
        if (to.isNull())
            break;
        QTextCursor range(document);
        range.setPosition(from.position());
        range.setPosition(to.selectionStart(), QTextCursor::KeepAnchor);
        range.mergeCharFormat(mark);
        QTextCursor(to).removeSelectedText();
        from.removeSelectedText();
    }
    // A mark left alone (one of a pair split between paragraphs) is dropped.
    for (char16_t alone : {start, end})
        for (QTextCursor at = document->find(QString(QChar(alone))); !at.isNull();
             at = document->find(QString(QChar(alone)), at))
            at.removeSelectedText();
}

void applyMarks(QTextDocument *document)
{
    QTextCharFormat highlighted;
    // markRuns in PageAsMarkdown writes any background brush back as a highlight pair.
    highlighted.setBackground(QColor(Qt::yellow));
    applyMark(document, HighlightStart, HighlightEnd, highlighted);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    applyMark(document, UnderlineStart, UnderlineEnd, underlined);
    // A hard break is followed by the blank Qt's reader makes of the line
    // break after it; at a paragraph's end it breaks nothing.
    for (QTextCursor at = document->find(QString(QChar(HardBreak))); !at.isNull();
         at = document->find(QString(QChar(HardBreak)), at)) {
        // next starts where at ends, just after the mark, and selects one character. If that is a
        // blank, mark and blank become one line separator; a mark alone at its paragraph's end is
        // removed.
        QTextCursor next(at);
        next.clearSelection();
        next.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        if (next.selectedText() == QLatin1String(" "))
            at.setPosition(next.position(), QTextCursor::KeepAnchor);
        if (at.atBlockEnd() && at.selectedText().size() == 1)
            at.removeSelectedText();
        else
            at.insertText(QString(QChar::LineSeparator));
    }
}

} // namespace

// Appends two blanks to each non-blank line followed by a non-blank, non-fence line, unless it
// already ends in two blanks or a backslash. Fence lines, lines inside fences and the last line
// stay as they are.
QString KeepLineBreaks(const QString &markdown)
{
    QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inFence = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString &line = lines[i];
        if (isFence(line)) {
            inFence = !inFence;
            continue;
        }
        if (inFence || line.trimmed().isEmpty() || i + 1 == lines.size())
            continue;
        const QString &next = lines[i + 1];
        if (next.trimmed().isEmpty() || isFence(next))
            continue;
        if (!line.endsWith(QLatin1String("  ")) && !line.endsWith(QLatin1Char('\\')))
            line += QLatin1String("  ");
    }
    return lines.join(QLatin1Char('\n'));
}

QString PrepareMarkdown(const QString &markdown)
{
    QString text = markdown;
    // A mark character already in the input becomes U+FFFD, so FinishMarkdown finds only the marks
    // made here.
    for (char16_t mark : {HighlightStart, HighlightEnd, UnderlineStart, UnderlineEnd, HardBreak})
        text.replace(QChar(mark), QChar::ReplacementCharacter);
    text = markHardBreaks(widenTableDividers(text));
    return outsideCode(text, [](const QString &piece) {
        // If TagFromName gives an empty tag for the name, only the bare name stays, as text.
        static const QRegularExpression longTag(QStringLiteral(R"re(#\[\[([^\[\]\n]+)\]\])re"));
        // [[Page|Text]] shows as "Text" and [[Page]] as "Page", trimmed; "![[...]]" is left alone.
        // Long tags are replaced first, so "#[[x]]" is never taken for a link.
        static const QRegularExpression wikiLink(QStringLiteral(R"re((?<!!)\[\[([^\[\]|\n]+)(?:\|([^\[\]\n]+))?\]\])re"));
        // The src lands in one group or the other by its quotes; the other is empty, so \1\2 gives
        // the link.
        static const QRegularExpression htmlPicture(
            QStringLiteral(R"re((?<!\\)<img\s[^>]*?\bsrc\s*=\s*(?:"([^"]+)"|'([^']+)')[^>]*>)re"),
            QRegularExpression::CaseInsensitiveOption);
        // "==a b==" is a highlight; "== a==" and "==a ==" are not, as no blank may stand just
        // inside a pair.
        static const QRegularExpression highlight(QStringLiteral(R"re((?<!\\)==(?=\S)(.+?)(?<=[^\s\\])==)re"));
        static const QRegularExpression marked(QStringLiteral(R"re((?<!\\)<mark>(.+?)</mark>)re"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression underline(QStringLiteral(R"re((?<!\\)<u>(.+?)</u>)re"),
                                                  QRegularExpression::CaseInsensitiveOption);
        // A long tag is the one tag it names by the grammar ("#long-tag").
        QString out;
        qsizetype from = 0;
        for (auto it = longTag.globalMatch(piece); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString tag = TagFromName(m.captured(1));
            out += piece.mid(from, m.capturedStart(0) - from)
                + (tag.isEmpty() ? m.captured(1) : QLatin1Char('#') + tag);
            from = m.capturedEnd(0);
        }
        out += piece.mid(from);
        QString linked;
        qsizetype at = 0;
        for (auto it = wikiLink.globalMatch(out); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            linked += out.mid(at, m.capturedStart(0) - at) + (m.hasCaptured(2) ? m.captured(2) : m.captured(1)).trimmed();
            at = m.capturedEnd(0);
        }
        out = linked + out.mid(at);
        out.replace(htmlPicture, QStringLiteral("![picture](<\\1\\2>)"));
        out.replace(highlight, QString(QChar(HighlightStart)) + QStringLiteral("\\1") + QChar(HighlightEnd));
        out.replace(marked, QString(QChar(HighlightStart)) + QStringLiteral("\\1") + QChar(HighlightEnd));
        out.replace(underline, QString(QChar(UnderlineStart)) + QStringLiteral("\\1") + QChar(UnderlineEnd));
        return out;
    });
}

void FinishMarkdown(QTextDocument *document)
{
    // Most pages have none of the marks: they are looked for once.
    const QString text = document->toRawText();
    // Any character from HighlightStart to HardBreak counts as a mark.
    if (std::any_of(text.cbegin(), text.cend(),
                    [](QChar c) { return c.unicode() >= HighlightStart && c.unicode() <= HardBreak; }))
        applyMarks(document);
    // Each block with a check-box marker loses it. A list item then gets ☐ or ☑ and a blank at its
    // start, the two characters markRuns turns back into a marker.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.marker() == QTextBlockFormat::MarkerType::NoMarker)
            continue;
        const bool done = format.marker() == QTextBlockFormat::MarkerType::Checked;
        format.setMarker(QTextBlockFormat::MarkerType::NoMarker);
        QTextCursor cursor(block);
        cursor.setBlockFormat(format);
        // Qt's reader leaves a task's marker on a paragraph after the list
        // now and then: only an item is a task.
        if (block.textList())
            cursor.insertText(QString(QChar(done ? DoneTask : OpenTask)) + QLatin1Char(' '));
    }
}
