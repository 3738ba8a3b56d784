#include "platform/paint/Frame3D.h"

#include <QPainter>
#include <algorithm>

namespace {

// Keeps the returned rectangle's coordinates (and QRect's width arithmetic) inside int.
int clampToInt(qint64 v)
{
    constexpr qint64 limit = 1 << 29; // differences of two still fit in int
    return int(std::clamp(v, -limit, limit));
}

} // namespace

QRect Frame3D(QPainter& p, QRect r, TColor first, TColor second, int k)
{
    const qint64 l = r.left(), t = r.top();
    const qint64 rr = l + r.width(), b = t + r.height();
    if (k <= 0) return r;
    const QColor c1 = toQColor(first);
    const QColor c2 = toQColor(second);
    for (qint64 i = 0; i < k; ++i) {
        const qint64 x0 = l + i, y0 = t + i, x1 = rr - 1 - i, y1 = b - 1 - i;
        if (x1 < x0 || y1 < y0) break; // every further ring is inside out as well
        // The top row and the left column but their far ends in the first colour.
        if (x1 > x0) p.fillRect(QRect(int(x0), int(y0), int(x1 - x0), 1), c1);
        if (y1 > y0) p.fillRect(QRect(int(x0), int(y0), 1, int(y1 - y0)), c1);
        // The right column and the bottom row, whole, in the second.
        p.fillRect(QRect(int(x1), int(y0), 1, int(y1 - y0 + 1)), c2);
        p.fillRect(QRect(int(x0), int(y1), int(x1 - x0 + 1), 1), c2);
    }
    const int nl = clampToInt(l + k), nt = clampToInt(t + k);
    const int nr = clampToInt(rr - k), nb = clampToInt(b - k);
    return QRect(nl, nt, nr - nl, nb - nt);
}
