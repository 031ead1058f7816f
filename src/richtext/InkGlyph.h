#pragma once

#include <QIcon>
#include <functional>

class QPainter;

// A tool bar glyph drawn in ink: the palette's button-text colour, looked up
// each time the glyph is painted, so that it stays visible on a dark desktop
// theme as on a light one (grey when the button is disabled).  draw works on
// a 16 by 16 design grid with the pen already in ink; the glyph is rendered
// at the size and pixel density asked for, so it stays sharp at twice the
// usual density.  Colours a glyph sets itself (a red arrow) stay as they are.
QIcon InkGlyph(const std::function<void(QPainter &)> &draw);
