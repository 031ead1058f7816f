// The list of every entry holding a text: where a text is found, the rows of
// a small diary, and the window that follows the typing.

#include "TestSupport.h"

#include "base/Clock.h"
#include "base/DateFormats.h"
#include "controls/Announcer.h"
#include "output/EntrySearch.h"
#include "output/EntryTextCache.h"
#include "output/FindAll.h"
#include "store/EntryFiles.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

QByteArray Rtf(const QByteArray &body)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + body + "\\par}";
}

} // namespace

class TestFindAll : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;

    void entry(const QDate &date, const QByteArray &body)
    {
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(date), Rtf(body), QString(), nullptr));
    }
    // A small diary: matches in bold, split across runs, in capitals, twice,
    // and an entry that cannot be read.
    void smallDiary()
    {
        entry(QDate(2021, 1, 4), "We walked by the {\\b ri}ver in the rain.");
        entry(QDate(2021, 1, 9), "Nothing happened.");
        entry(QDate(2021, 2, 1), "RAIN again, and more rain; rainy days.");
        entry(QDate(2021, 3, 15), "A long day. " + QByteArray("word ").repeated(30)
                                      + "Then the rain stopped at last and the sun came out over the hills.");
        // An entry file whose reading fails whoever runs the test: the memory
        // of this process at address 0.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), EntryFileName(QDate(2021, 2, 20))));
    }

