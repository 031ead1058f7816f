/*
 * Checks IniFile against files written by hand and by an older program. Reads match section and
 * key names in any case and ignore surrounding blanks; they take the first section of a name,
 * strip double quotes and read numbers in decimal or in 32-bit hexadecimal. Writes replace lines
 * and keep every other line, its line end and a byte order mark; new keys go after a section's
 * last key and new sections go at the end, with text in the old code page or in UTF-8. Failed
 * writes leave the file alone and give the reason in ErrorString. Each test works in its own
 * TempProgramFolder.
 */
#include "base/IniFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// A file as the older program and a hand editor leave it: comments, odd
// spacing, names in other cases, the stored password's high bytes, and a
// second section of a name that already appeared.
const QByteArray Fixture =
    "; Quillary settings\r\n"
    "[security]\r\n"
    "  PASSWORD = \xC2\xC9\xC4\x7C\xE6  \r\n"
    "\r\n"
    "[ Default Font ]\r\n"
    "name=\"Times New Roman\"\r\n"
    "Size=abc\r\n"
    "Color=0xFF\r\n"
    "Hex=0x\r\n"
    "bold= 1\r\n"
    "; end of font\r\n"
    "\r\n"
    "[Icons]\r\n"
    "File=C:\\QUILLRY\\ICONS\\MISC1.ICL\r\n"
    "Visible=0\r\n"
    "Top=-5\r\n"
    "Wide=0xFFFFFFFF\r\n"
    "Over=2147483648\r\n"
    "Quote='x\r\n"
    "\r\n"
    "[Default Font]\r\n"
    "Name=Ignored\r\n"
    "Italic=1\r\n"
    "\r\n";

