#include "base/IniFile.h"

#include "base/CodePage1252.h"
#include "base/SafeFile.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray Crlf("\r\n");
constexpr qsizetype MaxValueLength = 1023; // the reader's buffer of 1024 characters

// Every operation reads the file once and walks its lines once or twice,
// over views of the bytes read: no line is copied and no name is converted
// unless it is the one looked for, so a large file costs time and memory in
// proportion to its size (see docs/limits.md).

struct Contents
{
    bool readable = true; // false for a file that is there but cannot be read
    QString error;        // why it cannot be read
    QByteArray bom;
    QByteArray data;      // the file after its byte order mark
};

// One line of the file as it is on disk: where it starts in the data, its
// text, and its own line end ("\r\n", "\n", or nothing on a last line
// without one).
struct LineView
{
    qsizetype start = 0;
    QByteArrayView text;
    QByteArrayView end;
};

template <typename Visit>
void forEachLine(QByteArrayView data, Visit visit)
{
    qsizetype from = 0;
    while (from < data.size()) {
        const void *found = std::memchr(data.data() + from, '\n', size_t(data.size() - from));
        if (!found) {
            visit(LineView{from, data.sliced(from), QByteArrayView()});
            break;
        }
        const qsizetype nl = static_cast<const char *>(found) - data.data();
        const bool cr = nl > from && data.at(nl - 1) == '\r';
        const qsizetype textEnd = cr ? nl - 1 : nl;
        visit(LineView{from, data.sliced(from, textEnd - from), data.sliced(textEnd, nl + 1 - textEnd)});
        from = nl + 1;
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

QByteArrayView trimmed(QByteArrayView bytes)
{
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && isBlank(bytes.at(from)))
        ++from;
    while (to > from && isBlank(bytes.at(to - 1)))
        --to;
    return bytes.sliced(from, to - from);
}

QByteArray trimmed(const QByteArray &bytes)
{
    return trimmed(QByteArrayView(bytes)).toByteArray();
}

enum class Kind { Blank, Comment, Section, Key, Other };

struct Parsed
{
    Kind kind = Kind::Blank;
    QByteArrayView name;  // section or key name, blanks dropped
    QByteArrayView value; // key value, blanks dropped
};

Parsed parse(QByteArrayView text)
{
    Parsed p;
    const QByteArrayView t = trimmed(text);
    if (t.isEmpty())
        return p;
    if (t.front() == '[') {
        qsizetype close = t.size() - 1;
        while (close > 0 && t.at(close) != ']')
            --close;
        if (close > 0) {
            p.kind = Kind::Section;
            p.name = trimmed(t.sliced(1, close - 1));
            return p;
        }
    }
    if (t.front() == ';') {
        p.kind = Kind::Comment;
        return p;
    }
    const void *eq = std::memchr(t.data(), '=', size_t(t.size()));
    if (!eq) {
        p.kind = Kind::Other;
        return p;
    }
    const qsizetype at = static_cast<const char *>(eq) - t.data();
    p.kind = Kind::Key;
    p.name = trimmed(t.first(at));
    p.value = trimmed(t.sliced(at + 1));
    return p;
}

// Names are Latin-1 in the file; they match without regard to case.  Case
// folding keeps the length of a Latin-1 text, so only names of the same
// length need comparing.
bool sameName(QByteArrayView a, const QString &b)
{
    return a.size() == b.size()
        && QLatin1StringView(a.data(), a.size()).compare(b, Qt::CaseInsensitive) == 0;
}

Contents load(const QString &fileName)
{
    Contents c;
    if (!ReadRegularFile(fileName, &c.data, &c.error)) {
        c.readable = KindOfFile(fileName) == FileKind::Missing;
        return c;
    }
    if (c.data.startsWith(Bom)) {
        c.bom = Bom;
        c.data.remove(0, Bom.size());
    }
    return c;
}

// A key's value: in the first section of that name (later sections of the
// same name are not looked at), the first line of the key.
bool locate(QByteArrayView data, const QString &section, const QString &key, QByteArrayView *value)
{
    bool inSection = false;
    bool found = false;
    bool done = false;
    forEachLine(data, [&](const LineView &line) {
        if (done)
            return;
        const Parsed p = parse(line.text);
        if (p.kind == Kind::Section) {
            done = inSection;
            inSection = inSection || sameName(p.name, section);
            return;
        }
        if (inSection && p.kind == Kind::Key && sameName(p.name, key)) {
            *value = p.value;
            found = done = true;
        }
    });
    return found;
}

bool isNumberOf(const QByteArray &digits, int base, std::int64_t limit, std::int64_t &out)
{
    if (digits.isEmpty())
        return false;
    std::int64_t value = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        value = value * base + d;
        if (value > limit)
            return false;
    }
    out = value;
    return true;
}
} // namespace

