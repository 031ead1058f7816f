// libFuzzer target: the user's word list.  A list the reader takes knows
// each of its words; a word added is written to the file, and reading the
// file again knows the old words and the new one.  Crashes, hangs and
// sanitizer reports are the other findings.

#include "FuzzFiles.h"

#include "tools/SpellingWords.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {
// The words of a UTF-8 list, as the reader takes them; empty for input that
// is no UTF-8.
QStringList Words(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {};
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList words;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && word.size() <= 100)
            words.append(word);
    }
    return words;
}

bool KnowsAll(TAcropSpell &spell, const QStringList &words)
{
    for (const QString &word : words) {
        if (!spell.CheckWord(word))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString fileName = FuzzFile(QStringLiteral("quillryu.dct"));
    if (!WriteFuzzFile(fileName, data, size))
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList words = Words(bytes);
    const QString added = QStringLiteral("Zyxwvutsrq");
    const QString noDictionary = FuzzFile(QStringLiteral("none/none.dct"));
    {
        TAcropSpell spell;
        spell.DictionaryName = noDictionary;
        const int handle = spell.OpenUserDictionary(fileName);
        if (handle < 0)
            return 0;
        if (!KnowsAll(spell, words))
            std::abort();
        if (spell.AddWord(added, handle) != 0)
            std::abort();
    }
    TAcropSpell again;
    again.DictionaryName = noDictionary;
    if (again.OpenUserDictionary(fileName) < 0 || !KnowsAll(again, words + QStringList{added}))
        std::abort(); // what we write we must read
    return 0;
}
