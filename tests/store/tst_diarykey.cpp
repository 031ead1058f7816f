/*
 * Checks the strong diary key from end to end. Creating a key from a passphrase and fixed random
 * bytes must give the known salt, key check and sealed entry, and deriving from the stored
 * parameters must open that entry again. Random bytes and limits are set through test-only
 * setters, so SmallLimits must be alive and FixRandomBytes set before DiaryKey::Create is called.
 * Other cases feed damaged entries, wrong passphrases, weaker keys and bad [Security] sections
 * through ReadEntryFile, DiaryKey::Open and ReadDiarySecurity, and expect a refusal that leaves
 * the output as it was. The last cases cover saving Preferences, counting passphrase length and
 * wiping strings.
 */
#include "store/DiaryKey.h"

#include "TestSupport.h"
#include "base/IniFile.h"
#include "base/PasswordCodec.h"
#include "base/Preferences.h"
#include "store/Crypt.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QTest>

namespace {
// Known answers, computed with PyNaCl (Debian's python3-nacl) over the
// documented format: Argon2id v1.3 of the passphrase with the salt 00..0f,
// OpsLimit 2 and MemLimit 65536, the key check sealed with the nonce
// 64..7b, and the entry of 2 January 2024 sealed with the nonce c8..df.
const QString kPassphrase = QStringLiteral("Correct horse \U0001F40E battery");
// Sixteen bytes. The "salt too short" row in readSecurity cuts it to fifteen and expects the
// section to be refused.
const QByteArray kSalt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
// Twenty-four bytes, the same width as the nonce that follows the 4-byte magic in a stored entry.
const QByteArray kCheckNonce = QByteArray::fromHex("6465666768696a6b6c6d6e6f707172737475767778797a7b");
const QByteArray kEntryNonce = QByteArray::fromHex("c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdcdddedf");
// Kept as hex text, not as bytes, because it is compared with toHex() and written into QY.INI just
// as it stands. Its first 48 hex digits are kCheckNonce, so the stored check begins with its own
// nonce.
const QByteArray kCheck = "6465666768696a6b6c6d6e6f707172737475767778797a7b5cbf2ec2776020137a77cc7b2c686c21"
                          "1d84c44054afceb7";
// Once the escapes are read this is 28 bytes, so a sealed entry of it is 4 + 24 + 28 + 16 = 72
// bytes.
const QByteArray kPlain = "{\\rtf1\\ansi Dear diary,\\par}";
// 72 bytes laid out as magic (bytes 0 to 3), nonce (4 to 27), sealed text (28 to 55) and tag (56
// to 71). The flipped positions 3, 10, 30 and 71 in alteredEntryIsRefusedAndLeftAlone each land in
// one of these parts.
const QByteArray kEntry = QByteArray::fromHex(
    "51595831c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdcdddedf16c89142c718944d19274df7ddf456e66ed8b2c1929d"
    "62b5f4e0276af3e95878422a944000d8b3d58ea60b42");

// Small limits keep the tests fast; the program never uses them.
class SmallLimits
{
public:
    // Every Create made while this object lives uses these limits, and they must match the ones
    // the known answers were computed with.
    SmallLimits() { SetStrongLimitsForTests(2, 65536); }
    ~SmallLimits()
    {
        // Zeros and an empty function undo both setters when the object goes out of scope, so the
        // overrides never outlive the test, even when a failed check returns early.
        SetStrongLimitsForTests(0, 0);
        SetRandomBytesForTests({});
    }
};

// The random bytes the key takes, in turn.
void FixRandomBytes(QList<QByteArray> bytes)
{
    // The lambda holds its own copy of the list and, being mutable, takes one item from it on each
    // call. While items remain the requested size is ignored, so each array given must already
    // have the length the key asks for.
    SetRandomBytesForTests([bytes](int size) mutable {
        // Once the list runs out, every call gets size bytes of 'r'.
        return bytes.isEmpty() ? QByteArray(size, 'r') : bytes.takeFirst();
    });
}

// Parameters as they are read back for the known key. The check is turned from hex into bytes
// here, the opposite of how the [Security] section stores it.
DiaryKey::Parameters knownParameters()
{
    DiaryKey::Parameters p;
    p.salt = kSalt;
    p.opsLimit = 2;
    p.memLimit = 65536;
    p.check = QByteArray::fromHex(kCheck);
    return p;
}
} // namespace

