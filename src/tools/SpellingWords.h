#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class SpellDictionary;
class UserWordList;

// The spelling component: a main dictionary (a Hunspell .dic with its .aff
// beside it, whatever its name) and user word lists, which are plain UTF-8
// files of one word per line.  Every component of the process shares one
// loaded copy of each file, so a word added in the spell check dialog is
// known at once to the check as you type, and the other way round.
class TAcropSpell
{
public:
    TAcropSpell();
    ~TAcropSpell();
    TAcropSpell(const TAcropSpell &) = delete;
    TAcropSpell &operator=(const TAcropSpell &) = delete;

    QString DictionaryName = QStringLiteral("acrop.dct");
    QString DictionaryUser = QStringLiteral("custom.dct");

    // At most this many suggestions; stored as a byte, values above 220 as
    // 220.
    int MaxSuggestions() const { return maxSuggestions_; }
    void SetMaxSuggestions(int count);

    // Opens the main dictionary when none is open yet; on success the name
    // becomes DictionaryName.  True when a main dictionary is open after it.
    bool OpenDictionary(const QString &fileName);
    // A handle for AddWord, or -1 when the file cannot be read as a word list.
    int OpenUserDictionary(const QString &fileName);
    // Writes a new word list holding the words and opens it; -1 on failure.
    int CreateUserDictionary(const QString &fileName, const QStringList &words);

    // True when a dictionary knows the word.  Opens DictionaryName first
    // when no main dictionary is open.  Without any main dictionary only
    // the user lists and the ignored words count.
    bool CheckWord(const QString &word);
    QStringList Suggest(const QString &word);
    // Adds the word to the list of the handle (and its file); 0 when done,
    // -1 when the handle or the word is not usable or the file cannot be
    // written (ErrorString says why).
    int AddWord(const QString &word, int handle);
    // Closes the dictionaries this component opened.
    void Close();

    bool HasDictionary() const { return main_ != nullptr; }
    QString ErrorString() const { return error_; }

private:
    std::shared_ptr<SpellDictionary> main_;
    std::vector<std::shared_ptr<UserWordList>> user_;
    int maxSuggestions_ = 10;
    QString error_;
};

// Tells every check as you type that the known words changed (a word was
// added to a user list or ignored), so they look at their text again.
class SpellWordsNotifier : public QObject
{
    Q_OBJECT
public:
    static SpellWordsNotifier *Instance();
signals:
    void WordsChanged();
};

// "Ignore": the word counts as known in every check until the program ends.
void IgnoreSpelling(const QString &word);

// The main dictionary the program uses, by this rule: the one chosen on
// this machine (base/Language: ChosenDictionary) while it is there with its
// .aff; else "quillry.dct" in the program folder when it is there with its
// .aff (a dictionary the user put there); else the system's Hunspell
// dictionary for the language of the locale (of the language chosen on this
// machine for the program, when that is another); else the English one
// shipped with the program ("dictionaries/quillry.dct"); else the system's
// American English one.  Empty when none of them exists.
QString MainDictionaryFor(const QLocale &locale);

// The dictionaries there are to choose from, as .dic files with their .aff:
// the system's, sorted by name, then the English one the program ships.
QStringList InstalledDictionaries();

// The folder of the system's Hunspell dictionaries (tests set their own; an
// empty text brings back /usr/share/hunspell).
void SetSystemDictionaryFolder(const QString &folder);

// The affix file that belongs to a dictionary file: the same name with .aff.
QString AffixFileOf(const QString &dictionary);

// The user's own word list: "quillryu.dct" in the program folder.
QString UserDictionaryFile();
