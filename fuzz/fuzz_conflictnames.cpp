// libFuzzer target: the names sync engines give the copies of a file they
// kept both sides of.  The input is a file name (UTF-8, as a folder listing
// gives it), asked about an entry's name and QY.INI's.  What must hold:
// asking with and without the details gives the same answer; a copy's name
// is the name asked about, starts with the stem and ends with the
// extension, and is never the file itself; its maker is known; its time,
// when it has one, is a real one.  Crashes, hangs and sanitizer reports are
// the other findings.

#include "base/ConflictCopies.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void Check(const QString &name, const QString &stem, const QString &extension)
{
    ConflictCopy copy;
    const bool isCopy = ParseConflictCopy(name, stem, extension, &copy);
    if (isCopy != ParseConflictCopy(name, stem, extension))
        std::abort();
    if (!isCopy)
        return;
    if (copy.fileName != name || copy.maker == ConflictMaker::None)
        std::abort();
    if (!name.startsWith(stem, Qt::CaseInsensitive)
        || !name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        std::abort();
    if (name.compare(stem + QLatin1Char('.') + extension, Qt::CaseInsensitive) == 0)
        std::abort();
    if (!copy.made.isNull() && !copy.made.isValid())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Check(name, QStringLiteral("20240305"), QStringLiteral("QYE"));
    Check(name, QStringLiteral("QY"), QStringLiteral("INI"));
    return 0;
}
