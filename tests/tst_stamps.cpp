// Stamps and phrases go in at the caret of the list shown, and nowhere on Configure and Main.
#include "WindowFixture.h"

#include "controls/ColorButton.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QTabBar>
#include <QTest>

class TestStamps : public QObject {
    Q_OBJECT

private slots:
    void twelveHourLocaleExample();
    void stampReplacesSelection();
    void twoDateStampsEachWithSpace();
    void nothingOnConfigureOrMain();
    void calendarFollowsTheListShown();
    void calendarOnMainDoesNothing();
    void timesTexts();
    void silentWithoutSound();
    void phrasesSortedAndInserted();
    void emptyPhraseAddsNothing();
    void deleteWithoutSelectionStillSounds();
    void phrasesWrittenAtExit();
    void phraseFileEdgeCase();
    void phraseFileCutAtNul_data();
    void phraseFileCutAtNul();
    void arrowKeyInDropDownInserts();

private:
    Tmainvesk* start(WindowFixture& f);
    void clickTab(Tmainvesk* w, int index);
    int cues(WindowFixture& f, int cue) const
    {
        return int(f.env.playedWaves.count(f.window()->mywave->item(cue)));
    }
};

Tmainvesk* TestStamps::start(WindowFixture& f)
{
    f.putSettingsText("14\r\n");
    Tmainvesk* w = f.start();
    w->activateWindow();
    QTest::qWaitForWindowActive(w);
    w->Scheck->setChecked(true);
    return w;
}

void TestStamps::clickTab(Tmainvesk* w, int index)
{
    auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void TestStamps::twelveHourLocaleExample()
{
    WindowFixture f;
    f.env.m_locale.twelveHour = true;
    f.env.m_locale.hourLeadingZero = false;
    f.env.m_locale.designatorBefore = false;
    f.env.m_now = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 45));
    Tmainvesk* w = start(f);
    clickTab(w, 0);
    QTest::mouseClick(w->dater, Qt::LeftButton);
    QTest::mouseClick(w->EXITER, Qt::LeftButton);
    QTest::mouseClick(w->SHOWDAY, Qt::LeftButton);
    w->pindle->setSelectedDate(QDate(2024, 3, 5));
    w->pindle->show();
    w->pindleDblClick();
    QVERIFY(!w->pindle->isVisible());
    w->timescbo->setCurrentIndex(w->timescbo->findText(QStringLiteral("14.00pm")));
    w->timescboClick();
    QCOMPARE(w->ListLMD->text(),
        QByteArray("March/05/2024 2:07:45 PM Tuesday March/05/2024 Tuesday 14.00pm "));
    QCOMPARE(cues(f, 1), 5);
}

void TestStamps::stampReplacesSelection()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 1);
    w->Code->setText("abcXYZdef");
    w->Code->setSelection(3, 3);
    QTest::mouseClick(w->SHOWDAY, Qt::LeftButton);
    QCOMPARE(w->Code->text(), QByteArray("abcWednesday def"));
    QCOMPARE(w->Code->selStart(), 13);
    QCOMPARE(w->Code->selLength(), 0);
}

void TestStamps::twoDateStampsEachWithSpace()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 2);
    QTest::mouseClick(w->dater, Qt::LeftButton);
    QTest::mouseClick(w->dater, Qt::LeftButton);
    QCOMPARE(w->third->text(), QByteArray("December/23/2026 December/23/2026 "));
    QVERIFY(w->third->hasFocus()); // a click on a stamp button leaves the editor focused
}

void TestStamps::nothingOnConfigureOrMain()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    f.env.playedWaves.clear();
    w->daterClick();
    w->EXITERClick();
    w->SHOWDAYClick();
    w->timescboClick();
    w->ComboClick();
    QVERIFY(f.env.playedWaves.isEmpty());
    QVERIFY(w->ListLMD->text().isEmpty());
    w->calClick(); // sounds, shows nothing
    QCOMPARE(cues(f, 1), 1);
    QVERIFY(!w->pindle->isVisible());
    w->tmsClick(); // does not test the page
    QVERIFY(w->timescbo->isVisible());
}

