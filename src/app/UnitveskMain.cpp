// The Main page and the window: layout, colours, show and resize, the clocks.
#include "app/Unitvesk.h"

#include "app/UnitveskPrivate.h"

#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/NewPanel.h"
#include "controls/ktMBevel.h"
#include "platform/system/DateTexts.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MainPageParts.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"

#include <QTimer>

// ---- colours and layout of the Main page -------------------------------------------------

MainPlaces Tmainvesk::mainPlaces() const
{
    MainPlaces p;
    p.title = title->geometry();
    p.scroller = scroller->geometry();
    p.Bcover = Bcover->geometry();
    p.Shape1 = Shape1->geometry();
    p.Shape3 = Shape3->geometry();
    p.Shape4 = Shape4->geometry();
    p.Linkme = Linkme->geometry();
    p.Passwud = Passwud->geometry();
    p.horiz = horiz->geometry();
    p.tech1 = tech1->geometry();
    p.tech2 = tech2->geometry();
    p.facade = facade->geometry();
    p.leftline = leftline->geometry();
    p.rightline = rightline->geometry();
    p.pass = pass->geometry();
    p.newpanel1 = newpanel1->geometry();
    p.KottWidth = Kott->width();
    return p;
}

// Shape1 and newpanel1 are read by mainPlaces() but not written back: the layout steps only derive
// horiz and pass from them. Kott takes just a width, so its present height stays.
void Tmainvesk::placeMain(const MainPlaces& p)
{
    title->setGeometry(p.title);
    scroller->setGeometry(p.scroller);
    Bcover->setGeometry(p.Bcover);
    Shape3->setGeometry(p.Shape3);
    Shape4->setGeometry(p.Shape4);
    Linkme->setGeometry(p.Linkme);
    Passwud->setGeometry(p.Passwud);
    horiz->setGeometry(p.horiz);
    tech1->setGeometry(p.tech1);
    tech2->setGeometry(p.tech2);
    facade->setGeometry(p.facade);
    leftline->setGeometry(p.leftline);
    rightline->setGeometry(p.rightline);
    pass->setGeometry(p.pass);
    Kott->resize(p.KottWidth, Kott->height());
}

void Tmainvesk::centreAtStart()
{
    // The layout methods share this pattern: copy the places, let MainLayout change the copy,
    // write it back. The widgets move only at the last step, so the arithmetic may set one
    // rectangle several times without a visible jump.
    MainPlaces p = mainPlaces();
    MainLayout::centreAtStart(p, width());
    placeMain(p);
}

void Tmainvesk::editorColours()
{
    Mem->setColor(EditorColour);
    Code->setColor(EditorColour);
    ListLMD->setColor(EditorColour);
    third->setColor(EditorColour);
    Passwud->setColor(EditorColour);
    facade->setCaptionColor(clOlive);
    leftline->setColor(clBlack);
    rightline->setColor(clBlack);
}

void Tmainvesk::windowColours()
{
    // This must come first: the controls below copy color(), and setting it later would leave them
    // in the window's former colour.
    setColor(WindowColour);
    tms->setColor(color());
    horiz->setColor(clBlack);
    Wrap->setColor(color());
    Shape1->setPenColor(color());
    Shape1->setBrushColor(color());
    stat->setColor(color());
    TopPanel->setColor(color());
    for (TColorButton* b :
        { EXITER, dater, Searcher, mover, del, sorter, newpanel1, backtab, foretab, opener, cal })
        b->setColor(color());
}

void Tmainvesk::LayoutTitleBanner()
{
    MainPlaces p = mainPlaces();
    MainLayout::LayoutTitleBanner(p, width());
    placeMain(p);
}

void Tmainvesk::bannerLayoutAtStart()
{
    // Has to run before the copy below is taken, because bannerAtStart() lines facade up with
    // Shape4, which is placed and sized here. An earlier copy would hold the old Shape4 and put it
    // back.
    LayoutTitleBanner();
    MainPlaces p = mainPlaces();
    MainLayout::bannerAtStart(p, width());
    placeMain(p);
}

