#include "controls/ScreenReaderLabels.h"

#include <QComboBox>
#include <QLabel>

namespace {

bool HasLabel(const QComboBox *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent)
        return true; // a box without a parent is a window of its own
    const auto labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : labels)
        if (label->buddy() == box)
            return true;
    return false;
}

} // namespace

void LabelBoxesForScreenReaders(QWidget *window)
{
    const auto boxes = window->findChildren<QComboBox *>();
    for (QComboBox *box : boxes) {
        if (box->accessibleName().isEmpty() || HasLabel(box))
            continue;
        // A sibling: the accessibility bridge looks for a box's labels among
        // the widgets beside it.
        auto *label = new QLabel(box->accessibleName(), box->parentWidget());
        label->setObjectName(box->objectName().isEmpty() ? QString() : box->objectName() + QStringLiteral("Label"));
        label->setBuddy(box);
        label->hide();
    }
}
