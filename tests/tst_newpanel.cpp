// TNewPanel: constructor values, the bevel colour pairs, the band, the fill and the caption line.
#include "controls/NewPanel.h"
#include "platform/paint/Raster.h"

#include <QPainter>
#include <QTest>

namespace {

// Paints TNewPanel into images and checks pixels, rows or whole pictures against what the settings
// should give. A Fixture owns a fresh panel, so no state passes from test to test: a test changes
// settings, then calls image() to paint and read the result. The caption tests compare two such
// pictures, or a picture with text drawn through Raster, so they do not depend on the shapes of a
// particular font. The repaint test shows the panel as a window and counts its paint events
// instead.
const TColor face = RGB(220, 212, 166);
// The three colours must stay different from each other, or a pixel check could not tell
// highlight, shadow and face apart.
const TColor hi = RGB(250, 250, 200);
const TColor sh = RGB(30, 30, 120);

// Sets only size and colours, so the constructor's raised outer bevel of width 1 stays. Later
// tests build on that: the face starts at column and row 1.
struct Fixture : QObject {
    TNewPanel panel;
    int paints = 0;
    Fixture()
    {
        panel.resize(40, 30);
        panel.setColor(face);
        panel.setBevelHighlightColor(hi);
        panel.setBevelShadowColor(sh);
        panel.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on; true would swallow the paint event and leave the
        // panel undrawn.
        return false;
    }
    // QImage equality also compares formats, so every picture is brought to RGB32 before it is
    // compared.
    QImage image() { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

QRgb rgb(TColor c)
{
    // QColor::rgb() has alpha 255, as has a pixel read from an RGB32 image, so the two compare
    // directly.
    return toQColor(c).rgb();
}

// The colours along the middle row from the left edge and from the right edge inwards.
QList<QRgb> fromLeft(const QImage& img, int n)
{
    QList<QRgb> out;
    for (int x = 0; x < n; ++x)
        out << img.pixel(x, img.height() / 2);
    return out;
}
// Entry 0 is the outermost column, x = width - 1, so a symmetric frame would read the same through
// both helpers. n must not exceed the image width.
QList<QRgb> fromRight(const QImage& img, int n)
{
    QList<QRgb> out;
    for (int x = 0; x < n; ++x)
        out << img.pixel(img.width() - 1 - x, img.height() / 2);
    return out;
}

} // namespace

class TstNewPanel : public QObject {
    Q_OBJECT
private slots:
    void constructorValues()
    {
        TNewPanel p;
        QCOMPARE(p.size(), QSize(185, 41));
        QCOMPARE(p.BevelOuter(), TNewPanel::bvRaised);
        QCOMPARE(p.BevelInner(), TNewPanel::bvNone);
        QCOMPARE(p.BevelWidth(), 1);
        QCOMPARE(p.BorderWidth(), 0);
        QCOMPARE(p.Color(), clBtnFace);
        QCOMPARE(p.Alignment(), TNewPanel::taCenter);
        QCOMPARE(p.BevelShadowColor(), clBtnShadow);
        QCOMPARE(p.BevelHighlightColor(), clBtnHighlight);
        QVERIFY(p.Caption().isEmpty());
    }

    void outerPairs_data()
    {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<TColor>("first");
        QTest::addColumn<TColor>("second");
        QTest::newRow("raised") << "bvRaised" << hi << sh;
        QTest::newRow("lowered") << "bvLowered" << sh << hi;
        QTest::newRow("space looks raised") << "bvSpace" << hi << sh;
    }
    void outerPairs()
    {
        QFETCH(QString, outer);
        QFETCH(TColor, first);
        QFETCH(TColor, second);
        Fixture f;
        // The enum is set by its key name; setProperty returns false for a name that the enum does
        // not have.
        QVERIFY(f.panel.setProperty("BevelOuter", outer));
        const QImage img = f.image();
        QCOMPARE(img.pixel(0, 0), rgb(first));
        QCOMPARE(img.pixel(20, 0), rgb(first));
        QCOMPARE(img.pixel(0, 15), rgb(first));
        QCOMPARE(img.pixel(39, 15), rgb(second));
        QCOMPARE(img.pixel(20, 29), rgb(second));
        // Both shared corners go to the second colour, so the order in which the edges are painted
        // matters.
        QCOMPARE(img.pixel(39, 0), rgb(second)); // top-right corner
        QCOMPARE(img.pixel(0, 29), rgb(second)); // bottom-left corner
        QCOMPARE(img.pixel(1, 1), rgb(face));
    }

