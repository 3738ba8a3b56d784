#include "platform/Frame3D.h"

#include <QPainter>

QRect Frame3D(QPainter& p, QRect r, TColor first, TColor second, int k)
{
    if (k <= 0)
        return r;
    const QColor c1 = toQColor(first);
    const QColor c2 = toQColor(second);
    // r is (left, top, right exclusive, bottom exclusive) in the class library's sense.
    int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    for (int i = 0; i < k; ++i) {
        const int x0 = l + i, y0 = t + i, x1 = rr - 1 - i, y1 = b - 1 - i;
        if (x1 >= x0 && y1 >= y0) {
            // top row and left column, but their far ends, in the first colour
            p.fillRect(QRect(QPoint(x0, y0), QPoint(x1 - 1, y0)), c1);
            p.fillRect(QRect(QPoint(x0, y0), QPoint(x0, y1 - 1)), c1);
            // right column and bottom row, whole, in the second
            p.fillRect(QRect(QPoint(x1, y0), QPoint(x1, y1)), c2);
            p.fillRect(QRect(QPoint(x0, y1), QPoint(x1, y1)), c2);
        }
    }
    return QRect(QPoint(l + k, t + k), QPoint(rr - k - 1, b - k - 1));
}