void TestStamps::calendarFollowsTheListShown()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 0);
    QTest::mouseClick(w->cal, Qt::LeftButton);
    QVERIFY(w->pindle->isVisible());
    clickTab(w, 1);
    QVERIFY(w->pindle->isVisible());
    w->pindle->setSelectedDate(QDate(2026, 12, 25));
    w->pindleDblClick();
    QCOMPARE(w->Code->text(), QByteArray("December/25/2026 Friday "));
    QVERIFY(w->ListLMD->text().isEmpty());
}

void TestStamps::calendarOnMainDoesNothing()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    clickTab(w, 0);
    QTest::mouseClick(w->cal, Qt::LeftButton);
    QTest::mouseClick(w->foretab, Qt::LeftButton);
    QTest::mouseClick(w->foretab, Qt::LeftButton);
    QTest::mouseClick(w->foretab, Qt::LeftButton);
    QTest::mouseClick(w->foretab, Qt::LeftButton); // a move to Main leaves the calendar shown
    QCOMPARE(w->Pager->pageIndex(), 4);
    QVERIFY(w->pindle->isVisible());
    f.env.playedWaves.clear();
    w->pindleDblClick();
    QVERIFY(w->pindle->isVisible());
    QVERIFY(f.env.playedWaves.isEmpty());
}

void TestStamps::timesTexts()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    QCOMPARE(w->timescbo->count(), 96);
    QCOMPARE(w->timescbo->itemText(24), QStringLiteral("12.00 Noon"));
    clickTab(w, 0);
    for (const QString t : { QStringLiteral("12.00 Noon"), QStringLiteral("Midnight") }) {
        w->timescbo->setCurrentIndex(w->timescbo->findText(t));
        w->timescboClick();
    }
    QCOMPARE(w->ListLMD->text(), QByteArray("12.00 Noon Midnight "));
}

void TestStamps::silentWithoutSound()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    w->Scheck->setChecked(false);
    clickTab(w, 0);
    f.env.playedWaves.clear();
    QTest::mouseClick(w->dater, Qt::LeftButton);
    QTest::mouseClick(w->EXITER, Qt::LeftButton);
    QVERIFY(f.env.playedWaves.isEmpty());
    QVERIFY(!w->ListLMD->text().isEmpty());
}

void TestStamps::phrasesSortedAndInserted()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    for (const char* p : { "beta", "Alpha", "gamma", "   " }) {
        w->ed->setText(QString::fromLatin1(p));
        QTest::mouseClick(w->mover, Qt::LeftButton);
        QVERIFY(w->ed->text().isEmpty());
    }
    QCOMPARE(w->Combo->items(), QStringList({ "   ", "Alpha", "beta", "gamma" }));
    QCOMPARE(w->Combo->currentText(), QStringLiteral("          Regularly Used Phrases"));
    clickTab(w, 1);
    w->Combo->setCurrentIndex(0);
    w->ComboClick();
    QCOMPARE(w->Code->text(), QByteArray("    "));
    QTRY_VERIFY(w->Code->hasFocus());
    QTest::keyClicks(w->Code, QStringLiteral("x"));
    QCOMPARE(w->Code->text(), QByteArray("    x"));
}

void TestStamps::emptyPhraseAddsNothing()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    f.env.playedWaves.clear();
    QTest::mouseClick(w->mover, Qt::LeftButton);
    QCOMPARE(w->Combo->count(), 0);
    QVERIFY(f.env.playedWaves.isEmpty());
}