// The count check makes each expected file differ from Fixture in exactly one intended place;
// Q_ASSERT checks this only in debug builds.
QByteArray replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    Q_ASSERT(bytes.count(from) == 1);
    return bytes.replace(from, to);
}
} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readString_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // The indented, padded password line matches too: blanks around the key and the value are
        // dropped, and its high bytes come back as one Latin-1 character each.
        QTest::newRow("names in any case, blanks dropped")
            << "Security" << "password" << QString::fromLatin1("\xC2\xC9\xC4\x7C\xE6");
        QTest::newRow("quotes removed") << "default font" << "Name" << "Times New Roman";
        QTest::newRow("single quote kept") << "Icons" << "Quote" << "'x";
        QTest::newRow("backslashes kept") << "ICONS" << "file" << "C:\\QUILLRY\\ICONS\\MISC1.ICL";
        // Italic appears only in the second [Default Font] section, which is never read, so the
        // default comes back.
        QTest::newRow("first section of a name wins") << "Default Font" << "Italic" << "default";
        QTest::newRow("missing key") << "Icons" << "Left" << "default";
        QTest::newRow("missing section") << "Opening Screen" << "show" << "default";
        // Lines starting with ';' are comments, never keys.
        QTest::newRow("comment is no key") << "Security" << "; Quillary settings" << "default";
    }
    void readString()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", Fixture));
        QCOMPARE(IniFile(folder.file("QY.INI")).ReadString(section, key, "default"), expected);
    }

    void readInteger_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("hexadecimal") << "Default Font" << "Color" << 255;
        // "0x" with no digits is no number, just like "abc", so the default 7 is returned.
        QTest::newRow("0x alone is no number") << "Default Font" << "Hex" << 7;
        QTest::newRow("letters") << "Default Font" << "Size" << 7;
        QTest::newRow("blank before the digit") << "Default Font" << "Bold" << 1;
        QTest::newRow("negative") << "Icons" << "Top" << -5;
        // Hexadecimal is read as 32 bits of two's complement, so 0xFFFFFFFF becomes -1.
        QTest::newRow("hex takes 32 bits") << "Icons" << "Wide" << -1;
        // 2147483648 is one above the largest int, so the value is rejected rather than wrapped.
        QTest::newRow("beyond an integer") << "Icons" << "Over" << 7;
        QTest::newRow("missing") << "Icons" << "Left" << 7;
    }
    void readInteger()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(int, expected);
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", Fixture));
        QCOMPARE(IniFile(folder.file("QY.INI")).ReadInteger(section, key, 7), expected);
    }

    void readBool_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << "Bold" << false << true;
        // A number other than 1 still reads as true; Color holds 0xFF, that is 255.
        QTest::newRow("any other number") << "Color" << false << true;
        // Text that is no number gives the default, whichever the default is.
        QTest::newRow("no number, default true") << "Size" << true << true;
        QTest::newRow("no number, default false") << "Size" << false << false;
        QTest::newRow("missing") << "Underline" << true << true;
    }
    void readBool()
    {
        QFETCH(QString, key);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", Fixture));
        QCOMPARE(IniFile(folder.file("QY.INI")).ReadBool("Default Font", key, defaultValue), expected);
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // The existing line is rewritten as key=value: the stored spelling PASSWORD is kept and
        // its padding is dropped.
        QTest::newRow("existing key")
            << Fixture << "SECURITY" << "Password" << QString::fromLatin1("\xCB\xE6")
            << replaced(Fixture, "  PASSWORD = \xC2\xC9\xC4\x7C\xE6  \r\n", "PASSWORD=\xCB\xE6\r\n");
        // The new line goes after "bold= 1", ahead of the comment and the blank line that follow
        // it.
        QTest::newRow("new key after the section's last key")
            << Fixture << "Default Font" << "Underline" << "0"
            << replaced(Fixture, "bold= 1\r\n", "bold= 1\r\nUnderline=0\r\n");
        // Italic exists only in the later copy of the section, yet the write goes into the first
        // copy.
        QTest::newRow("key of a repeated section goes to the first")
            << Fixture << "Default Font" << "Italic" << "0"
            << replaced(Fixture, "bold= 1\r\n", "bold= 1\r\nItalic=0\r\n");
        QTest::newRow("new key before blank lines")
            << Fixture << "icons" << "Left" << "5"
            << replaced(Fixture, "Quote='x\r\n", "Quote='x\r\nLeft=5\r\n");
        // A section missing from the file is appended, with its key, after the last line.
        QTest::newRow("new section at the end")
            << Fixture << "Opening Screen" << "show" << "1"
            << Fixture + "[Opening Screen]\r\nshow=1\r\n";
        // The key is found as x even though X was asked for, and the rewritten line keeps the
        // stored lower-case name.
        QTest::newRow("LF lines kept, written line CRLF")
            << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << "a" << "X" << "5"
            << QByteArray("[A]\nx=5\r\n\n[B]\ny=2\n");
        // A last line without a line end gets CRLF before the new line is added.
        QTest::newRow("last line without a line end")
            << QByteArray("[A]\r\nx=1") << "A" << "y" << "2" << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
        // In a section with no keys, the key goes straight after its header.
        QTest::newRow("empty section")
            << QByteArray("[A]\r\n[B]\r\n") << "A" << "k" << "v" << QByteArray("[A]\r\nk=v\r\n[B]\r\n");
        QTest::newRow("byte order mark kept")
            << QByteArray("\xEF\xBB\xBF[Security]\r\nPassword=\r\n") << "Security" << "Password" << "x"
            << QByteArray("\xEF\xBB\xBF[Security]\r\nPassword=x\r\n");
        // Each CR and each LF becomes a blank, so "one\r\ntwo" is stored as "one  two" with two
        // blanks and reads back that way.
        QTest::newRow("line break in a value")
            << QByteArray() << "A" << "k" << "one\r\ntwo" << QByteArray("[A]\r\nk=one  two\r\n");
    }
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", before));
        IniFile ini(folder.file("QY.INI"));
        QVERIFY(ini.WriteString(section, key, value));
        // A successful write leaves ErrorString empty.
        QVERIFY(ini.ErrorString().isEmpty());
        QCOMPARE(folder.read("QY.INI"), after);
        QCOMPARE(ini.ReadString(section, key, "default"), QString(value).replace('\r', ' ').replace('\n', ' '));
    }

    // Removed keys go in the same replacement as the written ones; other
    // lines, comments and sections stay.
    void writeAndRemove()
    {
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", Fixture));
        IniFile ini(folder.file("QY.INI"));
        // Written and removed keys go in one call, and removing a key that does not exist is no
        // failure. Password was Security's only key, so Cipher lands where it stood.
        QVERIFY(ini.WriteValues({{"Security", "Cipher", "2"}}, {{"security", "Password"}, {"Icons", "Missing"}}));
        QCOMPARE(folder.read("QY.INI"),
                 replaced(Fixture, "  PASSWORD = \xC2\xC9\xC4\x7C\xE6  \r\n", "Cipher=2\r\n"));
        // ReadBytes gives a null array for a missing key, not an empty one.
        QVERIFY(ini.ReadBytes("Security", "Password").isNull());
    }

    // Text the older program's code page holds keeps its bytes; text it
    // cannot hold is UTF-8 and comes back as it was written, never as "?".
    void textInAndOutOfTheCodePage_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "Arial" << QByteArray("Arial");
        QTest::newRow("Latin-1") << QString::fromUtf8("Café Noël") << QByteArray("Caf\xE9 No\xEBl");
        QTest::newRow("1252 beyond Latin-1") << QString::fromUtf8("€ “quoted” Œuvre") << QByteArray("\x80 \x93quoted\x94 \x8Cuvre");
        // One letter the code page lacks makes the whole value UTF-8, so even ó, which the code
        // page has, is stored as two bytes.
        QTest::newRow("Polish") << QString::fromUtf8("Łódź diary") << QString::fromUtf8("Łódź diary").toUtf8();
        QTest::newRow("Cyrillic folder") << QString::fromUtf8("/home/Жанна/Дневник")
                                         << QString::fromUtf8("/home/Жанна/Дневник").toUtf8();
        // These code-page bytes are also valid UTF-8, yet reading them returns the text that was
        // written.
        QTest::newRow("1252 that looks like UTF-8") << QString::fromUtf8("Ã©tÃ©") << QByteArray("\xC3\xA9t\xC3\xA9");
    }
    void textInAndOutOfTheCodePage()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        TempProgramFolder folder;
        IniFile ini(folder.file("QY.INI"));
        QVERIFY(ini.WriteString("Default Font", "Name", value));
        QCOMPARE(folder.read("QY.INI"), "[Default Font]\r\nName=" + bytes + "\r\n");
        QCOMPARE(ini.ReadString("Default Font", "Name", QString()), value);
        // AsStored leaves every row's value unchanged.
        QCOMPARE(IniFile::AsStored(value), value);
        // ReadBytes gives the raw stored bytes, whichever encoding was used to write them.
        QCOMPARE(ini.ReadBytes("Default Font", "Name"), bytes);
    }

    // The stored password is bytes 124-230: read as bytes, they survive
    // whatever text they would make.
    void storedPasswordBytesSurvive()
    {
        TempProgramFolder folder;
        IniFile ini(folder.file("QY.INI"));
        QByteArray stored;
        // These are 107 bytes, 124 to 230 inclusive, each stored as one char.
        for (int b = 124; b <= 230; ++b)
            stored += char(b);
        QVERIFY(folder.write("QY.INI", "[Security]\r\nPassword=" + stored + "\r\n"));
        QCOMPARE(ini.ReadBytes("Security", "Password"), stored);
        // Going through a Latin-1 string and back writes the very same bytes.
        QVERIFY(ini.WriteString("Security", "Password", QString::fromLatin1(stored)));
        QCOMPARE(folder.read("QY.INI"), "[Security]\r\nPassword=" + stored + "\r\n");
        QCOMPARE(IniFile::StoredBytes(QString::fromLatin1(stored)), stored);
    }

    void byteOrderMarkIsNoPartOfTheFirstLine()
    {
        TempProgramFolder folder;
        // If the mark were part of the first line, that line would not match the [Security]
        // header, and the default "none" would come back.
        QVERIFY(folder.write("QY.INI", "\xEF\xBB\xBF[Security]\r\nPassword=\r\n"));
        // An empty value is a value: the default is not used.
        QCOMPARE(IniFile(folder.file("QY.INI")).ReadString("Security", "Password", "none"), QString());
    }

    void firstWritesCreateTheFile()
    {
        TempProgramFolder folder;
        IniFile ini(folder.file("QY.INI"));
        QCOMPARE(ini.ReadString("Default Font", "Name", "Arial"), QStringLiteral("Arial"));
        QCOMPARE(ini.ReadInteger("Default Font", "Size", 10), 10);
        // Reads of a missing file give their defaults and do not create the file.
        QVERIFY(!QFileInfo::exists(ini.FileName()));

        QVERIFY(ini.WriteString("Security", "Password", ""));
        QVERIFY(ini.WriteString("Default Font", "Name", "Arial"));
        QVERIFY(ini.WriteInteger("Default Font", "Size", 10));
        QVERIFY(ini.WriteBool("Default Font", "Bold", false));
        QVERIFY(ini.WriteInteger("Default Font", "Color", -16777216));
        QVERIFY(ini.WriteBool("Opening Screen", "show", true));
        // Sections appear in the order of their first write, booleans are stored as 0 and 1, and
        // negative integers are stored in decimal.
        QCOMPARE(folder.read("QY.INI"), QByteArray("[Security]\r\nPassword=\r\n"
                                                   "[Default Font]\r\nName=Arial\r\nSize=10\r\n"
                                                   "Bold=0\r\nColor=-16777216\r\n"
                                                   "[Opening Screen]\r\nshow=1\r\n"));
        QCOMPARE(ini.ReadInteger("Default Font", "Color", 0), -16777216);
        QCOMPARE(ini.ReadBool("Opening Screen", "show", false), true);
    }

    // A file of many sections and many copies of a key (a damaged or
    // hostile QY.INI) reads and writes correctly: every copy of a removed key
    // goes in one write, the first section of a name still wins, and the
    // other lines stay.  Each operation walks the file once or twice, so
    // this costs in proportion to the file (bench/ini_bench measures it).
    void largeFileWithManyCopies()
    {
        QByteArray bytes = "[Security]\r\n";
        for (int i = 0; i < 40000; ++i)
            bytes += "Password=" + QByteArray::number(i) + "\r\n";
        for (int i = 0; i < 40000; ++i)
            bytes += "[S" + QByteArray::number(i) + "]\r\nk=" + QByteArray::number(i) + "\r\n";
        bytes += "[security]\r\nCipher=7\r\n[Icons]\r\nTop=5";
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", bytes));
        IniFile ini(folder.file("QY.INI"));
        // Of the 40000 Password lines, the first one, with value 0, is read.
        QCOMPARE(ini.ReadString("SECURITY", "password", "none"), "0");
        // Cipher=7 sits in a later [security] section, so the default 1 comes back.
        QCOMPARE(ini.ReadInteger("Security", "Cipher", 1), 1);
        QCOMPARE(ini.ReadInteger("S39999", "K", 0), 39999);
        // One call rewrites Top, adds Cipher to the first Security section, appends [New] and
        // removes all 40000 Password lines.
        QVERIFY(ini.WriteValues({{"Icons", "Top", "6"}, {"Security", "Cipher", "2"}, {"New", "a", "b"}},
                                {{"Security", "Password"}}));
        QByteArray expected = "[Security]\r\nCipher=2\r\n";
        // Everything from [S0] on stays, including the later [security] section with Cipher=7;
        // only Top's line changes, and because it lacks a line end it gains CRLF before [New].
        expected += bytes.mid(bytes.indexOf("[S0]"));
        expected.replace("Top=5", "Top=6\r\n[New]\r\na=b\r\n");
        QCOMPARE(folder.read("QY.INI"), expected);
        QCOMPARE(ini.ReadString("Security", "Password", "none"), "none");
    }

    void longValueIsCut()
    {
        TempProgramFolder folder;
        IniFile ini(folder.file("QY.INI"));
        QVERIFY(ini.WriteString("Icons", "File", QString(1500, 'f')));
        // The value is cut to its first 1023 characters.
        QCOMPARE(ini.ReadString("Icons", "File", QString()), QString(1023, 'f'));
    }

    void failedWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "locked/QY.INI" << "Permission denied";
        QTest::newRow("folder is a file") << "plain/QY.INI" << "Not a directory";
        // 251 letters plus ".INI" make a 255-character name; the setup below can create that file,
        // but IniFile's write to it fails.
        QTest::newRow("name at the length limit") << QString(251, 'q') + ".INI" << "File name too long";
    }
    void failedWrite()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TempProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkdir("locked"));
        QVERIFY(folder.write("locked/QY.INI", Fixture));
        QVERIFY(folder.write("plain", "x"));
        QVERIFY(folder.write(QString(251, 'q') + ".INI", Fixture));
        // With read and execute only, the folder's files can be read, but no file can be created
        // or replaced in it.
        QFile::setPermissions(folder.file("locked"), QFile::ReadOwner | QFile::ExeOwner);
        if (name.startsWith("locked") && QFileInfo(folder.file("locked")).isWritable())
            QSKIP("folder permissions do not bind this user");

        const QByteArray before = folder.read(name);
        IniFile ini(folder.file(name));
        const bool ok = ini.WriteInteger("Default Font", "Size", 12);
        // Write permission is given back before any check, so the folder can be removed even when
        // a check fails.
        QFile::setPermissions(folder.file("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!ok);
        QCOMPARE(ini.ErrorString(), "Unable to write to " + folder.file(name) + ": " + reason);
        // A failed write leaves the file's bytes as they were.
        QCOMPARE(folder.read(name), before);
    }

    void unreadableFileIsNotOverwritten()
    {
        TempProgramFolder folder;
        QVERIFY(folder.write("QY.INI", Fixture));
        // With write permission only, the file can be replaced but not read.
        QFile::setPermissions(folder.file("QY.INI"), QFile::WriteOwner);
        QFile probe(folder.file("QY.INI"));
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("file permissions do not bind this user");

        IniFile ini(folder.file("QY.INI"));
        // The file's other lines cannot be read and kept, so the write is refused instead of
        // overwriting them.
        QVERIFY(!ini.WriteInteger("Default Font", "Size", 12));
        QCOMPARE(ini.ErrorString(), "Unable to write to " + folder.file("QY.INI")
                                        + ", because it cannot be read (Cannot open " + folder.file("QY.INI")
                                        + ": Permission denied)");
        // Read permission is restored so the contents can be compared.
        QFile::setPermissions(folder.file("QY.INI"), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(folder.read("QY.INI"), Fixture);
    }
};

QTEST_MAIN(TestIniFile)
#include "tst_inifile.moc"
