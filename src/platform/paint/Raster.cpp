/*
 * Measures and draws single lines of text and combines images with a canvas through the XOR and
 * AND copy modes. TextMask() paints glyphs on a white image by way of TextExtent() and TextOut(),
 * and ShowThroughMask() takes such a mask to fill the glyph shapes with a picture. DrawTextLine()
 * leaves ampersands and underlines to TextDraw but places the pieces between tabs itself. Painters
 * come back in the state they had.
 */
#include "platform/paint/Raster.h"

#include "platform/paint/TextDraw.h"

#include <QBitmap>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace Raster {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

void drawImageWith(QPainter& p, const QPoint& at, const QImage& src, QPainter::CompositionMode mode)
{
    p.save();
    p.setCompositionMode(mode);
    p.drawImage(at, src);
    p.restore();
}

} // namespace

QSize TextExtent(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    return QSize(fm.horizontalAdvance(text), fm.height());
}

void TextOut(QPainter& p, int x, int y, const QString& text, const QColor& color)
{
    if (text.isEmpty()) return;
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(color);
    // drawText() takes the baseline, so the ascent turns the caller's cell top into it: with y =
    // 10 and an ascent of 12 the baseline is 22.
    p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), text);
    p.restore();
}

QImage TextMask(const QFont& font, const QString& text)
{
    QFont f = font;
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    const QSize size = TextExtent(f, text);
    // An empty text has zero width, so it ends here with a null mask, which ShowThroughMask()
    // ignores.
    if (size.isEmpty()) return QImage();
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter p(&mask);
    p.setFont(f);
    TextOut(p, 0, 0, text, Qt::black);
    p.end();
    // Whatever the rasteriser gives, every pixel ends up all ones or all (colour) zeros.
    for (int y = 0; y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            line[x] = qGray(line[x]) < 128 ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return mask;
}

void CopyXor(QPainter& p, const QPoint& at, const QImage& src)
{
    drawImageWith(p, at, src, QPainter::RasterOp_SourceXorDestination);
}

void CopyAnd(QPainter& p, const QPoint& at, const QImage& src)
{
    drawImageWith(p, at, src, QPainter::RasterOp_SourceAndDestination);
}

bool hasCopyModes(const QPainter& p)
{
    return p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

void ShowThroughMask(QPainter& p, const QPoint& at, const QImage& picture, const QImage& mask)
{
    if (mask.isNull()) return;
    // Stretched once, so both XOR steps use the very same pixels and cancel exactly.
    QImage stretched;
    if (!picture.isNull())
        stretched = picture.scaled(mask.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_RGB32);
    if (hasCopyModes(p)) {
        // Done on the canvas itself rather than on a copy of its pixels: nothing reads the
        // area in between, so the result is the working copy's.
        if (!stretched.isNull()) CopyXor(p, at, stretched);
        // With canvas byte 0x0F and picture byte 0x33 the first XOR gives 0x3C. Under black the
        // AND makes it 0 and the second XOR leaves 0x33, the picture; under white 0x3C survives
        // and XOR with 0x33 restores 0x0F.
        CopyAnd(p, at, mask);
        if (!stretched.isNull()) CopyXor(p, at, stretched);
        return;
    }
    // A canvas without copy modes (a printer, a picture recorder): the same pixels by clipping.
    const QImage glyphs = mask.createMaskFromColor(0xFF000000u, Qt::MaskInColor);
    p.save();
    p.setClipRegion(QRegion(QBitmap::fromImage(glyphs)).translated(at), Qt::IntersectClip);
    if (stretched.isNull())
        p.fillRect(QRect(at, mask.size()), Qt::black);
    else
        p.drawImage(at, stretched);
    p.restore();
}

void DrawTextLine(QPainter& p, const QRect& r, const QString& text, Qt::Alignment horizontal,
    const QColor& color, Prefix prefix)
{
    qsizetype end = 0;
    while (end < text.size() && !isLineBreak(text.at(end)))
        ++end;
    // The text is cut at its first break before ampersands are processed, so one that stands right
    // before the break counts as a trailing one and shows nothing.
    TextDraw::Prefixed shown { text.left(end), {} };
    if (prefix == Prefix::Mnemonic) shown = TextDraw::ProcessPrefixes(shown.shown);
    const QString& line = shown.shown;
    if (line.isEmpty()) return;
    const QFontMetrics fm(p.font());
    const int tabStop = qMax(1, 8 * fm.averageCharWidth());
    // Lay out the pieces between tabs, each tab moving to the next stop from the line's start.
    struct Piece {
        int x;
        int start; // into line
        QString text;
    };
    QList<Piece> pieces;
    int x = 0;
    int start = 0;
    for (const QString& part : line.split(u'\t')) {
        // With stops every 48 pixels, x = 12 moves to 48 and x = 48 moves on to 96: a tab takes up
        // room even when the text ends exactly on a stop.
        if (!pieces.isEmpty()) x = (x / tabStop + 1) * tabStop;
        pieces.append({ x, start, part });
        x += fm.horizontalAdvance(part);
        start += int(part.size()) + 1;
    }
    const int lineWidth = x;
    // With r.left() = 10, a width of 100 and a line of 40, right gives 70 and centred (10 + 10 +
    // 100 - 40) / 2 = 40. A line wider than r then starts left of it and is clipped.
    int left = r.left();
    if (horizontal & Qt::AlignRight)
        left = r.left() + r.width() - lineWidth;
    else if (horizontal & Qt::AlignHCenter)
        left = (r.left() + r.left() + r.width() - lineWidth) / 2;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (const Piece& piece : pieces) {
        TextOut(p, left + piece.x, r.top(), piece.text, color);
        for (int at : shown.underlined) {
            // Positions count from the start of line; those outside this piece belong to another
            // one, or to a tab itself, and are passed over.
            const int i = at - piece.start;
            if (i < 0 || i >= piece.text.size()) continue;
            TextDraw::UnderlineChar(p, fm,
                left + piece.x + fm.horizontalAdvance(piece.text.left(i)), r.top() + fm.ascent(),
                piece.text.at(i), color);
        }
    }
    p.restore();
}

} // namespace Raster
