/*
 * Holds the diary's key as one of four kinds and seals and opens entries and records with it: None
 * keeps bytes as they are, Compatible uses the password cipher, Strong uses XChaCha20-Poly1305
 * under a key derived from a passphrase with Argon2id, and Locked refuses both. A strong key sits
 * in libsodium's guarded memory behind a shared pointer; its salt, limits and a sealed check that
 * proves the passphrase go to and from the [Security] section of the ini file, with a record of
 * the previous key. Test hooks replace the limits and the random source under one mutex.
 */
#include "store/DiaryKey.h"

#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "store/Crypt.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {
// Every value this file reads or writes lives in this section of the ini file.
const QString kSecurity = QStringLiteral("Security");
// Prefix of every entry sealed under a strong key; Open tests it first to tell strong data from
// the older password cipher.
const QByteArray kMagic = "QYX1";
// Associated data of the sealed check, so the check opens only as a check and never in place of an
// entry sealed under another label.
const QByteArray kCheckLabel = "Quillary key check";
// Its size fixes the size of Check: 24 nonce bytes, this text, 16 tag bytes, stored as twice as
// many hex digits.
const QByteArray kCheckText = "Quillary";
constexpr int kKeyBytes = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr int kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kSaltBytes = crypto_pwhash_SALTBYTES;
static_assert(kKeyBytes == 32 && kNonceBytes == 24 && kTagBytes == 16 && kSaltBytes == 16);

bool sodiumReady()
{
    // Runs sodium_init once, on first use, and keeps the answer; after a failure Memory allocates
    // nothing and each derivation reports that the library could not be set up.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Overrides for tests, shared by all threads and guarded by the mutex: a zero limit or an empty
// random function means the program's own value.
struct TestSettings
{
    QMutex mutex;
    quint64 opsLimit = 0;
    quint64 memLimit = 0;
    std::function<QByteArray(int)> random;
};

TestSettings &testSettings()
{
    static TestSettings settings;
    return settings;
}

QByteArray randomBytes(int size)
{
    {
        QMutexLocker lock(&testSettings().mutex);
        if (testSettings().random)
            return testSettings().random(size).leftJustified(size, '\0', true);
    }
    QByteArray bytes(size, Qt::Uninitialized);
    randombytes_buf(bytes.data(), size_t(size));
    return bytes;
}

const auto *uc(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// XChaCha20-Poly1305-IETF with a given nonce: nonce || ciphertext || tag.
QByteArray sealWith(const unsigned char *key, const QByteArray &nonce, const QByteArray &plain,
                    const QByteArray &label)
{
    QByteArray out = nonce;
    // Room for nonce, a ciphertext as long as the plaintext, and tag: eight plaintext bytes give
    // 24 + 8 + 16 = 48; the later resize keeps the length the library reports.
    out.resize(kNonceBytes + plain.size() + kTagBytes);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char *>(out.data()) + kNonceBytes,
                                               &written, uc(plain), quint64(plain.size()), uc(label),
                                               quint64(label.size()), nullptr, uc(nonce), key);
    out.resize(kNonceBytes + qsizetype(written));
    return out;
}

// The reverse of sealWith: false when the bytes were not sealed under this
// key and label, or were changed since.
bool openWith(const unsigned char *key, const char *sealed, qsizetype size, const QByteArray &label,
              QByteArray *plain)
{
    // Anything shorter than a nonce and a tag, 40 bytes, cannot have been sealed; an empty
    // plaintext seals to exactly 40.
    if (size < kNonceBytes + kTagBytes)
        return false;
    QByteArray out(size - kNonceBytes - kTagBytes, Qt::Uninitialized);
    unsigned long long length = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(sealed);
    // The label must equal the one given at sealing, since it is checked but not stored; *plain is
    // set only on success, so a failure leaves the caller's buffer as it was.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char *>(out.data()), &length,
                                                   nullptr, bytes + kNonceBytes,
                                                   quint64(size - kNonceBytes), uc(label),
                                                   quint64(label.size()), bytes, key)
        != 0)
        return false;
    *plain = out;
    return true;
}

