// The page control: its geometry, the user's own tab changes, and the owner-drawn tabs.
#include "platform/widgets/PageControl.h"

#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// SheetNames and Captions run in parallel and are indexed together. The object names don't follow
// tab order: index 2 is "PG5" captioned "List3", and index 3 is "PG3" captioned "Configure".
// Reordering one list without the other breaks the name and caption checks.
const QStringList Captions = { "List1", "List2", "List3", "Configure", "Main" };
const QStringList SheetNames = { "PG1", "PG2", "PG5", "PG3", "PG4" };
const QColor CellColor(220, 212, 166);

// The size is set in pixels, so text metrics don't depend on the screen's DPI. The metrics, the
// expected images and the control all take this same font, so they still agree if the family is
// substituted.
QFont windowFont()
{
    QFont f("Trebuchet MS");
    f.setPixelSize(19);
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(true);
    return f;
}

// The window's page control at its designed size, a line edit on each sheet.
struct Pages {
    // Declared before pc, because pc's initialiser passes its address as the parent. The host owns
    // the page control through Qt's parent chain, so pc, edits and notes are plain pointers that
    // nobody here deletes.
    QWidget host;
    PageControl* pc;
    QList<QLineEdit*> edits;
    QList<QPlainTextEdit*> notes;
    int changes = 0;
    QList<int> shownAtChange; // the page index seen by each OnChange
    // isVisible() needs every ancestor shown too, so an entry can only be true once show() has
    // run.
    QList<bool> sheetVisibleAtChange;

    Pages()
        : pc(new PageControl(&host))
    {
        host.resize(1081, 582);
        pc->setGeometry(0, 0, 1081, 582);
        pc->setFont(windowFont());
        for (int i = 0; i < Captions.size(); ++i) {
            QWidget* sheet = pc->addPage(SheetNames[i], Captions[i]);
            auto* e = new QLineEdit(sheet);
            e->setObjectName("edit" + QString::number(i));
            e->setGeometry(20, 20, 200, 24);
            edits << e;
            auto* n = new QPlainTextEdit(sheet);
            n->setGeometry(20, 60, 400, 200);
            notes << n;
        }
        // A test that assigns its own OnChange replaces this recorder; changes, shownAtChange and
        // sheetVisibleAtChange then stop moving and the test has to count calls itself.
        pc->OnChange = [this] {
            ++changes;
            shownAtChange << pc->pageIndex();
            sheetVisibleAtChange << pc->page(pc->pageIndex())->isVisible();
        };
    }

    // The cast is unchecked, so the widget behind tabBar() has to be a real QTabBar; tabRect() and
    // currentIndex() are called on it throughout.
    QTabBar* bar() const { return static_cast<QTabBar*>(pc->tabBar()); }
    void click(int tab)
    {
        QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->tabRect(tab).center());
    }
    // Waits for activation, not just exposure, because QApplication::focusWidget() and the focus
    // tests depend on an active window. The result must be checked by the caller.
    bool show()
    {
        host.show();
        return QTest::qWaitForWindowActive(&host);
    }
};

} // namespace

// Qt Test runs the private slots in declaration order, and a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. Each run builds its own Pages, so
// no page index, focus or counter carries over between tests or rows.
class TestPageControl : public QObject {
    Q_OBJECT
private slots:
    void sheetsHaveTheClientAreaAtOnce();
    void sheetsFollowTheSizeAndNeverHoldItUp();
    void fiveTabsFitWithRoomForTheCaption();
    void sheetsAreNamedAndCaptioned();
    void clickRaisesOnChangeOnlyForAnotherPage_data();
    void clickRaisesOnChangeOnlyForAnotherPage();
    void programChangeRaisesNothing();
    void keyboardSwitchRaisesOnChange_data();
    void keyboardSwitchRaisesOnChange();
    void setPageIndexFromInsideOnChange();
    void focusLeavingWithItsSheetGoesToTheTabRow();
    void wheelDoesNotSwitch();
    void ownerDrawnCaptionsLandInTheirCells();
    void ownerDrawingLeavesShapesToThePlatformAndCaptionsToTheHandler();
    void pageColorPaintsTheSheetInsideTheBorder();
};

