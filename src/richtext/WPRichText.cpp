#include "richtext/WPRichText.h"

#include "base/WebLinks.h"
#include "controls/TextAccessible.h"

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

namespace {

QFont DefaultFont()
{
    return QFont(QStringLiteral("Arial"), 8);
}

// The MIME types under which RTF travels on the clipboard.
const QString RtfMime = QStringLiteral("text/rtf");
const QString RtfMimeAlt = QStringLiteral("application/rtf");
constexpr int MaxFontName = 31;
constexpr int MaxReplacement = 255;

QString FamilyOf(const QTextCharFormat &format)
{
    QString family = format.fontFamilies().toStringList().value(0);
    if (family.isEmpty() && format.hasProperty(QTextFormat::FontFamily))
        family = format.stringProperty(QTextFormat::FontFamily);
    return family;
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2019);
}

} // namespace

TWPRichText::TWPRichText(QWidget *parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(false);
    setAcceptRichText(true);
    ReadTextAsScreenReadersDo(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    QPalette page = palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    setPalette(page);

    // The widget's font becomes the document's default font; both are set
    // so neither a later font change of the widget nor the document differ.
    setFont(DefaultFont());
    document()->setDefaultFont(DefaultFont());
    StartEmptyPage();
    // The hand over a link while Ctrl is held needs the mouse's moves.
    viewport()->setMouseTracking(true);

    connect(document(), &QTextDocument::contentsChange, this, &TWPRichText::OnContentsChange);
}

const QList<QColor> &TWPRichText::ColorTable()
{
    static const QList<QColor> table = {
        QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
        QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
        QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
        QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255),
    };
    return table;
}

QString TWPRichText::ColorName(int index)
{
    static const char *const names[16] = {"Black", "Maroon", "Green", "Olive", "Navy", "Purple",
                                          "Teal", "Gray", "Silver", "Red", "Lime", "Yellow",
                                          "Blue", "Fuchsia", "Aqua", "White"};
    return index >= 0 && index < 16 ? QString::fromLatin1(names[index]) : QString();
}

QTextCharFormat TWPRichText::DefaultCharFormat()
{
    QTextCharFormat format;
    format.setFont(DefaultFont());
    format.setForeground(QColor(Qt::black));
    return format;
}

void TWPRichText::OnContentsChange(int, int charsRemoved, int charsAdded)
{
    // Typing, deleting and format changes of existing text all report
    // characters here; caret movement reports nothing.
    if (!loading_ && (charsRemoved > 0 || charsAdded > 0))
        emit Changed();
}

void TWPRichText::ApplyCharFormatToEmptyPage(const QTextCharFormat &format)
{
    // The paragraph mark of an empty paragraph holds the attributes that
    // typing there uses, also after the caret has moved.
    QTextCursor cursor = textCursor();
    if (cursor.block().length() <= 1) {
        // On a page without text and without history this is how the page
        // starts, not a step the user can undo.
        QTextDocument *doc = document();
        const bool start = IsEmpty() && !doc->isUndoAvailable() && !doc->isRedoAvailable()
            && doc->isUndoRedoEnabled();
        if (start)
            doc->setUndoRedoEnabled(false);
        cursor.setBlockCharFormat(format);
        if (start)
            doc->setUndoRedoEnabled(true);
    }
    setCurrentCharFormat(format);
}

void TWPRichText::StartEmptyPage()
{
    RtfFormat::SetDefaultTab(document(), RtfFormat::DefaultTabTwips);
    ApplyCharFormatToEmptyPage(DefaultCharFormat());
    if (!emptyPageFormat_.properties().isEmpty())
        ApplyCharFormatToEmptyPage(emptyPageFormat_);
}

void TWPRichText::SetEmptyPageFormat(const QTextCharFormat &format)
{
    emptyPageFormat_ = format;
}

