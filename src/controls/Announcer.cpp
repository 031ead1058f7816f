#include "controls/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

// The time a notification stays in the window's tree, for a screen reader
// that reads it again (Orca's notification history keeps its own copy).
constexpr int ShownMs = 3000;

QAccessibleInterface *AnnouncerAccessible(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<TAnnouncer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

} // namespace

TAnnouncer::TAnnouncer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    away_ = new QTimer(this);
    away_->setSingleShot(true);
    away_->setInterval(ShownMs);
    connect(away_, &QTimer::timeout, this, &QWidget::hide);
}

TAnnouncer *TAnnouncer::Of(QWidget *window)
{
    window = window->window();
    if (auto *announcer = window->findChild<TAnnouncer *>(QString(), Qt::FindDirectChildrenOnly))
        return announcer;
    return new TAnnouncer(window);
}

void TAnnouncer::Announce(const QString &text)
{
    // Announcements made in one go (a day settled, then the bar's new words)
    // are one notification: shown again at once, the second would take the
    // first's place before the screen reader has read it, and be read twice.
    if (joining_ && isVisible()) {
        if (!accessibleName().contains(text))
            setAccessibleName(accessibleName() + QStringLiteral(" ") + text);
        away_->start();
        return;
    }
    joining_ = true;
    QTimer::singleShot(0, this, [this] { joining_ = false; });
    // A screen reader speaks a notification when it is shown: shown again,
    // the same words are said again.
    hide();
    setAccessibleName(text);
    show();
    away_->start();
}
