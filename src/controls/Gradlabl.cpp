#include "controls/Gradlabl.h"

#include <QPainter>

TGradLabel::TGradLabel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGradLabel::setCaption(const QString& c)
{
    m_caption = c;
    update();
}

void TGradLabel::setFontColor(TColor c)
{
    m_fontColor = c;
    update();
}

void TGradLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(toQColor(m_fontColor));
    p.drawText(1, 1 + fontMetrics().ascent(), m_caption);
}
