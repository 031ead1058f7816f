// The main window's page offers the diary's own tags, counted in the
// background and again after a save.

#include "MainScreenFixture.h"

#include "controls/Announcer.h"
#include "richtext/WPRichText.h"
#include "richtext/WPTagCompletion.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>

namespace {

QStringList Counted(const QList<TWPTagChoice> &choices)
{
    QStringList counted;
    for (const TWPTagChoice &choice : choices)
        counted << QStringLiteral("%1 %2").arg(choice.name).arg(choice.entries);
    return counted;
}

// Every file under a folder, with its size.
QStringList FilesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    files.sort();
    return files;
}

} // namespace

class TestMainTagCompletion : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainScreenFixture> f;

private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    void diarysTagsMostUsedFirst()
    {
        const QDate today(2001, 5, 9);
        QVERIFY(f->writeEntry(QDate(2001, 5, 6), QStringLiteral("A #walk by the #sea.")));
        QVERIFY(f->writeEntry(QDate(2001, 5, 7), QStringLiteral("#Walk again, #rain.")));
        QVERIFY(f->writeEntry(QDate(2001, 5, 8), QStringLiteral("Long #walk.")));
        QVERIFY(f->start(today));
        const QStringList before = FilesUnder(f->folder.path());
        f->screen->RefreshTagChoices();
        QTRY_COMPARE(Counted(f->screen->TagChoices()), (QStringList{"walk 3", "rain 1", "sea 1"}));
        // Counting wrote nothing into the diary.
        QCOMPARE(FilesUnder(f->folder.path()), before);

        f->screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->screen.get()));
        f->screen->WPRichText1->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("To the #"));
        const TWPTagCompletion *completion = f->screen->WPRichText1->TagCompletion();
        QVERIFY(completion->IsShown());
        QCOMPARE(completion->List()->item(0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("walk, 3 entries"));
        // A screen reader hears the offer.
        QCOMPARE(f->screen->Announcer->accessibleName(), QStringLiteral("walk, 3 entries, 1 of 3"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("r"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(f->shownText(), QStringLiteral("To the #rain"));
        // (What was said in the same turn of the event loop comes as one
        // notification, this last.)
        QVERIFY2(f->screen->Announcer->accessibleName().endsWith(QStringLiteral("#rain completed")),
                 qPrintable(f->screen->Announcer->accessibleName()));

        // Saved, the entry counts.
        QTest::keyClick(f->screen->WPRichText1, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f->screen->EntryChanged());
        QTRY_COMPARE(Counted(f->screen->TagChoices()), (QStringList{"walk 3", "rain 2", "sea 1"}));
    }
};

QTEST_MAIN(TestMainTagCompletion)
#include "tst_maintagcompletion.moc"
