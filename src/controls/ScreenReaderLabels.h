#pragma once

class QWidget;

// On this desktop a screen reader takes a combo box's name from its value
// ("Arial", "12") and what the box sets from the label it is labelled by.
// Gives every combo box in window that has an accessible name of its own
// and no label a hidden label of that name as its buddy, so that the box is
// read as "Font, Arial" rather than "Arial".  Called once the window's
// controls are made; boxes added later need it again.
void LabelBoxesForScreenReaders(QWidget *window);

// A screen reader on this desktop says a focused combo box as its label and
// its role ("Year: combo box"), never its value.  From the first call on,
// every combo box of the program, in any window, has each label it is
// labelled by named with its value as well ("Year: 2026") when the focus
// arrives at it and whenever its value changes while it has the focus; the
// label shows its own text as before.
void SpeakComboBoxValues();
