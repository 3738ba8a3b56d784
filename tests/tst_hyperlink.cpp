// The link label: olive under the pointer, black again after it, transparent, and a click that
// hands only web addresses to the desktop, reporting any it cannot open.
#include "platform/system/Application.h"
#include "platform/widgets/HyperLink.h"

#include "FakeEnvironment.h"

#include <QTest>

namespace {

const QString Address = QStringLiteral("https://www.corvantel.example/");
const QRgb PageColour = qRgb(220, 212, 166);

QFont linkFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    f.setBold(true);
    f.setUnderline(true);
    return f;
}

bool hasPixel(const QImage& img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) return true;
    return false;
}

// A page in the window colour with the label on it, as on the Main page.
struct Page {
    FakeEnvironment env;
    QWidget page;
    HyperLink* link;
    Page()
        : link(new HyperLink(env, &page))
    {
        page.resize(600, 200);
        QPalette pal = page.palette();
        pal.setColor(QPalette::Window, QColor(PageColour));
        page.setPalette(pal);
        page.setAutoFillBackground(true);
        link->setGeometry(50, 60, 500, 33);
        link->setLink(Address);
        link->setLinkFont(linkFont(), clBlack, clOlive);
        page.show();
    }
    QImage linkPixels()
    {
        return page.grab(link->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

class TestHyperLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Application::setTitle(QStringLiteral("Scrivlet")); }
    void showsTheAddressOnTheParentsBackground();
    void oliveUnderThePointer();
    void clickHandsTheAddressToTheDesktop();
    void onlyALeftClickInsideOpens();
    void unopenableAddressGivesTheFailureBox_data();
    void unopenableAddressGivesTheFailureBox();
};

void TestHyperLink::showsTheAddressOnTheParentsBackground()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    QCOMPARE(p.link->text(), Address);
    QCOMPARE(p.link->link(), Address);
    QCOMPARE(p.link->cursor().shape(), Qt::PointingHandCursor);
    const QImage img = p.linkPixels();
    QVERIFY(hasPixel(img, qRgb(0, 0, 0)));
    // Transparent: the page shows through around the text.
    QCOMPARE(img.pixel(img.width() - 2, 1), PageColour);
    QCOMPARE(img.pixel(img.width() - 2, img.height() - 2), PageColour);
}

void TestHyperLink::oliveUnderThePointer()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    const QRgb olive = qRgb(128, 128, 0), black = qRgb(0, 0, 0);
    // From the page onto the label and back off it, with real mouse moves.
    QTest::mouseMove(&p.page, QPoint(10, 10));
    QVERIFY(!p.link->highlighted());
    QTest::mouseMove(p.link, QPoint(40, 15));
    QTRY_VERIFY(p.link->highlighted());
    QImage img = p.linkPixels();
    QVERIFY(hasPixel(img, olive));
    QVERIFY(!hasPixel(img, black));
    // Same face, size and underline: only the colour changed.
    QCOMPARE(p.link->font(), linkFont());

    QTest::mouseMove(&p.page, QPoint(10, 10));
    QTRY_VERIFY(!p.link->highlighted());
    img = p.linkPixels();
    QVERIFY(hasPixel(img, black));
    QVERIFY(!hasPixel(img, olive));
}

void TestHyperLink::clickHandsTheAddressToTheDesktop()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    QTest::mouseClick(p.link, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(p.env.openedUrls, QList<QUrl> { QUrl(Address) });
    QVERIFY(p.env.boxes.isEmpty());
}

void TestHyperLink::onlyALeftClickInsideOpens()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    QTest::mouseClick(p.link, Qt::RightButton, {}, QPoint(40, 15));
    // Pressed on the label, released off it: no click.
    QTest::mousePress(p.link, Qt::LeftButton, {}, QPoint(40, 15));
    QTest::mouseRelease(p.link, Qt::LeftButton, {}, QPoint(40, 80));
    QVERIFY(p.env.openedUrls.isEmpty());
    QVERIFY(p.env.boxes.isEmpty());
}

void TestHyperLink::unopenableAddressGivesTheFailureBox_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("desktopRefuses");
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("web address the desktop refuses") << Address << true << true;
    QTest::newRow("plain http refused") << "http://corvantel.example" << true << true;
    QTest::newRow("file") << "file:///etc/passwd" << false << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
    QTest::newRow("program") << "/usr/bin/xterm" << false << false;
    QTest::newRow("no scheme") << "www.corvantel.example" << false << false;
    QTest::newRow("no host") << "https://" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestHyperLink::unopenableAddressGivesTheFailureBox()
{
    QFETCH(QString, address);
    QFETCH(bool, desktopRefuses);
    QFETCH(bool, handedOver);
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    p.env.refuseUrls = desktopRefuses;
    p.link->setLink(address);
    p.link->resize(500, 33); // an empty caption still has its place
    QTest::mouseClick(p.link, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(p.env.openedUrls.size(), handedOver ? 1 : 0);
    QCOMPARE(p.env.boxes.size(), 1);
    QCOMPARE(p.env.boxes[0].kind, BoxKind::Failure);
    QCOMPARE(p.env.boxes[0].caption, QStringLiteral("Scrivlet"));
    QCOMPARE(p.env.boxes[0].text, QStringLiteral("Cannot open the address \"%1\"").arg(address));
}

QTEST_MAIN(TestHyperLink)
#include "tst_hyperlink.moc"
