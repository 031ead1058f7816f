#include "base/Placement.h"

#include "base/IniFile.h"
#include "base/MachineFolders.h"
#include "base/ProgramFolder.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
QSize pinnedSize;
int pinnedDpi = 0;
QPointer<QWidget> mainWindow;
} // namespace

QSize ScreenSize()
{
    if (pinnedSize.isValid())
        return pinnedSize;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(1024, 768);
}

int ScreenDpi()
{
    if (pinnedSize.isValid())
        return pinnedDpi;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInch());
    return 96;
}

QRect ScreenArea()
{
    if (pinnedSize.isValid())
        return QRect(QPoint(0, 0), pinnedSize);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return QRect(0, 0, 1024, 768);
}

bool OnSomeScreen(const QRect &rect)
{
    if (pinnedSize.isValid())
        return rect.intersects(ScreenArea());
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (rect.intersects(screen->availableGeometry()))
            return true;
    return screens.isEmpty() && rect.intersects(ScreenArea());
}

void SetScreenFacts(const QSize &size, int dpi)
{
    pinnedSize = size;
    pinnedDpi = dpi;
}

QWidget *MainWindow()
{
    return mainWindow.data();
}

void SetMainWindow(QWidget *window)
{
    mainWindow = window;
}

QRect PlaceBeside(const QRect &mainFrame, const QSize &size, int minimumWidth, const QRect &screen)
{
    const int rightGap = screen.right() - mainFrame.right();
    const int leftGap = mainFrame.left() - screen.left();
    int width = size.width();
    int x = 0;
    if (rightGap >= width) {
        x = mainFrame.right() + 1;
    } else if (leftGap >= width) {
        x = mainFrame.left() - width;
    } else if (qMax(rightGap, leftGap) >= minimumWidth) {
        width = qMax(rightGap, leftGap);
        x = rightGap >= leftGap ? mainFrame.right() + 1 : screen.left();
    } else {
        width = qMin(width, qMax(minimumWidth, screen.width() * 2 / 5));
        x = screen.right() - width + 1;
    }
    const int y = qMax(screen.top(), qMin(mainFrame.top(), screen.bottom() - size.height() + 1));
    return QRect(qMax(screen.left(), x), y, width, size.height());
}

void CentreOnScreen(QWidget *window)
{
    const QSize screen = ScreenSize();
    window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}

void PlaceDialog(QWidget *window)
{
    if (!window)
        return;
    // A window not shown yet has no size of its own (a top-level widget
    // starts at 640 by 480): it takes the size it will show at first, the
    // size its layout asks for unless it was given one, so that it is
    // centred as it will be seen.
    if (!window->isVisible()) {
        window->ensurePolished();
        if (window->layout())
            window->layout()->activate();
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
    }
    const QWidget *main = MainWindow();
    const bool isMain = QString::fromLatin1(window->metaObject()->className()).toUpper()
        == QStringLiteral("TMAINSCREEN");
    if (isMain || !main || main->isMaximized()) {
        CentreOnScreen(window);
        return;
    }
    const QRect m = main->geometry();
    window->move(m.left() + (m.width() - window->width()) / 2,
                 m.top() + (m.height() - window->height()) / 2);
}

QString PlacementSection(const QWidget *window)
{
    QString section = QString::fromLatin1(window->metaObject()->className())
        + QStringLiteral("_Placement");
    const int dpi = ScreenDpi();
    if (dpi > 96)
        section += QString::number(dpi);
    return section;
}

IniFile MachineSettings()
{
    return IniFile(MachineSettingsFileName());
}

IniFile PlacementSettings(const QWidget *window)
{
    IniFile machine = MachineSettings();
    if (machine.ReadInteger(PlacementSection(window), QStringLiteral("Bottom"), 0) != 0)
        return machine;
    return IniFile(ProgramFolder() + QStringLiteral("QY.INI"));
}

