// TColorButton's properties and its pixels: shades, bevel, focus rectangle, picture, caption.
#include "controls/ColorButton.h"
#include "platform/paint/Frame3D.h"
#include "platform/paint/TextDraw.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

using B = TColorButton;

// Used for the button, the reference glyphs and the width measurements alike, so expected and
// drawn text share the same metrics.
QFont captionFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps the line height independent of the screen's DPI, which a point size would
    // not.
    f.setPixelSize(11); // a 13-pixel line
    return f;
}

// Goes through toQColor() so that system colours such as clBtnShadow can be compared with image
// pixels too.
QRgb rgbOf(TColor c)
{
    return toQColor(c).rgb();
}

// Counts the paints a widget gets; repaint() paints before the setter returns.
class PaintCounter : public QObject {
public:
    // Attach it after the widget has been shown, or the first paints are counted as well.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++count;
        // Returning false passes the event on, so the widget still paints while being counted.
        return false;
    }
};

// A shown top-level button with the window colour.
struct Shown {
    Shown()
    {
        button.setFont(captionFont());
        button.setColor(RGB(220, 212, 166));
        button.setFontColor(clBlack);
        button.show();
        // Waits for the window to be exposed, so the first paint does not fall into a test's
        // count.
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(&button);
    }
    // Pending events are handled first, then the widget is drawn afresh. grab() itself causes a
    // paint event, so read a PaintCounter before calling this. RGB32 makes each pixel opaque and
    // directly comparable with qRgb().
    QImage image()
    {
        QApplication::processEvents();
        return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    TColorButton button;
};

QImage solid(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The pixels of a colour.
QSet<QPoint> pixelsOf(const QImage& img, QRgb c)
{
    QSet<QPoint> s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c) s.insert(QPoint(x, y));
    return s;
}

// An empty set gives a null rectangle. The bounds alone do not show that the area is filled, so
// callers that need this also compare the number of pixels.
QRect boundsOf(const QSet<QPoint>& s)
{
    QRect r;
    for (const QPoint& p : s)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// The glyphs of a one-line caption drawn at (0, 0): its ink relative to the line's top left.
QSet<QPoint> glyphs(const QString& shown)
{
    // Black on white, and only pure black is kept, so the set holds the exact ink without any
    // blended pixels.
    QImage img = solid(300, 40, Qt::white);
    QPainter p(&img);
    p.setFont(captionFont());
    p.setPen(Qt::black);
    QRect r(0, 0, 300, 40);
    // DT_NOPREFIX prints an ampersand as it stands, so the string passed in must be the text as
    // shown, not the caption with its mnemonic mark.
    TextDraw::DrawText(p, shown, r, TextDraw::DT_SINGLELINE | TextDraw::DT_NOPREFIX);
    p.end();
    return pixelsOf(img, qRgb(0, 0, 0));
}

int advance(const QString& s)
{
    return QFontMetrics(captionFont()).horizontalAdvance(s);
}

} // namespace

// Most pixel tests use a 75 x 25 button in face colour (220, 212, 166), with light shade (255,
// 255, 230) and dark shade (156, 148, 102).
class TstColorButtonPaint : public QObject {
    Q_OBJECT
private slots:
    void constructorValues();
    void propertiesByName();
    void assignmentRules_data();
    void assignmentRules();
    void colourAlwaysDerivesShadesAndRepaints();
    void shadesOfTheWindowColour();
    void shadesBeforeAndAfterLoading();
    void valueOnlyWhenLatching();
    void valueOnADisabledLatchingButtonDoesNotLast();
    void loadedStartsUpWhateverValueSaid();
    void bevelFacing_data();
    void bevelFacing();
    void focusRectangle_data();
    void focusRectangle();
    void autoSizeAndStretch();
    void autoSizeWithoutPictureKeepsTheSize();
    void picturePlacement_data();
    void picturePlacement();
    void pictureAssignmentCopies();
    void captionPlacement_data();
    void captionPlacement();
    void captionLook_data();
    void captionLook();
};

void TstColorButtonPaint::constructorValues()
{
    // Neither shown nor loaded, so these are the bare constructor values; the two shades are still
    // system colours here.
    TColorButton b;
    QCOMPARE(b.size(), QSize(75, 25));
    QCOMPARE(b.Alignment(), B::alMiddleCenter);
    QCOMPARE(b.BevelStyle(), B::bbRaised);
    QCOMPARE(b.BevelSize(), 2);
    QCOMPARE(b.Spacing(), 2);
    QCOMPARE(
        b.Style(), B::TButtonStyle(B::bsCenter | B::bsShowFocus | B::bsSpeedKey | B::bsMultiLine));
    QCOMPARE(b.FontStyle(), B::fnNormal);
    QCOMPARE(b.Color(), clBtnFace);
    QCOMPARE(b.DarkColor(), clBtnShadow);
    QCOMPARE(b.LightColor(), clBtnHighlight);
    QVERIFY(!b.Picture()->hasGraphic());
    QVERIFY(!b.Value());
    QVERIFY(b.TabStop());
    QCOMPARE(b.focusPolicy(), Qt::TabFocus);
}

void TstColorButtonPaint::propertiesByName()
{
    TColorButton b;
    // Enum values are given by key name through Qt's property system. setProperty() returns false
    // for an undeclared property or a value it can't convert, hence the QVERIFY around each call.
    QVERIFY(b.setProperty("BevelStyle", "bbLowered"));
    QCOMPARE(b.BevelStyle(), B::bbLowered);
    // The string replaces the whole set of flags: bsSpeedKey and bsMultiLine from the constructor
    // are gone afterwards.
    QVERIFY(b.setProperty("Style", "bsCenter|bsShowFocus"));
    QCOMPARE(b.Style(), B::TButtonStyle(B::bsCenter | B::bsShowFocus));
    QVERIFY(b.setProperty("Color", int(RGB(1, 2, 3))));
    QCOMPARE(b.Color(), RGB(1, 2, 3));
    QVERIFY(b.setProperty("Alignment", "alBottomRight"));
    QCOMPARE(b.Alignment(), B::alBottomRight);
    QVERIFY(b.setProperty("FontStyle", "fnLowered"));
    QCOMPARE(b.FontStyle(), B::fnLowered);
    QVERIFY(b.setProperty("BevelSize", 5));
    QVERIFY(b.setProperty("Caption", QStringLiteral("&Date")));
    QVERIFY(b.setProperty("TabStop", false));
    // TabStop drives the focus policy: false turns Qt::TabFocus into Qt::NoFocus.
    QCOMPARE(b.focusPolicy(), Qt::NoFocus);
    QCOMPARE(b.property("BevelSize").toInt(), 5);
    QCOMPARE(b.property("Caption").toString(), QStringLiteral("&Date"));
}

void TstColorButtonPaint::assignmentRules_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("repaints");
    // The clamped value is what counts as a change: 0 becomes 1, which differs from the default 2,
    // so it repaints.
    QTest::newRow("BevelSize 0 is 1")
        << QByteArray("BevelSize") << QVariant(0) << QVariant(1) << true;
    QTest::newRow("BevelSize -4 is 1")
        << QByteArray("BevelSize") << QVariant(-4) << QVariant(1) << true;
    QTest::newRow("BevelSize same")
        << QByteArray("BevelSize") << QVariant(2) << QVariant(2) << false;
    // The lower limit here is 0, while BevelSize stops at 1.
    QTest::newRow("Spacing -5 is 0")
        << QByteArray("Spacing") << QVariant(-5) << QVariant(0) << true;
    QTest::newRow("Spacing same") << QByteArray("Spacing") << QVariant(2) << QVariant(2) << false;
    QTest::newRow("Alignment differs") << QByteArray("Alignment") << QVariant(int(B::alTopLeft))
                                       << QVariant(int(B::alTopLeft)) << true;
    QTest::newRow("Alignment same") << QByteArray("Alignment") << QVariant(int(B::alMiddleCenter))
                                    << QVariant(int(B::alMiddleCenter)) << false;
    QTest::newRow("BevelStyle same") << QByteArray("BevelStyle") << QVariant(int(B::bbRaised))
                                     << QVariant(int(B::bbRaised)) << false;
    QTest::newRow("FontStyle differs") << QByteArray("FontStyle") << QVariant(int(B::fnRaised))
                                       << QVariant(int(B::fnRaised)) << true;
    QTest::newRow("Caption differs") << QByteArray("Caption") << QVariant(QStringLiteral("x"))
                                     << QVariant(QStringLiteral("x")) << true;
    QTest::newRow("Caption same") << QByteArray("Caption") << QVariant(QString())
                                  << QVariant(QString()) << false;
}

