// The accelerator query: which caption character answers, which control is asked first, and
// which typed keys reach the query at all.
#include "controls/ColorButton.h"
#include "platform/widgets/Accelerators.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// A window holding buttons, each click written to a log by caption.
struct Window {
    // The query is installed before any button exists, so buttons added later must be found when a
    // key is pressed. Its callback counts the Alt characters that no control answered.
    Window()
    {
        window.resize(300, 200);
        installAcceleratorQuery(&window, [this] { ++unanswered; });
    }
    TColorButton* add(const QString& caption, QWidget* parent = nullptr)
    {
        auto* b = new TColorButton(parent ? parent : &window);
        b->setCaption(caption);
        b->setTabStop(true);
        QObject::connect(b, &TColorButton::OnClick, [this, b] {
            // The suffix makes the log show the button's state as well as the click: a latched
            // "&Date" would be logged as "&Date down", so comparing with the bare caption also
            // proves that it stayed up.
            log << b->Caption() + (b->Value() ? QStringLiteral(" down") : QString());
        });
        return b;
    }
    void show()
    {
        window.show();
        window.activateWindow();
        // The result is dropped on purpose: where the window never becomes active no widget has
        // the focus, and target() then falls back to the window.
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window);
    }
    // Keys go where the system sends them: to the focused widget, else to the window.
    QWidget* target()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f : &window;
    }
    QWidget window;
    QStringList log;
    int unanswered = 0;
};

} // namespace

class TstAccelerators : public QObject {
    Q_OBJECT
private slots:
    void acceleratorOfCaption_data();
    void acceleratorOfCaption();
    void matching_data();
    void matching();
    void firstInOrderAnswers();
    void stackingOrderDecides();
    void depthFirst();
    void hiddenAnswersDisabledDoesNot();
    void plainCharacterWhileAButtonHasTheFocus();
    void plainCharacterInAnEntryIsTyped();
    void altCharacterInAnEntryIsAnswered();
    void altSpaceIsNotAsked();
    void answeredOnceBeforeQtShortcuts();
    void unansweredAltCharacterIsDropped();
    void otherWindowsAreNotAsked();
};

// The rows pin down one rule: the last single & with a character after it marks that character,
// and a doubled && is read as a pair that marks nothing. In "a&&&b" the first two form the pair
// and the third marks b. In "&a&&" the closing pair does not cancel the a marked before it, and in
// "end&" nothing follows to be marked.
void TstAccelerators::acceleratorOfCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accelerator"); // empty: none
    QTest::newRow("Ti&me") << "Ti&me"
                           << "m";
    QTest::newRow("&Add") << "&Add"
                          << "A";
    QTest::newRow("doubled marks nothing") << "a&&b"
                                           << "";
    QTest::newRow("after a doubled one") << "a&&&b"
                                         << "b";
    QTest::newRow("the last single one") << "&a&b"
                                         << "b";
    QTest::newRow("last single before a doubled") << "&a&&"
                                                  << "a";
    QTest::newRow("trailing") << "end&"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("none") << "Date"
                          << "";
}

void TstAccelerators::acceleratorOfCaption()
{
    QFETCH(QString, caption);
    QFETCH(QString, accelerator);
    const QChar got = acceleratorOf(caption);
    // A null character has to become an empty string by hand, since QString(QChar()) is one
    // character long and would not equal the empty text that stands for no accelerator.
    QCOMPARE(got.isNull() ? QString() : QString(got), accelerator);
}

// Case is ignored for a to z only. The accented rows show the limit: 0xE9 matches itself, but its
// capital 0xC9 does not match it.
void TstAccelerators::matching_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("m") << "Ti&me" << QChar('m') << true;
    QTest::newRow("M") << "Ti&me" << QChar('M') << true;
    QTest::newRow("a for &Add") << "&Add" << QChar('a') << true;
    QTest::newRow("other letter") << "&Add" << QChar('d') << false;
    QTest::newRow("digit exact") << "&1st" << QChar('1') << true;
    QTest::newRow("no folding beyond a to z")
        << QString::fromUtf8("&\u00e9t\u00e9") << QChar(0xC9) << false;
    QTest::newRow("accented exact") << QString::fromUtf8("&\u00e9t\u00e9") << QChar(0xE9) << true;
    QTest::newRow("no accelerator") << "Date" << QChar('d') << false;
}

