#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TUrlLabel;

// "About Quillary!": the logo, the version and the link to the web site.
class TSplashform : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashform(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *Label3216 = nullptr;
    QFrame *Bevel1 = nullptr;
    QWidget *URLPanel = nullptr;
    TUrlLabel *UrlLabel1 = nullptr;
    QPushButton *OKButton = nullptr;

    // The program's logo, 159 by 43, drawn at the given pixel density.
    static QPixmap Logo(qreal devicePixelRatio = 1.0);
};
