// libFuzzer target: the PCX and Targa decoders, every input through both.
// A picture larger than the program's limit is a finding, as are crashes,
// hangs and sanitizer reports.

#include "tools/PictureFiles.h"

#include <cstdlib>

namespace {
void Check(const QImage &image)
{
    if (!image.isNull() && qint64(image.width()) * image.height() > MaxPicturePixels)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Check(DecodePcx(bytes));
    Check(DecodeTarga(bytes));
    return 0;
}
