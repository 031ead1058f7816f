/*
 * Backs the program's spelling with Hunspell. SpellDictionary wraps one loaded dictionary and its
 * affix file, converting words between Qt strings and the dictionary's encoding and caching each
 * verdict. UserWordList holds one plain-text word list in memory and rewrites its file after each
 * added word. Both live in static maps of weak pointers keyed by absolute path, so every
 * TAcropSpell opening the same file shares one copy, freed when its last holder lets go.
 * TAcropSpell::CheckWord asks the ignored words, every user list open in the program, then the
 * main dictionary; the functions at the end choose the dictionary files.
 */
#include "tools/SpellingWords.h"

#include "base/CodePage1252.h"
#include "base/Language.h"
#include "base/ProgramFolder.h"
#include "base/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringConverter>

#include <hunspell.hxx>
#include <iconv.h>

#include <map>

namespace {

// A word list larger than this is not a word list this program wrote.
constexpr qint64 MaxUserListBytes = 8 * 1024 * 1024;
// Longer "words" are left alone: Hunspell judges none of them, and
// suggesting for them takes long.
constexpr int MaxWordLength = 100;

// Set by SetSystemDictionaryFolder; while empty, the lookups use /usr/share/hunspell.
QString systemFolderOverride;

QSet<QString> &IgnoredWords()
{
    // Shared by every TAcropSpell and held only in memory: ignored words last until the program
    // ends and are never written.
    static QSet<QString> words;
    return words;
}

// The forms of a word a list entry accepts: "paris" accepts "Paris" and
// "PARIS", "Paris" accepts "PARIS", as dictionaries do.
bool ListAccepts(const QSet<QString> &list, const QString &word)
{
    if (list.contains(word) || list.contains(word.toLower()))
        return true;
    // A one-letter word needs no third form, its capitalised form being the word itself.
    if (word.size() > 1 && word == word.toUpper()) {
        const QString capitalised = word.left(1) + word.mid(1).toLower();
        return list.contains(capitalised);
    }
    return false;
}

} // namespace

// One loaded Hunspell dictionary, shared by every component that opens the
// same file.
class SpellDictionary
{
public:
    // Hunspell takes the affix file first, then the dictionary, both as names in the file system's
    // encoding.
    SpellDictionary(const QString &dic, const QString &aff)
        : hunspell_(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData())
    {
        const std::string encoding = hunspell_.get_dict_encoding();
        // An empty or UTF-8 encoding needs no conversion; any other gets one converter each way. A
        // failed iconv_open leaves (iconv_t)-1, and Convert then refuses, so such words go
        // unjudged.
        utf8_ = encoding.empty() || encoding == "UTF-8" || encoding == "utf-8";
        if (!utf8_) {
            toDictionary_ = iconv_open(encoding.c_str(), "UTF-8");
            fromDictionary_ = iconv_open("UTF-8", encoding.c_str());
        }
    }
    ~SpellDictionary()
    {
        if (toDictionary_ != iconv_t(-1))
            iconv_close(toDictionary_);
        if (fromDictionary_ != iconv_t(-1))
            iconv_close(fromDictionary_);
    }
    SpellDictionary(const SpellDictionary &) = delete;
    SpellDictionary &operator=(const SpellDictionary &) = delete;

    // Shares the loaded copy of a file while anyone holds it.
    static std::shared_ptr<SpellDictionary> Load(const QString &dic)
    {
        static std::map<QString, std::weak_ptr<SpellDictionary>> loaded;
        const QString key = QFileInfo(dic).absoluteFilePath();
        // operator[] adds an empty entry for a new path; lock() on it, or on an expired one, gives
        // null and the file is loaded again.
        if (auto existing = loaded[key].lock())
            return existing;
        const QString aff = AffixFileOf(dic);
        // Both files must be regular files, else null and nothing is loaded.
        if (KindOfFile(dic) != FileKind::Regular || KindOfFile(aff) != FileKind::Regular)
            return nullptr;
        auto made = std::make_shared<SpellDictionary>(dic, aff);
        loaded[key] = made;
        return made;
    }

    bool Knows(const QString &word)
    {
        const auto cached = known_.constFind(word);
        if (cached != known_.constEnd())
            return *cached;
        bool known = true; // a word the dictionary cannot spell is not judged
        std::string bytes;
        if (Encode(word, &bytes))
            known = hunspell_.spell(bytes);
        // The cache is emptied whole once it passes 100000 entries, which bounds its memory.
        if (known_.size() > 100000)
            known_.clear();
        known_.insert(word, known);
        return known;
    }

