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

// The clipboard and dropped or inserted pages: RTF travels under its two
// MIME types, and a page inserted keeps its formatting.

namespace {

// The MIME types under which RTF travels on the clipboard.
const QString RtfMime = QStringLiteral("text/rtf");
const QString RtfMimeAlt = QStringLiteral("application/rtf");

} // namespace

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