void TWPRichText::Clear()
{
    loading_ = true;
    document()->clear();
    document()->clearUndoRedoStacks(); // another page, another history
    StartEmptyPage();
    RebuildFontTable();
    loading_ = false;
    emit Changed();
}

void TWPRichText::ToggleStyle(int styleBit)
{
    if (isReadOnly())
        return;
    const QTextCharFormat current = currentCharFormat();
    QTextCharFormat change;
    switch (styleBit) {
    case TWPCharAttr::Bold:
        change.setFontWeight(current.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
        break;
    case TWPCharAttr::Italic:
        change.setFontItalic(!current.fontItalic());
        break;
    case TWPCharAttr::Underline:
        change.setFontUnderline(!current.fontUnderline());
        break;
    case TWPCharAttr::StrikeOut:
        change.setFontStrikeOut(!current.fontStrikeOut());
        break;
    default:
        return;
    }
    mergeCurrentCharFormat(change);
}

bool TWPRichText::LoadFromBytes(const QByteArray &bytes)
{
    error_.clear();
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false); // a load is not a step the user can undo
    loading_ = true;
    bool ok = true;
    if (RtfReader::LooksLikeRtf(bytes)) {
        RtfReader reader;
        ok = reader.Read(bytes, doc);
        if (!ok)
            error_ = reader.ErrorString();
    } else {
        doc->clear();
        StartEmptyPage();
        QTextCursor cursor(doc);
        cursor.insertText(DecodePlainText(bytes), DefaultCharFormat());
    }
    RebuildFontTable();
    loading_ = false;
    doc->setUndoRedoEnabled(undo);
    moveCursor(QTextCursor::Start);
    emit Changed();
    return ok;
}

bool TWPRichText::LoadFromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error_ = QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString());
        return false;
    }
    return LoadFromBytes(bytes);
}

QByteArray TWPRichText::SaveToBytes() const
{
    return RtfWriter().Write(document());
}

bool TWPRichText::IsEmpty() const
{
    const QTextDocument *doc = document();
    return doc->blockCount() == 1 && doc->firstBlock().length() <= 1;
}

void TWPRichText::SetCurrentFont(const QString &family, int pointSize, bool bold, bool italic,
                                 bool underline, const QColor &color)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    if (color.isValid())
        format.setForeground(color);
    ApplyCharFormatToEmptyPage(format);
}

void TWPRichText::CaretToStart()
{
    moveCursor(QTextCursor::Start);
}

void TWPRichText::RaiseChange()
{
    emit Changed();
}

// --- character attributes and tables

void TWPRichText::RebuildFontTable()
{
    // The fonts in the order of first use, as the file's font table has them.
    fontTable_.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString family = FamilyOf(it.fragment().charFormat()).left(MaxFontName);
            if (!family.isEmpty() && !fontTable_.contains(family, Qt::CaseInsensitive))
                fontTable_.append(family);
        }
        const QString mark = FamilyOf(block.charFormat()).left(MaxFontName);
        if (!mark.isEmpty() && !fontTable_.contains(mark, Qt::CaseInsensitive))
            fontTable_.append(mark);
    }
}

int TWPRichText::FontIndex(const QString &name)
{
    const QString family = name.left(MaxFontName);
    for (int i = 0; i < fontTable_.size(); ++i) {
        if (fontTable_[i].compare(family, Qt::CaseInsensitive) == 0)
            return i;
    }
    fontTable_.append(family);
    return int(fontTable_.size() - 1);
}

QString TWPRichText::FontName(int index) const
{
    return fontTable_.value(index);
}

QColor TWPRichText::ColorOf(int index)
{
    return ColorTable().value(index, ColorTable().first());
}

int TWPRichText::ColorIndexOf(const QColor &color)
{
    int index = 0;
    for (int i = 0; i < ColorTable().size(); ++i) {
        if (ColorTable()[i].rgb() == color.rgb())
            index = i;
    }
    return index;
}

