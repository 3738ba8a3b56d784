// TColorButton's input: mouse, keys, focus and enabled changes, and the order of their events.
#include "controls/ColorButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

using B = TColorButton;

// A window with the button and an entry; every event of the button written to a log.
struct Window {
    explicit Window(bool latching = false)
    {
        window.resize(200, 120);
        button = new TColorButton(&window);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(10, 10, 75, 25);
        button->setCaption(QStringLiteral("&Date"));
        // ORs the flag into the default style, so the latching window differs from the momentary
        // one in this flag alone.
        if (latching) button->setStyle(button->Style() | B::bsMultiState);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 60, 100, 22);
        // Value() is read while the signal is being emitted, so the entry tells whether the button
        // was still down at that moment, not just that a click came.
        QObject::connect(button, &B::OnClick, [this] {
            log << (button->Value() ? QStringLiteral("click down") : QStringLiteral("click up"));
        });
        QObject::connect(button, &B::OnDblClick, [this] { log << QStringLiteral("dbl"); });
        QObject::connect(
            button, &B::OnMouseDown, [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                log << QStringLiteral("mousedown");
            });
        QObject::connect(
            button, &B::OnMouseUp, [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                log << QStringLiteral("mouseup");
            });
        QObject::connect(button, &B::OnEnter, [this] { log << QStringLiteral("enter"); });
        QObject::connect(button, &B::OnExit, [this] { log << QStringLiteral("exit"); });
        window.show();
        window.activateWindow();
        // The result is dropped, so a window that never becomes active does not stop here; it
        // shows up later as a failed focus check.
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window);
        button->Loaded();
    }
    // Mouse events sent to the QWindow take Qt's own route: the position picks the widget, and a
    // pressed widget keeps getting events until the release. Positions are therefore in window
    // coordinates, not the button's.
    QWindow* handle() { return window.windowHandle(); }
    // Taking the focus logs "enter"; clearing afterwards lets the key tests compare the log from
    // empty.
    void focusButton()
    {
        button->setFocus();
        log.clear();
    }
    // The last constructor argument marks the event as auto-repeated, which QTest's key functions
    // do not do. sendEvent() delivers at once, so the result can be checked on the next line.
    void autoRepeatSpace(QEvent::Type type)
    {
        QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(button, &e);
    }

    // Parent of the button and the entry, which it deletes; the two raw pointers below own
    // nothing.
    QWidget window;
    TColorButton* button = nullptr;
    QLineEdit* edit = nullptr;
    QStringList log;
    // The button covers x 10 to 84 and y 10 to 34, so this point is well inside it.
    const QPoint over { 40, 20 }; // on the button, in the window
    // Right of and below both children, so a release here lands on neither of them.
    const QPoint off { 150, 100 }; // elsewhere in the window
};

} // namespace

// Each test builds its own Window, so no state or log entry carries over from one test or data row
// to the next.
class TstColorButtonInput : public QObject {
    Q_OBJECT
private slots:
    void leftClickReadsDownInsideOnClick_data();
    void leftClickReadsDownInsideOnClick();
    void otherButtonsPressButNeverClick_data();
    void otherButtonsPressButNeverClick();
    void otherButtonReleasedElsewhereLeavesItDown();
    void leftReleasedElsewhereGivesNoClick();
    void doubleClick_data();
    void doubleClick();
    void mouseNeverTakesTheFocus();
    void tabMovesTheFocus();
    void spaceBar();
    void spaceAutoRepeatOnLatching();
    void enterReleased_data();
    void enterReleased();
    void keyDownHandlerCancelsThePress();
    void keyUpHandlerCancelsTheClick();
    void enablingResetsLatching();
    void disabledIgnoresTheMouse();
};

void TstColorButtonInput::leftClickReadsDownInsideOnClick_data()
{
    QTest::addColumn<bool>("latching");
    QTest::addColumn<QStringList>("firstLog");
    QTest::addColumn<bool>("valueAfterFirst");
    QTest::addColumn<QString>("secondClick");
    // Both rows log "click down" first, for different reasons: a momentary button comes up only
    // after OnClick, while a latching one has just been toggled down and stays there.
    QTest::newRow("momentary") << false << QStringList { "mousedown", "click down", "mouseup" }
                               << false << "click down";
    QTest::newRow("latching") << true << QStringList { "mousedown", "click down", "mouseup" }
                              << true << "click up";
}

