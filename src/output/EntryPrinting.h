#pragma once

#include "richtext/WPRichText.h"
#include "store/DiaryKey.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QPrinter;
class TWPRichText;

// What the printing reads of the printer, in printer pixels.
struct PrinterMeasures
{
    int dpiX = 0, dpiY = 0;       // pixels per inch
    int PW = 0, PH = 0;           // the printable area
    int offX = 0, offY = 0;       // from the paper's left and top edge to the printable area
    int TruePageWidth = 0;        // the paper
    int TruePageHeight = 0;

    static PrinterMeasures Of(QPrinter *printer);
};

// The page margins of printing, in inches.
struct PrintMargins
{
    double Top = 1.0, Left = 1.0, Right = 1.0, Bottom = 1.0;
};

// Separate printing: the printer's paper with room for the header and the
// footer.
TWPPageSetup SeparatePageSetup(const PrinterMeasures &m, const PrintMargins &margins);

// Merged printing: the column in printer pixels, relative to the printable
// area, and the editor page that is that column.
struct MergedMeasures
{
    int topPx = 0, bottomPx = 0, leftPx = 0, rightPx = 0;
    int colW = 0, Ymax = 0;
    int q = 0, half = 0;            // a quarter and half an inch, down the page
    TWPPageSetup Column;            // margins 0, the column's width and height
};
MergedMeasures ComputeMergedMeasures(const PrinterMeasures &m, const PrintMargins &margins);

// Prints the entries of a range of dates, each on pages of its own or
// merged one after the other, onto a printer.  The printing status window
// drives it; the tests drive it with a printer that writes PDF.
class TEntryPrinting
{
    Q_DECLARE_TR_FUNCTIONS(TEntryPrinting)

public:
    enum class Result { Completed, Cancelled, Error };

    // The two editors the entries pass through: AllPurpose holds what is
    // printed, Loader reads an entry for merged printing.
    TWPRichText *AllPurpose = nullptr;
    TWPRichText *Loader = nullptr;

    QPrinter *Printer = nullptr;
    QDate FromDate;
    QDate ToDate;
    bool Merged = false;
    DiaryKey Password;            // the entry files' key
    PrintMargins Margins;
    // Separate printing makes one print job per entry; into a file (PDF)
    // all entries go into the one file, each starting on a new page.
    bool OneJob = false;
    // Called before each print job of separate printing starts (the number
    // counts from 1), so that a file printer can be given a name per job.
    std::function<void(int job)> BeforeJob;
    // Called after each date of the range (printed or not); true asks to
    // stop.  It is where the status is shown and window messages let through.
    std::function<bool(const QDate &date)> AfterDate;
    // Separate printing: an entry that could not be printed, with the reason.
    QString ErrorText;
    // Entries of the range that could not be read (damaged, altered, under
    // another key), each with its file and the reason; they are left out of
    // the pages.
    mutable QStringList Unreadable;

    Result PrintEntriesSeperate();
    Result PrintEntriesMerged();

    // The page decoration of separate printing.
    QString PageHeading;
    void PrintHeader(QPainter *painter, const QRect &area) const;
    void PrintFooter(QPainter *painter, const QRect &area) const;

    // Pages started so far, over all jobs.
    int PagesPrinted = 0;

private:
    // Reads the date's entry into the editor; false when there is no entry
    // or it is empty.
    bool ReadEntry(const QDate &date, TWPRichText *editor) const;
};
