#include "controls/ALStatusBar.h"

#include <QPainter>

TALStatusBar::TALStatusBar(QWidget* parent)
    : QWidget(parent)
{
}

void TALStatusBar::setColor(TColor c)
{
    m_color = c;
    update();
}

void TALStatusBar::setPanelWidths(const QList<int>& widths)
{
    m_widths = widths;
    while (m_texts.size() < widths.size())
        m_texts << QString();
    update();
}

void TALStatusBar::setPanelText(int index, const QString& text)
{
    if (index < 0 || index >= m_texts.size())
        return;
    m_texts[index] = text;
    update(panelRect(index));
}

QRect TALStatusBar::panelRect(int index) const
{
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += m_widths.at(i);
    const int w = index == m_widths.size() - 1 ? qMax(0, width() - x) : m_widths.at(index);
    return QRect(x, 0, w, height());
}

void TALStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_color));
    for (int i = 0; i < m_widths.size(); ++i)
        p.drawText(panelRect(i).adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_texts.at(i));
}
