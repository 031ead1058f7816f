#pragma once

#include "migrate/ImportSources.h"
#include "store/DiaryKey.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Another program's diary brought into this one: each date's pieces become
// that date's entry (or are added after the entry it already has, under a
// rule and "Imported from <program>"), pictures and all, written through the
// one write function under the diary's key.  Entries/Imported.txt records
// each piece brought in (program, id, date), so importing the same source
// again adds nothing; under a password it is sealed as the entries are
// (store/ImportRecord.h).

struct ImportDay
{
    QDate date;
    QList<qsizetype> pieces; // indexes into the source's pieces, in time order
    bool exists = false;     // the date has an entry the pieces are added to
};

struct ImportPlan
{
    ImportSource source;
    QList<ImportDay> days;    // the dates with something new, in date order
    int newEntries = 0;
    int addedTo = 0;          // existing entries something is added to
    int pictures = 0;         // pictures of the new pieces
    int alreadyImported = 0;  // pieces the record has, left out
    int changedSinceImport = 0; // pieces the record has with other words: in days, marked
    // Why the record of imports cannot be read under the key (another
    // password's, damaged): then nothing is planned, for what came in
    // before would come in twice.
    QString recordError;
    int dates() const { return int(days.size()); }
};

// What the import would do, from the source as read, the entries there are
// and the record of earlier imports, read under the diary's key.  Nothing
// is written.
ImportPlan PlanImport(ImportSource source, const DiaryKey &key = DiaryKey());

// The preview as the command line prints it, in the program's language: one
// "name: value" a line, then what could not be read.
QString ImportSummary(const ImportPlan &plan);

// The font of the text brought in (the diary's default font).
QFont ImportFont();

// The last line of an entry that pieces came into: "Tags: #walk #sea", each
// name the programs gave made a tag by the grammar ("Road trip" is
// "#Road-trip"), once whatever its case, and none that the page (the whole
// entry as composed) already writes as a tag.  Empty when none is left.
QString ImportedTagsLine(const QList<const ImportedPiece *> &pieces, const QString &page);

// One date's entry: the entry it has (its plain RTF, or empty for a new one)
// with the pieces after it.  problems receives pictures that could not be
// read.
QByteArray ComposeImportedEntry(const QByteArray &existing, const QList<const ImportedPiece *> &pieces,
                                ImportFormat format, const QFont &font, QStringList *problems);

struct ImportOutcome
{
    int written = 0;       // entries written
    QStringList failed;    // the dates that were not, with the reason
    QStringList problems;  // written, but a picture could not be read
    bool cancelled = false;
};

// Writes the plan's dates in order, in batches that each go to the disk
// with one sync and are then recorded; progress runs before each date with
// how many are done, and returning false stops there (the dates done stay
// done and recorded).
ImportOutcome RunImport(const ImportPlan &plan, const DiaryKey &key, const QFont &font,
                        const std::function<bool(const QDate &, int done)> &progress = {});

// The pieces the record holds, as "program<TAB>id"; error (when given)
// says why a record that is there cannot be read under key.
QSet<QString> ReadImportLedger(const DiaryKey &key = DiaryKey(), QString *error = nullptr);
