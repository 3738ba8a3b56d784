#pragma once
// The drawing services the self-painted controls expect of the system: MulDiv, text output and
// measuring on a canvas, and bitmap copies with the XOR and AND copy modes on raster images.
#include "platform/system/MulDiv.h"

#include <QImage>
#include <QRect>
#include <QString>

class QColor;
class QFont;
class QPainter;

namespace Raster {

using ::MulDiv;

// The one-line extent of a text: its advance width and the font's cell height (ascent plus
// descent). Line breaks in the text take no room and draw nothing.
QSize TextExtent(const QFont& font, const QString& text);

// The text as one line with the top-left of its cell at (x, y), brush clear: only the pixels
// of the glyphs change.
void TextOut(QPainter& p, int x, int y, const QString& text, const QColor& color);

// The text's mask: black glyphs on white, w x h of TextExtent, every pixel pure black or white.
QImage TextMask(const QFont& font, const QString& text);

// Copy modes onto a raster canvas at box.topLeft(), src drawn unscaled: the destination XOR
// the source (source-invert), the destination AND the source (source-and). Both need a paint
// engine with raster operations (images and widgets painted through a raster backing store).
void CopyXor(QPainter& p, const QPoint& at, const QImage& src);
void CopyAnd(QPainter& p, const QPoint& at, const QImage& src);
bool hasCopyModes(const QPainter& p);

// Puts `picture`, stretched to the mask's size, inside the mask's black pixels at `at` and
// leaves every other pixel there as it was: XOR the picture, AND the mask, XOR the picture.
// An empty picture counts as all bits 0, so the glyphs come out black.
void ShowThroughMask(QPainter& p, const QPoint& at, const QImage& picture, const QImage& mask);

// The system's DrawText for one line: tabs expanded (a stop every 8 average character widths),
// the first line of the text only, placed left, right or centred (Qt::AlignLeft, AlignRight,
// AlignHCenter) from the top of r, clipped to r, brush clear. With Prefix::Mnemonic "&x" draws
// x underlined and "&&" one "&", in the measuring as in the drawing.
enum class Prefix { Literal, Mnemonic };
void DrawTextLine(QPainter& p, const QRect& r, const QString& text, Qt::Alignment horizontal,
    const QColor& color, Prefix prefix = Prefix::Literal);

} // namespace Raster