void TstColorButtonPaint::assignmentRules()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);
    QFETCH(bool, repaints);
    Shown s;
    PaintCounter paints(&s.button);
    QVERIFY(s.button.setProperty(name.constData(), value));
    // Read straight after the setter with no event processing between, so a paint merely scheduled
    // by update() would not be counted and the row would fail.
    QCOMPARE(paints.count, repaints ? 1 : 0);
    const QVariant now = s.button.property(name.constData());
    // Enum and integer properties are compared as numbers; a string such as "x" would turn into 0
    // and match any other text, so strings go separately.
    if (stored.typeId() == QMetaType::QString)
        QCOMPARE(now.toString(), stored.toString());
    else
        QCOMPARE(now.toInt(), stored.toInt());
}

void TstColorButtonPaint::colourAlwaysDerivesShadesAndRepaints()
{
    Shown s;
    PaintCounter paints(&s.button);
    // Shown has already set this very colour, so both calls assign an unchanged value and must
    // still paint, unlike the setters in assignmentRules().
    s.button.setColor(RGB(220, 212, 166));
    QCOMPARE(paints.count, 1);
    s.button.setColor(RGB(220, 212, 166));
    QCOMPARE(paints.count, 2);
}

void TstColorButtonPaint::shadesOfTheWindowColour()
{
    Shown s;
    // Each channel is 64 higher, capped at 255: 220 and 212 become 255, 166 becomes 230. The dark
    // shade is 64 lower: 156, 148, 102.
    QCOMPARE(s.button.LightColor(), RGB(255, 255, 230));
    QCOMPARE(s.button.DarkColor(), RGB(156, 148, 102));
    const QImage img = s.image();
    QCOMPARE(img.pixel(0, 0), qRgb(255, 255, 230));
    QCOMPARE(img.pixel(74, 24), qRgb(156, 148, 102));
    QCOMPARE(img.pixel(10, 10), qRgb(220, 212, 166));
}

