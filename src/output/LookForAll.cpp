/*
 * Builds a small dialog that asks for one line of text, with a default OK button that accepts and
 * a Cancel button that rejects; the caller reads LookForText after it is accepted.
 */
#include "output/LookForAll.h"

#include "controls/WindowFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TLookForAll::TLookForAll(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LookForAll"));
    setWindowTitle(tr("Find text from any entry"));
    // A title bar with no close, minimise or maximise buttons, so only OK and Cancel end the
    // dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(11);
    // Arial at 11 pixels for the dialog; its child widgets inherit it.
    setFont(dialogFont);

    Label1 = new QLabel(tr("Text to look for"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LookForText = new QLineEdit(this);
    LookForText->setObjectName(QStringLiteral("LookForText"));
    Label1->setBuddy(LookForText);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button, OK is pressed by Enter in the text box.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              tr("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addSpacing(10);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(4);
    layout->addWidget(Label1);
    layout->addWidget(LookForText);
    layout->addStretch();
    layout->addLayout(buttons);
    // The designed client area, larger when the texts need it.
    FitDialog(this, QSize(249, 142));

    // Typing goes straight into the box when the dialog opens.
    LookForText->setFocus();
}
