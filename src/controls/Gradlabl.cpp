/*
 * Paints a one-line caption straight over the parent, with its letters filled by an image, by a
 * gradient or by the plain font colour inside an outline. The setters store a value and ask for a
 * repaint only when the picture can change; those of the gradient's end colours also refresh a
 * colour table. A paint first draws the shadow, then the face chosen by m_txType. For the
 * gradient, the table becomes bands in an off-screen image, which then shows through the shape of
 * the text as a texture would.
 */
#include "controls/Gradlabl.h"

#include "platform/paint/Raster.h"

#include <QPainter>

using Raster::MulDiv;

TGradLabel::TGradLabel(QWidget* parent)
    : QWidget(parent)
{
    // Windowless: no background of its own, and the parent takes the mouse.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    resize(120, 60);
    // Arial 26 points bold, 26 points being 35 pixels of character height at 96 dots per inch.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(MulDiv(26, 96, 72));
    f.setBold(true);
    setFont(f);
    // The default type is already TyGradient, so setTxType(TyGradient) would return early and
    // leave the table all zero without this call.
    BuildGradient();
}

void TGradLabel::setCaption(const QString& c)
{
    if (c == m_caption) return;
    m_caption = c;
    update();
}

void TGradLabel::setFontColor(TColor c)
{
    if (c == m_fontColor) return;
    m_fontColor = c;
    update();
}

void TGradLabel::setBorder(bool v)
{
    if (v == m_border) return;
    m_border = v;
    update();
}

void TGradLabel::setBorderColor(TColor c)
{
    if (c == m_borderColor) return;
    m_borderColor = c;
    // The gradient face draws no outline, so a new border colour can't alter it.
    if (m_txType != TyGradient) update();
}

void TGradLabel::setShadow(bool v)
{
    if (v == m_shadow) return;
    m_shadow = v;
    update();
}

void TGradLabel::setShadowColor(TColor c)
{
    if (c == m_shadowColor) return;
    m_shadowColor = c;
    if (m_shadow) update();
}

void TGradLabel::setTexture(const QImage& image)
{
    m_texture = image; // implicitly shared: a later change of the caller's image detaches
    update();
}

void TGradLabel::setStarTColor(TColor c)
{
    if (c == m_starTColor) return;
    m_starTColor = c;
    // In the other types the table may go stale; setTxType rebuilds it on the switch to
    // TyGradient.
    if (m_txType == TyGradient) {
        BuildGradient();
        update();
    }
}

void TGradLabel::setEndColor(TColor c)
{
    if (c == m_endColor) return;
    m_endColor = c;
    if (m_txType == TyGradient) {
        BuildGradient();
        update();
    }
}

void TGradLabel::setTxType(TTextureType v)
{
    if (v == m_txType) return;
    m_txType = v;
    if (v == TyGradient) BuildGradient();
    update();
}

void TGradLabel::setShadowDeep(int v)
{
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends of
    // the range.
    if (unsigned(v) > 9u || v == m_shadowDeep) return;
    m_shadowDeep = v;
    if (m_shadow) update();
}

void TGradLabel::BuildGradient()
{
    const TColor s = ColorToRGB(m_starTColor);
    const TColor e = ColorToRGB(m_endColor);
    const int sr = GetRValue(s), sg = GetGValue(s), sb = GetBValue(s);
    const int dr = GetRValue(e) - sr, dg = GetGValue(e) - sg, db = GetBValue(e) - sb;
    // With 255 steps the divisor is 254: entry 0 is the start colour and entry 254 the end colour.
    // A channel going from 128 to 0 has 128 + MulDiv(127, -128, 254) = 64 at entry 127.
    const int divisor = m_gradientSteps - 1;
    for (int i = 0; i < 256; ++i)
        m_gradientTable[i] = RGB(sr + MulDiv(i, dr, divisor), sg + MulDiv(i, dg, divisor),
            sb + MulDiv(i, db, divisor)); // RGB keeps the low 8 bits of each channel
}

void TGradLabel::DrawGradient(QPainter& canvas, int W, int H) const
{
    if (W <= 0 || H <= 0) return;
    QImage bands(W, H, QImage::Format_RGB32);
    bands.fill(Qt::black);
    {
        QPainter p(&bands);
        for (int i = 0; i <= m_gradientSteps; ++i) {
            // Each band ends where the next begins, so rounding leaves no gap. At W = 120, band 0
            // runs from 0 to 0 and is skipped, and band 1 fills column 0. The last pass (i = 255)
            // starts at W, outside the image.
            const int from = MulDiv(i, W, m_gradientSteps);
            const int to = MulDiv(i + 1, W, m_gradientSteps);
            if (to > from)
                p.fillRect(QRect(from, 0, to - from, H), toQColor(m_gradientTable[i & 0xFF]));
        }
    }
    canvas.drawImage(0, 0, bands);
}

void TGradLabel::DrawShadowText(QPainter& canvas, int X, int Y, TColor color, int DX, int DY) const
{
    const QString t = m_caption;
    Raster::TextOut(canvas, X + DX, Y + DY, t, toQColor(color));
    Raster::TextOut(canvas, X, Y, t, toQColor(m_fontColor));
}

void TGradLabel::DrawOutlineText(QPainter& canvas, int X, int Y, TColor color) const
{
    const QString t = m_caption;
    const QColor outline = toQColor(color);
    // Four diagonal copies form the outline; the face must come last, as it covers their overlap
    // in the middle.
    Raster::TextOut(canvas, X + 1, Y + 1, t, outline);
    Raster::TextOut(canvas, X - 1, Y + 1, t, outline);
    Raster::TextOut(canvas, X - 1, Y - 1, t, outline);
    Raster::TextOut(canvas, X + 1, Y - 1, t, outline);
    Raster::TextOut(canvas, X, Y, t, toQColor(m_fontColor));
}

void TGradLabel::DrawTexturedText(QPainter& canvas, int X, int Y, const QImage& picture) const
{
    // The mask is made with the canvas's font, so the caller has to set that font first.
    const QImage mask = Raster::TextMask(canvas.font(), m_caption);
    Raster::ShowThroughMask(canvas, QPoint(X, Y), picture, mask);
}

void TGradLabel::paintEvent(QPaintEvent*)
{
    if (m_caption.isEmpty()) return;
    QPainter p(this);
    // Hard glyph edges: the shadow, the outline and the mask of the textured fill then cover
    // exactly the same pixels, and nothing of the parent is blended in.
    QFont f = font();
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    p.setFont(f);
    // This also draws the face in the font colour, at the same (1, 1) as the fills below, so it
    // has to precede them.
    if (m_shadow) DrawShadowText(p, 1, 1, m_shadowColor, m_shadowDeep, m_shadowDeep);
    switch (m_txType) {
    case TyBitmap:
        if (m_border) DrawOutlineText(p, 1, 1, m_borderColor);
        DrawTexturedText(p, 1, 1, m_texture);
        break;
    case TyGradient: {
        QImage gradient(width(), height(), QImage::Format_RGB32);
        // A label of zero width or height gives a null image, which a painter can't draw on.
        if (gradient.isNull()) break;
        QPainter g(&gradient);
        DrawGradient(g, width(), height());
        g.end();
        DrawTexturedText(p, 1, 1, gradient);
        break;
    }
    case TyOutline:
        DrawOutlineText(p, 1, 1, m_borderColor);
        break;
    }
}
