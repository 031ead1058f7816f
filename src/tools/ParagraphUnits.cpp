/*
 * Converts the paragraph dialog's box texts to twips and back, rounding exact halves to the even
 * whole number both ways. Showing uses NearestEven, which works exactly in 64-bit integers;
 * reading uses std::nearbyint on the floating-point product. Fixed2 and WholeNumber write with the
 * given locale's decimal point and negative sign and no group separators. TwipsOfBoxText reads
 * with group separators refused.
 */
#include "tools/ParagraphUnits.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace {

// The whole number nearest to numerator / denominator (denominator > 0),
// halves to the even one; exact, without a detour through floating point.
qint64 NearestEven(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    // C++ division truncates toward zero, so a negative remainder is moved up by one denominator.
    // For -5 / 2 that gives quotient -3 and remainder 1 instead of -2 and -1.
    if (remainder < 0) { // make it floor division
        remainder += denominator;
        --quotient;
    }
    const qint64 twice = 2 * remainder;
    // Above half rounds up; exactly half rounds up only from an odd quotient. 5 / 2 stays 2, 7 / 2
    // becomes 4, and -5 / 2 comes out at -2.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// Hundredths as a number with two decimals, without group separators.
QString Fixed2(qint64 hundredths, const QLocale &locale)
{
    // Digits come from the magnitude and the sign is prepended, so -5 hundredths reads "-0.05"
    // instead of "0.-5".
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    QString text = QString::number(magnitude / 100) + locale.decimalPoint()
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (hundredths < 0)
        text.prepend(locale.negativeSign());
    return text;
}

QString WholeNumber(qint64 value, const QLocale &locale)
{
    QString text = QString::number(value < 0 ? -value : value);
    if (value < 0)
        text.prepend(locale.negativeSign());
    return text;
}

} // namespace

ParagraphUnit IndentUnitOfText(const QString &text)
{
    if (text.compare(QLatin1String("Inch"), Qt::CaseInsensitive) == 0)
        return ParagraphUnit::Inch;
    if (text.compare(QLatin1String("Cm"), Qt::CaseInsensitive) == 0)
        return ParagraphUnit::Cm;
    return ParagraphUnit::Twips;
}

QString BoxTextOfTwips(int twips, ParagraphUnit unit, const QLocale &locale)
{
    switch (unit) {
    case ParagraphUnit::Inch: // twips * 100 / 1440 hundredths of an inch
        // 720 twips gives 3600 / 72 = 50 hundredths, shown as "0.50".
        return Fixed2(NearestEven(qint64(twips) * 5, 72), locale);
    case ParagraphUnit::Cm: // twips * 100 / 566.929 hundredths of a centimetre
        // Scaled by 1000 to stay in integers. 567 twips gives 56700000 / 566929, about 100.01, so
        // "1.00".
        return Fixed2(NearestEven(qint64(twips) * 100000, 566929), locale);
    case ParagraphUnit::Points: // twips * 72 / 1440 points
        // 30 twips is 1.5 points and shows as 2; 50 twips is 2.5 points and also shows as 2.
        return WholeNumber(NearestEven(twips, 20), locale);
    case ParagraphUnit::Twips: break;
    }
    return WholeNumber(twips, locale);
}

bool TwipsOfBoxText(const QString &text, ParagraphUnit unit, const QLocale &locale, int *twips,
                    QString *error)
{
    double value = 0;
    // A blank or all-space text skips parsing and leaves value at 0.
    if (!text.trimmed().isEmpty()) {
        QLocale reader = locale;
        reader.setNumberOptions(QLocale::RejectGroupSeparator);
        bool ok = false;
        value = reader.toDouble(text, &ok);
        // Also refuses a parsed infinity or NaN.
        if (!ok || !std::isfinite(value)) {
            if (error)
                *error = QCoreApplication::translate("ParagraphUnits", "'%1' is not a valid floating point value").arg(text);
            return false;
        }
    }
    double factor = 1;
    switch (unit) {
    case ParagraphUnit::Inch: factor = 1440; break;
    case ParagraphUnit::Cm: factor = TwipsPerCm; break;
    case ParagraphUnit::Points: factor = 20; break; // 1440 / 72
    case ParagraphUnit::Twips: break;
    }
    // Rounding to nearest under the default mode: halves go to the even one.
    const double rounded = std::nearbyint(value * factor);
    // The test catches a product that overflowed to infinity as well as one merely beyond int's
    // range.
    if (!(rounded >= double(std::numeric_limits<int>::min())
          && rounded <= double(std::numeric_limits<int>::max()))) {
        if (error)
            *error = QCoreApplication::translate("ParagraphUnits", "Invalid floating point operation");
        return false;
    }
    *twips = int(rounded);
    return true;
}
