#include "controls/ScreenReaderLabels.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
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

// A label's own words, without the access key's marker: "&Year:" is "Year:".
QString LabelWords(const QLabel *label)
{
    QString words;
    const QString text = label->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        words += text.at(i);
    }
    return words.trimmed();
}

void NameLabelsWithValue(QComboBox *box)
{
    const QWidget *window = box->window();
    const QString value = box->currentText().trimmed();
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() != box)
            continue;
        const QString words = LabelWords(label);
        QString name = words;
        if (!value.isEmpty() && !words.isEmpty())
            name = words + (words.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + value;
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    }
}

class ComboBoxValues : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto *box = qobject_cast<QComboBox *>(watched)) {
                if (!box->property(Followed).toBool()) {
                    box->setProperty(Followed, true);
                    connect(box, &QComboBox::currentTextChanged, box, [box] {
                        if (box->hasFocus())
                            NameLabelsWithValue(box);
                    });
                }
                NameLabelsWithValue(box);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char *Followed = "quillarySpeaksValue";
};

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

void SpeakComboBoxValues()
{
    static ComboBoxValues *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ComboBoxValues(qApp);
    qApp->installEventFilter(filter);
}
