#include "base/SafeFile.h"

#include "base/FileBatch.h"
#include "SmallFileSystem.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral("qytmp"));
}

QByteArray pattern(int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char('a' + i % 26);
    return bytes;
}
} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetWriteByteLimit(-1); }

    // A guarded replacement or removal while a sync engine delivers another
    // version at the last moment (after the check, before the rename): the
    // delivered version is never lost.  It is kept under the guard's name
    // when it differs from what was read; the file read itself is gone.
    void guardedReplaceKeepsADeliveredVersion_data()
    {
        QTest::addColumn<bool>("existed");   // a file was read before
        QTest::addColumn<QString>("delivery"); // what arrives at the last moment
        QTest::addColumn<bool>("remove");    // a removal instead of a write
        QTest::addColumn<bool>("kept");
        for (const bool remove : {false, true}) {
            const char *verb = remove ? "removal" : "write";
            QTest::addRow("%s, nothing arrives", verb) << true << "none" << remove << false;
            QTest::addRow("%s, a version renamed over it", verb) << true << "rename" << remove << true;
            QTest::addRow("%s, written in place", verb) << true << "in place" << remove << true;
            QTest::addRow("%s, the same bytes again", verb) << true << "same bytes" << remove << false;
        }
        QTest::addRow("new file, one arrives first") << false << "rename" << false << true;
        QTest::addRow("new file, nothing arrives") << false << "none" << false << false;
    }
    void guardedReplaceKeepsADeliveredVersion()
    {
        QFETCH(bool, existed);
        QFETCH(QString, delivery);
        QFETCH(bool, remove);
        QFETCH(bool, kept);
        TempProgramFolder folder;
        const QString name = folder.file("20240102.QYE");
        const QByteArray read = "{\\rtf1 as read}";
        if (existed)
            QVERIFY(folder.write("20240102.QYE", read));
        ReplaceGuard guard;
        guard.read = FileIdentity::Of(name);
        guard.read.sha256 = QCryptographicHash::hash(read, QCryptographicHash::Sha256);
        guard.keepAs = [&folder] { return folder.file("20240102.conflict-101010.QYE"); };
        const QByteArray delivered = delivery == "same bytes" ? read : QByteArray("{\\rtf1 from the laptop}");
        SetBeforeReplaceHook([&](const QString &target) {
            QCOMPARE(target, name);
            if (delivery == "none")
                return;
            if (delivery == "in place") {
                QFile file(target);
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write(delivered), delivered.size());
                return;
            }
            // As a sync engine does: a temporary file renamed over the name.
            QVERIFY(folder.write(".syncthing.20240102.QYE.tmp", delivered));
            QVERIFY(::rename(QFile::encodeName(folder.file(".syncthing.20240102.QYE.tmp")).constData(),
                             QFile::encodeName(name).constData()) == 0);
        });
        QString error;
        const bool done = remove ? RemoveFileAtomically(name, &guard, &error)
                                 : WriteFileAtomically(name, "{\\rtf1 typed here}", &error, &guard);
        SetBeforeReplaceHook({});
        QVERIFY2(done, qPrintable(error));
        if (remove)
            QVERIFY(!QFileInfo::exists(name));
        else
            QCOMPARE(folder.read("20240102.QYE"), QByteArray("{\\rtf1 typed here}"));
        QCOMPARE(!guard.kept.isEmpty(), kept);
        if (kept)
            QCOMPARE(folder.read("20240102.conflict-101010.QYE"), delivered);
        QCOMPARE(leftovers(folder.path()), QStringList());
    }

    // With no name free to keep it under, the delivered version stays at
    // its name and the write fails, saying so.
    void guardedReplaceWithoutAPlaceFails()
    {
        TempProgramFolder folder;
        const QString name = folder.file("20240102.QYE");
        QVERIFY(folder.write("20240102.QYE", "{\\rtf1 as read}"));
        ReplaceGuard guard;
        guard.read = FileIdentity::Of(name);
        SetBeforeReplaceHook([&](const QString &) { QVERIFY(folder.write("20240102.QYE", "{\\rtf1 delivered, longer}")); });
        QString error;
        QVERIFY(!WriteFileAtomically(name, "{\\rtf1 typed here}", &error, &guard));
        SetBeforeReplaceHook({});
        QVERIFY2(error.contains("another version of it arrived meanwhile"), qPrintable(error));
        QCOMPARE(folder.read("20240102.QYE"), QByteArray("{\\rtf1 delivered, longer}"));
        QCOMPARE(leftovers(folder.path()), QStringList());
    }

    // A disk that fills up after N bytes, for every N up to the file's size:
    // the old file stays byte for byte, nothing is left behind, and the error
    // names the file and the reason.
    void fullDiskAtEveryByte()
    {
        TempProgramFolder folder;
        const QString name = folder.file("20240102.QYE");
        const QByteArray old = "{\\rtf1 the entry as it was}";
        const QByteArray wanted = pattern(700);
        QVERIFY(folder.write("20240102.QYE", old));
        for (int n = 0; n < wanted.size(); ++n) {
            SetWriteByteLimit(n);
            QString error;
            QVERIFY2(!WriteFileAtomically(name, wanted, &error), qPrintable(QString::number(n)));
            QCOMPARE(folder.read("20240102.QYE"), old);
            QCOMPARE(leftovers(folder.path()), QStringList());
            QCOMPARE(error, "Unable to write to " + name + ": No space left on device");
        }
        SetWriteByteLimit(wanted.size());
        QString error;
        QVERIFY2(WriteFileAtomically(name, wanted, &error), qPrintable(error));
        QCOMPARE(folder.read("20240102.QYE"), wanted);
        QCOMPARE(leftovers(folder.path()), QStringList());
    }

    // A batch replaces nothing before its Commit, everything at it, and
    // leaves no temporary file whether committed, dropped or cut short by a
    // full disk.
    void batchReplacesAtCommit()
    {
        TempProgramFolder folder;
        QVERIFY(folder.write("a.md", "old a"));
        QString error;
        {
            FileBatch batch;
            QVERIFY(WriteFileAtomically(folder.file("a.md"), "new a", &error, FileAccess::AsUsual, &batch));
            QVERIFY(WriteFileAtomically(folder.file("b.md"), "new b", &error, FileAccess::AsUsual, &batch));
            QCOMPARE(folder.read("a.md"), QByteArray("old a"));
            QVERIFY(!QFileInfo::exists(folder.file("b.md")));
            QCOMPARE(leftovers(folder.path()).size(), 2);
            QCOMPARE(batch.Commit(), QStringList());
        }
        QCOMPARE(folder.read("a.md"), QByteArray("new a"));
        QCOMPARE(folder.read("b.md"), QByteArray("new b"));
        QCOMPARE(leftovers(folder.path()), QStringList());
        {
            FileBatch dropped;
            QVERIFY(WriteFileAtomically(folder.file("a.md"), "newer a", &error, FileAccess::AsUsual, &dropped));
        }
        QCOMPARE(folder.read("a.md"), QByteArray("new a"));
        QCOMPARE(leftovers(folder.path()), QStringList());
        FileBatch full;
        SetWriteByteLimit(3);
        QVERIFY(!WriteFileAtomically(folder.file("b.md"), "newer b", &error, FileAccess::AsUsual, &full));
        QCOMPARE(error, "Unable to write to " + folder.file("b.md") + ": No space left on device");
        QCOMPARE(full.Commit(), QStringList());
        QCOMPARE(folder.read("b.md"), QByteArray("new b"));
        QCOMPARE(leftovers(folder.path()), QStringList());
    }

    // The same on a real file system that is full: small files are where the
    // buffered write used to report success and leave an empty file.
    void realFullFileSystem_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("16000 bytes") << 16000;
        QTest::newRow("40000 bytes") << 40000;
        QTest::newRow("empty") << 0;
    }
    void realFullFileSystem()
    {
        QFETCH(int, size);
        SmallFileSystem disk(256);
        if (!disk.available())
            QSKIP("no right to mount a small file system here");
        const QString name = disk.path() + "QY.INI";
        const QByteArray old = pattern(1000);
        QVERIFY(WriteFileAtomically(name, old, nullptr));
        disk.fill();
        QString error;
        const bool ok = WriteFileAtomically(name, pattern(size), &error);
        if (size == 0) {
            // Nothing to write: a file of no bytes fits on a full disk.
            QVERIFY2(ok, qPrintable(error));
            return;
        }
        QVERIFY(!ok);
        QCOMPARE(error, "Unable to write to " + name + ": No space left on device");
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(leftovers(disk.path()), QStringList());
        disk.freeSpace();
        QVERIFY(WriteFileAtomically(name, pattern(size), &error));
    }

    void readOnlyFileSystem()
    {
        SmallFileSystem disk(64);
        if (!disk.available())
            QSKIP("no right to mount a small file system here");
        const QString name = disk.path() + "20240102.QYE";
        QVERIFY(WriteFileAtomically(name, "before", nullptr));
        QVERIFY(disk.setReadOnly(true));
        QString error;
        QVERIFY(!WriteFileAtomically(name, "after", &error));
        QCOMPARE(error, "Unable to write to " + name + ": Read-only file system");
        QByteArray bytes;
        QVERIFY(ReadRegularFile(name, &bytes, nullptr));
        QCOMPARE(bytes, QByteArray("before"));
        QVERIFY(disk.setReadOnly(false));
    }

    // Replacing keeps what the file was: its permissions, and a link stays
    // a link to the file it names.
    void replacingKeepsMode()
    {
        TempProgramFolder folder;
        QVERIFY(folder.write("real.QYE", "old"));
        QVERIFY(::chmod(QFile::encodeName(folder.file("real.QYE")).constData(), 0600) == 0);
        QVERIFY(WriteFileAtomically(folder.file("real.QYE"), "new", nullptr));
        QCOMPARE(folder.read("real.QYE"), QByteArray("new"));
        struct stat st = {};
        QVERIFY(::stat(QFile::encodeName(folder.file("real.QYE")).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
    }

    // A sync peer can plant a symbolic link where the program writes: at
    // the file's own name, or as a folder on the way inside the diary.  No
    // write or removal goes through it: the file it points to stays as it
    // was, the link stays, and the error names the link.  The diary folder
    // itself may be reached through a link.
    void noWriteThroughALink_data()
    {
        QTest::addColumn<QString>("link");   // made in the diary folder, pointing to "victim"
        QTest::addColumn<QString>("written"); // the name written
        QTest::addColumn<bool>("refused");
        QTest::newRow("the file") << "Presence/laptop.txt" << "Presence/laptop.txt" << true;
        QTest::newRow("QY.INI") << "QY.INI" << "QY.INI" << true;
        QTest::newRow("a folder on the way") << "Manifest" << "Manifest/0badc0de.QYM" << true;
        QTest::newRow("the diary folder itself") << "" << "Entries/20240102.QYE" << false;
    }
    void noWriteThroughALink()
    {
        QFETCH(QString, link);
        QFETCH(QString, written);
        QFETCH(bool, refused);
        QTemporaryDir outside;
        const QString victim = outside.filePath("victim");
        QVERIFY(QDir().mkpath(victim + "/dir"));
        {
            QFile file(victim + "/file");
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the user's own file") > 0);
        }
        TempProgramFolder folder;
        QString diary = folder.path();
        if (link.isEmpty()) {
            // The diary reached through a link to its folder.
            QVERIFY(QFile::link(folder.path(), outside.filePath("diary-link")));
            diary = outside.filePath("diary-link") + "/";
            SetProgramFolder(diary);
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(folder.file(link)).absolutePath()));
            const bool isFolder = !written.endsWith(link);
            QVERIFY(QFile::link(victim + (isFolder ? "/dir" : "/file"), folder.file(link)));
        }
        QVERIFY(QDir().mkpath(QFileInfo(diary + written).absolutePath()) || refused);
        QString error;
        const bool done = WriteFileAtomically(diary + written, "written by the program", &error);
        QCOMPARE(done, !refused);
        if (refused) {
            QVERIFY2(error.contains("is a symbolic link") && error.contains(link), qPrintable(error));
            QVERIFY(QFileInfo(folder.file(link)).isSymLink());
            ReplaceGuard guard;
            QVERIFY(!RemoveFileAtomically(diary + written, &guard, &error));
        } else {
            QCOMPARE(folder.read(written), QByteArray("written by the program"));
        }
        QFile file(victim + "/file");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's own file"));
        QCOMPARE(QDir(victim + "/dir").entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Only regular files are read or replaced; a FIFO is never waited on.
    void oddObjects_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("link to a folder") << "dirlink";
    }
    void oddObjects()
    {
        QFETCH(QString, kind);
        TempProgramFolder folder;
        const QString name = folder.file("20240102.QYE");
        if (kind == "folder")
            QVERIFY(QDir().mkdir(name));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
        else if (kind == "dangling")
            QVERIFY(QFile::link(folder.file("nowhere"), name));
        else
            QVERIFY(QFile::link(folder.path(), name));

        QCOMPARE(KindOfFile(name), FileKind::Other);
        QByteArray bytes;
        QString error;
        QVERIFY(!ReadRegularFile(name, &bytes, &error));
        QVERIFY2(error.startsWith("Cannot open " + name), qPrintable(error));
        if (kind != "dangling") {
            QVERIFY(!WriteFileAtomically(name, "x", &error));
            QCOMPARE(error, "Unable to write to " + name
                         + (kind == "fifo" || kind == "folder"
                                ? QString(": it is not a file")
                                : QString(": it is a symbolic link, and Quillary! does not write through links in the diary")));
        }
        QCOMPARE(KindOfFile(name), FileKind::Other); // left alone
        QCOMPARE(KindOfFile(folder.file("20240103.QYE")), FileKind::Missing);
    }

    void leftoverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("ours") << "20240102.QYE.qytmp-a1B2c3" << true;
        QTest::newRow("an earlier version's") << "20240102.QYE.Xy12Ab" << true;
        QTest::newRow("lower-case entry") << "20240102.qye.qytmp-a1B2c3" << true;
        QTest::newRow("QY.INI's") << "QY.INI.qytmp-000000" << true;
        QTest::newRow("the entry itself") << "20240102.QYE" << false;
        QTest::newRow("other target") << "notes.txt.qytmp-a1B2c3" << false;
        QTest::newRow("longer suffix") << "20240102.QYE.backup1" << false;
        QTest::newRow("a word is the user's") << "QY.INI.backup" << false;
        QTest::newRow("a word in capitals") << "QY.INI.SAVED" << false;
        QTest::newRow("digits make it ours") << "QY.INI.backu9" << true;
        QTest::newRow("not a date") << "x.QYE.qytmp-a1B2c3" << false;
    }
    void leftoverNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        const QStringList targets{QStringLiteral("[0-9]{8}\\.QYE"), QStringLiteral("QY\\.INI")};
        QCOMPARE(IsLeftoverTemporary(name, targets), leftover);
    }

    // A new file takes the umask's permissions, a replaced one keeps its
    // own; a file for its owner alone is 0600 either way.
    void permissions_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("before"); // -1: no file yet
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<int>("after");
        QTest::newRow("new, umask 022") << 022 << -1 << false << 0644;
        QTest::newRow("new, umask 077") << 077 << -1 << false << 0600;
        QTest::newRow("replaced keeps its mode") << 022 << 0640 << false << 0640;
        QTest::newRow("new, owner only") << 022 << -1 << true << 0600;
        QTest::newRow("replaced, owner only") << 022 << 0644 << true << 0600;
    }
    void permissions()
    {
        QFETCH(int, umask);
        QFETCH(int, before);
        QFETCH(bool, ownerOnly);
        QFETCH(int, after);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.txt"));
        if (before >= 0) {
            QVERIFY(WriteFileAtomically(file, "old", nullptr));
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(before)), 0);
        }
        const mode_t previous = ::umask(mode_t(umask));
        const bool written = WriteFileAtomically(file, "new", nullptr,
                                                 ownerOnly ? FileAccess::OwnerOnly : FileAccess::AsUsual);
        ::umask(previous);
        QVERIFY(written);
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), after);
    }
};

QTEST_MAIN(TestSafeFile)
#include "tst_safefile.moc"
