// The form description of the main window: every component in its table's order, its stored
// settings applied in stored order through the real setters, and its events bound. Data, not
// logic: nothing else happens here.
#include "app/Unitvesk.h"

#include "app/CreditsRows.h"
#include "app/core/TimesTexts.h"
#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/NewPanel.h"
#include "controls/ktMBevel.h"
#include "platform/system/Application.h"
#include "platform/system/Environment.h"
#include "platform/system/Fonts.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/Accelerators.h"
#include "platform/widgets/Align.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MainPageParts.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/TabOrder.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTimer>
#include <QVariant>
#include <initializer_list>
#include <utility>

static void initResources()
{
    // Registers the compiled-in resources so that paths such as ":/credits.bmp" and ":/cue0.wav"
    // can be opened. The macro declares a function with external linkage, so it must be used
    // outside any namespace; that is why this wrapper stands before the unnamed namespace and not
    // in it.
    Q_INIT_RESOURCE(resources);
}

namespace {

using Props = std::initializer_list<std::pair<const char*, QVariant>>;

// Creates a component, names it and gives it its stored rectangle, which is relative to the
// parent. The parent goes last to the constructor, after any extra arguments: make<HyperLink>(PG4,
// ..., m_env) calls HyperLink(m_env, PG4). A type used here therefore needs its parent as the last
// constructor parameter. The returned pointer is a plain one, since a Qt parent deletes its
// children.
template <typename T, typename... Args>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args)
{
    T* c = new T(std::forward<Args>(args)..., parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(left, top, width, height);
    return c;
}

// Stored properties of a custom control, by name, in stored order.
void set(QObject* o, Props props)
{
    // Names are matched exactly, including case, so "StarTColor" must be spelled as the control
    // declares it. For an undeclared name Qt sets up a dynamic property instead of failing, and
    // the result is not looked at here, so a misspelling passes without a message. The values are
    // applied strictly in list order.
    for (const auto& [name, value] : props)
        o->setProperty(name, value);
}

// Controls without a window of their own paint under every windowed sibling.
void markWindowless(QWidget* w)
{
    // Only a flag is set here. The loop near the end of readFormDescription reads it and raises
    // each unflagged direct child of PG3, PG4 and stat. Raising in child order keeps the windowed
    // controls in their order among themselves. A windowless control put on another parent needs
    // that parent added to the loop, and one created after the loop gets no such treatment.
    w->setProperty("windowless", true);
}

void hint(QWidget* w, std::initializer_list<const char*> lines)
{
    // The lines become one text with CR LF between them and none at the end: { "Include Day", "in
    // List" } gives "Include Day\r\nin List".
    QStringList parts;
    for (const char* l : lines)
        parts << QString::fromLatin1(l);
    Application::setHint(w, parts.join(QStringLiteral("\r\n")));
}

// Style flags, combined with |, as in B | I | U. The default of 0 in F asks for none of them.
constexpr int B = Fonts::Bold, I = Fonts::Italic, U = Fonts::Underline;
QFont F(const char* face, int px, int styles = 0)
{
    return Fonts::make(QString::fromLatin1(face), px, styles);
}

void paletteColor(QWidget* w, QPalette::ColorRole role, TColor c)
{
    // Works on a copy, so the other roles keep their colours. Setting a colour by role alone fills
    // the active, inactive and disabled groups alike, so the control does not change to another
    // colour for this role when it is disabled.
    QPalette pal = w->palette();
    pal.setColor(role, toQColor(c));
    w->setPalette(pal);
}

// Gives the whole content, or an empty array when the path cannot be opened. Callers cannot tell
// an unopened resource from an empty one.
QByteArray resource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Builds the window in a fixed order: bars, pages and floating controls first, then the contents
// of each page, since a page must exist to be a parent. Tab order, stacking, Loaded() and the
// hints come after that because they work on finished components. Events are bound at the end.
void Tmainvesk::readFormDescription()
{
    initResources();
    setObjectName(QStringLiteral("mainvesk"));
    resize(1097, 724);
    setFont(F("MS Sans Serif", 11));
    paletteColor(client(), QPalette::WindowText, clWindowText);
    setColor(clBtnFace);
    // Parent of everything that sits directly on the window, so those coordinates count from the
    // client area's corner and not from the window's frame.
    QWidget* const form = client();

    // Directly on the window, bottom to top.
    stat = make<TALStatusBar>(form, "stat", 0, 0, 1081, 48);
    set(stat, { { "BorderWidth", 4 }, { "Color", clSilver } });
    stat->setFont(F("Arial Black", 21));
    // The first three widths add up to 521. The field ed starts at 528 in the same client area,
    // just past them, so a change to these widths calls for a look at ed and mover too.
    stat->setPanelWidths({ 200, 170, 151, 60 });
    setAlign(stat, TAlign::alBottom);

    // The status bar's children sit in its client area, inside its border.
    const QPoint sb = stat->clientOrigin();
    // The offset sb is read after BorderWidth has been set, so it takes in the border. With an
    // origin of (6, 6), for instance, SHOWDAY would land at (10, 10).
    SHOWDAY = make<Label>(stat, "SHOWDAY", sb.x() + 4, sb.y() + 4, 131, 30);
    SHOWDAY->setFont(F("Arial Black", 21, U));
    SHOWDAY->setFontColor(clBlack);
    SHOWDAY->setCaption(QStringLiteral("Wednesday"));
    SHOWDAY->setEnabled(false);
    markWindowless(SHOWDAY);
    ed = make<Edit>(stat, "ed", sb.x() + 528, sb.y() + 6, 394, 35);
    ed->setColor(clInfoBk);
    ed->setFont(F("Arial Black", 19));
    mover = make<TColorButton>(stat, "mover", sb.x() + 928, sb.y() + 6, 121, 33);

    TopPanel = make<TNewPanel>(form, "TopPanel", 0, 0, 1081, 52);
    set(TopPanel,
        { { "BevelInner", "bvLowered" }, { "BevelOuter", "bvRaised" }, { "BevelWidth", 3 },
            { "BorderWidth", 2 }, { "Color", clInfoBk }, { "BevelShadowColor", clBtnShadow },
            { "BevelHighlightColor", clBtnHighlight } });
    setAlign(TopPanel, TAlign::alTop);

    // The tool bar's stacking (and tab) order: EXITER, dater, Searcher, Combo, del, sorter, cal,
    // tms.
    EXITER = make<TColorButton>(TopPanel, "EXITER", 128, 8, 121, 33);
    dater = make<TColorButton>(TopPanel, "dater", 8, 8, 121, 33);
    Searcher = make<TColorButton>(TopPanel, "Searcher", 248, 8, 121, 33);
    Combo = make<ComboBox>(TopPanel, "Combo", 526, 9, 393, 35);
    Combo->setSorted(true);
    Combo->setDropDownCount(12);
    Combo->setColor(clInfoBk);
    Combo->setFont(F("Arial Black", 19));
    // This fills the edit field only. No item is added, so the prompt does not become a phrase in
    // the sorted list.
    Combo->setEditText(QStringLiteral("          Regularly Used Phrases"));
    del = make<TColorButton>(TopPanel, "del", 952, 10, 121, 33);
    sorter = make<TColorButton>(TopPanel, "sorter", 368, 8, 121, 33);
    cal = make<TColorButton>(TopPanel, "cal", 491, 8, 33, 33);
    tms = make<TColorButton>(TopPanel, "tms", 920, 10, 33, 33);

    // The stored sizes fit together: TopPanel is 52 high, so Pager starts at 52; its 582 take it
    // to 634, and the 48 of stat bring the total to 682.
    Pager = make<PageControl>(form, "Pager", 0, 52, 1081, 582);
    Pager->setFont(F("Trebuchet MS", 19, B | I | U));
    setAlign(Pager, TAlign::alClient);
    // Page indexes follow the order of these calls, not the numbers in the names: PG1 is 0, PG2 is
    // 1, PG5 is 2, PG3 (Configure) is 3 and PG4 (Main) is 4. Code that selects a page by index
    // depends on this order.
    PG1 = Pager->addPage(QStringLiteral("PG1"), QStringLiteral("List1"));
    PG2 = Pager->addPage(QStringLiteral("PG2"), QStringLiteral("List2"));
    PG5 = Pager->addPage(QStringLiteral("PG5"), QStringLiteral("List3"));
    PG3 = Pager->addPage(QStringLiteral("PG3"), QStringLiteral("Configure"));
    PG4 = Pager->addPage(QStringLiteral("PG4"), QStringLiteral("Main"));

    // The calendar, the times list and the wrap button belong to the window and not to a page, and
    // are created after Pager. They therefore lie over it, whichever page is selected.
    pindle = make<MonthCalendar>(form, "pindle", 526, 53, 232, 203);
    MonthCalendar::Colors calColors;
    calColors.background = clTeal;
    calColors.text = clBlack;
    calColors.titleBackground = clInfoBk;
    calColors.titleText = clBlack;
    calColors.monthBackground = clTeal;
    calColors.trailingText = clYellow;
    pindle->setColors(calColors);
    pindle->setFont(F("Arial", 15, B));
    pindle->setFontColor(clYellow);
    // Takes the larger value for each dimension separately: a hint of 250 by 190 would give 250 by
    // 203. It follows the font because a size hint normally depends on it.
    pindle->resize(pindle->sizeHint().expandedTo(QSize(232, 203)));
    // An explicit hide() is needed: Qt shows children together with their parent unless they were
    // hidden by a call of their own. The same holds for the other controls hidden below.
    pindle->hide();

    timescbo = make<ComboBox>(form, "timescbo", 787, 52, 132, 31);
    // Sorting is off before the items go in, so the list keeps the order that TimesTexts::all()
    // gives.
    timescbo->setSorted(false);
    timescbo->addItems(TimesTexts::all());
    timescbo->setEditText(QStringLiteral("Times"));
    timescbo->setColor(clInfoBk);
    timescbo->setFont(F("Arial Black", 16, B));
    timescbo->hide();

    Wrap = make<RadioButton>(form, "Wrap", 525, 52, 164, 31);
    Wrap->setText(QStringLiteral("WordWrap Off"));
    set(Wrap, { { "Alignment", "taLeftJustify" } });
    Wrap->setColor(clInfoBk);
    Wrap->setFont(F("Arial", 19, B | U));
    Wrap->hide();

    Scheck = make<CheckBox>(form, "Scheck", 400, 59, 81, 17);
    Scheck->setText(QStringLiteral("So&und"));
    set(Scheck, { { "Alignment", "taLeftJustify" } });
    Scheck->setFont(F("Arial", 19, B));
    Scheck->setChecked(false);

    backtab = make<TColorButton>(form, "backtab", 953, 53, 60, 28);
    foretab = make<TColorButton>(form, "foretab", 1014, 53, 59, 28);

    // The twelve push buttons: BevelSize 5, plain caption, defaults otherwise.
    struct ButtonRow {
        TColorButton* b;
        const char* caption;
        QFont font;
        bool enabled;
    };
    const QFont toolFont = F("Trebuchet MS", 19, B);
    const QFont pageFont = F("Arial Black", 19);
    // The table copies the pointers, so each button must have been made before this point; until
    // then its member is still null. These are ten of the twelve: opener and newpanel1 are made
    // with the Configure page and get the same settings there, with pageFont.
    const ButtonRow buttons[] = {
        { mover, "&Add", toolFont, true },
        { dater, "&Date", toolFont, false },
        { EXITER, "Ti&me", toolFont, false },
        { Searcher, "&Search", toolFont, false },
        { sorter, "Sor&t", toolFont, false },
        { cal, "&C", toolFont, false },
        { tms, "&T", toolFont, false },
        { del, "D&elete", toolFont, false },
        { backtab, "&B", F("Arial Black", 13), true },
        { foretab, "&F", F("Arial Black", 13, I), false },
    };
    for (const ButtonRow& r : buttons) {
        set(r.b,
            { { "BevelSize", 5 }, { "Caption", QString::fromLatin1(r.caption) },
                { "FontStyle", "fnNormal" }, { "TabStop", true } });
        r.b->setFont(r.font);
        set(r.b, { { "FontColor", clBlack } });
        // Of these ten, only mover and backtab start enabled. That suits Main, the last page, from
        // which one can go back but not forward.
        r.b->setEnabled(r.enabled);
    }

    // List1, List2, List3.
    const auto noteEditor = [](QWidget* page, const char* name) {
        // Common set-up of the three list editors, each filling its page. A setting meant for all
        // lists belongs here; ListLMD alone gets a selected text colour afterwards.
        auto* e = make<NoteEditor>(page, name, 0, 0, 1073, 543);
        e->setLined(true, 3);
        e->setScrollBars(ScrollStyle::Vertical);
        e->setFont(F("Arial", 19, B));
        paletteColor(e, QPalette::Text, clBlack);
        e->setColor(clInfoBk);
        setAlign(e, TAlign::alClient);
        return e;
    };
    ListLMD = noteEditor(PG1, "ListLMD");
    ListLMD->setSelectedTextColor(clInfoBk);
    auto* listBox = make<QListWidget>(PG1, "listing", 480, 112, 417, 425);
    listBox->setSortingEnabled(false);
    // Item height 24: every row alike.
    listBox->setUniformItemSizes(true);
    // The selector names QListView, yet it applies to this QListWidget as well, because style
    // sheet type selectors also match derived classes.
    listBox->setStyleSheet(QStringLiteral("QListView::item { height: 24px; }"));
    listBox->hide();
    // The member is a plain QWidget pointer, so the list-specific calls go through the local
    // pointer. Code that starts from the member needs a cast to reach the items.
    listing = listBox;
    Amemo = make<Memo>(PG1, "Amemo", 232, 184, 185, 89);
    Amemo->setFont(F("Trebuchet MS", 19, B));
    Amemo->setText(QByteArray("0"));
    Amemo->hide();
    Code = noteEditor(PG2, "Code");
    third = noteEditor(PG5, "third");

    // Configure.
    PG3->setFont(F("Trebuchet MS", 19, B | I | U));
    paletteColor(PG3, QPalette::WindowText, clBlack);
    bkup = make<Shape>(PG3, "bkup", 314, 402, 63, 42);
    bkup->setBrush(clInfoBk);
    bkup->setPen(clBlack, 2);
    markWindowless(bkup);
    // Shape2 spans 11 to 160 across and 482 to 521 down, which encloses display at 20 to 148 and
    // 486 to 513. Moving one means moving the other; bkup and up form a similar pair.
    Shape2 = make<Shape>(PG3, "Shape2", 11, 482, 149, 39);
    Shape2->setBrush(clInfoBk);
    Shape2->setPen(clBlack, 2);
    markWindowless(Shape2);
    display = make<Label>(PG3, "display", 20, 486, 128, 27);
    display->setFont(F("Arial Black", 19, B));
    display->setFontColor(clBlack);
    display->setTransparent(true);
    display->setCaption(QStringLiteral("Text Source"));
    markWindowless(display);
    up = make<Label>(PG3, "up", 322, 400, 42, 45);
    up->setFont(F("Arial Black", 32, B));
    up->setFontColor(clWindowText);
    up->setTransparent(true);
    // Must agree with the starting position of UpDown1, also 14, since nothing in this method
    // copies one to the other.
    up->setCaption(QStringLiteral("14"));
    markWindowless(up);
    // Wider than the page on purpose of the stored rectangle: from -8 it reaches 1264, while the
    // page contents are laid out for 1073, so the bevel's left and right ends fall outside.
    Kott = make<TktMultiBevel>(PG3, "Kott", -8, 458, 1272, 81);
    set(Kott,
        { { "BevelInner", "bstRaised" }, { "BevelWidth", 4 }, { "BorderWidth", 4 },
            { "Color", clInfoBk }, { "ColorHighlight", clWhite },
            { "ColorShadow", RGB(191, 191, 161) } });
    markWindowless(Kott);
    Mem = make<Memo>(PG3, "Mem", 0, 0, 1073, 385);
    Mem->setScrollBars(ScrollStyle::Both);
    Mem->setColor(clMaroon);
    Mem->setFont(F("Arial Black", 19));
    paletteColor(Mem, QPalette::Text, clBlack);
    setAlign(Mem, TAlign::alTop);
    L1 = make<RadioButton>(PG3, "L1", 170, 392, 71, 17);
    L1->setText(QStringLiteral("List1"));
    L2 = make<RadioButton>(PG3, "L2", 170, 414, 71, 17);
    L2->setText(QStringLiteral("List2"));
    UpDown1 = make<UpDown>(PG3, "UpDown1", 244, 404, 42, 39);
    // These limits bound the text size, 8 to 36. The starting position below has to lie within
    // them.
    UpDown1->setRange(8, 36);
    UpDown1->setPosition(14);
    UpDown1->setWrap(false);
    secret = make<RadioButton>(PG3, "secret", 944, 496, 113, 17);
    secret->setText(QStringLiteral("secret"));
    secret->hide();
    eddy = make<Edit>(PG3, "eddy", 168, 488, 345, 32);
    eddy->setFont(F("Trebuchet MS", 19, B));
    eddy->hide();
    L3 = make<RadioButton>(PG3, "L3", 170, 436, 71, 17);
    L3->setText(QStringLiteral("List3"));
    pass = make<Edit>(PG3, "pass", 696, 406, 201, 32);
    // The same limit of 18 is set on Passwud on the Main page. LockOpen works with both fields, so
    // they should change together: with a smaller limit there, a longer password stored from here
    // could not be typed in.
    pass->setMaxLength(18);
    pass->setPasswordChar(true);
    pass->setColor(clInfoBk);
    pass->setFont(F("Trebuchet MS", 19, B));
    opener = make<TColorButton>(PG3, "opener", 3, 390, 160, 69);
    newpanel1 = make<TColorButton>(PG3, "newpanel1", 905, 390, 165, 69);
    for (auto [b, caption] :
        { std::pair { opener, "&Open Files" }, std::pair { newpanel1, "&Print" } }) {
        set(b,
            { { "BevelSize", 5 }, { "Caption", QString::fromLatin1(caption) },
                { "FontStyle", "fnNormal" }, { "TabStop", true } });
        // The same order as in the table loop above. There is no setEnabled here, so both buttons
        // keep the enabled state they were created with.
        b->setFont(pageFont);
        set(b, { { "FontColor", clBlack } });
    }

    // Main.
    Shape1 = make<Shape>(PG4, "Shape1", 0, 0, 1073, 543);
    Shape1->setBrush(clInfoBk);
    Shape1->setPen(clMaroon, 4);
    markWindowless(Shape1);
    setAlign(Shape1, TAlign::alClient);
    title = make<TGradLabel>(PG4, "title", 376, 88, 361, 89);
    title->setFont(F("Arial Black", 64, B | I));
    set(title,
        { { "Caption", QStringLiteral("Scrivlet") }, { "Border", true }, { "BorderColor", clBlack },
            { "Shadow", true }, { "ShadowColor", clBlack }, { "StarTColor", clMaroon },
            { "EndColor", clGreen }, { "TxType", "TyOutline" }, { "ShadowDeep", 1 } });
    title->setFontColor(clInfoBk);
    markWindowless(title);
    scroller = make<ScrollingCredits>(PG4, "scroller", 326, 296, 515, 241);
    scroller->setCreditsFont(F("Arial Black", 19));
    scroller->setBackgroundColor(clInfoBk);
    scroller->setBackgroundImage(QStringLiteral(":/credits.bmp"));
    scroller->setBorder(true, clBlack);
    scroller->setCredits(creditsRows());
    scroller->setInterval(35);
    // Created after scroller and overlapping it from (326, 296) to (839, 524), so as the later
    // sibling it would cover the credits. Because it is marked windowless and scroller is not, the
    // raise loop below brings scroller back on top.
    Bcover = make<Shape>(PG4, "Bcover", 312, 272, 527, 252);
    Bcover->setBrush(clInfoBk);
    Bcover->setPen(clBlack, 3);
    markWindowless(Bcover);
    horiz = make<TktMultiBevel>(PG4, "horiz", 16, 30, 929, 480);
    set(horiz,
        { { "BevelInner", "bstLowered" }, { "BevelOuter", "bstRaised" }, { "BevelWidth", 4 },
            { "BorderWidth", 4 }, { "Color", clBlack }, { "ColorFixed", false },
            { "ColorHighlight", clInfoBk }, { "ColorShadow", clInfoBk } });
    markWindowless(horiz);
    Shape4 = make<Shape>(PG4, "Shape4", 368, 104, 406, 68);
    Shape4->setBrush(clBlack, Qt::HorPattern);
    Shape4->setPen(clInfoBk, 3);
    markWindowless(Shape4);
    // The two lines flank Shape4, which spans 368 to 774: tech1 ends at 288 + 74 = 362, and tech2
    // starts at 784. Their arrow settings mirror each other, each with one closed end.
    tech1 = make<TechnicalLine>(PG4, "tech1", 288, 112, 74, 45);
    tech1->setLineWidth(2);
    tech1->setArrows(TechnicalLine::Arrow::None, TechnicalLine::Arrow::Closed);
    tech1->setArrowFill(clInfoBk);
    markWindowless(tech1);
    tech2 = make<TechnicalLine>(PG4, "tech2", 784, 112, 74, 45);
    tech2->setLineWidth(2);
    tech2->setArrows(TechnicalLine::Arrow::Closed, TechnicalLine::Arrow::None);
    tech2->setArrowFill(clInfoBk);
    markWindowless(tech2);
    // The stored top of 546 lies below the 543 height stored for Shape1, as do those of Linkme and
    // Passwud. These parts come into view only when the page is taller than that or they are
    // placed anew.
    Shape3 = make<Shape>(PG4, "Shape3", 527, 546, 439, 42);
    Shape3->setBrush(clInfoBk);
    Shape3->setPen(clBlack, 1);
    markWindowless(Shape3);
    Linkme = make<HyperLink>(PG4, "Linkme", 543, 546, 400, 33, m_env);
    Linkme->setLinkFont(F("Arial Black", 24, U), clBlack, clOlive);
    Linkme->setLink(m_makerAddress);
    markWindowless(Linkme);
    leftline = make<TktMultiBevel>(PG4, "leftline", 288, 40, 50, 233);
    set(leftline,
        { { "BevelWidth", 2 }, { "BorderWidth", 2 }, { "Color", clInfoBk }, { "ColorFixed", false },
            { "ColorHighlight", clBlack }, { "ColorShadow", clBlack },
            { "Shape", "bspLeftLine" } });
    markWindowless(leftline);
    rightline = make<TktMultiBevel>(PG4, "rightline", 852, 40, 48, 144);
    set(rightline,
        { { "BevelOuter", "bstRaised" }, { "BevelWidth", 2 }, { "BorderWidth", 2 },
            { "Color", clInfoBk }, { "ColorFixed", false }, { "ColorHighlight", clBlack },
            { "ColorShadow", clBlack }, { "Shape", "bspLeftLine" } });
    markWindowless(rightline);
    facade = make<ShapeControl>(PG4, "facade", 352, 56, 401, 49);
    facade->setGradient(clInfoBk, clOlive);
    facade->setShadow(clBlack, 2);
    facade->setCaption(QStringLiteral("Corvantel"));
    facade->setCaptionFont(F("Arial Black", 24, B | I));
    facade->setCaptionColor(clBlack);
    markWindowless(facade);
    Passwud = make<Edit>(PG4, "Passwud", 144, 560, 201, 32);
    Passwud->setMaxLength(18);
    Passwud->setPasswordChar(true);
    Passwud->setColor(clBlack);
    Passwud->setFont(F("Trebuchet MS", 19, B));

    // Tab walks the tree in creation order, before the stacking below reorders the children.
    setTabOrderByCreation(this);

    // Windowed controls lie above the windowless ones of their parent.
    for (QWidget* page : { PG3, PG4, static_cast<QWidget*>(stat) })
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->property("windowless").toBool()) w->raise();

    // Components without a window.
    FindDialog1 = new FindDialog(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Qt's default coarse timers may be off by about 5 percent, up to 50 ms at this interval;
    // precise ones keep to the millisecond where the system can. Neither timer is started here.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    Timer2->setInterval(1000);
    mywave = std::make_unique<WaveList>(m_env);
    // The order fixes the cue numbers, because soundCue(n) uses item n. The add call is made even
    // when a resource cannot be opened, with an empty array in that case.
    for (const char* cue : { ":/cue0.wav", ":/cue1.wav", ":/cue2.wav" })
        mywave->add(resource(QString::fromLatin1(cue)));
    openmeTitle = QStringLiteral("Open Text Type Files");

    // The custom controls have read all their stored settings.
    for (TColorButton* b : findChildren<TColorButton*>())
        b->Loaded();

    // Hints.
    hint(SHOWDAY, { "Include Day", "in List" });
    hint(ed, { "Type Regularly", "Used Phrases", "Here" });
    hint(mover, { "Add Phrase to", "Dropdown List" });
    hint(TopPanel, { "DoubleClick TitleBar to", "Fold/Unfold Form" });
    hint(EXITER, { "Include Time", "in List" });
    hint(dater, { "Include Date", "in List" });
    hint(Searcher, { "Search List", "for Item" });
    hint(Combo, { "Include Phrase", "in List." });
    hint(del, { "Delete Dropdown", "List Item" });
    hint(sorter, { "Sort List", "Alphabetically" });
    hint(cal, { "Toggle Calendar", "On/Off" });
    hint(tms, { "Toggle Times", "On/Off" });
    // Set directly and not through hint(), because this label's hint has to begin switched off.
    display->setHintText(QStringLiteral("DoubleClick to Copy\r\nPath to Clipboard"));
    display->setShowHint(false); // switched on by a mouse move over a long path
    hint(UpDown1, { "Increase/Decrease", "Text Size" });
    hint(pass, { "Create and Store", "PassWord Here" });
    hint(opener, { "Open TextType", "Files" });
    hint(newpanel1, { "Print Using", "NotePad" });
    hint(Linkme, { "Visit Author's Website" });
    hint(Passwud, { "Enter PassWord", "Here" });
    hint(pindle, { "DoubleClick to Choose", "Right Click for", "Present Date" });
    hint(timescbo, { "Click a Time", "to add to List" });
    hint(Wrap, { "Toggle WordWrap", "On/Off" });
    hint(Scheck, { "Confirmatory", "Sounds" });
    hint(backtab, { "Back" });
    hint(foretab, { "ForWard" });

    // The description selects Configure; start-up selects Main.
    Pager->setPageIndex(3);

    // Binding comes last, so the setter calls above, such as setChecked(false) or the page
    // selection, do not reach handlers like PagerChange while the window is still being built.
    bindEvents();
    // The callback captures this and uses m_env, so it is valid only as long as the window exists.
    installAcceleratorQuery(this, [this] { m_env.beep(); });
    // The find dialog is a window of its own: an Alt+letter none of its mnemonics takes types
    // nothing into its text either.
    installAcceleratorQuery(FindDialog1, [this] { m_env.beep(); });
}