void TstColorButtonPaint::shadesBeforeAndAfterLoading()
{
    TColorButton b;
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QImage img = b.grab().toImage();
    // Before Loaded() the bevel is painted in the system shades from the constructor, although the
    // button is already on screen.
    QCOMPARE(img.pixel(0, 0), rgbOf(clBtnHighlight));
    QCOMPARE(img.pixel(74, 0), rgbOf(clBtnShadow));
    // Loaded() derives the shades from Color, which replaces the system colours with plain ones.
    b.Loaded();
    QCOMPARE(b.LightColor(), LightenColor(clBtnFace));
    QCOMPARE(b.DarkColor(), DarkenColor(clBtnFace));
    QVERIFY(!isSystemColor(b.LightColor()));
    img = b.grab().toImage();
    QCOMPARE(img.pixel(0, 0), rgbOf(LightenColor(clBtnFace)));
    QCOMPARE(img.pixel(74, 0), rgbOf(DarkenColor(clBtnFace)));
}

void TstColorButtonPaint::valueOnlyWhenLatching()
{
    Shown s;
    PaintCounter paints(&s.button);
    s.button.setValue(true);
    // Without bsMultiState the assignment is dropped and nothing is painted.
    QVERIFY(!s.button.Value());
    QCOMPARE(paints.count, 0);
    s.button.setStyle(s.button.Style() | B::bsMultiState);
    s.button.setValue(true);
    QVERIFY(s.button.Value());
    // One paint comes from setStyle() and one from setValue(); the ignored call above added none.
    QCOMPARE(paints.count, 2);
    s.button.setValue(false);
    QVERIFY(!s.button.Value());
}

