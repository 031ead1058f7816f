#include "richtext/WPRichText.h"
#include "richtext/WPRichTextParts.h"

#include "base/WebLinks.h"
#include "richtext/TextAccessible.h"

#include "richtext/RtfPlainText.h"

#include "richtext/RtfCodePage.h"
#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"
#include "richtext/WPFindDialog.h"

#include <QFile>
#include <QUrl>
#include <QGuiApplication>
#include <QImage>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QMimeData>

#include <memory>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QPalette>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QTextList>

// The page's tables: inserting one, and rows and columns added and taken away.

namespace {

// The columns' widths kept in twips beside the layout's, after a column
// came or went at index (a new one as wide as its neighbour).
void SetColumnTwips(QTextTable *table, int index, bool inserted)
{
    QTextTableFormat format = table->format();
    QVariantList twips = format.property(RtfFormat::TableColumnTwips).toList();
    QList<QTextLength> widths = format.columnWidthConstraints();
    const int before = table->columns() + (inserted ? -1 : 1);
    if (twips.size() == before) {
        if (inserted)
            twips.insert(index, twips.value(qMax(0, index - 1), 9360 / qMax(1, before)));
        else
            twips.removeAt(index);
        // Shares of a line of text, as the reader gives them.
        int total = 0;
        for (const QVariant &w : std::as_const(twips))
            total += w.toInt();
        const double scale = 100.0 / qMax(RtfFormat::TableLineTwips, total);
        widths.clear();
        for (const QVariant &w : std::as_const(twips))
            widths << QTextLength(QTextLength::PercentageLength, w.toInt() * scale);
        format.setProperty(RtfFormat::TableColumnTwips, twips);
    } else {
        format.clearProperty(RtfFormat::TableColumnTwips);
        widths = QList<QTextLength>(table->columns(),
                                    QTextLength(QTextLength::PercentageLength, 100.0 / table->columns()));
    }
    format.setColumnWidthConstraints(widths);
    table->setFormat(format);
}

void RemoveTable(QTextDocument *document, QTextTable *table)
{
    QTextCursor whole(document);
    whole.setPosition(table->firstPosition() - 1);
    whole.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
    whole.removeSelectedText();
}

} // namespace

namespace editorparts {

// New cells write in the attributes of the caret, not in the page's
// plain default.
void FormatEmptyCells(QTextTable *table, const QTextCharFormat &format)
{
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.firstPosition() == cell.lastPosition())
                cell.firstCursorPosition().setBlockCharFormat(format);
        }
    }
}

} // namespace editorparts

bool TWPRichText::InsertTable(int rows, int columns)
{
    // A table in a table's cell is kept as its text only (an entry's tables
    // are rows of one level), so none is made there.
    if (isReadOnly() || rows < 1 || columns < 1 || rows > 500 || columns > 63 || InTable())
        return false;
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(Qt::black));
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(RtfFormat::LayoutOfTwips(60));
    format.setAlignment(Qt::AlignLeft);
    format.setColumnWidthConstraints(
        QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
    QTextCursor cursor = textCursor();
    // The cells write in the attributes typed at the caret.
    const QTextCharFormat typing = currentCharFormat();
    cursor.beginEditBlock();
    QTextTable *table = cursor.insertTable(rows, columns, format);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            QTextCursor into = table->cellAt(r, c).firstCursorPosition();
            into.setBlockCharFormat(typing);
        }
    }
    // So does the empty paragraph after the table, where typing goes on
    // below it; left alone it would write in the document's default size.
    QTextCursor after = table->lastCursorPosition();
    if (after.movePosition(QTextCursor::NextBlock) && !after.currentTable() && after.block().length() <= 1) {
        after.setBlockCharFormat(typing);
        after.setCharFormat(typing);
    }
    cursor.endEditBlock();
    QTextCursor first = table->cellAt(0, 0).firstCursorPosition();
    setTextCursor(first);
    setCurrentCharFormat(typing);
    return true;
}

bool TWPRichText::InTable() const
{
    return textCursor().currentTable() != nullptr;
}

bool TWPRichText::InsertTableRow()
{
    QTextTable *table = textCursor().currentTable();
    if (isReadOnly() || !table)
        return false;
    const QTextCharFormat here = textCursor().charFormat();
    table->insertRows(table->cellAt(textCursor()).row() + 1, 1);
    editorparts::FormatEmptyCells(table, here);
    emit Changed();
    return true;
}

bool TWPRichText::DeleteTableRow()
{
    QTextTable *table = textCursor().currentTable();
    if (isReadOnly() || !table)
        return false;
    if (table->rows() == 1) {
        RemoveTable(document(), table);
    } else {
        table->removeRows(table->cellAt(textCursor()).row(), 1);
    }
    emit Changed();
    return true;
}

bool TWPRichText::InsertTableColumn()
{
    QTextTable *table = textCursor().currentTable();
    if (isReadOnly() || !table || table->columns() >= 63)
        return false;
    const int column = table->cellAt(textCursor()).column() + 1;
    const QTextCharFormat here = textCursor().charFormat();
    table->insertColumns(column, 1);
    SetColumnTwips(table, column, true);
    editorparts::FormatEmptyCells(table, here);
    emit Changed();
    return true;
}

bool TWPRichText::DeleteTableColumn()
{
    QTextTable *table = textCursor().currentTable();
    if (isReadOnly() || !table)
        return false;
    if (table->columns() == 1) {
        RemoveTable(document(), table);
        emit Changed();
        return true;
    }
    const int column = table->cellAt(textCursor()).column();
    table->removeColumns(column, 1);
    SetColumnTwips(table, column, false);
    emit Changed();
    return true;
}
