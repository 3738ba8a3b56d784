#include "controls/ColorButton.h"

#include <QMouseEvent>
#include <QPainter>

TColorButton::TColorButton(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    resize(75, 25);
}

void TColorButton::Loaded() { update(); }

void TColorButton::setCaption(const QString& c)
{
    m_caption = c;
    update();
}

void TColorButton::setColor(TColor c)
{
    m_color = c;
    update();
}

void TColorButton::setBevelSize(int b)
{
    m_bevelSize = qMax(1, b);
    update();
}

void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_color));
    QString shown = m_caption;
    shown.remove(QLatin1Char('&'));
    p.drawText(rect(), Qt::AlignCenter, shown);
}

void TColorButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (isEnabled() && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit OnClick();
}
