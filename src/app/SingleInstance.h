#pragma once

#include <QString>
#include <functional>

class QObject;

// One copy of the diary at a time: the first copy holds a lock file in the
// user's runtime folder and one in the diary's program folder (beside
// QY.INI) for its whole life, so a second copy is refused whether it runs in
// the same session or in another one, for another user or on another
// machine sharing the folder.  A lock left behind by a copy that died does
// not count.
bool AlreadyRunning();

// Lets go of the lock (the process's end does the same).
void ReleaseInstanceLock();

// The diary's lock: ProgramFolder() + "Quillary.lock".
QString DiaryLockFile();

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
