// The scrolling credits: rows and their inline codes, stepping, passes and the picture.
#include "platform/widgets/ScrollingCredits.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QList<CreditRun>)

namespace {

QFont creditsFont(int px = 19)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    return f;
}

QFont styled(int px, bool italic, bool bold, bool underline)
{
    QFont f = creditsFont(px);
    f.setItalic(italic);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QImage grabbed(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Bounding box of every pixel that differs from the background.
QRect inkRect(const QImage& img, QRgb background)
{
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

QImage inkOf(const QImage& img, QRgb background)
{
    return img.copy(inkRect(img, background));
}

// The runs drawn one after another on white, the way a row lays them out.
QImage reference(const QList<CreditRun>& runs)
{
    QImage img(900, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    int ascent = 0;
    for (const CreditRun& r : runs)
        ascent = std::max(ascent, QFontMetrics(r.font).ascent());
    int x = 20;
    for (const CreditRun& r : runs) {
        p.setFont(r.font);
        p.setPen(toQColor(r.color));
        p.drawText(QPoint(x, 20 + ascent), r.text);
        x += QFontMetrics(r.font).horizontalAdvance(r.text);
    }
    return img;
}

// Credits on plain white, no border, so every non-white pixel is ink of a row.
struct Plain {
    ScrollingCredits w;
    explicit Plain(const QStringList& rows, QSize size = QSize(400, 100))
    {
        w.resize(size);
        w.setCreditsFont(creditsFont());
        w.setBackgroundColor(clWhite);
        w.setCredits(rows);
    }
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            w.step();
    }
};

} // namespace

class TestCredits : public QObject {
    Q_OBJECT
private slots:
    void sizeCodeIsPointsAt96Dpi_data();
    void sizeCodeIsPointsAt96Dpi();
    void inlineCodes_data();
    void inlineCodes();
    void rowsAreCentred_data();
    void rowsAreCentred();
    void emptyRowsKeepTheirHeight();
    void stepMovesRowsUpOnePixel();
    void pictureStaysInsideTheBorder();
    void pictureFromAFileShowsTheSame();
    void passEndsOnceAfterTheLastRowLeftTheTop();
    void nextPassStartsFromTheBottom();
    void switchingOnStartsFromTheBottom();
    void runsWhileHidden();
    void stepRepaintsOnlyTheCredits();
};

void TestCredits::sizeCodeIsPointsAt96Dpi_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("20 pt") << 20 << 27;
    QTest::newRow("10 pt, 13.33 down") << 10 << 13;
    QTest::newRow("8 pt, 10.67 up") << 8 << 11;
    QTest::newRow("1 pt") << 1 << 1;
    QTest::newRow("999 pt") << 999 << 1332;
}

void TestCredits::sizeCodeIsPointsAt96Dpi()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    const auto runs = parseCreditRow(QStringLiteral("&s%1;x").arg(points), creditsFont(), clBlack);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].font.pixelSize(), pixels);
    QCOMPARE(runs[0].text, QStringLiteral("x"));
}

