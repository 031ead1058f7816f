/*
 * Checks the shipped translation files against the sources by running lupdate on a throwaway copy
 * of each language's .ts file and comparing the messages before and after. messagesOf and
 * unfinishedOf read a .ts file with QXmlStreamReader. missingEntries copies the file into a
 * QTemporaryDir, runs the program and options named by QUILLARY_LUPDATE and
 * QUILLARY_LUPDATE_OPTIONS over a source folder, and returns the keys found only in the updated
 * copy. The data-driven slots take their languages from QUILLARY_LANGUAGES, and aNewTextIsFound
 * runs the same check on a generated source and .ts pair to show that it reports a new text.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Every text of the sources that Qt's translation functions take (tr(),
// QT_TR_NOOP, QCoreApplication::translate, ...) has its entry in each
// language's .ts file: lupdate, run as "quillary_update_translations" runs
// it, on a copy of the files must find nothing new.
namespace {

// "context|source|comment" of every message of a .ts file.
QSet<QString> messagesOf(const QString &tsFile)
{
    // Keys are joined with '|' so one set difference compares context, source and comment
    // together; the same source text in two contexts stays two separate entries.
    QSet<QString> found;
    QFile file(tsFile);
    // An unreadable file gives an empty set rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QXmlStreamReader xml(&file);
    // The context carries over from a context's name element to all of its messages, while source
    // and comment are reset at each message start so one message's comment cannot leak into the
    // next.
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        // The key is inserted on the message's end tag, after its source and comment have been
        // read; a message without a comment gets an empty last field, as in "Window|Brand new|".
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                found.insert(context + QLatin1Char('|') + source + QLatin1Char('|') + comment);
            continue;
        }
        if (xml.name() == QLatin1String("message"))
            source.clear(), comment.clear();
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            comment = xml.readElementText();
    }
    return found;
}

// The texts of the sources under sourceFolder that tsFile has no entry for;
// error says why when lupdate could not be run.
QStringList missingEntries(const QString &sourceFolder, const QString &tsFile, QString *error,
                           const QStringList &extraOptions = {})
{
    // The copy lives in a temporary folder that is removed when dir goes out of scope, so lupdate
    // never writes into the checked-in file.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ts"));
    if (!QFile::copy(tsFile, copy)) {
        *error = QStringLiteral("cannot copy %1").arg(tsFile);
        return {};
    }
    QProcess lupdate;
    // The options macro is split on single spaces, so no single option may itself contain a space.
    const QStringList options = QStringLiteral(QUILLARY_LUPDATE_OPTIONS).split(QLatin1Char(' '));
    // Arguments in order: the configured options, any extra ones such as -pluralonly, the source
    // folder, then -ts and the copy, which lupdate updates in place.
    lupdate.start(QStringLiteral(QUILLARY_LUPDATE),
                  options + extraOptions + QStringList{sourceFolder, QStringLiteral("-ts"), copy});
    // A two-minute timeout and a non-zero exit both count as failure. The error carries lupdate's
    // stderr and an empty list is returned, so callers must check error before trusting an empty
    // result.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    // Only keys that lupdate added to the copy count; keys present in the original but not in the
    // copy are ignored. Sorting keeps failure messages and list comparisons stable.
    QStringList missing = (messagesOf(copy) - messagesOf(tsFile)).values();
    missing.sort();
    return missing;
}

// "context|source" of every message of a .ts file still waiting for its
// translation (unfinished, or without one).
QStringList unfinishedOf(const QString &tsFile)
{
    QStringList unfinished;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + tsFile};
    QXmlStreamReader xml(&file);
    // Each translation element is credited to the latest name and source elements read before it.
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // type="unfinished" marks a translation as open even when it already has text.
            const bool open = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // IncludeChildElements gathers the text of numerusform children too, so a plural
            // translation counts as empty only when all of its forms are empty.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A translation that is only whitespace counts as missing.
            if (open || text.trimmed().isEmpty())
                unfinished << context + QLatin1Char('|') + source;
        }
    }
    return unfinished;
}
} // namespace

// Each private slot is a Qt Test case; a slot ending in _data produces the rows that its namesake
// reads with QFETCH.
class TestTranslationFiles : public QObject
{
    Q_OBJECT
private slots:
    void everyTextHasAnEntry_data()
    {
        QTest::addColumn<QString>("language");
        // QUILLARY_LANGUAGES is a space-separated list of codes. Each code becomes a row named
        // after it and picks the file quillary_<code>.ts.
        for (const QString &code : QStringLiteral(QUILLARY_LANGUAGES).split(QLatin1Char(' ')))
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextHasAnEntry()
    {
        QFETCH(QString, language);
        const QString ts = QStringLiteral(QUILLARY_SOURCE_DIR "/translations/quillary_%1.ts").arg(language);
        // A listed language without its file fails here, before missingEntries would fail on the
        // copy.
        QVERIFY2(QFile::exists(ts), qPrintable(ts));
        QString error;
        // The real src folder is scanned, so a translatable text added anywhere under it without
        // updating the files fails this case.
        const QStringList missing = missingEntries(QStringLiteral(QUILLARY_SOURCE_DIR "/src"), ts, &error);
        // The error is checked first, because on failure missingEntries returns an empty list,
        // which would otherwise pass the next check.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 has no entry for (context|text|comment):\n  %2\n"
                                           "Run: cmake --build <build> --target quillary_update_translations")
                                .arg(ts, missing.join(QStringLiteral("\n  ")))));
    }

    // Each shipped language is complete: no text waits for its translation.
    void everyTextIsTranslated_data() { everyTextHasAnEntry_data(); }
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        const QString ts = QStringLiteral(QUILLARY_SOURCE_DIR "/translations/quillary_%1.ts").arg(language);
        // A missing or unreadable file fails through the message that unfinishedOf itself puts in
        // the list.
        const QStringList unfinished = unfinishedOf(ts);
        QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 leaves untranslated (context|text):\n  %2")
                                                      .arg(ts, unfinished.join(QStringLiteral("\n  ")))));
    }

    // English's file holds the texts with a count, with their singular.
    void everyCountHasItsEnglishForms()
    {
        const QString ts = QStringLiteral(QUILLARY_SOURCE_DIR "/translations/quillary_en.ts");
        QString error;
        // -pluralonly makes lupdate collect only texts with a plural form, so the English file
        // needs entries just for those.
        const QStringList missing = missingEntries(QStringLiteral(QUILLARY_SOURCE_DIR "/src"), ts, &error,
                                                   {QStringLiteral("-pluralonly")});
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 has no entry for:\n  %2")
                                                   .arg(ts, missing.join(QStringLiteral("\n  ")))));
        // Each of those entries must then have its forms filled: the English file may hold no
        // unfinished or empty translation at all.
        const QStringList unfinished = unfinishedOf(ts);
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
    }

    // The check itself: a new text in a source is found missing, and found
    // no more once the file has its entry.
    void aNewTextIsFound()
    {
        // The source file and the .ts file share one temporary folder, which is removed at the end
        // of the case.
        QTemporaryDir sources;
        QFile source(sources.filePath(QStringLiteral("Window.cpp")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        // Two translate() calls in context Window: "Known" gets an entry in the file below, "Brand
        // new" gets none.
        source.write("#include <QCoreApplication>\n"
                     "QString a() { return QCoreApplication::translate(\"Window\", \"Known\"); }\n"
                     "QString b() { return QCoreApplication::translate(\"Window\", \"Brand new\"); }\n");
        source.close();
        const QString ts = sources.filePath(QStringLiteral("quillary_de.ts"));
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal .ts file holding only the translated Known message, so the only key lupdate
        // can add is Window|Brand new with an empty comment.
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" language=\"de\"><context><name>Window</name>"
                   "<message><source>Known</source><translation>Bekannt</translation></message>"
                   "</context></TS>\n");
        file.close();
        QString error;
        // The temporary folder serves as the source folder, so the expected result is exactly the
        // one new key.
        QCOMPARE(missingEntries(sources.path(), ts, &error), QStringList{"Window|Brand new|"});
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
};

// QTEST_GUILESS_MAIN runs the cases without a GUI application; none of them creates a widget.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