void TstColorButtonPaint::valueOnADisabledLatchingButtonDoesNotLast()
{
    Shown s;
    s.button.setStyle(s.button.Style() | B::bsMultiState);
    s.button.setEnabled(false);
    // Setting the value must not bring a disabled button out of bsDisabled, even when it latches.
    s.button.setValue(true);
    QVERIFY(!s.button.Value());
    QCOMPARE(s.button.ButtonState(), B::bsDisabled);
}

void TstColorButtonPaint::loadedStartsUpWhateverValueSaid()
{
    TColorButton b;
    // Style comes before Value because a button without bsMultiState ignores Value. The check
    // before Loaded() proves that it was down, so the later reset means something.
    b.setProperty("Style", "bsMultiState");
    b.setProperty("Value", true);
    QVERIFY(b.Value());
    b.Loaded();
    QVERIFY(!b.Value());
    QCOMPARE(b.ButtonState(), B::bsUp);
    // Loaded() starts a button up only if it is enabled; a disabled one stays disabled.
    TColorButton off;
    off.setEnabled(false);
    off.Loaded();
    QCOMPARE(off.ButtonState(), B::bsDisabled);
}

void TstColorButtonPaint::bevelFacing_data()
{
    QTest::addColumn<int>("bevel");
    QTest::addColumn<int>("state"); // 0 up, 1 down, 2 disabled
    QTest::addColumn<bool>("sunken");
    // Being down flips the facing of either bevel, while disabled looks the same as up.
    QTest::newRow("raised up") << int(B::bbRaised) << 0 << false;
    QTest::newRow("raised down") << int(B::bbRaised) << 1 << true;
    QTest::newRow("raised disabled") << int(B::bbRaised) << 2 << false;
    QTest::newRow("lowered up") << int(B::bbLowered) << 0 << true;
    QTest::newRow("lowered down") << int(B::bbLowered) << 1 << false;
    QTest::newRow("lowered disabled") << int(B::bbLowered) << 2 << true;
}

void TstColorButtonPaint::bevelFacing()
{
    QFETCH(int, bevel);
    QFETCH(int, state);
    QFETCH(bool, sunken);
    Shown s;
    s.button.setBevelStyle(B::TButtonBevel(bevel));
    // Needed for state 1, since setValue() has no effect on a button that does not latch. It is
    // set for each row so that the rows differ only in bevel and state.
    s.button.setStyle(s.button.Style() | B::bsMultiState);
    if (state == 1) s.button.setValue(true);
    if (state == 2) s.button.setEnabled(false);
    const QImage img = s.image();
    const QRgb light = qRgb(255, 255, 230), dark = qRgb(156, 148, 102);
    const QRgb first = sunken ? dark : light, second = sunken ? light : dark;
    // Two rings: top-left in the first colour, right column and bottom row whole in the second.
    for (int i = 0; i < 2; ++i) {
        // Ring i lies i pixels in from the edge. For i = 1 the top left is (1, 1), the top right
        // (73, 1) and the bottom left (1, 23); the last two corners belong to the second colour.
        QCOMPARE(img.pixel(i, i), first);
        QCOMPARE(img.pixel(30, i), first);
        QCOMPARE(img.pixel(i, 12), first);
        QCOMPARE(img.pixel(74 - i, i), second);
        QCOMPARE(img.pixel(i, 24 - i), second);
        QCOMPARE(img.pixel(74 - i, 12), second);
        QCOMPARE(img.pixel(30, 24 - i), second);
    }
    // The first pixel inside the bevel of 2, so a third ring would be caught here.
    QCOMPARE(img.pixel(2, 2), qRgb(220, 212, 166));
}

