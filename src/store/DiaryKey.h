#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IniFile;
struct IniValue;

// How the entries of a diary are kept on disk, and the key that opens them:
//
//  - None: each entry file holds its plain RTF;
//  - Compatible: the older program's cipher under a short password (keeps
//    casual readers out, lets older diaries open; it resists no one who
//    tries);
//  - Strong: XChaCha20-Poly1305 under a key derived from a passphrase with
//    Argon2id, as docs/encryption.md describes;
//  - Locked: the diary is strongly encrypted but its key is not at hand;
//    nothing can be read or written with it.
//
// Every entry read or written goes through one of these (EntryFiles.h).
// Copies share the key: a strong key lives in locked, guarded memory and is
// wiped when the last copy goes.
class DiaryKey
{
public:
    enum class Kind { None, Compatible, Strong, Locked };

    // Salt and Argon2id limits of a strong key, and its key check, as
    // QY.INI's [Security] section keeps them.
    struct Parameters
    {
        QByteArray salt;      // 16 bytes
        quint64 opsLimit = 0;
        quint64 memLimit = 0; // bytes
        QByteArray check;     // nonce(24) || sealed "Quillary"

        bool operator==(const Parameters &) const = default;
    };

    DiaryKey() = default; // None
    // The compatible cipher under a password; None when it is empty.
    DiaryKey(const QString &password); // NOLINT: a password is a key
    DiaryKey(const char *password);    // NOLINT

    // A strong key from a passphrase with stored parameters; Locked (error
    // set) when it does not open their key check: the wrong passphrase.
    static DiaryKey Derive(const QString &passphrase, const Parameters &parameters, QString *error);
    // A new strong key: a fresh salt, the program's limits and a new check.
    static DiaryKey Create(const QString &passphrase, QString *error);
    static DiaryKey Locked();

    Kind kind() const { return kind_; }
    bool IsStrong() const { return kind_ == Kind::Strong; }
    QString Password() const { return password_; } // Compatible only
    const Parameters &StrongParameters() const { return parameters_; }

    // The bytes of an entry file for plain RTF, and back.  label is what
    // names the entry: its file name before the extension ("20240102").
    // False with a reason (that does not name the file) on failure; a
    // strong entry that was altered, cut short or renamed never opens.
    bool Seal(const QByteArray &plain, const QByteArray &label, QByteArray *stored, QString *reason) const;
    bool Open(const QByteArray &stored, const QByteArray &label, QByteArray *plain, QString *reason) const;

    // The diary's record of its entries is sealed under a key derived from
    // a strong key: BLAKE2b-256 of "Quillary entry record" keyed by it.
    // sealed is nonce || ciphertext || tag, under label as additional data.
    // False for every kind but Strong, and for bytes that do not open.
    bool SealRecord(const QByteArray &plain, const QByteArray &label, QByteArray *sealed) const;
    bool OpenRecord(const QByteArray &sealed, const QByteArray &label, QByteArray *plain) const;

    // Whether two keys give the same files: the same kind and password, or
    // the same strong key.
    bool operator==(const DiaryKey &other) const;

    // QY.INI's [Security] keys for this key: the values to write and the
    // keys to remove (Locked has none).
    QList<IniValue> SecurityValues() const;
    QStringList SecurityRemovals() const;

private:
    struct Memory;

    Kind kind_ = Kind::None;
    QString password_;
    Parameters parameters_;
    std::shared_ptr<const Memory> key_;
};

// Writes a key's [Security] keys into an INI file (QY.INI, a snapshot's,
// the recovery files' note of their key) in one replacement, removing the
// keys the key has none of.  False when it cannot be written
// (ini.ErrorString()).
bool WriteDiarySecurity(IniFile &ini, const DiaryKey &key);

// The [Security] section of QY.INI: which cipher the diary is under.
struct DiarySecurity
{
    bool strong = false;
    QString password;              // the compatible password, decoded
    DiaryKey::Parameters parameters; // strong only
    QString error;                 // a section this program cannot use
};
DiarySecurity ReadDiarySecurity(const IniFile &ini);

// Whether a key is the one a [Security] section describes: the same kind,
// the same compatible password, or a strong key of the same salt, limits and
// key check.  Entries may be written under a key only while it matches
// QY.INI as it is on disk: another machine may have changed the password.
bool KeyMatchesSecurity(const DiaryKey &key, const DiarySecurity &security);
// Whether two [Security] sections name the same key (two sections this
// program cannot use are the same when their reasons are).
bool SameSecurity(const DiarySecurity &a, const DiarySecurity &b);

// The section's keys, in the order a new file gets them.
QStringList SecurityKeyNames();

// The limits a new strong key gets: at least libsodium's "moderate".
quint64 StrongOpsLimit();
quint64 StrongMemLimit();

// The highest limits QY.INI may ask for: ten times the operations and four
// times the memory of the program's own.  Beyond them [Security] is refused
// as changed, before anything is derived.
constexpr quint64 MaxOpsLimit = 30;
constexpr quint64 MaxMemLimit = quint64(1) << 30; // 1 GiB
// Whether limits are below those the program writes: a passphrase that
// does not open the key check under them may be right, and the limits
// lowered in QY.INI.
bool LimitsBelowProgram(const DiaryKey::Parameters &parameters);

// Passphrases of strong keys: 8 to 1,024 characters of any kind.
constexpr int MinPassphraseLength = 8;
constexpr int MaxPassphraseLength = 1024;
int PassphraseLength(const QString &passphrase); // in characters, not UTF-16 units

// Overwrites a passphrase's characters where they lie, in every copy that
// shares them (a box's text and what was read from it), then empties it.
void WipeString(QString &text);

// Once a key is loaded the process writes no core dump and cannot be
// read by another process of the same user through ptrace: a dump would
// hold the key and the entries' text.  Stays so until the process ends.
void KeepKeysOutOfCoreDumps();

// Runs a key derivation (about a second at the program's limits) on a worker
// thread while the windows keep painting; user input waits.
DiaryKey DeriveWhileWaiting(const std::function<DiaryKey()> &derive);

// For tests only: smaller limits for new keys (0, 0 restores the program's),
// and a source of the random bytes (salts and nonces) instead of libsodium's.
void SetStrongLimitsForTests(quint64 opsLimit, quint64 memLimit);
void SetRandomBytesForTests(std::function<QByteArray(int size)> source);
