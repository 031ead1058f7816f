/*
 * A fixed-size dialog that shows one web address as a large underlined link between two lines of
 * instructions, with an OK button that closes it. ShowLinkWindow fills in the title and the
 * address and runs the dialog modally.
 */
#include "support/ShowGoUrl.h"

#include "base/Placement.h"
#include "controls/UrlLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TShowGoURLForm::TShowGoURLForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The \n breaks the line at that point, on top of the word wrapping.
    Label2 = new QLabel(tr("This web page contains both instructions and links for downloading the "
                           "bonus \nart files:"),
                        this);
    QFont ten = Label2->font();
    ten.setPointSize(10);
    Label2->setFont(ten);
    Label2->setWordWrap(true);

    UrlLabel = new TUrlLabel(this);
    UrlLabel->setObjectName(QStringLiteral("UrlLabel"));
    QFont link(QStringLiteral("Arial"));
    link.setPointSize(12);
    link.setBold(true);
    link.setUnderline(true);
    UrlLabel->setFont(link);

    Label1 = new QLabel(tr("Click the link to open your browser and go to the web page. Right-click on "
                           "the \nlink to copy it to the clipboard."),
                        this);
    Label1->setWordWrap(true);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), this);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addSpacing(12);
    layout->addWidget(UrlLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(Label1);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    layout->addLayout(buttons);
    setMinimumSize(524, 244);
}

void ShowLinkWindow(const QString &caption, const QString &address, QWidget *parent)
{
    TShowGoURLForm window(parent);
    window.setWindowTitle(caption);
    window.UrlLabel->setText(address);
    // The window lives on the stack for the call. adjustSize fits it to the address before it is
    // centred, and exec returns once the dialog is closed.
    window.adjustSize();
    CentreOnScreen(&window);
    window.exec();
}
