// RedNotebook: a folder of YYYY-MM.txt months, each a YAML map of days.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <yaml-cpp/yaml.h>

#include <algorithm>

using namespace SourceReading;

// Parses one month: a map of day numbers, each a map of "text" and categories. year and month come
// from the file's name. Bad YAML, or a month whose end key is missing, gives no pieces at all; a
// bad day is reported and skipped.
QList<ImportedPiece> ParseRedNotebookMonth(const QByteArray &yaml, int year, int month, const QString &where,
                                           QStringList *problems)
{
    QList<ImportedPiece> pieces;
    // yaml-cpp takes the end of the file for the end of a quoted text that
    // was never closed (a month cut short, which RedNotebook itself will not
    // open): a last key after the month must come out as itself, or the
    // month is not whole and none of its days is taken.
    static const std::string endOfMonth = "~quillary-end-of-month~";
    YAML::Node root;
    try {
        root = YAML::Load(yaml.toStdString() + "\n" + endOfMonth + ": end\n");
    } catch (const YAML::Exception &e) {
        *problems << QCoreApplication::translate("ImportSources", "%1: line %2: %3").arg(where).arg(e.mark.line + 1).arg(QString::fromStdString(e.msg));
        return pieces;
    }
    const YAML::Node &days = root;
    const YAML::Node end = days.IsMap() ? days[endOfMonth] : YAML::Node();
    // The end key must come back as the scalar "end", or the month was read to an unclosed end.
    if (!end.IsDefined() || !end.IsScalar() || end.Scalar() != "end") {
        *problems << QCoreApplication::translate("ImportSources", "%1: cut short or damaged (a quoted text or a day does not end); RedNotebook "
                                    "would not open it, and none of its days is imported")
                         .arg(where);
        return pieces;
    }
    for (const auto &day : root) {
        if (day.first.IsScalar() && day.first.Scalar() == endOfMonth)
            continue;
        // A key that is no number gives 0, so its date is invalid. Key "30" in month 2 is reported
        // as "no day of 2024-02" for the year 2024.
        const int number = day.first.IsScalar() ? QString::fromStdString(day.first.Scalar()).toInt() : 0;
        const QDate date(year, month, number);
        if (!date.isValid() || !day.second.IsMap()) {
            *problems << QCoreApplication::translate("ImportSources", "%1: line %2: no day of %3-%4")
                             .arg(where)
                             .arg(day.first.Mark().line + 1)
                             .arg(year, 4, 10, QLatin1Char('0'))
                             .arg(month, 2, 10, QLatin1Char('0'));
            continue;
        }
        ImportedPiece piece;
        piece.date = date;
        piece.id = date.toString(Qt::ISODate);
        piece.markup = ImportMarkup::Txt2tags;
        // "text" gives the page's text; any other key is a category. {Tags: {work: ~}, Food:
        // {Pizza: ~}, Mood: x} gives the tags "work", "Food/Pizza" and "Mood". A category whose
        // value has no scalar keys becomes a tag of its own name.
        for (const auto &field : day.second) {
            if (!field.first.IsScalar())
                continue;
            const QString key = QString::fromStdString(field.first.Scalar());
            if (key == QLatin1String("text")) {
                if (field.second.IsScalar())
                    piece.text = QString::fromStdString(field.second.Scalar());
                continue;
            }
            // A category, with its entries (RedNotebook's tags are the
            // category "Tags").
            bool entries = false;
            if (field.second.IsMap()) {
                for (const auto &entry : field.second) {
                    if (!entry.first.IsScalar())
                        continue;
                    const QString name = QString::fromStdString(entry.first.Scalar());
                    piece.tags << (key.compare(QLatin1String("Tags"), Qt::CaseInsensitive) == 0
                                       ? name
                                       : key + QLatin1Char('/') + name);
                    entries = true;
                }
            }
            if (!entries)
                piece.tags << key;
        }
        piece.tags = withoutMarks(piece.tags);
        // A day with blank text and no tags is no page.
        if (piece.text.trimmed().isEmpty() && piece.tags.isEmpty())
            continue;
        pieces << piece;
    }
    return pieces;
}

namespace SourceReading {

void readRedNotebook(const QString &folder, ImportSource *source)
{
    static const QRegularExpression monthName(QStringLiteral(R"re(^(\d{4})-(\d{2})\.txt$)re"));
    QStringList names = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // Only names such as "2024-03.txt" are months, taken in name order. Months such as "2024-13"
    // still pass here; their days then fail as dates.
    names.removeIf([](const QString &name) { return !monthName.match(name).hasMatch(); });
    QStringList months;
    for (const QString &name : std::as_const(names))
        months << QDir(folder).filePath(name);
    // The budget is checked on all the months before any is read.
    if (!withinBudget(months, folder, source))
        return;
    for (const QString &name : std::as_const(names)) {
        const QRegularExpressionMatch m = monthName.match(name);
        QByteArray bytes;
        const QString path = QDir(folder).filePath(name);
        // A month that cannot be read is skipped; the others still come in.
        if (!readSmallFile(path, &bytes, &source->problems))
            continue;
        QList<ImportedPiece> pieces = ParseRedNotebookMonth(bytes, m.captured(1).toInt(), m.captured(2).toInt(),
                                                            name, &source->problems);
        for (ImportedPiece &piece : pieces) {
            resolveFilePictures(&piece, folder, nullptr, name, &source->problems);
            source->pieces << piece;
        }
    }
}

bool isMonthFolder(const QString &folder)
{
    // A folder is taken for RedNotebook's if a single file there is named as a month; other files
    // do not matter.
    static const QRegularExpression monthName(QStringLiteral(R"re(^\d{4}-\d{2}\.txt$)re"));
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files);
    return std::any_of(names.cbegin(), names.cend(),
                       [](const QString &name) { return monthName.match(name).hasMatch(); });
}

} // namespace SourceReading
