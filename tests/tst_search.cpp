// The workspace search: "&Search" copies the list shown and opens the find dialog; each
// "Find Next" selects the next exact occurrence after the selection, or beeps.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

// Drives the main window through tab clicks, the search button and the find dialog, then reads
// back the selection in Mem and what the fixture's environment recorded: beeps, played waves and
// message boxes. Each test builds its own fixture, so nothing carries over between tests or rows.
// Expected positions count from 0 and include both characters of a line end. Records are cleared
// just before the step under test where earlier clicks could have added to them.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void walksForwardWithoutOverlap_data();
    void walksForwardWithoutOverlap();
    void searchFromListPage();
    void searchOnListAlreadyChosen();
    void searchAfterFileOpened();
    void manualSelectionAndSort();
    void pressOnAnotherPageReportsFocus();

private:
    Tmainvesk* start(WindowFixture& f);
    // Clicks the middle of the tab, so the page changes through the tab bar as it does for a user,
    // with whatever the window does in response.
    void clickTab(Tmainvesk* w, int index)
    {
        auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    // Finds the field and the button by object name, so renaming them in the dialog breaks this
    // helper.
    void findNext(Tmainvesk* w, const QString& text)
    {
        w->FindDialog1->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(text);
        QTest::mouseClick(
            w->FindDialog1->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
    }
    // Waves are matched by their content, counted since the list was last cleared.
    int cues(WindowFixture& f, int cue) const
    {
        return int(f.env.playedWaves.count(f.window()->mywave->item(cue)));
    }
};

// The settings are written first because the window is started on the next line. Lists that a test
// wants present at start-up must be put before this call.
Tmainvesk* TestSearch::start(WindowFixture& f)
{
    f.putSettingsText("14\r\n");
    Tmainvesk* w = f.start();
    w->Scheck->setChecked(true);
    return w;
}

void TestSearch::walksForwardWithoutOverlap_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QList<int>>("hits"); // -1: a beep
    // The hit at 0 covers 0 and 1, so the next search begins at 2 and finds the second one. After
    // that nothing is left and it beeps.
    QTest::newRow("abab") << QByteArray("abab") << "ab" << QList<int> { 0, 2, -1 };
    // The search goes on from 2, where a single "a" remains. The overlapping match at 1 must not
    // be reported.
    QTest::newRow("aaa") << QByteArray("aaa") << "aa" << QList<int> { 0, -1 };
    QTest::newRow("case counts") << QByteArray("Apple") << "apple" << QList<int> { -1 };
    // The x and its line end take 0 to 2, so the hits are at 3 and, after another line end, at 7.
    QTest::newRow("across lines") << QByteArray("x\r\nab\r\nab") << "ab" << QList<int> { 3, 7, -1 };
}

void TestSearch::walksForwardWithoutOverlap()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, what);
    QFETCH(QList<int>, hits);
    WindowFixture f;
    Tmainvesk* w = start(f);
    f.putList(0, text);
    w->ListLMD->setText(text);
    clickTab(w, 0);
    QTest::mouseClick(w->Searcher, Qt::LeftButton);
    QCOMPARE(w->Pager->pageIndex(), 3);
    int beeps = 0;
    for (int hit : hits) {
        // Kept from before the press, since a miss must leave the selection where it was.
        const int selStart = w->Mem->selStart();
        findNext(w, what);
        if (hit < 0) {
            // The beep count adds up over the whole row, so the expected number grows with each
            // miss.
            QCOMPARE(f.env.beeps, ++beeps);
            QCOMPARE(w->Mem->selStart(), selStart);
        } else {
            QCOMPARE(w->Mem->selStart(), hit);
            QCOMPARE(w->Mem->selLength(), int(what.size()));
        }
    }
}

