/*
 * Paints a shadow, a gradient rectangle and a centred caption, in that order, each over the one
 * before. The setters only store values and request a repaint; shapeRect gives the area all three
 * are placed by.
 */
#include "platform/widgets/ShapeControl.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

ShapeControl::ShapeControl(QWidget* parent)
    : QWidget(parent)
{
    // Only a picture: clicks belong to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::setGradient(TColor from, TColor to)
{
    m_from = from;
    m_to = to;
    update();
}

void ShapeControl::setShadow(TColor color, int depth)
{
    m_shadow = color;
    m_shadowDepth = std::max(0, depth);
    update();
}

void ShapeControl::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void ShapeControl::setCaptionFont(const QFont& f)
{
    m_captionFont = f;
    update();
}

void ShapeControl::setCaptionColor(TColor c)
{
    m_captionColor = c;
    update();
}

QRect ShapeControl::shapeRect() const
{
    return QRect(0, 0, width() - m_shadowDepth, height() - m_shadowDepth);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    const QRect shape = shapeRect();
    // A shadow as deep as the control is wide or high leaves no shape, and then the shadow is not
    // drawn either.
    if (shape.isEmpty()) return;
    QPainter p(this);
    if (m_shadowDepth > 0)
        p.fillRect(shape.translated(m_shadowDepth, m_shadowDepth), toQColor(m_shadow));

    // bottomLeft() is the last pixel row inside, so one more reaches the lower edge: a shape 38
    // high blends from 0 to 38.
    QLinearGradient fill(shape.topLeft(), shape.bottomLeft() + QPoint(0, 1));
    fill.setColorAt(0, toQColor(m_from));
    fill.setColorAt(1, toQColor(m_to));
    p.fillRect(shape, fill);

    p.save();
    p.setClipRect(shape);
    p.setFont(m_captionFont);
    p.setPen(toQColor(m_captionColor));
    p.drawText(shape, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    p.restore();
}
