#pragma once
// The system's MulDiv: a * b / c through 64 bits, to the nearest integer, halves away from zero;
// -1 when c is 0. Point sizes become pixels through it, so every control rounds them alike.
#include <QtGlobal>

inline int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const qint64 product = qint64(a) * qint64(b);
    const bool negative = (product < 0) != (c < 0);
    const quint64 num = quint64(product < 0 ? -product : product);
    const quint64 den = quint64(c < 0 ? -qint64(c) : qint64(c));
    const quint64 q = (num + den / 2) / den;
    return int(negative ? -qint64(q) : qint64(q));
}
