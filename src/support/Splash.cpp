/*
 * Builds the About box: a logo painted in code, the version, the build's word size, a rule, and a
 * panel with a clickable link to the maker's web site. The constructor creates every widget,
 * stacks them in one vertical layout and fills in the word-size label last. The OK button is
 * created and connected to accept, but stays hidden unless a caller shows it.
 */
#include "support/Splash.h"

#include "base/Version.h"
#include "base/WebLinks.h"
#include "controls/UrlLabel.h"

#include <QSysInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

QPixmap TSplashform::Logo(qreal ratio)
{
    // The size is in logical pixels scaled by the ratio, so at ratio 2 the pixmap is 318 by 86
    // device pixels, while setDevicePixelRatio keeps painting and layout in the 159 by 43
    // coordinates used below.
    QPixmap logo(QSize(159, 43) * ratio);
    logo.setDevicePixelRatio(ratio);
    // A transparent fill lets the dialog's background show around the quill and the lettering.
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // A quill: a feather's vane and its shaft, slanting down to the nib.
    QPainterPath vane;
    vane.moveTo(6, 40);
    vane.cubicTo(10, 22, 22, 8, 36, 2);
    vane.cubicTo(32, 14, 24, 28, 8, 38);
    painter.setPen(QPen(QColor(90, 40, 120), 1));
    painter.setBrush(QColor(150, 90, 190));
    painter.drawPath(vane);
    painter.setPen(QPen(QColor(40, 20, 60), 1.5));
    painter.drawLine(QPointF(4, 42), QPointF(30, 8));
    // The name beside it.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(28);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(128, 0, 128));
    // The text box starts at x 40, just right of the quill, and is 119 wide, so it ends at the
    // logo's right edge of 159.
    painter.drawText(QRect(40, 0, 119, 43), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quillary!"));
    return logo;
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no system buttons, and the
// box stays above other windows.
TSplashform::TSplashform(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("About Quillary!"));

    Image1 = new QLabel(this);
    // The logo is drawn at the density this widget reports when it is built.
    Image1->setPixmap(Logo(devicePixelRatioF()));
    VersionLabel = new QLabel(tr("Version %1").arg(QString::fromLatin1(ProgramVersion)), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    Label3216 = new QLabel(this);
    Label3216->setObjectName(QStringLiteral("Label3216"));
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    URLPanel = new QWidget(this);
    URLPanel->setObjectName(QStringLiteral("URLPanel"));
    auto *visit = new QLabel(tr("Visit our online store:"), URLPanel);
    QFont ten(QStringLiteral("Arial"));
    ten.setPointSize(10);
    visit->setFont(ten);
    UrlLabel1 = new TUrlLabel(URLPanel);
    UrlLabel1->setObjectName(QStringLiteral("UrlLabel1"));
    // QFont is a value, and visit already holds its own copy, so only the link gets the underline.
    ten.setUnderline(true);
    UrlLabel1->setFont(ten);
    UrlLabel1->setText(MakerWebSite());
    auto *panel = new QHBoxLayout(URLPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(visit);
    panel->addWidget(UrlLabel1);
    panel->addStretch();
    // The panel is hidden while the layout is built and shown again at the end of the constructor.
    URLPanel->hide();

    OKButton = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), this);
    OKButton->setDefault(true);
    OKButton->hide();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    auto *versions = new QVBoxLayout;
    versions->addWidget(VersionLabel);
    versions->addWidget(Label3216);
    top->addLayout(versions);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Bevel1);
    layout->addWidget(URLPanel);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    layout->addLayout(buttons);
    setMinimumSize(434, 236);

    // Set when the box is made.
    // What this build is (the older program only ever was a 32-bit one).
    Label3216->setText(QSysInfo::WordSize == 64 ? tr("64-bit version") : tr("32-bit version"));
    // Shown only after every label has its text.
    URLPanel->show();
}