void TstColorButtonInput::leftClickReadsDownInsideOnClick()
{
    QFETCH(bool, latching);
    QFETCH(QStringList, firstLog);
    QFETCH(bool, valueAfterFirst);
    QFETCH(QString, secondClick);
    Window w(latching);
    QTest::mousePress(w.handle(), Qt::LeftButton, {}, w.over);
    QCOMPARE(w.button->ButtonState(), B::bsDown);
    QTest::mouseRelease(w.handle(), Qt::LeftButton, {}, w.over);
    QCOMPARE(w.log, firstLog);
    QCOMPARE(w.button->Value(), valueAfterFirst);
    // Waits past the double-click interval; otherwise Qt would report the second press as a double
    // click and the log would differ.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    w.log.clear();
    QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.over);
    // Entry 0 is "mousedown", so entry 1 is the click. value() gives an empty string when the log
    // is too short, which fails the comparison instead of asserting.
    QCOMPARE(w.log.value(1), secondClick);
    // Holds for both rows: the momentary button has sprung back and the latching one has been
    // toggled twice.
    QVERIFY(!w.button->Value());
}

void TstColorButtonInput::otherButtonsPressButNeverClick_data()
{
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("latching");
    QTest::newRow("right, momentary") << Qt::RightButton << false;
    QTest::newRow("middle, momentary") << Qt::MiddleButton << false;
    QTest::newRow("right, latching") << Qt::RightButton << true;
}

void TstColorButtonInput::otherButtonsPressButNeverClick()
{
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, latching);
    Window w(latching);
    QTest::mousePress(w.handle(), mouseButton, {}, w.over);
    // Any of these buttons draws it down while held, even a momentary one; what is missing is the
    // click.
    QVERIFY(w.button->Value());
    QTest::mouseRelease(w.handle(), mouseButton, {}, w.over);
    QCOMPARE(w.log, (QStringList { "mousedown", "mouseup" }));
    QCOMPARE(w.button->Value(), latching); // a latching button stays toggled
}

void TstColorButtonInput::otherButtonReleasedElsewhereLeavesItDown()
{
    Window w;
    QTest::mousePress(w.handle(), Qt::RightButton, {}, w.over);
    QTest::mouseMove(w.handle(), w.off);
    QTest::mouseRelease(w.handle(), Qt::RightButton, {}, w.off);
    // No "mouseup" for a right button released outside, unlike the left button in the next test,
    // and the button is left down.
    QCOMPARE(w.log, QStringList { "mousedown" });
    QCOMPARE(w.button->ButtonState(), B::bsDown);
    // The next release over it brings it up.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(w.handle(), Qt::RightButton, {}, w.over);
    QCOMPARE(w.button->ButtonState(), B::bsUp);
}

void TstColorButtonInput::leftReleasedElsewhereGivesNoClick()
{
    Window w;
    QTest::mousePress(w.handle(), Qt::LeftButton, {}, w.over);
    QTest::mouseMove(w.handle(), w.off);
    QCOMPARE(w.button->ButtonState(), B::bsDown); // drawn down while the mouse is off it
    QTest::mouseRelease(w.handle(), Qt::LeftButton, {}, w.off);
    // The release is still reported although it happened outside; only the click between the two
    // entries is dropped.
    QCOMPARE(w.log, (QStringList { "mousedown", "mouseup" }));
    QCOMPARE(w.button->ButtonState(), B::bsUp);
}

void TstColorButtonInput::doubleClick_data()
{
    QTest::addColumn<bool>("latching");
    QTest::addColumn<QStringList>("expected");
    // The first press and release click as usual. The second press logs "dbl" before its own
    // "mousedown", and its release gives no second click.
    QTest::newRow("momentary") << false
                               << QStringList { "mousedown", "click down", "mouseup", "dbl",
                                      "mousedown", "mouseup" };
    QTest::newRow("latching") << true
                              << QStringList { "mousedown", "click down", "mouseup", "dbl",
                                     "mousedown", "mouseup" };
}

void TstColorButtonInput::doubleClick()
{
    QFETCH(bool, latching);
    QFETCH(QStringList, expected);
    Window w(latching);
    QTest::mouseDClick(w.handle(), Qt::LeftButton, {}, w.over);
    QCOMPARE(w.log, expected);
    QVERIFY(!w.button->Value()); // the second press toggles a latching button back
}

void TstColorButtonInput::mouseNeverTakesTheFocus()
{
    Window w;
    w.edit->setFocus();
    w.edit->setText(QStringLiteral("abc"));
    // Must follow setText(), which moves the cursor to the end. Position 1 of 3 is neither end, so
    // a cursor reset by a focus change would show.
    w.edit->setCursorPosition(1);
    QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.over);
    QCOMPARE(QApplication::focusWidget(), w.edit);
    QVERIFY(!w.button->HasFocus());
    QCOMPARE(w.edit->cursorPosition(), 1);
    // Proves that the click reached the button; without it the test would also pass if the mouse
    // had missed.
    QVERIFY(w.log.contains("click down"));
}

void TstColorButtonInput::tabMovesTheFocus()
{
    Window w;
    w.edit->setFocus();
    w.log.clear();
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.button);
    QVERIFY(w.button->HasFocus());
    // The window has two tab stops, so a second Tab wraps round to the entry.
    QTest::keyClick(w.button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.edit);
    QVERIFY(!w.button->HasFocus());
    QCOMPARE(w.log, (QStringList { "enter", "exit" }));
}

