// The lists go into their editors after the window's first paint; whatever reads or changes a
// list right after start sees all of it, and a list nobody touched goes back byte for byte.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToggleButtons.h"

#include <QRandomGenerator>
#include <QTabBar>
#include <QTest>

namespace {

// Lines of every byte value, lone CR and LF and CR before CR LF among them, long enough that
// the fill is still under way when the window has first painted.
QByteArray bigList(qsizetype size, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray text;
    text.reserve(size);
    while (text.size() < size) {
        const int n = int(rng.bounded(120));
        for (int i = 0; i < n; ++i)
            text += char(rng.bounded(256));
        text += rng.bounded(4) == 0 ? "\r\r\n" : "\r\n";
    }
    text.resize(size);
    return text;
}

void clickTab(Tmainvesk* w, int index)
{
    auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

} // namespace

class TestListFill : public QObject {
    Q_OBJECT

private slots:
    void pageChangeSeesTheWholeList();
    void stepButtonSeesTheWholeList();
    void stampSeesTheWholeList();
    void workspaceCopySeesTheWholeList();
    void undoRightAfterStartChangesNoList();
    void untouchedListsGoBackByteForByte();
    void aChangedListIsWrittenWhole();
    void listsFillOnTheirOwn();

private:
    Tmainvesk* start(WindowFixture& f, qsizetype size = 4 << 20)
    {
        for (int i = 0; i < 3; ++i) {
            m_texts[i] = bigList(size, 17 + i);
            f.putList(i, m_texts[i]);
        }
        f.putSettingsText("14\r\n");
        Tmainvesk* w = f.start();
        // Right after start: the lists are not in their editors yet.
        if (!w->ListLMD->filling() || !w->Code->filling() || !w->third->filling())
            qWarning("a list was in its editor before the test began");
        return w;
    }
    QByteArray m_texts[3];
};

void TestListFill::pageChangeSeesTheWholeList()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    QVERIFY(w->Code->filling());
    clickTab(w, 1);
    QCOMPARE(w->Pager->pageIndex(), 1);
    QVERIFY(!w->Code->filling());
    QCOMPARE(w->Code->document()->toRawText(), Memo::toDocument(m_texts[1]));
    QCOMPARE(w->Code->textCursor().position(), 0);
}

void TestListFill::stepButtonSeesTheWholeList()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 3); // Configure, where no list shows
    QVERIFY(w->third->filling());
    QTest::mouseClick(w->backtab, Qt::LeftButton);
    QCOMPARE(w->Pager->pageIndex(), 2);
    QCOMPARE(w->third->document()->toRawText(), Memo::toDocument(m_texts[2]));
}

void TestListFill::stampSeesTheWholeList()
{
    WindowFixture f;
    f.env.m_now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 45));
    Tmainvesk* w = start(f);
    clickTab(w, 0);
    w->ListLMD->setFocus();
    QTest::keyClick(w->ListLMD, Qt::Key_End, Qt::ControlModifier);
    QTest::mouseClick(w->dater, Qt::LeftButton);
    const QByteArray expected = m_texts[0] + w->DateText(QDate(2024, 3, 5)).toLatin1() + ' ';
    QCOMPARE(w->ListLMD->text(), expected);
    f.close();
    QCOMPARE(f.listFileText(0), expected);
}

void TestListFill::workspaceCopySeesTheWholeList()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 3);
    QVERIFY(w->Code->filling());
    QTest::mouseClick(
        w->L2, Qt::LeftButton, Qt::NoModifier, QPoint(w->L2->width() - 8, w->L2->height() / 2));
    QVERIFY(w->L2->isChecked());
    QCOMPARE(w->Mem->text(), m_texts[1]);
}

void TestListFill::undoRightAfterStartChangesNoList()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier); // on Main
    for (int page = 0; page < 3; ++page) {
        clickTab(w, page);
        NoteEditor* e = page == 0 ? w->ListLMD : page == 1 ? w->Code : w->third;
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e->document()->toRawText(), Memo::toDocument(m_texts[page]));
    }
    f.close();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.listFileText(i), m_texts[i]);
}

void TestListFill::untouchedListsGoBackByteForByte()
{
    WindowFixture f;
    Tmainvesk* w = start(f, 10 << 20);
    clickTab(w, 1); // one list shown, the other two never
    QVERIFY(w->ListLMD->filling());
    f.env.writtenNames.clear();
    f.close();
    QCOMPARE(f.env.writtenNames.mid(0, 3), QStringList({ "VS1.QZT", "VS2.QZT", "VS3.QZT" }));
    for (int i = 0; i < 3; ++i)
        QVERIFY2(f.listFileText(i) == m_texts[i], qPrintable(QString::number(i)));
}

void TestListFill::aChangedListIsWrittenWhole()
{
    WindowFixture f;
    Tmainvesk* w = start(f, 1 << 20);
    clickTab(w, 2);
    w->third->setFocus();
    QTest::keyClicks(w->third, "new ");
    // Undone again, the list is written from the editor: the same bytes.
    clickTab(w, 0);
    w->ListLMD->setFocus();
    QTest::keyClicks(w->ListLMD, "x");
    QTest::keyClick(w->ListLMD, Qt::Key_Z, Qt::ControlModifier);
    f.close();
    QCOMPARE(f.listFileText(2), "new " + m_texts[2]);
    QCOMPARE(f.listFileText(0), m_texts[0]);
    QCOMPARE(f.listFileText(1), m_texts[1]);
}

void TestListFill::listsFillOnTheirOwn()
{
    WindowFixture f;
    Tmainvesk* w = start(f, 1 << 20);
    QTRY_VERIFY_WITH_TIMEOUT(!w->third->filling(), 60000);
    QVERIFY(!w->ListLMD->filling());
    QVERIFY(!w->Code->filling());
    QCOMPARE(w->Pager->pageIndex(), 4); // nothing moved
    QCOMPARE(w->caption(), QStringLiteral("Scrivlet <> Main"));
    for (NoteEditor* e : { w->ListLMD, w->Code, w->third }) {
        QVERIFY(!e->document()->isUndoAvailable());
        QVERIFY(!e->document()->isModified());
    }
    QCOMPARE(w->Code->document()->toRawText(), Memo::toDocument(m_texts[1]));
    // Filled in, the lists no longer hold the bytes read: they go back from their documents,
    // byte for byte.
    f.close();
    for (int i = 0; i < 3; ++i)
        QVERIFY2(f.listFileText(i) == m_texts[i], qPrintable(QString::number(i)));
}

QTEST_MAIN(TestListFill)
#include "tst_listfill.moc"
