// The standard controls' stand-ins: shape, label, edit, radio and check boxes, up-down.
#include "platform/system/Application.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QClipboard>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

namespace {

// A page in a plain colour, so a grab shows what the control paints over it.
class Page : public QWidget {
public:
    // The background is filled from the palette's Window role, so wherever a child control leaves
    // its place unpainted, this colour shows in the grab.
    explicit Page(QColor c = Qt::red)
    {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, c);
        setPalette(pal);
        setAutoFillBackground(true);
        resize(200, 100);
    }
    int presses = 0;

protected:
    // Counts presses, not whole clicks, and does not pass the event on.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Typed characters, also those without a key of their own (a surrogate pair is one key).
void type(QWidget* w, const QString& text)
{
    // One key event for each character, with the text alone telling which. For "a" and an emoji
    // the size is 3: i is 0 with n = 1, then 1 with n = 2, and the extra n - 1 at the end skips
    // the low surrogate, so half a pair is never sent.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

// In RGB32 pixel() gives full alpha, so a pixel can be compared directly with a qRgb() value.
QImage grabOf(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestStdControls : public QObject {
    Q_OBJECT
private slots:
    void shapePenLiesInside_data()
    {
        QTest::addColumn<int>("pen");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("4") << 4;
    }
    void shapePenLiesInside()
    {
        QFETCH(int, pen);
        Page page;
        auto* s = new Shape(&page);
        // The shape covers columns 10 to 39 and rows 10 to 29. A pen centred on the outline would
        // spill out of the control or be cut off; here its whole width has to fit inside. With a
        // pen of 3, columns 10 to 12 and 37 to 39 are black, and the brush starts at (13, 13) and
        // ends at (36, 26).
        s->setGeometry(10, 10, 30, 20);
        s->setPen(clBlack, pen);
        s->setBrush(clYellow);
        const QImage img = grabOf(&page);
        const QRgb black = qRgb(0, 0, 0), yellow = qRgb(255, 255, 0), red = qRgb(255, 0, 0);
        // The page just outside, the band on every side, the brush just inside it.
        QCOMPARE(img.pixel(9, 20), red);
        // Columns 9 and 40 and rows 9 and 30 are the first ones outside the shape, where the
        // page's red must remain.
        QCOMPARE(img.pixel(40, 20), red);
        QCOMPARE(img.pixel(20, 9), red);
        QCOMPARE(img.pixel(20, 30), red);
        for (int i = 0; i < pen; ++i) {
            QCOMPARE(img.pixel(10 + i, 20), black);
            QCOMPARE(img.pixel(39 - i, 20), black);
            QCOMPARE(img.pixel(20, 10 + i), black);
            QCOMPARE(img.pixel(20, 29 - i), black);
        }
        // Taken on the diagonal, so one pixel checks the inner edge of two sides at once.
        QCOMPARE(img.pixel(10 + pen, 10 + pen), yellow);
        QCOMPARE(img.pixel(39 - pen, 29 - pen), yellow);
    }

    // A radio or check box given a colour fills its place with it (the wrap toggle takes the
    // window colour), whatever role the style gives buttons.
    void buttonColourFills()
    {
        Page page;
        auto* r = new RadioButton(&page);
        r->setGeometry(0, 0, 120, 24);
        r->setText(QStringLiteral("Wrap"));
        r->setColor(RGB(220, 212, 166));
        auto* c = new CheckBox(&page);
        c->setGeometry(0, 30, 120, 24);
        c->setText(QStringLiteral("Sound"));
        c->setColor(RGB(220, 212, 166));
        const QImage img = grabOf(&page);
        // Row 2 of each control, as the check box starts at row 30, and close enough to the top to
        // miss the caption. If the control did not fill its place, the page's red would be read
        // here.
        QCOMPARE(QColor(img.pixel(60, 2)), QColor(220, 212, 166));
        QCOMPARE(QColor(img.pixel(60, 32)), QColor(220, 212, 166));
    }

    // The title's strip: black lines, the page between them, the pen around.
    void shapeHatchShowsThePage()
    {
        Page page;
        auto* s = new Shape(&page);
        s->setGeometry(0, 0, 60, 40);
        s->setPen(clBlue, 3);
        s->setBrush(clBlack, Qt::HorPattern);
        const QImage img = grabOf(&page);
        int lines = 0, gaps = 0;
        // The inside of a 3 pixel pen on a 60 by 40 shape: rows 3 to 36 and columns 3 to 56.
        for (int y = 3; y < 37; ++y) {
            const QRgb first = img.pixel(3, y);
            for (int x = 3; x < 57; ++x)
                QCOMPARE(img.pixel(x, y), first); // whole rows: horizontal lines
            // Between the hatch lines the brush paints nothing, so a gap has the page's red. A
            // third colour would mean that the pattern was given a background or was smoothed.
            if (first == qRgb(0, 0, 0))
                ++lines;
            else if (first == qRgb(255, 0, 0))
                ++gaps;
            else
                QFAIL("neither a hatch line nor the page");
        }
        // The spacing of the pattern is left to Qt, so only a minimum of lines and a majority of
        // gaps are asked for.
        QVERIFY(lines >= 3);
        QVERIFY(gaps > lines);
        // Column 1 lies in the pen, which takes columns 0 to 2, so the hatch must not run over it.
        QCOMPARE(img.pixel(1, 20), qRgb(0, 0, 255));
    }

    // Windowless: a click on it reaches what lies below.
    void shapeTakesNoMouse()
    {
        Page page;
        auto* s = new Shape(&page);
        s->setGeometry(10, 10, 50, 50);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The click goes to the window, which lets Qt look for the widget under (30, 30) as with a
        // real mouse. Sent to the shape itself, it would skip that search and prove nothing about
        // what lies below.
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(page.presses, 1);
    }

    // While the label sizes itself, each change of caption or font must leave it at its size hint
    // without a call to adjust it. Once this is switched off, the size set by hand has to outlast
    // a longer caption.
    void labelSizedToCaption()
    {
        Page page;
        auto* l = new Label(&page);
        l->setCaption(QStringLiteral("Text Source"));
        const int shortWidth = l->width();
        QCOMPARE(l->size(), l->sizeHint());
        l->setCaption(QStringLiteral("/home/someone/notes/a rather long file name.txt"));
        QVERIFY(l->width() > shortWidth);
        QCOMPARE(l->size(), l->sizeHint());
        QFont f = l->font();
        f.setPixelSize(40);
        l->setFont(f);
        QCOMPARE(l->size(), l->sizeHint());
        // Switched off before the resize, so that from here on no caption change may touch the
        // size.
        l->setAutoSize(false);
        l->resize(42, 45);
        l->setCaption(QStringLiteral("a much longer caption"));
        QCOMPARE(l->size(), QSize(42, 45));
    }

    void labelHintSwitchedKeepsText()
    {
        Label l;
        l.setHintText(QStringLiteral("DoubleClick to Copy\r\nPath to Clipboard"));
        // The hint's text and its showing are kept apart: switching the hint off empties the tool
        // tip but not the stored text, so switching it on again needs no new text.
        l.setShowHint(false);
        QVERIFY(l.toolTip().isEmpty());
        QCOMPARE(l.hintText(), QStringLiteral("DoubleClick to Copy\r\nPath to Clipboard"));
        l.setShowHint(true);
        // The tool tip gets plain LF line ends, while hintText() gives back the CR LF it was set
        // with.
        QCOMPARE(l.toolTip(), QStringLiteral("DoubleClick to Copy\nPath to Clipboard"));
        // With the hint showing, a new text must reach the tool tip at once, without another
        // setShowHint().
        l.setHintText(QStringLiteral("Include Day\r\nin List"));
        QCOMPARE(l.toolTip(), QStringLiteral("Include Day\nin List"));
    }

    void labelMouse()
    {
        Page page;
        auto* l = new Label(&page);
        l->setCaption(QStringLiteral("Wednesday"));
        l->move(10, 10);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy clicks(l, &Label::OnClick), dbl(l, &Label::OnDblClick),
            moves(l, &Label::OnMouseMove);
        // In the label's own coordinates. The events sent through the window further down need
        // geometry().center() instead, which is in the page's coordinates.
        const QPoint at = l->rect().center();
        QTest::mouseClick(l, Qt::LeftButton, {}, at);
        QCOMPARE(clicks.size(), 1);
        QTest::mouseClick(l, Qt::RightButton, {}, at);
        // Still 1: the right button raises no click.
        QCOMPARE(clicks.size(), 1);
        // Pressed on it, released elsewhere: no click.
        QTest::mousePress(l, Qt::LeftButton, {}, at);
        // (-5, -5) is outside the label, though the label still gets the release because the test
        // sends it there directly.
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(clicks.size(), 1);
        // A double-click is one click and one double-click.
        QTest::mouseDClick(page.windowHandle(), Qt::LeftButton, {}, l->geometry().center());
        QCOMPARE(dbl.size(), 1);
        // One more than before, not two: the second press of the pair counts only as the
        // double-click.
        QCOMPARE(clicks.size(), 2);
        // Moves are seen without a button held.
        QTest::mouseMove(page.windowHandle(), l->geometry().center() + QPoint(2, 0));
        // Waits for the move to arrive and asks for at least one, as the number of move events is
        // not fixed.
        QTRY_VERIFY(moves.size() >= 1);
    }

    // Disabled, the caption is embossed in the button shadow and highlight, not in its colour.
    void labelDisabledLook()
    {
        Page page(Qt::white);
        auto* l = new Label(&page);
        QFont f = l->font();
        // Large and bold, so the strokes are thick enough to hold pixels of the pure colour and
        // not just smoothed edges.
        f.setPixelSize(30);
        f.setBold(true);
        l->setFont(f);
        l->setFontColor(clBlack);
        l->setCaption(QStringLiteral("Wednesday"));
        l->setEnabled(false);
        const QImage img = grabOf(l);
        const QRgb shadow = toQColor(clBtnShadow).rgb();
        int shadowPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // The caption's own colour is black, so a single black pixel means that the
                // disabled label still draws with it.
                QVERIFY(p != qRgb(0, 0, 0));
                shadowPixels += p == shadow;
            }
        QVERIFY(shadowPixels > 20);
        // The same label, enabled again, must show black. This also proves that the search above
        // could have found it.
        l->setEnabled(true);
        const QImage on = grabOf(l);
        int blackPixels = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                blackPixels += on.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY(blackPixels > 20);
    }

    void editCodePage()
    {
        Edit e;
        e.show();
        e.setFocus();
        // A character outside the code page becomes one question mark, and the emoji gives one as
        // well although it is two UTF-16 units. The five characters typed therefore leave five in
        // the field.
        type(&e, QStringLiteral("a\u20AC\u03A9\u00E9\U0001F600"));
        // Neither the Greek letter nor the emoji is in the code page.
        QCOMPARE(e.text(), QStringLiteral("a\u20AC?\u00E9?"));
        // One byte for each character: the euro sign is 0x80 and the accented e is 0xE9. The
        // replacement is already made in the text, so text() and bytes() agree on it.
        QCOMPARE(e.bytes(), QByteArray("a\x80?\xE9?"));
        // A paste is replaced in the same way as typing. The clipboard holds six UTF-16 units but
        // adds five characters.
        QGuiApplication::clipboard()->setText(QStringLiteral("x\u4E2Dy\U0001F600z"));
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.text(), QStringLiteral("a\u20AC?\u00E9?x?y?z"));
        // The cursor must be counted on the replaced text: 5 + 5 = 10. Counted on the raw
        // clipboard text it would be 11.
        QCOMPARE(e.cursorPosition(), e.text().size());
    }

    void editMaxLength_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
        // A paste that is too long is cut to the room left, not refused: all 18 places are free
        // here, and 18 - 10 = 8 in the next row, which takes "abcdefgh".
        QTest::newRow("paste into empty") << QString() << false << twenty << twenty.left(18);
        QTest::newRow("paste after ten") << QStringLiteral("0123456789") << false << twenty
                                         << QStringLiteral("0123456789abcdefgh");
        // With no room left nothing is inserted and the old text stays whole.
        QTest::newRow("paste when full")
            << twenty.left(18) << false << QStringLiteral("x") << twenty.left(18);
        // The selection is replaced, so its 18 places count as free and the first 18 of the 20 new
        // letters go in. If the room were measured before the removal, nothing would fit.
        QTest::newRow("paste over all")
            << twenty.left(18) << true << QStringLiteral("ZYXWVUTSRQPONMLKJIHG")
            << QStringLiteral("ZYXWVUTSRQPONMLKJI");
    }
    void editMaxLength()
    {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        Edit e;
        e.setMaxLength(18);
        e.show();
        e.setFocus();
        // Typed and not set, so the field is filled as a user would fill it and the cursor ends
        // behind the text, where the paste goes in.
        QTest::keyClicks(&e, before);
        if (selectAll) QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.text(), after);
    }

    // A single-line field takes pasted text up to its first line break.
    void editPasteEndsAtLineBreak_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("password with its line end")
            << QString() << 0 << QStringLiteral("secret\r\n") << QStringLiteral("secret") << 6;
        // The cursor is between 2 and 3: "ab" goes in there, "cd" after the break is dropped, and
        // the cursor ends behind the inserted part, at 2 + 2 = 4.
        QTest::newRow("lone LF, in the middle")
            << QStringLiteral("1234") << 2 << QStringLiteral("ab\ncd") << QStringLiteral("12ab34")
            << 4;
        // The clipboard text starts with the break, so nothing at all is inserted. Were the break
        // merely removed, the field would read "aaa".
        QTest::newRow("lone CR") << QStringLiteral("aa") << 1 << QStringLiteral("\ra")
                                 << QStringLiteral("aa") << 1;
        QTest::newRow("no line break")
            << QStringLiteral("x") << 1 << QStringLiteral("yz") << QStringLiteral("xyz") << 3;
    }
    void editPasteEndsAtLineBreak()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        Edit e;
        e.show();
        e.setFocus();
        QTest::keyClicks(&e, before);
        // Placed after the typing, which leaves the cursor at the end.
        e.setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.text(), after);
        QCOMPARE(e.cursorPosition(), cursorAfter);
    }

    void editMaxLengthTyping()
    {
        Edit e;
        e.setMaxLength(18);
        e.setPasswordChar(true);
        e.show();
        e.setFocus();
        QTest::keyClicks(&e, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        // The keys after the eighteenth are dropped, and text() gives the real characters even
        // while the field shows stars.
        QCOMPARE(e.text(), QStringLiteral("abcdefghijklmnopqr"));
        QCOMPARE(e.displayText(), QString(18, QLatin1Char('*')));
    }

    // One '*' per character with the plain application style and with the program's own.
    void editPasswordStars()
    {
        for (int round = 0; round < 2; ++round) {
            // The plain style has to be tried first, because the installed one is the
            // application's and would cover both rounds. The field is created after it, so it
            // starts under the style being tested.
            if (round == 1) Application::installStyle();
            Edit e;
            e.setPasswordChar(true);
            e.show();
            e.setFocus();
            type(&e, QStringLiteral("se\u00E7ret"));
            QCOMPARE(e.displayText(), QStringLiteral("******"));
            // The mask affects the display alone. In the literal, the escape ends before "r"
            // because that is no hexadecimal digit; a digit there would be read as part of the
            // escape.
            QCOMPARE(e.bytes(), QByteArray("se\xE7ret"));
            // With a delay of 0 the last character typed turns into a star at once; a longer one
            // would leave it readable for a moment.
            QCOMPARE(e.style()->styleHint(QStyle::SH_LineEdit_PasswordMaskDelay, nullptr, &e), 0);
            e.setPasswordChar(false);
            QCOMPARE(e.displayText(), QStringLiteral("se\u00E7ret"));
        }
    }

    // Selecting runs the handler only for a change; clearing runs nothing.
    void radioGroupRule()
    {
        Page page;
        page.resize(300, 200);
        RadioButton* b[4];
        QSignalSpy* spy[4];
        for (int i = 0; i < 4; ++i) {
            // All four share the page as parent, and it is this that makes them one group:
            // checking one clears the others.
            b[i] = new RadioButton(&page);
            b[i]->setText(QStringLiteral("List%1").arg(i + 1));
            // Tops at 10, 32, 54 and 76 with a height of 17, so the buttons never overlap and a
            // click meets just the one intended.
            b[i]->setGeometry(170, 10 + 22 * i, 71, 17);
            spy[i] = new QSignalSpy(b[i], &RadioButton::OnClick);
        }
        b[3]->hide(); // secret
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Reads all four spies when called. The counts are never reset, so each comparison below
        // also proves that the other buttons stayed silent since the last one.
        auto counts = [&] {
            return QList<int> { int(spy[0]->size()), int(spy[1]->size()), int(spy[2]->size()),
                int(spy[3]->size()) };
        };
        QTest::mouseClick(b[0], Qt::LeftButton, {}, QPoint(5, 8)); // on the caption
        QCOMPARE(counts(), (QList<int> { 1, 0, 0, 0 }));
        QVERIFY(b[0]->isChecked());
        QTest::mouseClick(b[0], Qt::LeftButton, {}, QPoint(5, 8));
        // The button was already checked: the click changes nothing, so its handler does not run a
        // second time.
        QCOMPARE(counts(), (QList<int> { 1, 0, 0, 0 }));
        QVERIFY(b[0]->isChecked());
        QTest::mouseClick(b[1], Qt::LeftButton, {}, QPoint(b[1]->width() - 6, 8)); // on the box
        QCOMPARE(counts(), (QList<int> { 1, 1, 0, 0 }));
        QVERIFY(!b[0]->isChecked());
        // Checking from code runs the handler like a click does, and the hidden button still takes
        // part in the group. The button cleared by it raises nothing, so its count stays at 1.
        b[3]->setChecked(true); // an opened file: none of the lists
        QCOMPARE(counts(), (QList<int> { 1, 1, 0, 1 }));
        QVERIFY(!b[1]->isChecked());
        QTest::mouseClick(b[1], Qt::LeftButton, {}, QPoint(5, 8));
        // This button was cleared by the hidden one, so the click is a change again and its count
        // goes from 1 to 2.
        QCOMPARE(counts(), (QList<int> { 1, 2, 0, 1 }));
        b[2]->setChecked(true);
        // The second call finds the button checked already, so the two calls together add one.
        b[2]->setChecked(true);
        QCOMPARE(counts(), (QList<int> { 1, 2, 1, 1 }));
        // Qt on its own refuses to uncheck the checked button of an exclusive group. RadioButton
        // has to allow it, leaving no button checked and running no handler.
        b[2]->setChecked(false);
        QCOMPARE(counts(), (QList<int> { 1, 2, 1, 1 }));
        QVERIFY(!b[2]->isChecked() && !b[1]->isChecked());
        for (QSignalSpy* s : spy)
            delete s;
    }

    // The wrap toggle: cleared by its own handler, so every click runs it again.
    void radioAsPushToggle()
    {
        Page page;
        auto* wrap = new RadioButton(&page);
        wrap->setText(QStringLiteral("WordWrap Off"));
        wrap->setGeometry(10, 10, 164, 31);
        int runs = 0;
        connect(wrap, &RadioButton::OnClick, wrap, [&] {
            ++runs;
            // Clears the button from inside its own handler. As clearing raises no OnClick, the
            // handler is not entered again, and the next click finds the button unchecked and
            // counts as a change.
            wrap->setChecked(false);
        });
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int i = 1; i <= 3; ++i) {
            QTest::mouseClick(wrap, Qt::LeftButton, {}, QPoint(20, 15));
            // Exactly one run for each click: a stuck check would leave the count behind, and a
            // handler set off by the clearing would push it ahead.
            QCOMPARE(runs, i);
            QVERIFY(!wrap->isChecked());
        }
    }

    // The caption's side follows Alignment: by default the box at the left and the caption
    // right of it, with taLeftJustify the caption at the left and the box at the right edge.
    // The whole control takes the click.
    void captionLeftOfBox_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<bool>("captionLeft");
        QTest::newRow("radio, default") << true << false;
        QTest::newRow("radio, taLeftJustify") << true << true;
        QTest::newRow("check, default") << false << false;
        QTest::newRow("check, taLeftJustify") << false << true;
    }
    void captionLeftOfBox()
    {
        QFETCH(bool, radio);
        QFETCH(bool, captionLeft);
        Page page(Qt::white);
        // Text, geometry, style and check state are handled through the common base class; colour
        // and Alignment belong to each control and are set before the pointer is stored.
        QAbstractButton* b;
        if (radio) {
            auto* r = new RadioButton(&page);
            // The caption in red can be told from the box by colour alone.
            r->setFontColor(clRed);
            QCOMPARE(r->Alignment(), RadioButton::taRightJustify);
            // The value is given by its name, which Qt turns into the enum's value; true is
            // returned only when both the property and the name are known.
            if (captionLeft) QVERIFY(r->setProperty("Alignment", "taLeftJustify"));
            b = r;
        } else {
            auto* c = new CheckBox(&page);
            c->setFontColor(clRed);
            QCOMPARE(c->Alignment(), CheckBox::taRightJustify);
            if (captionLeft) QVERIFY(c->setProperty("Alignment", "taLeftJustify"));
            b = c;
        }
        b->setText(QStringLiteral("WWWW"));
        b->setGeometry(10, 10, 164, 31);
        // The box's width comes from the style in use, so the test does not depend on one look.
        const int box = b->style()->pixelMetric(
            radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
        const QImage img = grabOf(b);
        // Starting values that any red pixel replaces. If none is found, maxRed stays -1 and the
        // check after the loops fails.
        int minRed = img.width(), maxRed = -1;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = QColor(img.pixel(x, y));
                // Smoothed edges fade from red towards white, which raises green and blue. The
                // limits keep the solid part of the strokes and drop the pale fringe.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                    minRed = std::min(minRed, x);
                    maxRed = std::max(maxRed, x);
                }
            }
        QVERIFY(maxRed >= 0);
        // Where the box lies: any ink across the middle row in its columns.
        auto inkIn = [&](int from, int to) {
            // Columns from "from" up to but not including "to", so (0, box) and (width - box,
            // width) are each exactly one box wide.
            bool ink = false;
            for (int x = from; x < to; ++x)
                ink |= img.pixel(x, img.height() / 2) != qRgb(255, 255, 255);
            return ink;
        };
        if (captionLeft) {
            // A few pixels are allowed for the margin and the space before the first letter; the
            // position found is printed on failure.
            QVERIFY2(minRed < 6, qPrintable(QString::number(minRed)));
            QVERIFY(maxRed < img.width() - box);
            QVERIFY(inkIn(img.width() - box, img.width()));
        } else {
            QVERIFY(inkIn(0, box));
            QVERIFY2(minRed >= box, qPrintable(QString::number(minRed)));
            // The right edge must be empty too, so a box drawn there would be noticed.
            QVERIFY(!inkIn(img.width() - box, img.width()));
        }

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // In both cases the click lands far from the box: at x = 3 when the box is at the right
        // edge, and at x = 161 of 164 when it is at the left.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(captionLeft ? 3 : b->width() - 3, 15));
        QVERIFY(b->isChecked());
    }

    void upDownArrows()
    {
        Page page;
        auto* u = new UpDown(&page);
        u->setGeometry(244, 0, 42, 39);
        // The range comes first because setPosition() keeps the value inside it, as the 99 further
        // down shows, which ends as 36.
        u->setRange(8, 36);
        u->setPosition(14);
        page.resize(300, 60);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QSignalSpy clicks(u, &UpDown::Click);
        QList<int> seen;
        // The position must be changed before the signal is raised. Starting at 14, one click up
        // and two down let the handler see 15, 14, 13; raised too early, the signal would show 14,
        // 15, 14.
        connect(
            u, &UpDown::Click, u, [&] { seen << u->position(); }); // the handler reads the new one
        // The control is 39 high, so rows 8 and 30 are well inside the upper and the lower arrow.
        const QPoint upper(21, 8), lower(21, 30);
        QTest::mouseClick(u, Qt::LeftButton, {}, upper);
        QTest::mouseClick(u, Qt::LeftButton, {}, lower);
        QTest::mouseClick(u, Qt::LeftButton, {}, lower);
        QCOMPARE(seen, (QList<int> { 15, 14, 13 }));
        // The signal's argument is the direction: true for the upper arrow, false for the lower.
        QCOMPARE(clicks.at(0).at(0).toBool(), true);
        QCOMPARE(clicks.at(1).at(0).toBool(), false);

        u->setPosition(36);
        QTest::mouseClick(u, Qt::LeftButton, {}, upper);
        QCOMPARE(u->position(), 36);
        u->setPosition(8);
        QTest::mouseClick(u, Qt::LeftButton, {}, lower);
        QCOMPARE(u->position(), 8);
        // Three clicks before and one at each end make five. At 36 and at 8 the position cannot
        // move on, yet the signal still comes with its direction, so a handler cannot take it as
        // proof of a change.
        QCOMPARE(clicks.size(), 5); // raised at the ends too
        QCOMPARE(clicks.at(3).at(0).toBool(), true);
        QCOMPARE(clicks.at(4).at(0).toBool(), false);

        u->setPosition(99);
        QCOMPARE(u->position(), 36);
        QTest::mouseClick(u, Qt::RightButton, {}, upper);
        // Still 5: only the left button works the arrows.
        QCOMPARE(clicks.size(), 5);
    }

    void upDownHeldRepeats()
    {
        UpDown u;
        u.resize(42, 39);
        u.setRange(8, 36);
        u.setPosition(14);
        u.show();
        QVERIFY(QTest::qWaitForWindowExposed(&u));
        QTest::mousePress(&u, Qt::LeftButton, {}, QPoint(21, 8));
        // The press alone accounts for one step, to 15. Reaching 17 needs further steps while the
        // button is held, and the wait gives the repeat time to start.
        QTRY_VERIFY(u.position() >= 17);
        QTest::mouseRelease(&u, Qt::LeftButton, {}, QPoint(21, 8));
        const int stopped = u.position();
        // Long enough for a repeat that was still running to show. The position is then normally
        // far below 36, so reaching the end of the range would not hide it.
        QTest::qWait(250);
        QCOMPARE(u.position(), stopped);
    }
};

QTEST_MAIN(TestStdControls)
#include "tst_stdcontrols.moc"