void TstColorButtonPaint::focusRectangle_data()
{
    QTest::addColumn<int>("bevel");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("stretchedPicture");
    QTest::addColumn<QRect>("dotted"); // empty: none shows
    // The inset is bevel + spacing - 1, with bbNone counting as 0. Spacing 0 gives 2 + 0 - 1 = 1,
    // hence (1, 1, 73, 23). The defaults give 3, which is hidden unless a stretched picture is
    // shown, as in the last row.
    QTest::newRow("defaults: none") << int(B::bbRaised) << 2 << false << QRect();
    QTest::newRow("spacing 1: under the fill") << int(B::bbRaised) << 1 << false << QRect();
    QTest::newRow("spacing 0: innermost bevel line")
        << int(B::bbRaised) << 0 << false << QRect(1, 1, 73, 23);
    QTest::newRow("no bevel, spacing 1") << int(B::bbNone) << 1 << false << QRect(0, 0, 75, 25);
    QTest::newRow("no bevel, spacing 2") << int(B::bbNone) << 2 << false << QRect(1, 1, 73, 23);
    QTest::newRow("no bevel, spacing 3: under the fill") << int(B::bbNone) << 3 << false << QRect();
    QTest::newRow("stretched picture: one pixel outside")
        << int(B::bbRaised) << 2 << true << QRect(3, 3, 69, 19);
}

void TstColorButtonPaint::focusRectangle()
{
    QFETCH(int, bevel);
    QFETCH(int, spacing);
    QFETCH(bool, stretchedPicture);
    QFETCH(QRect, dotted);
    QWidget window;
    window.resize(120, 60);
    auto* b = new TColorButton(&window);
    b->setColor(RGB(220, 212, 166));
    b->setBevelStyle(B::TButtonBevel(bevel));
    b->setSpacing(spacing);
    if (stretchedPicture) {
        // May go out of scope after this block, because the button keeps its own copy.
        TPicture pic(solid(8, 8, Qt::blue));
        b->setPicture(&pic);
        b->setStyle(b->Style() | B::bsStretch);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // setFocus() gives a widget the focus only in an active window, so this wait is checked here
    // rather than ignored.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    b->setFocus();
    QVERIFY(b->HasFocus());
    const QImage focused = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    b->clearFocus();
    QVERIFY(!b->HasFocus());
    // Same button, same settings, so the two images may differ in the focus rectangle alone. An
    // empty rectangle contains no pixel, which makes those rows demand identical images.
    const QImage unfocused = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 75; ++x) {
            const bool outline = dotted.contains(x, y)
                && (x == dotted.left() || x == dotted.right() || y == dotted.top()
                    || y == dotted.bottom());
            // Dots sit where x + y is even, in button coordinates. With its corner at (1, 1) the
            // outline has a dot there, none at (2, 1), and the next at (3, 1).
            const bool dot = outline && (x + y) % 2 == 0;
            // A dot inverts what lies beneath and leaves the alpha byte alone: on the face colour
            // (220, 212, 166) it becomes (35, 43, 89).
            const QRgb expected
                = dot ? (unfocused.pixel(x, y) ^ 0x00FFFFFF) : unfocused.pixel(x, y);
            if (focused.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(focused.pixel(x, y), 0, 16)
                                     .arg(expected, 0, 16)));
        }
}

void TstColorButtonPaint::autoSizeAndStretch()
{
    Shown s;
    TPicture pic(solid(32, 32, Qt::blue));
    s.button.setStyle(s.button.Style() | B::bsAutoSize | B::bsStretch);
    s.button.setPicture(&pic);
    QApplication::processEvents();
    // The button grows to the picture plus 4: 32 + 4 = 36. The stretched picture is then inset by
    // 4 on each side, leaving 36 - 8 = 28, so it is drawn smaller than its own size.
    QCOMPARE(s.button.size(), QSize(36, 36));
    const QImage img = s.image();
    QCOMPARE(img.size(), QSize(36, 36));
    QCOMPARE(boundsOf(pixelsOf(img, qRgb(0, 0, 255))), QRect(4, 4, 28, 28));
    QCOMPARE(pixelsOf(img, qRgb(0, 0, 255)).size(), 28 * 28);
}

void TstColorButtonPaint::autoSizeWithoutPictureKeepsTheSize()
{
    Shown s;
    s.button.setStyle(s.button.Style() | B::bsAutoSize);
    // Called for its event processing and painting, so that automatic sizing has had its chance;
    // the image is not used.
    s.image();
    QCOMPARE(s.button.size(), QSize(75, 25));
}

