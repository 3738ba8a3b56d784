// TGradLabel: constructor values, assignment rules, the gradient table and bands, and the
// shadow, outline and textured text composed over a busy parent.
#include "controls/Gradlabl.h"
#include "platform/paint/Raster.h"

#include <QPainter>
#include <QTest>

#include "PaintCounter.h"

namespace {

// A parent whose every pixel differs, so any change outside the glyphs shows.
QImage pattern(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, ((x ^ y) * 5) & 255));
    return img;
}

struct Parent : QWidget {
    QImage background = pattern(QSize(200, 100));
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, background); }
};

struct Fixture {
    Parent parent;
    TGradLabel* label;
    PaintCounter* counter = nullptr;
    Fixture()
    {
        parent.resize(200, 100);
        label = new TGradLabel(&parent);
        label->move(10, 5);
        label->resize(150, 80);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(30);
        f.setBold(true);
        label->setFont(f);
        label->setFontColor(clRed);
        label->setCaption(QStringLiteral("HoW"));
        counter = new PaintCounter(label);
        counter->setParent(label);
    }
    void show() { QVERIFY(counter->showAndReset(&parent)); }
    int paintsAfter() { return counter->paintsAfter(); }
    QImage image() { return parent.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The glyph mask of the label's caption, black on white, as the label rasterises it.
    QImage mask() const
    {
        QFont f = label->font();
        f.setStyleStrategy(QFont::NoAntialias);
        return Raster::TextMask(f, label->Caption());
    }
    // Whether the caption's glyph covers parent pixel (x, y) when drawn at label (1 + dx, 1 + dy).
    bool glyph(const QImage& m, int x, int y, int dx = 0, int dy = 0) const
    {
        const int mx = x - label->x() - 1 - dx, my = y - label->y() - 1 - dy;
        return m.rect().contains(mx, my) && m.pixel(mx, my) == 0xFF000000u;
    }
};

QRgb rgb(TColor c)
{
    return toQColor(c).rgb();
}

} // namespace

class TstGradLabel : public QObject {
    Q_OBJECT
private slots:
    void constructorValues()
    {
        TGradLabel l;
        QCOMPARE(l.size(), QSize(120, 60));
        QCOMPARE(l.BorderColor(), clNavy);
        QCOMPARE(l.StarTColor(), clMaroon);
        QCOMPARE(l.EndColor(), clGreen);
        QCOMPARE(l.TxType(), TGradLabel::TyGradient);
        QCOMPARE(l.Shadow(), false);
        QCOMPARE(l.ShadowColor(), clBtnShadow);
        QCOMPARE(l.ShadowDeep(), 3);
        QCOMPARE(l.Border(), false);
        QCOMPARE(l.GradientSteps(), 255);
        QVERIFY(l.Texture().isNull());
        QCOMPARE(l.font().family(), QStringLiteral("Arial"));
        QCOMPARE(l.font().pixelSize(), 35);
        QVERIFY(l.font().bold());
        QVERIFY(l.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(!l.autoFillBackground());
    }

    void gradientTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<TColor>("entry");
        QTest::newRow("0") << 0 << RGB(128, 0, 0);
        QTest::newRow("1") << 1 << RGB(127, 1, 0);
        QTest::newRow("127") << 127 << RGB(64, 64, 0);
        QTest::newRow("254") << 254 << RGB(0, 128, 0);
        QTest::newRow("255 one step beyond") << 255 << RGB(0xFF & -1, 129, 0);
    }
    void gradientTable()
    {
        QFETCH(int, index);
        QFETCH(TColor, entry);
        TGradLabel l;
        QCOMPARE(l.GradientTable()[index], entry);
    }

    void bandsAt120()
    {
        TGradLabel l;
        QImage img(120, 3, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        l.DrawGradient(p, 120, 3);
        p.end();
        QCOMPARE(img.pixel(0, 1), rgb(l.GradientTable()[1]));
        QCOMPARE(img.pixel(119, 1), rgb(l.GradientTable()[253]));
        // Every column shows the band whose span, rounded as MulDiv rounds, holds it.
        auto start = [](int i) { return (i * 120 * 2 + 255) / 510; };
        for (int x = 0; x < 120; ++x) {
            int band = 0;
            while (!(start(band) <= x && x < start(band + 1)))
                ++band;
            QCOMPARE(img.pixel(x, 0), rgb(l.GradientTable()[band]));
            QCOMPARE(img.pixel(x, 2), rgb(l.GradientTable()[band]));
        }
    }

    void emptyTextureGivesBlackGlyphs()
    {
        Fixture f;
        f.label->setTxType(TGradLabel::TyBitmap);
        const QImage img = f.image();
        const QImage m = f.mask();
        int black = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const bool g = f.glyph(m, x, y);
                black += g;
                QCOMPARE(img.pixel(x, y), g ? 0xFF000000u : f.parent.background.pixel(x, y));
            }
        QVERIFY(black > 50);
    }

