// Tags: the grammar of a '#' word in an entry's text, and the diary's tags
// read from the texts search keeps, as they are on disk now.

#include "TestSupport.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "richtext/RtfPlainText.h"
#include "output/EntryTextCache.h"
#include "output/Tags.h"
#include "store/Backups.h"
#include "store/DiaryKey.h"
#include "store/EntryFiles.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace {

QByteArray Rtf(const QByteArray &body)
{
    // Wraps an RTF fragment in a minimal document with one font and a closing \par, so the rows
    // below can give only the body text they care about.
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

// Writes an entry as another program (a sync tool) would put it there: the
// file replaced, a second later than the one before.
void WriteEntry(const QDate &date, const QByteArray &body, const DiaryKey &key)
{
    CreateFolderPath(EntriesFolder());
    const QString name = EntriesFolder() + DateToDigits(date) + QStringLiteral(".QYE");
    // An invalid time here means no file exists yet for that date, and the time is left as
    // written.
    const QDateTime before = QFileInfo(name).lastModified();
    QString error;
    // QVERIFY2 in a void helper only returns from the helper; the test function goes on, but the
    // failure is recorded.
    QVERIFY2(WriteEntryFile(name, Rtf(body), key, &error), qPrintable(error));
    // Only when an existing file was replaced does its modification time move two seconds past the
    // old one, so the new file is always later even when both writes fall within the same second.
    if (before.isValid()) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime));
    }
}

QStringList Summaries(const QList<TagSummary> &tags)
{
    // Each tag becomes "name entries last-date", e.g. "sea 2 2024-12-31", so a whole result
    // compares as one list with its order kept.
    QStringList lines;
    for (const TagSummary &tag : tags)
        lines << QStringLiteral("%1 %2 %3").arg(tag.name).arg(tag.entries).arg(tag.last.toString(Qt::ISODate));
    return lines;
}

QStringList FolderFiles(const QString &folder)
{
    QStringList files;
    // Hidden files and every subfolder are included, so no file under the folder escapes the
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        QFile f(name);
        // A file that cannot be opened is left out of the list rather than failing the call.
        if (f.open(QIODevice::ReadOnly))
            files << name + QLatin1Char(' ')
                         + QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
    }
    // Sorted so that two listings of the same files compare equal whatever order the iterator
    // gives; a name with its content hash differs if the file was added, removed or changed.
    files.sort();
    return files;
}

// Dates in three different years, d1 < d2 < d3, so a range from d1 to d3 holds every entry the
// tests write.
const QDate d1(2005, 3, 1);
const QDate d2(2014, 7, 9);
const QDate d3(2024, 12, 31);

} // namespace

class TestTags : public QObject
{
    Q_OBJECT

    DiaryKey keyOf(const QString &kind)
    {
        // "compatible" gives a password key, "strong" one made by DiaryKey::Create; any other
        // kind, "none" included, gives the empty DiaryKey.
        if (kind == QLatin1String("compatible"))
            return DiaryKey(QStringLiteral("OLDPASS"));
        if (kind == QLatin1String("strong")) {
            QString error;
            const DiaryKey key = DiaryKey::Create(QStringLiteral("correct horse battery"), &error);
            // QVERIFY2 returns void, which a function returning a key cannot do, so it runs inside
            // a lambda; a failure is still recorded and the key is returned as it is.
            [&] { QVERIFY2(key.IsStrong(), qPrintable(error)); }();
            return key;
        }
        return DiaryKey();
    }

private slots:
    // Runs once before all test functions, so every strong key keyOf makes is created under these
    // limits.
    void initTestCase() { SetStrongLimitsForTests(1, 8192); }
    // Runs after each test function and each data row, so entry texts kept from one row are never
    // read by the next.
    void cleanup() { ForgetEntryTexts(); }