void TestStamps::deleteWithoutSelectionStillSounds()
{
    WindowFixture f;
    f.env.putFile(QStringLiteral("conf.qzt"), "one\r\ntwo\r\n");
    Tmainvesk* w = start(f);
    clickTab(w, 3);
    f.env.playedWaves.clear();
    w->delClick();
    QCOMPARE(w->Combo->count(), 2);
    QCOMPARE(cues(f, 0), 1);
    w->Combo->setCurrentIndex(1);
    w->ComboClick(); // on Configure: inserts nothing
    QVERIFY(w->Mem->text().isEmpty());
    QTest::mouseClick(w->del, Qt::LeftButton);
    QCOMPARE(w->Combo->items(), QStringList({ "one" }));
}

void TestStamps::phrasesWrittenAtExit()
{
    WindowFixture f;
    Tmainvesk* w = start(f);
    for (const char* p : { "same", "same", "\xE9t\xE9" }) {
        w->ed->setText(QString::fromLatin1(p));
        w->moverClick();
    }
    f.close();
    QCOMPARE(
        f.env.fileBytes(QStringLiteral("conf.qzt")), QByteArray("same\r\nsame\r\n\xE9t\xE9\r\n"));
}

void TestStamps::phraseFileEdgeCase()
{
    WindowFixture f;
    f.env.putFile(QStringLiteral("conf.qzt"), "pear\rApple\n\nfig");
    Tmainvesk* w = start(f);
    QCOMPARE(w->Combo->items(), QStringList({ "", "Apple", "fig", "pear" }));
    f.close();
    QCOMPARE(
        f.env.fileBytes(QStringLiteral("conf.qzt")), QByteArray("\r\nApple\r\nfig\r\npear\r\n"));
}

// Reading stops at a NUL; what follows it is kept unless the user changes the phrases.
void TestStamps::phraseFileCutAtNul_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("add"); // typed and added with "&Add"
    QTest::addColumn<bool>("deleteFirst"); // "D&elete" on the first phrase before
    QTest::addColumn<QByteArray>("written"); // empty: the file comes out unchanged
    const QByteArray cut("b\r\na\0hidden\r\n", 13);
    QTest::newRow("unchanged") << cut << QString() << false << QByteArray();
    QTest::newRow("one deleted and added back") << cut << "a" << true << QByteArray();
    QTest::newRow("one added") << cut << "c" << false << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("one deleted") << cut << QString() << true << QByteArray("b\r\n");
    QTest::newRow("no NUL: written at every close")
        << QByteArray("b\r\na\r\n") << QString() << false << QByteArray("a\r\nb\r\n");
}

void TestStamps::phraseFileCutAtNul()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, add);
    QFETCH(bool, deleteFirst);
    QFETCH(QByteArray, written);
    WindowFixture f;
    f.env.putFile(QStringLiteral("conf.qzt"), file);
    Tmainvesk* w = start(f);
    QCOMPARE(w->Combo->items(), QStringList({ "a", "b" }));
    if (deleteFirst) {
        clickTab(w, 3); // "D&elete" is enabled on Configure
        w->Combo->setCurrentIndex(0);
        QTest::mouseClick(w->del, Qt::LeftButton);
    }
    if (!add.isEmpty()) {
        QTest::keyClicks(w->ed, add);
        QTest::mouseClick(w->mover, Qt::LeftButton);
    }
    f.close();
    QCOMPARE(f.env.fileBytes(QStringLiteral("conf.qzt")), written.isEmpty() ? file : written);
}

void TestStamps::arrowKeyInDropDownInserts()
{
    WindowFixture f;
    f.env.putFile(QStringLiteral("conf.qzt"), "beta\r\nalpha\r\n");
    Tmainvesk* w = start(f);
    clickTab(w, 0);
    w->Combo->setFocus();
    QTest::keyClick(w->Combo, Qt::Key_Down);
    QCOMPARE(w->ListLMD->text(), QByteArray("alpha "));
    QCOMPARE(w->Combo->currentText(), QStringLiteral("alpha"));
    QTRY_VERIFY(w->ListLMD->hasFocus());
    QCOMPARE(cues(f, 1), 1);
}

QTEST_MAIN(TestStamps)
#include "tst_stamps.moc"