TWPCharAttr TWPRichText::CurrentCharAttr() const
{
    const QTextCharFormat format = currentCharFormat();
    TWPCharAttr attr;
    QString family = FamilyOf(format);
    if (family.isEmpty())
        family = document()->defaultFont().family();
    attr.Font = const_cast<TWPRichText *>(this)->FontIndex(family);
    attr.Size = format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize())
                                                               : document()->defaultFont().pointSize();
    if (format.fontWeight() >= QFont::DemiBold)
        attr.Style |= TWPCharAttr::Bold;
    if (format.fontItalic())
        attr.Style |= TWPCharAttr::Italic;
    if (format.fontUnderline())
        attr.Style |= TWPCharAttr::Underline;
    if (format.fontStrikeOut())
        attr.Style |= TWPCharAttr::StrikeOut;
    attr.Color = format.foreground().style() == Qt::NoBrush
        ? 0 : ColorIndexOf(format.foreground().color());
    return attr;
}

QTextCharFormat TWPRichText::CharFormatOf(const TWPCharAttr &attr) const
{
    QTextCharFormat format;
    const QString family = FontName(attr.Font);
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    if (attr.Size > 0)
        format.setFontPointSize(attr.Size);
    format.setFontWeight(attr.Style & TWPCharAttr::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(attr.Style & TWPCharAttr::Italic);
    format.setFontUnderline(attr.Style & TWPCharAttr::Underline);
    format.setFontStrikeOut(attr.Style & TWPCharAttr::StrikeOut);
    format.setForeground(ColorOf(attr.Color));
    return format;
}

void TWPRichText::SetCurrentCharAttr(const TWPCharAttr &attr)
{
    const QTextCharFormat format = CharFormatOf(attr);
    if (textCursor().hasSelection()) {
        mergeCurrentCharFormat(format);
        return;
    }
    QTextCharFormat merged = currentCharFormat();
    merged.merge(format);
    ApplyCharFormatToEmptyPage(merged);
}

// --- text

void TWPRichText::InsertText(const QString &text)
{
    if (isReadOnly() || text.isEmpty())
        return;
    textCursor().insertText(text, currentCharFormat());
    ensureCursorVisible();
}

void TWPRichText::InsertParagraph(bool pageBreak)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const QTextCharFormat chars = currentCharFormat();
    QTextBlockFormat block = cursor.blockFormat();
    if (pageBreak)
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(block, chars);
    setTextCursor(cursor);
}

bool TWPRichText::InsertPicture(const QImage &image, int widthTwips, int heightTwips)
{
    if (isReadOnly() || image.isNull())
        return false;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? qRound(screen->logicalDotsPerInch()) : RtfFormat::ScreenPixelsPerInch;
    const RtfPicture::Data data = RtfPicture::FromImage(image, widthTwips, heightTwips, ppi);
    QTextCursor cursor = textCursor();
    // The picture sits in the text's own font and size, and the text typed
    // after it keeps them.
    const QTextCharFormat around = cursor.charFormat();
    QTextImageFormat format = RtfPicture::Format(data, document());
    QTextCharFormat merged = around;
    merged.merge(format);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), merged);
    setTextCursor(cursor);
    setCurrentCharFormat(around);
    return true;
}

bool TWPRichText::HasSelection() const
{
    return textCursor().hasSelection();
}

void TWPRichText::DeleteSelection()
{
    if (isReadOnly() || !HasSelection())
        return;
    textCursor().removeSelectedText();
}

bool TWPRichText::FindText(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QTextCursor found = document()->find(text, 0);
    if (found.isNull())
        return false;
    setTextCursor(found); // the caret at the end of the selection
    return true;
}

void TWPRichText::ShowFindDialog()
{
    if (!findDialog_)
        findDialog_ = new TWPFindDialog(this, false);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}

void TWPRichText::ShowReplaceDialog()
{
    if (!replaceDialog_)
        replaceDialog_ = new TWPFindDialog(this, true);
    replaceDialog_->show();
    replaceDialog_->raise();
    replaceDialog_->activateWindow();
}

