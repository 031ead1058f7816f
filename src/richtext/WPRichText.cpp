/*
 * Rich-text editor built on QTextEdit. It works with a fixed table of 16 colours and a font table
 * kept in order of first use. It loads RTF or decoded plain text and saves RTF. The loading_ flag
 * keeps contentsChange from reporting while Clear or LoadFromBytes rebuild the document; each of
 * them emits Changed once at its end instead. Formatting typed on an empty paragraph goes through
 * ApplyCharFormatToEmptyPage, which sets both the paragraph mark and the current format.
 * TWPCharAttr values map to and from character formats through indexes into the font and colour
 * tables.
 */
#include "richtext/WPRichText.h"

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

namespace {

QFont DefaultFont()
{
    return QFont(QStringLiteral("Arial"), 8);
}

// Font names longer than this are cut before they are stored or compared, so two names that differ
// only after the 31st character share one table entry.
constexpr int MaxFontName = 31;

QString FamilyOf(const QTextCharFormat &format)
{
    // The first entry of the family list wins; the single-family property is the fallback. The
    // result is empty when neither is set.
    QString family = format.fontFamilies().toStringList().value(0);
    if (family.isEmpty() && format.hasProperty(QTextFormat::FontFamily))
        family = format.stringProperty(QTextFormat::FontFamily);
    return family;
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
    // Runs after the default font is set, because the default character format it applies uses the
    // same font.
    StartEmptyPage();
    // The hand over a link while Ctrl is held needs the mouse's moves.
    viewport()->setMouseTracking(true);

    connect(document(), &QTextDocument::contentsChange, this, &TWPRichText::OnContentsChange);
}

const QList<QColor> &TWPRichText::ColorTable()
{
    // The order matches the names in ColorName. Entry 0, black, is the fallback of ColorOf and
    // ColorIndexOf.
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
    static const char *const names[16] = {
        QT_TR_NOOP("Black"), QT_TR_NOOP("Maroon"), QT_TR_NOOP("Green"),   QT_TR_NOOP("Olive"),
        QT_TR_NOOP("Navy"),  QT_TR_NOOP("Purple"), QT_TR_NOOP("Teal"),    QT_TR_NOOP("Gray"),
        QT_TR_NOOP("Silver"), QT_TR_NOOP("Red"),   QT_TR_NOOP("Lime"),    QT_TR_NOOP("Yellow"),
        QT_TR_NOOP("Blue"),  QT_TR_NOOP("Fuchsia"), QT_TR_NOOP("Aqua"),   QT_TR_NOOP("White")};
    // QT_TR_NOOP only marks the names for translation; tr translates them when called. An index
    // outside 0..15 gives an empty string.
    return index >= 0 && index < 16 ? tr(names[index]) : QString();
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
    // A length of 1 is just the paragraph separator, so only an empty paragraph gets the mark
    // format. Elsewhere only the current format is set.
    if (cursor.block().length() <= 1) {
        // On a page without text and without history this is how the page
        // starts, not a step the user can undo.
        QTextDocument *doc = document();
        // Undo is switched off only when it was on, and switched back on right after, so the
        // stacks stay empty.
        const bool start = IsEmpty() && !doc->isUndoAvailable() && !doc->isRedoAvailable()
            && doc->isUndoRedoEnabled();
        if (start)
            doc->setUndoRedoEnabled(false);
        cursor.setBlockCharFormat(format);
        if (start)
            doc->setUndoRedoEnabled(true);
    }
    // setCurrentCharFormat replaces the current format rather than merging into it, so properties
    // absent from format fall back to the document's defaults.
    setCurrentCharFormat(format);
}

void TWPRichText::StartEmptyPage()
{
    RtfFormat::SetDefaultTab(document(), RtfFormat::DefaultTabTwips);
    ApplyCharFormatToEmptyPage(DefaultCharFormat());
    // The second call replaces the default format rather than adding to it. A format without
    // properties is skipped, leaving the default in place.
    if (!emptyPageFormat_.properties().isEmpty())
        ApplyCharFormatToEmptyPage(emptyPageFormat_);
}

// The format takes effect at the next StartEmptyPage, that is on Clear or a plain-text load.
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
        // Any weight from DemiBold up counts as bold. Example: weight 600 toggles to Normal, and
        // 400 toggles to Bold.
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
        // An unknown bit changes nothing.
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
    // When the reader fails, its message is kept, but the font table, caret and Changed signal are
    // still handled, and the result is false.
    if (RtfReader::LooksLikeRtf(bytes)) {
        RtfReader reader;
        ok = reader.Read(bytes, doc);
        if (!ok)
            error_ = reader.ErrorString();
    } else {
        doc->clear();
        StartEmptyPage();
        QTextCursor cursor(doc);
        // Plain text gets the default format, not the empty-page format.
        cursor.insertText(DecodePlainText(bytes), DefaultCharFormat());
    }
    // The table is rebuilt from the text just loaded.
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
    // On an open or read failure, error_ is set and the document is left untouched, with no
    // Changed signal.
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = tr("Cannot read %1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error_ = tr("Cannot read %1: %2").arg(fileName, file.errorString());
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
    // Empty means a single paragraph that holds only its separator.
    return doc->blockCount() == 1 && doc->firstBlock().length() <= 1;
}

void TWPRichText::SetCurrentFont(const QString &family, int pointSize, bool bold, bool italic,
                                 bool underline, const QColor &color)
{
    QTextCharFormat format;
    // Every attribute but strike-out and colour is set explicitly. Colour is set only when valid.
    // Because the format replaces the current one, strike-out is cleared.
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
    // Text fragments are scanned before each paragraph's mark. Duplicates are found
    // case-insensitively, and the first spelling stays: "Arial" and then "arial" gives one entry,
    // "Arial".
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

// An unknown name is appended. Example: with the table {Arial}, "Times" is appended and gets 1.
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
    // An index out of range gives an empty name.
    return fontTable_.value(index);
}

QColor TWPRichText::ColorOf(int index)
{
    // An index out of range gives black.
    return ColorTable().value(index, ColorTable().first());
}

int TWPRichText::ColorIndexOf(const QColor &color)
{
    // The loop does not stop at a match, so the last match wins. A colour not in the table, such
    // as (1,2,3), maps to 0, black.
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
    // A format without a family takes the document's default family.
    if (family.isEmpty())
        family = document()->defaultFont().family();
    // FontIndex may append the family, hence the cast in a const method.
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
    // Without a brush the foreground was never set, and index 0 is used.
    attr.Color = format.foreground().style() == Qt::NoBrush
        ? 0 : ColorIndexOf(format.foreground().color());
    return attr;
}

QTextCharFormat TWPRichText::CharFormatOf(const TWPCharAttr &attr) const
{
    QTextCharFormat format;
    const QString family = FontName(attr.Font);
    // An empty name (an index out of range) or a size of 0 or less leaves that property unset.
    // Style bits and colour are always written, so a missing bit clears its attribute.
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
    // A selection gets the format merged into it. Without one, the format is merged over the
    // current format and then applied as on an empty page.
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
    // The new paragraph copies the current paragraph's format, adding only the break-before
    // policy.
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
    // Without a screen, the editor's fixed screen resolution is used.
    const int ppi = screen ? qRound(screen->logicalDotsPerInch()) : RtfFormat::ScreenPixelsPerInch;
    const RtfPicture::Data data = RtfPicture::FromImage(image, widthTwips, heightTwips, ppi);
    QTextCursor cursor = textCursor();
    // The picture sits in the text's own font and size, and the text typed
    // after it keeps them.
    const QTextCharFormat around = cursor.charFormat();
    QTextImageFormat format = RtfPicture::Format(data, document());
    QTextCharFormat merged = around;
    merged.merge(format);
    // The picture is one object replacement character whose format carries the surrounding font
    // and size under the image properties.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), merged);
    setTextCursor(cursor);
    // Restoring the surrounding format keeps later typing from getting the image format.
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
    // The search always starts at position 0 with no flags, so it is case-insensitive and finds
    // the first occurrence every time, wherever the caret is.
    const QTextCursor found = document()->find(text, 0);
    if (found.isNull())
        return false;
    setTextCursor(found); // the caret at the end of the selection
    return true;
}

void TWPRichText::ShowFindDialog()
{
    // Each dialog is made once, on first use, as a child of the editor, and is shown again on
    // later calls. The second argument tells find (false) from replace (true).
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
