// One credits step as the window runs it: 35 rows over the stretched picture, repainted whole.
#include "platform/widgets/ScrollingCredits.h"

#include <QPainter>
#include <QTest>

// Draws the credits into an image in memory without showing the widget, so the figure covers
// step() and a full render() but no window system. Everything before QBENCHMARK is set-up and
// stays out of the timing.
class BenchCredits : public QObject {
    Q_OBJECT
private slots:
    void stepAndPaint();
};

void BenchCredits::stepAndPaint()
{
    // Red runs from 200 to 249 and green from 190 to 249, so the picture is not one flat colour.
    QImage picture(588, 413, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(200 + x % 50, 190 + y % 60, 120));
    ScrollingCredits credits;
    credits.resize(515, 241);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    credits.setCreditsFont(font);
    credits.setBackgroundImage(picture);
    credits.setBorder(true, clBlack);
    QStringList rows;
    for (int i = 0; i < 35; ++i)
        rows << (i % 2 ? QStringLiteral("&s20;*")
                       : QStringLiteral("&iAnyThing of Interest Really."));
    credits.setCredits(rows);
    // Allocated once, outside the measured block, and drawn over by each pass.
    QImage target(credits.size(), QImage::Format_RGB32);
    QBENCHMARK
    {
        credits.step();
        credits.render(&target);
    }
}

QTEST_MAIN(BenchCredits)
#include "bench_credits.moc"