// --- tables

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

void RemoveTable(QTextDocument *document, QTextTable *table)
{
    QTextCursor whole(document);
    whole.setPosition(table->firstPosition() - 1);
    whole.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
    whole.removeSelectedText();
}

} // namespace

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
    FormatEmptyCells(table, here);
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
    FormatEmptyCells(table, here);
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

// --- paragraphs

TWPParagraphValues TWPRichText::ParagraphValues() const
{
    using RtfFormat::Measure;
    const QTextBlockFormat format = textCursor().blockFormat();
    TWPParagraphValues v;
    v.FirstIndent = RtfFormat::Twips(format, Measure::FirstIndent);
    v.LeftIndent = RtfFormat::Twips(format, Measure::LeftIndent);
    v.RightIndent = RtfFormat::Twips(format, Measure::RightIndent);
    v.SpaceBefore = RtfFormat::Twips(format, Measure::SpaceBefore);
    v.SpaceAfter = RtfFormat::Twips(format, Measure::SpaceAfter);
    v.LineHeight = RtfFormat::LineSpacing(format, &v.LineMultiple);
    return v;
}

void TWPRichText::ForSelectedBlocks(const std::function<void(QTextBlockFormat &)> &change)
{
    if (isReadOnly())
        return;
    const QTextCursor cursor = textCursor();
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (;; block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        edit.setPosition(block.position());
        edit.setBlockFormat(format);
        if (block == last || !block.isValid())
            break;
    }
    edit.endEditBlock();
    viewport()->update();
    emit Changed();
}

namespace {

bool IsBulletStyle(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

// The look of a new list at a level (0 the first): bullets and numbers
// change their kind from level to level, as word processors do.
QTextListFormat NewListFormat(bool numbered, int level)
{
    static const QTextListFormat::Style bullets[] = {
        QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    static const QTextListFormat::Style numbers[] = {
        QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListLowerRoman};
    QTextListFormat format;
    format.setStyle(numbered ? numbers[level % 3] : bullets[level % 3]);
    if (numbered)
        format.setNumberSuffix(QStringLiteral("."));
    format.setIndent(level + 1);
    return format;
}

QList<QTextBlock> SelectedBlocks(const QTextCursor &cursor)
{
    QList<QTextBlock> blocks;
    QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
    const QTextBlock last = cursor.document()->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        blocks.append(block);
        if (block == last)
            break;
    }
    return blocks;
}

// Takes a block out of its list; it keeps its own paragraph measures.
void RemoveFromList(QTextBlock block)
{
    if (QTextList *list = block.textList())
        list->remove(block);
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(0);
    cursor.setBlockFormat(format);
}

} // namespace

bool TWPRichText::InBulletList() const
{
    const QTextList *list = textCursor().currentList();
    return list && IsBulletStyle(list->format().style());
}

bool TWPRichText::InNumberedList() const
{
    const QTextList *list = textCursor().currentList();
    return list && !IsBulletStyle(list->format().style());
}

void TWPRichText::ToggleBullets()
{
    ToggleList(false);
}

void TWPRichText::ToggleNumbering()
{
    ToggleList(true);
}

void TWPRichText::ToggleList(bool numbered)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const bool off = numbered ? InNumberedList() : InBulletList();
    cursor.beginEditBlock();
    if (off) {
        for (const QTextBlock &block : SelectedBlocks(cursor))
            RemoveFromList(block);
    } else if (QTextList *list = cursor.currentList()) {
        // A list of the other kind changes its kind, on its level.
        const int level = qMax(0, list->format().indent() - 1);
        QTextListFormat format = list->format();
        format.setStyle(NewListFormat(numbered, level).style());
        format.setNumberSuffix(numbered ? QStringLiteral(".") : QString());
        list->setFormat(format);
    } else {
        QTextList *made = nullptr;
        for (const QTextBlock &block : SelectedBlocks(cursor)) {
            if (!made) {
                QTextCursor first(block);
                made = first.createList(NewListFormat(numbered, 0));
            } else {
                made->add(block);
            }
        }
    }
    cursor.endEditBlock();
}

