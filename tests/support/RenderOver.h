#pragma once
// Renders a widget alone over a solid colour, so whatever it leaves unpainted keeps that colour.
#include <QImage>
#include <QWidget>

inline QImage renderOver(QWidget& w, QRgb beneath)
{
    QImage img(w.size(), QImage::Format_RGB32);
    img.fill(beneath);
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}