void TestPageControl::sheetsHaveTheClientAreaAtOnce()
{
    Pages t; // never shown: the window lays out its pages before it is first shown
    // The sheet is what remains after a 4-pixel border and 35 pixels at the top: 1081 - 4 - 4 =
    // 1073 wide and 582 - 35 - 4 = 543 high.
    QCOMPARE(t.pc->sheetRect(), QRect(4, 35, 1073, 543));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(t.pc->page(i)->geometry(), QRect(4, 35, 1073, 543));
    QVERIFY(t.show());
    QCOMPARE(t.bar()->geometry(), QRect(0, 0, 1081, PageControl::TabRowHeight));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(t.pc->page(i)->size(), QSize(1073, 543));
        // The contents rectangle has to equal the full sheet: a frame or margin on the page would
        // shift every control placed on it.
        QCOMPARE(t.pc->page(i)->contentsRect(), QRect(0, 0, 1073, 543));
    }
}

void TestPageControl::sheetsFollowTheSizeAndNeverHoldItUp()
{
    Pages t;
    QVERIFY(t.show());
    // The folded window leaves the page control a sliver; nothing may push back.
    t.host.resize(1097, 42);
    // 11 pixels is less than the tab row, so the sheet's height would come to 11 - 35 - 4 = -28;
    // it must stop at 0, while the width stays 1073.
    t.pc->setGeometry(0, 0, 1081, 11);
    // Lets posted layout requests run first, so that a minimum size pushing back on the host would
    // show up in the checks below.
    QCoreApplication::processEvents();
    QCOMPARE(t.pc->size(), QSize(1081, 11));
    QCOMPARE(t.host.height(), 42);
    // Page 0 is the one shown, so this also proves that hidden sheets are resized along with the
    // control.
    QCOMPARE(t.pc->page(4)->size(), QSize(1073, 0));
    QCOMPARE(t.pc->minimumSize(), QSize(0, 0));
    t.pc->setGeometry(0, 0, 1081, 582);
    QCoreApplication::processEvents();
    QCOMPARE(t.pc->page(4)->geometry(), QRect(4, 35, 1073, 543));
    QCOMPARE(t.pc->page(0)->geometry(), QRect(4, 35, 1073, 543));
}

void TestPageControl::fiveTabsFitWithRoomForTheCaption()
{
    Pages t;
    QVERIFY(t.show());
    const QFontMetrics fm(windowFont());
    // Starts at -1 so that a first tab at x = 0 passes the same "begins after the previous one
    // ends" check as the others.
    int right = -1;
    for (int i = 0; i < 5; ++i) {
        const QRect r = t.bar()->tabRect(i);
        QVERIFY2(r.left() > right, qPrintable(QString::number(i)));
        right = r.right();
        QVERIFY(r.top() >= 0 && r.bottom() < PageControl::TabRowHeight);
        // The handler writes the caption 5 pixels in; its ink must stay inside the tab.
        const QRect ink = fm.boundingRect(Captions[i]);
        // Slanted glyphs can reach beyond their advance width, so the larger of the two counts.
        // QRect::right() is the last pixel inside, hence the + 1 to turn it into a width.
        QVERIFY2(5 + std::max(ink.right() + 1, fm.horizontalAdvance(Captions[i])) < r.width(),
            qPrintable(Captions[i]));
        QVERIFY(3 + fm.height() <= r.height());
    }
    QVERIFY(right < 1081);
    // QTabBar's scroll arrows are QToolButton children; a visible one would mean the tabs no
    // longer fit the row.
    for (QToolButton* b : t.bar()->findChildren<QToolButton*>())
        QVERIFY(!b->isVisible());
}

void TestPageControl::sheetsAreNamedAndCaptioned()
{
    Pages t;
    QCOMPARE(t.pc->pageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(t.pc->findChild<QWidget*>(SheetNames[i]), t.pc->page(i));
        QCOMPARE(t.pc->caption(i), Captions[i]);
    }
    // With five pages the valid indexes are 0 to 4, so 5 is the first one past the end. Both ends
    // give null instead of the nearest page.
    QCOMPARE(t.pc->page(5), nullptr);
    QCOMPARE(t.pc->page(-1), nullptr);
    // The first page added is shown, and adding pages raised nothing.
    QCOMPARE(t.pc->pageIndex(), 0);
    QCOMPARE(t.changes, 0);
}