class TestDiaryKey : public QObject
{
    Q_OBJECT
private slots:
    void programLimitsAreAtLeastModerate()
    {
        // Confirms that the small test limits do not leak into the program: the real limits must
        // be these values.
        QCOMPARE(StrongOpsLimit(), quint64(3));
        QCOMPARE(StrongMemLimit(), quint64(268435456));
    }

    // A new key and an entry, byte for byte as the format describes.
    void knownAnswers()
    {
        SmallLimits limits;
        // Create takes the salt and then the key-check nonce, and Seal takes the entry nonce. Any
        // other order or count changes every byte compared below.
        FixRandomBytes({kSalt, kCheckNonce, kEntryNonce});
        QString error;
        const DiaryKey key = DiaryKey::Create(kPassphrase, &error);
        QVERIFY2(key.IsStrong(), qPrintable(error));
        // The check made by Create must equal the known one, which confirms both the derived key
        // and the nonce that was used.
        QCOMPARE(key.StrongParameters().check.toHex(), kCheck);

        // Collected into a map so that the comparison does not depend on the order in which
        // SecurityValues lists the keys.
        QMap<QString, QString> ini;
        for (const IniValue &v : key.SecurityValues())
            ini.insert(v.key, v.value);
        QCOMPARE(ini, (QMap<QString, QString>{{"Cipher", "2"},
                                              {"Salt", "000102030405060708090a0b0c0d0e0f"},
                                              {"OpsLimit", "2"},
                                              {"MemLimit", "65536"},
                                              {"Check", QString::fromLatin1(kCheck)}}));
        // Writing the strong section must also drop the Password key of the compatible cipher.
        QCOMPARE(key.SecurityRemovals(), QStringList{"Password"});

        QByteArray stored;
        QVERIFY(key.Seal(kPlain, "20240102", &stored, &error));
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(stored.toHex(), kEntry.toHex());
        // 4-byte magic, 24-byte nonce, the text and a 16-byte tag: 4 + 24 + 28 + 16 = 72.
        QCOMPARE(stored.size(), 4 + 24 + kPlain.size() + 16);
    }

    void knownEntryOpens()
    {
        QString error;
        // Derive is given the limits inside the parameters, so this case needs no SmallLimits.
        const DiaryKey key = DiaryKey::Derive(kPassphrase, knownParameters(), &error);
        QVERIFY2(key.IsStrong(), qPrintable(error));
        QByteArray plain;
        QVERIFY2(key.Open(kEntry, "20240102", &plain, &error), qPrintable(error));
        QCOMPARE(plain, kPlain);
    }

    void wrongPassphraseIsRefused_data()
    {
        QTest::addColumn<QString>("passphrase");
        QTest::newRow("another") << QStringLiteral("Correct horse battery staple");
        QTest::newRow("one letter in another case") << QStringLiteral("correct horse \U0001F40E battery");
        QTest::newRow("empty") << QString();
    }
    void wrongPassphraseIsRefused()
    {
        QFETCH(QString, passphrase);
        QString error;
        const DiaryKey key = DiaryKey::Derive(passphrase, knownParameters(), &error);
        // A wrong passphrase yields a Locked key and this exact message. The key then refuses both
        // to open and to seal, so a caller that ignores the error still cannot write under it.
        QCOMPARE(key.kind(), DiaryKey::Kind::Locked);
        QCOMPARE(error, QStringLiteral("the passphrase is wrong"));
        QByteArray out;
        QVERIFY(!key.Open(kEntry, "20240102", &out, &error));
        QVERIFY(!key.Seal(kPlain, "20240102", &out, &error));
    }

