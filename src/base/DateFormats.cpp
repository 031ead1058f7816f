/*
 * Reads and writes dates in the picture letters of the older program. FromLocale turns a QLocale
 * into a DateFormatSettings, keeping Qt's date patterns and converting its time patterns.
 * settings() holds one shared copy, built from the default QLocale on first call; DateFormats
 * returns it and SetDateFormats replaces it. FormatDateTime runs a Formatter over that copy, and t
 * runs and five- or six-letter d runs recurse into its stored formats at most two levels deep. The
 * remaining functions read and write the eight-digit yyyymmdd text of entry names, with STOD
 * falling back to Today.
 */
#include "base/DateFormats.h"

#include "base/Clock.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Qt's locale patterns use the same letters for dates; times differ in the
// am/pm marker ("AP", "ap", "A", "a") and in "m" meaning minutes.
QString timeFromQtPattern(QString pattern)
{
    // Walks the Qt pattern once: quoted text becomes double-quoted text, am/pm markers become
    // AMPM, m (minutes) becomes n and the 24-hour H becomes h, so "HH:mm AP" becomes "hh:nn AMPM".
    QString out;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // An unclosed quote takes the rest of the pattern; setting i to the closing quote lets the
        // loop's ++i step past it.
        if (c == QLatin1Char('\'')) {
            const int end = pattern.indexOf(QLatin1Char('\''), i + 1);
            const int stop = end < 0 ? int(pattern.size()) : end;
            out += QLatin1Char('"') + pattern.mid(i + 1, stop - i - 1) + QLatin1Char('"');
            i = stop;
        } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
            // "AP" or "ap" counts as one marker; a lone A or a counts as one too.
            if (i + 1 < pattern.size() && pattern.at(i + 1).toLower() == QLatin1Char('p'))
                ++i;
            out += QStringLiteral("AMPM");
        } else if (c == QLatin1Char('m')) {
            out += QLatin1Char('n');
        } else if (c == QLatin1Char('H')) {
            // Formatter shows h as 12-hour only when the pattern has an am/pm marker, so a 24-hour
            // H maps to h.
            out += QLatin1Char('h');
        } else if (c == QLatin1Char('t')) {
            // time zone: not shown
        } else {
            out += c;
        }
    }
    // Trimming drops the blank that a removed time zone leaves behind, as in "h:mm t" giving
    // "h:nn".
    return out.trimmed();
}

// Returns the first character that is no letter, digit, listed letter, quote or blank: "d.M.yy"
// gives '.', while "d MMM yyyy" has none and gives the fallback.
QChar firstSeparator(const QString &format, const QString &letters, QChar fallback)
{
    for (const QChar c : format) {
        if (!c.isLetterOrNumber() && !letters.contains(c) && c != QLatin1Char('\'')
            && !c.isSpace())
            return c;
    }
    return fallback;
}

bool isYear(QChar c)
{
    return c == QLatin1Char('y') || c == QLatin1Char('Y');
}

// Counts the characters from 'from' whose lower case equals letter, so letter must be given in
// lower case; gives 0 at the end of s.
int runLength(const QString &s, int from, QChar letter)
{
    int n = 0;
    while (from + n < s.size() && s.at(from + n).toLower() == letter)
        ++n;
    return n;
}

// Pads to two digits; larger numbers keep all their digits.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Holds references to the settings and the moment, so both must outlive it; FormatDateTime uses it
// only as a temporary.
class Formatter
{
public:
    Formatter(const DateFormatSettings &s, const QDateTime &m) : s_(s), m_(m) {}