void TestPageControl::clickRaisesOnChangeOnlyForAnotherPage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("tab");
    QTest::newRow("Main to List2") << 4 << 1;
    QTest::newRow("Main to List1") << 4 << 0;
    QTest::newRow("List1 to Main") << 0 << 4;
    QTest::newRow("List3 to Configure") << 2 << 3;
    // Rows with equal from and tab expect no event, since clicking the page already shown is not a
    // change.
    QTest::newRow("Main on Main") << 4 << 4;
    QTest::newRow("List1 on List1") << 0 << 0;
}

void TestPageControl::clickRaisesOnChangeOnlyForAnotherPage()
{
    QFETCH(int, from);
    QFETCH(int, tab);
    Pages t;
    t.pc->setOwnerDraw(true);
    // Set before the window is shown, and raises nothing, so the count below comes from the click
    // alone.
    t.pc->setPageIndex(from);
    QVERIFY(t.show());
    t.click(tab);
    const int expected = from == tab ? 0 : 1;
    QCOMPARE(t.changes, expected);
    QCOMPARE(t.pc->pageIndex(), tab);
    QCOMPARE(t.bar()->currentIndex(), tab);
    // Exactly one sheet may be visible; checking only the new one would miss an old sheet left
    // showing.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(t.pc->page(i)->isVisible(), i == tab);
    if (expected) {
        // The chosen page was already shown when the handler ran.
        QCOMPARE(t.shownAtChange, QList<int>({ tab }));
        QCOMPARE(t.sheetVisibleAtChange, QList<bool>({ true }));
    }
    // The tab is now the current one in every row, so a second click must leave the count where it
    // was, whether that is 0 or 1.
    t.click(tab);
    QCOMPARE(t.changes, expected);
}

void TestPageControl::programChangeRaisesNothing()
{
    Pages t;
    QVERIFY(t.show());
    // Steps down through every page, jumps from 0 back to 4, then sets 4 again to cover a change
    // to the page already shown.
    for (int i : { 4, 3, 2, 1, 0, 4, 4 }) {
        t.pc->setPageIndex(i);
        QCOMPARE(t.pc->pageIndex(), i);
        QCOMPARE(t.bar()->currentIndex(), i);
        QVERIFY(t.pc->page(i)->isVisible());
    }
    // Indexes out of range are ignored, not clamped: 7 leaves page 4 and so does -1, where
    // clamping would have ended on page 0.
    t.pc->setPageIndex(7);
    t.pc->setPageIndex(-1);
    QCOMPARE(t.pc->pageIndex(), 4);
    QCOMPARE(t.changes, 0);
    // A program change does not swallow the next user change.
    t.click(1);
    QCOMPARE(t.changes, 1);
}

// Each row names the page shown first, where the focus sits, the key sent and the page expected
// after it. Ctrl+Tab and Ctrl+Shift+Tab wrap round (4 to 0, 0 to 4), while the arrow keys stop at
// the first and last tab. Rows with equal from and to are keys that must not switch, such as Right
// inside an edit, where it belongs to the text cursor.
void TestPageControl::keyboardSwitchRaisesOnChange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus"); // the tab row, a line edit or a note editor
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab in an edit") << 1 << "edit" << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+Tab wraps from Main") << 4 << "edit" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+Shift+Tab") << 2 << "edit" << int(Qt::Key_Tab) << ctrlShift << 1;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift held, depending on the
    // platform, so both forms must step back.
    QTest::newRow("Ctrl+Shift+Tab as Backtab")
        << 2 << "edit" << int(Qt::Key_Backtab) << ctrlShift << 1;
    QTest::newRow("Ctrl+Shift+Tab wraps from List1")
        << 0 << "edit" << int(Qt::Key_Tab) << ctrlShift << 4;
    QTest::newRow("Ctrl+Tab on the tab row") << 3 << "tabs" << int(Qt::Key_Tab) << ctrl << 4;
    QTest::newRow("Right on the tab row") << 1 << "tabs" << int(Qt::Key_Right) << 0 << 2;
    QTest::newRow("Left on the tab row") << 1 << "tabs" << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("Left on the first tab") << 0 << "tabs" << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("Right on the last tab") << 4 << "tabs" << int(Qt::Key_Right) << 0 << 4;
    QTest::newRow("Right in an edit") << 1 << "edit" << int(Qt::Key_Right) << 0 << 1;
    // QPlainTextEdit takes Tab as text input by default, so the page control has to get Ctrl+Tab
    // before the editor does, yet leave a plain Tab alone.
    QTest::newRow("Ctrl+Tab in a note editor") << 0 << "note" << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab in a note editor")
        << 3 << "note" << int(Qt::Key_Backtab) << ctrlShift << 2;
    QTest::newRow("Tab alone in a note editor") << 0 << "note" << int(Qt::Key_Tab) << 0 << 0;
    QTest::newRow("Tab alone moves focus") << 1 << "edit" << int(Qt::Key_Tab) << 0 << 1;
}

