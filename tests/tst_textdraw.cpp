// The system's text drawing stand-in: line height, breaks, prefixes, alignment, clipping, and the
// inverted dotted focus rectangle.
#include "platform/paint/TextDraw.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace TextDraw;

namespace {

QFont testFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A size in pixels, not points, keeps the metrics independent of the screen's resolution; the
    // expected heights of 13 rest on it.
    f.setPixelSize(11);
    return f;
}

QImage blank(int w = 200, int h = 60)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Each picture is made with the same font, a black pen and a white ground, so two pictures can be
// compared pixel by pixel.
QImage drawn(const QString& text, QRect r, unsigned flags, int w = 200, int h = 60)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setFont(testFont());
    p.setPen(Qt::black);
    DrawText(p, text, r, flags);
    return img;
}

// The bounding box of the pixels that are not white.
QRect ink(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    // The box starts out null and grows by one pixel at a time; for an all-white image it stays
    // empty, which callers can test with isEmpty().
    return box;
}

} // namespace

class TstTextDraw : public QObject {
    Q_OBJECT
private slots:
    void lineHeightIsTheFontsHeight_data();
    void lineHeightIsTheFontsHeight();
    void measuredWidthIsTheShownText();
    void wordBreak_data();
    void wordBreak();
    void prefixes_data();
    void prefixes();
    void alignment_data();
    void alignment();
    void clipsToTheRectangle();
    void drawnGlyphsAreNotSmoothed();
    void focusRectangleInvertsEveryOtherPixel();
    void focusRectangleOfOneRowCancels();
};

void TstTextDraw::lineHeightIsTheFontsHeight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << "Hello" << uint(DT_SINGLELINE) << 1;
    // With DT_SINGLELINE the CR LF does not start a new line.
    QTest::newRow("single line keeps breaks") << "a\r\nb" << uint(DT_SINGLELINE) << 1;
    QTest::newRow("CR LF") << "a\r\nb" << uint(DT_WORDBREAK) << 2;
    QTest::newRow("lone LF and CR") << "a\nb\rc" << uint(DT_WORDBREAK) << 3;
    // CR LF is one break, so the two pairs give "a", an empty line and "b". Taken as four breaks
    // they would give five lines.
    QTest::newRow("empty line between") << "a\r\n\r\nb" << uint(DT_WORDBREAK) << 3;
    // An empty text has no line at all, so its height is 0 and not one line.
    QTest::newRow("empty text") << "" << uint(DT_SINGLELINE) << 0;
}

void TstTextDraw::lineHeightIsTheFontsHeight()
{
    QFETCH(QString, text);
    QFETCH(uint, flags);
    QFETCH(int, lines);
    const int h = QFontMetrics(testFont()).height();
    // Pinned here because the word break test counts on 13 as well; another font would fail at
    // this line first.
    QCOMPARE(h, 13);
    QRect r(5, 7, 500, 100);
    // The height is returned and also written into r, which keeps its top left corner and gives up
    // its 500 by 100.
    QCOMPARE(MeasureText(testFont(), text, r, flags), lines * h);
    QCOMPARE(r.topLeft(), QPoint(5, 7));
    QCOMPARE(r.height(), lines * h);
}

void TstTextDraw::measuredWidthIsTheShownText()
{
    const QFontMetrics fm(testFont());
    QRect r(0, 0, 500, 100);
    MeasureText(testFont(), QStringLiteral("Ti&me"), r, DT_SINGLELINE);
    QCOMPARE(r.width(), fm.horizontalAdvance(QStringLiteral("Time")));
    // r is only as wide as "Time" by now. A single line is not held to that width, so it must grow
    // to take the ampersand.
    MeasureText(testFont(), QStringLiteral("Ti&me"), r, DT_SINGLELINE | DT_NOPREFIX);
    QCOMPARE(r.width(), fm.horizontalAdvance(QStringLiteral("Ti&me")));
}

void TstTextDraw::wordBreak_data()
{
    const QFontMetrics fm(testFont());
    const int one = fm.horizontalAdvance(QStringLiteral("alpha"));
    const int both = fm.horizontalAdvance(QStringLiteral("alpha beta"));
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("measuredWidth");
    // A line exactly as wide as the rectangle still fits; one pixel less, in the next row, moves
    // the second word down and leaves the width of the wider line.
    QTest::newRow("fits") << "alpha beta" << both << 1 << both;
    QTest::newRow("one pixel short") << "alpha beta" << both - 1 << 2 << one;
    // The four spaces at the break neither start the second line nor count in the measured width.
    QTest::newRow("spaces at the break dropped") << "alpha    beta" << one + 2 << 2 << one;
    // A word is not split: the rectangle grows from 5 to the word's width.
    QTest::newRow("a long word stays whole") << "alpha" << 5 << 1 << one;
    QTest::newRow("break inside a paragraph only") << "alpha\r\nbeta" << 1000 << 2 << one;
}

void TstTextDraw::wordBreak()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, lines);
    QFETCH(int, measuredWidth);
    // The height of 10 is less than one line and must have no influence on the result.
    QRect r(0, 0, width, 10);
    QCOMPARE(MeasureText(testFont(), text, r, DT_WORDBREAK), lines * 13);
    QCOMPARE(r.width(), measuredWidth);
}

void TstTextDraw::prefixes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownAs");
    QTest::addColumn<bool>("underlined");
    QTest::newRow("marked") << "&Date"
                            << "Date" << true;
    QTest::newRow("doubled") << "a&&b"
                             << "a&b" << false;
    // An ampersand with nothing behind it disappears and marks no character.
    QTest::newRow("trailing") << "ab&"
                              << "ab" << false;
}

