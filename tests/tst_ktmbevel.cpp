// TktMultiBevel: property rules, the colour rule and reading order, and its pixels.
#include "controls/ktMBevel.h"

#include <QMetaProperty>
#include <QPainter>
#include <QTest>

#include "PaintCounter.h"
#include <climits>

namespace {

// Shares no value with the three colours below, so one pixel is enough to tell bare parent from
// fill or either shade.
const QColor parentColour(17, 34, 51);
const TColor band = RGB(230, 20, 20);
const TColor light = RGB(250, 250, 120);
const TColor dark = RGB(20, 20, 160);

// A shown parent in a solid colour, the frame on it at (0, 0); counts the frame's paints.
struct Fixture {
    // Owns the frame, which in turn owns the counter, so destroying this member frees both raw
    // pointers.
    QWidget parent;
    TktMultiBevel* bevel;
    PaintCounter* counter = nullptr;
    explicit Fixture(QSize size = QSize(50, 50))
    {
        // The parent is 10 pixels larger than the frame each way, so painting that strays past the
        // right or bottom edge could be seen on bare parent colour.
        parent.resize(size.width() + 10, size.height() + 10);
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, parentColour);
        parent.setPalette(pal);
        bevel = new TktMultiBevel(&parent);
        bevel->resize(size);
        counter = new PaintCounter(bevel);
        counter->setParent(bevel);
    }
    void show() { QVERIFY(counter->showAndReset(&parent)); }
    int paintsAfter() { return counter->paintsAfter(); }
    // Free shades, so every ring pixel tells which shade it has.
    void freeShades()
    {
        // ColorFixed has to go off before the two shades are set, because their setters do nothing
        // while it is on. The fill colour can come first, since the shades it derives are
        // overwritten just after.
        bevel->setColor(band);
        bevel->setColorFixed(false);
        bevel->setColorHighlight(light);
        bevel->setColorShadow(dark);
    }
    // grab() paints the parent and its children at once, even if they were never shown, so the
    // pixel tests need no show(). RGB32 makes every pixel opaque, which lets it compare equal to
    // the QRgb of an opaque QColor.
    QImage image() { return parent.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// Resolves system colours such as clBtnHighlight too, so an expected value can be named either way
// and still be compared with a pixel.
QRgb rgb(TColor c)
{
    return toQColor(c).rgb();
}

} // namespace

class TstKtMBevel : public QObject {
    Q_OBJECT
private slots:
    // The rows marked "same" in propertyRules_data rely on these starting values: a changed
    // default would turn an assignment that should do nothing into a real change.
    void constructorValues()
    {
        TktMultiBevel b;
        QCOMPARE(b.size(), QSize(50, 50));
        QCOMPARE(b.BevelInner(), TktMultiBevel::bstNone);
        QCOMPARE(b.BevelOuter(), TktMultiBevel::bstLowered);
        QCOMPARE(b.BevelWidth(), 1);
        QCOMPARE(b.BorderWidth(), 0);
        QCOMPARE(b.Color(), clBtnFace);
        QCOMPARE(b.ColorFixed(), true);
        QCOMPARE(b.ColorHighlight(), clBtnHighlight);
        QCOMPARE(b.ColorShadow(), clBtnShadow);
        QCOMPARE(b.Shape(), TktMultiBevel::bspRect);
        QCOMPARE(b.Transparent(), false);
        QVERIFY(b.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!b.autoFillBackground());
    }

    // With both BorderWidth and the inner bevel at nothing, only the one-pixel outer ring is
    // painted. The inside must stay in the parent's colour although Transparent is false. The scan
    // runs to 54 to cover five pixels beyond the frame as well.
    void defaultFrameIsOneLoweredRing()
    {
        Fixture f;
        const QImage img = f.image();
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 55; ++x) {
                QRgb want = parentColour.rgb();
                if (x < 50 && y < 50) {
                    // The right and bottom edges are tested first because they own the shared
                    // corners: (49, 0) and (0, 49) are highlight, and only (0, 0) is a shadow
                    // corner.
                    if (x == 49 || y == 49)
                        want = rgb(clBtnHighlight);
                    else if (x == 0 || y == 0)
                        want = rgb(clBtnShadow);
                }
                QCOMPARE(img.pixel(x, y), want);
            }
    }

