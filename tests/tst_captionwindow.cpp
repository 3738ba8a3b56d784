// The window's own caption bar and frame: geometry, the first-show order, the double-click
// hook, moving and resizing by hand, the size limit, Alt+F4, the system menu and its painting.
#include "platform/widgets/CaptionWindow.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

Q_DECLARE_METATYPE(CaptionWindow::HitArea)

namespace {

constexpr int F = CaptionWindow::FrameWidth;
constexpr int C = CaptionWindow::CaptionHeight;

// Records the hooks in the order they ran.
class Probe : public CaptionWindow {
public:
    Probe()
    {
        resize(1097, 724); // before the show, as the form description does
    }
    QStringList log;
    QList<QPoint> posAtResize;
    QList<QSize> sizes;
    QList<HitArea> doubleClicks;
    QSize maxLimit { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    bool closesOnIcon = true;

protected:
    void onShown() override { log << QStringLiteral("shown"); }
    void onResized() override
    {
        log << QStringLiteral("resized");
        posAtResize << pos();
        sizes << size();
    }
    void captionDoubleClick(HitArea area, const QPoint& globalPos) override
    {
        doubleClicks << area;
        if (closesOnIcon) CaptionWindow::captionDoubleClick(area, globalPos);
    }
    void limitTrackSize(QSize& minSize, QSize& maxSize) override
    {
        CaptionWindow::limitTrackSize(minSize, maxSize);
        maxSize = maxSize.boundedTo(maxLimit);
    }
};

QPoint centredOn(const QSize& size)
{
    const QRect g = QGuiApplication::primaryScreen()->geometry();
    return QPoint(g.x() + (g.width() - size.width()) / 2, g.y() + (g.height() - size.height()) / 2);
}

// A drag with the left button held: press, one move, release.
void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

} // namespace

class TestCaptionWindow : public QObject {
    Q_OBJECT
private slots:
    void geometryAtDesignedSize();
    void firstShowOrder();
    void resizeAfterShowReportsEveryChange();
    void doubleClickReportsWhere_data();
    void doubleClickReportsWhere();
    void doubleClickOnIconCloses();
    void secondClickOnOpenMenuOverIconCloses();
    void pointerDoubleClickOnIconCloses();
    void iconDoubleClickActsOnce();
    void captionDoubleClickNeverMaximises();
    void moveWaitsForDragDistance();
    void resizeByHand_data();
    void resizeByHand();
    void handResizeAsksTheLimit();
    void minimumHeightIsCaptionBar();
    void altF4Closes();
    void systemMenu();
    void maximiseButtonToggles();
    void closeButtonCloses();
    void captionIsTitle();
    void painting();
};

void TestCaptionWindow::geometryAtDesignedSize()
{
    Probe w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(1097, 724));
    QCOMPARE(w.client()->geometry(), QRect(8, 34, 1081, 682));
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
}

void TestCaptionWindow::firstShowOrder()
{
    Probe w;
    QVERIFY(w.log.isEmpty()); // the resize before the show is held back
    w.show();
    QCOMPARE(w.log, QStringList({ "shown", "resized" }));
    // The centring happened between them.
    QCOMPARE(w.posAtResize.first(), centredOn(w.size()));
    QCOMPARE(w.pos(), centredOn(w.size()));
    w.hide();
    w.show(); // a second showing runs neither again
    QCOMPARE(w.log, QStringList({ "shown", "resized" }));
}

void TestCaptionWindow::resizeAfterShowReportsEveryChange()
{
    Probe w;
    w.show();
    w.sizes.clear();
    w.setOuterSize(QSize(900, 724)); // width only
    w.setOuterHeight(300);
    w.setOuterHeight(300); // no change, no report
    QCOMPARE(w.sizes, QList<QSize>({ QSize(900, 724), QSize(900, 300) }));
}

