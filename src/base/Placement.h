#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QWidget;
class IniFile;

// The screen the program's windows are placed on: its size and logical
// resolution.  Tests pin both.
QSize ScreenSize();
int ScreenDpi();
void SetScreenFacts(const QSize &size, int dpi); // an empty size unpins
// The part of the screen windows may use (without panels), and whether a
// rectangle shows on any screen at all.
QRect ScreenArea();
bool OnSomeScreen(const QRect &rect);

// The main window, once it exists; dialogs are placed over it.
QWidget *MainWindow();
void SetMainWindow(QWidget *window);

// Centres a window on the screen (the few windows that do not follow the
// main window).
void CentreOnScreen(QWidget *window);

// Where a window of the given size goes beside the main window's frame: to
// its right where the screen area has room, else to its left; else narrowed
// (never below minimumWidth) into the wider of the two gaps; else, as narrow
// as it may be but at least two fifths of the screen, at the screen's right
// edge, over the right of the page, away from the date heading and the
// start of the lines.  Level with the main window's top, kept on the screen.
QRect PlaceBeside(const QRect &mainFrame, const QSize &size, int minimumWidth, const QRect &screen);

// Places a dialog before it is shown: centred on the screen when it is the
// main window or the main window is maximised, otherwise centred over the
// main window (even when that puts it partly off screen).
void PlaceDialog(QWidget *window);

// "<class name>_Placement", with the resolution appended above 96 dpi.
QString PlacementSection(const QWidget *window);

// Where a window's place is read from: this machine's Machine.ini once it
// holds one for the window, else the diary's QY.INI (an older version kept
// it there; it is read as the start value and never written there again).
IniFile PlacementSettings(const QWidget *window);
// This machine's settings file, where places are written.
IniFile MachineSettings();

// The window's stored position, kept on the screen and no larger than it, or
// its maximised state.  A rectangle that is empty, inverted, absurd or off
// every screen is ignored: the window is centred as when nothing is stored.
void RestoreFormPlacement(QWidget *window, const IniFile &ini);
// The rectangle part of it: left, top, right and bottom as stored (a bottom
// of 0 means nothing is stored).
void RestoreFormPlacementRect(QWidget *window, int left, int top, int right, int bottom);
// Stores the window's normal position and whether it is maximised; false
// when QY.INI cannot be written (ini.ErrorString()).
bool SaveFormPlacement(const QWidget *window, IniFile &ini);

// Once the window is shown and its frame is known: moves and shrinks it, as
// little as needed, so that its frame (the title bar above all) lies on the
// screen's usable area.
void KeepFrameOnScreen(QWidget *window);