    void toolBarLook()
    {
        // The tool bar's settings: raised outside, lowered inside, bevels of 3, band of 2.
        Fixture f;
        f.panel.setBevelInner(TNewPanel::bvLowered);
        f.panel.setBevelWidth(3);
        f.panel.setBorderWidth(2);
        f.panel.setBevelHighlightColor(hi);
        const QImage img = f.image();
        // Outer bevel 3, band 2, inner bevel 3, then the face. The inner bevel is lowered, so its
        // left side is shadow where the outer one is highlight.
        const QList<QRgb> left { rgb(hi), rgb(hi), rgb(hi), rgb(face), rgb(face), rgb(sh), rgb(sh),
            rgb(sh), rgb(face), rgb(face) };
        const QList<QRgb> right { rgb(sh), rgb(sh), rgb(sh), rgb(face), rgb(face), rgb(hi), rgb(hi),
            rgb(hi), rgb(face), rgb(face) };
        QCOMPARE(fromLeft(img, 10), left);
        QCOMPARE(fromRight(img, 10), right);
        // Children aligned in it sit inside bevels and band.
        QCOMPARE(f.panel.contentsRect(), QRect(8, 8, 24, 14));
    }

    void flatWithoutBevels()
    {
        Fixture f;
        // The bevel width is still 1 here, but with no bevel style it must take no room: the face
        // reaches every edge.
        f.panel.setBevelOuter(TNewPanel::bvNone);
        QImage want(40, 30, QImage::Format_RGB32);
        want.fill(toQColor(face));
        QCOMPARE(f.image(), want);
    }

    void equalBevelColoursGiveFlatBands()
    {
        Fixture f;
        f.panel.setBevelShadowColor(hi);
        f.panel.setBevelWidth(2);
        const QImage img = f.image();
        // i walks both pixels of the width 2 bevel, inwards from all four sides at once.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(img.pixel(i, 15), rgb(hi));
            QCOMPARE(img.pixel(39 - i, 15), rgb(hi));
            QCOMPARE(img.pixel(20, i), rgb(hi));
            QCOMPARE(img.pixel(20, 29 - i), rgb(hi));
        }
    }