void TestSearch::searchFromListPage()
{
    WindowFixture f;
    f.putList(1, "list two");
    Tmainvesk* w = start(f);
    clickTab(w, 1);
    // Both are shown on purpose, so that the checks below prove the search hides them.
    w->pindle->show();
    w->timescbo->show();
    f.env.playedWaves.clear();
    QTest::mouseClick(w->Searcher, Qt::LeftButton);
    QCOMPARE(w->Pager->pageIndex(), 3);
    QCOMPARE(w->windowTitle(), QStringLiteral("Scrivlet <> Configure"));
    QVERIFY(w->L2->isChecked());
    QCOMPARE(w->display->caption(), QStringLiteral("List2"));
    QCOMPARE(w->Mem->text(), QByteArray("list two"));
    QCOMPARE(w->Mem->selStart(), 0);
    QVERIFY(w->Wrap->isVisible());
    QVERIFY(!w->pindle->isVisible());
    QVERIFY(!w->timescbo->isVisible());
    QVERIFY(w->sorter->isEnabled());
    QVERIFY(w->del->isEnabled());
    QVERIFY(w->Searcher->isEnabled());
    for (QWidget* b :
        std::initializer_list<QWidget*> { w->dater, w->EXITER, w->cal, w->tms, w->SHOWDAY })
        QVERIFY(!b->isEnabled());
    QVERIFY(w->FindDialog1->isVisible());
    // The order counts as well: wave 1 first, then wave 0.
    QCOMPARE(f.env.playedWaves, QList<QByteArray>({ w->mywave->item(1), w->mywave->item(0) }));
}

void TestSearch::searchOnListAlreadyChosen()
{
    WindowFixture f;
    f.putList(1, "old");
    Tmainvesk* w = start(f);
    clickTab(w, 3);
    // List 2 is chosen before the search, unlike in searchFromListPage, and so wave 0 must not be
    // played this time.
    w->L2->setChecked(true);
    clickTab(w, 1);
    // The page now differs from the stored "old", which shows that the search copies the text on
    // screen and not the file.
    w->Code->setText("current text");
    f.env.playedWaves.clear();
    w->SearcherClick();
    QCOMPARE(cues(f, 0), 0);
    QCOMPARE(cues(f, 1), 1);
    QCOMPARE(w->display->caption(), QStringLiteral("List2"));
    QCOMPARE(w->Mem->text(), QByteArray("current text"));
}

void TestSearch::searchAfterFileOpened()
{
    WindowFixture f;
    f.putList(0, "one");
    Tmainvesk* w = start(f);
    w->secret->setChecked(true);
    clickTab(w, 0);
    f.env.playedWaves.clear();
    w->SearcherClick();
    QVERIFY(w->L1->isChecked());
    QCOMPARE(w->display->caption(), QStringLiteral("List1"));
    QCOMPARE(f.env.playedWaves, QList<QByteArray>({ w->mywave->item(1), w->mywave->item(0) }));
    QVERIFY(!w->backtab->isEnabled()); // the stepping buttons stay as they were on List1
}

void TestSearch::manualSelectionAndSort()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 3);
    w->Mem->setText("ab ab ab");
    w->SearcherClick();
    // Start 1 and length 3 end at 4. The "ab" at 3 overlaps the selection and is passed over, so
    // the hit is at 6.
    w->Mem->setSelection(1, 3); // "b a": the next press starts after it
    findNext(w, "ab");
    QCOMPARE(w->Mem->selStart(), 6);
    w->sorterClick(); // leaves the caret at the end
    findNext(w, "ab");
    // With the caret at the end there is nothing after it, and the search does not wrap round to
    // the start.
    QCOMPARE(f.env.beeps, 1);
    QVERIFY(f.env.playedWaves.count(w->mywave->item(1)) >= 1);
}

void TestSearch::pressOnAnotherPageReportsFocus()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 3);
    w->Mem->setText("find me");
    w->SearcherClick();
    clickTab(w, 4);
    f.env.boxes.clear();
    findNext(w, "me");
    // The selection moves to the match at 5 although Mem's page is not the one in front. Only the
    // focus fails, with exactly one box, and the dialog stays open.
    QCOMPARE(w->Mem->selStart(), 5);
    QCOMPARE(f.boxTexts(), QStringList({ "Cannot focus a disabled or invisible window." }));
    QVERIFY(w->FindDialog1->isVisible());
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
