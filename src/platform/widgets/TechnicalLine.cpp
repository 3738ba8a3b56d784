#include "platform/widgets/TechnicalLine.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

TechnicalLine::TechnicalLine(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TechnicalLine::setArrows(Arrow atStart, Arrow atEnd)
{
    m_start = atStart;
    m_end = atEnd;
    update();
}

void TechnicalLine::setLineWidth(int w)
{
    m_lineWidth = std::max(1, w);
    update();
}

void TechnicalLine::setArrowFill(TColor c)
{
    m_fill = c;
    update();
}

void TechnicalLine::setLineColor(TColor c)
{
    m_lineColor = c;
    update();
}

void TechnicalLine::paintEvent(QPaintEvent*)
{
    // Nothing but the line and its heads is painted: the page shows everywhere else.
    QPainter p(this);
    const QColor ink = toQColor(m_lineColor);
    const int w = width();
    const int top = (height() - m_lineWidth) / 2;
    const qreal centre = top + m_lineWidth / 2.0;
    const int head = std::min(HeadLength, w);

    const int lineLeft = m_start == Arrow::Closed ? head : 0;
    const int lineRight = m_end == Arrow::Closed ? w - head : w;
    if (lineRight > lineLeft)
        p.fillRect(QRect(lineLeft, top, lineRight - lineLeft, m_lineWidth), ink);

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1));
    p.setBrush(toQColor(m_fill));
    // Tip and base half a pixel inside, so the one-pixel outline stays within the box.
    if (m_start == Arrow::Closed) {
        const qreal tip = 0.5, base = head;
        p.drawPolygon(QPolygonF({ QPointF(tip, centre), QPointF(base, centre - HeadHalfWidth),
            QPointF(base, centre + HeadHalfWidth) }));
    }
    if (m_end == Arrow::Closed) {
        const qreal tip = w - 0.5, base = w - head;
        p.drawPolygon(QPolygonF({ QPointF(tip, centre), QPointF(base, centre - HeadHalfWidth),
            QPointF(base, centre + HeadHalfWidth) }));
    }
}
