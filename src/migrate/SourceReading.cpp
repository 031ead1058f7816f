// What the readers of every program's diary share: files read within
// bounds, text decoded, tags and dates cleaned, picture links resolved.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"
#include "output/TagGrammar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

using namespace SourceReading;

namespace {

// A folder or a link to a local file, as a text's picture link gives it.
QString localPath(const QString &link, const QString &folder)
{
    QString path = link;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    else if (path.contains(QLatin1Char('%')))
        path = QUrl::fromPercentEncoding(path.toUtf8());
    if (path.isEmpty() || path.contains(QLatin1String("://")))
        return QString();
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

} // namespace

namespace SourceReading {

bool readSmallFile(const QString &path, QByteArray *bytes, QStringList *problems)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > MaxSourceFile) {
        *problems << QCoreApplication::translate("ImportSources", "%1: larger than 64 MB, left out").arg(path);
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// A text file's bytes as text: UTF-8, or, when they are not UTF-8 (a note
// from an older editor), Windows-1252, the Latin-1 of most such files, with
// a word in problems.
QString decodeText(const QByteArray &bytes, const QString &where, QStringList *problems)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1252");
    if (windows.isValid()) {
        text = windows(bytes);
        if (!windows.hasError()) {
            *problems << QCoreApplication::translate("ImportSources", "%1: not UTF-8; read as Latin-1 (Windows-1252)").arg(where);
            return text;
        }
    }
    *problems << QCoreApplication::translate("ImportSources", "%1: not UTF-8; read as Latin-1").arg(where);
    return QString::fromLatin1(bytes);
}

QStringList withoutMarks(const QStringList &tags)
{
    QStringList plain;
    QSet<QString> seen; // each tag once, whatever its case: the first spelling
    for (QString tag : tags) {
        tag = tag.trimmed();
        while (tag.startsWith(QLatin1Char('#')) || tag.startsWith(QLatin1Char('@')))
            tag.remove(0, 1);
        if (!tag.isEmpty() && !seen.contains(TagKey(tag))) {
            seen.insert(TagKey(tag));
            plain << tag;
        }
    }
    return plain;
}

bool parseJson(const QByteArray &json, const QString &where, QStringList *problems, QJsonObject *object)
{
    QJsonParseError error;
    *object = QJsonDocument::fromJson(json, &error).object();
    if (error.error == QJsonParseError::NoError)
        return true;
    *problems << QCoreApplication::translate("ImportSources", "%1: at byte %2: %3").arg(where).arg(error.offset).arg(error.errorString());
    return false;
}

void refuse(ImportSource *source, const QString &why)
{
    if (source->refused.isEmpty())
        source->refused = why;
}

bool withinBudget(const QStringList &files, const QString &path, ImportSource *source)
{
    qint64 total = 0;
    for (const QString &file : files)
        total += QFileInfo(file).size();
    if (total <= MaxSourceBytes)
        return true;
    refuse(source, QCoreApplication::translate("ImportSources", "%1: holds %2 MB to read, more than the %3 MB an import reads; nothing of it "
                                  "is imported")
                       .arg(path)
                       .arg(total >> 20)
                       .arg(MaxSourceBytes >> 20));
    return false;
}

QDate isoDate(const QString &text)
{
    return text.size() == 10 ? QDate::fromString(text, Qt::ISODate) : QDate();
}

// The picture links of a piece resolved against a folder (relative links)
// and, for a wiki link's bare name, against every file of the source found
// by its name.
void resolveFilePictures(ImportedPiece *piece, const QString &folder, const QHash<QString, QString> *byName,
                         const QString &where, QStringList *problems)
{
    for (const QString &link : PictureLinks(piece->text, piece->markup)) {
        QString path = localPath(link, folder);
        if ((path.isEmpty() || !QFileInfo(path).isFile()) && byName)
            path = byName->value(QFileInfo(link).fileName().toLower());
        if (!path.isEmpty() && QFileInfo(path).isFile())
            piece->pictures.insert(link, PictureSource{path, QString()});
        else
            *problems << QCoreApplication::translate("ImportSources", "%1: the picture %2 of %3 is missing").arg(where, link,
                                                                                 piece->date.toString(Qt::ISODate));
    }
}

// A daily note's date from its path within the folder.
QDate noteDate(const QString &relative)
{
    static const QRegularExpression dashed(QStringLiteral(R"re((?:^|/)(\d{4})-(\d{2})-(\d{2})\.(?:md|markdown|txt)$)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression underscored(QStringLiteral(R"re((?:^|/)(\d{4})_(\d{2})_(\d{2})\.(?:md|markdown)$)re"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression nested(QStringLiteral(R"re((?:^|/)(\d{4})/(\d{2})/(\d{2})\.(?:md|markdown|txt)$)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *form : {&dashed, &underscored, &nested}) {
        const QRegularExpressionMatch m = form->match(relative);
        if (m.hasMatch())
            return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    return QDate();
}

bool isHidden(const QString &relative)
{
    return relative.startsWith(QLatin1Char('.')) || relative.contains(QLatin1String("/."));
}

QString heading(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("dddd, d MMMM yyyy"));
}

} // namespace SourceReading
