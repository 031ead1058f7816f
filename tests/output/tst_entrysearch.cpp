#include "TestSupport.h"

#include "base/DateFormats.h"
#include "output/EntrySearch.h"
#include "output/TextTrigrams.h"
#include "store/EntryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <random>

namespace {
void writeEntry(const QDate &date, const QByteArray &rtf, const QString &password = QString())
{
    CreateFolderPath(EntriesFolder());
    QString error;
    QVERIFY2(WriteEntryFile(EntriesFolder() + DateToDigits(date) + ".QYE", rtf, password, &error),
             qPrintable(error));
}
} // namespace

class TestEntrySearch : public QObject
{
    Q_OBJECT
private slots:
    void matchesTheTextNotTheMarkup_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("found");
        const QByteArray plain = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Dear Diary, a parade.\\par}";
        QTest::newRow("capitalised") << plain << "diary" << true;
        QTest::newRow("upper needle") << plain << "DEAR DIARY" << true;
        QTest::newRow("control word par") << QByteArray("{\\rtf1\\ansi Hello\\par world\\par}") << "par" << false;
        QTest::newRow("font table") << plain << "fonttbl" << false;
        QTest::newRow("font name") << plain << "Arial" << false;
        QTest::newRow("word inside text") << plain << "parade" << true;
        QTest::newRow("across runs")
            << QByteArray("{\\rtf1\\ansi Sun{\\b shi}ne\\par}") << "sunshine" << true;
        QTest::newRow("escaped accent")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1252 Caf\\'e9 au lait\\par}") << QString::fromUtf8("CAFÉ")
            << true;
        QTest::newRow("unicode") << QByteArray("{\\rtf1\\ansi \\u955?\\u972?\\u947?\\u959?\\u962?\\par}")
                                 << QString::fromUtf8("ΛΌΓΟΣ") << true;
        QTest::newRow("plain text entry") << QByteArray("Just some words") << "SOME" << true;
        QTest::newRow("not there") << plain << "ocean" << false;
        // The editor cannot select a match that runs across a picture.
        QTest::newRow("across a picture")
            << QByteArray("{\\rtf1 ab{\\pict\\wmetafile8\\picw10\\pich10 0100}cd\\par}") << "abcd" << false;
        QTest::newRow("beside a picture")
            << QByteArray("{\\rtf1 ab{\\pict\\wmetafile8\\picw10\\pich10 0100}cd\\par}") << "cd" << true;
    }
    void matchesTheTextNotTheMarkup()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, needle);
        QFETCH(bool, found);
        QCOMPARE(TextContains(EntryPlainText(rtf), needle), found);
    }

    // The texts are kept in UTF-8 and searched in their bytes where the
    // needle allows it: the result is the editor's find's on the text.
    void keptTextsMatchAsTheText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("found");
        QTest::newRow("kelvin sign for k") << QByteArray("{\\rtf1 \\u8490?elvin\\par}") << "KELVIN" << true;
        QTest::newRow("long s for s") << QByteArray("{\\rtf1 mi\\u383?\\u383?ion}") << "Mission" << true;
        QTest::newRow("no-break space for a blank") << QByteArray("{\\rtf1 one\\~two}") << "E T" << true;
        QTest::newRow("a folding character, no match")
            << QByteArray("{\\rtf1 \\u8490? \\u383? one\\~two}") << "ks " << false;
        QTest::newRow("accented needle") << QByteArray("{\\rtf1 Caf\\'e9 noir}") << QString::fromUtf8("CAFÉ N")
                                         << true;
        QTest::newRow("accented needle, absent") << QByteArray("{\\rtf1 Cafe noir}") << QString::fromUtf8("CAFÉ")
                                                 << false;
        QTest::newRow("accented needle, its ASCII absent")
            << QByteArray("{\\rtf1 \\'e9t\\'e9}") << QString::fromUtf8("ÉTÉ zebra") << false;
        QTest::newRow("accented needle, its ASCII by a folding character")
            << QByteArray("{\\rtf1 \\'e9t\\'e9\\~zebra}") << QString::fromUtf8("ÉTÉ zebra") << true;
        QTest::newRow("accents around an ASCII needle")
            << QByteArray("{\\rtf1 \\'e9t\\'e9 SUMMER\\u8364?}") << "summer" << true;
        QTest::newRow("one letter") << QByteArray("{\\rtf1 abc}") << "B" << true;
        QTest::newRow("one letter, absent") << QByteArray("{\\rtf1 abc}") << "x" << false;
        QTest::newRow("longer than the text") << QByteArray("{\\rtf1 abc}") << "abcd" << false;
        QTest::newRow("near misses") << QByteArray("{\\rtf1 mornin morning}") << "MORNING" << true;
        QTest::newRow("sharp s is not ss") << QByteArray("{\\rtf1 Stra\\'dfe}") << "strasse" << false;
    }
    void keptTextsMatchAsTheText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, needle);
        QFETCH(bool, found);
        TempProgramFolder folder;
        const QDate date(2020, 6, 1);
        writeEntry(date, rtf);
        const QString text = EntryPlainText(rtf);
        QCOMPARE(TextContains(text, needle), found);
        // Cold (the file read), then warm: the text in memory, passed over
        // when its trigrams show it cannot hold the needle.
        for (const char *pass : {"cold", "warm"}) {
            QVERIFY2(SearchEntries(date, date, needle, QString()).found == found, pass);
            const QList<EntryMatches> all = FindAllEntries(date, date, needle, QString(), false);
            QVERIFY2(all.size() == (found ? 1 : 0), pass);
            if (found) {
                const QList<int> places = MatchPlaces(text, needle, false);
                QCOMPARE(all[0].count, int(places.size()));
                QCOMPARE(all[0].firstMatch, places.first());
            }
        }
    }

    // The trigrams kept beside a text rule out what it cannot hold, and
    // never what it holds.
    void trigramsRuleOutOnlyTheAbsent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("mayBeIn");
        const QString fox = QStringLiteral("The quick brown fox, 2024.");
        QTest::newRow("a word of it, other case") << fox << "QUICK" << true;
        QTest::newRow("across a blank") << fox << "brown fox" << true;
        QTest::newRow("digits") << fox << "2024" << true;
        QTest::newRow("an absent word") << fox << "zebra" << false;
        QTest::newRow("absent digits") << fox << "1999" << false;
        QTest::newRow("two letters say nothing") << fox << "zq" << true;
        QTest::newRow("no ASCII in the needle") << fox << QString::fromUtf8("été") << true;
        QTest::newRow("ASCII around an accent") << QString::fromUtf8("café noir") << QString::fromUtf8("CAFÉ") << true;
        QTest::newRow("Kelvin sign as k") << QString::fromUtf8("Kelvin") << "kelvin" << true;
        QTest::newRow("long s as s") << QString::fromUtf8("miſſion") << "MISSION" << true;
        QTest::newRow("a text without trigrams") << "a b c" << "abc" << false;
        QTest::newRow("an empty needle's trigrams") << fox << "" << true;
    }
    void trigramsRuleOutOnlyTheAbsent()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(bool, mayBeIn);
        const QByteArray utf8 = text.toUtf8();
        const QByteArray summary = TrigramSummary(utf8.constData(), utf8.size());
        QCOMPARE(NeedleTrigrams(needle).MayBeIn(summary.constData(), summary.size()), mayBeIn);
        if (!needle.isEmpty() && TextContains(text, needle))
            QVERIFY(mayBeIn);
    }

    // An ASCII needle is found in the bytes, a text with a Kelvin sign
    // is decoded: both give the same places and snippets.
    void placesAndSnippetsFromBytesAsFromText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("wholeWords");
        QByteArray before, after;
        for (int i = 0; i < 120; ++i) {
            before += "\\'e9t\\'e9 \\u8364? \\u-10179?\\u-8704? words ";
            after += " more \\u1488?\\u1489? text";
        }
        after += " \\u8364? end";
        const QByteArray middle = " \\'e9KITCHEN kitchen\\u8364? the Kitchen window, kitchenkitchen ";
        for (const bool whole : {false, true}) {
            const QByteArray suffix = whole ? " (whole words)" : "";
            QTest::newRow("far from both ends" + suffix) << QByteArray("{\\rtf1 " + before + middle + after + "}") << whole;
            QTest::newRow("at the start" + suffix) << QByteArray("{\\rtf1 " + middle + after + "}") << whole;
            QTest::newRow("at the end" + suffix) << QByteArray("{\\rtf1 " + before + middle + "}") << whole;
        }
    }
    void placesAndSnippetsFromBytesAsFromText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, wholeWords);
        TempProgramFolder folder;
        const QDate bytes(2020, 7, 1), text(2020, 7, 2);
        writeEntry(bytes, rtf);
        // A euro sign far from every place becomes a Kelvin sign, of as many
        // bytes and characters.
        QByteArray kelvin = rtf;
        const bool placesFirst = rtf.startsWith("{\\rtf1  \\'e9KITCHEN");
        const qsizetype euro = placesFirst ? rtf.lastIndexOf("\\u8364?") : rtf.indexOf("\\u8364?");
        QVERIFY(euro > 0);
        kelvin.replace(euro, 7, "\\u8490?");
        writeEntry(text, kelvin);
        const QList<EntryMatches> all = FindAllEntries(bytes, text, "kitchen", QString(), wholeWords);
        QCOMPARE(all.size(), 2);
        const EntryMatches &a = all[0], &b = all[1];
        QVERIFY(a.count > 0);
        QCOMPARE(a.count, b.count);
        QCOMPARE(a.firstMatch, b.firstMatch);
        QCOMPARE(a.snippet, b.snippet);
        QCOMPARE(a.snippetMatch, b.snippetMatch);
        QCOMPARE(a.matchLength, b.matchLength);
        const QString plain = EntryPlainText(rtf);
        QCOMPARE(a.count, int(MatchPlaces(plain, "kitchen", wholeWords).size()));
        QCOMPARE(plain.mid(a.firstMatch, 7).toLower(), QStringLiteral("kitchen"));
        QCOMPARE(a.snippet.mid(a.snippetMatch, 7).toLower(), QStringLiteral("kitchen"));
    }

    void scanStopsAtTheFirstMatch_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QString();
        QTest::newRow("enciphered") << QStringLiteral("OPEN 42");
    }
    void scanStopsAtTheFirstMatch()
    {
        QFETCH(QString, password);
        TempProgramFolder folder;
        writeEntry(QDate(2020, 1, 1), "{\\rtf1 nothing here\\par}", password);
        writeEntry(QDate(2020, 1, 5), "{\\rtf1 the Ocean at last\\par}", password);
        writeEntry(QDate(2020, 2, 1), "{\\rtf1 ocean again\\par}", password);
        QList<QDate> visited;
        const SearchResult r = SearchEntries(QDate(2019, 12, 1), QDate(2020, 12, 31), "ocean", password,
                                             [&](const QDate &d) { visited << d; });
        QVERIFY(r.found);
        QCOMPARE(r.date, QDate(2020, 1, 5));
        // Every entry up to the match was looked at, in date order.
        QCOMPARE(visited.mid(0, 2), (QList<QDate>{QDate(2020, 1, 1), QDate(2020, 1, 5)}));
        // Further on from the day after.
        const SearchResult next = SearchEntries(QDate(2020, 1, 6), QDate(2020, 12, 31), "ocean", password);
        QCOMPARE(next.date, QDate(2020, 2, 1));
        const SearchResult none = SearchEntries(QDate(2020, 2, 2), QDate(2020, 12, 31), "ocean", password);
        QVERIFY(!none.found);
        // Nothing but the entries is on disk.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // A footnote's text is not on the page, but it is the entry's text all
    // the same: every search finds it, after the page's text.
    void findsTheTextOfAFootnote()
    {
        TempProgramFolder folder;
        // a note that LibreOffice wrote
        QFile notes(QDir::cleanPath(QStringLiteral(QUILLARY_TEST_DATA "/../../richtext/data/libreoffice-notes.rtf")));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        const QByteArray rtf = notes.readAll();
        writeEntry(QDate(2020, 3, 1), "{\\rtf1 no notes here\\par}");
        writeEntry(QDate(2020, 3, 2), rtf);
        const QString needle = QStringLiteral("NOTE'S OWN TEXT");
        const SearchResult r = SearchEntries(QDate(2020, 3, 1), QDate(2020, 3, 31), needle, QString());
        QVERIFY(r.found);
        QCOMPARE(r.date, QDate(2020, 3, 2));
        const QList<EntryMatches> all =
            FindAllEntries(QDate(2020, 3, 1), QDate(2020, 3, 31), needle, QString(), true);
        QCOMPARE(all.size(), 1);
        QCOMPARE(all[0].count, 1);
        QVERIFY2(all[0].snippet.contains("The note's own text."), qPrintable(all[0].snippet));
        // after every word of the page
        const int pageEnds = int(EntryPlainText(rtf).indexOf(QLatin1String("in it.")));
        QVERIFY(pageEnds > 0);
        QVERIFY(all[0].firstMatch > pageEnds);
    }

    // The byte search tries sixteen places at once and lets through bytes
    // that only look like a letter once or'ed with 0x20 ('@' and '`', '['
    // and '{'): on texts made of such bytes, with places on every side of a
    // sixteen-byte block and at the very end, it finds what the editor's
    // find finds in the text.
    void byteSearchFindsWhatTheTextHolds()
    {
        TempProgramFolder folder;
        // Eleven one-byte characters, and é.
        const QByteArray alphabet("aAbB@`[{^~ ");
        const QStringList needles{"a", "@", "ab", "A@", "`a", "[b", "{", "b a", "aba", "ab@ba", "~^~",
                                  QString::fromUtf8("éa"), "ababababababababab"};
        std::mt19937 random(17);
        QDate date(2020, 1, 1);
        QList<QByteArray> texts;
        for (int length = 1; length <= 70; ++length, date = date.addDays(1)) {
            QByteArray body;
            for (int i = 0; i < length; ++i) {
                const int pick = int(random() % 12);
                body += pick == 11                  ? QByteArray("\\'e9")
                    : alphabet[pick] == '{' ? QByteArray("\\{")
                                            : QByteArray(1, alphabet[pick]);
            }
            // (a blank after the control word would be eaten as its end)
            const QByteArray rtf = "{\\rtf1\\ansi{}" + body + "}";
            writeEntry(date, rtf);
            texts << rtf;
        }
        for (const QString &needle : needles) {
            const QList<EntryMatches> all = FindAllEntries(QDate(2020, 1, 1), date, needle, QString(), false);
            qsizetype at = 0;
            for (int i = 0; i < texts.size(); ++i) {
                const QString text = EntryPlainText(texts[i]);
                const QList<int> places = MatchPlaces(text, needle, false);
                const QDate day = QDate(2020, 1, 1).addDays(i);
                QCOMPARE(SearchEntries(day, day, needle, QString()).found, !places.isEmpty());
                if (places.isEmpty())
                    continue;
                QVERIFY2(at < all.size() && all[at].date == day, qPrintable(needle + " " + text));
                QCOMPARE(all[at].count, int(places.size()));
                QCOMPARE(all[at].firstMatch, places.first());
                ++at;
            }
            QCOMPARE(at, all.size());
        }
    }

    // Every name an entry file may have is searched, and only those: the
    // extension in any case (".QYE" first when two are there), never a
    // folder, a link to nothing or a name that is no date.
    void searchesEveryEntryNameAndOnlyThose()
    {
        TempProgramFolder folder;
        CreateFolderPath(EntriesFolder());
        auto put = [](const QString &name, const QByteArray &word) {
            QFile f(EntriesFolder() + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\\rtf1 " + word + " here}");
        };
        put("20200101.QYE", "needle");
        put("20200102.qye", "needle");
        put("20200103.Qye", "needle");
        put("20200104.qye", "needle");
        put("20200104.QYE", "other");
        put("20200105.QYE.txt", "needle");
        put("2020010.QYE", "needle");
        put("20201301.QYE", "needle");
        QVERIFY(QDir().mkdir(EntriesFolder() + "20200106.QYE"));
        QVERIFY(QFile::link(EntriesFolder() + "nowhere", EntriesFolder() + "20200107.QYE"));
        put("20200108.QYE", "needle");
        const QList<EntryMatches> all = FindAllEntries(QDate(2020, 1, 1), QDate(2020, 12, 31), "needle",
                                                       QString(), false);
        QList<QDate> dates;
        for (const EntryMatches &m : all) {
            QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
            dates << m.date;
        }
        QCOMPARE(dates, (QList<QDate>{QDate(2020, 1, 1), QDate(2020, 1, 2), QDate(2020, 1, 3),
                                      QDate(2020, 1, 8)}));
        // Find Any goes the same way, from a day on.
        QCOMPARE(SearchEntries(QDate(2020, 1, 4), QDate(2020, 12, 31), "needle", QString()).date,
                 QDate(2020, 1, 8));
        QCOMPARE(SearchEntries(QDate(2020, 1, 4), QDate(2020, 1, 4), "other", QString()).date,
                 QDate(2020, 1, 4));
        // Each date's file is the one the page opens.
        QCOMPARE(EntryFileName(QDate(2020, 1, 3)), EntriesFolder() + "20200103.Qye");
        QCOMPARE(EntryFileName(QDate(2020, 1, 4)), EntriesFolder() + "20200104.QYE");
    }

    void unreadableEntriesAreSkippedAndNamed()
    {
        TempProgramFolder folder;
        writeEntry(QDate(2020, 1, 2), "{\\rtf1 found it\\par}");
        // An entry file whose reading fails whoever runs the test: the memory
        // of this process at address 0.
        QVERIFY(QFile::link("/proc/self/mem", EntriesFolder() + "20200101.QYE"));
        const SearchResult r = SearchEntries(QDate(2020, 1, 1), QDate(2020, 1, 3), "found", QString());
        QVERIFY(r.found);
        QCOMPARE(r.date, QDate(2020, 1, 2));
        QCOMPARE(r.unreadable, QList<QDate>{QDate(2020, 1, 1)});
        QVERIFY(r.errors.value(0).contains("20200101.QYE"));
    }
};

QTEST_GUILESS_MAIN(TestEntrySearch)
#include "tst_entrysearch.moc"
