// How the window looks and walks after start-up: the colours and stacking start-up gives, the
// hints of every component, and the keyboard's Tab walk.
#include "WindowFixture.h"

#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ShapeControl.h"
#include "platform/widgets/ToggleButtons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

namespace {

// The component a focused widget belongs to: inner parts (a combo box's field, the page
// control's tab row) count as their component.
QString componentOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    return QString();
}

void clickTab(Tmainvesk* w, int index)
{
    auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

Tmainvesk* startActive(WindowFixture& f)
{
    f.putSettingsText("14\r\n");
    Tmainvesk* w = f.start();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
    return w;
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private slots:
    void startColours_data();
    void startColours();
    void stacking_data();
    void stacking();
    void titleAboveTheBanner();
    void listButtonsAsThePlatformDrawsThem_data();
    void listButtonsAsThePlatformDrawsThem();
    void clockKeepsItsFormat();
    void hints_data();
    void hints();
    void calendarHintOverADay();
    void tabWalk();
};

// The colours start-up gives: the window colour, the editor colour, and black for three frames.
void TestLooks::startColours_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("what");
    QTest::addColumn<TColor>("expected");
    const TColor window = Tmainvesk::WindowColour, editor = Tmainvesk::EditorColour;
    QTest::newRow("mainvesk") << "mainvesk"
                              << "Color" << window;
    for (const char* b : { "tms", "EXITER", "dater", "Searcher", "mover", "del", "sorter",
             "newpanel1", "backtab", "foretab", "opener", "cal" })
        QTest::newRow(b) << b << "Color" << window;
    QTest::newRow("Wrap") << "Wrap"
                          << "palette Window" << window;
    QTest::newRow("Shape1 pen") << "Shape1"
                                << "pen" << window;
    QTest::newRow("Shape1 brush") << "Shape1"
                                  << "brush" << window;
    QTest::newRow("stat") << "stat"
                          << "Color" << window;
    QTest::newRow("TopPanel") << "TopPanel"
                              << "Color" << window;
    QTest::newRow("pindle") << "pindle"
                            << "month background" << window;
    for (const char* e : { "Mem", "Code", "ListLMD", "third" })
        QTest::newRow(e) << e << "memo colour" << editor;
    QTest::newRow("Passwud") << "Passwud"
                             << "palette Base" << editor;
    for (const char* f : { "horiz", "leftline", "rightline" })
        QTest::newRow(f) << f << "Color" << TColor(clBlack);
    QTest::newRow("facade caption") << "facade"
                                    << "caption" << TColor(clOlive);
}

void TestLooks::startColours()
{
    QFETCH(QString, component);
    QFETCH(QString, what);
    QFETCH(TColor, expected);
    WindowFixture f;
    Tmainvesk* w = f.start();
    QWidget* c = component == QLatin1String("mainvesk") ? w : w->findChild<QWidget*>(component);
    QVERIFY(c);
    QColor seen;
    if (what == QLatin1String("Color"))
        seen = toQColor(component == QLatin1String("mainvesk")
                ? w->color()
                : c->property("Color").value<TColor>());
    else if (what == QLatin1String("palette Window"))
        seen = c->palette().color(QPalette::Window);
    else if (what == QLatin1String("palette Base"))
        seen = c->palette().color(QPalette::Base);
    else if (what == QLatin1String("pen"))
        seen = toQColor(w->Shape1->penColor());
    else if (what == QLatin1String("brush"))
        seen = toQColor(w->Shape1->brushColor());
    else if (what == QLatin1String("month background"))
        seen = toQColor(w->pindle->colors().monthBackground);
    else if (what == QLatin1String("memo colour"))
        seen = toQColor(static_cast<Memo*>(c)->color());
    else if (what == QLatin1String("caption"))
        seen = toQColor(w->facade->captionColor());
    QCOMPARE(seen, toQColor(expected));
}

// The stacking after start-up, bottom to top: the windowless components below the windowed
// ones; on Main the banner brought up first and the title above it, on Configure the path
// label at the top of the windowless ones and the frame band at their bottom.
void TestLooks::stacking_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Main") << "PG4"
                          << QStringList { "Shape1", "Bcover", "horiz", "Shape4", "tech1", "tech2",
                                 "Shape3", "Linkme", "leftline", "rightline", "facade", "title",
                                 "scroller", "Passwud" };
    QTest::newRow("Configure") << "PG3"
                               << QStringList { "Kott", "bkup", "Shape2", "up", "display", "Mem",
                                      "L1", "L2", "UpDown1", "secret", "eddy", "L3", "pass",
                                      "opener", "newpanel1" };
}

