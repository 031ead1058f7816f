/*
 * Finds the dates in earlier years that share a day's month and day and have an entry file, then
 * reads each under the key. DatesOnThisDay only checks which files exist; EntriesOnThisDay walks
 * its list, newest year first, keeps each entry's first non-empty lines and, when asked, its first
 * picture scaled down, and leaves out unreadable entries with their error.
 */
#include "output/OnThisDay.h"

#include "richtext/RtfPicture.h"
#include "richtext/RtfPlainText.h"
#include "richtext/RtfReader.h"
#include "store/EntryFiles.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

QString YearsAgoText(int years)
{
    return years == 1 ? QStringLiteral("1 year ago") : QStringLiteral("%1 years ago").arg(years);
}

QList<QDate> DatesOnThisDay(const QDate &day)
{
    QList<QDate> dates;
    if (!day.isValid())
        return dates;
    // The search stops at the year of EarliestEntryDate(day), and never goes below year 1.
    const int first = EarliestEntryDate(day).year();
    // The 28th of a year without a 29th also shows the 29ths.
    const bool withLeapDays = day.month() == 2 && day.day() == 28 && !QDate::isLeapYear(day.year());
    for (int year = day.year() - 1; year >= first && year >= 1; --year) {
        if (withLeapDays && QDate::isLeapYear(year) && EntryFileExists(QDate(year, 2, 29)))
            dates << QDate(year, 2, 29);
        const QDate same(year, day.month(), day.day());
        // For 29 February this is invalid in a common year, so only leap years' 29ths are found.
        if (same.isValid() && EntryFileExists(same))
            dates << same;
    }
    return dates;
}

namespace {

// The entry's first picture, made small.
QImage FirstPicture(const QByteArray &rtf)
{
    // Entries without a picture group are not parsed at all.
    if (!rtf.contains("\\pict"))
        return {};
    QTextDocument page;
    if (!RtfReader().Read(rtf, &page))
        return {};
    // The first image fragment whose data decodes to a non-null image wins; the rest are skipped.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            RtfPicture::Data data;
            if (!format.isImageFormat() || !RtfPicture::DataOf(format.toImageFormat(), &data))
                continue;
            const QImage image = RtfPicture::Image(data);
            if (image.isNull())
                continue;
            // Scaled within 48 by 48 keeping its shape, so 200 by 100 becomes 48 by 24; smaller
            // pictures stay as they are.
            return image.width() > OnThisDayPictureSide || image.height() > OnThisDayPictureSide
                ? image.scaled(OnThisDayPictureSide, OnThisDayPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : image;
        }
    return {};
}

} // namespace

QList<EarlierEntry> EntriesOnThisDay(const QDate &day, const DiaryKey &key, int lines, QStringList *errors,
                                     bool pictures)
{
    QList<EarlierEntry> entries;
    for (const QDate &date : DatesOnThisDay(day)) {
        QByteArray rtf;
        QString error;
        // An unreadable entry is skipped and its error kept when errors is not null.
        if (!ReadEntryFile(EntryFileName(date), key, &rtf, &error)) {
            if (errors)
                *errors << error;
            continue;
        }
        EarlierEntry entry;
        entry.date = date;
        entry.yearsAgo = day.year() - date.year();
        // True only for a 29 February listed on the 28th.
        entry.leapDay = date.day() != day.day();
        QStringList kept;
        const QString text = EntryReadableText(rtf);
        // Splits on the paragraph separator U+2029 as well as on newline.
        static const QRegularExpression lineEnd(QStringLiteral("[\u2029\n]"));
        for (const QString &line : text.split(lineEnd)) {
            // Blank lines are not counted; lines of 0 keeps none.
            if (kept.size() >= lines)
                break;
            if (!line.trimmed().isEmpty())
                kept << line.trimmed();
        }
        entry.beginning = kept.join(QLatin1Char('\n'));
        if (pictures)
            entry.picture = FirstPicture(rtf);
        entries << entry;
    }
    return entries;
}
