#include "migrate/MarkdownSource.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A mark Qt's reader passes on as text: a code point of the private use
// area, which no text brought in keeps.
constexpr char16_t HardBreak = u'\uE004';

bool isFence(const QString &line)
{
    static const QRegularExpression fence(QStringLiteral(R"re(^\s{0,3}(?:[-*+]\s+|>\s*)*(```|~~~))re"));
    return fence.match(line).hasMatch();
}

// A hard line break (a line ending in a backslash or two blanks) marked,
// but where it ends a table's row or a heading: Qt's reader would make a
// new paragraph of the next line.
QString markHardBreaks(const QString &markdown)
{
    static const QRegularExpression noBreak(QStringLiteral(R"re(^\s{0,3}(?:#|\|)|\|\s*$)re"));
    QStringList lines = markdown.split(QLatin1Char('\n'));
    bool inFence = false;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString &line = lines[i];
        if (isFence(line)) {
            inFence = !inFence;
            continue;
        }
        if (inFence || line.trimmed().isEmpty() || lines[i + 1].trimmed().isEmpty() || isFence(lines[i + 1])
            || noBreak.match(line).hasMatch())
            continue;
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == QLatin1Char('\\'))
            --end;
        if ((line.size() - end) % 2 == 1) { // an odd backslash: the last is no escaped one
            line.chop(1);
            line += QChar(HardBreak);
            continue;
        }
        end = line.size();
        while (end > 0 && line[end - 1] == QLatin1Char(' '))
            --end;
        if (line.size() - end >= 2)
            line = line.left(end) + QChar(HardBreak);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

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
    text.replace(QChar(HardBreak), QChar::ReplacementCharacter);
    return markHardBreaks(text);
}

void FinishMarkdown(QTextDocument *document)
{
    // A hard break is followed by the blank Qt's reader makes of the line
    // break after it; at a paragraph's end it breaks nothing.
    for (QTextCursor at = document->find(QString(QChar(HardBreak))); !at.isNull();
         at = document->find(QString(QChar(HardBreak)), at)) {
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
