#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Every running copy keeps a small file in the diary folder,
// Presence/<MachineName()>.txt, that says which machine has the diary open
// and since when; a heartbeat refreshes it.  Another machine that sees a
// fresh one tells its user that changes made on both at once end up side by
// side.  Nothing ever waits for or is refused because of these files: a
// crashed copy's file simply grows stale.
//
// The file is UTF-8 "key=value" lines ending in LF: Machine (the host name
// as shown), User (the login name), Tag (MachineTag()), Started and
// Heartbeat (ISO 8601, UTC, in seconds).  Two copies configured alike share
// a machine name but not a tag: the second one to start keeps
// Presence/<name>-<tag>.txt instead, so each still sees the other.

struct PresenceInfo
{
    QString fileName;  // with its folder
    QString machine;
    QString user;
    QString tag;
    QDateTime started;
    QDateTime heartbeat;
    bool fresh = false;  // heartbeat within the staleness asked for
};

// The diary folder's Presence/, ending in '/'.
QString PresenceFolder();

// Writes (creates or refreshes) this machine's presence file with the
// heartbeat Now(); started is the moment of the process's first write.
// False with an error naming the file and the reason.
bool WritePresence(const QDateTime &started, QString *error);

// Removes this machine's own presence file: only a file whose Tag is
// MachineTag(), never another machine's of the same name.
void RemovePresence();

// The other machines' presence files (any Tag but MachineTag()), sorted by
// file name.  Files that are too large (over 4 KiB), unreadable, not regular
// files or not in the format are left out.  Each is fresh when its heartbeat
// lies within staleAfterSeconds of Now(), before or after it: clocks differ
// between machines.
QList<PresenceInfo> OtherPresences(int staleAfterSeconds = 180);

// The fresh ones of OtherPresences only.
QList<PresenceInfo> FreshOtherPresences(int staleAfterSeconds = 180);

// The main window's one-line notice for the earliest started of these:
// "The diary is also open on laptop since 10:02: changes made on both at
// once are kept side by side." ("since 12 Dec 10:02" when it started on
// another day, local time); empty when the list is.
QString PresenceNotice(const QList<PresenceInfo> &fresh);