    // Each branch consumes its own characters and either continues or falls through to i += n.
    // depth counts nested t and ddddd expansions; at 2 they yield nothing, so a stored format that
    // names itself still ends.
    QString run(const QString &pattern, int depth = 0)
    {
        QString out;
        // Decided once for the whole pattern, so a marker written after the hour still makes the
        // hour 12-hour.
        const bool twelveHour = usesAmPm(pattern);
        // Set by an hour run and cleared only by d, m, y and n runs, so separators, quotes,
        // seconds and markers in between keep it set: in "h:mm" the mm are minutes.
        bool afterHour = false;
        int i = 0;
        while (i < pattern.size()) {
            const QChar c = pattern.at(i);
            const QChar lower = c.toLower();
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                const int end = pattern.indexOf(c, i + 1);
                const int stop = end < 0 ? int(pattern.size()) : end;
                out += pattern.mid(i + 1, stop - i - 1);
                i = stop + 1;
                continue;
            }
            // Markers are matched before letter runs, so the m of "am/pm" is never read as a
            // month.
            if (startsWithCi(pattern, i, QStringLiteral("am/pm"))) {
                out += amPm(QStringLiteral("am"), QStringLiteral("pm"), pattern.mid(i, 5));
                i += 5;
                continue;
            }
            if (startsWithCi(pattern, i, QStringLiteral("a/p"))) {
                out += amPm(QStringLiteral("a"), QStringLiteral("p"), pattern.mid(i, 3));
                i += 3;
                continue;
            }
            if (startsWithCi(pattern, i, QStringLiteral("ampm"))) {
                // This marker shows the settings' own texts as they stand, not cased after the
                // pattern.
                out += m_.time().hour() < 12 ? s_.TimeAMString : s_.TimePMString;
                i += 4;
                continue;
            }
            const int n = runLength(pattern, i, lower);
            switch (lower.unicode()) {
            case 'd':
                out += day(n, depth);
                afterHour = false;
                break;
            case 'm':
                // One or two m right after an hour are minutes; three or more stay a month name.
                if (afterHour && n <= 2)
                    out += n == 1 ? QString::number(m_.time().minute()) : twoDigits(m_.time().minute());
                else
                    out += month(n);
                afterHour = false;
                break;
            case 'y':
                // One or two y give the last two digits and three or more give four digits, so
                // 2024 shows as "24" or "2024".
                out += n <= 2 ? twoDigits(m_.date().year() % 100)
                              : QStringLiteral("%1").arg(m_.date().year(), 4, 10, QLatin1Char('0'));
                afterHour = false;
                break;
            case 'h': {
                int h = m_.time().hour();
                // Hours 0 and 12 both show as 12; hour 13 shows as 1.
                if (twelveHour) {
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                out += n == 1 ? QString::number(h) : twoDigits(h);
                afterHour = true;
                // At most two letters are consumed; in "hhh" the third letter starts a new
                // one-letter hour.
                i += qMin(n, 2);
                continue;
            }
            case 'n':
                out += n == 1 ? QString::number(m_.time().minute()) : twoDigits(m_.time().minute());
                afterHour = false;
                i += qMin(n, 2);
                continue;
            case 's':
                out += n == 1 ? QString::number(m_.time().second()) : twoDigits(m_.time().second());
                i += qMin(n, 2);
                continue;
            case 'z':
                // One or two z show the milliseconds unpadded but consume one letter, so at 5 ms
                // "zz" shows "55"; three or more show "005" and consume three letters.
                out += n < 3 ? QString::number(m_.time().msec())
                             : QStringLiteral("%1").arg(m_.time().msec(), 3, 10, QLatin1Char('0'));
                i += n < 3 ? 1 : 3;
                continue;
            // t gives the short time format and tt or longer the long one, formatted recursively;
            // only two letters are consumed.
            case 't':
                if (depth < 2)
                    out += run(n == 1 ? s_.ShortTimeFormat : s_.LongTimeFormat, depth + 1);
                i += qMin(n, 2);
                continue;
            // '/' and ':' become the settings' separators; any other character, unknown letters
            // included, is copied and consumed alone.
            default:
                if (c == QLatin1Char('/'))
                    out += s_.DateSeparator;
                else if (c == QLatin1Char(':'))
                    out += s_.TimeSeparator;
                else
                    out += c;
                i += 1;
                continue;
            }
            // Only d, m and y runs get here, and they consume the whole run, so "dddddddd" is one
            // run and shows the long date.
            i += n;
        }
        return out;
    }

private:
    static bool startsWithCi(const QString &s, int at, const QString &what)
    {
        return QStringView(s).mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
    }