void TstTextDraw::prefixes()
{
    QFETCH(QString, text);
    QFETCH(QString, shownAs);
    QFETCH(bool, underlined);
    const QRect r(10, 10, 150, 20);
    const QImage withPrefix = drawn(text, r, DT_SINGLELINE);
    const QImage plain = drawn(shownAs, r, DT_SINGLELINE | DT_NOPREFIX);
    if (!underlined) {
        QCOMPARE(withPrefix, plain);
        return;
    }
    // The same glyphs plus one underline under the first character, below the baseline.
    const QFontMetrics fm(testFont());
    // Collects just the pixels the prefix added, so that the underline can be measured by itself.
    QImage diff = blank();
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x)
            if (withPrefix.pixel(x, y) != plain.pixel(x, y)) {
                // A differing pixel must be blank in the plain picture: the underline may add ink,
                // but no glyph may move or lose any.
                QCOMPARE(plain.pixel(x, y), qRgb(255, 255, 255));
                diff.setPixel(x, y, qRgb(0, 0, 0));
            }
    const QRect line = ink(diff);
    QVERIFY(!line.isEmpty());
    QCOMPARE(line.left(), 10);
    QCOMPARE(line.width(), fm.horizontalAdvance(QLatin1Char('D')));
    // The letters above the baseline take rows 10 to 10 + ascent - 1, so the underline has to
    // start below those and still end within the line's height.
    QVERIFY(line.top() > 10 + fm.ascent() - 1);
    QVERIFY(line.bottom() < 10 + fm.height());
    // Without prefix processing the ampersand is drawn as written.
    QVERIFY(drawn(text, r, DT_SINGLELINE | DT_NOPREFIX) != plain);
}

void TstTextDraw::alignment_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("expectedLeft"); // of the text's advance box
    const int w = QFontMetrics(testFont()).horizontalAdvance(QStringLiteral("Hi"));
    QTest::newRow("left") << uint(DT_SINGLELINE) << 20;
    // The division drops the remainder: for a text 10 wide, 91 / 2 gives 45 and a left of 65,
    // while flush right gives 111.
    QTest::newRow("centre") << uint(DT_SINGLELINE | DT_CENTER) << 20 + (101 - w) / 2;
    QTest::newRow("right") << uint(DT_SINGLELINE | DT_RIGHT) << 20 + 101 - w;
}

void TstTextDraw::alignment()
{
    QFETCH(uint, flags);
    QFETCH(int, expectedLeft);
    const QRect at(20, 5, 101, 30);
    // Drawn at x = 0, the ink starts at the first glyph's own side bearing. Subtracting this from
    // the second picture leaves the left of the advance box, which is what the table holds.
    const QRect reference = ink(drawn(QStringLiteral("Hi"), QRect(0, 5, 101, 30), DT_SINGLELINE));
    const QRect got = ink(drawn(QStringLiteral("Hi"), at, flags));
    QCOMPARE(got.left() - reference.left(), expectedLeft);
    QCOMPARE(got.top(), reference.top());
}

void TstTextDraw::clipsToTheRectangle()
{
    // Lower than a line of 13 and narrower than the text, so there is something to cut in both
    // directions.
    const QRect r(30, 20, 12, 6);
    const QImage img = drawn(QStringLiteral("Wide text"), r, DT_SINGLELINE);
    const QRect box = ink(img);
    // Without this check a picture left blank would say nothing about the clipping.
    QVERIFY(!box.isEmpty());
    QVERIFY(r.contains(box));
    const QImage free = drawn(QStringLiteral("Wide text"), r, DT_SINGLELINE | DT_NOCLIP);
    QVERIFY(!r.contains(ink(free)));
}

void TstTextDraw::drawnGlyphsAreNotSmoothed()
{
    const QImage img = drawn(QStringLiteral("Agw"), QRect(2, 2, 100, 20), DT_SINGLELINE);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            QVERIFY(img.pixel(x, y) == qRgb(0, 0, 0) || img.pixel(x, y) == qRgb(255, 255, 255));
}

void TstTextDraw::focusRectangleInvertsEveryOtherPixel()
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(QColor(10, 20, 30));
    const QImage before = img;
    const QRect r(3, 4, 9, 7); // columns 3..11, rows 4..10
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&img);
        DrawFocusRect(p, r);
    }
    // Each channel is taken from 255: 10, 20, 30 become 245, 235, 225.
    const QRgb inverted = qRgb(245, 235, 225);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool outline = r.contains(x, y)
                && (x == r.left() || x == r.right() || y == r.top() || y == r.bottom());
            // The dots depend on the image's coordinates, not on the rectangle's corner: (3, 4)
            // adds up to 7 and stays, (4, 4) to 8 and is inverted.
            const bool dot = outline && (x + y) % 2 == 0;
            QCOMPARE(img.pixel(x, y), dot ? inverted : before.pixel(x, y));
        }
    {
        QPainter p(&img);
        // The same call again inverts the same pixels back, so the focus rectangle can be removed
        // without saving what was beneath it.
        DrawFocusRect(p, r);
    }
    QCOMPARE(img, before);
}

void TstTextDraw::focusRectangleOfOneRowCancels()
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::gray);
    const QImage before = img;
    QPainter p(&img);
    // With a height of 1 the top and bottom edges fall on the same row. Inverting a pixel twice
    // gives it back, so a single call must already leave the image as it was.
    DrawFocusRect(p, QRect(2, 2, 6, 1));
    p.end();
    QCOMPARE(img, before);
}

QTEST_MAIN(TstTextDraw)
#include "tst_textdraw.moc"
