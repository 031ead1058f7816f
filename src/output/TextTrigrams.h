#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A small summary of which runs of three letters or digits a text holds,
// kept beside each entry's text in memory, so that a search passes over an
// entry that cannot hold what it looks for without decompressing its text.
//
// A trigram is three letters or digits in a row, ASCII letters without
// regard to case, the Kelvin sign read as k and the long s as s (the
// characters the search matches to an ASCII letter); any other character
// ends a run.  The summary is a bit for each trigram's hash in a table of
// 64 to 2048 bits, the smallest power of two with two bits for each
// trigram the text holds: a bit that is clear proves the trigram absent; a
// set one proves nothing.

// The summary of a UTF-8 text; empty for a text without a trigram.
QByteArray TrigramSummary(const char *utf8, qsizetype size);

// The trigrams of what a search looks for.  A text that holds the needle
// (as the search matches it: ASCII letters without regard to case, blanks
// alike) holds each of them.
class NeedleTrigrams
{
public:
    explicit NeedleTrigrams(const QString &needle);
    // Whether a text of that summary may hold the needle: false only when
    // one of its trigrams is surely absent.
    bool MayBeIn(const char *summary, qsizetype summaryBytes) const;
    bool IsEmpty() const { return codes_.empty(); }

private:
    std::vector<quint32> codes_;
};