    QStringList Suggest(const QString &word)
    {
        std::string bytes;
        if (!Encode(word, &bytes))
            return {};
        QStringList list;
        for (const std::string &s : hunspell_.suggest(bytes))
            list.append(Decode(s));
        return list;
    }

private:
    bool Encode(const QString &word, std::string *out) const
    {
        const QByteArray utf8 = word.toUtf8();
        if (utf8_) {
            *out = utf8.toStdString();
            return true;
        }
        return Convert(toDictionary_, utf8, out);
    }
    QString Decode(const std::string &bytes) const
    {
        if (utf8_)
            return QString::fromStdString(bytes);
        std::string utf8;
        // A suggestion that cannot be converted back is read as Latin-1 rather than dropped.
        if (!Convert(fromDictionary_, QByteArray::fromStdString(bytes), &utf8))
            return QString::fromLatin1(bytes.c_str());
        return QString::fromStdString(utf8);
    }
    static bool Convert(iconv_t cd, const QByteArray &in, std::string *out)
    {
        if (cd == iconv_t(-1))
            return false;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // Room for four output bytes per input byte plus 8: a 10-byte word gets 48. Any iconv
        // failure, an unconvertible character or a full buffer alike, fails the whole conversion.
        std::string result(size_t(in.size()) * 4 + 8, '\0');
        char *source = const_cast<char *>(in.constData());
        size_t sourceLeft = size_t(in.size());
        char *target = result.data();
        size_t targetLeft = result.size();
        if (iconv(cd, &source, &sourceLeft, &target, &targetLeft) == size_t(-1))
            return false;
        result.resize(result.size() - targetLeft);
        *out = std::move(result);
        return true;
    }

    Hunspell hunspell_;
    bool utf8_ = true;
    iconv_t toDictionary_ = iconv_t(-1);
    iconv_t fromDictionary_ = iconv_t(-1);
    // Verdicts per word as asked, case included, shared by every component holding this
    // dictionary.
    QHash<QString, bool> known_;
};

// One user word list file, shared like the dictionaries.
class UserWordList
{
public:
    explicit UserWordList(const QString &file) : file_(file) {}

    static std::shared_ptr<UserWordList> Open(const QString &file, QString *error)
    {
        const QString key = QFileInfo(file).absoluteFilePath();
        // An open list is returned without reading the file again, so every holder sees the same
        // words.
        if (auto existing = Registry()[key].lock())
            return existing;
        auto list = std::make_shared<UserWordList>(key);
        // A file that cannot be read or is no word list gives null with error set, and nothing is
        // registered.
        if (!list->Read(error))
            return nullptr;
        Registry()[key] = list;
        return list;
    }

    static std::shared_ptr<UserWordList> Create(const QString &file, const QStringList &words,
                                                QString *error)
    {
        const QString key = QFileInfo(file).absoluteFilePath();
        // The words go in through Take, trimmed and without repeats, and the file is written at
        // once; only a written list is registered, replacing any entry for the path.
        auto list = std::make_shared<UserWordList>(key);
        for (const QString &word : words)
            list->Take(word);
        if (!list->Write(error))
            return nullptr;
        Registry()[key] = list;
        return list;
    }

    // All user lists open anywhere in the program.
    static std::vector<std::shared_ptr<UserWordList>> OpenLists()
    {
        // Expired entries are skipped. CheckWord uses this, so a word in a list opened by any
        // component counts everywhere.
        std::vector<std::shared_ptr<UserWordList>> lists;
        for (auto &[key, weak] : Registry())
            if (auto list = weak.lock())
                lists.push_back(list);
        return lists;
    }

    bool Accepts(const QString &word) const { return ListAccepts(words_, word); }

    bool Add(const QString &word, QString *error)
    {
        if (words_.contains(word))
            return true;
        Take(word);
        if (Write(error))
            return true;
        // AddWord passes a trimmed word of at most MaxWordLength, so Take appended it, and these
        // two lines undo exactly that after a failed write.
        words_.remove(word);
        order_.removeLast();
        return false;
    }

private:
    static std::map<QString, std::weak_ptr<UserWordList>> &Registry()
    {
        static std::map<QString, std::weak_ptr<UserWordList>> lists;
        return lists;
    }