// A missing key reads as empty and fails to parse, like text or a value outside min..max (both
// ends allowed); *out changes only on success.
bool readNumber(const IniFile &ini, const QString &key, quint64 min, quint64 max, quint64 *out)
{
    bool ok = false;
    const quint64 value = ini.ReadString(kSecurity, key, QString()).trimmed().toULongLong(&ok, 10);
    if (!ok || value < min || value > max)
        return false;
    *out = value;
    return true;
}

// Demands exactly two hex digits per byte, since fromHex would skip bad characters silently: a
// 16-byte salt must be 32 digits, no more, no fewer.
bool readHex(const IniFile &ini, const QString &key, int size, QByteArray *out)
{
    const QByteArray text = ini.ReadString(kSecurity, key, QString()).trimmed().toLatin1();
    if (text.size() != 2 * size)
        return false;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    *out = QByteArray::fromHex(text);
    return true;
}
} // namespace

// The derived key in libsodium's guarded memory (guard pages around it,
// locked so that it is never swapped out), wiped when freed.
struct DiaryKey::Memory
{
    // Leaves bytes null when libsodium failed to start or could not allocate; deriveInto turns
    // that null into an error.
    Memory()
    {
        if (sodiumReady())
            bytes = static_cast<unsigned char *>(sodium_malloc(kKeyBytes));
        if (bytes)
            sodium_mlock(bytes, kKeyBytes);
    }
    ~Memory()
    {
        if (!bytes)
            return;
        sodium_munlock(bytes, kKeyBytes); // wipes it first
        sodium_free(bytes);
    }
    Memory(const Memory &) = delete;
    Memory &operator=(const Memory &) = delete;

    unsigned char *bytes = nullptr;
};

// An empty password is no encryption; any other selects the older password cipher.
DiaryKey::DiaryKey(const QString &password)
    : kind_(password.isEmpty() ? Kind::None : Kind::Compatible), password_(password)
{
}

DiaryKey::DiaryKey(const char *password) : DiaryKey(QString::fromUtf8(password)) {}

DiaryKey DiaryKey::Locked()
{
    DiaryKey key;
    key.kind_ = Kind::Locked;
    return key;
}

namespace {
// Argon2id v1.3 of the passphrase's UTF-8 bytes into the key's memory.
bool deriveInto(unsigned char *key, const QString &passphrase, const DiaryKey::Parameters &parameters,
                QString *error)
{
    // A null key means the library or its memory failed; a salt of the wrong size arises when
    // Create had no memory to draw a salt for.
    if (!key || parameters.salt.size() != kSaltBytes) {
        if (error)
            *error = QCoreApplication::translate("DiaryKey", "the encryption library could not be set up");
        return false;
    }
    QByteArray utf8 = passphrase.toUtf8();
    const int derived = crypto_pwhash(key, kKeyBytes, utf8.constData(), quint64(utf8.size()),
                                      uc(parameters.salt), parameters.opsLimit, size_t(parameters.memLimit),
                                      crypto_pwhash_ALG_ARGON2ID13);
    // Clears the UTF-8 copy made for this call; the QString passed in is left to the caller to
    // wipe.
    sodium_memzero(utf8.data(), size_t(utf8.size()));
    if (derived != 0 && error)
        *error = QCoreApplication::translate("DiaryKey", "the key could not be derived (not enough memory for %1 MB?)")
                     .arg(parameters.memLimit / (1024 * 1024));
    return derived == 0;
}
} // namespace

