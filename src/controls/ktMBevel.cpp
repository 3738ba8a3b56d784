#include "controls/ktMBevel.h"

#include "platform/paint/Frame3D.h"

#include <QPainter>
#include <algorithm>

namespace {

// Coordinates come from unchecked 32-bit widths; sums are taken in 64 bits and then held
// well inside int, far beyond any control's bounds, so nothing visible changes.
int clampCoord(qint64 v)
{
    constexpr qint64 limit = 1 << 29; // differences of two still fit in int
    return int(std::clamp(v, -limit, limit));
}

// (left, top, right, bottom), right and bottom exclusive, as a QRect.
QRect ltrb(qint64 l, qint64 t, qint64 r, qint64 b)
{
    const int cl = clampCoord(l), ct = clampCoord(t), cr = clampCoord(r), cb = clampCoord(b);
    return QRect(cl, ct, cr - cl, cb - ct);
}

// The rings of a bottom or right strip: like a 3-D frame, but the top row and the left
// column are whole in the first colour, so the top-right and bottom-left corners take it.
void BevelRings(
    QPainter& p, qint64 l, qint64 t, qint64 r, qint64 b, TColor first, TColor second, int k)
{
    const QColor c1 = toQColor(first);
    const QColor c2 = toQColor(second);
    for (qint64 i = 0; i < k; ++i) {
        const qint64 x0 = l + i, y0 = t + i, x1 = r - 1 - i, y1 = b - 1 - i;
        if (x1 < x0 || y1 < y0) break;
        p.fillRect(ltrb(x0, y1, x1 + 1, y1 + 1), c2);
        p.fillRect(ltrb(x1, y0, x1 + 1, y1 + 1), c2);
        p.fillRect(ltrb(x0, y0, x1 + 1, y0 + 1), c1);
        p.fillRect(ltrb(x0, y0, x0 + 1, y1 + 1), c1);
    }
}

} // namespace

TktMultiBevel::TktMultiBevel(QWidget* parent)
    : QWidget(parent)
{
    // Windowless: the parent shows wherever the frame paints nothing, and input goes to it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    resize(50, 50);
}

void TktMultiBevel::setBevelInner(TBevelStyle v)
{
    if (v == m_bevelInner) return;
    m_bevelInner = v;
    update();
}

void TktMultiBevel::setBevelOuter(TBevelStyle v)
{
    if (v == m_bevelOuter) return;
    m_bevelOuter = v;
    update();
}

void TktMultiBevel::setBevelWidth(int v)
{
    if (v == m_bevelWidth) return;
    m_bevelWidth = v;
    update();
}

void TktMultiBevel::setBorderWidth(int v)
{
    if (v == m_borderWidth) return;
    m_borderWidth = v;
    update();
}

void TktMultiBevel::applyColorRule()
{
    if (!m_colorFixed) return;
    if (m_color == clBtnFace) {
        // The system's own shades, which follow its colour scheme.
        m_colorHighlight = clBtnHighlight;
        m_colorShadow = clBtnShadow;
    } else {
        m_colorHighlight = LightenColor(m_color);
        m_colorShadow = DarkenColor(m_color);
    }
}

void TktMultiBevel::setColor(TColor c)
{
    m_color = c;
    applyColorRule();
    update();
}

void TktMultiBevel::setColorFixed(bool v)
{
    if (v == m_colorFixed) return;
    m_colorFixed = v;
    applyColorRule();
    update();
}

void TktMultiBevel::setColorHighlight(TColor c)
{
    if (m_colorFixed || c == m_colorHighlight) return;
    m_colorHighlight = c;
    update();
}

void TktMultiBevel::setColorShadow(TColor c)
{
    if (m_colorFixed || c == m_colorShadow) return;
    m_colorShadow = c;
    update();
}

void TktMultiBevel::setShape(TBevelShape v)
{
    if (v == m_shape) return;
    m_shape = v;
    update();
}

void TktMultiBevel::setTransparent(bool v)
{
    if (v == m_transparent) return;
    m_transparent = v;
    update();
}

TColor TktMultiBevel::firstShade() const
{
    return m_bevelOuter == bstRaised ? m_colorHighlight : m_colorShadow;
}