void TestCredits::inlineCodes_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QList<CreditRun>>("expected");
    const QFont plain = creditsFont();
    const TColor black = clBlack;
    auto run = [](const QString& t, const QFont& f, TColor c) { return CreditRun { t, f, c }; };

    QTest::newRow("plain") << "Hello" << QList { run("Hello", plain, black) };
    QTest::newRow("italic") << "&iHello" << QList { run("Hello", styled(19, 1, 0, 0), black) };
    QTest::newRow("bold") << "&bHello" << QList { run("Hello", styled(19, 0, 1, 0), black) };
    QTest::newRow("underline") << "&uHello" << QList { run("Hello", styled(19, 0, 0, 1), black) };
    QTest::newRow("size") << "&s20;Hello" << QList { run("Hello", creditsFont(27), black) };
    QTest::newRow("colour") << "&c255,0,0;Hello" << QList { run("Hello", plain, clRed) };
    QTest::newRow("literal ampersand") << "A&&B" << QList { run("A&B", plain, black) };
    QTest::newRow("code mid-row") << "ab&icd"
                                  << QList { run("ab", plain, black),
                                         run("cd", styled(19, 1, 0, 0), black) };
    QTest::newRow("codes in order")
        << "&c0,0,255;&s20;&bX&uY"
        << QList { run("X", styled(27, 0, 1, 0), clBlue), run("Y", styled(27, 0, 1, 1), clBlue) };
    QTest::newRow("the credits' last row")
        << "&c255,0,0;&s20;Enjoy!" << QList { run("Enjoy!", creditsFont(27), clRed) };
    // Malformed codes are shown as they stand rather than eating text.
    QTest::newRow("unknown code") << "&xA" << QList { run("&xA", plain, black) };
    QTest::newRow("size without ;") << "&s20A" << QList { run("&s20A", plain, black) };
    QTest::newRow("size 0") << "&s0;A" << QList { run("&s0;A", plain, black) };
    QTest::newRow("colour over 255") << "&c256,0,0;A" << QList { run("&c256,0,0;A", plain, black) };
    QTest::newRow("colour missing part") << "&c1,2;A" << QList { run("&c1,2;A", plain, black) };
    QTest::newRow("trailing ampersand") << "A&" << QList { run("A&", plain, black) };
}

// Each row, drawn by the credits, has exactly the ink of its runs drawn by hand.
void TestCredits::inlineCodes()
{
    QFETCH(QString, row);
    QFETCH(QList<CreditRun>, expected);

    const auto runs = parseCreditRow(row, creditsFont(), clBlack);
    QCOMPARE(runs.size(), expected.size());
    for (qsizetype i = 0; i < runs.size(); ++i) {
        QCOMPARE(runs[i].text, expected[i].text);
        QCOMPARE(runs[i].font, expected[i].font);
        QCOMPARE(runs[i].color, expected[i].color);
    }

    Plain c({ row });
    c.steps(80); // the row's top at 20
    const QRgb white = qRgb(255, 255, 255);
    const QImage shown = inkOf(grabbed(c.w), white);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, inkOf(reference(expected), white));
}

void TestCredits::rowsAreCentred_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("width");
    QTest::newRow("even width") << "Hello" << 400;
    QTest::newRow("odd width") << "Hello" << 401;
    QTest::newRow("large") << "&s20;Business Appointments." << 400;
}

void TestCredits::rowsAreCentred()
{
    QFETCH(QString, row);
    QFETCH(int, width);
    Plain c({ row }, QSize(width, 100));
    c.steps(80);
    const QRect ink = inkRect(grabbed(c.w), qRgb(255, 255, 255));
    QVERIFY(ink.isValid());
    const int left = ink.left();
    const int right = width - 1 - ink.right();
    // Side bearings of the first and last glyphs leave a pixel or two either way.
    QVERIFY2(qAbs(left - right) <= 3, qPrintable(QStringLiteral("%1 vs %2").arg(left).arg(right)));
}

void TestCredits::emptyRowsKeepTheirHeight()
{
    const QRgb white = qRgb(255, 255, 255);
    Plain packed({ "A", "B" }, QSize(200, 200));
    Plain spaced({ "A", "", "", "B" }, QSize(200, 200));
    QCOMPARE(spaced.w.creditsHeight() - packed.w.creditsHeight(),
        2 * QFontMetrics(creditsFont()).height());
    packed.steps(200);
    spaced.steps(200);
    // Row B's ink: below A's, in the lower half of each picture.
    const QImage p = grabbed(packed.w), s = grabbed(spaced.w);
    const int lineHeight = QFontMetrics(creditsFont()).height();
    const QRect pB = inkRect(p.copy(0, lineHeight, 200, 200 - lineHeight), white);
    const QRect sB = inkRect(s.copy(0, lineHeight, 200, 200 - lineHeight), white);
    QVERIFY(pB.isValid() && sB.isValid());
    QCOMPARE(sB.top() - pB.top(), 2 * lineHeight);
}

