#include "controls/ALStatusBar.h"

#include "platform/paint/Frame3D.h"
#include "platform/paint/Raster.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The gap between two panels, and the text's distance from a panel's sunken edge.
constexpr int panelGap = 2;
constexpr int textMargin = 2;

} // namespace

TALStatusBar::TALStatusBar(QWidget* parent)
    : QWidget(parent)
{
    // A windowed control painting its whole area; its children are drawn on it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TALStatusBar::setBorderWidth(int w)
{
    w = qBound(0, w, 1 << 20);
    if (w == m_borderWidth) return;
    m_borderWidth = w;
    update();
}

void TALStatusBar::setColor(TColor c)
{
    if (c == m_color) return;
    m_color = c;
    update();
}

void TALStatusBar::setFontColor(TColor c)
{
    if (c == m_fontColor) return;
    m_fontColor = c;
    update();
}

void TALStatusBar::setPanelWidths(const QList<int>& widths)
{
    m_widths.clear();
    for (int w : widths)
        m_widths << qBound(0, w, 1 << 20);
    m_texts.resize(m_widths.size());
    update();
}

void TALStatusBar::setPanelText(int index, const QString& text)
{
    if (index < 0 || index >= m_texts.size() || m_texts.at(index) == text) return;
    m_texts[index] = text;
    update(panelRect(index));
}

QRect TALStatusBar::panelRect(int index) const
{
    if (index < 0 || index >= m_widths.size()) return QRect();
    const int b = m_borderWidth;
    const int clientRight = qMax(b, width() - b);
    int x = b;
    for (int i = 0; i < index; ++i)
        x += m_widths.at(i);
    // Each panel's right edge is where its width ends, less the gap before the next one.
    int right = index == m_widths.size() - 1 ? clientRight : x + m_widths.at(index) - panelGap;
    right = qMin(right, clientRight);
    return QRect(x, b, qMax(0, right - x), qMax(0, height() - 2 * b));
}

void TALStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_color));
    p.setFont(font());
    const int fh = QFontMetrics(font()).height();
    for (int i = 0; i < m_widths.size(); ++i) {
        const QRect panel = panelRect(i);
        if (panel.isEmpty()) continue;
        const QRect inside = Frame3D(p, panel, clBtnShadow, clBtnHighlight, 1);
        if (inside.isEmpty()) continue;
        const QRect text = inside.adjusted(textMargin, 0, -textMargin, 0);
        const int top = inside.top() + (inside.height() - fh) / 2;
        p.save();
        p.setClipRect(inside);
        Raster::DrawTextLine(p, QRect(text.left(), top, text.width(), fh), m_texts.at(i),
            Qt::AlignLeft, toQColor(m_fontColor));
        p.restore();
    }
}
