// libFuzzer target: the readers of other programs' diaries (File > Import
// Diary).  The first byte chooses the reader, the rest is its input:
//   0 a RedNotebook month (YAML)     4 a Day One journal (JSON)
//   1 a jrnl JSON export             5 a zip file (a Day One export)
//   2 a jrnl text journal            6 txt2tags markup as HTML
//   3 a Mini Diary export (JSON)     7 Markdown: its picture links, and
//                                      as made ready for Qt's reader
// What must hold: every piece read has a real date and an id; no zip
// member larger than the limit is given; the HTML of txt2tags has none of
// the converter's own place holders left.  Crashes, hangs and sanitizer
// reports are the other findings.

#include "migrate/ImportSources.h"
#include "migrate/MarkdownSource.h"
#include "migrate/Txt2tags.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void CheckPieces(const QList<ImportedPiece> &pieces)
{
    for (const ImportedPiece &piece : pieces)
        if (!piece.date.isValid() || piece.id.isEmpty())
            std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QStringList problems;
    switch (data[0] % 8) {
    case 0: CheckPieces(ParseRedNotebookMonth(bytes, 2024, 1 + data[0] / 8 % 12, QStringLiteral("m"), &problems)); break;
    case 1: CheckPieces(ParseJrnlJson(bytes, QStringLiteral("j"), &problems)); break;
    case 2: CheckPieces(ParseJrnlText(bytes, QStringLiteral("j"), &problems)); break;
    case 3: CheckPieces(ParseMiniDiary(bytes, QStringLiteral("m"), &problems)); break;
    case 4: {
        QHash<QString, QString> photos;
        CheckPieces(ParseDayOneJournal(bytes, QStringLiteral("d"), &photos, &problems));
        for (const QString &member : std::as_const(photos))
            if (!member.startsWith(QLatin1String("photos/")) || member.contains(QLatin1String("..")))
                std::abort();
        break;
    }
    case 5: {
        QHash<QString, QByteArray> members;
        ReadZip(bytes, &members, &problems, 1 << 20);
        for (const QByteArray &member : std::as_const(members))
            if (member.size() > (1 << 20))
                std::abort();
        break;
    }
    case 6: {
        const QString html = Txt2tagsToHtml(QString::fromUtf8(bytes));
        if (html.contains(QChar(1)) || html.contains(QChar(2)))
            std::abort();
        PictureLinks(QString::fromUtf8(bytes), ImportMarkup::Txt2tags);
        break;
    }
    case 7: {
        const QString text = QString::fromUtf8(bytes);
        PictureLinks(text, ImportMarkup::Markdown);
        PrepareMarkdown(KeepLineBreaks(text));
        break;
    }
    }
    return 0;
}
