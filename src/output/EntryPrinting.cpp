/*
 * Prints the diary entries of a date range onto a printer, either each entry on pages of its own
 * with a heading and rules, or merged one after another down a single column. PrinterMeasures::Of
 * reads the printer's resolution, printable area and offsets; SeparatePageSetup and
 * ComputeMergedMeasures turn these and the inch margins into twips (1440 per inch) for the editor
 * and into printer pixels for placing text. Both print loops walk the dates, load each entry
 * through ReadEntry, begin the painter only at the first entry with something to print, count
 * pages in PagesPrinted and call AfterDate after every date so the caller can cancel. Entries that
 * cannot be read are listed in Unreadable and skipped.
 */
#include "output/EntryPrinting.h"

#include "base/DateFormats.h"
#include "richtext/WPPrintLayout.h"
#include "store/EntryFiles.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

// Truncates toward zero, so a negative value moves up: -2.7 gives -2.
int Trunc(double value)
{
    return int(std::trunc(value));
}

} // namespace

PrinterMeasures PrinterMeasures::Of(QPrinter *printer)
{
    PrinterMeasures m;
    m.dpiX = printer->logicalDpiX();
    m.dpiY = printer->logicalDpiY();
    m.PW = printer->width();
    m.PH = printer->height();
    // Both rectangles are in device pixels, so their differences are the printer's unprintable
    // edges.
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    m.offX = qRound(page.left() - paper.left());
    m.offY = qRound(page.top() - paper.top());
    const int paperWidth = qRound(paper.width());
    const int paperHeight = qRound(paper.height());
    // A printer that reports no paper size is taken to have equal unprintable edges on both sides.
    m.TruePageWidth = paperWidth > 0 ? paperWidth : m.PW + 2 * m.offX;
    m.TruePageHeight = paperHeight > 0 ? paperHeight : m.PH + 2 * m.offY;
    return m;
}

TWPPageSetup SeparatePageSetup(const PrinterMeasures &m, const PrintMargins &margins)
{
    TWPPageSetup page;
    // Example: 5100 px at 600 dpi is 8.5 in, 12240 twips.
    page.PageWidth = Trunc(double(m.TruePageWidth) / m.dpiX * 1440);
    page.PageHeight = Trunc(double(m.TruePageHeight) / m.dpiY * 1440);
    page.LeftMargin = Trunc(margins.Left * 1440);
    page.RightMargin = Trunc(margins.Right * 1440);
    // A 1 in top margin becomes 1.3125 × 1440 = 1890 twips, leaving room above the text for the
    // heading.
    page.TopMargin = Trunc((margins.Top + 0.3125) * 1440);
    page.BottomMargin = Trunc((margins.Bottom + 0.25) * 1440);
    return page;
}

MergedMeasures ComputeMergedMeasures(const PrinterMeasures &m, const PrintMargins &margins)
{
    MergedMeasures mm;
    // Margins count from the paper's edge, so the unprintable offset is taken off to measure from
    // the printable area: 1 in at 600 dpi with offY 50 gives 550 px.
    mm.topPx = Trunc(m.dpiY * margins.Top) - m.offY;
    mm.bottomPx = Trunc(m.dpiY * margins.Bottom) - m.offY;
    mm.leftPx = Trunc(m.dpiX * margins.Left) - m.offX;
    mm.rightPx = Trunc(m.dpiX * margins.Right) - m.offX;
    mm.colW = m.PW - mm.leftPx - mm.rightPx;
    mm.Ymax = m.PH - mm.bottomPx;
    // q is the step by which an entry's bottom is fitted and the gap between entries; half is the
    // least room worth starting an entry in.
    mm.q = m.dpiY / 4;
    mm.half = m.dpiY / 2;
    mm.Column.LeftMargin = mm.Column.RightMargin = 0;
    mm.Column.TopMargin = mm.Column.BottomMargin = 0;
    // Each part is truncated on its own, so the column's twip width can fall a twip or two short
    // of the pixel width converted whole.
    mm.Column.PageWidth = Trunc(double(m.PW) / m.dpiX * 1440) - Trunc(double(mm.leftPx) / m.dpiX * 1440)
        - Trunc(double(mm.rightPx) / m.dpiX * 1440);
    mm.Column.PageHeight = Trunc(double(m.PH) / m.dpiY * 1440) - Trunc(double(mm.topPx) / m.dpiY * 1440)
        - Trunc(double(mm.bottomPx) / m.dpiY * 1440);
    return mm;
}

