// Mini Diary: one JSON file of entries keyed by their dates.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>

using namespace SourceReading;

// Each key of the "entries" object is one entry, and it gives both the date and the id. A key that
// is no date is reported with at most its first 40 characters and skipped. An entry with no title
// and blank text is skipped silently. JSON that fails to parse gives no pieces.
QList<ImportedPiece> ParseMiniDiary(const QByteArray &json, const QString &where, QStringList *problems)
{
    QList<ImportedPiece> pieces;
    QJsonObject document;
    if (!parseJson(json, where, problems, &document))
        return pieces;
    const QJsonObject entries = document.value(QLatin1String("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        ImportedPiece piece;
        piece.date = isoDate(it.key());
        if (!piece.date.isValid()) {
            *problems << QCoreApplication::translate("ImportSources", "%1: \"%2\" is no date as 2024-03-05").arg(where, it.key().left(40));
            continue;
        }
        const QJsonObject entry = it.value().toObject();
        piece.id = it.key();
        piece.title = entry.value(QLatin1String("title")).toString().trimmed();
        piece.text = entry.value(QLatin1String("text")).toString();
        piece.markup = ImportMarkup::Markdown;
        if (piece.title.isEmpty() && piece.text.trimmed().isEmpty())
            continue;
        pieces << piece;
    }
    return pieces;
}

namespace SourceReading {

void readMiniDiary(const QString &path, ImportSource *source)
{
    QByteArray bytes;
    if (readSmallFile(path, &bytes, &source->problems))
        source->pieces = ParseMiniDiary(bytes, QFileInfo(path).fileName(), &source->problems);
}

} // namespace SourceReading
