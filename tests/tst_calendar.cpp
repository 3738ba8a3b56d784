// The month calendar: its colours, the right click back to the present date, and the
// double-click on a day.
#include "platform/widgets/MonthCalendar.h"

#include "platform/system/Application.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

const QDate kToday(2024, 3, 5);

MonthCalendar::Colors windowColors()
{
    MonthCalendar::Colors c;
    c.background = clTeal;
    c.text = clBlack;
    c.titleBackground = clInfoBk;
    c.titleText = clBlack;
    c.monthBackground = clTeal;
    c.trailingText = clYellow;
    return c;
}

QAbstractItemView* days(MonthCalendar& c)
{
    return c.findChild<QAbstractItemView*>();
}

// The cell showing a day from 8 to 21 of the month shown, which no other month's day shares
// (row 0 holds the day names).
QModelIndex cellOf(MonthCalendar& c, int day)
{
    QAbstractItemModel* m = days(c)->model();
    for (int r = 1; r < m->rowCount(); ++r)
        for (int col = 0; col < m->columnCount(); ++col)
            if (m->data(m->index(r, col)).toInt() == day) return m->index(r, col);
    return {};
}

int countOf(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void colours()
    {
        MonthCalendar c;
        c.setColors(windowColors());
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(15);
        f.setBold(true);
        c.setFont(f);
        c.setFontColor(clYellow);
        c.setToday(kToday);
        c.resize(232, 203);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const QImage img = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb teal = qRgb(0, 128, 128), yellow = qRgb(255, 255, 0), black = qRgb(0, 0, 0);
        const QRgb infoBk = toQColor(clInfoBk).rgb();
        // The title bar across the top in the title background.
        QWidget* bar = c.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        QVERIFY(bar);
        const QImage title = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(countOf(title, infoBk) > title.width() * title.height() / 2);
        QVERIFY(countOf(title, black) > 10);
        // The month's days on teal, in black; February's and April's days in yellow.
        const QImage table
            = days(c)->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(countOf(table, teal) > table.width() * table.height() / 3);
        QVERIFY(countOf(table, black) > 100);
        QVERIFY(countOf(table, yellow) > 20);
    }

    // The day names fit their columns: short names where they fit, else single letters.
    void dayNamesFit()
    {
        MonthCalendar c;
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(15);
        f.setBold(true);
        c.setFont(f);
        c.resize(232, 203);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QCOMPARE(c.horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
        c.resize(600, 300);
        QTRY_COMPARE(c.horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    }

    // A right click anywhere returns to the present date, on its month.
    void rightClickReturnsToToday()
    {
        MonthCalendar c;
        c.setToday(kToday);
        c.resize(232, 203);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.setSelectedDate(QDate(2024, 7, 20));
        QCOMPARE(c.monthShown(), 7);
        QTest::mouseClick(
            days(c)->viewport(), Qt::RightButton, {}, days(c)->viewport()->rect().center());
        QCOMPARE(c.selectedDate(), kToday);
        QCOMPARE(c.monthShown(), 3);
        c.setCurrentPage(2025, 1);
        QWidget* bar = c.findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(c.selectedDate(), kToday);
        QCOMPARE(c.yearShown(), 2024);
    }

    // A double-click on a day selects it and raises OnDblClick once, with it selected.
    void doubleClickOnADay()
    {
        MonthCalendar c;
        c.setToday(kToday);
        c.resize(232, 203);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QList<QDate> seen;
        connect(&c, &MonthCalendar::OnDblClick, &c, [&] { seen << c.selectedDate(); });
        QWidget* vp = days(c)->viewport();
        QVERIFY(cellOf(c, 14).isValid());
        const QPoint day14 = days(c)->visualRect(cellOf(c, 14)).center();
        QTest::mouseDClick(
            vp->window()->windowHandle(), Qt::LeftButton, {}, vp->mapTo(vp->window(), day14));
        QCOMPARE(seen, QList<QDate> { QDate(2024, 3, 14) });
        // A single click selects without it; a double-click on the day names raises nothing.
        const QPoint day20 = days(c)->visualRect(cellOf(c, 20)).center();
        QTest::mouseClick(vp, Qt::LeftButton, {}, day20);
        QCOMPARE(c.selectedDate(), QDate(2024, 3, 20));
        const QPoint header = days(c)->visualRect(days(c)->model()->index(0, 2)).center();
        QTest::mouseDClick(
            vp->window()->windowHandle(), Qt::LeftButton, {}, vp->mapTo(vp->window(), header));
        QCOMPARE(seen.size(), 1);
    }

    // The calendar's hint shows wherever the pointer rests on it: a day, the day names, the
    // month title strip.
    void hintOverTheWholeCalendar_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("a day") << QStringLiteral("day");
        QTest::newRow("the day names") << QStringLiteral("names");
        QTest::newRow("the title strip") << QStringLiteral("title");
    }
    void hintOverTheWholeCalendar()
    {
        QFETCH(QString, where);
        Application::installStyle();
        Application::setHintPause(10);
        MonthCalendar c;
        c.setToday(kToday);
        c.resize(232, 203);
        Application::setHint(
            &c, QStringLiteral("DoubleClick to Choose\r\nRight Click for\r\nPresent Date"));
        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QWidget* vp = days(c)->viewport();
        QPoint at;
        if (where == QLatin1String("day"))
            at = vp->mapTo(&c, days(c)->visualRect(cellOf(c, 14)).center());
        else if (where == QLatin1String("names"))
            at = vp->mapTo(&c, days(c)->visualRect(days(c)->model()->index(0, 2)).center());
        else
            at = QPoint(c.width() / 2, 4);
        QWidget* under = c.childAt(at);
        QVERIFY(under);
        QToolTip::hideText();
        QTest::mouseMove(under, under->mapFrom(&c, at));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
            QStringLiteral("DoubleClick to Choose\nRight Click for\nPresent Date"));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
