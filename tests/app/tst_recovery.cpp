// Writing is never lost between saves: the unsaved page goes to a recovery
// file that start-up brings back; an entry changed by another program while
// it is shown is reloaded, or kept beside the user's version.

#include "MainScreenFixture.h"
#include "store/PasswordWarning.h"
#include "store/PasswordDialog.h"
#include "store/OpeningPassword.h"

#include "../calendar/DriveModal.h"

#include "app/RestoreBackup.h"
#include "store/Backups.h"
#include "base/SafeFile.h"
#include "base/PasswordCodec.h"
#include "base/IniFile.h"
#include "store/Recovery.h"

#include <QCheckBox>
#include <QTreeWidget>

#include "store/PasswordChange.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <cstdio>

namespace {
const QDate kToday(2026, 12, 12);

QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString recoveredText(const QDate &date, const DiaryKey &key = DiaryKey())
{
    QByteArray plain;
    if (!ReadEntryFile(RecoveryFileName(date), key, &plain, nullptr))
        return QStringLiteral("<none>");
    return MainScreenFixture::textOf(plain);
}

QStringList conflictFiles()
{
    return QDir(EntriesFolder()).entryList({QStringLiteral("*.conflict-*.QYE")}, QDir::Files);
}
} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<MainScreenFixture>(); }
    void cleanup() { f.reset(); }

    void recoveryFileFollowsTypingPauses()
    {
        QVERIFY(f->start(kToday));
        f->type("an hour of writing");
        QVERIFY(!QFile::exists(RecoveryFileName(kToday)));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(RecoveryFileName(kToday)), TMainScreen::RecoveryPauseMs + 3000);
        QCOMPARE(recoveredText(kToday), QString("an hour of writing"));
        // The entry itself is written only by a save.
        QVERIFY(!EntryFileExists(kToday));
    }

    void everyEndOfTheEditRemovesIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save") << "save";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("a date change") << "next";
        QTest::newRow("Delete") << "delete";
    }
    void everyEndOfTheEditRemovesIt()
    {
        QFETCH(QString, command);
        QVERIFY(f->writeEntry(kToday, "stored"));
        QVERIFY(f->start(kToday));
        f->type("more ");
        QVERIFY(f->screen->WriteRecoveryNow());
        QVERIFY(QFile::exists(RecoveryFileName(kToday)));
        if (command == "save")
            f->screen->SaveButtonClick();
        else if (command == "cancel")
            f->screen->CancelButtonClick();
        else if (command == "next")
            f->screen->NextButtonClick();
        else {
            f->messages.answers << true;
            f->screen->DeletebuttonClick();
            // An empty page is never written for recovery: the entry is the fallback.
            QVERIFY(f->screen->WriteRecoveryNow());
        }
        QVERIFY(!QFile::exists(RecoveryFileName(kToday)));
        QCOMPARE(QDir(EntriesFolder()).entryList({"*.QYR*"}, QDir::Files), QStringList());
    }

    void recoveryIsEncipheredAsTheEntry()
    {
        f->storePassword("ABC");
        QVERIFY(f->writeEntry(kToday, "stored", "ABC"));
        QVERIFY(f->start(kToday));
        f->type("private words ");
        QVERIFY(f->screen->WriteRecoveryNow());
        QVERIFY(!readAll(RecoveryFileName(kToday)).contains("private words"));
        QVERIFY(recoveredText(kToday, DiaryKey("ABC")).startsWith("private words"));
    }

    // Start-up after a kill: the latest unsaved writing is on the page,
    // unsaved; the others wait for their dates.  An entry saved later on
    // another machine does not make this machine's writing stale: it is
    // offered, and its save keeps that entry as another version.  None of
    // them counts as an entry.
    void startUpBringsBackUnsavedWriting()
    {
        const QDate one = kToday.addDays(-3), two = kToday.addDays(-2), synced = kToday.addDays(-1);
        QVERIFY(f->writeEntry(one, "stored one"));
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteRecoveryFile(synced, MainScreenFixture::rtfOf("typed here"), DiaryKey(), nullptr));
        QTest::qWait(20);
        QVERIFY(f->writeEntry(synced, "saved later elsewhere"));
        QVERIFY(WriteRecoveryFile(one, MainScreenFixture::rtfOf("unsaved one"), DiaryKey(), nullptr));
        QTest::qWait(20);
        QVERIFY(WriteRecoveryFile(two, MainScreenFixture::rtfOf("unsaved two"), DiaryKey(), nullptr));
        QCOMPARE(LatestEntryDate(QDate(2000, 1, 1)), synced);

        QVERIFY(f->start(kToday));
        QCOMPARE(f->screen->CurrentDate, two);
        QCOMPARE(f->shownText(), QString("unsaved two"));
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(QFile::exists(RecoveryFileName(synced)));
        const QString message = f->messages.texts().join('\n');
        QVERIFY2(message.contains("Quillary recovered writing for 12/10/2026 that was not saved. Save keeps it; "
                                  "Cancel returns to the entry as it was stored."),
                 qPrintable(message));
        QVERIFY2(message.contains("12/9/2026"), qPrintable(message));

        f->screen->CancelButtonClick(); // no entry for that date: an empty page
        QCOMPARE(f->shownText(), QString());
        QVERIFY(!QFile::exists(RecoveryFileName(two)));

        QVERIFY(f->screen->GoToDate(one));
        QCOMPARE(f->shownText(), QString("unsaved one"));
        QVERIFY(f->screen->EntryChanged());
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(one), QString("unsaved one"));
        QVERIFY(!QFile::exists(RecoveryFileName(one)));

        QVERIFY(f->screen->GoToDate(synced));
        QCOMPARE(f->shownText(), QString("typed here"));
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(synced), QString("typed here"));
        const QStringList kept = conflictFiles();
        QCOMPARE(kept.size(), 1);
        QVERIFY(readAll(EntriesFolder() + kept.first()).contains("saved later elsewhere"));
    }

    void entryChangedElsewhereIsReloaded()
    {
        QVERIFY(f->writeEntry(kToday, "first version"));
        QVERIFY(f->start(kToday));
        QVERIFY(f->writeEntry(kToday, "synced from another machine"));
        QTRY_COMPARE(f->shownText(), QString("synced from another machine"));
        QVERIFY(!f->screen->EntryChanged());

        QVERIFY(QFile::remove(EntryFileName(kToday)));
        QTRY_COMPARE(f->shownText(), QString());
        QVERIFY(!f->screen->EntryExists);
    }

    // A password change rewrites the shown entry from within its dialog,
    // before the page has the new key: the page looks again only once no
    // dialog is open, and then reads the file with the right key.
    void noReloadWhileADialogIsOpen()
    {
        QVERIFY(f->writeEntry(kToday, "first version"));
        QVERIFY(f->start(kToday));
        QString shownInDialog;
        QTimer::singleShot(0, [&] {
            QDialog *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(modal);
            QVERIFY(f->writeEntry(kToday, "rewritten meanwhile"));
            QTest::qWait(900);
            shownInDialog = f->shownText();
            modal->accept();
        });
        QDialog dialog(f->screen.get());
        dialog.setModal(true);
        dialog.exec();
        QCOMPARE(shownInDialog, QString("first version"));
        QTRY_COMPARE(f->shownText(), QString("rewritten meanwhile"));
    }

    // Unsaved edits over a file another program changed: both versions stay,
    // the other one as it was stored (enciphered), and the message names both.
    void conflictKeepsBothVersions()
    {
        f->storePassword("ABC");
        QVERIFY(f->writeEntry(kToday, "before", "ABC"));
        QVERIFY(f->start(kToday));
        f->type("mine ");
        QVERIFY(f->writeEntry(kToday, "theirs", "ABC"));
        const QByteArray theirs = readAll(EntryFileName(kToday));
        QTest::qWait(400); // the page notices, and keeps the edits
        QCOMPARE(f->shownText(), QString("mine before"));

        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(kToday, "ABC"), QString("mine before"));
        const QStringList kept = conflictFiles();
        QCOMPARE(kept, QStringList{"20261212.conflict-100000.QYE"});
        QCOMPARE(readAll(EntriesFolder() + kept.first()), theirs);
        QByteArray plain;
        QVERIFY(ReadEntryFile(EntriesFolder() + kept.first(), DiaryKey("ABC"), &plain, nullptr));
        QCOMPARE(MainScreenFixture::textOf(plain), QString("theirs"));
        QVERIFY2(f->messages.last().contains(EntryFileName(kToday)) && f->messages.last().contains(kept.first()),
                 qPrintable(f->messages.last()));
        // A kept version is no entry of its own.
        QCOMPARE(LatestEntryDate(QDate(2000, 1, 1)), kToday);

        // The next save has nothing to keep.
        f->type("again ");
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(conflictFiles().size(), 1);
    }

    void entryRemovedElsewhereIsWrittenAgain()
    {
        QVERIFY(f->writeEntry(kToday, "before"));
        QVERIFY(f->start(kToday));
        f->type("mine ");
        QVERIFY(QFile::remove(EntryFileName(kToday)));
        QTest::qWait(400);
        QVERIFY(f->screen->SaveButtonClick());
        QCOMPARE(f->entryText(kToday), QString("mine before"));
        QCOMPARE(conflictFiles(), QStringList());
    }

    // A sync engine delivers another version of the shown entry in the last
    // moment of a save (after the save looked, before its rename), or of a
    // page emptied and saved: the page's text is saved (or the entry
    // removed) and the delivered one is kept as another version, named.
    void deliveryDuringASaveIsKept_data()
    {
        QTest::addColumn<bool>("emptied");
        QTest::newRow("text saved") << false;
        QTest::newRow("page emptied") << true;
    }
    void deliveryDuringASaveIsKept()
    {
        QFETCH(bool, emptied);
        QVERIFY(f->writeEntry(kToday, "stored"));
        QVERIFY(f->start(kToday));
        if (emptied) {
            f->screen->WPRichText1->setFocus();
            QTest::keyClick(f->screen->WPRichText1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f->screen->WPRichText1, Qt::Key_Delete);
        } else {
            f->type("mine ");
        }
        SetBeforeReplaceHook([](const QString &target) {
            const QString temporary = EntriesFolder() + ".syncthing.tmp";
            QFile out(temporary);
            if (out.open(QIODevice::WriteOnly))
                out.write(MainScreenFixture::rtfOf("from the laptop"));
            out.close();
            ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData());
        });
        const bool saved = f->screen->SaveButtonClick();
        SetBeforeReplaceHook({});
        QVERIFY(saved);
        QCOMPARE(f->entryText(kToday), emptied ? QString("<none>") : QString("mine stored"));
        const QStringList copies = conflictFiles();
        QCOMPARE(copies.size(), 1);
        QByteArray plain;
        QVERIFY(ReadEntryFile(EntriesFolder() + copies.first(), DiaryKey(), &plain, nullptr));
        QCOMPARE(MainScreenFixture::textOf(plain), QString("from the laptop"));
        QVERIFY2(f->messages.last().contains(copies.first()), qPrintable(f->messages.texts().join(" / ")));
    }

    // File menu "Restore from Backup...": the snapshot chosen in the list
    // replaces the diary, the page shows today's entry from it, and the
    // diary as it was is a snapshot of its own.
    void restoreFromBackup()
    {
        QVERIFY(f->writeEntry(kToday, "as it was in the morning"));
        QVERIFY(f->writeEntry(kToday.addDays(-1), "yesterday"));
        QString morning;
        QCOMPARE(MakeSnapshot(QDateTime(kToday, QTime(8, 0)), false, &morning, nullptr), SnapshotResult::Made);
        QVERIFY(f->start(kToday, QTime(21, 0)));
        f->type("overwritten by mistake ");
        QVERIFY(f->screen->SaveButtonClick());
        QVERIFY(QFile::remove(EntryFileName(kToday.addDays(-1))));

        QStringList rows;
        WhenModal([&rows](QWidget *modal) {
            auto *form = qobject_cast<TRestoreBackupForm *>(modal);
            QVERIFY(form);
            for (int i = 0; i < form->SnapshotList->topLevelItemCount(); ++i)
                rows << form->SnapshotList->topLevelItem(i)->text(0) + " | " + form->SnapshotList->topLevelItem(i)->text(1);
            form->RestoreButton->click();
        });
        f->messages.answers << true; // restore it?
        f->screen->RestoreFromBackup1Click();
        QCOMPARE(rows, QStringList{"Saturday, December 12, 2026  08:00:00 | 2"});
        QCOMPARE(f->shownText(), QString("as it was in the morning"));
        QVERIFY(!f->screen->EntryChanged());
        QCOMPARE(f->entryText(kToday.addDays(-1)), QString("yesterday"));
        QVERIFY2(f->messages.last().contains("The diary is as it was on Saturday, December 12, 2026 08:00"),
                 qPrintable(f->messages.last()));
        const QList<BackupSnapshot> list = ListSnapshots();
        QCOMPARE(list.size(), 2);
        QVERIFY(readAll(list.first().folder + "Entries/20261212.QYE").contains("overwritten by mistake"));
        // The restored folder is watched like the one before.
        QVERIFY(f->writeEntry(kToday, "changed by a sync tool"));
        QTRY_COMPARE(f->shownText(), QString("changed by a sync tool"));
    }

    // Restore from Backup of the oldest snapshot when the machine holds as
    // many as [Backups] Keep: the snapshot made before the restore must not
    // prune the one being restored.  Picked in the list with the mouse, as a
    // person does; the diary ends as the snapshot was, password and all.
    void restoreTheOldestOfKeepSnapshots()
    {
        QVERIFY(IniFile(IniFileName()).WriteInteger("Backups", "Keep", 3));
        f->storePassword("ABC");
        for (int day = 1; day <= 5; ++day)
            QVERIFY(f->writeEntry(kToday.addDays(-day), QString("entry %1").arg(day), "ABC"));
        for (int back = 3; back >= 1; --back)
            QCOMPARE(MakeSnapshot(QDateTime(kToday.addDays(-back), QTime(8, 0)), false, nullptr, nullptr),
                     SnapshotResult::Made);
        QVERIFY(f->writeEntry(kToday.addDays(-6), "written since", "ABC"));
        QVERIFY(f->start(kToday, QTime(21, 0)));

        WhenModal<TRestoreBackupForm>([](TRestoreBackupForm *form) {
            QTreeWidget *list = form->SnapshotList;
            QCOMPARE(list->topLevelItemCount(), 3);
            QTreeWidgetItem *oldest = list->topLevelItem(2);
            list->scrollToItem(oldest);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(oldest).center());
            QCOMPARE(list->currentItem(), oldest);
            form->RestoreButton->click();
        });
        f->messages.answers << true; // restore it?
        f->screen->RestoreFromBackup1Click();
        QVERIFY2(f->messages.last().contains("The diary is as it was on Wednesday, December 9, 2026"),
                 qPrintable(f->messages.texts().join(" / ")));
        QCOMPARE(QDir(EntriesFolder()).entryList({"*.QYE"}, QDir::Files).size(), 5);
        for (int day = 1; day <= 5; ++day)
            QCOMPARE(f->entryText(kToday.addDays(-day), "ABC"), QString("entry %1").arg(day));
        QCOMPARE(StoredPassword(IniFile(IniFileName())), QString("ABC"));
        // The diary as it was before the restore is a snapshot of its own.
        QStringList made;
        for (const BackupSnapshot &s : ListSnapshots())
            made << QString("%1 %2 %3").arg(s.name, s.why).arg(s.entries);
        QVERIFY2(made.contains("2026-12-12_210000 before a restore 6"), qPrintable(made.join(" / ")));
    }

    // This machine's own password change, or its own restore of a
    // snapshot, rewrites the shown entry's file: the page does not take
    // that for another machine's change.
    void ownRewriteIsNotAnotherMachines_data()
    {
        QTest::addColumn<QString>("rewrite");
        QTest::newRow("password change") << "password";
        QTest::newRow("restore from backup") << "restore";
        QTest::newRow("restore, strong encryption") << "restore strong";
        QTest::newRow("restore of another password") << "restore other password";
    }
    void ownRewriteIsNotAnotherMachines()
    {
        QFETCH(QString, rewrite);
        const bool restore = rewrite.startsWith("restore");
        const bool strong = rewrite.endsWith("strong");
        const bool otherPassword = rewrite.endsWith("other password");
        SetStrongLimitsForTests(1, 8192);
        const auto limits = qScopeGuard([] { SetStrongLimitsForTests(0, 0); });
        const DiaryKey key = strong ? DiaryKey::Create(QStringLiteral("harbour lights"), nullptr)
                                    : DiaryKey(otherPassword ? "ABC" : "");
        if (strong) {
            QVERIFY(IniFile(f->folder.file("QY.INI")).WriteValues(key.SecurityValues()));
            CreateFolderPath(EntriesFolder());
            QVERIFY(WriteEntryFile(EntryFileName(kToday), MainScreenFixture::rtfOf("plain words"), key, nullptr));
        } else {
            if (otherPassword)
                f->storePassword("ABC");
            QVERIFY(f->writeEntry(kToday, "plain words", key.Password()));
        }
        if (restore)
            QCOMPARE(MakeSnapshot(QDateTime(kToday, QTime(8, 0)), false, nullptr, nullptr), SnapshotResult::Made);
        if (otherPassword) { // given up since the snapshot
            QString error;
            QCOMPARE(ChangeEntryPassword(key, DiaryKey(), {}, &error), PasswordChangeResult::Changed);
            QVERIFY(IniFile(f->folder.file("QY.INI")).WriteString("Security", "Password", ""));
        }
        QVERIFY(f->start(kToday, QTime(21, 0)));
        if (strong) { // the key the start asks for
            f->screen->StrongKey = key;
            f->screen->Cipher = 2;
            QVERIFY(f->screen->GoToDate(kToday.addDays(-1)));
            QVERIFY(f->screen->GoToDate(kToday));
        }
        if (restore) {
            f->type("changed later ");
            QVERIFY(f->screen->SaveButtonClick());
            WhenModal<TRestoreBackupForm>([](TRestoreBackupForm *form) { form->RestoreButton->click(); });
            f->messages.answers << true; // restore it?
            f->screen->RestoreFromBackup1Click();
            QVERIFY2(f->messages.last().startsWith("The diary is as it was"), qPrintable(f->messages.texts().join(" / ")));
        } else {
            WhenModal<TWarningScreen>([](TWarningScreen *warning) { warning->OkButton->click(); });
            WhenModal<TGetPassword>([](TGetPassword *dialog) {
                if (dialog->StrongBox->isChecked())
                    dialog->StrongBox->click();
                QTest::keyClicks(dialog->NewPassword, QStringLiteral("SECRET"));
                dialog->OKButton->click();
                if (dialog->isVisible())
                    dialog->CancelButton->click();
            });
            f->screen->mnuSecurityClick();
            QCOMPARE(f->screen->UserPassword, QStringLiteral("SECRET"));
        }
        QTest::qWait(1200); // past the look at the disk that follows a change of the file
        QVERIFY2(!f->screen->StatusText().contains("another machine"), qPrintable(f->screen->StatusText()));
        QCOMPARE(f->shownText(), QStringLiteral("plain words"));
    }

    // The two snapshots a password change makes are told apart, to the
    // second where they share a minute; the one without a password says
    // so, not that it had another.
    void snapshotsOfAPasswordChangeAreToldApart()
    {
        QVERIFY(f->writeEntry(kToday, "plain words"));
        QVERIFY(f->start(kToday, QTime(21, 0)));
        WhenModal<TWarningScreen>([](TWarningScreen *warning) { warning->OkButton->click(); });
        WhenModal<TGetPassword>([](TGetPassword *dialog) {
            if (dialog->StrongBox->isChecked())
                dialog->StrongBox->click(); // the compatible password
            QTest::keyClicks(dialog->NewPassword, QStringLiteral("SECRET"));
            dialog->OKButton->click();
            if (dialog->isVisible())
                dialog->CancelButton->click();
        });
        f->screen->mnuSecurityClick();
        QVERIFY2(f->screen->UserPassword == QStringLiteral("SECRET"), qPrintable(f->messages.texts().join(" / ")));
        f->messages.messages.clear();

        QStringList rows, tips;
        bool whole = false;
        WhenModal<TRestoreBackupForm>([&rows, &tips, &whole](TRestoreBackupForm *form) {
            QTreeWidget *list = form->SnapshotList;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                rows << list->topLevelItem(i)->text(0);
                tips << list->topLevelItem(i)->toolTip(0);
            }
            // the rows are shown whole, not cut to "(bef..."
            whole = list->columnWidth(0) >= static_cast<QAbstractItemView *>(list)->sizeHintForColumn(0);
            list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
            form->RestoreButton->click();
        });
        f->messages.answers << true; // restore it?
        f->screen->RestoreFromBackup1Click();
        QCOMPARE(rows, (QStringList{"Saturday, December 12, 2026  21:00:01  (after the password change)",
                                    "Saturday, December 12, 2026  21:00:00  (before the password change)"}));
        QCOMPARE(tips, rows);
        QVERIFY(whole);
        QCOMPARE(f->messages.texts().size(), 2);
        // The one before the change is under the new password too.
        QVERIFY2(f->messages.texts()[0].startsWith(
                     "Restore the diary as it was on Saturday, December 12, 2026 21:00:00 (before the password change)?"),
                 qPrintable(f->messages.texts()[0]));
        QCOMPARE(f->messages.texts()[1],
                 QStringLiteral("The diary is as it was on Saturday, December 12, 2026 21:00:00 (before the password change)."));
        QCOMPARE(f->screen->UserPassword, QStringLiteral("SECRET"));
        QCOMPARE(f->shownText(), QString("plain words"));
    }

    // A snapshot of the diary before it had a password (as an older
    // version's are) says that restoring it takes the password off.
    void snapshotWithoutAPasswordSaysSo()
    {
        QVERIFY(f->writeEntry(kToday, "plain words"));
        QCOMPARE(MakeSnapshot(QDateTime(kToday, QTime(8, 0)), false, nullptr, nullptr), SnapshotResult::Made);
        f->storePassword("PW");
        QVERIFY(f->writeEntry(kToday, "sealed words", "PW"));
        QVERIFY(f->start(kToday, QTime(21, 0)));
        QCOMPARE(f->shownText(), QString("sealed words"));
        WhenModal<TRestoreBackupForm>([](TRestoreBackupForm *form) { form->RestoreButton->click(); });
        f->messages.answers << true;
        f->screen->RestoreFromBackup1Click();
        QCOMPARE(f->messages.texts().size(), 2);
        QCOMPARE(f->messages.texts()[0],
                 QStringLiteral("The diary had no password when this snapshot was made. Restoring it takes today's "
                                "password off: from now on the diary opens without one, as it did on Saturday, "
                                "December 12, 2026 08:00. Restore it?"));
        QVERIFY(f->screen->UserPassword.isEmpty());
        QCOMPARE(f->shownText(), QString("plain words"));
    }

    // A snapshot from before the strong encryption was turned off: the
    // passphrase it had is asked for, and the diary is under it again.
    void restoreBringsBackTheStrongKey()
    {
        SetStrongLimitsForTests(1, 8192);
        QString error;
        const DiaryKey key = DiaryKey::Create(QStringLiteral("harbour lights"), &error);
        QVERIFY(IniFile(f->folder.file("QY.INI")).WriteValues(key.SecurityValues()));
        CreateFolderPath(EntriesFolder());
        QVERIFY(WriteEntryFile(EntryFileName(kToday), MainScreenFixture::rtfOf("sealed words"), key, nullptr));
        QString strong;
        QCOMPARE(MakeSnapshot(QDateTime(kToday, QTime(8, 0)), false, &strong, nullptr), SnapshotResult::Made);
        QCOMPARE(ChangeEntryPassword(key, DiaryKey(), {}, &error), PasswordChangeResult::Changed);
        QVERIFY(f->start(kToday, QTime(21, 0)));
        QCOMPARE(f->shownText(), QString("sealed words"));

        // The change made snapshots of its own; the morning's is the oldest.
        WhenModal<TRestoreBackupForm>([](TRestoreBackupForm *form) {
            QTreeWidget *list = form->SnapshotList;
            list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
            form->RestoreButton->click();
        });
        f->messages.answers << true; // the other password comes back
        QStringList prompts;
        WhenModal<TGetOpeningPassword>([&prompts](TGetOpeningPassword *dialog) {
            prompts << dialog->PromptLabel->text();
            QTest::keyClicks(dialog->Pass, "harbour lights");
            QTest::keyClick(dialog->Pass, Qt::Key_Return);
        });
        f->screen->RestoreFromBackup1Click();
        SetStrongLimitsForTests(0, 0);
        QCOMPARE(prompts, QStringList{"Please enter the passphrase the diary had on Saturday, December 12, 2026 08:00 "
                                      "and press OK; Close restores nothing."});
        QVERIFY(f->screen->EntryKey().IsStrong());
        QCOMPARE(f->shownText(), QString("sealed words"));
        QVERIFY(!f->screen->WPRichText1->isReadOnly());
        QCOMPARE(ReadDiarySecurity(IniFile(f->folder.file("QY.INI"))).strong, true);
        f->type("more ");
        QVERIFY(f->screen->SaveButtonClick());
        QByteArray plain;
        QVERIFY(ReadEntryFile(EntryFileName(kToday), key, &plain, nullptr));
    }

private:
    std::unique_ptr<MainScreenFixture> f;
};

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
