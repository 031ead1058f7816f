#include "controls/WindowFit.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QLayout>
#include <QWidget>

#include <algorithm>

int CaptionWidth(const QString &caption)
{
    if (caption.isEmpty())
        return 0;
    // The desktop's own font for titles, not the program's: the program
    // sets a smaller one of its own for its windows.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int button = metrics.height() + 8;
    // Never less than a usual window manager's icon and three buttons take
    // at a small font (openbox, for one, about 110 pixels).
    return metrics.horizontalAdvance(caption) + std::max(4 * button + 24, 120);
}

void FitDialog(QWidget *window, QSize designed)
{
    QLayout *layout = window->layout();
    int width = std::max(designed.width(), CaptionWidth(window->windowTitle()));
    int height = designed.height();
    if (layout) {
        layout->activate();
        // Never below what the controls need at the least: a control whose
        // size hint is ignored (the date boxes) still has a minimum.
        width = std::max({width, layout->totalSizeHint().width(), layout->totalMinimumSize().width()});
        const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                        : layout->totalSizeHint().height();
        height = std::max({height, needed, layout->totalMinimumSize().height()});
    }
    window->setFixedSize(width, height);
    // The controls take their places now, so that the dialog can be read
    // (and placed) before it is shown.
    if (layout) {
        layout->invalidate();
        layout->activate();
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (child->layout())
                child->layout()->activate();
        }
    }
}

void FitCaption(QInputDialog *dialog)
{
    // The dialog makes its text box and layout when it is first measured.
    dialog->sizeHint();
    QLineEdit *field = dialog->findChild<QLineEdit *>();
    if (!field)
        return;
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    field->setMinimumWidth(CaptionWidth(dialog->windowTitle()) - margins.left() - margins.right());
}