void TestCredits::stepMovesRowsUpOnePixel()
{
    ScrollingCredits w;
    w.resize(300, 120);
    w.setCreditsFont(creditsFont());
    w.setBackgroundColor(clWhite);
    w.setBorder(true, clBlack);
    w.setCredits({ "&iVersion ", "&s20;*", "", "&c255,0,0;&s20;Enjoy!", "&uunder" });
    for (int i = 0; i < 100; ++i)
        w.step();
    const QImage before = grabbed(w);
    w.step();
    const QImage after = grabbed(w);
    QVERIFY(before != after);
    // Inside the border every pixel row shows what was one pixel lower; the border stays.
    for (int y = 1; y < w.height() - 2; ++y)
        for (int x = 1; x < w.width() - 1; ++x)
            QCOMPARE(after.pixel(x, y), before.pixel(x, y + 1));
    for (const QImage& img : { before, after })
        for (int x = 0; x < w.width(); ++x) {
            QCOMPARE(img.pixel(x, 0), qRgb(0, 0, 0));
            QCOMPARE(img.pixel(x, w.height() - 1), qRgb(0, 0, 0));
        }
}

// The picture is stretched over the whole control and does not move with the rows.
void TestCredits::pictureStaysInsideTheBorder()
{
    QImage picture(588, 413, QImage::Format_RGB888);
    picture.fill(Qt::green);
    for (int y = 0; y < 413; ++y)
        for (int x = 294; x < 588; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    ScrollingCredits w;
    w.resize(515, 241);
    w.setCreditsFont(creditsFont());
    w.setBackgroundColor(clInfoBk);
    w.setBackgroundImage(picture);
    w.setBorder(true, clBlack);
    w.setCredits({ "Hello" });
    for (int step = 0; step < 300; step += 50) {
        const QImage img = grabbed(w);
        QCOMPARE(img.pixel(2, 2), qRgb(0, 255, 0));
        QCOMPARE(img.pixel(2, 238), qRgb(0, 255, 0));
        QCOMPARE(img.pixel(512, 2), qRgb(0, 0, 255));
        QCOMPARE(img.pixel(512, 238), qRgb(0, 0, 255));
        QCOMPARE(img.pixel(0, 120), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(514, 120), qRgb(0, 0, 0));
        for (int i = 0; i < 50; ++i)
            w.step();
    }
    // A new size stretches the picture again.
    w.resize(100, 50);
    const QImage small = grabbed(w);
    QCOMPARE(small.pixel(2, 2), qRgb(0, 255, 0));
    QCOMPARE(small.pixel(97, 47), qRgb(0, 0, 255));
}

// A picture given as a file (read again only for a new size) shows as the same picture given
// as an image, at the first size and after a new one; a file that cannot be read shows none.
void TestCredits::pictureFromAFileShowsTheSame()
{
    QImage picture(588, 413, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QTemporaryDir dir;
    const QString file = dir.filePath("picture.bmp");
    QVERIFY(picture.save(file, "BMP"));
    ScrollingCredits fromImage, fromFile, unreadable;
    fromImage.setBackgroundImage(QImage(file));
    fromFile.setBackgroundImage(file);
    unreadable.setBackgroundImage(dir.filePath("none.bmp"));
    ScrollingCredits plain;
    for (ScrollingCredits* w : { &fromImage, &fromFile, &unreadable, &plain }) {
        w->setCreditsFont(creditsFont());
        w->setBackgroundColor(clInfoBk);
        w->setBorder(true, clBlack);
        w->setCredits({ "Hello" });
    }
    for (const QSize size : { QSize(515, 241), QSize(100, 50), QSize(515, 241) }) {
        for (ScrollingCredits* w : { &fromImage, &fromFile, &unreadable, &plain })
            w->resize(size);
        QCOMPARE(grabbed(fromFile), grabbed(fromImage));
        QCOMPARE(grabbed(unreadable), grabbed(plain));
    }
}

void TestCredits::passEndsOnceAfterTheLastRowLeftTheTop()
{
    Plain c({ "Ay", "", "&uBy" }, QSize(200, 60));
    const QRgb white = qRgb(255, 255, 255);
    const int pass = 60 + c.w.creditsHeight();
    QList<int> endedAt;
    int steps = 0;
    connect(&c.w, &ScrollingCredits::AfterLastCredit, this, [&] {
        endedAt << steps;
        // By the time the pass ends nothing of any row is left on show.
        QVERIFY(!inkRect(grabbed(c.w), white).isValid());
    });
    int lastInk = -1;
    for (steps = 1; steps <= 3 * pass; ++steps) {
        c.w.step();
        if (steps <= pass && inkRect(grabbed(c.w), white).isValid()) lastInk = steps;
    }
    QCOMPARE(endedAt, (QList<int> { pass, 2 * pass, 3 * pass }));
    QVERIFY(lastInk > 0 && lastInk < pass);
}

void TestCredits::nextPassStartsFromTheBottom()
{
    Plain c({ "First", "Second" }, QSize(200, 60));
    const QRgb white = qRgb(255, 255, 255);
    const int pass = 60 + c.w.creditsHeight();
    QList<QImage> firstPass;
    QVERIFY(!inkRect(grabbed(c.w), white).isValid()); // waiting below the bottom edge
    for (int i = 0; i < 40; ++i) {
        c.w.step();
        firstPass << grabbed(c.w);
    }
    // The first row comes in over the bottom edge.
    const QRect entering = inkRect(firstPass[30], white);
    QVERIFY(entering.isValid());
    QVERIFY(entering.top() >= 60 - 31);
    QCOMPARE(entering.bottom(), 59);

    QSignalSpy ended(&c.w, &ScrollingCredits::AfterLastCredit);
    c.steps(pass - 40);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(c.w.position(), 0);
    QVERIFY(!inkRect(grabbed(c.w), white).isValid());
    for (int i = 0; i < 40; ++i) {
        c.w.step();
        QCOMPARE(grabbed(c.w), firstPass[i]);
    }
}

void TestCredits::switchingOnStartsFromTheBottom()
{
    Plain c({ "Row" });
    c.steps(30);
    QCOMPARE(c.w.position(), 30);
    c.w.setAnimate(true);
    QVERIFY(c.w.animate());
    QCOMPARE(c.w.position(), 0);
    c.w.setAnimate(false);
    QVERIFY(!c.w.animate());
}

// The window folds and changes pages; the credits go on stepping even when not shown.
void TestCredits::runsWhileHidden()
{
    QWidget folded;
    auto* credits = new ScrollingCredits(&folded);
    credits->resize(50, 10);
    credits->setCreditsFont(creditsFont(4));
    credits->setCredits({ "a" });
    credits->setInterval(1);
    QSignalSpy ended(credits, &ScrollingCredits::AfterLastCredit);
    credits->setAnimate(true);
    QVERIFY(!credits->isVisible());
    QTRY_VERIFY(ended.count() >= 2);
}

void TestCredits::stepRepaintsOnlyTheCredits()
{
    struct PaintCounter : QObject {
        QHash<QObject*, int> paints;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++paints[o];
            return false;
        }
    } counter;
    QWidget page;
    page.resize(400, 200);
    page.setAutoFillBackground(true);
    auto* credits = new ScrollingCredits(&page);
    credits->setGeometry(10, 10, 200, 150);
    credits->setCreditsFont(creditsFont());
    credits->setCredits({ "one", "two" });
    auto* neighbour = new QWidget(&page);
    neighbour->setGeometry(250, 10, 100, 100);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (QObject* o : { static_cast<QObject*>(&page), static_cast<QObject*>(credits),
             static_cast<QObject*>(neighbour) })
        o->installEventFilter(&counter);
    QTest::qWait(50);
    counter.paints.clear();
    credits->step();
    QTRY_COMPARE(counter.paints.value(credits), 1);
    QTest::qWait(50);
    QCOMPARE(counter.paints.value(&page), 0);
    QCOMPARE(counter.paints.value(neighbour), 0);
}

QTEST_MAIN(TestCredits)
#include "tst_credits.moc"