bool TWPRichText::ChangeListLevel(int step)
{
    const QTextCursor cursor = textCursor();
    if (isReadOnly() || !cursor.currentList())
        return false;
    QTextCursor edit(document());
    edit.beginEditBlock();
    for (const QTextBlock &block : SelectedBlocks(cursor)) {
        QTextList *list = block.textList();
        if (!list)
            continue;
        const int level = qMax(0, list->format().indent() - 1);
        const int newLevel = level + step;
        if (newLevel < 0) {
            RemoveFromList(block);
            continue;
        }
        if (newLevel > 8)
            continue;
        // The list of that level that the items before it belong to, as
        // long as no item of a higher level or no paragraph outside lists
        // stands between.
        QTextList *target = nullptr;
        for (QTextBlock before = block.previous(); before.isValid(); before = before.previous()) {
            QTextList *other = before.textList();
            if (!other)
                break;
            const int otherLevel = other->format().indent() - 1;
            if (otherLevel == newLevel) {
                target = other;
                break;
            }
            if (otherLevel < newLevel)
                break;
        }
        if (target) {
            target->add(block);
        } else {
            const bool numbered = !IsBulletStyle(list->format().style());
            QTextCursor item(block);
            item.createList(NewListFormat(numbered, newLevel));
        }
    }
    edit.endEditBlock();
    return true;
}

void TWPRichText::SetParagraphSpacing(int spaceBefore, int spaceAfter, int lineHeight, bool lineMultiple)
{
    ForSelectedBlocks([&](QTextBlockFormat &format) {
        using RtfFormat::Measure;
        RtfFormat::SetTwips(format, Measure::SpaceBefore, qMax(0, spaceBefore));
        RtfFormat::SetTwips(format, Measure::SpaceAfter, qMax(0, spaceAfter));
        RtfFormat::SetLineSpacing(format, lineHeight, lineMultiple);
    });
}

void TWPRichText::SetParagraphIndents(int firstIndent, int leftIndent, int rightIndent)
{
    ForSelectedBlocks([&](QTextBlockFormat &format) {
        using RtfFormat::Measure;
        RtfFormat::SetTwips(format, Measure::FirstIndent, firstIndent);
        RtfFormat::SetTwips(format, Measure::LeftIndent, leftIndent);
        RtfFormat::SetTwips(format, Measure::RightIndent, rightIndent);
    });
}

QList<QTextOption::Tab> TWPRichText::TabStops() const
{
    return textCursor().blockFormat().tabPositions();
}

void TWPRichText::SetTabStops(const QList<QTextOption::Tab> &tabs)
{
    ForSelectedBlocks([&](QTextBlockFormat &format) { format.setTabPositions(tabs); });
}

// --- word scan

void TWPRichText::StartWordScan()
{
    scanPosition_ = 0;
    wordStart_ = wordEnd_ = -1;
    // The check starts at the beginning whatever the user had selected
    // (Ctrl+A, a match Find left): that selection is not the check's word.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        cursor.clearSelection();
        setTextCursor(cursor);
    }
}

