// The drop-down: its sorted order, its text field and selection across item changes, and
// OnClick raised once for every change of the selection the user makes.
#include "platform/widgets/ComboBox.h"

#include <QLineEdit>

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kPrompt = QStringLiteral("          Regularly Used Phrases");

// A combo on a shown window, with the text field's content at each OnClick.
struct Fixture {
    QWidget window;
    ComboBox* combo = new ComboBox(&window);
    QStringList fieldAtClick;

    explicit Fixture(const QStringList& items)
    {
        window.resize(420, 300);
        combo->setGeometry(10, 10, 393, 35);
        combo->setSorted(true);
        combo->setDropDownCount(12);
        for (const QString& i : items)
            combo->addItemSorted(i);
        combo->setEditText(kPrompt);
        QObject::connect(
            combo, &ComboBox::OnClick, combo, [this] { fieldAtClick << combo->currentText(); });
        window.show();
        combo->setFocus();
    }
    QAbstractItemView* list() const { return combo->view(); }
};

} // namespace

class TestCombo : public QObject {
    Q_OBJECT
private slots:
    void sortedOrder_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("case ignored")
            << QStringList { "beta", "Alpha", "gamma" } << QStringList { "Alpha", "beta", "gamma" };
        QTest::newRow("upper and lower mixed") << QStringList { "b", "C", "a", "B", "c", "A" }
                                               << QStringList { "a", "A", "b", "B", "C", "c" };
        QTest::newRow("duplicates and spaces kept") << QStringList { "pear", "   ", "", "pear",
            "Apple" } << QStringList { "", "   ", "Apple", "pear", "pear" };
        QTest::newRow("prefix first") << QStringList { "notes2", "note", "Notes" }
                                      << QStringList { "note", "Notes", "notes2" };
    }
    void sortedOrder()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, order);
        ComboBox c;
        c.setSorted(true);
        for (const QString& s : added)
            c.addItemSorted(s);
        QCOMPARE(c.items(), order);

        // Switching Sorted on sorts what is there.
        ComboBox later;
        for (const QString& s : added)
            later.addItemSorted(s);
        QCOMPARE(later.items(), added);
        later.setSorted(true);
        QCOMPARE(later.items(), order);
    }

    // Adding never touches the text field and keeps the selected item selected.
    void addKeepsFieldAndSelection()
    {
        ComboBox c;
        c.setSorted(true);
        c.setEditText(kPrompt);
        c.addItemSorted(QStringLiteral("beta"));
        QCOMPARE(c.currentText(), kPrompt);
        QCOMPARE(c.currentIndex(), -1);
        c.addItemSorted(QStringLiteral("delta"));
        c.setCurrentIndex(1);
        QCOMPARE(c.currentText(), QStringLiteral("delta"));
        c.setEditText(QStringLiteral("typed"));
        c.addItemSorted(QStringLiteral("alpha"));
        QCOMPARE(c.currentIndex(), 2);
        QCOMPARE(c.itemText(c.currentIndex()), QStringLiteral("delta"));
        QCOMPARE(c.currentText(), QStringLiteral("typed"));
    }

    // The times drop-down: its items are stored after its text.
    void itemsAfterTextKeepTheText()
    {
        ComboBox c;
        c.setEditText(QStringLiteral("Times"));
        c.addItems({ QStringLiteral("06.00am"), QStringLiteral("06.15am") });
        QCOMPARE(c.currentText(), QStringLiteral("Times"));
        QCOMPARE(c.currentIndex(), -1);
        QCOMPARE(c.items(), (QStringList { "06.00am", "06.15am" }));
    }

    // Removing the selected item leaves no selection (so a second delete removes nothing);
    // removing another keeps the selected one; emptying the list keeps the text field.
    void removeAndClear()
    {
        ComboBox c;
        c.setSorted(true);
        for (const char* s : { "a", "b", "c", "d" })
            c.addItemSorted(QString::fromLatin1(s));
        c.setCurrentIndex(1);
        c.removeItem(1);
        QCOMPARE(c.currentIndex(), -1);
        QCOMPARE(c.currentText(), QStringLiteral("b"));
        QCOMPARE(c.items(), (QStringList { "a", "c", "d" }));
        c.setCurrentIndex(2);
        c.removeItem(0);
        QCOMPARE(c.itemText(c.currentIndex()), QStringLiteral("d"));
        c.setEditText(kPrompt);
        c.clear();
        QCOMPARE(c.count(), 0);
        QCOMPARE(c.currentText(), kPrompt);
    }

    void arrowKeysOnClosedBox()
    {
        Fixture f({ "beta", "Alpha", "gamma" });
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QTest::keyClick(f.combo, Qt::Key_Down);
        QTest::keyClick(f.combo, Qt::Key_Down);
        QTest::keyClick(f.combo, Qt::Key_Down);
        QTest::keyClick(f.combo, Qt::Key_Down); // at the end: no change, no click
        QTest::keyClick(f.combo, Qt::Key_Up);
        QCOMPARE(f.fieldAtClick, (QStringList { "Alpha", "beta", "gamma", "beta" }));
        QVERIFY(!f.list()->isVisible());
    }

    // Typed text does nothing, Enter included, also when it names an item.
    void typingRaisesNothing()
    {
        Fixture f({ "beta", "Alpha" });
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.combo->lineEdit()->selectAll();
        QTest::keyClicks(f.combo, QStringLiteral("beta"));
        QTest::keyClick(f.combo, Qt::Key_Return);
        QTest::keyClicks(f.combo, QStringLiteral(" more"));
        QTest::keyClick(f.combo, Qt::Key_Enter);
        QVERIFY(f.fieldAtClick.isEmpty());
        QCOMPARE(f.combo->currentText(), QStringLiteral("beta more"));
        QCOMPARE(f.combo->items(), (QStringList { "Alpha", "beta" }));
        QCOMPARE(f.combo->currentIndex(), -1);
    }

    // In the open list every arrow key that moves the selection is a choice at once; Enter
    // then closes the list without a second one.
    void arrowKeysInOpenList()
    {
        Fixture f({ "c", "a", "b", "d" });
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.combo->showPopup();
        QTRY_VERIFY(f.list()->isVisible());
        QTest::keyClick(f.list(), Qt::Key_Down);
        QCOMPARE(f.fieldAtClick, (QStringList { "a" }));
        QCOMPARE(f.combo->currentText(), QStringLiteral("a"));
        QTest::keyClick(f.list(), Qt::Key_Down);
        QTest::keyClick(f.list(), Qt::Key_End);
        QTest::keyClick(f.list(), Qt::Key_Down); // at the end
        QTest::keyClick(f.list(), Qt::Key_Up);
        QCOMPARE(f.fieldAtClick, (QStringList { "a", "b", "d", "c" }));
        QVERIFY(f.list()->isVisible());
        QTest::keyClick(f.list(), Qt::Key_Return);
        QTRY_VERIFY(!f.list()->isVisible());
        QCOMPARE(f.fieldAtClick.size(), 4);
        QCOMPARE(f.combo->currentText(), QStringLiteral("c"));
    }

    // A click on an item of the open list chooses it: once, with the item in the field.
    void clickInOpenList()
    {
        Fixture f({ "gamma", "alpha", "beta" });
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        for (int row : { 2, 0, 0 }) {
            f.combo->showPopup();
            QTRY_VERIFY(f.list()->isVisible());
            // The list ignores a release that comes too soon after it opened.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            const QPoint at = f.list()->visualRect(f.list()->model()->index(row, 0)).center();
            QTest::mouseMove(f.list()->viewport(), at);
            QTest::mouseClick(f.list()->viewport(), Qt::LeftButton, {}, at);
            QTRY_VERIFY(!f.list()->isVisible());
        }
        QCOMPARE(f.fieldAtClick, (QStringList { "gamma", "alpha", "alpha" }));
        QCOMPARE(f.combo->currentIndex(), 0);
    }

    void settings()
    {
        ComboBox c;
        QVERIFY(c.isEditable());
        c.setDropDownCount(12);
        QCOMPARE(c.maxVisibleItems(), 12);
        c.setColor(clYellow);
        QCOMPARE(c.palette().color(QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(c.view()->palette().color(QPalette::Base), QColor(Qt::yellow));
    }
};

QTEST_MAIN(TestCombo)
#include "tst_combo.moc"