void TstAccelerators::matching()
{
    QFETCH(QString, caption);
    QFETCH(QChar, typed);
    QFETCH(bool, matches);
    QCOMPARE(isAccelerator(caption, typed), matches);
}

// Both captions mark T, yet the log holds a single entry: the query stops at the first control
// that answers, here the one created first.
void TstAccelerators::firstInOrderAnswers()
{
    Window w;
    w.add(QStringLiteral("Sor&t"));
    w.add(QStringLiteral("&T"));
    w.show();
    QTest::keyClick(w.target(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(w.log, QStringList { "Sor&t" });
}

void TstAccelerators::stackingOrderDecides()
{
    Window w;
    TColorButton* sort = w.add(QStringLiteral("Sor&t"));
    w.add(QStringLiteral("&T"));
    // In Qt, raise() moves a widget to the end of its parent's list of children, which turns the
    // order of creation round.
    sort->raise(); // now above "&T", so asked after it
    w.show();
    QTest::keyClick(w.target(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(w.log, QStringList { "&T" });
}

// The panel comes before "Outer &x" among the window's children, and its contents are asked before
// the next sibling. Going level by level would reach the outer button first.
void TstAccelerators::depthFirst()
{
    Window w;
    auto* panel = new QWidget(&w.window);
    w.add(QStringLiteral("Inner &x"), panel);
    w.add(QStringLiteral("Outer &x"));
    w.show();
    QTest::keyClick(w.target(), Qt::Key_X, Qt::AltModifier);
    QCOMPARE(w.log, QStringList { "Inner &x" });
}

void TstAccelerators::hiddenAnswersDisabledDoesNot()
{
    Window w;
    // Added first so that it is asked first: the query has to pass over the disabled button and go
    // on to the hidden one, which still answers.
    w.add(QStringLiteral("&Off"))->setEnabled(false);
    TColorButton* hidden = w.add(QStringLiteral("&Out of sight"));
    w.show();
    hidden->hide();
    QTest::keyClick(w.target(), Qt::Key_O, Qt::AltModifier);
    QCOMPARE(w.log, QStringList { "&Out of sight" });
}

void TstAccelerators::plainCharacterWhileAButtonHasTheFocus()
{
    Window w;
    TColorButton* exit = w.add(QStringLiteral("E&xit"));
    TColorButton* date = w.add(QStringLiteral("&Date"));
    // The style is added to those already set. With it a real click by the user could latch the
    // button, so the missing " down" in the log means something.
    date->setStyle(date->Style() | TColorButton::bsMultiState);
    w.show();
    exit->setFocus();
    QTest::keyClick(w.target(), Qt::Key_D);
    QCOMPARE(w.log, QStringList { "&Date" }); // a latching button is clicked, not toggled
}

void TstAccelerators::plainCharacterInAnEntryIsTyped()
{
    Window w;
    w.add(QStringLiteral("&Date"));
    auto* edit = new QLineEdit(&w.window);
    w.show();
    edit->setFocus();
    QTest::keyClick(w.target(), Qt::Key_D);
    QVERIFY(w.log.isEmpty());
    QCOMPARE(edit->text(), QStringLiteral("d"));
}

void TstAccelerators::altCharacterInAnEntryIsAnswered()
{
    Window w;
    w.add(QStringLiteral("&Date"));
    auto* edit = new QLineEdit(&w.window);
    w.show();
    edit->setFocus();
    QTest::keyClick(w.target(), Qt::Key_D, Qt::AltModifier);
    QCOMPARE(w.log, QStringList { "&Date" });
    QVERIFY(edit->text().isEmpty()); // the answered key went no further
}

void TstAccelerators::altSpaceIsNotAsked()
{
    Window w;
    // The marked character is the space itself, so this button would match if Alt+Space were put
    // to the query.
    w.add(QStringLiteral("& space"))->setTabStop(false); // its own space bar is not the point
    w.show();
    // Makes sure that no widget has the focus, so the key starts at the window and not at a
    // control that might use it up.
    QCOMPARE(w.target(), &w.window);
    QTest::keyClick(w.target(), Qt::Key_Space, Qt::AltModifier);
    QVERIFY(w.log.isEmpty());
}

// Alt+T fits both Qt's own mnemonic in "&Tea" and the caption "&T". The query must win, and the
// key must not reach Qt's shortcut afterwards, or one key press would click two buttons.
void TstAccelerators::answeredOnceBeforeQtShortcuts()
{
    Window w;
    auto* qtButton = new QPushButton(QStringLiteral("&Tea"), &w.window);
    w.add(QStringLiteral("&T"));
    int qtClicks = 0;
    QObject::connect(qtButton, &QPushButton::clicked, [&qtClicks] { ++qtClicks; });
    w.show();
    QTest::keyClick(w.target(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(w.log, QStringList { "&T" });
    QCOMPARE(qtClicks, 0);
    // Without an answer the key goes on as usual.
    QTest::keyClick(w.target(), Qt::Key_E, Qt::AltModifier);
    // No caption marks E, so the log still holds just the click from Alt+T.
    QCOMPARE(w.log.size(), 1);
}

void TstAccelerators::unansweredAltCharacterIsDropped()
{
    Window w;
    w.add(QStringLiteral("&Date"))->setEnabled(false);
    auto* qtButton = new QPushButton(QStringLiteral("&Go"), &w.window);
    int qtClicks = 0;
    QObject::connect(qtButton, &QPushButton::clicked, [&qtClicks] { ++qtClicks; });
    auto* edit = new QLineEdit(&w.window);
    w.show();
    edit->setFocus();
    QTest::keyClick(w.target(), Qt::Key_D, Qt::AltModifier); // its button is disabled
    // Shift held with Alt makes no difference: this press is dropped and counted like the one
    // before, which brings the count to 2.
    QTest::keyClick(w.target(), Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(w.unanswered, 2);
    // Qt's own mnemonic takes its key before the key press would come.
    QTest::keyClick(w.target(), Qt::Key_G, Qt::AltModifier);
    // Waits for the click, because Qt animates a button pressed by its mnemonic and raises clicked
    // only after a short delay.
    QTRY_COMPARE(qtClicks, 1);
    QCOMPARE(w.unanswered, 2);
    // Neither Alt+Space (the system menu's), keys without a character, nor plain typing count.
    edit->setFocus();
    QTest::keyClick(w.target(), Qt::Key_Space, Qt::AltModifier);
    QTest::keyClick(w.target(), Qt::Key_Down, Qt::AltModifier);
    // Empties the entry so that the comparison below depends on the plain D alone, whatever the
    // two Alt keys before it did.
    edit->clear();
    QTest::keyClick(w.target(), Qt::Key_D);
    QCOMPARE(edit->text(), QStringLiteral("d"));
    QCOMPARE(w.unanswered, 2);
    QVERIFY(w.log.isEmpty());
}

// The query belongs to the window it was installed on. The same Alt+D that clicks "&Date" there
// must do nothing to it when pressed in another top-level window.
void TstAccelerators::otherWindowsAreNotAsked()
{
    Window w;
    w.add(QStringLiteral("&Date"));
    w.show();
    QWidget other;
    auto* elsewhere = new TColorButton(&other);
    other.show();
    other.activateWindow();
    // Checked here, unlike in Window::show, because the key has to be pressed while the other
    // window really is the active one.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    elsewhere->setFocus();
    QTest::keyClick(elsewhere, Qt::Key_D, Qt::AltModifier);
    QVERIFY(w.log.isEmpty());
}

QTEST_MAIN(TstAccelerators)
#include "tst_accelerators.moc"
