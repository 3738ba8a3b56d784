/*
 * Lays out text into lines and draws or measures it. DrawText() and MeasureText() both go through
 * layOut() with the same unsmoothed font, so the measured size is that of the drawn lines.
 * layOut() first processes the ampersands and then cuts the result into lines, so line starts and
 * underline positions index the same string, Layout::shown. The rectangle's width is read as the
 * wrapping width before measure() overwrites it.
 */
#include "platform/paint/TextDraw.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPainter>

namespace TextDraw {
namespace {

struct Line {
    int start = 0; // into the shown text
    int length = 0;
};

struct Layout {
    QString shown; // the text with its ampersands processed
    // In rising order, which DrawText() relies on to walk them once alongside the lines.
    QList<int> underlined; // positions in shown
    QList<Line> lines;
    QList<int> widths;
    int widest = 0;
};

void processPrefixes(const QString& text, unsigned format, Layout& out)
{
    if (format & DT_NOPREFIX) {
        out.shown = text;
        return;
    }
    Prefixed p = ProcessPrefixes(text);
    out.shown = std::move(p.shown);
    out.underlined = std::move(p.underlined);
}

// Greedy wrapping of one paragraph [from, to) of the shown text: as many words as fit the
// width, at least one; the spaces at a break are dropped.
void wrapParagraph(
    const QFontMetrics& fm, const QString& s, int from, int to, int width, QList<Line>& lines)
{
    // Suppose the width holds "one two" but not "one two three": the first pass ends at 7, the
    // space there is skipped, and the second line is { 8, 5 }. An empty paragraph still adds one
    // line of length 0, so blank lines keep their height.
    int start = from;
    while (true) {
        int end = start;
        bool any = false;
        for (int j = start; j < to;) {
            int k = j;
            while (k < to && s[k] == QLatin1Char(' '))
                ++k;
            while (k < to && s[k] != QLatin1Char(' '))
                ++k;
            // The first word is taken without measuring, even if too wide; this also makes each
            // pass move forward, so the outer loop ends.
            if (any && fm.horizontalAdvance(s.mid(start, k - start)) > width) break;
            end = k;
            j = k;
            any = true;
        }
        lines.append({ start, end - start });
        if (end >= to) return;
        start = end;
        while (start < to && s[start] == QLatin1Char(' '))
            ++start;
        if (start >= to) return;
    }
}

void layOut(const QFontMetrics& fm, const QString& text, int width, unsigned format, Layout& out)
{
    processPrefixes(text, format, out);
    const QString& s = out.shown;
    // DT_SINGLELINE wins over DT_WORDBREAK, and line breaks stay inside the one line.
    if (format & DT_SINGLELINE) {
        out.lines.append({ 0, int(s.size()) });
    } else {
        int from = 0;
        while (true) {
            int to = from;
            while (to < s.size() && s[to] != QLatin1Char('\r') && s[to] != QLatin1Char('\n'))
                ++to;
            if (format & DT_WORDBREAK)
                wrapParagraph(fm, s, from, to, width, out.lines);
            else
                out.lines.append({ from, to - from });
            // Tested before stepping over the break, so a text ending in a break gets one more,
            // empty line: "a" and LF make two lines.
            if (to >= s.size()) break;
            // CR LF is one break; a lone CR or LF is one too.
            from = to + 1;
            if (s[to] == QLatin1Char('\r') && from < s.size() && s[from] == QLatin1Char('\n'))
                ++from;
        }
    }
    for (const Line& l : out.lines) {
        const int w = fm.horizontalAdvance(s.mid(l.start, l.length));
        out.widths.append(w);
        out.widest = qMax(out.widest, w);
    }
}

QFont unsmoothed(QFont f)
{
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    return f;
}

int measure(const QFontMetrics& fm, const Layout& layout, QRect& r)
{
    const int height = int(layout.lines.size()) * fm.height();
    r.setWidth(layout.widest);
    r.setHeight(height);
    return height;
}

} // namespace

// "a&&b&c" becomes "a&bc" with position 3 underlined: the doubled ampersand adds one plain "&",
// and the single one records the length of shown just before c is added.
Prefixed ProcessPrefixes(const QString& text)
{
    Prefixed out;
    out.shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out.shown += text[i];
            continue;
        }
        ++i;
        if (i >= text.size()) break;
        if (text[i] != QLatin1Char('&')) out.underlined.append(int(out.shown.size()));
        out.shown += text[i];
    }
    return out;
}

