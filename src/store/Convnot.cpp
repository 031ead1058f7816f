/*
 * Builds the progress window: a top-level, title-only, always-on-top widget with two stacked
 * labels whose texts its user changes, at a fixed size, centred on the screen.
 */
#include "store/Convnot.h"

#include "base/Placement.h"

#include <QLabel>
#include <QVBoxLayout>

TConvertNotify::TConvertNotify(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ConvertNotify"));
    setWindowTitle(QString());
    WhatAmIdoing = new QLabel(QStringLiteral("Converting to new Quillary! file format...."), this);
    WhatAmIdoing->setObjectName(QStringLiteral("WhatAmIdoing"));
    Status = new QLabel(QStringLiteral("Working..."), this);
    Status->setObjectName(QStringLiteral("Status"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(WhatAmIdoing);
    layout->addWidget(Status);
    // A fixed size, so longer texts set later cannot grow the window.
    setFixedSize(320, 72);

    CentreOnScreen(this);
}
