/*
 * Reads records from dBase or FoxPro tables and from their memo files, without writing to them.
 * Open checks the table header, builds the field list with each field's offset within a record,
 * and, when any field is a memo, opens the memo file and reads its block size; every failure
 * leaves a message in error_. ReadRecord loads one record into record_, and Deleted, FieldText and
 * MemoBytes answer only from that buffer, so they give empty results until a ReadRecord succeeds.
 */
#include "store/XBaseTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

#include <climits>

namespace {
// The fixed table header is this long, and so is every field descriptor after it.
constexpr int kDescriptorSize = 32;
// Memo blocks come after the memo file's header, so no memo can start below this offset.
constexpr qint64 kMemoHeaderSize = 512;

bool knownVersion(quint8 version)
{
    switch (version) {
    case 0x02: // FoxBase
    case 0x03: // dBase III / FoxPro without memo
    case 0x30: // Visual FoxPro
    case 0x31:
    case 0x32:
    case 0x83: // dBase III with memo
    case 0x8B: // dBase IV with memo
    case 0xF5: // FoxPro 2 with memo
    case 0xFB:
        return true;
    default:
        return false;
    }
}

// Messages name only the file, not its folder.
QString baseName(const QFile &file)
{
    return QFileInfo(file.fileName()).fileName();
}
} // namespace

bool XBaseTable::fail(const QString &text)
{
    // Storing the message and returning false lets Open fail with a single return statement.
    error_ = text;
    return false;
}

bool XBaseTable::Open(const QString &tableFile, const QString &memoFile)
{
    // Closing first means a reused object starts without fields, records, an old memo file or an
    // old error.
    Close();
    table_.setFileName(tableFile);
    if (!table_.open(QIODevice::ReadOnly))
        return fail(QCoreApplication::translate("XBaseTable", "%1 cannot be opened: %2")
                        .arg(baseName(table_), table_.errorString()));

    const QByteArray head = table_.read(kDescriptorSize);
    if (head.size() < kDescriptorSize)
        return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its header is incomplete.")
                        .arg(baseName(table_)));
    const auto *h = reinterpret_cast<const uchar *>(head.constData());
    if (!knownVersion(h[0]))
        return fail(
            QCoreApplication::translate("XBaseTable", "%1 is not a dBase or FoxPro table.").arg(baseName(table_)));
    // Bytes 4 to 7 hold the record count, bytes 8 and 9 the header length and bytes 10 and 11 the
    // record length, all little-endian.
    const quint32 count = qFromLittleEndian<quint32>(h + 4);
    headerLength_ = qFromLittleEndian<quint16>(h + 8);
    recordLength_ = qFromLittleEndian<quint16>(h + 10);
    // More records than an int counts would take a table of 2 GB at least;
    // no diary wrote one.
    if (headerLength_ < kDescriptorSize + 1 || recordLength_ < 1 || count > quint32(INT_MAX))
        return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its header lengths are impossible.")
                        .arg(baseName(table_)));
    // Widened to 64 bits so that count times length cannot overflow. For example, 1000 records of
    // 200 bytes after a 400-byte header need at least 200400 bytes; a longer file is accepted.
    if (qint64(headerLength_) + qint64(count) * recordLength_ > table_.size())
        return fail(
            QCoreApplication::translate("XBaseTable", "%1 is damaged: it holds fewer records than its header says.")
                .arg(baseName(table_)));
    recordCount_ = int(count);

    // Field descriptors, up to the terminating carriage return.
    const QByteArray header = table_.read(headerLength_ - kDescriptorSize);
    // header holds everything after the first 32 bytes, and descriptors follow in 32-byte steps
    // from its start.
    int position = 0;
    int offset = 1; // after the deleted mark
    bool hasMemo = false;
    for (;;) {
        if (position >= header.size())
            return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its field list has no end.")
                            .arg(baseName(table_)));
        // A carriage return where a descriptor would begin ends the list; reaching the end of
        // header before one is treated as damage.
        if (header.at(position) == '\r')
            break;
        if (position + kDescriptorSize > header.size())
            return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its field list has no end.")
                            .arg(baseName(table_)));
        const QByteArray d = header.mid(position, kDescriptorSize);
        Field field;
        const QByteArray rawName = d.left(11);
        const qsizetype nul = rawName.indexOf('\0');
        // The name is at most 11 bytes, cut at the first NUL, trimmed and upper-cased, so "date"
        // padded with NULs gives "DATE".
        field.name = QString::fromLatin1(nul >= 0 ? rawName.left(nul) : rawName).trimmed().toUpper();
        field.type = d.at(11);
        // The type comes from byte 11 and the length from byte 16, read unsigned so it can be 0 to
        // 255.
        field.length = quint8(d.at(16));
        // Offsets are summed in descriptor order rather than read from the file: fields of lengths
        // 8 and 10 get offsets 1 and 9 and end at 19.
        field.offset = offset;
        offset += field.length;
        // Refusing a field that runs past the record length keeps every field inside record_.
        if (offset > recordLength_)
            return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its fields do not fit in a record.")
                            .arg(baseName(table_)));
        hasMemo = hasMemo || field.type == 'M';
        fields_.append(field);
        position += kDescriptorSize;
    }

    // The memo file is opened only when some field has type 'M'; otherwise memoFile is not used.
    if (hasMemo) {
        memo_.setFileName(memoFile);
        if (!memo_.open(QIODevice::ReadOnly))
            return fail(QCoreApplication::translate("XBaseTable", "%1 cannot be opened: %2")
                            .arg(baseName(memo_), memo_.errorString()));
        const QByteArray memoHead = memo_.read(8);
        // The header must have 8 bytes, and the file must be at least as long as the 512-byte
        // header.
        if (memoHead.size() < 8 || memo_.size() < kMemoHeaderSize)
            return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its header is incomplete.")
                            .arg(baseName(memo_)));
        // The block size is big-endian in bytes 6 and 7; zero would put every block at offset 0.
        blockSize_ = qFromBigEndian<quint16>(memoHead.constData() + 6);
        if (blockSize_ == 0)
            return fail(QCoreApplication::translate("XBaseTable", "%1 is damaged: its block size is zero.")
                            .arg(baseName(memo_)));
    }
    return true;
}