TColor TktMultiBevel::secondShade() const
{
    return m_bevelOuter == bstRaised ? m_colorShadow : m_colorHighlight;
}

void TktMultiBevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills nothing: the centre and everything outside the strip stay the parent's.
    if (m_shape == bspRect)
        DrawRectShape(p);
    else
        DrawLineShape(p);
}

void TktMultiBevel::DrawRectShape(QPainter& p)
{
    const qint64 W = width(), H = height(), n = m_bevelWidth, d = m_borderWidth;
    const qint64 bandR = std::max<qint64>(W - n, 0), bandB = std::max<qint64>(H - n, 0);
    QRect inner;
    if (m_bevelOuter == bstNone) {
        inner = ltrb(d, d, std::max<qint64>(W - d, 0), std::max<qint64>(H - d, 0));
        if (!m_transparent) Frame3D(p, rect(), m_color, m_color, m_borderWidth);
    } else {
        inner = ltrb(n + d, n + d, std::max<qint64>(bandR - d, 0), std::max<qint64>(bandB - d, 0));
        Frame3D(p, rect(), firstShade(), secondShade(), m_bevelWidth);
        if (!m_transparent) Frame3D(p, ltrb(n, n, bandR, bandB), m_color, m_color, m_borderWidth);
    }
    if (m_bevelInner == bstLowered)
        Frame3D(p, inner, m_colorShadow, m_colorHighlight, m_bevelWidth);
    else if (m_bevelInner == bstRaised)
        Frame3D(p, inner, m_colorHighlight, m_colorShadow, m_bevelWidth);
}

void TktMultiBevel::DrawBorderLine(QPainter& p, qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    const QColor c = toQColor(m_color);
    const qint64 d = m_borderWidth;
    if (d <= 1) {
        // A one-pixel line leaves out its end point.
        if (y1 == y2 && x1 != x2)
            p.fillRect(x1 < x2 ? ltrb(x1, y1, x2, y1 + 1) : ltrb(x2 + 1, y1, x1 + 1, y1 + 1), c);
        else if (x1 == x2 && y1 != y2)
            p.fillRect(y1 < y2 ? ltrb(x1, y1, x1 + 1, y2) : ltrb(x1, y2 + 1, x1 + 1, y1 + 1), c);
        return;
    }
    // A wide pen: d pixels across, the extra pixel of an even width before the centre,
    // flat ends through both end points.
    const qint64 from = -(d / 2);
    if (y1 == y2)
        p.fillRect(ltrb(std::min(x1, x2), y1 + from, std::max(x1, x2) + 1, y1 + from + d), c);
    else
        p.fillRect(ltrb(x1 + from, std::min(y1, y2), x1 + from + d, std::max(y1, y2) + 1), c);
}

void TktMultiBevel::DrawLineShape(QPainter& p)
{
    if (m_transparent && m_bevelOuter == bstNone) return;
    const qint64 W = width(), H = height(), n = m_bevelWidth, d = m_borderWidth;
    const qint64 s = 2 * n + d;
    const qint64 c = n + (d + 1) / 2;
    qint64 l = 0, t = 0, r = W, b = H;
    switch (m_shape) {
    case bspTopLine:
        b = s;
        if (!m_transparent) DrawBorderLine(p, n, c, W - n, c);
        break;
    case bspLeftLine:
        r = s;
        if (!m_transparent) DrawBorderLine(p, c, n, c, H - n);
        break;
    case bspBottomLine:
        t = H - s;
        if (!m_transparent) DrawBorderLine(p, n, H - c, W - n, H - c);
        break;
    case bspRightLine:
        l = W - s;
        if (!m_transparent) DrawBorderLine(p, W - c, n, W - c, H - n);
        break;
    default:
        return; // bspRect, or a value no painter answers
    }
    if (m_bevelOuter == bstNone) return;
    if (m_shape == bspTopLine || m_shape == bspLeftLine)
        Frame3D(p, ltrb(l, t, r, b), firstShade(), secondShade(), m_bevelWidth);
    else
        BevelRings(p, l, t, r, b, firstShade(), secondShade(), m_bevelWidth);
}
