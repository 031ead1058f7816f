#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Sync engines keep both sides of a file changed on two machines at once:
// one under the file's name, the other under a name of their own beside it.
// Those copies hold a user's writing, so the program finds them and offers
// them instead of leaving them unseen.  The names recognised, in any letter
// case, for "<stem>.<ext>":
//
//   Quillary    <stem>.conflict-hhmmss-TAG.<ext>  (TAG: the machine's, 8 hex
//               digits; older versions wrote <stem>.conflict-hhmmss.<ext>)
//   Syncthing   <stem>.sync-conflict-YYYYMMDD-HHMMSS-DEVICE.<ext>
//   Nextcloud   <stem> (conflicted copy YYYY-MM-DD HHMMSS).<ext>
//               <stem>_conflict-YYYYMMDD-HHMMSS.<ext>   (older clients)
//   Dropbox     <stem> (HOST's conflicted copy YYYY-MM-DD).<ext>
//               <stem> (HOST's conflicted copy YYYY-MM-DD) (N).<ext>
//
// A copy of a copy (Syncthing's copy of Quillary's own, say) counts as a copy
// of "<stem>.<ext>": the marks of every engine may stand between the stem and
// the outermost mark, which is the one parsed.

enum class ConflictMaker { None, Quillary, Syncthing, Nextcloud, Dropbox };

struct ConflictCopy
{
    QString fileName;  // the name only, without a folder
    ConflictMaker maker = ConflictMaker::None;
    QString machine;   // Dropbox host or Syncthing device id; may be empty
    QDateTime made;    // local date and time from the name; invalid when the
                       // name holds no date and time (Quillary, Dropbox)
};

// Whether name is a conflict copy of "<stem>.<ext>" (stem and ext compared
// without regard to case); fills *copy when given.  A date or time in the
// name that is no real one makes it none.
bool ParseConflictCopy(const QString &name, const QString &stem, const QString &extension,
                       ConflictCopy *copy = nullptr);

// The conflict copies of "<stem>.<ext>" in a folder (regular files only),
// sorted by name.
QList<ConflictCopy> FindConflictCopies(const QString &folder, const QString &stem, const QString &extension);

// The first eight characters ("yyyymmdd") of every name in a folder that is
// longer than an entry's name and starts with eight digits, once each,
// sorted; with a mark, only the names that hold it right after the digits
// (in any case).  One pass of readdir without looking at any file: every
// search asks, and the diary's folder holds an entry a day.  Which of the
// names are copies FindConflictCopies says, for each day.
QStringList DatedNameStems(const QString &folder, const char *mark = nullptr);

// The names the program gives its own copies of a day's entry in Entries,
// at the given time (TAG: this machine's, so that two machines never make
// one name), a second later while that name is taken; empty when every
// second of the day is.
//
// Where the version of an entry that another program wrote is kept when the
// user's unsaved version is saved over it: yyyymmdd.conflict-hhmmss-TAG.QYE.
QString ConflictFileName(const QDate &date, const QTime &time);
// Where a version the user turned down is set aside, synced so that every
// machine keeps it until a user removes it: yyyymmdd.settled-hhmmss-TAG.QYE.
QString SetAsideFileName(const QDate &date, const QTime &time);
