#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

class QMenu;

// A label that acts as a web link: blue and underlined with a pointing hand,
// purple (ActiveColor) while the left button is held on it, opening URL (or,
// when URL is blank, its own text) on a click, and offering "Copy" of its
// text on its right-click menu.
class TUrlLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TUrlLabel(QWidget *parent = nullptr);

    QString URL;
    QColor ActiveColor = QColor(128, 0, 128);
    std::function<void()> OnClick; // runs before the link opens

    QMenu *PopupMenu() const { return menu_; }
    QColor FontColor() const;
    void SetFontColor(const QColor &color);

    void Click();
    void CopyClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QMenu *menu_;
    QColor remembered_;
    bool pressed_ = false;
};