namespace {
// Values are kept in Windows-1252, as the older program reads them; a value
// that code page cannot hold (a folder named in Polish or Russian) is kept
// as UTF-8 instead of turning into question marks.
QByteArray encodedValue(const QString &value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (const QChar c : value) {
        int byte = Byte1252(c);
        if (byte < 0 && c.unicode() >= 0x80 && c.unicode() < 0xA0)
            byte = c.unicode(); // a byte code kept as a character
        if (byte < 0) {
            bytes = value.toUtf8();
            break;
        }
        bytes += char(byte);
    }
    // A line break inside a value would split it into lines of its own.
    bytes.replace('\r', ' ').replace('\n', ' ');
    return bytes;
}

QByteArray unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.first(std::min(value.size(), MaxValueLength)).toByteArray();
}

// UTF-8 only when the bytes are UTF-8 and mean something Windows-1252 has
// no character for: a 1252 value is never read as UTF-8 by accident.
QString decodedValue(QByteArrayView value)
{
    const QByteArray bytes = unquoted(value);
    const bool high = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c & 0x80) != 0; });
    if (high) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()
            && std::any_of(text.cbegin(), text.cend(), [](QChar c) { return Byte1252(c) < 0 && c.unicode() > 0xFF; }))
            return text;
    }
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text += Char1252(static_cast<unsigned char>(c));
    return text;
}
} // namespace

IniFile::IniFile(QString fileName) : fileName_(std::move(fileName)) {}

QString IniFile::ReadString(const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    const Contents c = load(fileName_);
    QByteArrayView value;
    if (!locate(c.data, section, key, &value))
        return defaultValue;
    return decodedValue(value);
}

int IniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QByteArray text = ReadString(section, key, QString()).toLatin1();
    std::int64_t value = 0;
    if (text.size() > 2 && text.at(0) == '0' && (text.at(1) == 'x' || text.at(1) == 'X')) {
        // Up to 32 bits of hexadecimal, the top bit making it negative.
        if (!isNumberOf(text.mid(2), 16, 0xFFFFFFFFll, value))
            return defaultValue;
        return static_cast<int>(static_cast<std::uint32_t>(value));
    }
    const bool negative = text.startsWith('-');
    const QByteArray digits = (negative || text.startsWith('+')) ? text.mid(1) : text;
    if (!isNumberOf(digits, 10, negative ? 2147483648ll : 2147483647ll, value))
        return defaultValue;
    return static_cast<int>(negative ? -value : value);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QString IniFile::AsStored(const QString &value)
{
    return decodedValue(trimmed(encodedValue(value)));
}

QByteArray IniFile::StoredBytes(const QString &value)
{
    return unquoted(trimmed(encodedValue(value)));
}

QByteArray IniFile::ReadBytes(const QString &section, const QString &key) const
{
    const Contents c = load(fileName_);
    QByteArrayView value;
    return locate(c.data, section, key, &value) ? unquoted(value) : QByteArray();
}

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    return WriteValues({{section, key, value}});
}

