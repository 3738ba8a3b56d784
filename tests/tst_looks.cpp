// How the window looks and walks after start-up: the colours and stacking start-up gives, the
// hints of every component, and the keyboard's Tab walk.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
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
    void hints_data();
    void hints();
    void calendarHintOverADay();
    void tabWalk();
};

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
    if (component == QLatin1String("TopPanel")) at = QPoint(c->width() - 4, 4); // its free area, beside the buttons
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
