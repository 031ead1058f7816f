#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// QY.INI, kept in the format of the older Windows program: sections in
// brackets, key=value lines, CRLF line ends.  Section and key names match
// without regard to case.  Writing one key keeps every other line, comment
// and the order of the file.
//
// Values are text in Windows-1252, the older program's code page; a value
// that code page cannot hold is written as UTF-8 and read back as it was.
// ReadBytes gives a value's bytes as they are (the stored password).
// One key's new value, for writing several at once.
struct IniValue
{
    QString section;
    QString key;
    QString value;
};

// A key to remove, with its line.
struct IniKey
{
    QString section;
    QString key;
};

class IniFile
{
public:
    explicit IniFile(QString fileName);

    const QString &FileName() const { return fileName_; }

    // Missing section or key gives the default.  Values are read the way the
    // private-profile functions read them (blanks around the value dropped,
    // one pair of enclosing quotes removed, at most 1023 characters).
    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // Decimal, or hexadecimal after "0x"/"0X" when longer than two
    // characters; anything that is no number gives the default.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // True for any integer other than 0.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    // Each write changes one key and replaces the file atomically.  On
    // failure the file on disk is unchanged, the call returns false and
    // ErrorString() says "Unable to write to <file>: <the system's reason>".
    bool WriteString(const QString &section, const QString &key, const QString &value);
    // Several keys in one replacement of the file: all of them or none, and
    // the removed keys' lines go in the same replacement.  A write that
    // changes nothing leaves the file as it is.
    bool WriteValues(const QList<IniValue> &values, const QList<IniKey> &removed = {});
    bool WriteInteger(const QString &section, const QString &key, int value);
    bool WriteBool(const QString &section, const QString &key, bool value);

    QString ErrorString() const { return error_; }

    // The value's bytes as they are in the file (quotes removed, at most
    // 1023); empty when missing.
    QByteArray ReadBytes(const QString &section, const QString &key) const;

    // What ReadString and ReadBytes give back for a value once WriteString
    // has stored it.
    static QString AsStored(const QString &value);
    static QByteArray StoredBytes(const QString &value);

private:
    QString fileName_;
    QString error_;
};