    // An entry file that was damaged, cut short or moved to another date is
    // refused through the one entry read rule, and the file stays as it is.
    void alteredEntryIsRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        // Returns kEntry with the lowest bit flipped at one position.
        auto flipped = [](int at) {
            QByteArray b = kEntry;
            b[at] = char(b.at(at) ^ 0x01);
            return b;
        };
        QTest::newRow("flipped byte in the magic") << flipped(3) << "20240102.QYE";
        QTest::newRow("flipped byte in the nonce") << flipped(10) << "20240102.QYE";
        QTest::newRow("flipped byte in the text") << flipped(30) << "20240102.QYE";
        QTest::newRow("flipped byte in the tag") << flipped(int(kEntry.size()) - 1) << "20240102.QYE";
        // chopped(1) loses a tag byte. The next row keeps 28 bytes, only the magic and nonce, so
        // no text or tag is left.
        QTest::newRow("last byte cut off") << kEntry.chopped(1) << "20240102.QYE";
        QTest::newRow("cut to the header") << kEntry.left(28) << "20240102.QYE";
        QTest::newRow("empty") << QByteArray() << "20240102.QYE";
        // The same bytes under the next day's name. The date taken from the file name is the
        // label, so opening must fail.
        QTest::newRow("renamed to another date") << kEntry << "20240103.QYE";
        // A strong key does not accept an entry sealed under the compatible cipher.
        QTest::newRow("a compatible entry") << EncipherBytes(kPlain, "abc") << "20240102.QYE";
    }
    void alteredEntryIsRefusedAndLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        QVERIFY(folder.write("Entries/" + name, bytes));
        const DiaryKey key = DiaryKey::Derive(kPassphrase, knownParameters(), nullptr);
        QVERIFY(key.IsStrong());
        // Seeded so the case can tell whether a failed read touched the output.
        QByteArray plain = "untouched";
        QString error;
        QVERIFY(!ReadEntryFile(EntriesFolder() + name, key, &plain, &error));
        QCOMPARE(plain, QByteArray("untouched"));
        // The error must name the full path of the file.
        QVERIFY2(error.contains(EntriesFolder() + name), qPrintable(error));
        // A failed read must leave the file byte for byte as it was.
        QCOMPARE(folder.read("Entries/" + name), bytes);
    }

    // Under no password or the compatible one, bytes that do not open as RTF
    // (a strong entry, another password's, anything else) are refused, never
    // given as text; RTF after blanks, and an empty entry, open.
    void weakerKeysOpenOnlyRtf_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        // A DiaryKey built from an empty password stands for no password; any other text stands
        // for the compatible cipher.
        QTest::newRow("none: RTF") << QString() << QByteArray("{\\rtf1 text}") << true;
        // Blanks before "{\rtf" are allowed.
        QTest::newRow("none: RTF after blanks") << QString() << QByteArray(" \r\n\t{\\rtf1 text}") << true;
        QTest::newRow("none: empty") << QString() << QByteArray() << true;
        QTest::newRow("none: strong entry") << QString() << kEntry << false;
        QTest::newRow("none: another password's") << QString() << EncipherBytes(kPlain, "abc") << false;
        // Even with no password, text that is not RTF is refused.
        QTest::newRow("none: plain text") << QString() << QByteArray("dear diary") << false;
        QTest::newRow("compatible: its own") << "abc" << EncipherBytes(kPlain, "abc") << true;
        QTest::newRow("compatible: another password's") << "abc" << EncipherBytes(kPlain, "abd") << false;
        QTest::newRow("compatible: plain RTF") << "abc" << kPlain << false;
        QTest::newRow("compatible: strong entry") << "abc" << kEntry << false;
    }
    void weakerKeysOpenOnlyRtf()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QByteArray plain = "untouched";
        QString reason;
        QCOMPARE(DiaryKey(password).Open(bytes, "20240102", &plain, &reason), opens);
        if (!opens) {
            QCOMPARE(plain, QByteArray("untouched"));
            // Every refusal, even of plain text under no password, gives this same reason.
            QVERIFY2(reason.contains("sealed under another password"), qPrintable(reason));
        }
    }

    // Entries written through the rule come back through it; every write
    // takes a new nonce.
    void roundTripThroughEntryFiles()
    {
        SmallLimits limits;
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(EntriesFolder()));
        const DiaryKey key = DiaryKey::Create(QStringLiteral("eight ch"), nullptr);
        QVERIFY(key.IsStrong());
        // No file for this date exists yet, so the name ends in the upper-case .QYE inside
        // Entries.
        const QString name = EntryFileName(QDate(2024, 1, 2));
        QVERIFY(WriteEntryFile(name, kPlain, key, nullptr));
        const QByteArray first = folder.read("Entries/20240102.QYE");
        // Strong entries start with this four-byte magic.
        QVERIFY(first.startsWith("QYX1"));
        QVERIFY(!first.contains("diary"));
        QVERIFY(WriteEntryFile(name, kPlain, key, nullptr));
        // Bytes 4 to 27 hold the nonce, so two writes of the same text must differ there.
        QVERIFY(folder.read("Entries/20240102.QYE").mid(4, 24) != first.mid(4, 24));
        QByteArray plain;
        QString error;
        QVERIFY2(ReadEntryFile(name, key, &plain, &error), qPrintable(error));
        QCOMPARE(plain, kPlain);
        // A copy of the key shares it; a locked key neither reads nor writes.
        const DiaryKey copy = key;
        QVERIFY(copy == key);
        // DiaryKey::Locked() stands for a key whose passphrase is not known.
        QVERIFY(!ReadEntryFile(name, DiaryKey::Locked(), &plain, &error));
        QVERIFY(!WriteEntryFile(name, kPlain, DiaryKey::Locked(), &error));
        // The file is still 72 bytes: the refused write left the file that the second good write
        // made.
        QCOMPARE(folder.read("Entries/20240102.QYE").size(), 4 + 24 + kPlain.size() + 16);
    }

    void readSecurity_data()
    {
        QTest::addColumn<QByteArray>("section");
        // strong tells whether the section is read as strong; usable tells whether it was read
        // without an error.
        QTest::addColumn<bool>("strong");
        QTest::addColumn<bool>("usable");
        const QByteArray good = "Cipher=2\r\nSalt=000102030405060708090a0b0c0d0e0f\r\nOpsLimit=2\r\nMemLimit=65536\r\n"
                                "Check=" + kCheck + "\r\n";
        // A missing section and Cipher=1 both count as weaker keys and are read without an error.
        QTest::newRow("no section") << QByteArray() << false << true;
        QTest::newRow("compatible") << QByteArray("Cipher=1\r\nPassword=") << false << true;
        QTest::newRow("strong") << good << true << true;
        // A cipher number above 2 is refused and not treated as strong.
        QTest::newRow("a cipher of a newer version") << QByteArray("Cipher=3\r\n") << false << false;
        // Replacing 0e0f with 0e leaves 15 salt bytes instead of 16.
        QTest::newRow("salt too short") << QByteArray(good).replace("0e0f", "0e") << true << false;
        // 'g' is not a hex digit, so the salt does not decode.
        QTest::newRow("salt not hex") << QByteArray(good).replace("0e0f", "0e0g") << true << false;
        QTest::newRow("no ops limit") << QByteArray(good).replace("OpsLimit=2", "OpsLimit=") << true << false;
        // The section is still read as strong, but a memory limit of 10 makes it unusable.
        QTest::newRow("memory limit too small") << QByteArray(good).replace("MemLimit=65536", "MemLimit=10")
                                                << true << false;
        // Removing "ceb7" drops the last two bytes of the check, taking it from 48 bytes to 46.
        QTest::newRow("check cut short") << QByteArray(good).replace("ceb7", "") << true << false;
        // Limits no version writes: a start that would wait for minutes, or
        // run out of memory, refused before anything is derived.
        QTest::newRow("ops limit far beyond") << QByteArray(good).replace("OpsLimit=2", "OpsLimit=4000000000")
                                              << true << false;
        QTest::newRow("memory limit far beyond")
            << QByteArray(good).replace("MemLimit=65536", "MemLimit=68719476736") << true << false;
    }
    void readSecurity()
    {
        QFETCH(QByteArray, section);
        QFETCH(bool, strong);
        QFETCH(bool, usable);
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", "[Security]\r\n" + section));
        const DiarySecurity security = ReadDiarySecurity(IniFile(IniFileName()));
        QCOMPARE(security.strong, strong);
        QCOMPARE(security.error.isEmpty(), usable);
        // Only the two "far beyond" rows must also say so in the error, which tells these refusals
        // apart from ordinary bad values.
        if (QByteArray(QTest::currentDataTag()).contains("far beyond"))
            QVERIFY2(security.error.contains(QStringLiteral("far beyond")), qPrintable(security.error));
        // A section that is strong and usable must carry parameters that Derive accepts with the
        // known passphrase.
        if (strong && usable)
            QVERIFY(DiaryKey::Derive(kPassphrase, security.parameters, nullptr).IsStrong());
    }

    // Saving the settings never brings a password back into a strongly
    // encrypted diary's QY.INI.
    void settingsKeepTheStrongSection()
    {
        TempProgramFolder folder;
        // The section says Cipher=2 and has no Password key.
        QVERIFY(folder.write("QY.INI", "[Security]\r\nCipher=2\r\n"));
        Preferences prefs;
        prefs.Load(IniFile(IniFileName()), QRect());
        QCOMPARE(prefs.Cipher, 2);
        IniFile ini(IniFileName());
        // Save writes into the same file, and the strong cipher must keep it from adding a
        // Password line. The next two checks look at both the parsed key and the raw bytes.
        QVERIFY(prefs.Save(ini));
        QVERIFY(ini.ReadBytes("Security", "Password").isNull());
        QVERIFY(!folder.read("QY.INI").contains("Password"));
    }

    void passphraseLengthCountsCharacters()
    {
        // Each horse is one character above U+FFFF but two UTF-16 units, so QString::size() would
        // give 4 here.
        QCOMPARE(PassphraseLength(QStringLiteral("\U0001F40E\U0001F40E")), 2);
        // ö and ß are one UTF-16 unit each, so the count is 5 either way.
        QCOMPARE(PassphraseLength(QStringLiteral("Größe")), 5);
    }

    // A passphrase wiped where it lies: every copy sharing its characters
    // reads as zeros, the one wiped is empty, and text the program holds
    // as a constant is left alone.
    void wipeString()
    {
        // Built with fromUtf8, so the text lies in allocated memory that a wipe can overwrite,
        // unlike the literal further down.
        QString typed = QString::fromUtf8("correct horse \xF0\x9F\x90\x8E battery");
        // Qt's implicit sharing makes this copy point at the same characters as typed.
        const QString sharing = typed; // as a box and what was read from it
        const qsizetype size = sharing.size();
        // The characters must be overwritten where they are shared. If the string detached first,
        // sharing would still hold the passphrase.
        WipeString(typed);
        QVERIFY(typed.isEmpty());
        QCOMPARE(sharing.size(), size);
        QCOMPARE(sharing, QString(size, QChar(0)));
        QString constant = QStringLiteral("a literal");
        WipeString(constant);
        QVERIFY(constant.isEmpty());
        // A fresh literal with the same text still has its 9 characters, so the wipe did not write
        // into the literal's static data.
        QCOMPARE(QStringLiteral("a literal").size(), 9);
    }
};

// Runs under a console application object, since none of these cases shows a window.
QTEST_GUILESS_MAIN(TestDiaryKey)
#include "tst_diarykey.moc"
