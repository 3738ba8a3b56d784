// TALStatusBar: panel places at any width, panel texts, its colour and its child controls.
#include "controls/ALStatusBar.h"

#include <QLabel>
#include <QTest>

namespace {

const TColor windowColour = RGB(220, 212, 166);

// The window's status bar: border 4, panels 200, 170, 151 and 60, the last taking the rest.
struct Fixture {
    TALStatusBar bar;
    // The bar has no parent and is not shown here: grab() renders a hidden widget too, so image()
    // needs no window on the screen.
    Fixture()
    {
        bar.resize(1097, 48);
        bar.setBorderWidth(4);
        bar.setPanelWidths({ 200, 170, 151, 60 });
        bar.setColor(windowColour);
    }
    QImage image() { return bar.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Counts the pixels inside r that differ from the window colour. The outermost ring is left
    // out, so a panel's sunken edge is not taken for text: rows 4 to 43 are scanned as 5 to 42.
    int inkIn(const QImage& img, const QRect& r) const
    {
        int n = 0;
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            for (int x = r.left() + 1; x < r.right(); ++x)
                n += img.pixel(x, y) != toQColor(windowColour).rgb();
        return n;
    }
};

} // namespace

class TstStatusBar : public QObject {
    Q_OBJECT
private slots:
    void panelPlaces_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lastWidth");
        // 521 is 200 + 170 + 151, so between the two borders the last panel gets 568 pixels here
        // and 771 in the next row.
        QTest::newRow("designed") << 1097 << 1097 - 4 - 521 - 4;
        QTest::newRow("wider") << 1300 << 1300 - 4 - 521 - 4;
        // The last panel would start at 525, past the bar's right edge at 400; its width must stop
        // at 0 and not go negative.
        QTest::newRow("narrower than the fixed panels") << 400 << 0;
    }
    void panelPlaces()
    {
        QFETCH(int, width);
        QFETCH(int, lastWidth);
        Fixture f;
        f.bar.resize(width, 48);
        QCOMPARE(f.bar.panelCount(), 4);
        // Each left is the one before plus that panel's set width: 4 + 200 = 204, + 170 = 374, +
        // 151 = 525.
        const int lefts[] = { 4, 204, 374, 525 };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.bar.panelRect(i).left(), lefts[i]);
            QCOMPARE(f.bar.panelRect(i).top(), 4);
            // 48 less a border of 4 above and below.
            QCOMPARE(f.bar.panelRect(i).height(), 40);
        }
        if (width > 600) {
            // The fixed panels keep their widths whatever the bar's width.
            QCOMPARE(f.bar.panelRect(0).width(), 198);
            // A fixed panel's rectangle is 2 pixels narrower than its set width, 168 for 170,
            // while the next panel still starts at the full step.
            QCOMPARE(f.bar.panelRect(1).width(), 168);
            QCOMPARE(f.bar.panelRect(2).width(), 149);
        }
        QCOMPARE(f.bar.panelRect(3).left(), 525);
        QCOMPARE(f.bar.panelRect(3).width(), lastWidth);
        // Index 4 is one past the last panel and gives an invalid rectangle.
        QVERIFY(!f.bar.panelRect(4).isValid());
    }

    void colourAndTexts()
    {
        Fixture f;
        QCOMPARE(f.bar.Color(), windowColour);
        QImage img = f.image();
        QCOMPARE(img.pixel(1, 1), toQColor(windowColour).rgb());
        QCOMPARE(img.pixel(4, 4), toQColor(clBtnShadow).rgb()); // a panel's sunken edge
        QCOMPARE(f.inkIn(img, f.bar.panelRect(2)), 0);
        f.bar.setPanelText(2, QStringLiteral(" 14:07:45"));
        QCOMPARE(f.bar.panelText(2), QStringLiteral(" 14:07:45"));
        img = f.image();
        // A lower bound only, since the exact number of pixels depends on the font; the
        // neighbouring panel must stay without ink.
        QVERIFY(f.inkIn(img, f.bar.panelRect(2)) > 20);
        QCOMPARE(f.inkIn(img, f.bar.panelRect(1)), 0);
        f.bar.setPanelText(7, QStringLiteral("nowhere"));
        // Indexes outside the list, above or below, are ignored, and reading such a panel gives an
        // empty string.
        f.bar.setPanelText(-1, QStringLiteral("nowhere"));
        QCOMPARE(f.bar.panelText(7), QString());
    }

    void textsKeepTheirPanelsWhenWidthsChange()
    {
        Fixture f;
        f.bar.setPanelText(1, QStringLiteral("  03/05/2024"));
        // Setting the widths again, even the same ones, must not clear the texts.
        f.bar.setPanelWidths({ 200, 170, 151, 60 });
        QCOMPARE(f.bar.panelText(1), QStringLiteral("  03/05/2024"));
    }

    void hostsChildControls()
    {
        QWidget window;
        window.resize(600, 100);
        auto* bar = new TALStatusBar(&window);
        bar->setGeometry(0, 52, 600, 48);
        bar->setColor(windowColour);
        auto* day = new QLabel(QStringLiteral("Wednesday"), bar);
        day->setGeometry(4, 4, 131, 30);
        day->setAutoFillBackground(true);
        QPalette pal = day->palette();
        pal.setColor(QPalette::Window, Qt::magenta);
        day->setPalette(pal);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(day->parentWidget(), bar);
        // The label's 4 plus the bar's top of 52 gives 56, so the border adds no further offset to
        // a child.
        QCOMPARE(day->mapTo(&window, QPoint(0, 0)), QPoint(4, 56));
        const QImage img = bar->grab().toImage();
        // Near the right edge of the label, which covers columns 4 to 134, and clear of its text
        // at the left.
        QCOMPARE(QColor(img.pixel(130, 30)), QColor(Qt::magenta));
        bar->hide();
        QVERIFY(!day->isVisible());
        bar->show();
        // The label was hidden only through its parent, so showing the bar is enough to bring it
        // back.
        QVERIFY(day->isVisible());
    }

    void propertiesByName()
    {
        TALStatusBar bar;
        QCOMPARE(bar.Color(), clBtnFace);
        // setProperty() returns true only for a property declared in the class; an unknown name
        // would become a dynamic property and return false.
        QVERIFY(bar.setProperty("Color", int(clSilver)));
        QCOMPARE(bar.Color(), clSilver);
        QVERIFY(bar.setProperty("BorderWidth", 4));
        QCOMPARE(bar.clientOrigin(), QPoint(4, 4));
    }
};

QTEST_MAIN(TstStatusBar)
#include "tst_statusbar.moc"