bool TEntryPrinting::ReadEntry(const QDate &date, TWPRichText *editor) const
{
    if (!EntryFileExists(date))
        return false;
    QByteArray plain;
    QString error;
    // Password deciphers the file; a failure goes into Unreadable with its reason (mutable because
    // ReadEntry is const).
    if (!ReadEntryFile(EntryFileName(date), Password, &plain, &error)) {
        Unreadable << error;
        return false;
    }
    // Cleared before loading so nothing of the previous entry is left in the editor.
    editor->Clear();
    if (!editor->LoadFromBytes(plain)) {
        Unreadable << tr("%1 cannot be read: %2").arg(EntryFileName(date), editor->ErrorString());
        return false;
    }
    // An entry that loads but holds nothing counts as no entry and prints no page.
    return !editor->IsEmpty();
}

namespace {
// The rules above and below the text: a point wide at any resolution, so
// that every page draws them alike in solid black (a one-dot line of a
// fine printer is a hairline a viewer shows grey, or not at all).
QPen RulePen(const QPaintDevice *device)
{
    // Example: 600 dpi gives an 8 px pen, about one point; below 144 dpi it stays 1 px.
    return QPen(Qt::black, qMax(1, device->logicalDpiY() / 72), Qt::SolidLine, Qt::FlatCap);
}
} // namespace

void TEntryPrinting::PrintHeader(QPainter *painter, const QRect &area) const
{
    // save and restore keep the rule pen and the heading font from reaching the body drawn next.
    painter->save();
    painter->setPen(RulePen(painter->device()));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    font.setItalic(true);
    painter->setFont(font);
    // The heading's baseline sits halfway down the area; the rule three quarters down.
    painter->drawText(QPoint(area.x(), Trunc(area.y() + area.height() * 0.5)), PageHeading);
    const int y = area.y() + area.height() - area.height() / 4;
    painter->drawLine(area.x(), y, area.x() + area.width(), y);
    painter->restore();
}

void TEntryPrinting::PrintFooter(QPainter *painter, const QRect &area) const
{
    painter->save();
    painter->setPen(RulePen(painter->device()));
    // The footer rule lies a quarter inch below the top of the footer area.
    const int y = area.y() + Trunc(painter->device()->logicalDpiY() * 0.25);
    painter->drawLine(area.x(), y, area.x() + area.width(), y);
    painter->restore();
}

TEntryPrinting::Result TEntryPrinting::PrintEntriesSeperate()
{
    const PrinterMeasures m = PrinterMeasures::Of(Printer);
    QPainter painter;
    int jobs = 0;
    // Handed to PrintAllPages too, so pages started inside one long entry are counted.
    auto newPage = [this] {
        if (!Printer->newPage())
            return false;
        ++PagesPrinted;
        return true;
    };
    auto fail = [&](const QString &text) {
        ErrorText = text;
        if (painter.isActive())
            painter.end();
        return Result::Error;
    };
    for (QDate date = FromDate; date.isValid() && date <= ToDate; date = date.addDays(1)) {
        if (ReadEntry(date, AllPurpose)) {
            // The same heading as merged pages and the page on screen give the date.
            PageHeading = FormatDate(HeadingDateFormat(), date);
            AllPurpose->SetPageSetup(SeparatePageSetup(m, Margins));
            // An inactive painter means the first entry, or that the previous job ended; a new job
            // then begins, BeforeJob gets its number from 1, and begin starts its first page.
            if (!painter.isActive()) {
                if (BeforeJob)
                    BeforeJob(++jobs);
                if (!painter.begin(Printer))
                    return fail(tr("The printer could not start printing."));
                ++PagesPrinted;
            } else if (!newPage()) {
                return fail(tr("The printer could not start a new page."));
            }
            const bool printed = PrintAllPages(
                *AllPurpose, &painter, QPoint(-m.offX, -m.offY), newPage,
                [this](QPainter *p, const QRect &area, int) { PrintHeader(p, area); },
                [this](QPainter *p, const QRect &area, int) { PrintFooter(p, area); });
            if (!printed)
                return fail(tr("The printer could not start a new page."));
            // Without OneJob, ending the painter closes this entry's job, so each entry is a job
            // of its own.
            if (!OneJob)
                painter.end();
        }
        // AfterDate runs after every date, also those with no entry.
        if (AfterDate && AfterDate(date)) {
            // The entries sent so far are complete jobs.
            if (painter.isActive())
                painter.end();
            return Result::Cancelled;
        }
    }
    if (painter.isActive())
        painter.end();
    return Result::Completed;
}