    static bool usesAmPm(const QString &pattern)
    {
        const QString lower = pattern.toLower();
        return lower.contains(QStringLiteral("am/pm")) || lower.contains(QStringLiteral("a/p"))
            || lower.contains(QStringLiteral("ampm"));
    }

    // The case follows the letter written for the side shown: "AM/pm" gives "AM" at 9:00 and "pm"
    // at 15:00.
    QString amPm(const QString &am, const QString &pm, const QString &written) const
    {
        const bool morning = m_.time().hour() < 12;
        // The marker copies the case of the letters as written.
        const QString shown = morning ? am : pm;
        const QChar first = written.at(morning ? 0 : written.indexOf(QLatin1Char('/')) + 1);
        return first.isUpper() ? shown.toUpper() : shown;
    }

    // A run of 5 shows the short date format and 6 or more the long one; value() gives an empty
    // name when a list is too short.
    QString day(int n, int depth)
    {
        const QDate d = m_.date();
        const int weekday = d.dayOfWeek() % 7; // Sunday first
        switch (n) {
        case 1: return QString::number(d.day());
        case 2: return twoDigits(d.day());
        case 3: return s_.ShortDayNames.value(weekday);
        case 4: return s_.LongDayNames.value(weekday);
        case 5: return depth < 2 ? run(s_.ShortDateFormat, depth + 1) : QString();
        default: return depth < 2 ? run(s_.LongDateFormat, depth + 1) : QString();
        }
    }

    // Four or more letters give the long name; value() gives an empty name when a list is too
    // short.
    QString month(int n)
    {
        const int m = m_.date().month();
        switch (n) {
        case 1: return QString::number(m);
        case 2: return twoDigits(m);
        case 3: return s_.ShortMonthNames.value(m - 1);
        default: return s_.LongMonthNames.value(m - 1);
        }
    }

    const DateFormatSettings &s_;
    const QDateTime &m_;
};

// The one settings object shared by DateFormats, SetDateFormats and every formatting call, built
// from the default QLocale at the first call.
DateFormatSettings &settings()
{
    static DateFormatSettings current = DateFormatSettings::FromLocale(QLocale());
    return current;
}

} // namespace

// Qt's date patterns are kept as written because they share the letters; time patterns go through
// timeFromQtPattern.
DateFormatSettings DateFormatSettings::FromLocale(const QLocale &locale)
{
    DateFormatSettings s;
    s.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    s.LongDateFormat = locale.dateFormat(QLocale::LongFormat);
    s.ShortTimeFormat = timeFromQtPattern(locale.timeFormat(QLocale::ShortFormat));
    s.LongTimeFormat = timeFromQtPattern(locale.timeFormat(QLocale::LongFormat));
    // The separators are the first punctuation of the short formats, so "d.M.yy" sets '.'; a
    // format with none keeps '/' or ':'.
    s.DateSeparator = firstSeparator(s.ShortDateFormat, QStringLiteral("dMy"), QLatin1Char('/'));
    s.TimeSeparator = firstSeparator(s.ShortTimeFormat, QStringLiteral("hnsAMP"), QLatin1Char(':'));
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d;
        s.ShortDayNames << locale.dayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames << locale.dayName(qtDay, QLocale::LongFormat);
    }
    for (int m = 1; m <= 12; ++m) {
        s.ShortMonthNames << locale.monthName(m, QLocale::ShortFormat);
        s.LongMonthNames << locale.monthName(m, QLocale::LongFormat);
    }
    return s;
}

