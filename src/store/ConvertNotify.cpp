#include "store/ConvertNotify.h"

#include "base/Placement.h"
#include "controls/WindowFit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

TConvertNotify::TConvertNotify(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ConvertNotify"));
    setWindowTitle(QString());
    WhatAmIdoing =
        new QLabel(QCoreApplication::translate("ConvertNotify", "Converting to new Quillary! file format...."), this);
    WhatAmIdoing->setObjectName(QStringLiteral("WhatAmIdoing"));
    Status = new QLabel(QCoreApplication::translate("ConvertNotify", "Working..."), this);
    Status->setObjectName(QStringLiteral("Status"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(WhatAmIdoing);
    layout->addWidget(Status);
    // Room for the longer texts the runs set ("Processing entry for " and a
    // date), so the window need not change its size while it shows.
    Status->setMinimumWidth(Status->fontMetrics().horizontalAdvance(
        QCoreApplication::translate("Convert", "Processing entry for %1").arg(QStringLiteral("00/00/0000"))));
    FitDialog(this, QSize(320, 72));

    CentreOnScreen(this);
}