namespace {
// What one write changes, found in one pass over the file and applied in a
// second one.  A line is named by where it starts in the data (0 and up)
// or, for a line the write adds, by -1 - its number among the added ones.
class Change
{
public:
    explicit Change(QByteArrayView data) : data_(data) {}

    bool Apply(const QList<IniValue> &values, const QList<IniKey> &removed)
    {
        for (const IniValue &v : values)
            key(v.section, v.key);
        for (const IniKey &k : removed)
            key(k.section, k.key);
        find();
        for (const IniValue &v : values)
            set(key(v.section, v.key), v.key, encodedValue(v.value));
        for (const IniKey &k : removed) {
            for (const qint64 line : keys_[key(k.section, k.key)].lines)
                remove(line);
        }
        return true;
    }

    QByteArray Bytes(const QByteArray &bom) const
    {
        QByteArray out = bom;
        out.reserve(bom.size() + data_.size() + 64 * qsizetype(added_.size()));
        forEachLine(data_, [&](const LineView &line) {
            if (!removedLines_.contains(line.start)) {
                const auto replaced = replaced_.constFind(line.start);
                if (replaced != replaced_.constEnd()) {
                    out += *replaced;
                    out += Crlf;
                } else {
                    out += line.text;
                    out += line.end.isEmpty() && endLastLine_ ? QByteArrayView(Crlf) : line.end;
                }
            }
            const auto after = after_.constFind(line.start);
            if (after != after_.constEnd())
                emitAdded(*after, &out);
        });
        emitAdded(tail_, &out);
        return out;
    }

private:
    struct Section
    {
        QString name;
        bool found = false;
        qint64 lastContent = 0; // the last line that is neither blank nor a comment
    };
    struct Key
    {
        int section = 0;
        QString name;
        bool found = false;
        qint64 line = 0;      // the first line of the key
        QByteArray spelling;  // the key's name as that line spells it
        QList<qint64> lines;  // every line of the key in its section
    };
    struct Added
    {
        QByteArray text;
        QList<int> after; // lines added directly after this one, in order
        bool removed = false;
    };

    static qint64 addedLine(int index) { return -1 - qint64(index); }

    // The index of a section and key among those the change touches.
    int key(const QString &section, const QString &name)
    {
        int s = 0;
        while (s < sections_.size() && sections_[s].name.compare(section, Qt::CaseInsensitive) != 0)
            ++s;
        if (s == sections_.size())
            sections_.append(Section{section, false, 0});
        for (int k = 0; k < keys_.size(); ++k) {
            if (keys_[k].section == s && keys_[k].name.compare(name, Qt::CaseInsensitive) == 0)
                return k;
        }
        keys_.append(Key{s, name, false, 0, {}, {}});
        return int(keys_.size()) - 1;
    }

    // The first section of each name (later ones are not looked at) and
    // the lines of the keys in it.
    void find()
    {
        int current = -1;
        forEachLine(data_, [&](const LineView &line) {
            lastLine_ = line.start;
            lastLineEnded_ = !line.end.isEmpty();
            const Parsed p = parse(line.text);
            if (p.kind == Kind::Section) {
                current = -1;
                for (int s = 0; s < sections_.size() && current < 0; ++s) {
                    if (!sections_[s].found && sameName(p.name, sections_[s].name)) {
                        sections_[s].found = true;
                        sections_[s].lastContent = line.start;
                        current = s;
                    }
                }
                return;
            }
            if (current < 0)
                return;
            if (p.kind == Kind::Key || p.kind == Kind::Other)
                sections_[current].lastContent = line.start;
            if (p.kind == Kind::Key)
                found(current, p.name, line.start);
        });
    }

    void found(int section, QByteArrayView name, qint64 line)
    {
        for (Key &k : keys_) {
            if (k.section != section || !sameName(name, k.name))
                continue;
            if (!k.found) {
                k.found = true;
                k.line = line;
                k.spelling = name.toByteArray();
            }
            k.lines.append(line);
        }
    }

