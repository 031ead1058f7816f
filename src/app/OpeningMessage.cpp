/*
 * A modal notice built from three wrapped paragraphs, the last of which names the entries folder
 * in the system's own path form. It also holds a "Do not show this message again" box and an OK
 * button that accepts the dialog.
 */
#include "app/OpeningMessage.h"

#include "base/Placement.h"
#include "base/ProgramFolder.h"
#include "store/EntryFiles.h"
#include "controls/WindowFit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TShowOpeningMessage::TShowOpeningMessage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ShowOpeningMessage"));
    setWindowTitle(QStringLiteral("Quillary!"));
    // The title bar has no system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont dialogFont(QStringLiteral("Arial"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);

    // The diary's real folder, named as this system names it.
    const QString texts[] = {
        tr("Quillary! is intended solely for your personal recreational use. Please do not rely on it for "
           "critical data storage."),
        tr("While Quillary! makes every attempt to keep the data safe, we cannot prevent data damage from such "
           "things as power failures, hard drive crashes, etc."),
        //: %1 is the folder of the diary's entries.
        tr("Therefore, it is up to you to ensure that you make frequent backups of all files in the %1 "
           "subdirectory, as well as the QY.INI file.")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(EntriesFolder()))),
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->setSpacing(6);
    for (const QString &text : texts) {
        auto *label = new QLabel(text, this);
        label->setWordWrap(true);
        layout->addWidget(label);
        // A stretch after each paragraph shares any spare height between them.
        layout->addStretch();
    }
    DontShow = new QCheckBox(tr("Do not show this message again"), this);
    DontShow->setObjectName(QStringLiteral("DontShow"));
    layout->addWidget(DontShow);
    OKButton = new QPushButton(tr("Ok"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // FitDialog starts from 427 by 230, and only then is the dialog centred.
    FitDialog(this, QSize(427, 230));

    CentreOnScreen(this);
}