QString TWPRichText::NextWord()
{
    // After the dialog selected a word (or replaced it), the scan goes on
    // after it; any other selection is not the dialog's.
    if (wordStart_ >= 0 && textCursor().hasSelection() && textCursor().selectionStart() == wordStart_)
        scanPosition_ = qMax(scanPosition_, textCursor().selectionEnd());
    const QTextDocument *doc = document();
    const int end = doc->characterCount() - 1;
    int pos = scanPosition_;
    for (;;) {
        while (pos < end && !IsWordCharacter(doc->characterAt(pos)))
            ++pos;
        if (pos >= end) {
            scanPosition_ = end;
            wordStart_ = wordEnd_ = -1;
            return QString();
        }
        const int start = pos;
        while (pos < end && IsWordCharacter(doc->characterAt(pos)))
            ++pos;
        // quotes around a word are not part of it; a run of quotes alone is
        // no word, and the scan goes on after it
        int wordEnd = pos;
        while (wordEnd > start && !doc->characterAt(wordEnd - 1).isLetterOrNumber())
            --wordEnd;
        int wordStart = start;
        while (wordStart < wordEnd && !doc->characterAt(wordStart).isLetterOrNumber())
            ++wordStart;
        if (wordStart == wordEnd)
            continue;
        wordStart_ = wordStart;
        wordEnd_ = wordEnd;
        scanPosition_ = pos;
        QTextCursor word(document());
        word.setPosition(wordStart_);
        word.setPosition(wordEnd_, QTextCursor::KeepAnchor);
        return word.selectedText();
    }
}

QList<QPair<int, int>> TWPRichText::WordsIn(const QString &text)
{
    QList<QPair<int, int>> words;
    const int end = int(text.size());
    int pos = 0;
    while (pos < end) {
        while (pos < end && !IsWordCharacter(text.at(pos)))
            ++pos;
        const int start = pos;
        while (pos < end && IsWordCharacter(text.at(pos)))
            ++pos;
        int wordEnd = pos;
        while (wordEnd > start && !text.at(wordEnd - 1).isLetterOrNumber())
            --wordEnd;
        int wordStart = start;
        while (wordStart < wordEnd && !text.at(wordStart).isLetterOrNumber())
            ++wordStart;
        if (wordStart < wordEnd)
            words.append({wordStart, wordEnd - wordStart});
    }
    return words;
}

void TWPRichText::SelectCurrentWord()
{
    if (wordStart_ < 0)
        return;
    SetSelection(wordStart_, wordEnd_ - wordStart_);
}

void TWPRichText::ReplaceSelection(const QString &text)
{
    if (isReadOnly())
        return;
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    // The attributes of the first selected character stay.
    QTextCursor first(document());
    first.setPosition(start);
    if (cursor.hasSelection())
        first.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = first.charFormat();
    const QString replacement = text.left(MaxReplacement);
    cursor.insertText(replacement, format);
    SetSelection(start, int(replacement.size()));
    if (wordStart_ >= 0)
        scanPosition_ = start + int(replacement.size());
}

void TWPRichText::SetSelection(int start, int length)
{
    const int end = document()->characterCount() - 1;
    QTextCursor cursor(document());
    cursor.setPosition(qBound(0, start, end));
    cursor.setPosition(qBound(0, start + length, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
    viewport()->update();
}

void TWPRichText::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint inDocument =
        event->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    std::unique_ptr<QMenu> menu(createStandardContextMenu(inDocument));
    if (ContextMenuHook)
        ContextMenuHook(menu.get(), event->pos());
    menu->exec(event->globalPos());
}

void TWPRichText::SetWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    viewport()->update();
}

bool TWPRichText::WordWrap() const
{
    return lineWrapMode() != QTextEdit::NoWrap;
}

// --- clipboard

QMimeData *TWPRichText::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return QTextEdit::createMimeDataFromSelection();
    // Qt's own formats, copied out: its mime data reports a fixed list of
    // formats and would hide ours.
    std::unique_ptr<QMimeData> own(QTextEdit::createMimeDataFromSelection());
    auto *data = new QMimeData;
    for (const QString &format : own->formats())
        data->setData(format, own->data(format));
    // The selection as RTF, written by our writer, beside Qt's own formats.
    QTextDocument selection;
    selection.setDefaultFont(document()->defaultFont());
    QTextCursor(&selection).insertFragment(cursor.selection());
    const QByteArray rtf = RtfWriter().Write(&selection);
    data->setData(RtfMime, rtf);
    data->setData(RtfMimeAlt, rtf);
    return data;
}