DiaryKey DiaryKey::Derive(const QString &passphrase, const Parameters &parameters, QString *error)
{
    // A fresh guarded block per attempt; when Locked is returned the block is freed, and so wiped,
    // as its last pointer goes.
    auto memory = std::make_shared<Memory>();
    if (!deriveInto(memory->bytes, passphrase, parameters, error))
        return Locked();
    QByteArray checked;
    // The stored check opens only under the key this passphrase was first turned into, and must
    // give back the check text; so a wrong passphrase is caught here, before any entry is tried.
    if (!openWith(memory->bytes, parameters.check.constData(), parameters.check.size(), kCheckLabel, &checked)
        || checked != kCheckText) {
        if (error)
            *error = QCoreApplication::translate("DiaryKey", "the passphrase is wrong");
        return Locked();
    }
    DiaryKey key;
    key.kind_ = Kind::Strong;
    key.parameters_ = parameters;
    key.key_ = std::move(memory);
    return key;
}

DiaryKey DiaryKey::Create(const QString &passphrase, QString *error)
{
    Parameters parameters;
    parameters.opsLimit = StrongOpsLimit();
    parameters.memLimit = StrongMemLimit();
    auto memory = std::make_shared<Memory>();
    if (memory->bytes)
        parameters.salt = randomBytes(kSaltBytes);
    if (!deriveInto(memory->bytes, passphrase, parameters, error))
        return Locked();
    // The check is sealed under the new key itself.
    parameters.check = sealWith(memory->bytes, randomBytes(kNonceBytes), kCheckText, kCheckLabel);
    DiaryKey key;
    key.kind_ = Kind::Strong;
    key.parameters_ = parameters;
    key.key_ = std::move(memory);
    return key;
}

// Strong output is magic, nonce, ciphertext and tag: 100 plaintext bytes become 4 + 24 + 100 + 16
// = 144. Each call draws a new nonce, so sealing the same text twice differs. Locked leaves
// *stored untouched.
bool DiaryKey::Seal(const QByteArray &plain, const QByteArray &label, QByteArray *stored, QString *reason) const
{
    switch (kind_) {
    case Kind::None:
        *stored = plain;
        return true;
    case Kind::Compatible:
        *stored = EncipherBytes(plain, password_);
        return true;
    case Kind::Strong:
        *stored = kMagic + sealWith(key_->bytes, randomBytes(kNonceBytes), plain, label);
        return true;
    case Kind::Locked:
        break;
    }
    if (reason)
        *reason = QCoreApplication::translate("DiaryKey", "the diary is strongly encrypted and its key is not at hand");
    return false;
}

namespace {
// Whether bytes are an entry's RTF: "{\rtf" after optional blanks.  An
// empty file is an empty entry.  Anything else did not decipher: it is
// never shown as text, and never saved over.
bool looksLikeRtf(const QByteArray &bytes)
{
    // Skips only space, tab, CR and LF; mid returns fewer than five bytes near the end, so a file
    // ending in "{\rt" fails, while blank-only text counts as empty.
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return i == bytes.size() || bytes.mid(i, 5) == "{\\rtf";
}
} // namespace

bool DiaryKey::Open(const QByteArray &stored, const QByteArray &label, QByteArray *plain, QString *reason) const
{
    switch (kind_) {
    case Kind::None:
    case Kind::Compatible: {
        // Strong data is refused by its magic before the password cipher is run over it.
        if (stored.startsWith(kMagic)) {
            if (reason)
                *reason = QCoreApplication::translate(
                    "DiaryKey", "it is sealed under another password (strong encryption) than the diary's");
            return false;
        }
        // The password cipher carries no check of its own, so looking like RTF afterwards is the
        // only sign that the password was right.
        QByteArray opened = kind_ == Kind::None ? stored : DecipherBytes(stored, password_);
        if (!looksLikeRtf(opened)) {
            if (reason)
                *reason = kind_ == Kind::None
                              ? QCoreApplication::translate("DiaryKey",
                                                            "it is sealed under another password, or it is no entry")
                              : QCoreApplication::translate(
                                  "DiaryKey", "it is sealed under another password than the diary's, or damaged");
            return false;
        }
        *plain = std::move(opened);
        return true;
    }
    case Kind::Strong:
        if (stored.startsWith(kMagic)
            && openWith(key_->bytes, stored.constData() + kMagic.size(), stored.size() - kMagic.size(), label,
                        plain))
            return true;
        if (reason)
            *reason =
                stored.startsWith(kMagic) ? QCoreApplication::translate(
                    "DiaryKey", "it is sealed under another passphrase than the diary's (an earlier one), or it was "
                                "damaged or altered, or it belongs to another date")
                                          : QCoreApplication::translate(
                                              "DiaryKey", "it is not strongly encrypted like the rest of the diary");
        return false;
    case Kind::Locked:
        break;
    }
    if (reason)
        *reason = QCoreApplication::translate("DiaryKey", "the diary is strongly encrypted and its key is not at hand");
    return false;
}