void TestCaptionWindow::doubleClickReportsWhere_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<CaptionWindow::HitArea>("area");
    QTest::newRow("caption") << QPoint(400, F + C / 2) << CaptionWindow::HitArea::Caption;
    QTest::newRow("caption by the icon")
        << QPoint(F + C + 1, F + 1) << CaptionWindow::HitArea::Caption;
    QTest::newRow("minimise") << QPoint(1097 - F - 3 * CaptionWindow::ButtonWidth + 2, F + 5)
                              << CaptionWindow::HitArea::Buttons;
    QTest::newRow("close") << QPoint(1097 - F - 2, F + C - 1) << CaptionWindow::HitArea::Buttons;
    QTest::newRow("top border") << QPoint(400, 3) << CaptionWindow::HitArea::Border;
    QTest::newRow("lower border") << QPoint(400, 724 - 2) << CaptionWindow::HitArea::Border;
    QTest::newRow("left border") << QPoint(0, 300) << CaptionWindow::HitArea::Border;
}

void TestCaptionWindow::doubleClickReportsWhere()
{
    QFETCH(QPoint, pos);
    QFETCH(CaptionWindow::HitArea, area);
    Probe w;
    w.show();
    QTest::mouseDClick(&w, Qt::LeftButton, {}, pos);
    QCOMPARE(w.doubleClicks, QList<CaptionWindow::HitArea>({ area }));
    QVERIFY(w.isVisible()); // only the icon closes
    QCOMPARE(w.size(), QSize(1097, 724));
    // A double-click in the client is the components' own.
    QTest::mouseDClick(w.client(), Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(w.doubleClicks.size(), 1);
}

void TestCaptionWindow::doubleClickOnIconCloses()
{
    Probe w;
    w.show();
    const QPoint icon = w.iconRect().center();
    // The whole sequence: the first press opens the menu, the double-click closes.
    QTest::mousePress(&w, Qt::LeftButton, {}, icon);
    QVERIFY(w.systemMenu()->isVisible());
    QTest::mouseRelease(&w, Qt::LeftButton, {}, icon);
    QTest::mouseDClick(&w, Qt::LeftButton, {}, icon);
    QCOMPARE(w.doubleClicks, QList<CaptionWindow::HitArea>({ CaptionWindow::HitArea::Icon }));
    QVERIFY(!w.isVisible());
    QVERIFY(!w.systemMenu()->isVisible());
}

void TestCaptionWindow::secondClickOnOpenMenuOverIconCloses()
{
    // With a real pointer the open menu takes the second click of the double-click.
    Probe w;
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.iconRect().center());
    QMenu* menu = w.systemMenu();
    QVERIFY(menu->isVisible());
    const QPoint global = w.mapToGlobal(w.iconRect().center());
    QTest::mousePress(menu, Qt::LeftButton, {}, menu->mapFromGlobal(global));
    QVERIFY(!menu->isVisible());
    QVERIFY(!w.isVisible());
}

void TestCaptionWindow::pointerDoubleClickOnIconCloses()
{
    // Qt forms the double-click itself: the first press opens the menu, and the open menu gets
    // the second one as a double-click without a press.
    Probe w;
    w.show();
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, w.iconRect().center());
    QCOMPARE(w.doubleClicks, QList<CaptionWindow::HitArea>({ CaptionWindow::HitArea::Icon }));
    QVERIFY(!w.isVisible());
    QVERIFY(!w.systemMenu()->isVisible());
}

void TestCaptionWindow::iconDoubleClickActsOnce()
{
    // Where the open menu gets the second press and the window the double-click too, the pair
    // acts once.
    Probe w;
    w.closesOnIcon = false;
    w.show();
    const QPoint icon = w.iconRect().center();
    QTest::mouseClick(&w, Qt::LeftButton, {}, icon);
    QMenu* menu = w.systemMenu();
    QVERIFY(menu->isVisible());
    const QPoint onMenu = menu->mapFromGlobal(w.mapToGlobal(icon));
    QTest::mousePress(menu, Qt::LeftButton, {}, onMenu);
    QVERIFY(!menu->isVisible());
    QTest::mouseDClick(&w, Qt::LeftButton, {}, icon);
    QCOMPARE(w.doubleClicks, QList<CaptionWindow::HitArea>({ CaptionWindow::HitArea::Icon }));
    // The next double-click is a pair of its own.
    QTest::mouseRelease(&w, Qt::LeftButton, {}, icon);
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, icon);
    QCOMPARE(w.doubleClicks.size(), 2);
    QVERIFY(w.isVisible());
}

