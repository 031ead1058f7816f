// A folder of daily Markdown notes (Obsidian, Logseq, Joplin's export, our
// own export), their front matter and properties giving tags.
#include "migrate/ImportSources.h"
#include "migrate/SourceReading.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <yaml-cpp/yaml.h>

using namespace SourceReading;

namespace {

// Takes a note's front matter (a YAML block between "---" lines at its top)
// off its text, giving its tags.
QStringList takeFrontMatter(QString *text)
{
    static const QRegularExpression block(QStringLiteral(R"re(\A---[ \t]*\r?\n(.*?)\r?\n---[ \t]*(\r?\n|\z))re"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = block.match(*text);
    if (!m.hasMatch())
        return {};
    QStringList tags;
    try {
        const YAML::Node front = YAML::Load(m.captured(1).toStdString());
        // "tags" (Obsidian, Logseq, pandoc, our export), or the older "tag",
        // in any case: a list, or names in one line split by commas or blanks.
        for (const auto &field : front.IsMap() ? front : YAML::Node()) {
            if (!field.first.IsScalar())
                continue;
            const QString key = QString::fromStdString(field.first.Scalar());
            if (key.compare(QLatin1String("tags"), Qt::CaseInsensitive) != 0
                && key.compare(QLatin1String("tag"), Qt::CaseInsensitive) != 0)
                continue;
            const YAML::Node &node = field.second;
            if (node.IsSequence()) {
                for (const YAML::Node &tag : node)
                    if (tag.IsScalar())
                        tags << QString::fromStdString(tag.Scalar());
            } else if (node.IsScalar()) {
                tags << QString::fromStdString(node.Scalar())
                            .split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
            }
        }
    } catch (const YAML::Exception &) {
        // Front matter that is no YAML is only taken off.
    }
    text->remove(0, m.capturedEnd(0));
    return tags;
}

// Takes Logseq's page properties ("key:: value" lines at a note's top) off
// its text, giving the tags of "tags::" (comma-separated, as names,
// [[links]] or #tags).
QStringList takeProperties(QString *text)
{
    static const QRegularExpression property(QStringLiteral(R"re(^[ \t]*(?:-[ \t]+)?([A-Za-z][\w-]*)::[ \t]*(.*)$)re"));
    QStringList lines = text->split(QLatin1Char('\n'));
    QStringList tags;
    qsizetype taken = 0;
    for (; taken < lines.size(); ++taken) {
        const QRegularExpressionMatch m = property.match(lines[taken]);
        if (!m.hasMatch())
            break;
        if (m.captured(1).compare(QLatin1String("tags"), Qt::CaseInsensitive) != 0)
            continue;
        for (QString tag : m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            tag = tag.trimmed();
            if (tag.startsWith(QLatin1Char('#')))
                tag.remove(0, 1);
            if (tag.startsWith(QLatin1String("[[")) && tag.endsWith(QLatin1String("]]")))
                tag = tag.mid(2, tag.size() - 4);
            tags << tag;
        }
    }
    if (taken > 0)
        *text = lines.mid(taken).join(QLatin1Char('\n'));
    return tags;
}

// Logseq's tags of more than one word in a text: #[[long tag]].
QStringList longTags(const QString &text)
{
    static const QRegularExpression longTag(QStringLiteral(R"re(#\[\[([^\[\]\n]+)\]\])re"));
    QStringList tags;
    for (auto it = longTag.globalMatch(text); it.hasNext();)
        tags << it.next().captured(1).trimmed();
    return tags;
}

} // namespace

namespace SourceReading {

void readMarkdown(const QString &folder, ImportSource *source)
{
    QStringList notes;
    QHash<QString, QString> byName; // every other file, for wiki links by name
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(folder).relativeFilePath(file);
        if (isHidden(relative))
            continue;
        if (noteDate(relative).isValid())
            notes << file;
        else if (!byName.contains(it.fileName().toLower()))
            byName.insert(it.fileName().toLower(), file);
    }
    notes.sort();
    if (!withinBudget(notes, folder, source))
        return;
    for (const QString &file : std::as_const(notes)) {
        const QString relative = QDir(folder).relativeFilePath(file);
        QByteArray bytes;
        if (!readSmallFile(file, &bytes, &source->problems))
            continue;
        ImportedPiece piece;
        piece.date = noteDate(relative);
        piece.id = relative;
        piece.text = decodeText(bytes, relative, &source->problems);
        piece.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        piece.tags = withoutMarks(takeFrontMatter(&piece.text) + takeProperties(&piece.text) + longTags(piece.text));
        // The date heading our own export starts a note with.
        const QString own = QStringLiteral("# ") + heading(piece.date);
        if (piece.text.startsWith(own + QLatin1Char('\n')) || piece.text == own)
            piece.text = piece.text.mid(own.size()).trimmed();
        piece.markup = ImportMarkup::Markdown;
        resolveFilePictures(&piece, QFileInfo(file).absolutePath(), &byName, relative, &source->problems);
        if (piece.text.trimmed().isEmpty() && piece.tags.isEmpty())
            continue;
        source->pieces << piece;
    }
}

} // namespace SourceReading
