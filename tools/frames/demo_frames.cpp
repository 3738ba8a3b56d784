// Shows each frame shape, the title label's three fills, the tool-bar panel and the status bar
// in their main settings side by side, on the window colour.
#include "controls/ALStatusBar.h"
#include "controls/Gradlabl.h"
#include "controls/NewPanel.h"
#include "controls/ktMBevel.h"

#include <QApplication>
#include <QLabel>

namespace {

const TColor windowColour = RGB(220, 212, 166);

TktMultiBevel* frame(QWidget* parent, QRect place, TktMultiBevel::TBevelShape shape,
    TktMultiBevel::TBevelStyle outer, TktMultiBevel::TBevelStyle inner, int bevel, int border,
    TColor colour)
{
    auto* b = new TktMultiBevel(parent);
    b->setGeometry(place);
    b->setShape(shape);
    b->setBevelOuter(outer);
    b->setBevelInner(inner);
    b->setBevelWidth(bevel);
    b->setBorderWidth(border);
    b->setColor(colour);
    return b;
}

TGradLabel* title(QWidget* parent, QPoint at, TGradLabel::TTextureType type)
{
    auto* l = new TGradLabel(parent);
    l->setGeometry(QRect(at, QSize(361, 89)));
    QFont f(QStringLiteral("Arial Black"));
    f.setPixelSize(64);
    f.setBold(true);
    f.setItalic(true);
    l->setFont(f);
    l->setFontColor(clInfoBk);
    l->setCaption(QStringLiteral("Scrivlet"));
    l->setTxType(type);
    l->setBorder(true);
    l->setBorderColor(clBlack);
    l->setShadow(true);
    l->setShadowColor(clBlack);
    l->setShadowDeep(type == TGradLabel::TyOutline ? 1 : 3);
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Scrivlet controls: frames, title, panel, status bar"));
    window.resize(1100, 640);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, toQColor(windowColour));
    window.setPalette(pal);

    auto* top = new TNewPanel(&window);
    top->setGeometry(0, 0, 1100, 52);
    top->setBevelInner(TNewPanel::bvLowered);
    top->setBevelWidth(3);
    top->setBorderWidth(2);
    top->setColor(windowColour);
    top->setCaption(QStringLiteral("TNewPanel: raised, lowered, bevel 3, border 2"));

    // The Main page's four frames, and each line shape.
    frame(&window, QRect(10, 70, 300, 81), TktMultiBevel::bspRect, TktMultiBevel::bstLowered,
        TktMultiBevel::bstRaised, 4, 4, clInfoBk);
    auto* horiz = frame(&window, QRect(330, 70, 300, 120), TktMultiBevel::bspRect,
        TktMultiBevel::bstRaised, TktMultiBevel::bstLowered, 4, 4, clBlack);
    horiz->setColorFixed(false);
    horiz->setColorHighlight(clInfoBk);
    horiz->setColorShadow(clInfoBk);
    frame(&window, QRect(650, 70, 50, 233), TktMultiBevel::bspLeftLine, TktMultiBevel::bstLowered,
        TktMultiBevel::bstNone, 2, 2, windowColour);
    frame(&window, QRect(720, 70, 50, 233), TktMultiBevel::bspRightLine, TktMultiBevel::bstRaised,
        TktMultiBevel::bstNone, 2, 2, clRed);
    frame(&window, QRect(790, 70, 280, 50), TktMultiBevel::bspTopLine, TktMultiBevel::bstLowered,
        TktMultiBevel::bstNone, 1, 3, clNavy);
    frame(&window, QRect(790, 130, 280, 50), TktMultiBevel::bspBottomLine, TktMultiBevel::bstRaised,
        TktMultiBevel::bstNone, 2, 0, clBlack);
    frame(&window, QRect(10, 170, 50, 50), TktMultiBevel::bspRect, TktMultiBevel::bstLowered,
        TktMultiBevel::bstNone, 1, 0, clBtnFace);

    // The title in its three fills.
    title(&window, QPoint(10, 320), TGradLabel::TyOutline);
    title(&window, QPoint(380, 320), TGradLabel::TyGradient);
    auto* textured = title(&window, QPoint(750, 320), TGradLabel::TyBitmap);
    QImage stripes(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            stripes.setPixel(x, y, ((x + y) / 8) % 2 ? qRgb(200, 40, 40) : qRgb(250, 220, 60));
    textured->setTexture(stripes);

    auto* stat = new TALStatusBar(&window);
    stat->setGeometry(0, 640 - 48, 1100, 48);
    QFont sf(QStringLiteral("Arial Black"));
    sf.setPixelSize(21);
    stat->setFont(sf);
    stat->setBorderWidth(4);
    stat->setPanelWidths({ 200, 170, 151, 60 });
    stat->setColor(windowColour);
    stat->setPanelText(1, QStringLiteral("  03/05/2024"));
    stat->setPanelText(2, QStringLiteral(" 14:07:45"));
    auto* day = new QLabel(QStringLiteral("Wednesday"), stat);
    day->setFont(sf);
    day->setGeometry(stat->clientOrigin().x() + 4, stat->clientOrigin().y() + 4, 131, 30);

    window.show();
    // "--grab file.png" writes the window's picture and ends, for a look without a screen.
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--grab"))
        return window.grab().save(args.at(2)) ? 0 : 1;
    return app.exec();
}