void TestCaptionWindow::captionDoubleClickNeverMaximises()
{
    Probe w;
    w.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(500, F + 10));
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.size(), QSize(1097, 724));
}

void TestCaptionWindow::moveWaitsForDragDistance()
{
    Probe w;
    w.show();
    const QPoint start = w.pos();
    const QPoint p(400, F + 10);
    const int d = QApplication::startDragDistance();
    QTest::mousePress(&w, Qt::LeftButton, {}, p);
    QTest::mouseMove(&w, p + QPoint(d - 1, 0));
    QCOMPARE(w.pos(), start); // not yet: a double-click may follow
    QTest::mouseMove(&w, p + QPoint(d + 20, 7));
    QCOMPARE(w.pos(), start + QPoint(d + 20, 7));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, p);
    QCOMPARE(w.size(), QSize(1097, 724));
}

void TestCaptionWindow::resizeByHand_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("expected"); // relative to the starting geometry: dx, dy, dw, dh
    QTest::newRow("lower border") << QPoint(500, 724 - 3) << QPoint(5, -100)
                                  << QRect(0, 0, 0, -100);
    QTest::newRow("right border") << QPoint(1097 - 2, 300) << QPoint(-60, 9) << QRect(0, 0, -60, 0);
    QTest::newRow("left border") << QPoint(1, 300) << QPoint(40, 0) << QRect(40, 0, -40, 0);
    QTest::newRow("top border") << QPoint(500, 1) << QPoint(0, 30) << QRect(0, 30, 0, -30);
    QTest::newRow("lower right corner")
        << QPoint(1097 - 15, 724 - 1) << QPoint(-30, -50) << QRect(0, 0, -30, -50);
    QTest::newRow("top left corner") << QPoint(2, 15) << QPoint(10, 20) << QRect(10, 20, -10, -20);
}

void TestCaptionWindow::resizeByHand()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, by);
    QFETCH(QRect, expected);
    Probe w;
    w.show();
    const QRect g = w.geometry();
    drag(&w, from, from + by);
    QCOMPARE(w.geometry(),
        QRect(g.x() + expected.x(), g.y() + expected.y(), g.width() + expected.width(),
            g.height() + expected.height()));
    QCOMPARE(w.sizes.last(), w.size()); // through the resize handler
}

void TestCaptionWindow::handResizeAsksTheLimit()
{
    Probe w;
    w.maxLimit = QSize(1000, 600);
    w.show(); // the size before the show was already inside the limit's reach at creation
    w.setOuterSize(QSize(900, 500));
    drag(&w, QPoint(450, 500 - 2), QPoint(450, 500 + 300));
    QCOMPARE(w.height(), 600);
    drag(&w, QPoint(900 - 2, 200), QPoint(900 + 300, 200));
    QCOMPARE(w.width(), 1000);
    w.setOuterSize(QSize(2000, 2000));
    QCOMPARE(w.size(), QSize(1000, 600));
    // The window system is told the same limit.
    QCOMPARE(w.maximumSize(), QSize(1000, 600));
}

void TestCaptionWindow::minimumHeightIsCaptionBar()
{
    Probe w;
    // Contents with layouts and large wishes of their own raise nothing.
    auto* panel = new QWidget(w.client());
    panel->setGeometry(10, 10, 400, 300);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(new QPushButton(QStringLiteral("A button"), panel));
    auto* edit = new QPlainTextEdit(panel);
    edit->setMinimumSize(300, 250);
    layout->addWidget(edit);
    w.show();
    w.setOuterHeight(0);
    QCOMPARE(CaptionWindow::minimumOuterHeight(), 42);
    QCOMPARE(w.height(), 42);
    QCOMPARE(w.client()->height(), 0);
    QVERIFY(w.minimumSizeHint().height() <= 42 || !w.minimumSizeHint().isValid());
    drag(&w, QPoint(500, 42 - 2), QPoint(500, 10));
    QCOMPARE(w.height(), 42);
}

void TestCaptionWindow::altF4Closes()
{
    Probe w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!w.isVisible());
}

