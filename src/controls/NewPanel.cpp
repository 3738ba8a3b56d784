/*
 * Draws a panel from the outside in: outer bevel, border band, inner bevel, filled centre, and
 * then the caption on one line, centred vertically. Setters that change the thickness of the edge
 * also recompute the contents margins, so that laid-out children keep clear of it; the others only
 * repaint.
 */
#include "controls/NewPanel.h"

#include "platform/paint/Frame3D.h"
#include "platform/paint/Raster.h"

#include <QFontMetrics>
#include <QPainter>

TNewPanel::TNewPanel(QWidget* parent)
    : QWidget(parent)
{
    // A windowed container that paints its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
    // The member defaults bypass the setters, so the first margins are set here: 1 on each side,
    // for the raised outer bevel.
    updateClientArea();
}

// Aligned children sit inside the bevels and the border band, as on the platform panel.
void TNewPanel::updateClientArea()
{
    // Summed in 64 bits because the widths are unchecked, then capped. Negative widths count as 0.
    // Two bevels of width 2 and a border of 3 give 2 + 2 + 3 = 7.
    qint64 inset = qMax(0, m_borderWidth);
    if (m_bevelOuter != bvNone) inset += qMax(0, m_bevelWidth);
    if (m_bevelInner != bvNone) inset += qMax(0, m_bevelWidth);
    const int m = int(qMin<qint64>(inset, 1 << 20));
    setContentsMargins(m, m, m, m);
}

void TNewPanel::setAlignment(TAlignment v)
{
    if (v == m_alignment) return;
    m_alignment = v;
    update();
}

void TNewPanel::setBevelInner(TBevelCut v)
{
    if (v == m_bevelInner) return;
    m_bevelInner = v;
    updateClientArea();
    update();
}

void TNewPanel::setBevelOuter(TBevelCut v)
{
    if (v == m_bevelOuter) return;
    m_bevelOuter = v;
    updateClientArea();
    update();
}

void TNewPanel::setBevelWidth(int v)
{
    if (v == m_bevelWidth) return;
    m_bevelWidth = v;
    updateClientArea();
    update();
}

void TNewPanel::setBorderWidth(int v)
{
    if (v == m_borderWidth) return;
    m_borderWidth = v;
    updateClientArea();
    update();
}

void TNewPanel::setCaption(const QString& c)
{
    if (c == m_caption) return;
    m_caption = c;
    update();
}

void TNewPanel::setColor(TColor c)
{
    if (c == m_color) return;
    m_color = c;
    update();
}

void TNewPanel::setFontColor(TColor c)
{
    if (c == m_fontColor) return;
    m_fontColor = c;
    update();
}

void TNewPanel::setBevelShadowColor(TColor c)
{
    if (c != m_bevelShadowColor) m_bevelShadowColor = c;
    update();
}

void TNewPanel::setBevelHighlightColor(TColor c)
{
    if (c != m_bevelHighlightColor) m_bevelHighlightColor = c;
    update();
}

void TNewPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // bvRaised and bvSpace light the top and left; bvLowered swaps the pair.
    auto bevel = [&](QRect r, TBevelCut kind) {
        if (kind == bvNone) return r;
        if (kind == bvLowered)
            return Frame3D(p, r, m_bevelShadowColor, m_bevelHighlightColor, m_bevelWidth);
        return Frame3D(p, r, m_bevelHighlightColor, m_bevelShadowColor, m_bevelWidth);
    };
    // Each step returns the rectangle left inside it, which the next step frames.
    QRect r = rect();
    r = bevel(r, m_bevelOuter);
    r = Frame3D(p, r, m_color, m_color, m_borderWidth);
    r = bevel(r, m_bevelInner);
    // Wide bevels can use up the whole panel and leave no centre to fill.
    if (r.width() > 0 && r.height() > 0) p.fillRect(r, toQColor(m_color));

    p.setFont(font());
    const int fh = QFontMetrics(font()).height(); // the height of "W": the font's cell height
    // Half of top plus bottom less the text height: for r from 1 to 40 and fh = 16, (41 - 16) / 2
    // = 12.
    const int top = (r.top() + (r.top() + r.height()) - fh) / 2;
    const QRect line(r.left(), top, r.width(), fh);
    static constexpr Qt::Alignment horizontal[]
        = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
    // The enum value is the index into the table; a value beyond taCenter falls back to left
    // instead of reading past its end.
    const Qt::Alignment align = m_alignment <= taCenter ? horizontal[m_alignment] : Qt::AlignLeft;
    // The caption's "&" marks a mnemonic, as in every caption the system draws.
    Raster::DrawTextLine(
        p, line, m_caption, align, toQColor(m_fontColor), Raster::Prefix::Mnemonic);
}