    void Take(const QString &word)
    {
        const QString w = word.trimmed();
        // Trimming also drops the carriage return of a CRLF line. Empty, too long and repeated
        // words are dropped; order_ keeps the first-seen order used for writing.
        if (w.isEmpty() || w.size() > MaxWordLength || words_.contains(w))
            return;
        words_.insert(w);
        order_.append(w);
    }

    bool Read(QString *error)
    {
        QByteArray bytes;
        if (!ReadRegularFile(file_, &bytes, error))
            return false;
        if (bytes.size() > MaxUserListBytes) {
            *error = QCoreApplication::translate("TAcropSpell", "%1 is too large to be a word list").arg(file_);
            return false;
        }
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // A file with control characters is not a word list (an older
        // program's dictionary, say): it is left alone, never rewritten.
        for (const char c : bytes) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 0x20 && c != '\n' && c != '\r' && c != '\t') {
                *error = QCoreApplication::translate("TAcropSpell", "%1 is not a list of words").arg(file_);
                return false;
            }
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            // Not valid UTF-8: each byte is taken as one code page 1252 character instead.
            text.clear();
            for (const char c : bytes)
                text.append(Char1252(static_cast<unsigned char>(c)));
        }
        for (const QString &line : text.split(QLatin1Char('\n')))
            Take(line);
        return true;
    }

    bool Write(QString *error) const
    {
        QByteArray bytes;
        // UTF-8, one word per line ending in a line feed, in order_, with no byte order mark.
        for (const QString &word : order_)
            bytes += word.toUtf8() + '\n';
        return WriteFileAtomically(file_, bytes, error);
    }

    QString file_;
    QSet<QString> words_;
    QStringList order_;
};

// --- the component

TAcropSpell::TAcropSpell() = default;

TAcropSpell::~TAcropSpell()
{
    Close();
}

void TAcropSpell::SetMaxSuggestions(int count)
{
    // Only the low 8 bits count, then at most 220: 300 gives 44, and -1 gives 255 and so 220.
    maxSuggestions_ = qBound(0, count & 0xFF, 220);
}

bool TAcropSpell::OpenDictionary(const QString &fileName)
{
    // Once a main dictionary is held, later calls return true and ignore the name.
    if (main_)
        return true;
    main_ = SpellDictionary::Load(fileName);
    if (!main_) {
        error_ = QCoreApplication::translate("TAcropSpell", "No spelling dictionary at %1").arg(fileName);
        return false;
    }
    DictionaryName = fileName;
    return true;
}

int TAcropSpell::OpenUserDictionary(const QString &fileName)
{
    auto list = UserWordList::Open(fileName, &error_);
    if (!list)
        return -1;
    // The handle is the list's index in user_, good until Close; -1 with error_ set on failure.
    user_.push_back(list);
    return int(user_.size()) - 1;
}

int TAcropSpell::CreateUserDictionary(const QString &fileName, const QStringList &words)
{
    auto list = UserWordList::Create(fileName, words, &error_);
    if (!list)
        return -1;
    user_.push_back(list);
    return int(user_.size()) - 1;
}

bool TAcropSpell::CheckWord(const QString &word)
{
    // Empty and overlong words count as known, so they are never underlined or stopped at.
    if (word.isEmpty() || word.size() > MaxWordLength)
        return true;
    // With no dictionary held, DictionaryName is loaded on demand, a relative name through
    // ResolveProgramPath.
    if (!main_)
        OpenDictionary(QFileInfo(DictionaryName).isAbsolute() ? DictionaryName
                                                              : ResolveProgramPath(DictionaryName));
    if (ListAccepts(IgnoredWords(), word))
        return true;
    for (const auto &list : UserWordList::OpenLists())
        if (list->Accepts(word))
            return true;
    return !main_ || main_->Knows(word);
}

QStringList TAcropSpell::Suggest(const QString &word)
{
    if (!main_ || word.isEmpty() || word.size() > MaxWordLength)
        return {};
    QStringList list = main_->Suggest(word);
    if (list.size() > maxSuggestions_)
        list.erase(list.begin() + maxSuggestions_, list.end());
    return list;
}

int TAcropSpell::AddWord(const QString &word, int handle)
{
    const QString w = word.trimmed();
    // The same trimming and length rule as Take; a handle out of range fails with -1.
    if (handle < 0 || handle >= int(user_.size()) || w.isEmpty() || w.size() > MaxWordLength)
        return -1;
    if (!user_[size_t(handle)]->Add(w, &error_))
        return -1;
    // TSpellHighlighter redraws on this; other components see the word at once through the shared
    // list.
    emit SpellWordsNotifier::Instance()->WordsChanged();
    return 0;
}

