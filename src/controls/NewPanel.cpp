#include "controls/NewPanel.h"

#include <QPainter>

TNewPanel::TNewPanel(QWidget* parent)
    : QWidget(parent)
{
    resize(185, 41);
}

void TNewPanel::setColor(TColor c)
{
    m_color = c;
    update();
}

void TNewPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_color));
}
