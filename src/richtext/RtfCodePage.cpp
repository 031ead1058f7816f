/*
 * Turns RTF charset and code page numbers into text. OfCharset maps a font's charset number to a
 * code page. A Decoder takes such a code page: Ansi and Symbol are decoded byte by byte, and the
 * others through a QStringDecoder found by the name QtName gives. A page with no name, or one the
 * converter cannot open, falls back to Ansi.
 */
#include "richtext/RtfCodePage.h"

#include "base/CodePage1252.h"

namespace RtfCodePage {

namespace {

// Code pages not listed give null, which makes Decoder fall back to Ansi.
const char *QtName(int codePage)
{
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

} // namespace

// Charset 2 gives Symbol; charsets not listed, 0 among them, give 0.
int OfCharset(int charset)
{
    switch (charset) {
    case 2: return Symbol;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    default: return 0;
    }
}

QChar Char1252(unsigned char byte)
{
    return ::Char1252(byte);
}

int Byte1252(QChar c)
{
    return ::Byte1252(c);
}

Decoder::Decoder(int codePage) : codePage_(codePage)
{
    // These two need no converter: Decode maps them byte by byte.
    if (codePage_ == Ansi || codePage_ == Symbol)
        return;
    const char *name = QtName(codePage_);
    if (name)
        qt_ = std::make_unique<QStringDecoder>(name);
    // Once the converter is gone, codePage_ is Ansi, so every later Decode uses the 1252 table.
    if (!qt_ || !qt_->isValid()) {
        qt_.reset();
        codePage_ = Ansi;
    }
}

QString Decoder::Decode(QByteArrayView bytes)
{
    if (qt_) {
        // Converters may give characters that are structure, not text
        // (IBM437 turns 0x7F into U+001A, UTF-8 can hold anything): they go.
        QString text = qt_->decode(bytes);
        // Everything below a space except tab goes, so a line feed inside the bytes is dropped
        // along with the other controls.
        text.removeIf([](QChar c) {
            const char16_t u = c.unicode();
            return (u < 0x20 && u != '\t') || u == 0x2029 || u == 0xFDD0
                || u == 0xFDD1 || u == 0xFFFC || u == 0xFEFF;
        });
        return text;
    }
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // A Symbol byte goes to the private use range: 0x41 becomes U+F041.
        text.append(codePage_ == Symbol ? QChar(char16_t(0xF000 + byte)) : Char1252(byte));
    }
    return text;
}

} // namespace RtfCodePage