void TestLooks::stacking()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    WindowFixture f;
    Tmainvesk* w = f.start();
    QStringList seen;
    for (QObject* o : w->findChild<QWidget*>(page)->children())
        if (order.contains(o->objectName())) seen << o->objectName();
    QCOMPARE(seen, order);
}

// The tops of the title's letters reach into the banner's rectangle and show there.
void TestLooks::titleAboveTheBanner()
{
    WindowFixture f;
    Tmainvesk* w = f.start();
    QVERIFY(w->PG4->isVisible());
    const QRect overlap = w->facade->geometry() & w->title->geometry();
    QVERIFY(!overlap.isEmpty());
    const QImage with = w->PG4->grab(overlap).toImage();
    w->title->hide();
    const QImage without = w->PG4->grab(overlap).toImage();
    w->title->show();
    int differing = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            differing += with.pixel(x, y) != without.pixel(x, y);
    QVERIFY2(differing > 50, qPrintable(QString::number(differing)));
}

// The list buttons as the platform draws a radio button: the circle at the left, the caption
// right of it; the wrap toggle and the sound box with their caption left of the box.
void TestLooks::listButtonsAsThePlatformDrawsThem_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<bool>("captionLeft");
    for (const char* b : { "L1", "L2", "L3", "secret" })
        QTest::newRow(b) << b << false;
    QTest::newRow("Wrap") << "Wrap" << true;
    QTest::newRow("Scheck") << "Scheck" << true;
}

void TestLooks::listButtonsAsThePlatformDrawsThem()
{
    QFETCH(QString, component);
    QFETCH(bool, captionLeft);
    WindowFixture f;
    Tmainvesk* w = f.start();
    auto* b = w->findChild<QAbstractButton*>(component);
    QVERIFY(b);
    const bool radio = qobject_cast<QRadioButton*>(b);
    // Red caption ink on a white ground, to tell it from the greys of the circle or box.
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
    b->setPalette(pal);
    b->setAutoFillBackground(true);
    b->setBackgroundRole(QPalette::Window);
    const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int box = b->style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b);
    int minRed = img.width(), maxRed = -1, minGrey = img.width(), maxGrey = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                minRed = std::min(minRed, x);
                maxRed = std::max(maxRed, x);
            }
            const int spread = std::max({ c.red(), c.green(), c.blue() })
                - std::min({ c.red(), c.green(), c.blue() });
            if (spread < 24 && c.value() < 240) {
                minGrey = std::min(minGrey, x);
                maxGrey = std::max(maxGrey, x);
            }
        }
    QVERIFY2(maxRed >= 0, "no caption ink");
    QVERIFY2(maxGrey >= 0, "no circle or box drawn");
    const QString where = QStringLiteral("caption %1-%2, circle or box %3-%4")
                              .arg(minRed)
                              .arg(maxRed)
                              .arg(minGrey)
                              .arg(maxGrey);
    if (captionLeft) {
        QVERIFY2(minRed < box, qPrintable(where));
        QVERIFY2(minGrey > maxRed, qPrintable(where));
    } else {
        QVERIFY2(minRed >= box, qPrintable(where));
        QVERIFY2(maxGrey < minRed, qPrintable(where));
    }
}

// The clock writes its times in the format built at start, whatever the locale changes to.
void TestLooks::clockKeepsItsFormat()
{
    WindowFixture f;
    f.env.m_now = QDateTime(QDate(2026, 12, 23), QTime(20, 45, 8));
    Tmainvesk* w = f.start();
    f.env.m_locale.timeSeparator = QLatin1Char('.');
    f.env.m_locale.twelveHour = true;
    f.env.m_locale.longMonthNames[11] = QStringLiteral("Dezember");
    f.env.m_locale.dateSeparator = QLatin1Char('-');
    w->Timer1Timer();
    QCOMPARE(w->stat->panelText(2), QStringLiteral(" 20:45:08"));
    QCOMPARE(w->DateText(QDate(2026, 12, 23)), QStringLiteral("December/23/2026"));
}