void TestPageControl::keyboardSwitchRaisesOnChange()
{
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    Pages t;
    t.pc->setPageIndex(from);
    QVERIFY(t.show());
    QWidget* target = focus == "tabs" ? static_cast<QWidget*>(t.bar())
        : focus == "edit"             ? static_cast<QWidget*>(t.edits[from])
                                      : static_cast<QWidget*>(t.notes[from]);
    target->setFocus();
    // Focus can settle after setFocus() returns, so this polls; a key sent earlier could miss the
    // state the row describes.
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(t.pc->pageIndex(), to);
    QCOMPARE(t.changes, from == to ? 0 : 1);
    QVERIFY(t.pc->page(to)->isVisible());
    if (from != to) QCOMPARE(t.shownAtChange, QList<int>({ to }));
}

void TestPageControl::setPageIndexFromInsideOnChange()
{
    // A closed lock: every user change returns to Main from inside the handler.
    Pages t;
    t.pc->setPageIndex(4);
    int calls = 0;
    // Calling setPageIndex here is re-entrant: the control is still reporting the user's change.
    // It must not raise OnChange again, or one click would count twice.
    t.pc->OnChange = [&] {
        ++calls;
        if (t.pc->pageIndex() != 4) t.pc->setPageIndex(4);
    };
    QVERIFY(t.show());
    t.click(1);
    QCOMPARE(calls, 1);
    QCOMPARE(t.pc->pageIndex(), 4);
    // The tab row had already moved to tab 1 when the handler ran, so it has to be brought back
    // along with the sheet.
    QCOMPARE(t.bar()->currentIndex(), 4);
    QVERIFY(t.pc->page(4)->isVisible());
    QVERIFY(!t.pc->page(1)->isVisible());
    t.click(4); // Main is the page shown: nothing
    QCOMPARE(calls, 1);
    t.edits[4]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), t.edits[4]);
    // Ctrl+Tab on page 4 wraps to page 0, which raises the second call, and the handler returns to
    // 4.
    QTest::keyClick(t.edits[4], Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(calls, 2);
    QCOMPARE(t.pc->pageIndex(), 4);
    t.click(2);
    QCOMPARE(calls, 3);
    QCOMPARE(t.bar()->currentIndex(), 4);
}

void TestPageControl::focusLeavingWithItsSheetGoesToTheTabRow()
{
    // Focus hidden with its sheet would fall to the next control in the chain: the incoming
    // sheet's editor. The handler alone decides what the new page focuses.
    struct FocusSpy : QObject {
        int focusIns = 0;
        // Counts only. Returning false passes the event on, so the editor behaves as if nobody
        // were watching.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn) ++focusIns;
            return false;
        }
    };
    Pages t;
    t.pc->setPageIndex(0);
    QVERIFY(t.show());
    t.edits[0]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), t.edits[0]);
    // Declared after t, so the spies are destroyed before the editors they watch; Qt drops a
    // destroyed filter object by itself.
    FocusSpy spy1, spy4;
    t.edits[1]->installEventFilter(&spy1);
    t.edits[4]->installEventFilter(&spy4);
    t.pc->OnChange = [&] { t.pc->setPageIndex(4); }; // a closed lock
    // The click goes from 0 to 1 and the handler on to 4, so both the page passed through and the
    // final one must leave their editors without focus.
    t.click(1);
    QCOMPARE(spy1.focusIns, 0);
    QCOMPARE(spy4.focusIns, 0);
    QCOMPARE(QApplication::focusWidget(), t.bar());

    // The program's change moves the focus out of a hidden sheet the same way.
    t.pc->setPageIndex(2);
    t.edits[2]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), t.edits[2]);
    FocusSpy spy3;
    t.edits[3]->installEventFilter(&spy3);
    t.pc->setPageIndex(3);
    QCOMPARE(spy3.focusIns, 0);
    QCOMPARE(QApplication::focusWidget(), t.bar());

    // Focus outside the sheets stays where it is.
    QLineEdit outside(&t.host);
    outside.setGeometry(0, 0, 10, 10);
    outside.show();
    outside.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &outside);
    t.pc->setPageIndex(1);
    QCOMPARE(QApplication::focusWidget(), &outside);
}

