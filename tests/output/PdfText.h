#pragma once

// Reading back printed PDF files with poppler's pdftotext and pdfinfo.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString RunPoppler(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, its white space folded to single spaces.
inline QStringList PdfPageTexts(const QString &file)
{
    QStringList pages = RunPoppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty())
        pages.removeLast(); // after the last page's form feed
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

inline int PdfPageCount(const QString &file)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(RunPoppler(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The words of the pages with their boxes in points from the paper's top
// left corner.
struct PdfWord
{
    int page = 0; // from 1
    QRectF box;
    QString text;
};

inline QList<PdfWord> PdfWords(const QString &file)
{
    const QString html = RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file,
                                                                 QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        PdfWord word;
        word.page = page;
        word.box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        word.text = m.captured(5);
        words.append(word);
    }
    return words;
}

// The darkest grey (0 black to 255 white) of the longest horizontal rule in
// the top quarter of each page, rendered at 100 dpi: the rule under a page's
// heading.  -1 for a page without one.
inline QList<int> PdfHeadingRuleGreys(const QString &file, const QString &workFolder)
{
    QList<int> greys;
    const QString prefix = workFolder + QStringLiteral("/rule");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"), file, prefix});
    if (!render.waitForFinished(60000))
        return greys;
    for (int page = 1;; ++page) {
        QImage image;
        for (const QString &name : {QStringLiteral("%1-%2.pgm").arg(prefix).arg(page),
                                    QStringLiteral("%1-%2.pgm").arg(prefix).arg(page, 2, 10, QLatin1Char('0'))}) {
            if (image.load(name))
                break;
        }
        if (image.isNull())
            return greys;
        image = image.convertToFormat(QImage::Format_Grayscale8);
        int best = -1, bestLength = 0;
        for (int y = 0; y < image.height() / 4; ++y) {
            const uchar *row = image.constScanLine(y);
            int length = 0, darkest = 255;
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] < 250) {
                    ++length;
                    darkest = qMin(darkest, int(row[x]));
                }
            }
            if (length > bestLength && length > image.width() / 2) {
                bestLength = length;
                best = darkest;
            }
        }
        greys << best;
    }
}
