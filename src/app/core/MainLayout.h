#pragma once
// The places of the Main page (and of the few Configure controls that follow the window's
// width), worked out from the window's outer width W. Plain arithmetic over rectangles; halves
// drop their remainders and nothing is clamped.
#include <QRect>

struct MainPlaces {
    QRect title, scroller, Bcover, Shape1, Shape3, Shape4, Linkme, Passwud, horiz, tech1, tech2,
        facade, leftline, rightline;
    QRect pass, newpanel1; // on Configure
    int KottWidth = 0; // on Configure
};

namespace MainLayout {

// Left edge that centres a control of this width on W.
int centredLeft(int W, int width);

// Start-up: title, credits and link strip centred.
void centreAtStart(MainPlaces& p, int W);
// The title's strip centred with the width it had, then sized to the title.
void LayoutTitleBanner(MainPlaces& p, int W);
// The rest of start-up's last step: the banner over the strip, the link strip under the credits'
// frame, and pass beside Print.
void bannerAtStart(MainPlaces& p, int W);
// When the window is shown.
void showLayout(MainPlaces& p, int W);
// At every size change, each step reading what the earlier ones set.
void resizeLayout(MainPlaces& p, int W);

} // namespace MainLayout
