// How the window looks and walks after start-up: the colours and stacking start-up gives, the
// hints of every component, and the keyboard's Tab walk.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToggleButtons.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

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
    QTest::qWaitForWindowActive(w);
    return w;
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT

private slots:
    void tabWalk();
};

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