namespace {
// Context hashed with the diary key to make the record key, so records and entries are sealed
// under different keys.
const QByteArray kRecordKeyText = "Quillary entry record";

// The record's key, derived into guarded memory for as long as it is used.
class RecordKey
{
public:
    explicit RecordKey(const unsigned char *diaryKey)
    {
        // BLAKE2b (libsodium's generic hash) of the fixed text keyed with the diary key gives 32
        // bytes; on failure the block is freed and bytes_ left null, which SealRecord and
        // OpenRecord treat as failure.
        bytes_ = diaryKey ? static_cast<unsigned char *>(sodium_malloc(kKeyBytes)) : nullptr;
        if (bytes_
            && crypto_generichash(bytes_, kKeyBytes, uc(kRecordKeyText), quint64(kRecordKeyText.size()), diaryKey,
                                  kKeyBytes)
                != 0) {
            sodium_free(bytes_);
            bytes_ = nullptr;
        }
    }
    ~RecordKey()
    {
        if (bytes_)
            sodium_free(bytes_); // wipes it first
    }
    RecordKey(const RecordKey &) = delete;
    RecordKey &operator=(const RecordKey &) = delete;
    const unsigned char *bytes() const { return bytes_; }

private:
    unsigned char *bytes_ = nullptr;
};
} // namespace

// Records carry no magic prefix, use the derived record key, and need a strong key; any other kind
// returns false and leaves *sealed alone.
bool DiaryKey::SealRecord(const QByteArray &plain, const QByteArray &label, QByteArray *sealed) const
{
    if (kind_ != Kind::Strong || !key_)
        return false;
    const RecordKey recordKey(key_->bytes);
    if (!recordKey.bytes())
        return false;
    *sealed = sealWith(recordKey.bytes(), randomBytes(kNonceBytes), plain, label);
    return true;
}

bool DiaryKey::OpenRecord(const QByteArray &sealed, const QByteArray &label, QByteArray *plain) const
{
    if (kind_ != Kind::Strong || !key_)
        return false;
    const RecordKey recordKey(key_->bytes);
    // The record key is derived anew for each call and freed when the call returns.
    return recordKey.bytes() && openWith(recordKey.bytes(), sealed.constData(), sealed.size(), label, plain);
}

// Locked equals nothing, not even itself. Strong keys are equal when they share one guarded block,
// or have the same salt and limits and key bytes, compared by sodium_memcmp in constant time;
// Check is not compared.
bool DiaryKey::operator==(const DiaryKey &other) const
{
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
    case Kind::None:
        return true;
    case Kind::Compatible:
        return password_ == other.password_;
    case Kind::Strong:
        return key_ == other.key_
            || (parameters_.salt == other.parameters_.salt && parameters_.opsLimit == other.parameters_.opsLimit
                && parameters_.memLimit == other.parameters_.memLimit
                && sodium_memcmp(key_->bytes, other.key_->bytes, kKeyBytes) == 0);
    case Kind::Locked:
        return false;
    }
    return false;
}

