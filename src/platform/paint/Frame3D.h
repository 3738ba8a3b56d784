#pragma once
// The class library's bevel drawing on a canvas.
#include "platform/paint/Color.h"

#include <QRect>

class QPainter;

// k nested one-pixel rings, ring i the outline of r inset by i; in each ring the right column
// and the bottom row (whole) take the second colour, the rest of the top row and the left column
// the first. A width of 0 or less draws nothing; a ring turned inside out (the rectangle being
// thinner than the frame) draws nothing either. Returns r inset by k.
// r is read as (left, top, left + width, top + height), right and bottom exclusive, so a
// rectangle with a negative width or height is simply one drawn nothing into.
QRect Frame3D(QPainter& p, QRect r, TColor first, TColor second, int k);