    // A derived shade moves each channel by 64 and stops at 0 and 255. For (220, 212, 166) the
    // highlight is 284, 276, 230, cut to (255, 255, 230), and the shadow is (156, 148, 102).
    void derivedShades_data()
    {
        QTest::addColumn<TColor>("color");
        QTest::addColumn<TColor>("highlight");
        QTest::addColumn<TColor>("shadow");
        QTest::newRow("black") << clBlack << RGB(64, 64, 64) << RGB(0, 0, 0);
        QTest::newRow("window colour")
            << RGB(220, 212, 166) << RGB(255, 255, 230) << RGB(156, 148, 102);
        QTest::newRow("button face keeps the system's shades")
            << clBtnFace << clBtnHighlight << clBtnShadow;
        // The shades must equal what the two helpers give, not fixed numbers, so the row holds
        // whatever clInfoBk resolves to.
        QTest::newRow("other system colour resolved")
            << clInfoBk << LightenColor(clInfoBk) << DarkenColor(clInfoBk);
    }
    void derivedShades()
    {
        QFETCH(TColor, color);
        QFETCH(TColor, highlight);
        QFETCH(TColor, shadow);
        TktMultiBevel b;
        // Moves the shades off their constructor values first. Otherwise the button face row would
        // pass even if setColor did nothing, since a new frame already has clBtnHighlight and
        // clBtnShadow.
        b.setColor(RGB(1, 2, 3));
        b.setColor(color);
        QCOMPARE(b.ColorHighlight(), highlight);
        QCOMPARE(b.ColorShadow(), shadow);
        // Only the button face may yield a system colour as its highlight; every other row has to
        // end in a plain RGB value.
        QVERIFY(!isSystemColor(highlight) || color == clBtnFace);
    }