// Every hint of the window's table, shown where the pointer rests on its component, with
// its line breaks.
void TestLooks::hints_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QStringList>("lines");
    const QList<QPair<const char*, QStringList>> rows {
        { "SHOWDAY", { "Include Day", "in List" } },
        { "ed", { "Type Regularly", "Used Phrases", "Here" } },
        { "mover", { "Add Phrase to", "Dropdown List" } },
        { "TopPanel", { "DoubleClick TitleBar to", "Fold/Unfold Form" } },
        { "EXITER", { "Include Time", "in List" } },
        { "dater", { "Include Date", "in List" } },
        { "Searcher", { "Search List", "for Item" } },
        { "Combo", { "Include Phrase", "in List." } },
        { "del", { "Delete Dropdown", "List Item" } },
        { "sorter", { "Sort List", "Alphabetically" } },
        { "cal", { "Toggle Calendar", "On/Off" } },
        { "tms", { "Toggle Times", "On/Off" } },
        { "display", { "DoubleClick to Copy", "Path to Clipboard" } },
        { "UpDown1", { "Increase/Decrease", "Text Size" } },
        { "pass", { "Create and Store", "PassWord Here" } },
        { "opener", { "Open TextType", "Files" } },
        { "newpanel1", { "Print Using", "NotePad" } },
        { "Linkme", { "Visit Author's Website" } },
        { "Passwud", { "Enter PassWord", "Here" } },
        { "pindle", { "DoubleClick to Choose", "Right Click for", "Present Date" } },
        { "timescbo", { "Click a Time", "to add to List" } },
        { "Wrap", { "Toggle WordWrap", "On/Off" } },
        { "Scheck", { "Confirmatory", "Sounds" } },
        { "backtab", { "Back" } },
        { "foretab", { "ForWard" } },
    };
    QCOMPARE(rows.size(), 25);
    for (const auto& [name, lines] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << lines;
}

void TestLooks::hints()
{
    QFETCH(QString, component);
    QFETCH(QStringList, lines);
    WindowFixture f;
    Tmainvesk* w = startActive(f);
    auto* c = w->findChild<QWidget*>(component);
    QVERIFY(c);
    // Its page shown, and the hidden ones made visible.
    for (int i = 0; i < w->Pager->pageCount(); ++i)
        if (w->Pager->page(i)->isAncestorOf(c)) w->Pager->setPageIndex(i);
    c->show();
    QPoint at = c->rect().center();
    if (component == QLatin1String("TopPanel"))
        at = QPoint(c->width() - 4, 4); // its free area, beside the buttons
    if (component == QLatin1String("display")) {
        w->display->setCaption(QStringLiteral("/home/someone/notes/a long path.txt"));
        at = c->rect().center();
    }
    QApplication::processEvents();
    QCOMPARE(c->childAt(at) ? componentOf(c->childAt(at)) : component, component);
    QToolTip::hideText();
    QWidget* under = c->childAt(at) ? c->childAt(at) : c;
    QTest::mouseMove(under, under->mapFrom(c, at));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), lines.join(QLatin1Char('\n')));
    QToolTip::hideText();
}

// The calendar shown over List1 shows its hint over a day, after the pause.
void TestLooks::calendarHintOverADay()
{
    WindowFixture f;
    Tmainvesk* w = startActive(f);
    clickTab(w, 0);
    QTest::mouseClick(w->cal, Qt::LeftButton);
    QVERIFY(w->pindle->isVisible());
    auto* days = w->pindle->findChild<QAbstractItemView*>();
    QAbstractItemModel* m = days->model();
    QModelIndex day;
    for (int r = 1; r < m->rowCount() && !day.isValid(); ++r)
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->data(m->index(r, col)).toInt() == 14) day = m->index(r, col);
    QVERIFY(day.isValid());
    QToolTip::hideText();
    QTest::mouseMove(days->viewport(), days->visualRect(day).center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(
        QToolTip::text(), QStringLiteral("DoubleClick to Choose\nRight Click for\nPresent Date"));
    QToolTip::hideText();
}

// Parent by parent, depth first, each parent's children in the order the form creates them,
// hidden and disabled ones skipped: from List1's editor with the times drop-down shown.
void TestLooks::tabWalk()
{
    const QStringList walk { "timescbo", "Scheck", "foretab", "ed", "mover", "EXITER", "dater",
        "Searcher", "Combo", "cal", "tms", "Pager", "ListLMD" };
    WindowFixture f;
    Tmainvesk* w = startActive(f);
    clickTab(w, 0);
    QTest::mouseClick(w->tms, Qt::LeftButton); // the times drop-down shown
    QVERIFY(w->timescbo->isVisible());
    QCOMPARE(componentOf(QApplication::focusWidget()), QStringLiteral("ListLMD"));
    QStringList seen;
    for (int i = 0; i < walk.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << componentOf(QApplication::focusWidget());
    }
    QCOMPARE(seen, walk);
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
