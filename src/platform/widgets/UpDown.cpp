#include "platform/widgets/UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimer>

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , m_repeat(new QTimer(this))
{
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(100);
        step();
    });
}

void UpDown::setRange(int min, int max)
{
    m_min = min;
    m_max = std::max(min, max);
    setPosition(m_position);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_min, m_max);
    update();
}

void UpDown::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const int half = height() / 2;
    const QRect halves[2]
        = { QRect(0, 0, width(), half), QRect(0, half, width(), height() - half) };
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = halves[i];
        opt.state |= (m_pressed == (i == 0 ? 1 : -1)) ? QStyle::State_Sunken : QStyle::State_Raised;
        p.drawPrimitive(QStyle::PE_PanelButtonCommand, opt);
        const int side = std::max(1, std::min(opt.rect.width(), opt.rect.height()) / 2);
        QStyleOption arrow = opt;
        arrow.rect = QRect(0, 0, side, side);
        arrow.rect.moveCenter(opt.rect.center());
        p.drawPrimitive(
            i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, arrow);
    }
}

void UpDown::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    m_pressed = e->position().y() < height() / 2 ? 1 : -1;
    update();
    step();
    if (m_pressed != 0) // the handler may have taken the mouse away
        m_repeat->start(400);
}

void UpDown::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    m_repeat->stop();
    m_pressed = 0;
    update();
}

void UpDown::step()
{
    if (m_pressed == 0) {
        m_repeat->stop();
        return;
    }
    const bool up = m_pressed > 0;
    int next = m_position + (up ? 1 : -1);
    if (next > m_max) next = m_wrap ? m_min : m_max;
    if (next < m_min) next = m_wrap ? m_max : m_min;
    m_position = next;
    update();
    emit Click(up);
}
