#include "richtext/RtfLexer.h"

#include <array>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes that end a run of text, by byte.
constexpr std::array<bool, 256> TextEnds = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {'\\', '{', '}', '\r', '\n'})
        ends[c] = true;
    return ends;
}();

inline bool EndsText(char c)
{
    return TextEnds[static_cast<unsigned char>(c)];
}

// Where the run of text from pos ends: sixteen bytes at a time where the
// processor allows, as most of an entry is text.
qsizetype TextEnd(const char *data, qsizetype pos, qsizetype size)
{
#if defined(__SSE2__)
    // _mm_cmpeq_epi8 gives 0xFF where a byte matches, and the OR keeps a match with any of the
    // five. movemask packs one bit per byte, so the lowest set bit is the offset of the first one:
    // braces at bytes 5 and 9 give mask 0x220 and a run ending at pos + 5.
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; pos + 16 <= size; pos += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + pos));
        const __m128i ends = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, open)),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, close), _mm_cmpeq_epi8(v, cr)),
                         _mm_cmpeq_epi8(v, lf)));
        if (const int mask = _mm_movemask_epi8(ends))
            return pos + __builtin_ctz(unsigned(mask));
    }
#endif
    // A last block shorter than sixteen bytes, or all bytes without SSE2, is checked against the
    // same five bytes.
    while (pos < size && !EndsText(data[pos]))
        ++pos;
    return pos;
}

} // namespace

// A text token is never empty, as its first byte was checked to be no delimiter, and never holds a
// line end; that line end is skipped at the start of the next call.
RtfToken RtfLexer::Next()
{
    RtfToken token;
    while (pos_ < input_.size()) {
        const char c = input_[pos_];
        if (c == '\r' || c == '\n') {
            ++pos_;
            continue;
        }
        if (c == '{') {
            ++pos_;
            token.type = RtfToken::GroupOpen;
            return token;
        }
        if (c == '}') {
            ++pos_;
            token.type = RtfToken::GroupClose;
            return token;
        }
        if (c == '\\')
            return ReadControl();

        const qsizetype start = pos_;
        const char *const data = input_.data();
        const qsizetype size = input_.size();
        qsizetype end = pos_;
        // A lead byte takes its trail with it: in Shift-JIS, 0x95 0x5C stays in the run although
        // 0x5C is a backslash.
        if (!doubleByte_) {
            end = TextEnd(data, end, size);
        } else {
            while (end < size) {
                const char t = data[end];
                if (t == '\\' || t == '{' || t == '}' || t == '\r' || t == '\n')
                    break;
                // The second byte of a character of two bytes is never syntax.
                if (IsLead(static_cast<unsigned char>(t)) && end + 1 < size
                    && data[end + 1] != '\r' && data[end + 1] != '\n')
                    ++end;
                ++end;
            }
        }
        pos_ = end;
        token.type = RtfToken::Text;
        token.text = input_.sliced(start, pos_ - start);
        return token;
    }
    return token;
}

RtfToken RtfLexer::ReadControl()
{
    RtfToken token;
    ++pos_; // the backslash
    if (pos_ >= input_.size())
        return token; // a lone backslash at the very end

    const char first = input_[pos_];
    if (!IsLetter(first)) {
        ++pos_;
        if (first == '\'') {
            // \'hh: two hex digits.  A broken escape yields nothing rather
            // than swallowing the bytes that follow.
            if (pos_ + 1 < input_.size()) {
                const int high = RtfLexer::HexValue(input_[pos_]);
                const int low = RtfLexer::HexValue(input_[pos_ + 1]);
                if (high >= 0 && low >= 0) {
                    pos_ += 2;
                    token.type = RtfToken::HexByte;
                    token.byte = static_cast<unsigned char>(high * 16 + low);
                    return token;
                }
            }
            // Only the quote has been consumed, so the bytes after it come back as text.
            token.type = RtfToken::ControlSymbol;
            token.symbol = '\'';
            return token;
        }
        token.type = RtfToken::ControlSymbol;
        // A backslash before CR or LF gives '\n' either way; after backslash, CR, LF, the LF is
        // skipped by Next.
        token.symbol = (first == '\r') ? '\n' : first;
        return token;
    }

    const qsizetype start = pos_;
    while (pos_ < input_.size() && IsLetter(input_[pos_]))
        ++pos_;
    token.type = RtfToken::ControlWord;
    // pos_ passes every letter while the word keeps at most MaxWordLength of them.
    token.word = input_.sliced(start, qMin<qsizetype>(pos_ - start, MaxWordLength));

    bool negative = false;
    // A minus counts only before a digit; otherwise it stays for the next token.
    if (pos_ + 1 < input_.size() && input_[pos_] == '-' && IsDigit(input_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < input_.size() && IsDigit(input_[pos_])) {
        // Saturate instead of overflowing: huge numbers are clamped by the
        // reader to whatever range the property allows.
        constexpr qint64 limit = std::numeric_limits<int>::max();
        qint64 value = 0;
        // Digits stop adding once value passes INT_MAX, so it stays within ten times INT_MAX plus
        // 9. \fs99999999999 gives 2147483647, and with a minus -2147483647, never INT_MIN.
        while (pos_ < input_.size() && IsDigit(input_[pos_])) {
            if (value <= limit)
                value = value * 10 + (input_[pos_] - '0');
            ++pos_;
        }
        value = qMin(value, limit);
        token.hasParameter = true;
        token.parameter = static_cast<int>(negative ? -value : value);
    }
    if (pos_ < input_.size() && input_[pos_] == ' ')
        ++pos_; // the delimiter belongs to the control word
    return token;
}

bool RtfLexer::IsDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

void RtfLexer::SetDoubleByteCodePage(int codePage)
{
    doubleByte_ = IsDoubleByte(codePage) ? codePage : 0;
}

bool RtfLexer::IsLead(unsigned char byte) const
{
    if (doubleByte_ == 932) // Shift-JIS
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    return byte >= 0x81 && byte <= 0xFE; // GBK, Korean, Big5
}

// A zero or negative count returns an empty view and leaves pos_ alone; \bin1000 with 10 bytes
// left returns those 10.
QByteArrayView RtfLexer::ReadBinary(qint64 count)
{
    const qint64 available = input_.size() - pos_;
    const qint64 n = qBound<qint64>(0, count, available);
    const QByteArrayView data = input_.sliced(pos_, n);
    pos_ += n;
    return data;
}

void RtfLexer::Skip(const RtfToken &token)
{
    if (token.type == RtfToken::ControlWord && token.word == "bin" && token.parameter > 0)
        ReadBinary(token.parameter);
}

// With ucSkip 1 and the text ?abc, the ? is dropped, ucSkip becomes 0 and abc is returned.
QByteArrayView RtfLexer::SkipFallback(const RtfToken &token, int &ucSkip)
{
    if (token.type == RtfToken::Text) {
        const qsizetype n = qMin<qsizetype>(ucSkip, token.text.size());
        ucSkip -= int(n);
        return token.text.sliced(n);
    }
    --ucSkip;
    Skip(token);
    return {};
}

int RtfLexer::HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