private slots:
    void init()
    {
        folder = std::make_unique<TempProgramFolder>();
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        PinClock(QDateTime(QDate(2021, 6, 1), QTime(10, 0)));
    }
    void cleanup()
    {
        UnpinClock();
        folder.reset();
    }

    void matchPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QList<int>>("places");
        QTest::newRow("any case") << "Rain, rain, RAIN" << "rain" << false << QList<int>{0, 6, 12};
        QTest::newRow("inside words") << "rainy brain" << "rain" << false << QList<int>{0, 7};
        QTest::newRow("whole words") << "rainy brain rain." << "rain" << true << QList<int>{12};
        QTest::newRow("no overlaps") << "aaaa" << "aa" << false << QList<int>{0, 2};
        QTest::newRow("no-break space is a blank")
            << QStringLiteral("new\u00a0moon") << "new moon" << false << QList<int>{0};
        QTest::newRow("empty needle") << "text" << "" << false << QList<int>{};
    }
    void matchPlaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(bool, wholeWords);
        QFETCH(QList<int>, places);
        QCOMPARE(MatchPlaces(text, needle, wholeWords), places);
        // Find Any and the list never disagree on whether an entry holds it.
        if (!wholeWords)
            QCOMPARE(TextContains(text, needle), !places.isEmpty());
    }

    void rowsOfADiary()
    {
        smallDiary();
        const QList<EntryMatches> rows =
            FindAllEntries(QDate(2021, 1, 1), QDate(2021, 12, 31), QStringLiteral("rain"), QString(), false);
        QList<QDate> dates;
        QList<int> counts;
        for (const EntryMatches &m : rows) {
            dates << m.date;
            counts << m.count;
        }
        QCOMPARE(dates, (QList<QDate>{QDate(2021, 1, 4), QDate(2021, 2, 1), QDate(2021, 2, 20),
                                      QDate(2021, 3, 15)}));
        QCOMPARE(counts, (QList<int>{1, 3, 0, 1}));
        QVERIFY(rows[2].error.contains(QStringLiteral("20210220")));
        // The line around the first place, with the place marked.
        const EntryMatches &first = rows[0];
        QCOMPARE(first.snippet.mid(first.snippetMatch, first.matchLength), QStringLiteral("rain"));
        QCOMPARE(first.snippet, QStringLiteral("We walked by the river in the rain."));
        const EntryMatches &longOne = rows[3];
        // From the start of a word some way before the place.
        QCOMPARE(longOne.snippet.left(longOne.snippetMatch),
                 QStringLiteral("\u2026word word word word Then the "));
        QVERIFY(longOne.snippet.size() <= 100);
        QCOMPARE(longOne.snippet.mid(longOne.snippetMatch, 4), QStringLiteral("rain"));
        QVERIFY(!longOne.snippet.contains(QLatin1Char('\n')));

        // Whole words leave "rainy" and "brain" out.
        const QList<EntryMatches> whole =
            FindAllEntries(QDate(2021, 1, 1), QDate(2021, 12, 31), QStringLiteral("rain"), QString(), true);
        QCOMPARE(whole[1].count, 2);
        // Found by Find Any exactly where the list has a row.
        const SearchResult any = SearchEntries(QDate(2021, 1, 5), QDate(2021, 12, 31),
                                               QStringLiteral("rain"), QString());
        QCOMPARE(any.date, QDate(2021, 2, 1));
    }

    void windowFollowsTheTyping()
    {
        smallDiary();
        TFindAllForm form;
        int searches = 0;
        form.BeforeSearch = [&searches] { ++searches; };
        form.show();
        QSignalSpy done(&form, &TFindAllForm::SearchDone);
        QTest::keyClicks(form.SearchBox, QStringLiteral("hap"));
        QVERIFY(done.wait(5000));
        QCOMPARE(searches, 1); // one search for the three letters typed
        // The entry that cannot be read is listed after every search.
        QCOMPARE(form.ShownDates(), (QList<QDate>{QDate(2021, 1, 9), QDate(2021, 2, 20)}));
        QCOMPARE(form.CountLabel->text(), QStringLiteral("1 entry"));

        form.SearchBox->clear();
        QTest::keyClicks(form.SearchBox, QStringLiteral("rain"));
        QTRY_COMPARE(form.CountLabel->text(), QStringLiteral("3 entries"));
        const QList<QDate> oldestFirst = {QDate(2021, 1, 4), QDate(2021, 2, 1), QDate(2021, 3, 15),
                                          QDate(2021, 2, 20)};
        QCOMPARE(form.ShownDates(), oldestFirst);
        const QAbstractItemModel *rows = form.Results->model();
        QCOMPARE(rows->index(0, 0).data().toString(),
                 FormatDate(QStringLiteral("ddddd"), QDate(2021, 1, 4))); // short date format
        QCOMPARE(rows->index(0, 1).data().toString(), QStringLiteral("1"));
        // What a screen reader gets: the count where the user types, and
        // each row's cells as the date (as the page's heading says it), how
        // many matches and the text, once each ("1" alone said nothing).
        QCOMPARE(form.SearchBox->accessibleDescription(), QStringLiteral("3 entries"));
        QCOMPARE(form.Announcer->accessibleName(), QStringLiteral("3 entries")); // and said as it changed
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form.Results);
        QVERIFY(list && list->tableInterface());
        QAccessibleTableInterface *table = list->tableInterface();
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name),
                 FormatDate(QString::fromLatin1(HeadingDatePattern), QDate(2021, 1, 4)));
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("1 match"));
        const QString text = table->cellAt(0, 2)->text(QAccessible::Name);
        QVERIFY2(text.contains(QStringLiteral("rain"), Qt::CaseInsensitive) && !text.contains(QStringLiteral("match")),
                 qPrintable(text));
        QVERIFY(!(rows->flags(rows->index(3, 0)) & Qt::ItemIsEnabled));
        QVERIFY(rows->index(3, 2).data().toString().contains(QStringLiteral("20210220")));

        form.NewestFirst->setChecked(true);
        QCOMPARE(form.ShownDates(), (QList<QDate>{QDate(2021, 3, 15), QDate(2021, 2, 1),
                                                  QDate(2021, 1, 4), QDate(2021, 2, 20)}));

        // Down from the box moves through the rows; Enter opens the row.
        QSignalSpy open(&form, &TFindAllForm::OpenEntry);
        QTest::keyClick(form.SearchBox, Qt::Key_Down);
        QTest::keyClick(form.SearchBox, Qt::Key_Down);
        QTest::keyClick(form.SearchBox, Qt::Key_Return);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0][0].toDate(), QDate(2021, 2, 1));
        QCOMPARE(open[0][1].toString(), QStringLiteral("rain"));
        // The page opened behind the window is said, the focus staying here.
        QCOMPARE(form.Announcer->accessibleName(),
                 QStringLiteral("Entry for %1 opened").arg(FormatDate(QString::fromLatin1(HeadingDatePattern),
                                                                     QDate(2021, 2, 1))));

        // Whole words: "rainy" no longer counts.
        form.WholeWords->setChecked(true);
        QTRY_VERIFY(!form.Searching());
        QCOMPARE(form.Results->model()->index(1, 1).data().toString(), QStringLiteral("2"));

        // Enter straight after typing waits for the list, then opens.
        form.SearchBox->clear();
        QTest::keyClicks(form.SearchBox, QStringLiteral("sun"));
        QTest::keyClick(form.SearchBox, Qt::Key_Return);
        QTRY_COMPARE(open.size(), 2);
        QCOMPARE(open[1][0].toDate(), QDate(2021, 3, 15));

        // Escape closes it from the box and from the list.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.SearchBox, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Results->setFocus();
        QTest::keyClick(form.Results, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
    }

    // The texts are kept compressed, with and without a password, and a
    // search finds in them what it finds in the files, to the last word.
    void textsAreKeptCompressed_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << QString();
        QTest::newRow("password") << QStringLiteral("SECRET");
    }
    void textsAreKeptCompressed()
    {
        QFETCH(QString, password);
        ForgetEntryTexts();
        const DiaryKey key(password);
        CreateFolderPath(EntriesFolder());
        QByteArray body;
        for (int i = 0; i < 400; ++i)
            body += "We walked by the river in the morning and talked of the summer. ";
        body += "Zanzibar at the end.";
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2022, 6, 1)), Rtf(body), key, nullptr));
        FillEntryTextCache(QDate(2022, 6, 1), QDate(2022, 6, 30), key);
        const EntryTextCacheSize fill = EntryTextCacheFill();
        QCOMPARE(fill.entries, 1);
        QCOMPARE(fill.locked, !password.isEmpty());
        QCOMPARE(fill.textBytes, qint64(body.size()));
        QVERIFY2(fill.bytes * 4 < fill.textBytes, qPrintable(QString::number(fill.bytes)));
        const QList<EntryMatches> found = FindAllEntries(QDate(2022, 6, 1), QDate(2022, 6, 30),
                                                         QStringLiteral("zanzibar"), key, false);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].count, 1);
        QString text;
        QVERIFY(CachedEntryText(QDate(2022, 6, 1), key, &text, nullptr));
        QCOMPARE(text.toUtf8(), body);
        ForgetEntryTexts();
    }

    // The texts kept in memory follow the files: changed in place (with the
    // modification time put back), added and removed by another program.
    void textsInMemoryFollowTheFiles()
    {
        ForgetEntryTexts();
        entry(QDate(2021, 1, 1), "alpha day");
        entry(QDate(2021, 1, 2), "beta day");
        FillEntryTextCache(QDate(2021, 1, 1), QDate(2021, 1, 31), QString());
        QCOMPARE(EntryTextCacheFill().entries, 2);
        auto datesOf = [](const QString &text) {
            QList<QDate> dates;
            for (const EntryMatches &m : FindAllEntries(QDate(2021, 1, 1), QDate(2021, 1, 31), text,
                                                        QString(), false))
                dates << m.date;
            return dates;
        };
        QCOMPARE(datesOf(QStringLiteral("alpha")), QList<QDate>{QDate(2021, 1, 1)});

        const QString first = EntryFileName(QDate(2021, 1, 1));
        const QDateTime modified = QFileInfo(first).lastModified();
        {
            QFile f(first);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const QByteArray bytes = f.readAll();
            QVERIFY(f.seek(bytes.indexOf("alpha")));
            f.write("gamma"); // the same size
        }
        {
            QFile f(first);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        QCOMPARE(QFileInfo(first).lastModified(), modified);
        QCOMPARE(datesOf(QStringLiteral("alpha")), QList<QDate>());
        QCOMPARE(datesOf(QStringLiteral("gamma")), QList<QDate>{QDate(2021, 1, 1)});

        entry(QDate(2021, 1, 3), "another beta");
        QVERIFY(QFile::remove(EntryFileName(QDate(2021, 1, 2))));
        QCOMPARE(datesOf(QStringLiteral("beta")), QList<QDate>{QDate(2021, 1, 3)});
        QCOMPARE(EntryTextCacheFill().entries, 2);

        // Another diary's texts are never taken for this one's.
        TempProgramFolder other;
        entry(QDate(2021, 1, 1), "delta");
        QCOMPARE(datesOf(QStringLiteral("gamma")), QList<QDate>());
    }

    // Under a password the texts kept for search are in locked memory, or,
    // past the limit of locked memory, not kept at all: the search reads
    // the files and finds the same.  A change of key forgets them.
    void textsUnderAPassword_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("kept");
        QTest::newRow("locked") << qint64(-1) << 2;
        QTest::newRow("nothing may be locked") << qint64(0) << 0;
    }
    void textsUnderAPassword()
    {
        QFETCH(qint64, limit);
        QFETCH(int, kept);
        ForgetEntryTexts();
        LimitLockedEntryTextsForTests(limit);
        const DiaryKey key(QStringLiteral("SECRET"));
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2021, 1, 1)), Rtf("alpha day"), key, nullptr));
        QVERIFY(WriteEntryFile(EntryFileName(QDate(2021, 1, 2)), Rtf("beta day"), key, nullptr));
        FillEntryTextCache(QDate(2021, 1, 1), QDate(2021, 1, 31), key);
        const EntryTextCacheSize fill = EntryTextCacheFill();
        LimitLockedEntryTextsForTests(-1);
        QCOMPARE(fill.entries, kept);
        QCOMPARE(fill.locked, kept > 0);
        for (int twice = 0; twice < 2; ++twice) {
            const QList<EntryMatches> found = FindAllEntries(QDate(2021, 1, 1), QDate(2021, 1, 31),
                                                             QStringLiteral("day"), key, false);
            QCOMPARE(found.size(), 2);
        }
        FillEntryTextCache(QDate(2021, 1, 1), QDate(2021, 1, 31), DiaryKey(QStringLiteral("OTHER")));
        QCOMPARE(EntryTextCacheFill().entries, 0); // nothing opens under another key
        ForgetEntryTexts();
        QCOMPARE(EntryTextCacheFill().entries, 0);
    }
};

QTEST_MAIN(TestFindAll)
#include "tst_findall.moc"
