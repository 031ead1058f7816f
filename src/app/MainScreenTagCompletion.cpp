// The tags the page offers as '#' is typed: the diary's own, most used
// first, counted in the background from the texts search keeps in memory
// (under a password too nothing of them reaches the disk), and counted
// again after each save.
#include "app/MainScreen.h"

#include "base/TaskThreads.h"

#include "base/Clock.h"
#include "controls/Announcer.h"
#include "output/Tags.h"
#include "richtext/WPRichText.h"
#include "store/EntryFiles.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace {
// After the start, once the entries' texts are being read into memory.
constexpr int FirstCountMs = 4000;
} // namespace

void TMainScreen::SetUpTagCompletion()
{
    WPRichText1->SetTagChoices([this] { return tagChoices_; });
    connect(WPRichText1, &TWPRichText::Announcement, this, [this](const QString &text) {
        if (Announcer)
            Announcer->Announce(text);
    });
    // A count still under way when the window goes stops soon.
    connect(this, &QObject::destroyed, this, [cancel = tagCountCancel_] { *cancel = true; });
    QTimer::singleShot(FirstCountMs, this, [this] { RefreshTagChoices(); });
}

void TMainScreen::RefreshTagChoices()
{
    if (tagCount_) {
        tagCountAgain_ = true;
        return;
    }
    const QDate today = Today();
    const DiaryKey key = EntryKey();
    auto *watcher = new QFutureWatcher<QList<TWPTagChoice>>(this);
    tagCount_ = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        tagChoices_ = watcher->result();
        watcher->deleteLater();
        tagCount_ = nullptr;
        if (std::exchange(tagCountAgain_, false))
            RefreshTagChoices();
    });
    watcher->setFuture(QtConcurrent::run(&TaskThreads(), [today, key, cancel = tagCountCancel_] {
        QList<TWPTagChoice> choices;
        const QList<TagSummary> tags = DiaryTags(EarliestEntryDate(today), LatestEntryDate(today), key,
                                                 TagOrder::ByUse, nullptr, cancel.get());
        for (const TagSummary &tag : tags)
            choices << TWPTagChoice{tag.name, tag.entries};
        return choices;
    }));
}