void Tmainvesk::placeSizeLabel()
{
    // A longer caption starts 12 pixels further left to make room for its second digit: "9" goes
    // to 334, "10" to 322. The place depends on the caption and not on the window's width, so
    // resizeLayout() leaves it alone.
    up->move(up->caption().size() == 1 ? 334 : 322, up->y());
}

void Tmainvesk::showLayout()
{
    MainPlaces p = mainPlaces();
    MainLayout::showLayout(p, width());
    placeMain(p);
    placeSizeLabel();
}

void Tmainvesk::resizeLayout()
{
    MainPlaces p = mainPlaces();
    MainLayout::resizeLayout(p, width());
    placeMain(p);
}

// ---- show, resize, timers -----------------------------------------------------------------

void Tmainvesk::FormShow()
{
    setProgramFolder();
    showLayout();
}

void Tmainvesk::FormResize()
{
    resizeLayout();
    // The title rule comes last.
    PageTitle = kPageTitles[Pager->pageIndex()];
    // From 100 to 400 nothing changes, so the title keeps its mode: a window shrunk to 90 and then
    // pulled up to 300 still shows the clock, and gets the plain page title back only above 400.
    const int h = height();
    if (h < 100) {
        soundCue(0);
        Timer2->start();
        // Filled before clockTitle() reads it, so the title has the current time at once instead
        // of waiting for the first tick of Timer2.
        stat->setPanelText(2, TimeText(m_env.now().time()));
        setCaption(clockTitle());
    } else if (h > 400) {
        setCaption(PageTitle);
        Timer2->stop();
        soundCue(0);
    }
}

QString Tmainvesk::clockTitle() const
{
    // The time comes from panel 2 of the status bar and not from the clock, so a caller must write
    // that panel first.
    return PageTitle + QLatin1Char(' ') + SHOWDAY->caption() + QLatin1Char(' ')
        + DateText(m_env.now().date()) + QLatin1Char(' ') + stat->panelText(2);
}

void Tmainvesk::Timer1Timer()
{
    stat->setPanelText(2, QLatin1Char(' ') + TimeText(m_env.now().time()));
}

void Tmainvesk::Timer2Timer()
{
    stat->setPanelText(2, TimeText(m_env.now().time()));
    setCaption(clockTitle());
}

QString Tmainvesk::DateText(const QDate& d) const
{
    // Before start-up sets "mmmm/dd/yyyy", dates are written in the locale's own short format.
    return m_dateFormatSet ? dateText(d, m_formatSettings) : shortDateText(d, m_formatSettings);
}

QString Tmainvesk::TimeText(const QTime& t) const
{
    return timeText(t, m_formatSettings);
}

void Tmainvesk::scrollerAfterLastCredit()
{
    // The title's font colour is the only record of which look is on, so changing it elsewhere
    // also decides which branch runs next. The arrows change only their top here and only their
    // left edge in resizeLayout(), so neither undoes the other.
    if (title->fontColor() == clInfoBk) {
        title->setFontColor(EditorColour);
        tech1->setArrowFill(EditorColour);
        tech2->setArrowFill(EditorColour);
        facade->setCaptionColor(clYellow);
        tech1->move(tech1->x(), facade->y() + 4);
        tech2->move(tech2->x(), facade->y() + 4);
        if (Pager->pageIndex() == 4) soundCue(0);
    } else {
        title->setFontColor(clInfoBk);
        tech1->setArrowFill(clInfoBk);
        tech2->setArrowFill(clInfoBk);
        facade->setCaptionColor(clOlive);
        if (Pager->pageIndex() == 4) soundCue(0);
        tech1->move(tech1->x(), 112);
        tech2->move(tech2->x(), 112);
    }
}