    void assignmentRules_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("repaints");
        // Assigning a bevel colour repaints even when the value is unchanged, while Color skips an
        // equal value.
        QTest::newRow("BevelShadowColor same repaints") << "BevelShadowColor" << int(sh) << true;
        QTest::newRow("BevelShadowColor new") << "BevelShadowColor" << int(clRed) << true;
        QTest::newRow("BevelHighlightColor same repaints")
            << "BevelHighlightColor" << int(hi) << true;
        QTest::newRow("Color same") << "Color" << int(face) << false;
        QTest::newRow("Color new") << "Color" << int(clRed) << true;
    }
    void assignmentRules()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(bool, repaints);
        Fixture f;
        f.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.panel));
        QCoreApplication::processEvents();
        // Showing the window paints it too. The count is cleared only after exposure and pending
        // events, so that what follows comes from the assignment.
        f.paints = 0;
        QVERIFY(f.panel.setProperty(property.toLatin1(), value));
        QCOMPARE(f.panel.property(property.toLatin1()).toInt(), value);
        QCoreApplication::processEvents();
        // Only whether it painted is checked, since several update requests may be merged into one
        // paint event.
        QCOMPARE(f.paints > 0, repaints);
    }

    void enumsByName()
    {
        TNewPanel p;
        QVERIFY(p.setProperty("Alignment", "taRightJustify"));
        QCOMPARE(p.Alignment(), TNewPanel::taRightJustify);
        QVERIFY(p.setProperty("BevelInner", "bvSpace"));
        QCOMPARE(p.BevelInner(), TNewPanel::bvSpace);
    }

    void captionFirstLineOnly()
    {
        Fixture f;
        f.panel.resize(120, 60);
        f.panel.setCaption(QStringLiteral("Ab"));
        const QImage one = f.image();
        f.panel.setCaption(QStringLiteral("Ab\r\nCd"));
        QCOMPARE(f.image(), one);
        f.panel.setCaption(QString());
        QImage plain = f.image();
        // Without this, the comparison above would also pass if no caption were drawn at all.
        QVERIFY(plain != one);
        QCOMPARE(plain.pixel(60, 30), rgb(face));
    }

    void captionLineCentredByTheHeightOfW()
    {
        Fixture f;
        f.panel.resize(120, 61);
        f.panel.setFontColor(clBlack);
        f.panel.setAlignment(TNewPanel::taLeftJustify);
        f.panel.setCaption(QStringLiteral("W"));
        const QFontMetrics fm(f.panel.font());
        // Drawn alone at the top-left of a cell, where does the ink of "W" begin?
        QImage ref(fm.horizontalAdvance("W") + 4, fm.height(), QImage::Format_RGB32);
        ref.fill(toQColor(face));
        {
            // The enclosing block ends the painter before ref is read.
            QPainter p(&ref);
            p.setFont(f.panel.font());
            Raster::TextOut(p, 0, 0, QStringLiteral("W"), Qt::black);
        }
        const QImage img = f.image();
        // The sum of the first row and the row after the last, less the line height, is halved.
        // With a height of 15, top is (61 - 15) / 2 = 23.
        const int top = (1 + 60 - fm.height()) / 2; // the filled area is rows 1 to 59
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width() - 4; ++x)
                QCOMPARE(img.pixel(1 + x, top + y), ref.pixel(x, y));
    }

    void tabsExpanded()
    {
        Fixture f;
        f.panel.resize(200, 40);
        f.panel.setFontColor(clBlack);
        f.panel.setAlignment(TNewPanel::taLeftJustify);
        f.panel.setCaption(QStringLiteral("B"));
        const QImage plain = f.image();
        f.panel.setCaption(QStringLiteral("\tB"));
        const QImage tabbed = f.image();
        // One tab moves the "B" by eight average character widths: with a width of 7, column 1 of
        // the plain picture reappears at column 57.
        const int stop = 8 * QFontMetrics(f.panel.font()).averageCharWidth();
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x + stop < 199 && x < 40; ++x)
                QCOMPARE(tabbed.pixel(x + stop, y), plain.pixel(x, y));
    }

    // "&File" underlines the F and is placed as "File" is: measured without the "&".
    void captionMnemonicUnderlined()
    {
        Fixture f;
        f.panel.resize(200, 61);
        f.panel.setFontColor(clBlack);
        f.panel.setAlignment(TNewPanel::taCenter);
        f.panel.setCaption(QStringLiteral("File"));
        const QImage plain = f.image();
        f.panel.setCaption(QStringLiteral("&File"));
        const QImage marked = f.image();
        const QFontMetrics fm(f.panel.font());
        const int top = (1 + 60 - fm.height()) / 2;
        // Counting the "&" in the width would shift the whole word left, and the differing glyph
        // pixels would fail the checks below.
        const int left = (1 + 199 - fm.horizontalAdvance(QStringLiteral("File"))) / 2;
        const int fWidth = fm.horizontalAdvance(QLatin1Char('F'));
        int underline = 0;
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 200; ++x) {
                if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
                // Only new black ink, in the underline's rows under the F.
                QCOMPARE(marked.pixel(x, y), rgb(clBlack));
                QVERIFY2(x >= left && x < left + fWidth, qPrintable(QString::number(x)));
                // top + ascent is the baseline, so the new ink has to lie beneath the letters.
                QVERIFY(y > top + fm.ascent());
                ++underline;
            }
        // Two equal pictures would pass the loop without a single check; this demands a line about
        // as wide as the F.
        QVERIFY(underline >= fWidth - 1);
    }

    void captionDoubleAmpersandIsOne()
    {
        Fixture f;
        f.panel.resize(200, 61);
        f.panel.setFontColor(clBlack);
        f.panel.setAlignment(TNewPanel::taLeftJustify);
        // Taken before a caption is set, so it holds the bevel and face onto which the expected
        // text is drawn.
        QImage expected = f.image();
        const QFontMetrics fm(f.panel.font());
        {
            QPainter p(&expected);
            p.setFont(f.panel.font());
            // Literal keeps the "&" as a plain character, so the panel has to reduce "&&" to one
            // without underlining the B.
            Raster::DrawTextLine(p, QRect(1, (1 + 60 - fm.height()) / 2, 198, fm.height()),
                QStringLiteral("A&B"), Qt::AlignLeft, Qt::black, Raster::Prefix::Literal);
        }
        f.panel.setCaption(QStringLiteral("A&&B"));
        QCOMPARE(f.image(), expected);
    }
};

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TstNewPanel)
#include "tst_newpanel.moc"
