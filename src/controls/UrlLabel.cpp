/*
 * A label that acts as a web link and shows when it is being pressed. A left press saves the
 * current text colour in remembered_ and switches to ActiveColor. The matching release puts the
 * saved colour back and calls Click only if the pointer is still over the label. Click runs
 * OnClick and then opens the address. The right-click menu's Copy action copies the label's text.
 */
#include "controls/UrlLabel.h"

#include "base/WebLinks.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

TUrlLabel::TUrlLabel(QWidget *parent) : QLabel(parent), menu_(new QMenu(this))
{
    SetFontColor(QColor(0, 0, 255));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    QAction *copy = menu_->addAction(tr("Copy"));
    copy->setObjectName(QStringLiteral("Copy"));
    connect(copy, &QAction::triggered, this, &TUrlLabel::CopyClick);
}

QColor TUrlLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TUrlLabel::SetFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TUrlLabel::Click()
{
    // OnClick runs first and always runs, even when there is no address to open.
    if (OnClick)
        OnClick();
    // A URL of only spaces counts as blank, so the label's text is opened instead; if both are
    // blank, nothing opens.
    const QString target = URL.trimmed().isEmpty() ? text() : URL;
    if (!target.trimmed().isEmpty())
        OpenWebAddress(target);
}

void TUrlLabel::CopyClick()
{
    QApplication::clipboard()->setText(text());
}

void TUrlLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The colour is saved at the press, so a colour set through SetFontColor before the press
        // comes back at the release.
        remembered_ = FontColor();
        SetFontColor(ActiveColor);
        pressed_ = true;
    }
    QLabel::mousePressEvent(event);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // pressed_ makes sure the colour is restored only after a left press that was seen here.
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        SetFontColor(remembered_);
        // A click: pressed and released over the label.
        if (rect().contains(event->position().toPoint()))
            Click();
    }
    QLabel::mouseReleaseEvent(event);
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent *event)
{
    menu_->popup(event->globalPos());
}