void XBaseTable::Close()
{
    table_.close();
    memo_.close();
    fields_.clear();
    recordCount_ = 0;
    headerLength_ = 0;
    recordLength_ = 0;
    blockSize_ = 0;
    record_.clear();
    error_.clear();
}

int XBaseTable::FieldIndex(const QString &name) const
{
    for (int i = 0; i < fields_.size(); ++i) {
        // The first match wins, ignoring case, and -1 means no field has that name.
        if (fields_.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool XBaseTable::ReadRecord(int index, QString *error)
{
    // Clearing first means a failed read leaves Deleted, FieldText and MemoBytes with nothing to
    // answer from.
    record_.clear();
    // Indexes start at 0, and messages show them from 1, so index 0 is reported as record 1.
    if (index < 0 || index >= recordCount_ || !table_.isOpen()) {
        if (error)
            *error = QCoreApplication::translate("XBaseTable", "There is no record %1.").arg(index + 1);
        return false;
    }
    // A record starts after the header: with a 400-byte header and 200-byte records, index 3
    // starts at byte 1000.
    if (!table_.seek(qint64(headerLength_) + qint64(index) * recordLength_)
        || (record_ = table_.read(recordLength_)).size() != recordLength_) {
        record_.clear();
        if (error)
            *error = QCoreApplication::translate("XBaseTable", "%1 cannot be read at record %2.")
                         .arg(baseName(table_))
                         .arg(index + 1);
        return false;
    }
    return true;
}

bool XBaseTable::Deleted() const
{
    // A '*' in the first byte of a record marks it as deleted.
    return !record_.isEmpty() && record_.at(0) == '*';
}

QByteArray XBaseTable::FieldText(int field) const
{
    if (record_.isEmpty() || field < 0 || field >= fields_.size())
        return QByteArray();
    // The field's bytes are returned as stored, with trailing spaces and NULs dropped and leading
    // ones kept; decoding them is left to the caller.
    QByteArray text = record_.mid(fields_.at(field).offset, fields_.at(field).length);
    while (!text.isEmpty() && (text.endsWith(' ') || text.endsWith('\0')))
        text.chop(1);
    return text;
}

bool XBaseTable::MemoBytes(int field, QByteArray *bytes, QString *error)
{
    bytes->clear();
    // No loaded record, an index out of range or a field that is not a memo is not an error: the
    // result is true with empty bytes.
    if (record_.isEmpty() || field < 0 || field >= fields_.size() || fields_.at(field).type != 'M')
        return true;
    const Field &f = fields_.at(field);
    const QByteArray raw = record_.mid(f.offset, f.length);

    // The block number: ten digits in FoxPro and dBase tables, a 32-bit
    // little-endian number in Visual FoxPro ones.
    quint64 block = 0;
    if (f.length == 4) {
        block = qFromLittleEndian<quint32>(raw.constData());
    } else {
        // A text reference such as "        12" trims to "12", which gives block 12; a blank one
        // means there is no memo.
        const QByteArray digits = raw.trimmed();
        if (digits.isEmpty())
            return true;
        bool ok = false;
        block = digits.toULongLong(&ok);
        // More than ten digits is refused even when the digits parse.
        if (!ok || digits.size() > 10) {
            if (error)
                *error = QCoreApplication::translate("XBaseTable", "%1 is damaged: a memo reference is no number.")
                             .arg(baseName(table_));
            return false;
        }
    }
    // Block 0 means the record has no memo, which is not an error.
    if (block == 0)
        return true;

    const qint64 size = memo_.size();
    // Block 12 with 64-byte blocks starts at 768; with at most ten digits or 32 bits times a
    // 16-bit size, the product fits in 64 bits.
    const quint64 start = block * blockSize_;
    // The start must lie past the memo header and leave room for the 8-byte block head.
    if (start < quint64(kMemoHeaderSize) || start + 8 > quint64(size)) {
        if (error)
            *error = QCoreApplication::translate("XBaseTable", "%1 is damaged: a memo lies beyond its end.")
                         .arg(baseName(memo_));
        return false;
    }
    QByteArray blockHead;
    if (!memo_.seek(qint64(start)) || (blockHead = memo_.read(8)).size() != 8) {
        if (error)
            *error = QCoreApplication::translate("XBaseTable", "%1 cannot be read.").arg(baseName(memo_));
        return false;
    }
    // Bytes 4 to 7 of the block head give the memo's length, big-endian.
    const quint32 length = qFromBigEndian<quint32>(blockHead.constData() + 4);
    // The length is compared with the room left after the head; written as a subtraction, start +
    // 8 + length cannot overflow, and the check above ensures the subtraction stays non-negative.
    if (quint64(length) > quint64(size) - start - 8) {
        if (error)
            *error = QCoreApplication::translate("XBaseTable", "%1 is damaged: a memo is longer than the file.")
                         .arg(baseName(memo_));
        return false;
    }
    *bytes = memo_.read(length);
    // A short read counts as a failure and leaves bytes empty.
    if (bytes->size() != qsizetype(length)) {
        bytes->clear();
        if (error)
            *error = QCoreApplication::translate("XBaseTable", "%1 cannot be read.").arg(baseName(memo_));
        return false;
    }
    return true;
}
