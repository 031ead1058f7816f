#pragma once

#include <QLabel>

class QWidget;

// On this desktop a screen reader takes a combo box's name from its value
// ("Arial", "12") and what the box sets from the label it is labelled by.
// Gives every combo box in window that has an accessible name of its own
// and no label a hidden label of that name as its buddy, so that the box is
// read as "Font, Arial" rather than "Arial".  Called once the window's
// controls are made; boxes added later need it again.
void LabelBoxesForScreenReaders(QWidget *window);

// A screen reader on this desktop says a focused combo box as its label and
// its role ("Year: combo box"), never its value, and nothing when the arrow
// keys change the value of a closed box.  From the first call on, every
// combo box of the program, in any window, has each label it is labelled by
// named with its value as well ("Year: 2026") when the focus arrives at it
// and whenever its value changes while it has the focus; the label shows its
// own text as before.  A value chosen by a key in the box itself (the arrows,
// a first letter) is announced as well ("Text colour: Maroon"), also where
// choosing it sends the keys back to the page.
void SpeakComboBoxValues();

// A screen reader on this desktop hears a list, table or tree that gets the
// focus as the list alone ("Icons, list with 36 items"): the bridge tells it
// of the view, and of an item only when the current one changes.  From the
// first call on, every such view of the program, in any window, says its
// current item after the view: when the focus arrives it makes the first
// item current and selected if none is, and tells the screen reader that the
// current item has the focus, as the arrow keys do.
void SpeakCurrentItems();

// A label whose text is one link ("On this day: 2 entries from earlier
// years"): a screen reader hears it as a link by its words, not as a label;
// Tab and Shift+Tab stop on it once (a label steps between its links, and
// from its only link Shift+Tab went nowhere), and Enter or Space follows it.
class TLinkLine : public QLabel
{
    Q_OBJECT

public:
    explicit TLinkLine(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
};