void TstColorButtonPaint::picturePlacement_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("style");
    QTest::addColumn<QRect>("placed");
    // Leaves out bsCenter, which is in the default style and would make the alignment rows all
    // come out centred.
    const int plain = int(B::bsShowFocus);
    // 10 x 6 on 75 x 25 with d = 4.
    QTest::newRow("top: bottom centre") << int(B::alTopRight) << plain << QRect(32, 15, 10, 6);
    QTest::newRow("middle left: right middle")
        << int(B::alMiddleLeft) << plain << QRect(61, 9, 10, 6);
    QTest::newRow("middle centre: centre")
        << int(B::alMiddleCenter) << plain << QRect(32, 9, 10, 6);
    QTest::newRow("middle right: left middle")
        << int(B::alMiddleRight) << plain << QRect(4, 9, 10, 6);
    QTest::newRow("bottom: top centre") << int(B::alBottomLeft) << plain << QRect(32, 4, 10, 6);
    QTest::newRow("centred whatever the alignment")
        << int(B::alTopLeft) << int(B::bsCenter) << QRect(32, 9, 10, 6);
    QTest::newRow("stretch wins over centre")
        << int(B::alTopLeft) << int(B::bsCenter | B::bsStretch) << QRect(4, 4, 67, 17);
}

void TstColorButtonPaint::picturePlacement()
{
    QFETCH(int, alignment);
    QFETCH(int, style);
    QFETCH(QRect, placed);
    Shown s;
    s.button.setAlignment(B::TAlignment(alignment));
    s.button.setStyle(B::TButtonStyle(style));
    TPicture pic(solid(10, 6, Qt::blue));
    s.button.setPicture(&pic);
    const QSet<QPoint> blue = pixelsOf(s.image(), qRgb(0, 0, 255));
    QCOMPARE(boundsOf(blue), placed);
    // Together with the bounds this shows a solid block: no pixel missing, none outside.
    QCOMPARE(blue.size(), placed.width() * placed.height());
}

void TstColorButtonPaint::pictureAssignmentCopies()
{
    Shown s;
    PaintCounter paints(&s.button);
    TPicture pic(solid(10, 6, Qt::blue));
    s.button.setPicture(&pic);
    QCOMPARE(paints.count, 1);
    pic.setImage(solid(10, 6, Qt::red)); // the button holds its own copy
    QCOMPARE(s.button.Picture()->image().pixel(0, 0), qRgb(0, 0, 255));
    s.button.setPicture(s.button.Picture()); // its own object: nothing happens
    QCOMPARE(paints.count, 1);
    // A null picture clears the graphic, while Picture() still returns an object that can be
    // asked.
    QVERIFY(s.button.setProperty("Picture", QVariant::fromValue<TPicture*>(nullptr)));
    QVERIFY(!s.button.Picture()->hasGraphic());
}

void TstColorButtonPaint::captionPlacement_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("lineTopLeft");
    const int w = advance(QStringLiteral("Hg"));
    // The text area runs from x 4 to 70, 67 pixels wide, so right-aligned text starts at 71 - w.
    const int centre = 4 + (67 - w) / 2, right = 71 - w;
    // The bevel size is taken off before halving: (25 - 2 - 13) / 2 = 5, where (25 - 13) / 2 would
    // give 6. Height 26 gives 11 / 2 = 5 and height 28 gives 13 / 2 = 6. At the bottom the top is
    // 25 - 4 - 13 = 8.
    QTest::newRow("middle centre, H 25: top 5, not 6")
        << int(B::alMiddleCenter) << 25 << QPoint(centre, 5);
    QTest::newRow("middle left, H 26") << int(B::alMiddleLeft) << 26 << QPoint(4, 5);
    QTest::newRow("middle right, H 28") << int(B::alMiddleRight) << 28 << QPoint(right, 6);
    QTest::newRow("top left") << int(B::alTopLeft) << 25 << QPoint(4, 4);
    QTest::newRow("bottom centre") << int(B::alBottomCenter) << 25 << QPoint(centre, 8);
    QTest::newRow("taller than H - B: halved toward zero")
        << int(B::alMiddleCenter) << 8 << QPoint(centre, -3); // (8 - 2 - 13) / 2
}

