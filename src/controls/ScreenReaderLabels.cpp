#include "controls/ScreenReaderLabels.h"

#include "controls/Announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTimer>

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

// "Year:" and "2026" make "Year: 2026", "Text colour" and "Maroon" make
// "Text colour: Maroon".
QString WithValue(const QString &words, const QString &value)
{
    if (value.isEmpty() || words.isEmpty())
        return words.isEmpty() ? value : words;
    //: A label that ends in a colon and the value of its box, for a screen reader ("Year: 2026").
    return words.endsWith(QLatin1Char(':')) ? QCoreApplication::translate("ScreenReaderLabels", "%1 %2").arg(words, value)
                                            //: A box's name and its value, for a screen reader ("Text colour: Maroon").
                                            : QCoreApplication::translate("ScreenReaderLabels", "%1: %2").arg(words, value);
}

void NameLabelsWithValue(QComboBox *box)
{
    const QWidget *window = box->window();
    const QString value = box->currentText().trimmed();
    const auto labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() != box)
            continue;
        const QString name = WithValue(LabelWords(label), value);
        if (label->accessibleName() != name)
            label->setAccessibleName(name);
    }
}

// The box's value with the words of its first label, else with its own name.
QString SpokenValue(const QComboBox *box)
{
    const QString value = box->currentText().trimmed();
    const auto labels = box->window()->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        if (label->buddy() == box)
            return WithValue(LabelWords(label), value);
    return WithValue(box->accessibleName(), value);
}

// A value changed by a key in the closed box (with its list open the
// screen reader follows the list instead).  Said once the key's own work is
// done: a colour chosen sends the keys back to the page, and the value is
// said after the page.
void AnnounceValue(QComboBox *box)
{
    if (!box->hasFocus() || (box->view() && box->view()->isVisible()))
        return;
    TAnnouncer *announcer = TAnnouncer::Of(box);
    const QString text = SpokenValue(box);
    QTimer::singleShot(0, announcer, [announcer, text] { announcer->Announce(text); });
}

// Tells the screen reader that view's current item has the focus, making
// the first item current (and selected, when nothing is) if none is.
void SayCurrentItem(QAbstractItemView *view)
{
    QItemSelectionModel *selection = view->selectionModel();
    if (!view->hasFocus() || !selection || !view->model())
        return;
    QModelIndex current = view->currentIndex();
    const bool chosen = !selection->hasSelection() && view->selectionMode() != QAbstractItemView::NoSelection;
    if (!current.isValid()) {
        current = view->model()->index(0, 0, view->rootIndex());
        if (!current.isValid())
            return; // an empty list: the view itself says so
        // The view reports a new current item to the screen reader itself.
        QItemSelectionModel::SelectionFlags how = chosen ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
        if (chosen && view->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        selection->setCurrentIndex(current, how);
        return;
    }
    if (chosen) {
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Select;
        if (view->selectionBehavior() == QAbstractItemView::SelectRows)
            how |= QItemSelectionModel::Rows;
        selection->select(current, how);
    }
    // A view reports its current item (with the item's place among its
    // children as its own kind counts them) from this slot, the path the
    // arrow keys take; with no previous item it only brings the current one
    // into sight.
    QMetaObject::invokeMethod(view, "currentChanged", Qt::DirectConnection, Q_ARG(QModelIndex, current),
                              Q_ARG(QModelIndex, QModelIndex()));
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
                    connect(box, &QComboBox::currentIndexChanged, box, [box] { AnnounceValue(box); });
                }
                NameLabelsWithValue(box);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char *Followed = "quillarySpeaksValue";
};

class CurrentItems : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *view = qobject_cast<QAbstractItemView *>(watched);
            // A drop-down's or completer's list is said by its box.
            if (view && view->window()->windowType() != Qt::Popup) {
                // After the bridge has told of the view itself, which it
                // does once the focus has moved.
                QTimer::singleShot(0, view, [view] { SayCurrentItem(view); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class LinkLabel : public QAccessibleWidget
{
public:
    explicit LinkLabel(QLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = QTextDocumentFragment::fromHtml(static_cast<QLabel *>(widget())->text()).toPlainText().trimmed();
        return text;
    }
};

QAccessibleInterface *LinkLabelAccessible(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<TLinkLine *>(object))
        return new LinkLabel(line);
    return nullptr;
}

} // namespace

TLinkLine::TLinkLine(QWidget *parent) : QLabel(parent)
{
    // (Asked by its own class name first, before any label's.)
    static const bool installed = [] {
        QAccessible::installFactory(LinkLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
}

bool TLinkLine::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void TLinkLine::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        const QRegularExpressionMatch link = href.match(text());
        if (link.hasMatch()) {
            emit linkActivated(link.captured(1));
            event->accept();
            return;
        }
    }
    QLabel::keyPressEvent(event);
}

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

void SpeakCurrentItems()
{
    static CurrentItems *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new CurrentItems(qApp);
    qApp->installEventFilter(filter);
}
