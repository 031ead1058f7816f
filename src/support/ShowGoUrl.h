#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TUrlLabel;

// The window that shows a web page's link: a click on the link opens it in
// the browser and the window stays; its right-click menu copies it.  The
// caller sets the caption and UrlLabel's text.
class TShowGoURLForm : public QDialog
{
    Q_OBJECT
public:
    explicit TShowGoURLForm(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;
    TUrlLabel *UrlLabel = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

// Shows the link window with that caption and address, modally, centred on
// the screen.
void ShowLinkWindow(const QString &caption, const QString &address, QWidget *parent = nullptr);