void TAcropSpell::Close()
{
    // Releases only this component's share; the files stay loaded while another holder keeps them.
    // Old handles stop working.
    main_.reset();
    user_.clear();
}

SpellWordsNotifier *SpellWordsNotifier::Instance()
{
    static SpellWordsNotifier notifier;
    return &notifier;
}

void IgnoreSpelling(const QString &word)
{
    if (word.isEmpty())
        return;
    // Ignored for the rest of the run, in the case forms ListAccepts allows.
    IgnoredWords().insert(word);
    emit SpellWordsNotifier::Instance()->WordsChanged();
}

// --- where the files are

void SetSystemDictionaryFolder(const QString &folder)
{
    systemFolderOverride = folder;
}

QString AffixFileOf(const QString &dictionary)
{
    const QFileInfo info(dictionary);
    // Example: /d/en_US.dic gives /d/en_US.aff; completeBaseName keeps every dot but the last, so
    // x.y.dct gives x.y.aff.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".aff"));
}

QString UserDictionaryFile()
{
    return ResolveProgramPath(QStringLiteral("quillryu.dct"));
}

namespace {

bool Usable(const QString &dic)
{
    // A dictionary counts only with a regular affix file beside it.
    return !dic.isEmpty() && KindOfFile(dic) == FileKind::Regular
        && KindOfFile(AffixFileOf(dic)) == FileKind::Regular;
}

QString SystemDictionaryFor(const QLocale &locale, const QString &folder)
{
    const QString name = locale.name(); // "de_DE"
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language.isEmpty() || language == QLatin1String("C"))
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name + QStringLiteral(".dic"));
    if (Usable(exact))
        return exact;
    // The language's own country first (de_DE for de_AT), then any other.
    const QString home = dir.filePath(language + QLatin1Char('_') + language.toUpper()
                                      + QStringLiteral(".dic"));
    // Example for de_AT: de_AT.dic, then de_DE.dic, then any de_*.dic or de.dic in name order.
    if (Usable(home))
        return home;
    const QStringList others =
        dir.entryList({language + QStringLiteral("_*.dic"), language + QStringLiteral(".dic")},
                      QDir::Files, QDir::Name);
    for (const QString &other : others)
        if (Usable(dir.filePath(other)))
            return dir.filePath(other);
    return {};
}

} // namespace

QString MainDictionaryFor(const QLocale &locale)
{
    const QString chosen = ChosenDictionary();
    // The order: the user's chosen dictionary, the program's own copy, the system folder by
    // language, the shipped copy, then the system's en_US; an empty string when none is usable.
    if (Usable(chosen))
        return chosen;
    const QString own = ResolveProgramPath(QStringLiteral("quillry.dct"));
    if (Usable(own))
        return own;
    const QString folder = systemFolderOverride.isEmpty() ? QStringLiteral("/usr/share/hunspell")
                                                          : systemFolderOverride;
    // The program's language chosen on this machine, when it is not the
    // locale's, decides the language of the dictionary.
    const QString spoken = ChosenLanguage();
    // Only a different language switches; a chosen language equal to the locale's keeps the
    // locale, country included.
    const bool other = !spoken.isEmpty() && QLocale(spoken).language() != locale.language();
    const QString system = SystemDictionaryFor(other ? QLocale(spoken) : locale, folder);
    if (!system.isEmpty())
        return system;
    const QString shipped = FindProgramResource(QStringLiteral("dictionaries/quillry.dct"));
    if (Usable(shipped))
        return shipped;
    const QString english = QDir(folder).filePath(QStringLiteral("en_US.dic"));
    return Usable(english) ? english : QString();
}

QStringList InstalledDictionaries()
{
    const QString folder = systemFolderOverride.isEmpty() ? QStringLiteral("/usr/share/hunspell")
                                                          : systemFolderOverride;
    const QDir dir(folder);
    QStringList found;
    // Every usable .dic of the system folder in name order, then the shipped copy when usable.
    for (const QString &name : dir.entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name))
        if (Usable(dir.filePath(name)))
            found << dir.filePath(name);
    const QString shipped = FindProgramResource(QStringLiteral("dictionaries/quillry.dct"));
    if (Usable(shipped))
        found << shipped;
    return found;
}