void TstColorButtonInput::spaceBar()
{
    Window w;
    w.focusButton();
    QTest::keyPress(w.button, Qt::Key_Space);
    QCOMPARE(w.button->ButtonState(), B::bsDown);
    QVERIFY(w.log.isEmpty());
    QTest::keyRelease(w.button, Qt::Key_Space);
    QCOMPARE(w.log, QStringList { "click up" }); // up first, then the click
    QCOMPARE(w.button->ButtonState(), B::bsUp);
}

void TstColorButtonInput::spaceAutoRepeatOnLatching()
{
    Window w(true);
    w.focusButton();
    // Each press toggles, repeated or not: down, then up, then down again. The repeated release
    // neither toggles nor clicks; the real release at the end clicks once and leaves the state
    // alone.
    QTest::keyPress(w.button, Qt::Key_Space);
    QVERIFY(w.button->Value());
    // X11 reports a held key as release and press pairs marked as repeated.
    w.autoRepeatSpace(QEvent::KeyRelease);
    w.autoRepeatSpace(QEvent::KeyPress);
    QVERIFY(!w.button->Value());
    w.autoRepeatSpace(QEvent::KeyPress);
    QVERIFY(w.button->Value());
    QVERIFY(w.log.isEmpty());
    QTest::keyRelease(w.button, Qt::Key_Space);
    QCOMPARE(w.log, QStringList { "click down" });
    QVERIFY(w.button->Value());
}

void TstColorButtonInput::enterReleased_data()
{
    QTest::addColumn<bool>("latching");
    QTest::addColumn<bool>("startDown");
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("endDown");
    // Enter acts on release alone. It sets a latching button down rather than toggling it, so one
    // that is already down stays down, where the space bar would bring it up.
    QTest::newRow("momentary: never drawn down") << false << false << "click up" << false;
    QTest::newRow("latching up: down") << true << false << "click down" << true;
    QTest::newRow("latching down: stays down") << true << true << "click down" << true;
}

void TstColorButtonInput::enterReleased()
{
    QFETCH(bool, latching);
    QFETCH(bool, startDown);
    QFETCH(QString, click);
    QFETCH(bool, endDown);
    Window w(latching);
    w.button->setValue(startDown);
    w.focusButton();
    QTest::keyPress(w.button, Qt::Key_Return);
    QCOMPARE(w.button->Value(), startDown);
    QVERIFY(w.log.isEmpty());
    QTest::keyRelease(w.button, Qt::Key_Return);
    QCOMPARE(w.log, QStringList { click });
    QCOMPARE(w.button->Value(), endDown);
}

void TstColorButtonInput::keyDownHandlerCancelsThePress()
{
    Window w;
    // The handler cancels by writing 0 through the reference. The direct connection runs it inside
    // the emission, so the button sees the change before it acts on the key.
    QObject::connect(
        w.button, &B::OnKeyDown, w.button,
        [](int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Space) key = 0;
        },
        Qt::DirectConnection);
    w.focusButton();
    QTest::keyPress(w.button, Qt::Key_Space);
    QCOMPARE(w.button->ButtonState(), B::bsUp);
    QTest::keyRelease(w.button, Qt::Key_Space);
    // Cancelling the press does not cancel the release: the click still comes, and reads up
    // because the button never went down.
    QCOMPARE(w.log, QStringList { "click up" });
}

void TstColorButtonInput::keyUpHandlerCancelsTheClick()
{
    Window w;
    QObject::connect(
        w.button, &B::OnKeyUp, w.button, [](int& key, Qt::KeyboardModifiers) { key = 0; },
        Qt::DirectConnection);
    w.focusButton();
    QTest::keyClick(w.button, Qt::Key_Space);
    QVERIFY(w.log.isEmpty());
    QCOMPARE(w.button->ButtonState(), B::bsDown); // nothing brought it up
}

void TstColorButtonInput::enablingResetsLatching()
{
    Window w(true);
    w.button->setValue(true);
    w.button->setEnabled(false);
    QCOMPARE(w.button->ButtonState(), B::bsDisabled);
    QVERIFY(!w.button->Value());
    // The down state set before disabling is not restored; enabling starts from up.
    w.button->setEnabled(true);
    QCOMPARE(w.button->ButtonState(), B::bsUp);
    QVERIFY(!w.button->Value());
}

void TstColorButtonInput::disabledIgnoresTheMouse()
{
    Window w;
    w.button->setEnabled(false);
    w.log.clear(); // the focus left it
    QTest::mouseClick(w.handle(), Qt::LeftButton, {}, w.over);
    QVERIFY(w.log.isEmpty());
    QCOMPARE(w.button->ButtonState(), B::bsDisabled);
}

// Creates the application object that widgets need before any test runs. The moc include below is
// required because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstColorButtonInput)
#include "tst_colorbutton_input.moc"