void UnderlineChar(
    QPainter& p, const QFontMetrics& fm, int x, int baseline, QChar c, const QColor& colour)
{
    // At least one pixel below the baseline and one pixel thick, whatever the font reports.
    const int top = qMax(1, fm.underlinePos());
    const int width = qMax(1, int(fm.lineWidth()));
    p.fillRect(QRect(x, baseline + top, fm.horizontalAdvance(c), width), colour);
}

int MeasureText(const QFont& font, const QString& text, QRect& r, unsigned format)
{
    if (text.isEmpty()) {
        r.setSize(QSize(0, 0));
        return 0;
    }
    const QFontMetrics fm(unsmoothed(font));
    Layout layout;
    layOut(fm, text, r.width(), format, layout);
    return measure(fm, layout, r);
}

int DrawText(QPainter& p, const QString& text, QRect& r, unsigned format)
{
    if (format & DT_CALCRECT) return MeasureText(p.font(), text, r, format);
    if (text.isEmpty()) return 0;
    const QFont font = unsmoothed(p.font());
    const QFontMetrics fm(font);
    Layout layout;
    layOut(fm, text, r.width(), format, layout);
    const int lineHeight = fm.height();
    const int height = int(layout.lines.size()) * lineHeight;

    int top = r.top();
    // Vertical placement applies to DT_SINGLELINE alone; in a rectangle 40 high with a line of 16,
    // DT_VCENTER moves the top down by 12.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = r.top() + (r.height() - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = r.top() + r.height() - lineHeight;
    }

    p.save();
    p.setFont(font);
    if (!(format & DT_NOCLIP)) p.setClipRect(r, Qt::IntersectClip);
    // Underlines are filled rectangles, which ignore the pen, so its colour is handed on to them.
    const QColor colour = p.pen().color();
    int next = 0; // the next underlined position not yet drawn
    for (int i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        const QString str = layout.shown.mid(line.start, line.length);
        int x = r.left();
        if (format & DT_CENTER)
            x += (r.width() - layout.widths[i]) / 2;
        else if (format & DT_RIGHT)
            x += r.width() - layout.widths[i];
        const int baseline = top + i * lineHeight + fm.ascent();
        p.drawText(QPoint(x, baseline), str);
        while (next < layout.underlined.size() && layout.underlined[next] < line.start)
            ++next; // dropped with the spaces at a break
        for (;
             next < layout.underlined.size() && layout.underlined[next] < line.start + line.length;
             ++next) {
            const int at = layout.underlined[next] - line.start;
            UnderlineChar(p, fm, x + fm.horizontalAdvance(str.left(at)), baseline, str[at], colour);
        }
    }
    p.restore();
    return height;
}

void DrawFocusRect(QPainter& p, const QRect& r)
{
    // Edges are left plus width and top plus height, one past the last pixel, since QRect::right()
    // and bottom() name the last pixel itself.
    const int l = r.left(), t = r.top(), rr = r.left() + r.width(), b = r.top() + r.height();
    if (rr <= l || b <= t) return;
    p.save();
    // XOR with white flips the colour bits, so the same call again restores them.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto strip = [&p](int x0, int y0, int w, int h) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (((x + y) & 1) == 0) p.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    // Four strips, as the system draws them: a one-pixel-high rectangle inverts its row twice.
    strip(l, t, rr - l, 1);
    strip(l, b - 1, rr - l, 1);
    // The side strips leave out the first and last row, or corner dots would be inverted twice and
    // vanish.
    strip(l, t + 1, 1, b - t - 2);
    strip(rr - 1, t + 1, 1, b - t - 2);
    p.restore();
}

} // namespace TextDraw