// Values to write: an empty Password for None, the password as EncryptString gives it, or the five
// strong values with salt and check in hex. Locked gives none, so writing it changes nothing.
QList<IniValue> DiaryKey::SecurityValues() const
{
    switch (kind_) {
    case Kind::None:
        return {{kSecurity, QStringLiteral("Password"), QString()}};
    case Kind::Compatible:
        return {{kSecurity, QStringLiteral("Password"), EncryptString(password_)}};
    case Kind::Strong:
        return {
            {kSecurity, QStringLiteral("Cipher"), QStringLiteral("2")},
            {kSecurity, QStringLiteral("Salt"), QString::fromLatin1(parameters_.salt.toHex())},
            {kSecurity, QStringLiteral("OpsLimit"), QString::number(parameters_.opsLimit)},
            {kSecurity, QStringLiteral("MemLimit"), QString::number(parameters_.memLimit)},
            {kSecurity, QStringLiteral("Check"), QString::fromLatin1(parameters_.check.toHex())},
        };
    case Kind::Locked:
        break;
    }
    return {};
}

// Keys to delete so the section never mixes kinds: going from strong back to a password removes
// Cipher, and a missing Cipher then reads as a password diary.
QStringList DiaryKey::SecurityRemovals() const
{
    switch (kind_) {
    case Kind::None:
    case Kind::Compatible:
        return {QStringLiteral("Cipher"), QStringLiteral("Salt"), QStringLiteral("OpsLimit"),
                QStringLiteral("MemLimit"), QStringLiteral("Check")};
    case Kind::Strong:
        return {QStringLiteral("Password")};
    case Kind::Locked:
        break;
    }
    return {};
}

// Records the kind the diary had before a change: PreviousCipher 0 for none, 1 for the password
// cipher with no password kept, or 2 with the four strong parameters beside it.
QList<IniValue> DiaryKey::PreviousSecurityValues() const
{
    switch (kind_) {
    case Kind::None:
    case Kind::Compatible:
        return {{kSecurity, QStringLiteral("PreviousCipher"), kind_ == Kind::None ? QStringLiteral("0")
                                                                                   : QStringLiteral("1")}};
    case Kind::Strong:
        return {
            {kSecurity, QStringLiteral("PreviousCipher"), QStringLiteral("2")},
            {kSecurity, QStringLiteral("PreviousSalt"), QString::fromLatin1(parameters_.salt.toHex())},
            {kSecurity, QStringLiteral("PreviousOpsLimit"), QString::number(parameters_.opsLimit)},
            {kSecurity, QStringLiteral("PreviousMemLimit"), QString::number(parameters_.memLimit)},
            {kSecurity, QStringLiteral("PreviousCheck"), QString::fromLatin1(parameters_.check.toHex())},
        };
    case Kind::Locked:
        break;
    }
    return {};
}

// A strong record rewrites all five Previous values, so only the older kinds need the four strong
// ones deleted.
QStringList DiaryKey::PreviousSecurityRemovals() const
{
    if (kind_ == Kind::None || kind_ == Kind::Compatible)
        return {QStringLiteral("PreviousSalt"), QStringLiteral("PreviousOpsLimit"), QStringLiteral("PreviousMemLimit"),
                QStringLiteral("PreviousCheck")};
    return {};
}

QStringList SecurityKeyNames()
{
    return {QStringLiteral("Password"),         QStringLiteral("Cipher"),         QStringLiteral("Salt"),
            QStringLiteral("OpsLimit"),         QStringLiteral("MemLimit"),       QStringLiteral("Check"),
            QStringLiteral("PreviousCipher"),   QStringLiteral("PreviousSalt"),   QStringLiteral("PreviousOpsLimit"),
            QStringLiteral("PreviousMemLimit"), QStringLiteral("PreviousCheck")};
}

bool WriteDiarySecurity(IniFile &ini, const DiaryKey &key)
{
    QList<IniKey> removed;
    for (const QString &name : key.SecurityRemovals())
        removed.append({kSecurity, name});
    return ini.WriteValues(key.SecurityValues(), removed);
}