bool TWPRichText::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(RtfMime) || source->hasFormat(RtfMimeAlt)
        || QTextEdit::canInsertFromMimeData(source);
}

namespace {

// The editor's own command keys: undo, redo and the three style toggles.
enum class EditorKey { None, Undo, Redo, Bold, Italic, Underline };

EditorKey EditorKeyOf(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z)
        return EditorKey::Redo;
    if (modifiers != Qt::ControlModifier)
        return EditorKey::None;
    switch (event->key()) {
    case Qt::Key_Z: return EditorKey::Undo;
    case Qt::Key_Y: return EditorKey::Redo;
    case Qt::Key_B: return EditorKey::Bold;
    case Qt::Key_I: return EditorKey::Italic;
    case Qt::Key_U: return EditorKey::Underline;
    default: return EditorKey::None;
    }
}

} // namespace

bool TWPRichText::event(QEvent *event)
{
    // These keys belong to the editor while it has the focus, whatever
    // the platform's key bindings or a menu's shortcuts say.
    if (event->type() == QEvent::ShortcutOverride
        && EditorKeyOf(static_cast<QKeyEvent *>(event)) != EditorKey::None) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void TWPRichText::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        UpdateLinkCursor(event->modifiers() | Qt::ControlModifier);
    switch (EditorKeyOf(event)) {
    case EditorKey::Undo:
        if (!isReadOnly())
            undo();
        return;
    case EditorKey::Redo:
        if (!isReadOnly())
            redo();
        return;
    case EditorKey::Bold:
        ToggleStyle(TWPCharAttr::Bold);
        return;
    case EditorKey::Italic:
        ToggleStyle(TWPCharAttr::Italic);
        return;
    case EditorKey::Underline:
        ToggleStyle(TWPCharAttr::Underline);
        return;
    case EditorKey::None:
        break;
    }
    // Alt with a letter is a command key (a button's or a menu's); one that
    // no command takes must not type its letter into the entry.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)
        && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->ignore();
        return;
    }
    const bool newParagraph = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !isReadOnly();
    // In a table (outside a list): Tab goes to the next cell, and from the
    // last cell makes a new row; Shift+Tab goes back a cell.
    if (!textCursor().currentList() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (QTextTable *table = textCursor().currentTable()) {
            const QTextTableCell cell = table->cellAt(textCursor());
            const int columns = table->columns();
            int index = cell.row() * columns + cell.column()
                + (event->key() == Qt::Key_Backtab ? -1 : cell.columnSpan());
            if (index >= table->rows() * columns && !isReadOnly()) {
                const QTextCharFormat here = textCursor().charFormat();
                table->appendRows(1);
                FormatEmptyCells(table, here);
                emit Changed();
            }
            index = qBound(0, index, table->rows() * columns - 1);
            QTextCursor to = table->cellAt(index / columns, index % columns).firstCursorPosition();
            to.movePosition(QTextCursor::EndOfBlock);
            setTextCursor(to);
            return;
        }
    }
    // In a list: Tab and Shift+Tab at the start of an item change its
    // level; Enter on an empty item ends the list there.
    if (!isReadOnly() && textCursor().currentList()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QTextCursor cursor = textCursor();
        const bool atItemStart = cursor.hasSelection() || cursor.atBlockStart();
        if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && atItemStart) {
            const bool up = event->key() == Qt::Key_Backtab
                || (event->modifiers() & Qt::ShiftModifier);
            ChangeListLevel(up ? -1 : 1);
            return;
        }
        if (newParagraph && !(event->modifiers() & Qt::ShiftModifier) && !cursor.hasSelection()
            && cursor.block().length() <= 1) {
            QTextCursor edit(cursor);
            edit.beginEditBlock();
            RemoveFromList(cursor.block());
            edit.endEditBlock();
            return;
        }
    }
    const QTextCharFormat typing = currentCharFormat();
    QTextEdit::keyPressEvent(event);
    // A new paragraph goes on in the attributes that were being typed,
    // also when the one it leaves is empty: one step to undo with it, and
    // no change of its own.
    QTextCursor cursor = textCursor();
    if (newParagraph && cursor.block().length() <= 1 && cursor.block().charFormat() != typing) {
        loading_ = true;
        cursor.joinPreviousEditBlock();
        cursor.setBlockCharFormat(typing);
        cursor.endEditBlock();
        loading_ = false;
        setCurrentCharFormat(typing);
    }
}