DateFormatSettings &DateFormats()
{
    return settings();
}

void SetDateFormats(const DateFormatSettings &s)
{
    settings() = s;
}

// Worked through: "M/d/yy" has one run of 2 at index 4, so the result is "M/d/yy" + "yy" =
// "M/d/yyyy"; "d.M" with '.' gives "d.M.YYYY".
QString WidenYearFormat(const QString &format, QChar dateSeparator)
{
    // Runs of year letters; the longest decides, the first of that length is
    // widened.
    int bestAt = -1;
    int bestLength = 0;
    for (int i = 0; i < format.size();) {
        if (!isYear(format.at(i))) {
            ++i;
            continue;
        }
        int n = 0;
        while (i + n < format.size() && isYear(format.at(i + n)))
            ++n;
        // Strictly longer, so among runs of equal length the first one is kept.
        if (n > bestLength) {
            bestLength = n;
            bestAt = i;
        }
        i += n;
    }
    if (bestLength >= 4)
        return format;
    if (bestLength == 0)
        return format + dateSeparator + QStringLiteral("YYYY");
    // The added letters copy the run's own case, so "YY" becomes "YYYY".
    const QChar letter = format.at(bestAt);
    const int end = bestAt + bestLength;
    // What followed the year part follows it again, at most 100 characters.
    return format.left(end) + QString(4 - bestLength, letter) + format.mid(end, 100);
}

// Reads the shared settings at the time of the call, so a later SetDateFormats affects only later
// calls.
QString FormatDateTime(const QString &pattern, const QDateTime &moment)
{
    return Formatter(DateFormats(), moment).run(pattern);
}

// The time is midnight, so any time letters show hour 0, or 12 with an am/pm marker.
QString FormatDate(const QString &pattern, const QDate &date)
{
    return FormatDateTime(pattern, QDateTime(date, QTime(0, 0)));
}

namespace {
// An integer as the older program read it: optional blanks and sign, then
// digits only.
bool readInteger(const QString &text, int *value)
{
    // Accepts optional blanks, one sign and ASCII digits: "+7" reads 7, while "", "-", "1a",
    // digits of other scripts and numbers too large for int all fail.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    int i = 0;
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))
        i = 1;
    if (i >= t.size())
        return false;
    for (int k = i; k < t.size(); ++k) {
        if (!t.at(k).isDigit() || t.at(k).unicode() > 127)
            return false;
    }
    bool ok = false;
    *value = t.toInt(&ok, 10);
    return ok;
}
} // namespace

// The year comes from the first four characters and the month and day from the next two pairs,
// each losing one leading zero; an unreadable pair becomes 0, which makes the date invalid.
// "20240307" gives 2024, 3 and 7.
QDate ReadDateDigits(const QString &text)
{
    int year = 0;
    if (!readInteger(text.mid(0, 4), &year))
        return QDate();
    auto part = [&](int from) {
        QString digits = text.mid(from, 2);
        if (digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        int value = 0;
        return readInteger(digits, &value) ? value : 0;
    };
    const int month = part(4);
    const int day = part(6);
    // A signed or zero year such as "-123" or "0000" reads as an integer and is refused here.
    if (year < 1 || year > 9999)
        return QDate();
    return QDate(year, month, day);
}

// Falls back to Today, which follows a pinned clock.
QDate STOD(const QString &text)
{
    const QDate date = ReadDateDigits(text);
    return date.isValid() ? date : Today();
}

// Each field is zero-padded to a minimum width, so 2024-03-07 gives "20240307".
QString DateToDigits(const QDate &date)
{
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// Looked up at each call in the "DateFormats" context, so the installed translation applies;
// without one, Qt returns the pattern unchanged.
QString HeadingDateFormat()
{
    return QCoreApplication::translate("DateFormats", HeadingDatePattern);
}
