// The folding window: real double-clicks on its caption bar fold and unfold it, a folded
// window cannot be dragged taller, and the icon still closes.
#include "app/OrckaForm.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int F = CaptionWindow::FrameWidth;

// A window built like the program's: sized by its description, then finishCreate.
class Form : public TOrckaForm {
public:
    Form()
    {
        resize(1097, 724);
        finishCreate();
    }
    QList<int> heights; // seen by the resize handler

protected:
    void onResized() override { heights << height(); }
};

const QPoint kCaption(500, F + 12);

void doubleClickCaption(Form& w)
{
    QTest::mouseDClick(&w, Qt::LeftButton, {}, kCaption);
}

void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

QPoint lowerBorder(const QWidget& w)
{
    return QPoint(w.width() / 2, w.height() - 2);
}
QPoint rightBorder(const QWidget& w)
{
    return QPoint(w.width() - 2, w.height() / 2);
}

} // namespace

class TestOrckaForm : public QObject {
    Q_OBJECT
private slots:
    void createdUnfolded();
    void foldAndUnfold();
    void unfoldRestoresHeightWhateverTheWidth();
    void foldedCannotBeDraggedTaller();
    void foldedCannotBeMadeTallerByItsResizePath();
    void lowDragThenFoldComesBack();
    void doubleClickElsewhere_data();
    void doubleClickElsewhere();
    void doubleClickOnIconCloses();
    void contentsDoNotRaiseFoldedHeight();
    void maximiseWhileFoldedUnfoldsFirst();
    void doubleClickOnMaximisedFolds();
};

void TestOrckaForm::createdUnfolded()
{
    Form w;
    QVERIFY(!w.Folded());
    QCOMPARE(w.UnfoldedHeight(), 724);
}

void TestOrckaForm::foldAndUnfold()
{
    Form w;
    w.show();
    const QPoint place = w.pos();
    w.heights.clear();
    doubleClickCaption(w);
    QVERIFY(w.Folded());
    QCOMPARE(w.UnfoldedHeight(), 724);
    QCOMPARE(w.size(), QSize(1097, 42)); // the caption bar and its frame
    QCOMPARE(w.pos(), place);
    QVERIFY(!w.isMaximized());
    doubleClickCaption(w);
    QVERIFY(!w.Folded());
    QCOMPARE(w.size(), QSize(1097, 724));
    QCOMPARE(w.pos(), place);
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.heights, QList<int>({ 42, 724 }));
}

void TestOrckaForm::unfoldRestoresHeightWhateverTheWidth()
{
    Form w;
    w.show();
    w.setOuterSize(QSize(900, 512));
    doubleClickCaption(w);
    QCOMPARE(w.UnfoldedHeight(), 512);
    // The width of a folded window stays free: by a drag of the side border ...
    drag(&w, rightBorder(w), rightBorder(w) + QPoint(-150, 0));
    QCOMPARE(w.size(), QSize(750, 42));
    // ... and through the resize path.
    w.setOuterSize(QSize(640, 42));
    QCOMPARE(w.width(), 640);
    doubleClickCaption(w);
    QCOMPARE(w.size(), QSize(640, 512));
}

void TestOrckaForm::foldedCannotBeDraggedTaller()
{
    Form w;
    w.show();
    doubleClickCaption(w);
    w.heights.clear();
    drag(&w, lowerBorder(w), lowerBorder(w) + QPoint(0, 300));
    QCOMPARE(w.height(), 42);
    // The lower right corner: wider, not taller.
    const QPoint corner(w.width() - 3, w.height() - 1);
    drag(&w, corner, corner + QPoint(40, 200));
    QCOMPARE(w.size(), QSize(1097 + 40, 42));
    QCOMPARE(w.heights, QList<int>({ 42 })); // only the width change was a size change
    // The window system is told the same: the height is held, the width is free.
    QCOMPARE(w.maximumHeight(), 42);
    QCOMPARE(w.maximumWidth(), QWIDGETSIZE_MAX);
    doubleClickCaption(w);
    QCOMPARE(w.height(), 724);
    QCOMPARE(w.maximumHeight(), QWIDGETSIZE_MAX); // lifted
}

