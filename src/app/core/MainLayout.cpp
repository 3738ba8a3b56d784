/*
 * Changes a MainPlaces in place and touches no widget; the caller fills it beforehand and applies
 * it afterwards. Nothing is remembered between calls, so each step builds on the rectangles it is
 * handed. At start-up LayoutTitleBanner has to precede bannerAtStart, which reads Shape4.
 */
#include "app/core/MainLayout.h"

namespace {

void centre(QRect& r, int W)
{
    r.moveLeft(MainLayout::centredLeft(W, r.width()));
}
// The first row below the rectangle, one more than QRect::bottom(): top 10 and height 20 give 30,
// not 29, so stacked controls touch without overlapping.
int bottom(const QRect& r)
{
    return r.top() + r.height();
}
int right(const QRect& r)
{
    return r.left() + r.width();
}
QRect shrunkBy25(const QRect& r)
{
    return QRect(r.left() + 25, r.top() + 25, r.width() - 50, r.height() - 50);
}

} // namespace

namespace MainLayout {

int centredLeft(int W, int width)
{
    // Each half is cut on its own: W 800 and width 101 give 400 - 50 = 350, where (800 - 101) / 2
    // would give 349.
    return W / 2 - width / 2;
}

void centreAtStart(MainPlaces& p, int W)
{
    centre(p.title, W);
    centre(p.scroller, W);
    centre(p.Shape3, W);
}

void LayoutTitleBanner(MainPlaces& p, int W)
{
    centre(p.Shape4, W);
    p.Shape4.setSize(QSize(p.title.width() + 20, p.title.height() - 20));
}

void bannerAtStart(MainPlaces& p, int W)
{
    p.facade.moveLeft(p.Shape4.left());
    p.facade.setWidth(p.Shape4.width());
    centre(p.Shape3, W);
    centre(p.Bcover, W);
    p.Shape3.moveTop(bottom(p.Bcover));
    p.Linkme.moveTop(p.Shape3.top() - 7);
    p.pass.moveLeft(p.newpanel1.left() - p.pass.width() - 6);
}

void showLayout(MainPlaces& p, int W)
{
    p.KottWidth = W - 9;
    p.horiz = shrunkBy25(p.Shape1);
    p.scroller.moveTop(bottom(p.title) + 2);
}

void resizeLayout(MainPlaces& p, int W)
{
    centre(p.title, W);
    centre(p.scroller, W);
    centre(p.Shape3, W);
    centre(p.Bcover, W);
    centre(p.Passwud, W);
    // Uses Bcover's centred left edge, before Bcover is tied to scroller further down; moved below
    // that, Shape3 would follow scroller instead.
    p.Shape3.moveLeft(p.Bcover.left());
    p.Shape3.setWidth(p.Bcover.width());
    p.scroller.moveTop(bottom(p.title) + 2);
    p.KottWidth = W - 9;
    p.Bcover.moveTopLeft(QPoint(p.scroller.left() - 6, p.scroller.top() - 5));
    p.Shape3.moveTop(bottom(p.Bcover));
    p.Linkme.moveTopLeft(QPoint(p.Shape3.left() + 65, p.Shape3.top() + 5));
    // Must precede leftline and rightline, which take their top from horiz.
    p.horiz = shrunkBy25(p.Shape1);
    p.Shape4.moveLeft(p.title.left() - 10);
    p.tech1.moveLeft(p.Shape4.left() - p.tech1.width());
    p.tech2.moveLeft(right(p.Shape4));
    p.facade.setWidth(p.Shape4.width());
    p.facade.moveLeft(p.Shape4.left());
    p.Passwud.moveTop(bottom(p.Shape3) + 3);
    p.leftline.moveTopLeft(QPoint(p.Shape3.left(), p.horiz.top() + 6));
    p.leftline.setHeight(144);
    p.rightline.moveTopLeft(QPoint(right(p.Shape3) - 6, p.horiz.top() + 6));
}

} // namespace MainLayout