void TWPRichText::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        UpdateLinkCursor(event->modifiers() & ~Qt::ControlModifier);
    QTextEdit::keyReleaseEvent(event);
}

void TWPRichText::UpdateLinkCursor(Qt::KeyboardModifiers modifiers)
{
    const bool overLink = (modifiers & Qt::ControlModifier) && viewport()->rect().contains(mouse_)
        && !anchorAt(mouse_).isEmpty();
    viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void TWPRichText::mousePressEvent(QMouseEvent *event)
{
    // Ctrl+click on a link opens it; a plain click edits the text as usual.
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        pressedLink_ = anchorAt(event->position().toPoint());
        if (!pressedLink_.isEmpty()) {
            event->accept();
            return;
        }
    }
    QTextEdit::mousePressEvent(event);
}

void TWPRichText::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressedLink_.isEmpty() && event->button() == Qt::LeftButton) {
        const QString link = pressedLink_;
        pressedLink_.clear();
        if (anchorAt(event->position().toPoint()) == link) {
            QUrl url(link);
            if (url.scheme().isEmpty())
                url = QUrl::fromUserInput(link); // www.example.org
            OpenWebAddress(url.toString());
        }
        event->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void TWPRichText::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    mouse_ = event->position().toPoint();
    UpdateLinkCursor(event->modifiers());
}

void TWPRichText::leaveEvent(QEvent *event)
{
    mouse_ = QPoint(-1, -1);
    QTextEdit::leaveEvent(event);
}

bool TWPRichText::InsertPage(const QByteArray &rtf, const std::function<void(QTextDocument *)> &fill)
{
    QTextDocument page;
    RtfReader reader;
    if (!reader.Read(rtf, &page)) {
        error_ = reader.ErrorString();
        return false;
    }
    if (fill)
        fill(&page);
    textCursor().insertFragment(QTextDocumentFragment(&page));
    RtfPicture::AddResources(document());
    ensureCursorVisible();
    return true;
}

bool TWPRichText::InsertRtf(const QByteArray &rtf)
{
    QTextDocument pasted;
    if (rtf.isEmpty() || !RtfReader().Read(rtf, &pasted) || pasted.isEmpty())
        return false;
    textCursor().insertFragment(QTextDocumentFragment(&pasted));
    RtfPicture::AddResources(document());
    ensureCursorVisible();
    return true;
}

void TWPRichText::insertFromMimeData(const QMimeData *source)
{
    emit BeforePaste();
    if (isReadOnly())
        return;
    if (InsertRtf(source->hasFormat(RtfMime) ? source->data(RtfMime) : source->data(RtfMimeAlt)))
        return;
    if (source->hasHtml()) {
        // What a web browser copies: its formatted text, in the terms an
        // entry keeps (our RTF), so the page holds nothing it cannot save.
        QTextDocument html;
        html.setDefaultFont(currentCharFormat().font()); // for text that names no font
        html.setHtml(source->html());
        if (!html.isEmpty() && InsertRtf(RtfWriter().Write(&html)))
            return;
    }
    if (source->hasImage()) {
        InsertPicture(qvariant_cast<QImage>(source->imageData()));
        return;
    }
    if (source->hasText()) {
        textCursor().insertText(source->text(), currentCharFormat());
        ensureCursorVisible();
    }
}