void TestCaptionWindow::systemMenu()
{
    Probe w;
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.iconRect().center());
    QMenu* menu = w.systemMenu();
    QVERIFY(menu->isVisible());
    QStringList names;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) names << a->objectName();
    QCOMPARE(names, QStringList({ "Restore", "Move", "Size", "Minimise", "Maximise", "Close" }));
    auto action = [menu](const char* name) {
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String(name)) return a;
        return static_cast<QAction*>(nullptr);
    };
    QVERIFY(!action("Restore")->isEnabled()); // nothing to restore yet
    QVERIFY(action("Maximise")->isEnabled());
    menu->hide();
    action("Maximise")->trigger();
    QVERIFY(w.isMaximized());
    w.showSystemMenu();
    QVERIFY(action("Restore")->isEnabled());
    QVERIFY(!action("Maximise")->isEnabled());
    QVERIFY(!action("Size")->isEnabled());
    menu->hide();
    action("Restore")->trigger();
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.size(), QSize(1097, 724));

    // Size from the menu: the window follows the pointer through the limit until a click.
    w.maxLimit = QSize(1200, 700);
    QVERIFY(action("Size")->isEnabled());
    action("Size")->trigger();
    // The pointer moves with no button held: a plain move event, as the grab delivers it.
    const QPoint to(1097 - 1 + 50, 724 - 1 + 50);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(w.mapToGlobal(to)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QCOMPARE(w.size(), QSize(1097 + 50, 700));
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(1097 + 49, 723));
    QCOMPARE(w.size(), QSize(1097 + 50, 700));

    action("Close")->trigger();
    QVERIFY(!w.isVisible());
}

void TestCaptionWindow::maximiseButtonToggles()
{
    Probe w;
    w.show();
    const QRect before = w.geometry();
    QTest::mouseClick(
        &w, Qt::LeftButton, {}, w.buttonRect(CaptionWindow::CaptionButton::Maximise).center());
    QVERIFY(w.isMaximized());
    QTest::mouseClick(
        &w, Qt::LeftButton, {}, w.buttonRect(CaptionWindow::CaptionButton::Maximise).center());
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.geometry(), before);
    // A press that leaves the button before the release does nothing.
    const QPoint b = w.buttonRect(CaptionWindow::CaptionButton::Maximise).center();
    QTest::mousePress(&w, Qt::LeftButton, {}, b);
    QTest::mouseMove(&w, QPoint(300, F + 5));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(300, F + 5));
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.geometry(), before);
}

void TestCaptionWindow::closeButtonCloses()
{
    Probe w;
    w.show();
    QTest::mouseClick(
        &w, Qt::LeftButton, {}, w.buttonRect(CaptionWindow::CaptionButton::Close).center());
    QVERIFY(!w.isVisible());
}

void TestCaptionWindow::captionIsTitle()
{
    Probe w;
    w.setCaption(QStringLiteral("Scrivlet <> Main"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Scrivlet <> Main"));
    QCOMPARE(w.caption(), QStringLiteral("Scrivlet <> Main"));
}

void TestCaptionWindow::painting()
{
    Probe w;
    w.setColor(RGB(220, 212, 166));
    w.resize(400, 200);
    w.setCaption(QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QImage empty = w.grab().toImage();
    // The client in its colour, the frame in the button face, the caption bar blue.
    QCOMPARE(empty.pixelColor(100, 120), QColor(220, 212, 166));
    QCOMPARE(empty.pixelColor(4, 100), toQColor(clBtnFace));
    const QColor bar = empty.pixelColor(F + 60, F + C / 2);
    QVERIFY2(bar.blue() > bar.red() + 40, qPrintable(bar.name()));
    // The title is drawn on the caption bar, between the icon and the buttons.
    w.setCaption(QStringLiteral("Scrivlet <> Main"));
    const QImage titled = w.grab().toImage();
    int changed = 0;
    for (int x = F + C; x < w.buttonRect(CaptionWindow::CaptionButton::Minimise).left(); ++x)
        for (int y = F; y < F + C; ++y)
            changed += titled.pixel(x, y) != empty.pixel(x, y);
    QVERIFY(changed > 50);
}

QTEST_MAIN(TestCaptionWindow)
#include "tst_captionwindow.moc"