void RestoreFormPlacement(QWidget *window, const IniFile &ini)
{
    const QString section = PlacementSection(window);
    int left = ini.ReadInteger(section, QStringLiteral("Left"), 0);
    int top = ini.ReadInteger(section, QStringLiteral("Top"), 0);
    int right = ini.ReadInteger(section, QStringLiteral("Right"), 0);
    int bottom = ini.ReadInteger(section, QStringLiteral("Bottom"), 0);
    const bool maximized = ini.ReadBool(section, QStringLiteral("Maximized"), window->isMaximized());

    if (maximized) {
        // The stored rectangle is where the window goes when it is restored
        // from maximised, so it is set (kept on the screen) underneath.
        if (bottom != 0) {
            window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
            RestoreFormPlacementRect(window, left, top, right, bottom);
        }
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    RestoreFormPlacementRect(window, left, top, right, bottom);
}

void RestoreFormPlacementRect(QWidget *window, int left, int top, int right, int bottom)
{
    if (bottom == 0) {
        PlaceDialog(window);
        left = window->x();
        top = window->y();
        right = left + window->width();
        bottom = top + window->height();
    }
    // A stored rectangle that is empty, inverted, absurdly large or off every
    // screen (a damaged QY.INI, a screen since removed) is not used: the
    // window takes its designed place, and that is what is stored again.
    const QRect area = ScreenArea();
    const qint64 width = qint64(right) - left;
    const qint64 height = qint64(bottom) - top;
    constexpr qint64 Absurd = 1 << 16;
    if (width <= 0 || height <= 0 || width > Absurd || height > Absurd
        || !OnSomeScreen(QRect(left, top, int(width), int(height)))) {
        PlaceDialog(window);
        if (window->y() < area.top() || window->x() < area.left())
            window->move(std::max(window->x(), area.left()), std::max(window->y(), area.top()));
        return;
    }
    // Never larger than the screen: a diary last used on a larger screen
    // must not open with its buttons out of reach.
    qint64 l = left, t = top;
    qint64 r = l + std::min<qint64>(width, area.width());
    qint64 b = t + std::min<qint64>(height, area.height());
    const qint64 areaRight = qint64(area.x()) + area.width();
    const qint64 areaBottom = qint64(area.y()) + area.height();
    if (r > areaRight) {
        l -= r - areaRight;
        r = areaRight;
    }
    if (l < area.x()) {
        r += area.x() - l + 1;
        l = area.x() + 1;
    }
    if (b > areaBottom) {
        t -= b - areaBottom;
        b = areaBottom;
    }
    if (t < area.y()) {
        b += area.y() - t + 1;
        t = area.y() + 1;
    }
    // The position is the frame's, as the window manager places it, so a
    // top of 1 keeps the title bar on the screen; the size is the inside's.
    window->resize(int(std::min(r - l, qint64(area.width()))), int(std::min(b - t, qint64(area.height()))));
    window->move(int(l), int(t));
}

bool SaveFormPlacement(const QWidget *window, IniFile &ini)
{
    const QString section = PlacementSection(window);
    // The normal (restored) rectangle, also while the window is maximised.
    const bool restored = !(window->isMaximized() || window->isMinimized());
    QRect normal = restored ? window->geometry() : window->normalGeometry();
    // The frame's position, as it is restored.
    normal.moveTopLeft(normal.topLeft() - (window->geometry().topLeft() - window->frameGeometry().topLeft()));
    return ini.WriteValues({
        {section, QStringLiteral("Left"), QString::number(normal.left())},
        {section, QStringLiteral("Top"), QString::number(normal.top())},
        {section, QStringLiteral("Right"), QString::number(normal.left() + normal.width())},
        {section, QStringLiteral("Bottom"), QString::number(normal.top() + normal.height())},
        {section, QStringLiteral("Maximized"), window->isMaximized() ? QStringLiteral("1") : QStringLiteral("0")},
    });
}

void KeepFrameOnScreen(QWidget *window)
{
    if (!window || window->isMaximized() || window->isMinimized() || window->isFullScreen())
        return;
    const QRect area = ScreenArea();
    const QRect frame = window->frameGeometry();
    const QSize extra = frame.size() - window->size();
    QSize inside = window->size();
    inside = inside.boundedTo(area.size() - extra).expandedTo(window->minimumSize());
    if (inside != window->size())
        window->resize(inside);
    QPoint at = window->pos();
    const QSize outside = inside + extra;
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outside.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outside.height())));
    if (at != window->pos())
        window->move(at);
}
