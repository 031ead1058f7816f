#include "richtext/WPPrintLayout.h"

#include "richtext/RtfFormat.h"
#include "richtext/RtfPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

// The resolution documents are laid out at when no device is set; a layout
// on a device scales its measures by the device's resolution over this one.
Q_GUI_EXPORT int qt_defaultDpiX();

namespace {

int TwipsToPixels(int twips, int dpi)
{
    return int(std::trunc(twips / 1440.0 * dpi));
}

// Gives every picture its size on paper: its twips, scaled down to the
// column when it is wider.
void FitPictures(QTextDocument *document, int columnPixels, int deviceDpi)
{
    const qreal layoutDpi = qt_defaultDpiX();
    const qreal columnLayout = columnPixels * layoutDpi / deviceDpi;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            RtfPicture::Data data;
            QSizeF size(image.width(), image.height());
            if (RtfPicture::DataOf(image, &data)) {
                const QSize twips = RtfPicture::SizeInTwips(data);
                size = QSizeF(twips.width() * layoutDpi / 1440.0, twips.height() * layoutDpi / 1440.0);
            }
            if (size.width() > columnLayout && size.width() > 0)
                size *= columnLayout / size.width();
            if (size.width() <= 0 || size.height() <= 0)
                continue;
            image.setWidth(size.width());
            image.setHeight(size.height());
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

// The editor keeps paragraph measures (indents, spacing, line heights,
// tab stops) in its layout units, pixels of a screen of
// RtfFormat::ScreenPixelsPerInch.  A layout on a device takes a block's
// indents (left, right, first line) in the device's own pixels, but scales
// the space above and below, line heights and tab positions itself from
// pixels of the default resolution to the device's.  On paper all of them
// take their true size.
void MeasuresToPaper(QTextDocument *document, int deviceDpi)
{
    const qreal indents = deviceDpi / qreal(RtfFormat::ScreenPixelsPerInch);
    const qreal scaled = qt_defaultDpiX() / qreal(RtfFormat::ScreenPixelsPerInch);
    QTextCursor cursor(document);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * indents);
        format.setRightMargin(format.rightMargin() * indents);
        format.setTextIndent(format.textIndent() * indents);
        format.setTopMargin(format.topMargin() * scaled);
        format.setBottomMargin(format.bottomMargin() * scaled);
        const int type = format.lineHeightType();
        if (type == QTextBlockFormat::MinimumHeight || type == QTextBlockFormat::FixedHeight
            || type == QTextBlockFormat::LineDistanceHeight)
            format.setLineHeight(format.lineHeight() * scaled, type);
        QList<QTextOption::Tab> tabs = format.tabPositions();
        for (QTextOption::Tab &tab : tabs)
            tab.position *= scaled;
        format.setTabPositions(tabs);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(option.tabStopDistance() * scaled);
    document->setDefaultTextOption(option);
}

} // namespace

TWPPrintLayout::TWPPrintLayout(const TWPRichText &editor, QPaintDevice *device)
{
    const TWPPageSetup page = editor.PageSetup();
    width_ = qMax(1, TwipsToPixels(page.PageWidth - page.LeftMargin - page.RightMargin,
                                   device->logicalDpiX()));
    document_.reset(editor.document()->clone());
    RtfPicture::AddResources(document_.get());
    document_->setDocumentMargin(0);
    MeasuresToPaper(document_.get(), device->logicalDpiX());
    document_->documentLayout()->setPaintDevice(device);
    FitPictures(document_.get(), width_, device->logicalDpiX());
    document_->setTextWidth(width_);
    end_ = document_->documentLayout()->documentSize().height();

    qreal previousBottom = 0;
    bool breakAfter = false;
    QAbstractTextDocumentLayout *documentLayout = document_->documentLayout();
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        // On the page: a table cell's paragraphs lie where its table does.
        const qreal y = documentLayout->blockBoundingRect(block).top() - layout->boundingRect().top();
        const auto policy = block.blockFormat().pageBreakPolicy();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The cells of a table's row stand side by side: a line that
            // ends above the lines counted so far is painted with them.
            if (!tops_.isEmpty() && y + line.y() + line.height() <= previousBottom)
                continue;
            // The space above a paragraph belongs to its first line.
            tops_.append(i == 0 || y + line.y() < previousBottom ? previousBottom : y + line.y());
            pageBreaks_.append(i == 0 && (breakAfter || (policy & QTextFormat::PageBreak_AlwaysBefore)));
            previousBottom = y + line.y() + line.height();
        }
        breakAfter = policy & QTextFormat::PageBreak_AlwaysAfter;
    }
    end_ = qMax(end_, previousBottom);
}

TWPPrintLayout::~TWPPrintLayout() = default;

int TWPPrintLayout::PaintLines(QPainter *painter, int fromLine, const QRect &rect, int mode,
                               bool stopAtPageBreak) const
{
    const int count = LineCount();
    if (fromLine < 0 || fromLine >= count)
        return 0;
    const qreal top = tops_[fromLine];
    int line = fromLine;
    qreal bottom = top;
    while (line < count) {
        if (line > fromLine && stopAtPageBreak && pageBreaks_[line])
            break;
        const qreal lineBottom = line + 1 < count ? tops_[line + 1] : end_;
        if (line > fromLine && lineBottom - top > rect.height())
            break;
        bottom = lineBottom;
        ++line;
    }
    if (mode == Paint && painter) {
        painter->save();
        painter->translate(rect.x(), rect.y() - top);
        // Half a pixel inside the lines' edges, so that the lines just above
        // and below are left out and not merely clipped away.
        document_->drawContents(painter, QRectF(0, top + 0.5, width_, bottom - top - 1));
        painter->restore();
    }
    return line < count ? line : 0;
}

bool PrintAllPages(const TWPRichText &editor, QPainter *painter, const QPoint &paperOrigin,
                   const std::function<bool()> &newPage, const TWPPageEvent &header,
                   const TWPPageEvent &footer)
{
    QPaintDevice *device = painter->device();
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    const TWPPageSetup page = editor.PageSetup();
    const int left = paperOrigin.x() + TwipsToPixels(page.LeftMargin, dpiX);
    const int right = paperOrigin.x() + TwipsToPixels(page.PageWidth - page.RightMargin, dpiX);
    const int top = paperOrigin.y() + TwipsToPixels(page.TopMargin, dpiY);
    const int bottom = paperOrigin.y() + TwipsToPixels(page.PageHeight - page.BottomMargin, dpiY);
    const QRect body(left, top, qMax(1, right - left), qMax(1, bottom - top));
    // The header takes the 450 twips above the text, the footer the 360
    // below it, as far as the margins allow.
    const int headerHeight = qMin(TwipsToPixels(450, dpiY), top - paperOrigin.y());
    const int footerHeight = qMin(TwipsToPixels(360, dpiY), TwipsToPixels(page.BottomMargin, dpiY));
    const QRect headerArea(left, top - headerHeight, body.width(), headerHeight);
    const QRect footerArea(left, body.bottom() + 1, body.width(), footerHeight);

    const TWPPrintLayout layout(editor, device);
    int line = 0;
    int pageNumber = 1;
    for (;;) {
        if (header)
            header(painter, headerArea, pageNumber);
        line = layout.PaintLines(painter, line, body, TWPPrintLayout::Paint, true);
        if (footer)
            footer(painter, footerArea, pageNumber);
        if (line == 0)
            return true;
        if (!newPage())
            return false;
        ++pageNumber;
    }
}