void TestPageControl::wheelDoesNotSwitch()
{
    Pages t;
    // A middle page, so that a step in either direction would show.
    t.pc->setPageIndex(2);
    QVERIFY(t.show());
    const QPoint at = t.bar()->tabRect(2).center();
    // An angle delta of -120 is one notch of an ordinary wheel, which can make a plain QTabBar
    // step to another tab.
    QWheelEvent wheel(at, t.bar()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(t.bar(), &wheel);
    QCOMPARE(t.pc->pageIndex(), 2);
    QCOMPARE(t.changes, 0);
}

void TestPageControl::ownerDrawnCaptionsLandInTheirCells()
{
    Pages t;
    t.pc->setPageIndex(2);
    t.pc->setOwnerDraw(true);
    QList<QFont> fonts;
    QList<QColor> brushes;
    QList<int> drawn;
    QList<bool> actives;
    t.pc->OnDrawTab = [&](QPainter& p, int index, const QRect& rect, bool active) {
        // The font and brush are recorded before the handler changes the brush. As it leaves
        // CellColor set, the later check that every tab began with the button colour also proves
        // that the painter's state is reset between tabs.
        fonts << p.font();
        brushes << p.brush().color();
        drawn << index;
        actives << active;
        // Opaque text of the canvas: a cell in the brush colour with the caption on it.
        p.setBrush(CellColor);
        const QPoint at = rect.topLeft() + QPoint(5, 3);
        const QRect cell(at, p.fontMetrics().size(Qt::TextSingleLine, Captions[index]));
        p.fillRect(cell, p.brush());
        p.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Captions[index]);
    };
    QVERIFY(t.show());
    // Showing the window may already have painted the tabs; clearing leaves only the records of
    // the single grab below.
    drawn.clear();
    fonts.clear();
    brushes.clear();
    actives.clear();
    // Converted to the format of the expected images so they compare directly. Tab rectangles are
    // used as pixel positions, which assumes a device pixel ratio of 1.
    const QImage image = t.bar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(drawn, QList<int>({ 0, 1, 2, 3, 4 }));
    QCOMPARE(actives, QList<bool>({ false, false, true, false, false }));
    const QColor face = t.pc->palette().color(QPalette::Button);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(fonts[i].family(), t.pc->font().family());
        QCOMPARE(fonts[i].pixelSize(), 19);
        QVERIFY(fonts[i].bold() && fonts[i].italic() && fonts[i].underline());
        QCOMPARE(brushes[i], face);
    }

    const QFontMetrics fm(windowFont());
    for (int i = 0; i < 5; ++i) {
        const QRect rect = t.bar()->tabRect(i);
        const QSize size = fm.size(Qt::TextSingleLine, Captions[i]);
        // The same caption drawn alone, to compare pixel by pixel.
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(CellColor);
        {
            // The inner scope ends the painter before the image is read.
            QPainter p(&expected);
            p.setFont(windowFont());
            p.setPen(t.pc->palette().color(QPalette::WindowText));
            p.drawText(QRect(QPoint(), size), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                Captions[i]);
        }
        const QPoint at = rect.topLeft() + QPoint(5, 3);
        QCOMPARE(image.copy(QRect(at, size)), expected);
        // Just outside the cell lies the platform's tab, not the cell.
        QVERIFY2(image.pixelColor(at - QPoint(1, 1)) != CellColor, qPrintable(Captions[i]));
        // The caption has ink.
        int ink = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ink += expected.pixelColor(x, y) != CellColor;
        // Guards the comparison above: two blank cells would match as well, so the caption must
        // really have left marks.
        QVERIFY(ink > 20);
    }
}

