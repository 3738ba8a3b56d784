#pragma once
// The class library's bevel drawing on a canvas.
#include "platform/Color.h"

#include <QRect>

class QPainter;

// k nested one-pixel rings, ring i the outline of r inset by i; in each ring the right column
// and the bottom row (whole) take the second colour, the rest of the top row and the left column
// the first. A width of 0 or less draws nothing. Returns r inset by k.
QRect Frame3D(QPainter& p, QRect r, TColor first, TColor second, int k);