TEntryPrinting::Result TEntryPrinting::PrintEntriesMerged()
{
    const PrinterMeasures m = PrinterMeasures::Of(Printer);
    const MergedMeasures mm = ComputeMergedMeasures(m, Margins);
    QPainter painter;
    // Y is the top of the free space on the current page, in pixels down from the printable area.
    int Y = mm.topPx;
    bool newPageNeeded = false;

    // Begins the job on first use, otherwise ejects the page; either way the free space starts
    // again at the top margin.
    auto startPage = [&] {
        if (!painter.isActive()) {
            // The job starts with the first entry that has something to
            // print, so an empty range prints no page at all.
            if (!painter.begin(Printer))
                return false;
        } else if (!Printer->newPage()) {
            return false;
        }
        ++PagesPrinted;
        Y = mm.topPx;
        return true;
    };
    auto failed = [&] {
        if (painter.isActive())
            painter.end();
        return Result::Error;
    };

    TWPParagraphValues headingValues;
    headingValues.SpaceAfter = 90;
    for (QDate date = FromDate; date.isValid() && date <= ToDate; date = date.addDays(1)) {
        if (ReadEntry(date, Loader)) {
            // AllPurpose is rebuilt for each entry: Loader's tables, the column as page, the dated
            // heading paragraph, then Loader's text.
            AllPurpose->Clear();
            AllPurpose->TakeOverTables(*Loader);
            AllPurpose->SetPageSetup(mm.Column);
            TWPCharAttr heading;
            heading.Font = AllPurpose->FontIndex(QStringLiteral("Arial"));
            heading.Size = 10;
            heading.Style = TWPCharAttr::Bold | TWPCharAttr::Italic | TWPCharAttr::Underline;
            heading.Color = 0;
            AllPurpose->FillFirstParagraph(FormatDate(HeadingDateFormat(), date),
                                           heading, headingValues);
            AllPurpose->FastAppendText(*Loader);

            // A new page comes before the entry when no job has begun yet, or when the previous
            // entry left less than half an inch.
            if ((!painter.isActive() || newPageNeeded) && !startPage())
                return failed();
            const TWPPrintLayout layout(*AllPurpose, Printer);
            // The bottom of what the remaining lines take on this page, in
            // quarter inches up from the lowest line of the page.
            auto fitEntry = [&](int line) {
                // B starts at the page bottom and rises by quarter inches while the remaining
                // lines still fit above B - q. Example: Y 1000, q 150, an entry 400 px high: B
                // stops at 1500, the last bottom that still holds it.
                int B = mm.Ymax;
                while (layout.PaintLines(nullptr, line, QRect(mm.leftPx, Y, mm.colW, B - mm.q - Y),
                                         TWPPrintLayout::MeasureOnly) == 0
                       && Y + mm.q < B)
                    B -= mm.q;
                return B;
            };
            int B = fitEntry(0);
            // Paints what fits above B and returns the first line left over, 0 once the whole
            // entry is down.
            int line = layout.PaintLines(&painter, 0, QRect(mm.leftPx, Y, mm.colW, B - Y),
                                         TWPPrintLayout::Paint);
            while (line > 0) {
                // Lines left over go on at the top of a new page, with their bottom fitted again.
                if (!startPage())
                    return failed();
                B = fitEntry(line);
                line = layout.PaintLines(&painter, line, QRect(mm.leftPx, Y, mm.colW, B - Y),
                                         TWPPrintLayout::Paint);
            }
            // The next entry starts a quarter inch below this one's bottom.
            Y = B + mm.q;
            // The new page is only started by the next entry with something to print, so the last
            // entry never leaves a blank page.
            newPageNeeded = Y + mm.half > mm.Ymax;
        }
        if (AfterDate && AfterDate(date)) {
            if (painter.isActive()) {
                // The whole job goes; a printer that writes a file cannot
                // take back what it wrote, so the file goes instead.
                const bool aborted = Printer->abort();
                painter.end();
                if (!aborted && !Printer->outputFileName().isEmpty())
                    QFile::remove(Printer->outputFileName());
            }
            return Result::Cancelled;
        }
    }
    // A failing end is an Error; ErrorText belongs to separate printing and is not set here.
    if (painter.isActive() && !painter.end())
        return Result::Error;
    return Result::Completed;
}
