/*
 * Builds icons whose pixels come from a drawing callback, run again each time a size is asked for
 * rather than cached. The engine holds the callback: pixmap() clears a transparent pixmap, scales
 * the painter so the 16 by 16 grid fills the requested size, sets the pen from the tool button
 * palette for the icon mode and runs the callback. paint() asks pixmap() for the rect's size in
 * device pixels and draws the result at that pixel ratio.
 */
#include "richtext/InkGlyph.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>

namespace {
class InkGlyphEngine : public QIconEngine
{
public:
    using Draw = std::function<void(QPainter &)>;
    explicit InkGlyphEngine(Draw draw) : draw_(std::move(draw)) {}

    // The copy shares the same callback, so a copied icon draws the same glyph.
    QIconEngine *clone() const override { return new InkGlyphEngine(draw_); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // For a 32 by 32 request the scale is 2, so grid point (8, 8) lands at pixel (16, 16);
        // unequal sides stretch the grid.
        painter.scale(size.width() / 16.0, size.height() / 16.0);
        painter.setPen(Ink(mode));
        painter.setBrush(Qt::NoBrush);
        draw_(painter);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // At ratio 2 a 16 by 16 rect asks for a 32 by 32 pixmap, which the ratio then draws back
        // over 16 by 16 logical pixels.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap scaled = pixmap(rect.size() * ratio, mode, state);
        scaled.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), scaled);
    }

    static QColor Ink(QIcon::Mode mode)
    {
        // Only Disabled picks the disabled group; Normal, Active and Selected all use the active
        // button text colour.
        const QPalette palette = QApplication::palette("QToolButton");
        return palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                             QPalette::ButtonText);
    }

private:
    Draw draw_;
};

} // namespace

QIcon InkGlyph(const std::function<void(QPainter &)> &draw)
{
    return QIcon(new InkGlyphEngine(draw));
}
