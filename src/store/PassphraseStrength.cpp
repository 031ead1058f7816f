/*
 * Rates a passphrase as Empty, Weak, Fair or Good, and gives the hint text that goes with that
 * rating. StrengthOf turns the passphrase into the form a guesser would try first. It then checks
 * both the lowercase form and that plain form against a word list, and looks for repeated
 * characters or keyboard and alphabet runs, before judging length. The word list is read lazily,
 * once, under a mutex. SetWordListForTests clears it, so the next lookup reads the chosen file
 * instead.
 */
#include "store/PassphraseStrength.h"

#include "store/DiaryKey.h"

#include <QFile>

#include <QCoreApplication>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {
// wordsMutex guards every value below. wordsRead is set before reading, so a list that fails to
// load is not retried until SetWordListForTests resets it.
QMutex wordsMutex;
bool wordsRead = false;
QString wordListOverride;
bool overridden = false;
QSet<QString> words;

const QSet<QString> &wordList()
{
    QMutexLocker lock(&wordsMutex);
    if (!wordsRead) {
        wordsRead = true;
        // Only the first candidate that opens is read, because of the break below. An override
        // replaces both system paths, and an empty override name opens nothing, leaving the set
        // empty.
        const QStringList candidates = overridden ? QStringList{wordListOverride}
                                                  : QStringList{QStringLiteral("/usr/share/dict/cracklib-small"),
                                                                QStringLiteral("/usr/share/dict/words")};
        for (const QString &name : candidates) {
            QFile file(name);
            if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QString word = QString::fromUtf8(line).trimmed().toLower();
                // Lines shorter than three characters after trimming are dropped, so a two-letter
                // passphrase never matches a word.
                if (word.size() >= 3)
                    words.insert(word);
            }
            break;
        }
    }
    return words;
}

// The passphrase as a guesser tries it: in small letters, look-alike
// digits and signs read as letters, digits and signs around it left off.
QString plainForm(const QString &passphrase)
{
    QString text = passphrase.toLower();
    static const QList<std::pair<QChar, QChar>> lookAlikes{
        {QLatin1Char('0'), QLatin1Char('o')}, {QLatin1Char('1'), QLatin1Char('i')},
        {QLatin1Char('3'), QLatin1Char('e')}, {QLatin1Char('4'), QLatin1Char('a')},
        {QLatin1Char('5'), QLatin1Char('s')}, {QLatin1Char('7'), QLatin1Char('t')},
        {QLatin1Char('@'), QLatin1Char('a')}, {QLatin1Char('$'), QLatin1Char('s')},
    };
    // Digits and signs around it go first ("sunshine2024!"), then the
    // look-alikes within are read as letters ("5un5h1ne" keeps its 5).
    qsizetype from = 0;
    qsizetype to = text.size();
    auto isLookAlike = [](QChar c) {
        for (const auto &[digit, letter] : lookAlikes)
            if (c == digit)
                return true;
        return false;
    };
    // Leading look-alikes stay so that "5un5h1ne" becomes "sunshine", but trailing ones are cut
    // like any other non-letter. For "2024!!", from stops at the '0' and to falls back to it, so
    // the result is empty.
    while (from < to && !text.at(from).isLetter() && !isLookAlike(text.at(from)))
        ++from;
    while (to > from && !text.at(to - 1).isLetter())
        --to;
    text = text.mid(from, to - from);
    for (const auto &[digit, letter] : lookAlikes)
        text.replace(digit, letter);
    return text;
}

bool isRun(const QString &text)
{
    if (text.size() < 3)
        return false;
    static const QStringList rows{QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("0123456789"),
                                  QStringLiteral("qwertyuiopasdfghjklzxcvbnm"), QStringLiteral("qwertzuiop"),
                                  QStringLiteral("azertyuiop")};
    const QString lower = text.toLower();
    bool same = true;
    // A single character repeated, such as "aaa" or "111", counts as a run whatever the rows hold.
    for (const QChar c : lower)
        same = same && c == lower.front();
    if (same)
        return true;
    for (const QString &row : rows) {
        QString reversed = row;
        std::reverse(reversed.begin(), reversed.end());
        // Each row is matched forwards and backwards. "321" matches the reversed digit row, and
        // "asdf" matches the third row.
        if (row.contains(lower) || reversed.contains(lower))
            return true;
    }
    return false;
}
} // namespace

PassphraseStrength StrengthOf(const QString &passphrase)
{
    if (passphrase.isEmpty())
        return PassphraseStrength::Empty;
    const QString plain = plainForm(passphrase);
    const QString lower = passphrase.toLower();
    const QSet<QString> &list = wordList();
    // Both forms are looked up, so "P4ssw0rd!" matches "password" through its plain form. A
    // passphrase with no letters left in plain form is weak unless PassphraseLength gives at least
    // 16.
    if (list.contains(lower) || list.contains(plain) || isRun(passphrase) || isRun(plain)
        || (plain.isEmpty() && PassphraseLength(passphrase) < 16))
        return PassphraseStrength::Weak;
    if (PassphraseLength(passphrase) < 16)
        return PassphraseStrength::Fair;
    return PassphraseStrength::Good;
}

QString PassphraseHint(const QString &passphrase)
{
    switch (StrengthOf(passphrase)) {
    case PassphraseStrength::Empty:
        break;
    case PassphraseStrength::Weak:
        return QCoreApplication::translate("PassphraseStrength",
                                           "Weak: a common word or pattern, among the first a guesser tries");
    case PassphraseStrength::Fair:
        // Fair covers everything shorter than 16. Only passphrases also below MinPassphraseLength
        // get the too-short text instead.
        return PassphraseLength(passphrase) < MinPassphraseLength
                   ? QCoreApplication::translate("PassphraseStrength", "Too short: at least 8 characters")
                   : QCoreApplication::translate("PassphraseStrength",
                                                 "Fair: several unrelated words make it much harder to guess");
    case PassphraseStrength::Good:
        return QCoreApplication::translate("PassphraseStrength", "Good: long, and no common word");
    }
    // Reached only for Empty, which shows no hint.
    return QString();
}

void SetWordListForTests(const QString &fileName)
{
    // The reset happens under the same lock, so the next wordList call reads fileName instead of
    // the system lists.
    QMutexLocker lock(&wordsMutex);
    wordListOverride = fileName;
    overridden = true;
    wordsRead = false;
    words.clear();
}
