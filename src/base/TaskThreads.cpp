#include "base/TaskThreads.h"

#include <QThreadPool>

QThreadPool &TaskThreads()
{
    static QThreadPool *pool = [] {
        auto *threads = new QThreadPool;
        // More than the tasks that can be running at once: none ever waits
        // for another's thread.
        threads->setMaxThreadCount(8);
        return threads;
    }();
    return *pool;
}