    void grammar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tags"); // the names found, joined by a blank
        QTest::newRow("one tag") << "A walk #walk today" << "walk";
        QTest::newRow("at the start") << "#sea and sand" << "sea";
        QTest::newRow("at the end") << "by the #sea" << "sea";
        QTest::newRow("imported last line") << "Went out.\nTags: #walk #sea" << "walk sea";
        QTest::newRow("case kept") << "with #Anna" << "Anna";
        QTest::newRow("unicode letters") << QString::fromUtf8("#café #Ölfeld #東京 #ελιά") << QString::fromUtf8("café Ölfeld 東京 ελιά");
        QTest::newRow("combining mark") << QString::fromUtf8("#cafe\u0301") << QString::fromUtf8("cafe\u0301");
        QTest::newRow("letter outside the basic plane") << QString::fromUtf8("#𝒜lpha") << QString::fromUtf8("𝒜lpha");
        QTest::newRow("digits, - and _") << "#run-2024 #to_do #2024trip" << "run-2024 to_do 2024trip";
        QTest::newRow("punctuation after") << "#sea. #sand, #sun! #rain? #fog; #wind: (#hail) #snow's"
                                           << "sea sand sun rain fog wind hail snow";
        QTest::newRow("- or _ at the end") << "#sea- #sand_ end" << "sea sand";
        QTest::newRow("quotes and brackets before") << QString::fromUtf8("\"#a1 '#b2 [#c3 {#d4 “#e5 «#f6")
                                                    << "a1 b2 c3 d4 e5 f6";
        // A '#' directly after a letter or digit never starts a tag.
        QTest::newRow("inside a word") << "C#m and e#mail and run#1" << "";
        QTest::newRow("web address fragment") << "https://example.org/page#section" << "";
        QTest::newRow("web address route") << "see example.org/#/inbox and x.org?a=1#top" << "";
        QTest::newRow("character reference") << "&#38;amp and &#x41;" << "";
        // A name of digits alone is no tag, though "#2024trip" in the digits row is one.
        QTest::newRow("number alone") << "issue #12 and #2024" << "";
        QTest::newRow("heading") << "# Heading\n## Second\n#" << "";
        QTest::newRow("double hash") << "##double" << "";
        // By these rows a word of hex letters alone ("#fff", "#bad", "#cafe") is a tag, while one
        // mixing hex letters and digits is taken for a colour.
        QTest::newRow("colour codes") << "#fff is a tag, #0f0 #ff8800 #11223344 #abc1 are colours"
                                      << "fff";
        QTest::newRow("word of hex letters") << "#bad #cafe" << "bad cafe";
        QTest::newRow("after a tab and a line") << "\t#a\n#b\u2029#c" << "a b c";
        // The second '#' directly follows a letter, as in "inside a word", so only "a" is found.
        QTest::newRow("two in a row") << "#a#b" << "a";
        QTest::newRow("long tag, long dashes")
            << QStringLiteral("#%1 and #b%2c").arg(QString(70, QLatin1Char('x')), QString(60, QLatin1Char('-')))
            << QStringLiteral("%1 b%2c").arg(QString(70, QLatin1Char('x')), QString(60, QLatin1Char('-')));
        QTest::newRow("long tag of other letters") << QString(40, QChar(0x00e9)).prepend(QLatin1Char('#'))
                                                   << QString(40, QChar(0x00e9));
    }
    void grammar()
    {
        QFETCH(QString, text);
        QFETCH(QString, tags);
        QStringList found;
        // The span is checked in QString units, so a letter outside the basic plane, two UTF-16
        // units, must be counted as two in start and length.
        for (const TagPlace &place : TagsInText(text)) {
            QCOMPARE(text.mid(place.start, place.length), QLatin1Char('#') + place.name);
            found << place.name;
        }
        QCOMPARE(found.join(QLatin1Char(' ')), tags);
        // The same read from the UTF-8 the texts are kept in.
        QCOMPARE(TagNamesInUtf8(text.toUtf8()), found);
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("bare") << "walk" << "walk";
        QTest::newRow("with #") << "#walk" << "walk";
        QTest::newRow("blanks around") << " #Anna " << "Anna";
        QTest::newRow("two words") << "long walk" << "";
        QTest::newRow("number") << "#12" << "";
        QTest::newRow("punctuation") << "walk." << "";
        QTest::newRow("empty") << "" << "";
    }
    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        // TagName drops surrounding blanks and one leading '#'; anything that would not be a whole
        // tag on its own gives an empty name.
        QCOMPARE(TagName(typed), name);
    }

    // Counts are of entries, a tag twice in one entry once; its spelling is
    // the latest entry's, and the order by use or by name.
    void countsAndOrder()
    {
        TempProgramFolder folder;
        WriteEntry(d1, "#walk to the #Sea, #walk back", DiaryKey());
        WriteEntry(d2, "#Walk and #anna", DiaryKey());
        WriteEntry(d3, "#sea again. Tags: #zebra", DiaryKey());
        // Traced by use: sea is in d1 (as "Sea") and d3, so 2 and last d3 with d3's spelling; walk
        // twice in d1 counts once, plus "Walk" in d2, so 2 with d2's spelling. Ties fall back to
        // name order, sea before Walk and anna before zebra.
        QCOMPARE(Summaries(DiaryTags(d1, d3, DiaryKey(), TagOrder::ByUse)),
                 QStringList({"sea 2 2024-12-31", "Walk 2 2014-07-09", "anna 1 2014-07-09", "zebra 1 2024-12-31"}));
        // Name order here ignores case: "Walk" sorts between "sea" and "zebra".
        QCOMPARE(Summaries(DiaryTags(d1, d3, DiaryKey(), TagOrder::ByName)),
                 QStringList({"anna 1 2014-07-09", "sea 2 2024-12-31", "Walk 2 2014-07-09", "zebra 1 2024-12-31"}));
    }

    void entriesOfTags_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("one") << QStringList{"sea"} << true << QStringList{"2005-03-01", "2024-12-31"};
        QTest::newRow("any case, with #") << QStringList{"#SEA"} << true << QStringList{"2005-03-01", "2024-12-31"};
        // With all true an entry needs every tag listed: sea and walk share only d1.
        QTest::newRow("all of two") << QStringList{"sea", "walk"} << true << QStringList{"2005-03-01"};
        // With all false any one tag is enough: anna gives d2, zebra gives d3.
        QTest::newRow("any of two") << QStringList{"anna", "zebra"} << false
                                    << QStringList{"2014-07-09", "2024-12-31"};
        QTest::newRow("none") << QStringList{"nothing"} << false << QStringList{};
    }
    void entriesOfTags()
    {
        QFETCH(QStringList, tags);
        QFETCH(bool, all);
        QFETCH(QStringList, dates);
        TempProgramFolder folder;
        WriteEntry(d1, "#walk to the #Sea, #walk back", DiaryKey());
        WriteEntry(d2, "#Walk and #anna", DiaryKey());
        WriteEntry(d3, "#sea again. Tags: #zebra", DiaryKey());
        QStringList found;
        for (const EntryMatches &m : EntriesWithTags(d1, d3, DiaryKey(), tags, all)) {
            QVERIFY(m.error.isEmpty());
            found << m.date.toString(Qt::ISODate);
            // The row's line shows the tag where it marks it.
            QVERIFY(m.snippet.mid(m.snippetMatch, m.matchLength).startsWith(QLatin1Char('#')));
        }
        QCOMPARE(found, dates);
    }

    // The tags follow the entries as they are on disk: saved here, replaced
    // by another machine, or removed; under a password nothing of them is
    // written anywhere in the diary.
    void keptUpToDate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no password") << "none";
        QTest::newRow("compatible password") << "compatible";
        QTest::newRow("strong encryption") << "strong";
    }
    void keptUpToDate()
    {
        QFETCH(QString, kind);
        TempProgramFolder folder;
        const DiaryKey key = keyOf(kind);
        WriteEntry(d1, "#walk", key);
        WriteEntry(d2, "#walk #sea", key);
        // walk in d1 and d2 gives 2, last d2; sea only in d2.
        QCOMPARE(Summaries(DiaryTags(d1, d3, key, TagOrder::ByName)),
                 QStringList({"sea 1 2014-07-09", "walk 2 2014-07-09"}));

        // Replacing d2 takes walk and sea out of it; the counts must follow the file's new text,
        // not what was read before.
        WriteEntry(d2, "the other machine took the walk away, wrote #mountains", key);
        WriteEntry(d3, "#sea", key);
        QCOMPARE(Summaries(DiaryTags(d1, d3, key, TagOrder::ByName)),
                 QStringList({"mountains 1 2014-07-09", "sea 1 2024-12-31", "walk 1 2005-03-01"}));
        // Only d1 still holds walk.
        QCOMPARE(EntriesWithTags(d1, d3, key, {"walk"}, true).size(), 1);

        QVERIFY(QFile::remove(EntryFileName(d1)));
        // Taken after the removal and before any read, so the comparison at the end shows that the
        // reads below wrote nothing.
        const QStringList files = FolderFiles(folder.path());
        QCOMPARE(Summaries(DiaryTags(d1, d3, key, TagOrder::ByName)),
                 QStringList({"mountains 1 2014-07-09", "sea 1 2024-12-31"}));
        QCOMPARE(EntriesWithTags(d1, d3, key, {"sea"}, false).size(), 1);
        // Reading tags wrote nothing, under a password or not.
        QCOMPARE(FolderFiles(folder.path()), files);
    }

    // An entry that does not open under the key is named, never counted.
    void unreadableEntryIsNamed()
    {
        TempProgramFolder folder;
        // d1 is written under a key other than the one used to read, so it cannot be opened.
        WriteEntry(d1, "#walk", DiaryKey(QStringLiteral("OTHER")));
        WriteEntry(d2, "#walk", DiaryKey(QStringLiteral("OLDPASS")));
        QStringList unreadable;
        // The entry that does not open goes into the unreadable list and is left out of the count,
        // leaving walk in d2 alone.
        QCOMPARE(Summaries(DiaryTags(d1, d3, DiaryKey(QStringLiteral("OLDPASS")), TagOrder::ByUse, &unreadable)),
                 QStringList({"walk 1 2014-07-09"}));
        QCOMPARE(unreadable.size(), 1);
    }

    // The entry's RTF with the tag renamed, nothing else of it changed; a
    // tag the file does not hold as one piece leaves the entry as it is.
    void renameInRtf_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // An empty expected value means RenameTagInRtf returns an empty QByteArray.
        QTest::addColumn<QByteArray>("renamed"); // empty: left as it is
        QTest::newRow("one") << QByteArray("a #walk today") << "walk" << "hike" << QByteArray("a #hike today");
        // Every case of the old name matches, and each is written as the new name is given.
        QTest::newRow("every case") << QByteArray("#Walk, #WALK and #walk.") << "walk" << "hike"
                                    << QByteArray("#hike, #hike and #hike.");
        // Only a whole tag matches; "#walking" has more letters after "walk" and stays.
        QTest::newRow("a longer tag stays") << QByteArray("#walk #walking") << "walk" << "hike"
                                            << QByteArray("#hike #walking");
        QTest::newRow("after a paragraph") << QByteArray("x\\par #walk") << "walk" << "hike"
                                           << QByteArray("x\\par #hike");
        QTest::newRow("bold tag") << QByteArray("{\\b #walk}") << "walk" << "hike" << QByteArray("{\\b #hike}");
        QTest::newRow("web address untouched") << QByteArray("x.org/#walk and #walk") << "walk" << "hike"
                                               << QByteArray("x.org/#walk and #hike");
        QTest::newRow("to a name of other letters") << QByteArray("#walk") << "walk" << QString::fromUtf8("café")
                                                    << QByteArray("#caf\\u233?");
        // The old name given as code page bytes still matches, in either case, and the whole
        // escaped run is replaced.
        QTest::newRow("old name in a code page byte") << QByteArray("at the #caf\\'e9 and #Caf\\'c9.") << QString::fromUtf8("café")
                                                      << "bar" << QByteArray("at the #bar and #bar.");
        QTest::newRow("old name in \\u with its stand-in") << QByteArray("#M\\u252?ller called") << QString::fromUtf8("Müller")
                                                           << "Mueller" << QByteArray("#Mueller called");
        QTest::newRow("\\u with a code page byte as its stand-in")
            << QByteArray("#M\\u252\\'fcller, #m\\u252\\'fcller") << QString::fromUtf8("müller") << QString::fromUtf8("Möller")
            << QByteArray("#M\\u246?ller, #M\\u246?ller");
        QTest::newRow("Greek, every letter \\u") << QByteArray("trip #\\u917?\\u955?\\u955?\\u940?\\u948?\\u945? 2024")
                                                 << QString::fromUtf8("Ελλάδα") << "Greece"
                                                 << QByteArray("trip #Greece 2024");
        // The bytes are read by the code page of the font in force, \f1 with \fcharset161 here,
        // not the document's default.
        QTest::newRow("Greek in a Greek font's code page")
            << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial Greek;}}"
                          "\\f0 to {\\f1 #\\'c5\\'eb\\'eb\\'dc\\'e4\\'e1}\\par}")
            << QString::fromUtf8("Ελλάδα") << "Greece"
            << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial Greek;}}"
                          "\\f0 to {\\f1 #Greece}\\par}");
        QTest::newRow("no stand-ins (\\uc0)") << QByteArray("{\\uc0 #caf\\u233  now}") << QString::fromUtf8("café")
                                               << QString::fromUtf8("thé") << QByteArray("{\\uc0 #th\\u233  now}");
        QTest::newRow("a longer non-ASCII tag stays") << QByteArray("#caf\\'e9s #caf\\'e9") << QString::fromUtf8("café")
                                                      << "bar" << QByteArray("#caf\\'e9s #bar");
        QTest::newRow("inside a word stays") << QByteArray("x#caf\\'e9 #caf\\'e9") << QString::fromUtf8("café")
                                             << "bar" << QByteArray("x#caf\\'e9 #bar");
        // Text in the field's instruction is not entry text; only the shown result is renamed.
        QTest::newRow("in a field's code stays") << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"x #walk\"}{\\fldrslt #walk}}")
                                                 << "walk" << "hike"
                                                 << QByteArray("{\\field{\\*\\fldinst HYPERLINK \"x #walk\"}{\\fldrslt #hike}}");
        // A tag split across a group cannot be replaced in one piece, so nothing changes.
        QTest::newRow("split by formatting") << QByteArray("#wa{\\b lk}") << "walk" << "hike" << QByteArray();
        QTest::newRow("not there") << QByteArray("#sea") << "walk" << "hike" << QByteArray();
    }
    void renameInRtf()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QByteArray, renamed);
        // (a body that is a whole document, with a font table of its own, as it is)
        const auto document = [](const QByteArray &b) { return b.startsWith("{\\rtf1") ? b : Rtf(b); };
        // The input and the expected output go through the same wrapping, so only the renamed part
        // can differ.
        QCOMPARE(RenameTagInRtf(document(body), from, to), renamed.isEmpty() ? QByteArray() : document(renamed));
    }

    // Renaming, and merging, across the diary under each kind of key: every
    // entry that holds the tag is written under that key, the others are
    // not touched, and restoring the snapshot made first undoes it.
    void renameAndRestore_data() { keptUpToDate_data(); }
    void renameAndRestore()
    {
        QFETCH(QString, kind);
        TempProgramFolder folder;
        QVERIFY(folder.write(QStringLiteral("QY.INI"), "[Settings]\r\n"));
        const DiaryKey key = keyOf(kind);
        WriteEntry(d1, "#walk by the sea", key);
        WriteEntry(d2, "#Walk and #hike", key);
        WriteEntry(d3, "no tag here", key);
        // The bytes of the untagged entry, to show later that the rename never rewrote it.
        const QByteArray untouched = folder.read(QStringLiteral("Entries/20241231.QYE"));
        // Snapshots already present, so exactly one more is expected after the rename.
        const int snapshots = int(ListSnapshots(false).size());

        // d1 holds "#walk" and d2 "#Walk", so two entries are written; d3 has no tag.
        const TagRename outcome = RenameTag(QStringLiteral("walk"), QStringLiteral("hike"), key);
        QVERIFY2(outcome.error.isEmpty(), qPrintable(outcome.error));
        QCOMPARE(outcome.written, 2);
        QVERIFY(outcome.failed.isEmpty());
        // d2 held both "#Walk" and "#hike"; after the rename it holds hike twice, still one entry,
        // so hike is in 2 entries, the last on d2.
        QCOMPARE(Summaries(DiaryTags(d1, d3, key, TagOrder::ByName)), QStringList({"hike 2 2014-07-09"}));
        QCOMPARE(folder.read(QStringLiteral("Entries/20241231.QYE")), untouched);
        QByteArray rtf;
        QString error;
        QVERIFY2(ReadEntryFile(EntryFileName(d1), key, &rtf, &error), qPrintable(error));
        QCOMPARE(EntryPlainText(rtf).trimmed(), QStringLiteral("#hike by the sea"));
        // Under a key the new text must not show in the file's bytes.
        if (key.kind() != DiaryKey::Kind::None)
            QVERIFY(!folder.read(QStringLiteral("Entries/20050301.QYE")).contains("hike"));

        const QList<BackupSnapshot> list = ListSnapshots(false);
        QCOMPARE(list.size(), snapshots + 1);
        // The first snapshot listed is taken to be the one the rename made.
        QCOMPARE(list.first().why, QStringLiteral("before renaming a tag"));
        QString before;
        // A snapshot of the renamed state, made one second later, whose folder is given to
        // RestoreSnapshot as the state before the restore.
        QCOMPARE(MakeSnapshot(Now().addSecs(1), true, &before, &error, QStringLiteral("before a restore")),
                 SnapshotResult::Made);
        QStringList kept;
        QVERIFY2(RestoreSnapshot(list.first().folder, before, &kept, &error), qPrintable(error));
        // Back to the old texts: walk in d1 and "Walk" in d2 gives 2 with d2's spelling; hike
        // stays only in d2. In name order hike comes before Walk.
        QCOMPARE(Summaries(DiaryTags(d1, d3, key, TagOrder::ByName)),
                 QStringList({"hike 1 2014-07-09", "Walk 2 2014-07-09"}));
    }
};

// Runs the tests under an application object without a GUI.
QTEST_GUILESS_MAIN(TestTags)
#include "tst_tags.moc"
