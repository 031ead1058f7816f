#pragma once

#include "richtext/WPRichText.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

// An editor's document laid out for paper: a copy of it whose lines break
// where they break on the device (a printer), in the width between the
// margins of the editor's page.  Pictures keep their size and are scaled
// down only when wider than that width.  Lines are numbered from 0 through
// the whole document.
class TWPPrintLayout
{
public:
    TWPPrintLayout(const TWPRichText &editor, QPaintDevice *device);
    ~TWPPrintLayout();
    TWPPrintLayout(const TWPPrintLayout &) = delete;
    TWPPrintLayout &operator=(const TWPPrintLayout &) = delete;

    int LineCount() const { return int(tops_.size()); }
    int Width() const { return width_; }

    enum Mode { MeasureOnly = 0, Paint = 1 };
    // Paints the lines from fromLine on into the rectangle (device pixels),
    // as many as fit below each other, or only measures them.  Returns the
    // number of the first line that did not fit, or 0 when no line is left.
    // The first line of the rectangle is painted even when it is taller than
    // the rectangle.  With stopAtPageBreak, a paragraph that starts a new
    // page ends the rectangle before it.
    int PaintLines(QPainter *painter, int fromLine, const QRect &rect, int mode,
                   bool stopAtPageBreak = false) const;

private:
    std::unique_ptr<QTextDocument> document_;
    QList<qreal> tops_;          // where each line's share of the page starts
    QList<bool> pageBreaks_;     // the line starts a paragraph on a new page
    qreal end_ = 0;              // the bottom of the last line
    int width_ = 0;
};

// The header and footer of a printed page: the painter on the page, the
// area in the top (header) or bottom (footer) margin that spans the width
// between the side margins, and the page number from 1.
using TWPPageEvent = std::function<void(QPainter *painter, const QRect &area, int pageNumber)>;

// Prints all pages of the editor's document with its page set-up onto the
// device the painter is active on; paperOrigin is where the paper's top left
// corner lies in the painter's coordinates (minus the printing offset).
// newPage starts every page after the first; when it fails, printing stops
// with false.  Header and footer are called on every page.
bool PrintAllPages(const TWPRichText &editor, QPainter *painter, const QPoint &paperOrigin,
                   const std::function<bool()> &newPage, const TWPPageEvent &header,
                   const TWPPageEvent &footer);
