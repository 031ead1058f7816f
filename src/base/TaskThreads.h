#pragma once

class QThreadPool;

// The threads of the long tasks that run beside the window (the entries'
// texts read into memory after start, the day's snapshot, the diary's
// figures, the tags counted for completion) and hand their work on to the
// global pool's threads (QtConcurrent::blockingMap): each such task has a
// thread of its own here.  Run on the global pool itself, they would hold
// its threads while waiting for the work they handed it: on a machine of one
// or two cores two of them (or one) waited for each other for ever.
QThreadPool &TaskThreads();
