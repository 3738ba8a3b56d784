/*
 * Paints a rectangle as a brushed inside and four pen bands; the setters store a value and ask for
 * a repaint.
 */
#include "platform/widgets/Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setPen(TColor color, int width)
{
    m_penColor = color;
    m_penWidth = std::max(0, width);
    update();
}
void Shape::setPenColor(TColor color)
{
    setPen(color, m_penWidth);
}

void Shape::setBrush(TColor color, Qt::BrushStyle style)
{
    m_brushColor = color;
    m_brushStyle = style;
    update();
}
void Shape::setBrushColor(TColor color)
{
    setBrush(color, m_brushStyle);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // Caps the pen at half the shorter side, rounded up: in a height of 5, a pen of 8 becomes 3,
    // so the bands meet and no inside is left.
    const int w = std::min(m_penWidth, (std::min(r.width(), r.height()) + 1) / 2);
    const QRect inner = r.adjusted(w, w, -w, -w);
    // Fills only: the band and the inside never overlap, so a hatched inside stays open.
    if (m_brushStyle != Qt::NoBrush && inner.isValid())
        p.fillRect(inner, QBrush(toQColor(m_brushColor), m_brushStyle));
    if (w > 0) {
        const QColor pen = toQColor(m_penColor);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), pen);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), pen);
        // The side bands leave the corners to the top and bottom ones: 20 high with a pen of 3
        // leaves 14 rows.
        p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), pen);
        p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), pen);
    }
}