    // Each row: a preparation, one assignment through the property system, what it must leave.
    void propertyRules_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("BevelInner new") << true << "BevelInner" << QVariant("bstRaised")
                                        << QVariant(int(TktMultiBevel::bstRaised)) << true;
        QTest::newRow("BevelInner same") << true << "BevelInner" << QVariant("bstNone")
                                         << QVariant(int(TktMultiBevel::bstNone)) << false;
        // Enum properties are assigned by key name, as a form description would give them, and
        // compared by number. This works only while the enum is known to the meta-object system.
        QTest::newRow("BevelOuter by name") << true << "BevelOuter" << QVariant("bstRaised")
                                            << QVariant(int(TktMultiBevel::bstRaised)) << true;
        QTest::newRow("BevelOuter same") << true << "BevelOuter" << QVariant("bstLowered")
                                         << QVariant(int(TktMultiBevel::bstLowered)) << false;
        QTest::newRow("BevelWidth new")
            << true << "BevelWidth" << QVariant(4) << QVariant(4) << true;
        QTest::newRow("BevelWidth same")
            << true << "BevelWidth" << QVariant(1) << QVariant(1) << false;
        // The setter does not clamp: -5 is stored and read back as it is, so the painting code
        // must cope with any int.
        QTest::newRow("BevelWidth out of range kept")
            << true << "BevelWidth" << QVariant(-5) << QVariant(-5) << true;
        QTest::newRow("BorderWidth new")
            << true << "BorderWidth" << QVariant(3) << QVariant(3) << true;
        QTest::newRow("BorderWidth same")
            << true << "BorderWidth" << QVariant(0) << QVariant(0) << false;
        // Color is the exception among the setters: assigning the value it already has still
        // repaints, where the others skip it.
        QTest::newRow("Color same still repaints")
            << true << "Color" << QVariant(int(clBtnFace)) << QVariant(int(clBtnFace)) << true;
        QTest::newRow("Color new")
            << true << "Color" << QVariant(int(clBlack)) << QVariant(int(clBlack)) << true;
        QTest::newRow("ColorFixed same")
            << true << "ColorFixed" << QVariant(true) << QVariant(true) << false;
        QTest::newRow("ColorFixed off")
            << true << "ColorFixed" << QVariant(false) << QVariant(false) << true;
        // The assignment is dropped, yet setProperty still returns true, because that only says
        // the property exists and took the type. The drop shows in the stored value and the absent
        // repaint.
        QTest::newRow("ColorHighlight ignored while fixed")
            << true << "ColorHighlight" << QVariant(int(clRed)) << QVariant(int(clBtnHighlight))
            << false;
        QTest::newRow("ColorShadow ignored while fixed")
            << true << "ColorShadow" << QVariant(int(clRed)) << QVariant(int(clBtnShadow)) << false;
        QTest::newRow("ColorHighlight free")
            << false << "ColorHighlight" << QVariant(int(clRed)) << QVariant(int(clRed)) << true;
        QTest::newRow("ColorHighlight free same")
            << false << "ColorHighlight" << QVariant(int(clBtnHighlight))
            << QVariant(int(clBtnHighlight)) << false;
        QTest::newRow("ColorShadow free")
            << false << "ColorShadow" << QVariant(int(clRed)) << QVariant(int(clRed)) << true;
        QTest::newRow("Shape by name") << true << "Shape" << QVariant("bspTopLine")
                                       << QVariant(int(TktMultiBevel::bspTopLine)) << true;
        QTest::newRow("Shape same") << true << "Shape" << QVariant("bspRect")
                                    << QVariant(int(TktMultiBevel::bspRect)) << false;
        QTest::newRow("Transparent new")
            << true << "Transparent" << QVariant(true) << QVariant(true) << true;
        QTest::newRow("Transparent same")
            << true << "Transparent" << QVariant(false) << QVariant(false) << false;
    }
    void propertyRules()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QFETCH(bool, repaints);
        Fixture f;
        // Set before the frame is shown and the count begins, so that the repaint from switching
        // ColorFixed off is not taken for one caused by the property under test.
        f.bevel->setColorFixed(fixed);
        f.show();
        QVERIFY(f.bevel->setProperty(property.toLatin1(), value));
        // Enums, colours, widths and booleans all convert to int, so one comparison serves every
        // row.
        QCOMPARE(f.bevel->property(property.toLatin1()).toInt(), stored.toInt());
        // Only whether a paint came is checked, not how many, since Qt may merge several update
        // requests into one paint.
        QCOMPARE(f.paintsAfter() > 0, repaints);
    }

    // A new Color leaves free shades alone. Switching ColorFixed on derives them from the current
    // Color, 100 + 64 = 164 and 100 - 64 = 36, and overwrites the chosen ones for good: switching
    // it off again does not bring them back.
    void colorWhileFreeKeepsShades()
    {
        TktMultiBevel b;
        b.setColorFixed(false);
        b.setColorHighlight(light);
        b.setColorShadow(dark);
        b.setColor(RGB(100, 100, 100));
        QCOMPARE(b.ColorHighlight(), light);
        QCOMPARE(b.ColorShadow(), dark);
        b.setColorFixed(true);
        QCOMPARE(b.ColorHighlight(), RGB(164, 164, 164));
        QCOMPARE(b.ColorShadow(), RGB(36, 36, 36));
        b.setColorFixed(false);
        QCOMPARE(b.ColorHighlight(), RGB(164, 164, 164));
        QCOMPARE(b.ColorShadow(), RGB(36, 36, 36));
    }

    // Properties applied in declared order must have ColorFixed before the two shades, or the
    // shades are ignored; readingOrder shows the effect.
    void declaredInStoredOrder()
    {
        const QMetaObject& mo = TktMultiBevel::staticMetaObject;
        const char* order[] = { "BevelInner", "BevelOuter", "BevelWidth", "BorderWidth", "Color",
            "ColorFixed", "ColorHighlight", "ColorShadow", "Shape", "Transparent" };
        // indexOfProperty gives -1 for an unknown name, which is never greater than last, so a
        // missing property fails as well as a misplaced one. Inherited properties shift the
        // indexes, hence only their relative order is compared.
        int last = -1;
        for (const char* name : order) {
            const int index = mo.indexOfProperty(name);
            QVERIFY2(index > last, name);
            last = index;
        }
    }

    // A form description's entries applied in the order given, as the reader does.
    void readingOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<TColor>("highlight");
        QTest::addColumn<TColor>("shadow");
        const TColor c = RGB(220, 212, 166);
        QTest::newRow("stored order gives the stored shades")
            << QStringList { "Color", "ColorFixed", "ColorHighlight", "ColorShadow" } << light
            << dark;
        // Both shades arrive while ColorFixed is still true and are dropped. The later ColorFixed
        // = false then freezes the derived pair.
        QTest::newRow("shades before ColorFixed are dropped")
            << QStringList { "Color", "ColorHighlight", "ColorShadow", "ColorFixed" }
            << LightenColor(c) << DarkenColor(c);
        QTest::newRow("no ColorFixed entry: shades derived, stored ones ignored")
            << QStringList { "Color", "ColorHighlight", "ColorShadow" } << LightenColor(c)
            << DarkenColor(c);
    }
    void readingOrder()
    {
        QFETCH(QStringList, names);
        QFETCH(TColor, highlight);
        QFETCH(TColor, shadow);
        // Only a lookup table: the order of assignment comes from names, never from the hash.
        const QHash<QString, QVariant> stored { { "Color", int(RGB(220, 212, 166)) },
            { "ColorFixed", false }, { "ColorHighlight", int(light) },
            { "ColorShadow", int(dark) } };
        TktMultiBevel b;
        for (const QString& name : names)
            QVERIFY(b.setProperty(name.toLatin1(), stored.value(name)));
        QCOMPARE(b.ColorHighlight(), highlight);
        QCOMPARE(b.ColorShadow(), shadow);
    }

    // A line shape uses a strip 2 * BevelWidth + BorderWidth thick along its edge, here 2 * 2 + 2
    // = 6 columns over the full height. The other 44 columns must stay untouched.
    void leftLineColumnByColumn()
    {
        Fixture f(QSize(50, 233));
        f.freeShades();
        f.bevel->setShape(TktMultiBevel::bspLeftLine);
        f.bevel->setBevelWidth(2);
        f.bevel->setBorderWidth(2);
        f.bevel->setBevelInner(TktMultiBevel::bstRaised); // plays no part in line shapes
        const QImage img = f.image();
        for (int x = 0; x < 50; ++x)
            for (int y = 0; y < 233; ++y) {
                QRgb want = parentColour.rgb();
                if (x < 6) {
                    // The distance to the nearest strip edge, which is the number of the ring the
                    // pixel lies in. At (5, 0) it is 0 and x equals 5 - 0, so the corner is light;
                    // (1, 100) gives 1 and is dark; (2, 100) gives 2 and is the line.
                    const int ring = std::min({ x, y, 5 - x, 232 - y });
                    if (ring < 2)
                        want = (x == 5 - ring || y == 232 - ring) ? rgb(light) : rgb(dark);
                    else
                        want = rgb(band); // the line, x 2 and 3, from y 2 on
                }
                QCOMPARE(img.pixel(x, y), want);
            }
    }

    // The top-right and bottom-left corners belong to two sides at once, and which shade wins
    // depends on the shape: the first one for bottom and right, the second for top and left.
    void stripCorners_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("cornersInFirstShade");
        QTest::newRow("bottom") << int(TktMultiBevel::bspBottomLine) << true;
        QTest::newRow("right") << int(TktMultiBevel::bspRightLine) << true;
        QTest::newRow("top") << int(TktMultiBevel::bspTopLine) << false;
        QTest::newRow("left") << int(TktMultiBevel::bspLeftLine) << false;
    }
    void stripCorners()
    {
        QFETCH(int, shape);
        QFETCH(bool, cornersInFirstShade);
        Fixture f(QSize(30, 20));
        f.freeShades();
        f.bevel->setShape(TktMultiBevel::TBevelShape(shape));
        f.bevel->setBevelWidth(2);
        f.bevel->setBorderWidth(1); // s = 5
        QRect strip;
        switch (shape) {
        case TktMultiBevel::bspBottomLine:
            strip = QRect(0, 15, 30, 5);
            break;
        case TktMultiBevel::bspRightLine:
            strip = QRect(25, 0, 5, 20);
            break;
        case TktMultiBevel::bspTopLine:
            strip = QRect(0, 0, 30, 5);
            break;
        default:
            strip = QRect(0, 0, 5, 20);
            break;
        }
        const QImage img = f.image();
        const QRgb corner = cornersInFirstShade ? rgb(dark) : rgb(light); // lowered: dark first
        // One pass per bevel ring. QRect corners are inclusive, so for the bottom strip ring 0
        // ends at (29, 19) and ring 1 at (28, 18).
        for (int k = 0; k < 2; ++k) {
            const QRect ring = strip.adjusted(k, k, -k, -k);
            QCOMPARE(img.pixel(ring.topLeft()), rgb(dark));
            QCOMPARE(img.pixel(ring.topRight()), corner);
            QCOMPARE(img.pixel(ring.bottomLeft()), corner);
            QCOMPARE(img.pixel(ring.bottomRight()), rgb(light));
        }
    }

    // With BorderWidth 0 the line is still one pixel thick. The missing bevel keeps its room: the
    // line sits 3 pixels in from the bottom, at y 17, and runs from x 3 to 26.
    void bottomHairline()
    {
        Fixture f(QSize(30, 20));
        f.bevel->setColor(band);
        f.bevel->setShape(TktMultiBevel::bspBottomLine);
        f.bevel->setBevelOuter(TktMultiBevel::bstNone);
        f.bevel->setBevelWidth(3);
        const QImage img = f.image();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool line = y == 20 - 3 && x >= 3 && x <= 30 - 3 - 1;
                QCOMPARE(img.pixel(x, y), line ? rgb(band) : parentColour.rgb());
            }
    }

    // The strip is 2 * 1 + 3 = 5 rows. Row 3 is the last one inside the bevel at the top edge, and
    // row 17 is the middle of 16 to 18 at the bottom edge.
    void oddBorderLinePlaces()
    {
        Fixture f(QSize(30, 20));
        f.freeShades();
        f.bevel->setBorderWidth(3);
        f.bevel->setShape(TktMultiBevel::bspTopLine);
        QCOMPARE(f.image().pixel(10, 3), rgb(band));
        f.bevel->setShape(TktMultiBevel::bspBottomLine);
        QCOMPARE(f.image().pixel(10, 20 - 3), rgb(band));
    }

    void lineShapeParts_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("bevel");
        QTest::addColumn<bool>("showsLine");
        QTest::addColumn<bool>("showsBevel");
        QTest::newRow("both") << false << true << true << true;
        QTest::newRow("no bevel: the line only") << false << false << true << false;
        QTest::newRow("transparent: the bevel only") << true << true << false << true;
        QTest::newRow("transparent without bevel: nothing") << true << false << false << false;
    }
    void lineShapeParts()
    {
        QFETCH(bool, transparent);
        QFETCH(bool, bevel);
        QFETCH(bool, showsLine);
        QFETCH(bool, showsBevel);
        Fixture f(QSize(30, 20));
        f.freeShades();
        f.bevel->setShape(TktMultiBevel::bspTopLine);
        f.bevel->setBevelWidth(2);
        f.bevel->setBorderWidth(2); // line rows 2 and 3, bevel rows 0-1 and 4-5
        f.bevel->setTransparent(transparent);
        f.bevel->setBevelOuter(bevel ? TktMultiBevel::bstRaised : TktMultiBevel::bstNone);
        const QImage img = f.image();
        // Compared as a yes or no, so the rows that expect a part to be absent need not say what
        // shows instead.
        QCOMPARE(img.pixel(10, 2) == rgb(band), showsLine);
        QCOMPARE(img.pixel(10, 0) == rgb(light), showsBevel);
        QCOMPARE(img.pixel(10, 5) == rgb(dark), showsBevel);
        QCOMPARE(img.pixel(10, 6), parentColour.rgb());
    }

    void rectTransparentLeavesBand()
    {
        Fixture f(QSize(20, 20));
        f.freeShades();
        f.bevel->setBevelInner(TktMultiBevel::bstRaised);
        f.bevel->setBorderWidth(2);
        f.bevel->setTransparent(true);
        const QImage img = f.image();
        // From the left at mid-height, clear of the corners: the lowered outer ring, two band
        // pixels left to the parent, the raised inner ring, then the inside. The far side mirrors
        // this with the shades swapped, at x 19 and 16.
        const QRgb column[]
            = { rgb(dark), parentColour.rgb(), parentColour.rgb(), rgb(light), parentColour.rgb() };
        for (int x = 0; x < 5; ++x)
            QCOMPARE(img.pixel(x, 10), column[x]);
        QCOMPARE(img.pixel(19, 10), rgb(light));
        QCOMPARE(img.pixel(16, 10), rgb(dark));
    }

    void rectWithoutOuterBevel_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::newRow("band and bevel") << false;
        QTest::newRow("bevel only") << true;
    }
    // Unlike the line shapes, the rectangle keeps no room for a missing outer bevel: the band
    // starts at x 0 and the two inner rings follow at 3 and 4. On the right they lie at 16 and 15.
    void rectWithoutOuterBevel()
    {
        QFETCH(bool, transparent);
        Fixture f(QSize(20, 20));
        f.freeShades();
        f.bevel->setBevelOuter(TktMultiBevel::bstNone);
        f.bevel->setBorderWidth(3);
        f.bevel->setBevelInner(TktMultiBevel::bstRaised);
        f.bevel->setBevelWidth(2);
        f.bevel->setTransparent(transparent);
        const QImage img = f.image();
        const QRgb b = transparent ? parentColour.rgb() : rgb(band);
        const QRgb row[] = { b, b, b, rgb(light), rgb(light), parentColour.rgb() };
        for (int x = 0; x < 6; ++x)
            QCOMPARE(img.pixel(x, 10), row[x]);
        QCOMPARE(img.pixel(19 - 3, 10), rgb(dark));
        QCOMPARE(img.pixel(19 - 4, 10), rgb(dark));
        QCOMPARE(img.pixel(19, 10), b);
    }

    // Twice BevelWidth plus BorderWidth is far beyond an int here, and a loop over every ring
    // would run practically without end. Only that painting returns with a picture is checked,
    // once for the rectangle and once for a line shape; the colours are not.
    void hugeWidthsPaintAndEnd()
    {
        Fixture f(QSize(20, 20));
        f.bevel->setBevelWidth(INT_MAX);
        f.bevel->setBorderWidth(INT_MAX);
        f.bevel->setBevelInner(TktMultiBevel::bstRaised);
        QVERIFY(!f.image().isNull());
        f.bevel->setShape(TktMultiBevel::bspBottomLine);
        QVERIFY(!f.image().isNull());
    }
};

// Widgets need a full QApplication, which this macro creates before it runs the slots.
QTEST_MAIN(TstKtMBevel)
#include "tst_ktmbevel.moc"
