/*
 * Enciphers and deciphers bytes with a keystream seeded from a password: each byte gets the next
 * KeyStream draw added modulo 256 to encipher, or subtracted to decipher, so one undoes the other
 * under the same password. EncipherBytes and DecipherBytes do this to a copy in memory. TPGCrypt
 * does it file to file: SetInputFile and SetOutputFile choose the files, then Encrypt or Decrypt
 * reads the whole input, transforms it and writes the output, keeping any failure's text in
 * error_.
 */
#include "store/Crypt.h"

#include "base/Messages.h"
#include "base/SafeFile.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {
// Works in place, one draw per byte, so the draw used matches the byte's offset in the buffer.
// Example: byte 250 with draw 10 enciphers to 4 (260 mod 256) and deciphers back to 250.
void transform(char *data, qsizetype size, KeyStream &keys, bool encipher)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto in = static_cast<std::uint8_t>(data[i]);
        const std::uint8_t draw = keys.Next();
        data[i] = static_cast<char>(encipher ? std::uint8_t(in + draw) : std::uint8_t(in - draw));
    }
}

QByteArray transformed(QByteArray bytes, const QString &password, bool encipher)
{
    KeyStream keys(SeedFromPassword(password));
    transform(bytes.data(), bytes.size(), keys, encipher);
    return bytes;
}

// The hourglass for the length of a run, set back however the run ends.
// Only a GUI application has a cursor to change.
class BusyCursor
{
public:
    BusyCursor() : active_(qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    {
        if (active_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~BusyCursor()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool active_;
};
} // namespace

std::uint8_t KeyStream::Next()
{
    state_ = state_ * 134775813u + 1u;
    // Scales the state into 0..254 by multiplying by 255 and keeping the top 32 bits, so a draw of
    // 255 never comes out: a state of 0x80000000 gives 127.
    return static_cast<std::uint8_t>((std::uint64_t(state_) * 255u) >> 32);
}

std::uint32_t SeedFromPassword(const QString &password)
{
    const QByteArray bytes = password.toLatin1();
    std::uint32_t sum = 0;
    for (const char c : bytes) {
        auto b = static_cast<std::uint8_t>(c);
        if (b >= 'a' && b <= 'z')
            b -= 'a' - 'A';
        sum += b;
    }
    // The Latin-1 bytes with a to z folded to A to Z, summed, times their count: "ab" gives (65 +
    // 66) × 2 = 262, as "AB" does; an empty password gives 0.
    return sum * static_cast<std::uint32_t>(bytes.size());
}

QByteArray EncipherBytes(const QByteArray &plain, const QString &password)
{
    return transformed(plain, password, true);
}

QByteArray DecipherBytes(const QByteArray &cipher, const QString &password)
{
    return transformed(cipher, password, false);
}

void TPGCrypt::SetInputFile(const QString &name)
{
    // A folder is no input file.
    if (!name.isEmpty() && !QFileInfo(name).isFile()) {
        ShowPlainMessage(QCoreApplication::translate("Crypt", "Input file does not exist."));
        inputFile_.clear();
        return;
    }
    inputFile_ = name;
}

void TPGCrypt::SetOutputFile(const QString &name)
{
    if (!name.isEmpty() && name == inputFile_ && QFileInfo::exists(name)) {
        ShowPlainMessage(QCoreApplication::translate("Crypt", "InputFile and OutputFile must be different files."));
        outputFile_.clear();
        return;
    }
    outputFile_ = name;
}

bool TPGCrypt::Encrypt()
{
    return run(true);
}

bool TPGCrypt::Decrypt()
{
    return run(false);
}

bool TPGCrypt::run(bool encipher)
{
    error_.clear();
    // No file set, or one rejected and cleared by its setter, counts as success with nothing
    // written.
    if (inputFile_.isEmpty() || outputFile_.isEmpty())
        return true;

    BusyCursor busy;
    KeyStream keys(SeedFromPassword(password_));

    QByteArray bytes;
    QString error;
    if (!ReadRegularFile(inputFile_, &bytes, &error)) {
        error_ = error;
        return false;
    }
    transform(bytes.data(), bytes.size(), keys, encipher);
    // The old output stays in place until the whole new one is on disk.
    if (!WriteFileAtomically(outputFile_, bytes, &error)) {
        error_ = error;
        return false;
    }
    return true;
}