    // Adds a line directly after another one.
    int add(qint64 after, const QByteArray &text)
    {
        const int index = int(added_.size());
        added_.push_back({text, {}, false});
        if (after < 0) {
            added_[size_t(-1 - after)].after.prepend(index);
        } else {
            after_[after].prepend(index);
            endLastLine_ = endLastLine_ || (after == lastLine_ && !lastLineEnded_);
        }
        return index;
    }

    void set(int keyIndex, const QString &keyName, const QByteArray &bytes)
    {
        Key &k = keys_[keyIndex];
        if (k.found) {
            const QByteArray text = k.spelling + '=' + bytes;
            if (k.line >= 0)
                replaced_[k.line] = text;
            else
                added_[size_t(-1 - k.line)].text = text;
            return;
        }
        Section &s = sections_[k.section];
        const QByteArray text = keyName.toLatin1() + '=' + bytes;
        qint64 line;
        if (s.found) {
            line = addedLine(add(s.lastContent, text));
        } else {
            // A new section at the end of the file.
            endLastLine_ = endLastLine_ || (!data_.isEmpty() && !lastLineEnded_);
            const QByteArray header = '[' + s.name.toLatin1() + ']';
            const int headerIndex = int(added_.size());
            added_.push_back({header, {}, false});
            tail_.append(headerIndex);
            const Parsed h = parse(header);
            if (h.kind == Kind::Section && sameName(h.name, s.name)) {
                s.found = true;
                s.lastContent = addedLine(headerIndex);
            }
            line = addedLine(add(addedLine(headerIndex), text));
        }
        const Parsed p = parse(text);
        if (s.found && (p.kind == Kind::Key || p.kind == Kind::Other))
            s.lastContent = line;
        if (s.found && p.kind == Kind::Key)
            found(k.section, p.name, line);
    }

    void remove(qint64 line)
    {
        if (line >= 0)
            removedLines_.insert(line);
        else
            added_[size_t(-1 - line)].removed = true;
    }

    void emitAdded(const QList<int> &lines, QByteArray *out) const
    {
        std::vector<int> stack(lines.crbegin(), lines.crend());
        while (!stack.empty()) {
            const Added &a = added_[size_t(stack.back())];
            stack.pop_back();
            if (!a.removed) {
                *out += a.text;
                *out += Crlf;
            }
            stack.insert(stack.end(), a.after.crbegin(), a.after.crend());
        }
    }

    QByteArrayView data_;
    QList<Section> sections_;
    QList<Key> keys_;
    std::vector<Added> added_;
    QHash<qint64, QByteArray> replaced_;
    QHash<qint64, QList<int>> after_;
    QSet<qint64> removedLines_;
    QList<int> tail_;
    qint64 lastLine_ = -1;
    bool lastLineEnded_ = true;
    bool endLastLine_ = false; // a line follows a last line that had no end
};
} // namespace

bool IniFile::WriteValues(const QList<IniValue> &values, const QList<IniKey> &removed)
{
    error_.clear();
    const Contents c = load(fileName_);
    if (!c.readable) {
        // Writing now would replace the file's other keys with nothing.
        error_ = QCoreApplication::translate("IniFile", "Unable to write to %1, because it cannot be read (%2)")
                     .arg(fileName_, c.error);
        return false;
    }
    Change change(c.data);
    change.Apply(values, removed);
    const QByteArray after = change.Bytes(c.bom);
    // Nothing changed: the file on disk is already right.
    if (after.size() == c.bom.size() + c.data.size() && after.startsWith(c.bom)
        && QByteArrayView(after).sliced(c.bom.size()) == QByteArrayView(c.data)
        && KindOfFile(fileName_) == FileKind::Regular)
        return true;
    return WriteFileAtomically(fileName_, after, &error_);
}

bool IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