void TstColorButtonPaint::captionPlacement()
{
    QFETCH(int, alignment);
    QFETCH(int, height);
    QFETCH(QPoint, lineTopLeft);
    Shown s;
    // The rows are worked out for a 13-pixel line. Where the font is replaced by another, this
    // fails first and names the cause, instead of a confusing mismatch of pixels.
    QCOMPARE(QFontMetrics(captionFont()).height(), 13);
    s.button.resize(75, height);
    s.button.setAlignment(B::TAlignment(alignment));
    s.button.setCaption(QStringLiteral("Hg"));
    const QSet<QPoint> got = pixelsOf(s.image(), qRgb(0, 0, 0));
    QSet<QPoint> expected;
    // Ink outside the line's 13 rows, the button or the text area is not expected. At height 8 the
    // line covers rows -3 to 9, of which 0 to 7 remain.
    const int clipTop = lineTopLeft.y(), clipBottom = lineTopLeft.y() + 13;
    for (const QPoint& g : glyphs(QStringLiteral("Hg"))) {
        const QPoint p = g + lineTopLeft;
        if (p.y() >= qMax(0, clipTop) && p.y() < qMin(height, clipBottom) && p.x() >= 4
            && p.x() < 71)
            expected.insert(p);
    }
    // Otherwise two empty sets would compare equal and the row would pass without any text.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(got, expected);
}

void TstColorButtonPaint::captionLook_data()
{
    QTest::addColumn<int>("fontStyle");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QList<int>>("passes"); // colour (0 light, 1 dark, 2 font), dx, dy, ...
    QTest::newRow("normal") << int(B::fnNormal) << false << QList<int> { 2, 0, 0 };
    // Raised puts the light copy up and left and the dark copy down and right, with the font
    // colour last on top; lowered swaps the two offsets.
    QTest::newRow("raised") << int(B::fnRaised) << false
                            << QList<int> { 0, -1, -1, 1, 1, 1, 2, 0, 0 };
    QTest::newRow("lowered") << int(B::fnLowered) << false
                             << QList<int> { 0, 1, 1, 1, -1, -1, 2, 0, 0 };
    // The font colour is not used at all: a light copy at (1, 1) lies under a dark one in place,
    // even though fnRaised is set.
    QTest::newRow("disabled, whatever the relief")
        << int(B::fnRaised) << true << QList<int> { 0, 1, 1, 1, 0, 0 };
}

void TstColorButtonPaint::captionLook()
{
    QFETCH(int, fontStyle);
    QFETCH(bool, disabled);
    QFETCH(QList<int>, passes);
    Shown s;
    // Red differs from both shades and the face, so each pass can be told apart in the image.
    s.button.setFontColor(clRed);
    s.button.setFontStyle(B::TFontStyle(fontStyle));
    s.button.setCaption(QStringLiteral("Ab"));
    s.button.setEnabled(!disabled);
    const QImage img = s.image();
    // Indexed by the first number of each triple, so the order must match the codes in
    // captionLook_data().
    const QRgb colours[] = { qRgb(255, 255, 230), qRgb(156, 148, 102), qRgb(255, 0, 0) };
    const QSet<QPoint> g = glyphs(QStringLiteral("Ab"));
    // The caption is centred in the 67-pixel text area; its top is (25 - 2 - 13) / 2 = 5.
    const QPoint origin(4 + (67 - advance(QStringLiteral("Ab"))) / 2, 5);
    // Each pass over the one before, in the face colour elsewhere.
    for (int y = 2; y < 23; ++y)
        for (int x = 2; x < 73; ++x) {
            QRgb expected = qRgb(220, 212, 166);
            for (int i = 0; i < passes.size(); i += 3)
                if (g.contains(QPoint(x, y) - origin - QPoint(passes[i + 1], passes[i + 2])))
                    expected = colours[passes[i]];
            if (img.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(img.pixel(x, y), 0, 16)
                                     .arg(expected, 0, 16)));
        }
}

// Defines main(), so this file and the input tests must be built as separate programs.
QTEST_MAIN(TstColorButtonPaint)
#include "tst_colorbutton_paint.moc"
