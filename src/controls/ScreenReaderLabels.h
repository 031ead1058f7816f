#pragma once

class QWidget;

// On this desktop a screen reader takes a combo box's name from its value
// ("Arial", "12") and what the box sets from the label it is labelled by.
// Gives every combo box in window that has an accessible name of its own
// and no label a hidden label of that name as its buddy, so that the box is
// read as "Font, Arial" rather than "Arial".  Called once the window's
// controls are made; boxes added later need it again.
void LabelBoxesForScreenReaders(QWidget *window);
