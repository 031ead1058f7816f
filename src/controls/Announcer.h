#pragma once

#include <QWidget>

class QTimer;

// Says a line to a screen reader without moving the keyboard focus: a
// notification, which the desktop's screen reader speaks as it appears.
// For what changes while the focus stays where it is: the day the page holds
// after Ctrl+Page Down, the number of entries Find All found.  It takes no
// room and draws nothing.
class TAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    // Shows the notification named text, and takes it away after a while.
    void Announce(const QString &text);

    // The announcer of window (a widget's window), made the first time one
    // is asked for there.
    static TAnnouncer *Of(QWidget *window);

private:
    QTimer *away_ = nullptr;
    bool joining_ = false; // shown in this turn of the event loop
};
