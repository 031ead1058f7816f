#pragma once

#include <QByteArray>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

// A bitmap file whose header claims a picture of 9000 by 8000 pixels, with
// only a few bytes behind it: too large to load, cheap to make.
inline QByteArray HugeBitmap()
{
    QByteArray bmp("BM");
    auto put32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xFF));
    };
    put32(54 + 9000u * 8000 * 3);
    put32(0);
    put32(54);
    put32(40);
    put32(9000);
    put32(8000);
    put32(1 | (24 << 16));
    for (int i = 0; i < 6; ++i)
        put32(0);
    return bmp + QByteArray(300, '\x7F');
}

// The pictures of a document, in order.
inline QList<QTextImageFormat> Pictures(const QTextDocument *document)
{
    QList<QTextImageFormat> out;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                out << it.fragment().charFormat().toImageFormat();
        }
    }
    return out;
}
