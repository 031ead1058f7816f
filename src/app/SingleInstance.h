#pragma once

#include <QString>
#include <functional>

class QObject;

// One copy of a diary on this machine: the first copy holds a lock file in
// the user's runtime folder, keyed by the diary, for its whole life.  A lock
// left behind by a copy that died does not count.  Nothing is locked in the
// diary folder: a sync engine would carry the lock to other machines, where
// it would refuse copies that cannot see whether its owner still lives.
bool AlreadyRunning();

// Lets go of the lock (the process's end does the same).
void ReleaseInstanceLock();

// The user's lock file's name; tests point it elsewhere.
QString InstanceLockFile();
void SetInstanceLockFile(const QString &fileName);

// The running copy listens on a local socket beside the user's lock
// (InstanceSocketName()), so that a second copy can bring its window to the
// front before it ends.  show runs on the window's thread.
QString InstanceSocketName();
bool ListenForOtherCopies(QObject *owner, std::function<void()> show);
// From a second copy: asks the running one to show its window; false when
// none answered.
bool AskRunningCopyToShow();