void TestOrckaForm::foldedCannotBeMadeTallerByItsResizePath()
{
    Form w;
    w.show();
    doubleClickCaption(w);
    w.setOuterHeight(600);
    QCOMPARE(w.height(), 42);
    w.resize(1097, 600);
    QCOMPARE(w.height(), 42);
    QVERIFY(w.Folded());
}

void TestOrckaForm::lowDragThenFoldComesBack()
{
    Form w;
    w.show();
    drag(&w, lowerBorder(w), lowerBorder(w) + QPoint(0, 90 - 724));
    QCOMPARE(w.height(), 90);
    QVERIFY(!w.Folded()); // low, not folded
    doubleClickCaption(w);
    QVERIFY(w.Folded());
    QCOMPARE(w.UnfoldedHeight(), 90);
    QCOMPARE(w.height(), 42);
    doubleClickCaption(w);
    QCOMPARE(w.height(), 90);
    QVERIFY(!w.Folded());
}

void TestOrckaForm::doubleClickElsewhere_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("minimise button")
        << QPoint(1097 - F - 3 * CaptionWindow::ButtonWidth + 5, F + 10);
    QTest::newRow("close button") << QPoint(1097 - F - 5, F + 10);
    QTest::newRow("top border") << QPoint(500, 2);
    QTest::newRow("lower border") << QPoint(500, 724 - 2);
    QTest::newRow("side border") << QPoint(1, 400);
}

void TestOrckaForm::doubleClickElsewhere()
{
    QFETCH(QPoint, pos);
    Form w;
    w.show();
    QTest::mouseDClick(&w, Qt::LeftButton, {}, pos);
    QVERIFY(w.isVisible());
    QVERIFY(!w.Folded());
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.size(), QSize(1097, 724));
}

void TestOrckaForm::doubleClickOnIconCloses()
{
    Form w;
    w.show();
    const QPoint icon = w.iconRect().center();
    QTest::mousePress(&w, Qt::LeftButton, {}, icon);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, icon);
    QTest::mouseDClick(&w, Qt::LeftButton, {}, icon);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Folded());
}

void TestOrckaForm::contentsDoNotRaiseFoldedHeight()
{
    Form w;
    auto* page = new QWidget(w.client());
    page->setGeometry(0, 0, 1081, 682);
    auto* layout = new QVBoxLayout(page);
    auto* edit = new QPlainTextEdit(page);
    edit->setMinimumHeight(500);
    layout->addWidget(edit);
    w.show();
    doubleClickCaption(w);
    QCOMPARE(w.height(), 42);
    QVERIFY(w.height() < 100);
    doubleClickCaption(w);
    QCOMPARE(w.height(), 724);
}

void TestOrckaForm::maximiseWhileFoldedUnfoldsFirst()
{
    Form w;
    w.show();
    const QRect normal = w.geometry();
    doubleClickCaption(w);
    QTest::mouseClick(
        &w, Qt::LeftButton, {}, w.buttonRect(CaptionWindow::CaptionButton::Maximise).center());
    QVERIFY(w.isMaximized());
    QVERIFY(!w.Folded());
    QTest::mouseClick(
        &w, Qt::LeftButton, {}, w.buttonRect(CaptionWindow::CaptionButton::Maximise).center());
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.geometry(), normal); // back to the whole window, not the caption bar
}

void TestOrckaForm::doubleClickOnMaximisedFolds()
{
    Form w;
    w.show();
    w.toggleMaximised();
    QTRY_VERIFY(w.isMaximized() && w.windowHandle()->windowStates() == Qt::WindowMaximized);
    const QRect maximised = w.geometry();
    QVERIFY(maximised.height() > 100);
    doubleClickCaption(w);
    // Out of the maximised state, in the place and width it had there, folded.
    QTRY_VERIFY(w.Folded());
    QVERIFY(!w.isMaximized());
    QCOMPARE(w.height(), 42);
    QCOMPARE(w.geometry().topLeft(), maximised.topLeft());
    QCOMPARE(w.width(), maximised.width());
    QCOMPARE(w.UnfoldedHeight(), maximised.height());
    // Nothing later puts the restored size back.
    QTest::qWait(50);
    QCOMPARE(w.height(), 42);
    doubleClickCaption(w);
    QVERIFY(!w.Folded());
    QCOMPARE(w.geometry(), maximised);
}

QTEST_MAIN(TestOrckaForm)
#include "tst_orckaform.moc"