void TestPageControl::ownerDrawingLeavesShapesToThePlatformAndCaptionsToTheHandler()
{
    Pages t;
    t.pc->setOwnerDraw(true);
    int calls = 0;
    // Counts but draws nothing, so any caption found in the grabbed tabs would have come from the
    // control itself.
    t.pc->OnDrawTab = [&](QPainter&, int, const QRect&, bool) { ++calls; };
    QVERIFY(t.show());
    auto tabImage = [&](int i) {
        return t.bar()
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32)
            .copy(t.bar()->tabRect(i));
    };
    // A caption would break a row of the tab's face; the shapes have none inside.
    auto hasCaption = [](const QImage& tab) {
        for (int y = 6; y < tab.height() - 6; ++y)
            for (int x = 6; x < tab.width() - 6; ++x)
                if (tab.pixel(x, y) != tab.pixel(6, y)) return true;
        return false;
    };
    t.pc->setPageIndex(0);
    const QImage selected = tabImage(0);
    // Tab 3 is grabbed before and after it is selected, so the later difference comes from the
    // selection and not from another caption or tab width.
    const QImage unselected = tabImage(3);
    t.pc->setPageIndex(3);
    const QImage nowSelected = tabImage(3);
    QVERIFY(calls > 0);
    QVERIFY(!hasCaption(selected));
    QVERIFY(!hasCaption(unselected));
    QVERIFY(!hasCaption(nowSelected));
    // The tab control marks the selected tab by itself.
    QVERIFY(unselected != nowSelected);
    // And the shapes are drawn: a tab is not the plain face of the control.
    const QRgb face = t.pc->palette().color(QPalette::Button).rgb();
    // Samples columns 0 and 4 over the full height; one pixel that differs from the button colour
    // is enough to show that an outline was drawn.
    bool shaped = false;
    for (int y = 0; y < unselected.height(); ++y)
        shaped = shaped || unselected.pixel(0, y) != face || unselected.pixel(4, y) != face;
    QVERIFY(shaped);

    // Owner drawing off: the platform writes the captions itself.
    t.pc->setOwnerDraw(false);
    // The grabs above raised the count, so it restarts here to show that the handler is not called
    // once owner drawing is off.
    calls = 0;
    QVERIFY(hasCaption(tabImage(3)));
    QVERIFY(hasCaption(tabImage(1)));
    QCOMPARE(calls, 0);
}

void TestPageControl::pageColorPaintsTheSheetInsideTheBorder()
{
    Pages t;
    t.pc->setPageIndex(3);
    const QColor red(200, 10, 10);
    // Makes sure the default is not this red already, or the checks after setPageColor would prove
    // nothing.
    QVERIFY(t.pc->pageColor(3) != red);
    t.pc->setPageColor(3, red);
    t.pc->setPageColor(9, red); // no such page: nothing
    QCOMPARE(t.pc->pageColor(3), red);
    QVERIFY(t.show());
    const QImage image = t.pc->grab().toImage();
    // The sheet is 1073 x 543 at (4, 35); the 4-pixel border around it is the control's.
    QCOMPARE(image.pixelColor(4, 300), red);
    // The last red pixels are 4 + 1073 - 1 = 1076 across and 35 + 543 - 1 = 577 down. The checks
    // after these step one pixel outward on each side, so a sheet off by a single pixel fails.
    QCOMPARE(image.pixelColor(1076, 300), red);
    QCOMPARE(image.pixelColor(500, 35), red);
    QCOMPARE(image.pixelColor(500, 577), red);
    QVERIFY(image.pixelColor(3, 300) != red);
    QVERIFY(image.pixelColor(1077, 300) != red);
    QVERIFY(image.pixelColor(500, 34) != red);
    QVERIFY(image.pixelColor(500, 578) != red);
    // The brush is the sheet's own: its edit keeps its colours.
    QVERIFY(t.edits[3]->palette().color(QPalette::Window) != red);
    t.pc->setPageIndex(0);
    // The colour belongs to page 3 alone. The point (500, 300) lies right of the note editor,
    // which ends before x = 424, so it samples bare sheet.
    QVERIFY(t.pc->grab().toImage().pixelColor(500, 300) != red);
}

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestPageControl)
#include "tst_pagecontrol.moc"