    void textureShowsThroughGlyphsOnly()
    {
        Fixture f;
        f.label->setTxType(TGradLabel::TyBitmap);
        // A texture as big as the text box, so each glyph pixel shows its own texture pixel.
        const QImage m = f.mask();
        const QImage texture = pattern(m.size()).mirrored(true, true);
        f.label->setTexture(texture);
        const QImage img = f.image();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb want = f.glyph(m, x, y)
                    ? texture.pixel(x - f.label->x() - 1, y - f.label->y() - 1)
                    : f.parent.background.pixel(x, y);
                QCOMPARE(img.pixel(x, y), want);
            }
    }

    void gradientFillsGlyphsOnly()
    {
        Fixture f;
        const QImage img = f.image();
        const QImage m = f.mask();
        QSet<QRgb> entries;
        for (TColor c : f.label->GradientTable())
            entries.insert(rgb(c));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                if (f.glyph(m, x, y))
                    QVERIFY(entries.contains(img.pixel(x, y)));
                else
                    QCOMPARE(img.pixel(x, y), f.parent.background.pixel(x, y));
            }
        // Left to right: along every row the entries never go back towards the start.
        QHash<QRgb, int> index;
        for (int i = 0; i < 255; ++i)
            index.insert(rgb(f.label->GradientTable()[i]), i);
        int rowsSeen = 0;
        for (int y = 0; y < 100; ++y) {
            int last = -1;
            for (int x = 0; x < 200; ++x)
                if (f.glyph(m, x, y)) {
                    const int i = index.value(img.pixel(x, y), -1);
                    QVERIFY(i >= last);
                    last = i;
                }
            rowsSeen += last >= 0;
        }
        QVERIFY(rowsSeen > 10);
    }

    void shadowAndOutline_data()
    {
        QTest::addColumn<int>("deep");
        QTest::newRow("deep 3") << 3;
        QTest::newRow("deep 0 lies under the text") << 0;
    }
    void shadowAndOutline()
    {
        QFETCH(int, deep);
        Fixture f;
        f.label->setTxType(TGradLabel::TyOutline);
        f.label->setBorderColor(clBlue);
        f.label->setShadow(true);
        f.label->setShadowColor(clLime);
        f.label->setShadowDeep(deep);
        const QImage img = f.image();
        const QImage m = f.mask();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                QRgb want = f.parent.background.pixel(x, y);
                if (f.glyph(m, x, y, deep, deep)) want = rgb(clLime);
                if (f.glyph(m, x, y, 1, 1) || f.glyph(m, x, y, -1, 1) || f.glyph(m, x, y, -1, -1)
                    || f.glyph(m, x, y, 1, -1))
                    want = rgb(clBlue);
                if (f.glyph(m, x, y)) want = rgb(clRed);
                QCOMPARE(img.pixel(x, y), want);
            }
    }

    void emptyCaptionDrawsNothing()
    {
        Fixture f;
        f.label->setCaption(QString());
        QCOMPARE(f.image(), f.parent.background);
    }

    void lineBreakDrawsOneLine()
    {
        Fixture f;
        f.label->setTxType(TGradLabel::TyOutline);
        f.label->setCaption(QStringLiteral("Ho\nW"));
        const QImage broken = f.image();
        f.label->setCaption(QStringLiteral("HoW"));
        QCOMPARE(broken, f.image());
    }

    void textureIsCopied()
    {
        TGradLabel l;
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        l.setTexture(img);
        img.fill(Qt::blue);
        QCOMPARE(l.Texture().pixel(0, 0), qRgb(255, 0, 0));
    }

    // prepare: a few assignments before showing; then one assignment by name.
    void propertyRules_data()
    {
        QTest::addColumn<QVariantList>("prepare");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("repaints");
        const QVariantList none;
        const QVariantList shadowOn { "Shadow", true };
        const QVariantList outline { "TxType", "TyOutline" };
        QTest::newRow("ShadowDeep 10 ignored")
            << none << "ShadowDeep" << QVariant(10) << QVariant(3) << false;
        QTest::newRow("ShadowDeep 1000 ignored")
            << shadowOn << "ShadowDeep" << QVariant(1000) << QVariant(3) << false;
        QTest::newRow("ShadowDeep -1 ignored")
            << shadowOn << "ShadowDeep" << QVariant(-1) << QVariant(3) << false;
        QTest::newRow("ShadowDeep 9 with shadow")
            << shadowOn << "ShadowDeep" << QVariant(9) << QVariant(9) << true;
        QTest::newRow("ShadowDeep 9 without shadow")
            << none << "ShadowDeep" << QVariant(9) << QVariant(9) << false;
        QTest::newRow("ShadowColor without shadow")
            << none << "ShadowColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << false;
        QTest::newRow("ShadowColor with shadow")
            << shadowOn << "ShadowColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << true;
        QTest::newRow("ShadowColor same") << shadowOn << "ShadowColor" << QVariant(int(clBtnShadow))
                                          << QVariant(int(clBtnShadow)) << false;
        QTest::newRow("Shadow on") << none << "Shadow" << QVariant(true) << QVariant(true) << true;
        QTest::newRow("Shadow same")
            << none << "Shadow" << QVariant(false) << QVariant(false) << false;
        QTest::newRow("Border on in gradient mode still repaints")
            << none << "Border" << QVariant(true) << QVariant(true) << true;
        QTest::newRow("Border same")
            << none << "Border" << QVariant(false) << QVariant(false) << false;
        QTest::newRow("BorderColor in gradient mode")
            << none << "BorderColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << false;
        QTest::newRow("BorderColor in outline mode")
            << outline << "BorderColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << true;
        QTest::newRow("StarTColor in gradient mode")
            << none << "StarTColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << true;
        QTest::newRow("StarTColor in outline mode")
            << outline << "StarTColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << false;
        QTest::newRow("EndColor in outline mode")
            << outline << "EndColor" << QVariant(int(clRed)) << QVariant(int(clRed)) << false;
        QTest::newRow("EndColor same")
            << none << "EndColor" << QVariant(int(clGreen)) << QVariant(int(clGreen)) << false;
        QTest::newRow("TxType by name") << none << "TxType" << QVariant("TyBitmap")
                                        << QVariant(int(TGradLabel::TyBitmap)) << true;
        QTest::newRow("TxType same") << none << "TxType" << QVariant("TyGradient")
                                     << QVariant(int(TGradLabel::TyGradient)) << false;
        QTest::newRow("Caption same")
            << none << "Caption" << QVariant("HoW") << QVariant("HoW") << false;
    }
    void propertyRules()
    {
        QFETCH(QVariantList, prepare);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QFETCH(bool, repaints);
        Fixture f;
        for (int i = 0; i + 1 < prepare.size(); i += 2)
            QVERIFY(f.label->setProperty(prepare.at(i).toString().toLatin1(), prepare.at(i + 1)));
        f.show();
        QVERIFY(f.label->setProperty(property.toLatin1(), value));
        const QVariant now = f.label->property(property.toLatin1());
        if (stored.typeId() == QMetaType::QString)
            QCOMPARE(now.toString(), stored.toString());
        else
            QCOMPARE(now.toInt(), stored.toInt());
        QCOMPARE(f.paintsAfter() > 0, repaints);
    }

    void textureAssignmentAlwaysRepaints()
    {
        Fixture f;
        f.show();
        f.label->setTexture(QImage());
        QVERIFY(f.paintsAfter() > 0);
    }

    void colourChangedInOutlineModeShowsLater()
    {
        TGradLabel l;
        l.setTxType(TGradLabel::TyOutline);
        l.setStarTColor(clBlue);
        QCOMPARE(l.GradientTable()[0], clMaroon); // not rebuilt in outline mode
        l.setTxType(TGradLabel::TyGradient);
        QCOMPARE(l.GradientTable()[0], clBlue);
        QCOMPARE(l.GradientTable()[254], clGreen);
    }
};

QTEST_MAIN(TstGradLabel)
#include "tst_gradlabel.moc"
