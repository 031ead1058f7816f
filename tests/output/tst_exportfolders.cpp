// The export dialog's folder list: Enter opens a folder and nothing else,
// and a new folder can be made beside the list.

#include "TestSupport.h"

#include "base/DateFormats.h"
#include "output/DirectoryListBox.h"
#include "migrate/ExportOptions.h"

#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

// Each test starts from a new temporary program folder holding one Entries subfolder, with the
// export dialog shown, its folder list set to that program folder and given the focus.
class TestExportFolders : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempProgramFolder> folder;
    // Collects the program's messages; the failing newFolder rows expect exactly one here and
    // check how it starts.
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<TSaveOptions> dialog;

    // cleanPath drops doubled separators and "." or ".." parts, so the expected paths built from
    // it have the form that Directory() and the path label are compared against.
    QString programFolder() const { return QDir::cleanPath(folder->path()); }

private slots:
    void init()
    {
        // The date formats are pinned to US English so that the run does not depend on the locale
        // of the machine.
        SetDateFormats(DateFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        folder = std::make_unique<TempProgramFolder>();
        messages = std::make_unique<MessageRecorder>();
        // The tests open and click this folder, and the "a folder that is there" row of newFolder
        // relies on it already existing.
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("Entries")));
        dialog = std::make_unique<TSaveOptions>();
        dialog->DirectoryListBox1->SetDirectory(folder->path());
        dialog->show();
        // Waiting for the window to be exposed, then activating it and focusing the list, lets the
        // key and mouse events of each test reach a mapped window and the list itself.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        dialog->DirectoryListBox1->setFocus();
    }
    void cleanup()
    {
        // Torn down in reverse order, so the dialog is gone before the folder it lists is removed.
        dialog.reset();
        messages.reset();
        folder.reset();
    }

    void enterOpensTheFolderAndLeavesTheDialogOpen_data()
    {
        // The key is stored as an int and cast back to Qt::Key when it is sent.
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        // The number pad's Enter has its own key code, distinct from Return, and must act in the
        // same way.
        QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
    }
    void enterOpensTheFolderAndLeavesTheDialogOpen()
    {
        QFETCH(int, key);
        TDirectoryListBox *list = dialog->DirectoryListBox1;
        QCOMPARE(list->Directory(), programFolder());
        // Matching on the end of the text allows for padding around the item's text, which the
        // later trimmed() comparison also allows for.
        const QList<QListWidgetItem *> entries =
            list->findItems(QStringLiteral("Entries"), Qt::MatchEndsWith);
        QCOMPARE(entries.size(), 1);
        list->setCurrentItem(entries.first());

        QTest::keyClick(list, Qt::Key(key));
        // Enter descends into the chosen folder instead of accepting the dialog.
        QCOMPARE(list->Directory(), programFolder() + QStringLiteral("/Entries"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0); // neither Ok nor Cancel
    }

    // One click on a folder chooses it, and New Folder then goes into it.
    void clickChoosesTheFolderNewFolderGoesInto()
    {
        TDirectoryListBox *list = dialog->DirectoryListBox1;
        const QListWidgetItem *entries = list->findItems(QStringLiteral("Entries"), Qt::MatchEndsWith).value(0);
        QVERIFY(entries);
        // The click lands on the centre of the item's rectangle, in viewport coordinates, where
        // item hits are tested.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entries).center());
        // QTRY_COMPARE polls, because the choice may only land after further events are processed.
        QTRY_COMPARE(list->Directory(), programFolder() + QStringLiteral("/Entries"));
        QCOMPARE(dialog->PathLabel->text(), programFolder() + QStringLiteral("/Entries"));
        // Keys into the dialog's own box: on a loaded machine the focus may not
        // have reached it yet, and a dialog left open would hang the test.
        WhenModal<QInputDialog>([](QInputDialog *ask) {
            // The callback types into the input dialog's own line edit, not into whatever widget
            // has the focus.
            QLineEdit *box = ask->findChild<QLineEdit *>();
            QVERIFY(box);
            QTest::keyClicks(box, QStringLiteral("Out"));
            QTest::keyClick(box, Qt::Key_Return);
            // If Return did not close the input dialog, rejecting it ends its modal loop.
            if (ask->isVisible())
                ask->reject();
        });
        QTest::mouseClick(dialog->NewFolderButton, Qt::LeftButton);
        // The new folder is made inside the chosen Entries folder, not in the program folder.
        QVERIFY(QDir(programFolder() + QStringLiteral("/Entries/Out")).exists());
        QCOMPARE(list->Directory(), programFolder() + QStringLiteral("/Entries/Out"));
        // The line under the folders says where the files go.
        QCOMPARE(dialog->PathLabel->text(), programFolder() + QStringLiteral("/Entries/Out"));
        QVERIFY(dialog->PathLabel->isVisible());
        QCOMPARE(list->currentItem()->text().trimmed(), QStringLiteral("Out"));
    }

    void newFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("made");
        QTest::addColumn<QString>("message"); // the start of the message, if any
        // An ordinary name with a space and digits, which is expected to be made and chosen.
        QTest::newRow("a new name") << QStringLiteral("Exports 1999") << true << QString();
        // Making a folder that already exists fails with a single message.
        QTest::newRow("a folder that is there")
            << QStringLiteral("Entries") << false
            << QStringLiteral("The folder %1/Entries could not be made: ");
        // A name holding a slash is not made; the message names the full path programFolder/a/b.
        QTest::newRow("a name with a slash")
            << QStringLiteral("a/b") << false << QStringLiteral("The folder %1/a/b could not be made: ");
    }
    void newFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, made);
        QFETCH(QString, message);
        QString asked;
        // Sets the text and accepts directly, so no typing or focus is involved.
        WhenModal<QInputDialog>([&](QInputDialog *ask) {
            asked = ask->windowTitle();
            ask->setTextValue(name);
            ask->accept();
        });
        dialog->NewFolderButton->click();

        QCOMPARE(asked, QStringLiteral("New Folder"));
        const QString path = programFolder() + QLatin1Char('/') + name;
        // For example, in the "a/b" row made is false and the name is not Entries, so
        // programFolder/a/b must not exist; Entries exists from init, although it counts as not
        // made.
        QCOMPARE(QDir(path).exists(), made || name == QLatin1String("Entries"));
        if (made) {
            QVERIFY(messages->messages.isEmpty());
            QCOMPARE(dialog->DirectoryListBox1->Directory(), path); // the new folder is chosen
        } else {
            QCOMPARE(messages->messages.size(), 1);
            // %1 becomes the program folder, and only the start is compared because the reason
            // that follows may vary; on failure the whole message is printed.
            QVERIFY2(messages->last().startsWith(message.arg(programFolder())),
                     qPrintable(messages->last()));
            // A failed attempt leaves the list in the program folder.
            QCOMPARE(dialog->DirectoryListBox1->Directory(), programFolder());
        }
        QVERIFY(dialog->isVisible());
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included here.
QTEST_MAIN(TestExportFolders)
#include "tst_exportfolders.moc"
