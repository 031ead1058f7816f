#include "controls/SecretBoxes.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

namespace {

QAccessible::UpdateHandler previousHandler = nullptr;
void HideSecrets(QAccessibleEvent *event);

// Hands an event on as if no handler of ours were installed: to the handler
// that was there before, or to the platform's bridge.
void PassOn(QAccessibleEvent *event)
{
    if (previousHandler) {
        previousHandler(event);
        return;
    }
    // QAccessible has already applied a table's model change to the table's
    // interface before calling a handler; a second updateAccessibility must
    // not apply it again.  A data change touches no cached cell, and the
    // bridge reads nothing more of the event.
    if (event->type() == QAccessible::TableModelChanged) {
        auto *change = static_cast<QAccessibleTableModelChangeEvent *>(event);
        QAccessibleTableModelChangeEvent copy(event->object(), QAccessibleTableModelChangeEvent::DataChanged);
        copy.setFirstRow(change->firstRow());
        copy.setLastRow(change->lastRow());
        copy.setFirstColumn(change->firstColumn());
        copy.setLastColumn(change->lastColumn());
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(&copy);
        QAccessible::installUpdateHandler(HideSecrets);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HideSecrets);
}

// The line edit whose text event this is, when it hides its text.
QLineEdit *SecretBox(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        break;
    default:
        return nullptr;
    }
    auto *box = qobject_cast<QLineEdit *>(event->object());
    return box && box->echoMode() != QLineEdit::Normal ? box : nullptr;
}

void HideSecrets(QAccessibleEvent *event)
{
    QLineEdit *box = SecretBox(event);
    if (!box) {
        PassOn(event);
        return;
    }
    // A box that shows nothing says nothing.
    if (box->echoMode() == QLineEdit::NoEcho)
        return;
    // The character the box draws for each one typed (the style sheet's, when
    // it sets one).
    const QChar mask(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box));
    const auto masked = [mask](const QString &text) { return QString(text.size(), mask); };
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent shown(box, insert->changePosition(), masked(insert->textInserted()));
        PassOn(&shown);
        break;
    }
    case QAccessible::TextRemoved: {
        auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent shown(box, remove->changePosition(), masked(remove->textRemoved()));
        PassOn(&shown);
        break;
    }
    default: {
        auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent shown(box, update->changePosition(), masked(update->textRemoved()),
                                         masked(update->textInserted()));
        PassOn(&shown);
        break;
    }
    }
}

} // namespace

void KeepSecretBoxesSilent()
{
    static const bool installed = [] {
        previousHandler = QAccessible::installUpdateHandler(HideSecrets);
        return true;
    }();
    Q_UNUSED(installed);
}