void WipeString(QString &text)
{
    // Text in the program's constant data is no passphrase, and cannot be
    // written.
    if (text.data_ptr().isMutable() && !text.isEmpty())
        sodium_memzero(const_cast<QChar *>(text.constData()), size_t(text.size()) * sizeof(QChar));
    text.clear();
}

// Sets the core file limit to zero and marks the process not dumpable, both Linux process
// settings, so a crash leaves no core file holding key memory.
void KeepKeysOutOfCoreDumps()
{
    const struct rlimit none = {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

// A strong key matches by its parameters, check included, without deriving again; any error in the
// read section means no match, and Locked matches nothing.
bool KeyMatchesSecurity(const DiaryKey &key, const DiarySecurity &security)
{
    if (!security.error.isEmpty())
        return false;
    switch (key.kind()) {
    case DiaryKey::Kind::None:
        return !security.strong && security.password.isEmpty();
    case DiaryKey::Kind::Compatible:
        return !security.strong && security.password == key.Password();
    case DiaryKey::Kind::Strong:
        return security.strong && key.StrongParameters() == security.parameters;
    case DiaryKey::Kind::Locked:
        break;
    }
    return false;
}

namespace {
// The previous key's record; anything not whole reads as not known.
void readPrevious(const IniFile &ini, DiarySecurity *security)
{
    // 0 and 1 need nothing more. 2 counts only when salt, both limits (capped at the program's
    // maxima) and check are all valid; otherwise the parameters are reset and previousCipher keeps
    // its default.
    const QString cipher = ini.ReadString(kSecurity, QStringLiteral("PreviousCipher"), QString()).trimmed();
    if (cipher == QStringLiteral("0") || cipher == QStringLiteral("1")) {
        security->previousCipher = cipher.toInt();
        return;
    }
    DiaryKey::Parameters &p = security->previous;
    if (cipher == QStringLiteral("2") && readHex(ini, QStringLiteral("PreviousSalt"), kSaltBytes, &p.salt)
        && readNumber(ini, QStringLiteral("PreviousOpsLimit"), crypto_pwhash_OPSLIMIT_MIN, MaxOpsLimit, &p.opsLimit)
        && readNumber(ini, QStringLiteral("PreviousMemLimit"), crypto_pwhash_MEMLIMIT_MIN, MaxMemLimit, &p.memLimit)
        && readHex(ini, QStringLiteral("PreviousCheck"), kNonceBytes + kCheckText.size() + kTagBytes, &p.check))
        security->previousCipher = 2;
    else
        p = DiaryKey::Parameters();
}
} // namespace

// With errors, two reads are the same when the strong flag and the error text match, so rereading
// an unchanged damaged file is no change; otherwise strong sections compare parameters and others
// compare passwords.
bool SameSecurity(const DiarySecurity &a, const DiarySecurity &b)
{
    if (!a.error.isEmpty() || !b.error.isEmpty())
        return a.strong == b.strong && a.error == b.error;
    if (a.strong != b.strong)
        return false;
    return a.strong ? a.parameters == b.parameters : a.password == b.password;
}

// An empty or "1" Cipher means a password diary, "2" a strong one, anything else an error naming
// it. Previous values are read first, whatever the current section holds.
DiarySecurity ReadDiarySecurity(const IniFile &ini)
{
    DiarySecurity security;
    readPrevious(ini, &security);
    const QString cipher = ini.ReadString(kSecurity, QStringLiteral("Cipher"), QString()).trimmed();
    if (cipher.isEmpty() || cipher == QStringLiteral("1")) {
        security.password = StoredPassword(ini);
        return security;
    }
    if (cipher != QStringLiteral("2")) {
        security.error = QCoreApplication::translate(
                             "DiaryKey", "QY.INI asks for a cipher (Cipher=%1) that this version of Quillary! "
                                         "does not know")
                             .arg(cipher);
        return security;
    }
    security.strong = true;
    DiaryKey::Parameters &p = security.parameters;
    // Limits beyond these would make the start wait minutes for a
    // derivation that cannot be stopped, or fail it for want of memory:
    // no version of the program writes them, so the file was changed.
    quint64 ops = 0;
    quint64 memory = 0;
    // This pass takes any number so that limits above the maxima are reported as a changed file; a
    // missing or unparsable limit falls through to the full check below, which reports the section
    // as damaged.
    if (readNumber(ini, QStringLiteral("OpsLimit"), 0, UINT64_MAX, &ops)
        && readNumber(ini, QStringLiteral("MemLimit"), 0, UINT64_MAX, &memory)
        && (ops > MaxOpsLimit || memory > MaxMemLimit)) {
        security.error = QCoreApplication::translate(
                             "DiaryKey", "QY.INI asks for a key derivation (OpsLimit=%1, MemLimit=%2) far beyond "
                                         "what Quillary! writes (at most %3 and %4): the file was changed, and the "
                                         "diary's key is not derived with it")
                             .arg(ops)
                             .arg(memory)
                             .arg(MaxOpsLimit)
                             .arg(MaxMemLimit);
        return security;
    }
    // Each field is then read within libsodium's own range, the memory limit also within size_t;
    // the first bad field stops the reading and marks the whole section as an error.
    if (!readHex(ini, QStringLiteral("Salt"), kSaltBytes, &p.salt)
        || !readNumber(ini, QStringLiteral("OpsLimit"), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_OPSLIMIT_MAX,
                       &p.opsLimit)
        || !readNumber(ini, QStringLiteral("MemLimit"), crypto_pwhash_MEMLIMIT_MIN,
                       std::min<quint64>(crypto_pwhash_MEMLIMIT_MAX, SIZE_MAX), &p.memLimit)
        || !readHex(ini, QStringLiteral("Check"), kNonceBytes + kCheckText.size() + kTagBytes, &p.check))
        security.error = QCoreApplication::translate(
            "DiaryKey", "the [Security] section of QY.INI is damaged (Salt, OpsLimit, MemLimit "
                        "or Check is missing or not valid), so the diary's key cannot be made");
    return security;
}

quint64 StrongOpsLimit()
{
    QMutexLocker lock(&testSettings().mutex);
    return testSettings().opsLimit ? testSettings().opsLimit : quint64(crypto_pwhash_OPSLIMIT_MODERATE);
}

quint64 StrongMemLimit()
{
    QMutexLocker lock(&testSettings().mutex);
    return testSettings().memLimit ? testSettings().memLimit : quint64(crypto_pwhash_MEMLIMIT_MODERATE);
}

bool LimitsBelowProgram(const DiaryKey::Parameters &parameters)
{
    // True when either limit is below the moderate level this program writes, as with a key made
    // under test limits.
    return parameters.opsLimit < crypto_pwhash_OPSLIMIT_MODERATE || parameters.memLimit < crypto_pwhash_MEMLIMIT_MODERATE;
}

int PassphraseLength(const QString &passphrase)
{
    // Counts code points, so a character outside the Basic Multilingual Plane, two QChars, counts
    // once.
    return int(passphrase.toUcs4().size());
}

void SetStrongLimitsForTests(quint64 opsLimit, quint64 memLimit)
{
    QMutexLocker lock(&testSettings().mutex);
    testSettings().opsLimit = opsLimit;
    testSettings().memLimit = memLimit;
}

void SetRandomBytesForTests(std::function<QByteArray(int size)> source)
{
    QMutexLocker lock(&testSettings().mutex);
    testSettings().random = std::move(source);
}

// Runs derive on Qt's global thread pool while a local event loop, ignoring user input, keeps this
// thread's painting and timers going; derive runs on another thread and must not touch widgets.
DiaryKey DeriveWhileWaiting(const std::function<DiaryKey()> &derive)
{
    QFutureWatcher<DiaryKey> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<DiaryKey>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(derive));
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.result();
}
