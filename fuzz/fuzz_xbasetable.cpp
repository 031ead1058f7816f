// libFuzzer target: the old table reader.  An input is the table's length
// in four bytes (little endian), the table (.DBF), then the memo file
// (.FPT).  Every record, field and memo is read; a memo longer than its
// file or a field text longer than its field is a finding, as are crashes,
// hangs and sanitizer reports.

#include "FuzzFiles.h"

#include "store/XBaseTable.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const size_t tableSize = std::min<size_t>(qFromLittleEndian<quint32>(data), size - 4);
    const QString table = FuzzFile(QStringLiteral("QUILLRY.DBF"));
    const QString memo = FuzzFile(QStringLiteral("QUILLRY.FPT"));
    if (!WriteFuzzFile(table, data + 4, tableSize)
        || !WriteFuzzFile(memo, data + 4 + tableSize, size - 4 - tableSize))
        std::abort();
    const qint64 memoSize = qint64(size - 4 - tableSize);

    XBaseTable reader;
    if (!reader.Open(table, memo))
        return 0;
    if (qint64(reader.RecordCount()) > qint64(tableSize))
        std::abort(); // a record takes at least a byte
    QString error;
    for (int i = 0; i < reader.RecordCount(); ++i) {
        if (!reader.ReadRecord(i, &error))
            continue;
        reader.Deleted();
        for (int f = 0; f < reader.Fields().size(); ++f) {
            if (reader.FieldText(f).size() > reader.Fields().at(f).length)
                std::abort();
            QByteArray memoBytes;
            if (reader.MemoBytes(f, &memoBytes, &error) && memoBytes.size() > memoSize)
                std::abort();
        }
    }
    reader.FieldIndex(QStringLiteral("ENTRY"));
    return 0;
}
