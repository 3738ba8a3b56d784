#pragma once
// The system's text drawing and measuring with alignment flags, and its dotted focus rectangle.
#include <QList>
#include <QRect>
#include <QString>

class QColor;
class QFont;
class QFontMetrics;
class QPainter;

namespace TextDraw {

// Format flags, combined with |. Horizontal: left (none), DT_CENTER, DT_RIGHT; vertical, for
// one line only: top (none), DT_VCENTER, DT_BOTTOM.
enum : unsigned {
    DT_TOP = 0x0,
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, // wrap between words at the rectangle's width; CR LF, CR, LF break too
    DT_SINGLELINE = 0x20, // one line, line breaks included
    DT_NOCLIP = 0x100, // draw outside the rectangle too
    DT_CALCRECT = 0x400, // measure only: r becomes the text's bounds
    DT_NOPREFIX = 0x800, // without it "&x" draws x underlined and "&&" one "&"
};

// Draws text in the painter's font and pen colour into r (left, top, width, height), lines
// downward from the top, each line the font's height (QFontMetrics::height()) apart, clipped
// to r. Glyphs are drawn without smoothing, as the system draws them on an ordinary screen.
// With DT_CALCRECT nothing is drawn and r keeps its top left but takes the width of the widest
// line and the height of all lines. Returns the height of the text; an empty text has none.
int DrawText(QPainter& p, const QString& text, QRect& r, unsigned format);

// The same measuring without a painter.
int MeasureText(const QFont& font, const QString& text, QRect& r, unsigned format);

// A text with its accelerator prefixes processed: "&x" shows x underlined, "&&" one "&", an
// "&" at the very end nothing.
struct Prefixed {
    QString shown;
    QList<int> underlined; // positions in shown
};
Prefixed ProcessPrefixes(const QString& text);

// The underline under the character c whose cell starts at x on the line with that baseline.
void UnderlineChar(
    QPainter& p, const QFontMetrics& fm, int x, int baseline, QChar c, const QColor& colour);

// The system's dotted focus rectangle on r: its outline, every other pixel inverted, the dots
// on the pixels whose x + y is even. Drawing it twice removes it.
void DrawFocusRect(QPainter& p, const QRect& r);

} // namespace TextDraw
