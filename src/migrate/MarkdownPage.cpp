#include "migrate/MarkdownPage.h"

#include "migrate/MarkdownSource.h"
#include "output/TagGrammar.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include "migrate/MarkdownMarks.h"

#include <algorithm>

namespace {

using namespace MarkdownMarks;

// How far Qt's Markdown reader indents a quote, in pixels a level.
constexpr qreal QuoteIndent = 40;

bool isSpace(const QString &text, qsizetype at)
{
    return at < 0 || at >= text.size() || text[at].isSpace() || text[at] == QChar::LineSeparator;
}

// A run of text with the backslashes that keep Markdown from reading its
// characters as marks.  A run may start a line, and a long line may be
// wrapped at any blank: what starts a block is escaped after any blank.
// A tag stays bare, so that note programs read it as theirs: a '#' before a
// letter starts no heading, and a '_' inside a word no emphasis.
QString escaped(const QString &text)
{
    const QList<TagPlace> tags = text.contains(QLatin1Char('#')) ? TagsInText(text) : QList<TagPlace>();
    auto tag = tags.cbegin();
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        while (tag != tags.cend() && tag->start + tag->length <= i)
            ++tag;
        if (tag != tags.cend() && tag->start <= i) {
            out += c;
            continue;
        }
        bool escape = QStringView(u"\\`*_[]<>#~|&").contains(c);
        if (c == QLatin1Char('='))
            escape = (i + 1 < text.size() && text[i + 1] == c) || (i > 0 && text[i - 1] == c);
        else if (c == QLatin1Char('-') || c == QLatin1Char('+'))
            escape = isSpace(text, i - 1) && isSpace(text, i + 1);
        else if ((c == QLatin1Char('.') || c == QLatin1Char(')')) && i > 0 && text[i - 1].isDigit()
                 && isSpace(text, i + 1)) {
            qsizetype start = i - 1;
            while (start > 0 && text[start - 1].isDigit())
                --start;
            escape = isSpace(text, start - 1);
        }
        if (escape)
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

bool inTable(const QTextBlock &block)
{
    return qobject_cast<QTextTable *>(QTextCursor(block).currentFrame()) != nullptr;
}

// The page's runs made the text the writer passes on: escaped, with the
// marks it would write wrongly (underline) or not at all (highlight, hard
// breaks) as marks of their own.
void markRuns(QTextDocument *document)
{
    struct Run
    {
        int position, length;
        QTextCharFormat format;
        QString text;
    };
    // One edit: a cursor outside one lays out its line after each change.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    // Blanks at a paragraph's ends: Markdown keeps none, and Qt's writer
    // loses the paragraph's end after one.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        qsizetype end = text.size();
        while (end > 0 && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
            --end;
        qsizetype start = 0;
        while (start < end && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t')))
            ++start;
        if (end < text.size()) {
            cursor.setPosition(block.position() + int(end));
            cursor.setPosition(block.position() + int(text.size()), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        if (start > 0) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + int(start), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    QList<Run> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && !fragment.charFormat().isImageFormat())
                runs << Run{fragment.position(), fragment.length(), fragment.charFormat(), fragment.text()};
        }
    // From the last, so the positions before stay good.
    std::reverse(runs.begin(), runs.end());
    for (Run &run : runs) {
        QTextCharFormat format = run.format;
        QString text = format.fontFixedPitch() ? run.text : escaped(run.text);
        text.replace(QChar::LineSeparator, QChar(HardBreak));
        const bool underline = format.fontUnderline() && !format.isAnchor();
        const bool highlight = format.background().style() != Qt::NoBrush;
        if (text == run.text && !underline && !highlight)
            continue; // as it is
        if (underline) {
            format.setFontUnderline(false);
            text = QChar(UnderlineStart) + text + QChar(UnderlineEnd);
        }
        if (highlight) {
            format.clearBackground();
            text = QChar(HighlightStart) + text + QChar(HighlightEnd);
        }
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.insertText(text, format);
    }
    // Quotes (indented on both sides, as a quote comes in) and tasks.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        bool changed = false;
        if (!block.textList() && format.leftMargin() > 0 && format.rightMargin() > 0 && !inTable(block)
            && !format.hasProperty(QTextFormat::BlockQuoteLevel)) {
            format.setProperty(QTextFormat::BlockQuoteLevel, std::max(1, qRound(format.leftMargin() / QuoteIndent)));
            changed = true;
        }
        const QString text = block.text();
        const bool task = block.textList() && text.size() >= 2 && text[1] == QLatin1Char(' ')
                          && (text[0] == QChar(OpenTask) || text[0] == QChar(DoneTask));
        if (changed || task) {
            QTextCursor at(block);
            if (task) {
                format.setMarker(text[0] == QChar(DoneTask) ? QTextBlockFormat::MarkerType::Checked
                                                           : QTextBlockFormat::MarkerType::Unchecked);
                at.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 2);
                at.removeSelectedText();
            }
            at.setBlockFormat(format);
        }
    }
    cursor.endEditBlock();
}

// The hard breaks written: a backslash ends the line, and the next starts
// with the line's own quote marks and the indent of its item.
QString writeHardBreaks(const QString &markdown)
{
    static const QRegularExpression prefix(QStringLiteral(R"re(^((?:\s*>)*\s*)((?:[-*+]|\d+[.)])\s+(?:\[[ xX]\]\s+)?)?)re"));
    QStringList lines = markdown.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (!line.contains(QChar(HardBreak))) {
            out << line;
            continue;
        }
        const bool tableRow = line.trimmed().startsWith(QLatin1Char('|'));
        if (tableRow) { // a cell has no lines: the break is HTML's
            out << QString(line).replace(QChar(HardBreak), QLatin1String("<br>"));
            continue;
        }
        const QRegularExpressionMatch m = prefix.match(line);
        const QString lead = m.captured(1) + QString(m.captured(2).size(), QLatin1Char(' '));
        const bool goesOn = i + 1 < lines.size() && !lines[i + 1].trimmed().isEmpty();
        QStringList parts = line.split(QChar(HardBreak));
        // A break at the very end of a paragraph breaks nothing.
        while (parts.size() > 1 && parts.last().trimmed().isEmpty() && !goesOn)
            parts.removeLast();
        for (qsizetype p = 0; p < parts.size(); ++p) {
            const bool last = p + 1 == parts.size();
            QString piece = p == 0 ? parts[p] : lead + parts[p].trimmed();
            if (!last)
                piece += QLatin1Char('\\');
            if (last && p > 0 && parts[p].trimmed().isEmpty())
                break; // the break ends this line; the writer's next line goes on
            out << piece;
        }
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

QString PageAsMarkdown(QTextDocument *document)
{
    markRuns(document);
    QString markdown = document->toMarkdown(QTextDocument::MarkdownDialectGitHub);
    markdown = writeHardBreaks(markdown);
    markdown.replace(QChar(HighlightStart), QLatin1String("<mark>"))
        .replace(QChar(HighlightEnd), QLatin1String("</mark>"))
        .replace(QChar(UnderlineStart), QLatin1String("<u>"))
        .replace(QChar(UnderlineEnd), QLatin1String("</u>"));
    return markdown.trimmed();
}
