// The Configure workspace: list choices, opening, the path copy, sorting, printing, wrapping
// and the text size.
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

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTabBar>
#include <QListWidget>
#include <QTest>

#include <new>
#include <sys/stat.h>

// Works on Mem, the text of the Configure page, and on what has to keep in step with it: the path
// label, the frame around that label, the "Sor&t" button and the list buttons. Each test gets its
// window from startOnConfigure(), which switches the sound on, goes to the page and clears the
// recorded waves. File choices, memory limits, message boxes and opened addresses go through the
// fixture's env, which the tests fill beforehand or read afterwards. Some handlers are called
// directly, to reach them in states where a click would not.
class TestWorkspace : public QObject {
    Q_OBJECT

private slots:
    void listChoice();
    void openFile();
    void openCancelledOrMissing();
    void openTooBigForTheWorkspace_data();
    void openTooBigForTheWorkspace();
    void openFifoLoadsNothing();
    void pathCopy_data();
    void pathCopy();
    void sort();
    void sortNeedsTextAndConfigure();
    void print();
    void printElsewhereOrEmptyDoesNothing();
    void wrapToggle();
    void textSize();

private:
    Tmainvesk* startOnConfigure(WindowFixture& f);
    // Counts how often the wave at this position of mywave was played since playedWaves was last
    // cleared. The window must have been started.
    int cues(WindowFixture& f, int cue) const
    {
        return int(f.env.playedWaves.count(f.window()->mywave->item(cue)));
    }
    // The upper part of the control counts up and the lower part down; 3 pixels from the edge is
    // well inside either half.
    void clickUpDown(Tmainvesk* w, bool up)
    {
        QTest::mouseClick(w->UpDown1, Qt::LeftButton, Qt::NoModifier,
            QPoint(w->UpDown1->width() / 2, up ? 3 : w->UpDown1->height() - 3));
    }
};

Tmainvesk* TestWorkspace::startOnConfigure(WindowFixture& f)
{
    f.putSettingsText("14\r\n");
    Tmainvesk* w = f.start();
    // Without this tick the cues counted by the tests would not be played.
    w->Scheck->setChecked(true);
    auto* bar = static_cast<QTabBar*>(w->Pager->tabBar());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(3).center());
    f.env.playedWaves.clear();
    return w;
}

void TestWorkspace::listChoice()
{
    WindowFixture f;
    f.putList(1, "two\r\nlines");
    Tmainvesk* w = startOnConfigure(f);
    // Disabled by hand, so that finding it enabled later shows that loading the list did it.
    w->sorter->setEnabled(false);
    QTest::mouseClick(
        w->L2, Qt::LeftButton, Qt::NoModifier, QPoint(w->L2->width() - 8, w->L2->height() / 2));
    QVERIFY(w->L2->isChecked());
    QCOMPARE(w->Mem->text(), QByteArray("two\r\nlines"));
    QCOMPARE(w->Mem->selStart(), 0);
    QCOMPARE(w->display->caption(), QStringLiteral("List2"));
    // The frame follows the label: it is 18 pixels wider than the label's current text makes it.
    QCOMPARE(w->Shape2->width(), w->display->width() + 18);
    QVERIFY(w->sorter->isEnabled());
    QCOMPARE(cues(f, 0), 1);
    // Choosing it again does nothing, even when the workspace changed.
    w->Mem->setText("edited");
    w->L2->setChecked(true);
    QCOMPARE(w->Mem->text(), QByteArray("edited"));
    QCOMPARE(cues(f, 0), 1);
}

void TestWorkspace::openFile()
{
    WindowFixture f;
    f.putList(0, "list one");
    Tmainvesk* w = startOnConfigure(f);
    w->L1->setChecked(true);
    const QString path = f.env.dir.path() + "/some notes.txt";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Every kind of line break, next to one another and at the very end.
    file.write("a\rb\nc\r\nd\xE9\r\r\n\n\r\r");
    file.close();
    // Answers the file dialog in advance, so no real one has to be handled.
    f.env.nextPick = path;
    f.env.playedWaves.clear();
    QTest::mouseClick(w->opener, Qt::LeftButton);
    QCOMPARE(f.env.pickTitles, QStringList({ "Open Text Type Files" }));
    QCOMPARE(f.env.pickFolders, QStringList({ f.env.programFolder() }));
    // After "d\xE9" the bytes CR, CR LF, LF, CR, CR are five breaks, since a CR directly followed
    // by LF counts as one. Each comes out as CR LF, and the byte E9 stays as it is.
    QCOMPARE(w->Mem->text(), QByteArray("a\r\nb\r\nc\r\nd\xE9\r\n\r\n\r\n\r\n\r\n"));
    QCOMPARE(w->display->caption(), QDir::toNativeSeparators(path));
    QCOMPARE(w->Shape2->width(), w->display->width() + 18);
    // Ticking secret is what clears the list buttons. If L1 stayed ticked, choosing it again would
    // be no change and would not load its list.
    QVERIFY(w->secret->isChecked());
    QVERIFY(!w->L1->isChecked());
    QCOMPARE(cues(f, 0), 1);
    // Each list can be chosen again afterwards.
    w->L1->setChecked(true);
    QCOMPARE(w->Mem->text(), QByteArray("list one"));
}

void TestWorkspace::openCancelledOrMissing()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    w->Mem->setText("keep");
    w->sorter->setEnabled(false);
    // The first round is a cancelled dialog with no path at all, the second a path to a file that
    // does not exist.
    for (std::optional<QString> pick :
        { std::optional<QString>(), std::optional<QString>(f.env.path("none.txt")) }) {
        f.env.nextPick = pick;
        w->openerClick();
        QCOMPARE(w->Mem->text(), QByteArray("keep"));
        QCOMPARE(w->display->caption(), QStringLiteral("Text Source"));
        // "Sor&t" is enabled in both rounds although no text was loaded. It is switched off again
        // below, so that the second round proves it anew.
        QVERIFY(w->sorter->isEnabled());
        w->sorter->setEnabled(false);
    }
    QCOMPARE(cues(f, 0), 2);
}

// The workspace holds at most what the memory left allows at its cost per byte.
void TestWorkspace::openTooBigForTheWorkspace_data()
{
    QTest::addColumn<QString>("file"); // empty: a file of "size" bytes in the program folder
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("outOfMemory"); // the open runs out of memory part way
    QTest::addColumn<bool>("opens");
    const qint64 limit = 1000;
    QTest::newRow("just below the limit") << QString() << limit << false << true;
    QTest::newRow("just above the limit") << QString() << limit + 1 << false << false;
    QTest::newRow("far above the limit") << QString() << 50 * limit << false << false;
    // A file that claims no size but has more to read than the limit.
    QTest::newRow("size that lies") << "/proc/self/maps" << qint64(0) << false << false;
    QTest::newRow("out of memory while opening") << QString() << qint64(10) << true << false;
}

void TestWorkspace::openTooBigForTheWorkspace()
{
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(bool, outOfMemory);
    QFETCH(bool, opens);
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    const qint64 limit = 1000;
    // Leaves memory for exactly 1000 bytes of text, so a file of 1000 bytes opens and one of 1001
    // does not.
    f.env.spare = limit * Memo::costPerByte;
    if (file.isEmpty()) {
        file = f.env.path("big.txt");
        f.env.putFile("big.txt", QByteArray(size, 'x'));
    }
    // Set after the window has started, so that the failure hits the opening of the file and not
    // the reads at the start.
    if (outOfMemory) f.env.beforeRead = [](const QString&) { throw std::bad_alloc(); };
    // Choosing List2 sets the label and the frame, which gives the refused open known values to
    // leave alone.
    w->L2->setChecked(true); // a list chosen, then the workspace edited
    w->Mem->setText("keep");
    const int frame = w->Shape2->width();
    w->sorter->setEnabled(false);
    f.env.boxes.clear();
    f.env.nextPick = file;
    QTest::mouseClick(w->opener, Qt::LeftButton);
    if (opens) {
        QVERIFY(f.env.boxes.isEmpty());
        QCOMPARE(w->Mem->text(), QByteArray(size, 'x')); // whole
        QVERIFY(w->sorter->isEnabled());
    } else {
        // Running out of memory part way gives the same message as a file over the limit.
        QCOMPARE(f.boxTexts(), QStringList({ "Text exceeds memo capacity." }));
        QCOMPARE(f.env.boxes[0].kind, BoxKind::Failure);
        // The list buttons cleared; the workspace, path label, frame and "Sor&t" as they were.
        QVERIFY(w->secret->isChecked());
        QVERIFY(!w->L2->isChecked());
        QCOMPARE(w->Mem->text(), QByteArray("keep"));
        QCOMPARE(w->display->caption(), QStringLiteral("List2"));
        QCOMPARE(w->Shape2->width(), frame);
        QVERIFY(!w->sorter->isEnabled());
    }
    // Never more read than the limit and one byte.
    if (!outOfMemory) QCOMPARE(f.env.lastReadAtMost, limit);
}

// A FIFO (like a device) is no file: it loads nothing, shows nothing, and does not wait.
void TestWorkspace::openFifoLoadsNothing()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    const QString fifo = f.env.path("pipe");
    // Nothing opens the other end for writing, so a plain blocking open for reading would hang the
    // test here.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    w->Mem->setText("keep");
    f.env.boxes.clear();
    f.env.nextPick = fifo;
    QTest::mouseClick(w->opener, Qt::LeftButton);
    QVERIFY(f.env.boxes.isEmpty());
    QCOMPARE(w->Mem->text(), QByteArray("keep"));
    QCOMPARE(w->display->caption(), QStringLiteral("Text Source"));
}

void TestWorkspace::pathCopy_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Text Source") << "Text Source" << QString();
    QTest::newRow("List2") << "List2" << QString();
    // The limit lies between these two rows: 14 characters are not copied, 15 are, with a blank
    // added at the end.
    QTest::newRow("14 characters") << "/tmp/abcde.txt" << QString();
    QTest::newRow("15 characters") << "/tmp/abcdef.txt"
                                   << "/tmp/abcdef.txt ";
}

void TestWorkspace::pathCopy()
{
    QFETCH(QString, caption);
    QFETCH(QString, copied);
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    // A known clipboard text, so that a row which copies nothing can be told from one that does.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    w->display->setCaption(caption);
    QTest::mouseDClick(w->display, Qt::LeftButton);
    QCOMPARE(
        QGuiApplication::clipboard()->text(), copied.isEmpty() ? QStringLiteral("before") : copied);
    // The cue comes even when nothing is copied. A double-click holds more than one mouse event,
    // so the number is left open.
    QVERIFY(cues(f, 1) >= 1);
    w->displayMouseMove();
    // The hint goes by the same limit as the copy: it is on from 15 characters.
    QCOMPARE(w->display->showHint(), caption.size() > 14);
}

void TestWorkspace::sort()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    w->Mem->setText("banana\r\nCherry\r\napple\r\n\r\nbanana");
    w->sorter->setEnabled(true);
    QTest::mouseClick(w->sorter, Qt::LeftButton);
    // Upper and lower case sort alike, so "Cherry" follows "banana". The empty line comes first,
    // the repeated line is kept, and the last line gets a break it did not have before.
    QCOMPARE(w->Mem->text(), QByteArray("\r\napple\r\nbanana\r\nbanana\r\nCherry\r\n"));
    QCOMPARE(w->Mem->selStart(), int(w->Mem->text().size()));
    // The text is sorted now, so the button goes off; loading a text enables it again.
    QVERIFY(!w->sorter->isEnabled());
    QCOMPARE(cues(f, 2), 1);
    // The list box's sorting is switched on, but the lines are not kept in it.
    auto* box = static_cast<QListWidget*>(w->listing);
    QVERIFY(box->isSortingEnabled());
    QCOMPARE(box->count(), 0);
    // Its rows stay as the form gives them: all alike, 24 pixels high.
    QVERIFY(box->uniformItemSizes());
    box->addItem(QStringLiteral("a row"));
    box->ensurePolished();
    QCOMPARE(box->sizeHintForRow(0), 24);
}

void TestWorkspace::sortNeedsTextAndConfigure()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    // Called directly with an empty workspace: it must return before the cue is played.
    w->sorterClick();
    QVERIFY(f.env.playedWaves.isEmpty());
    w->Mem->setText("b\r\na");
    w->Pager->setPageIndex(0);
    // There is text now, but List1 is the page shown, and the text must stay unsorted.
    w->sorterClick();
    QCOMPARE(w->Mem->text(), QByteArray("b\r\na"));
    QVERIFY(f.env.playedWaves.isEmpty());
}

void TestWorkspace::print()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    w->Mem->setText("to print\r\nno break at the end");
    QTest::mouseClick(w->newpanel1, Qt::LeftButton);
    // The bytes are written as they stand, with no break added at the end, unlike after sorting.
    QCOMPARE(f.env.fileBytes(QStringLiteral("Print.txt")),
        QByteArray("to print\r\nno break at the end"));
    // Printing hands the written file to the system through its local address, once.
    QCOMPARE(f.env.openedUrls, QList<QUrl>({ QUrl::fromLocalFile(f.env.path("Print.txt")) }));
    QCOMPARE(cues(f, 0), 1);
}

void TestWorkspace::printElsewhereOrEmptyDoesNothing()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    w->NewPanel1Click(); // empty
    QVERIFY(!f.env.fileExists(QStringLiteral("Print.txt")));
    w->Mem->setText("text");
    // With text in place, being on Main is the one reason left for not printing.
    w->Pager->setPageIndex(4);
    w->NewPanel1Click(); // another page
    QVERIFY(!f.env.fileExists(QStringLiteral("Print.txt")));
    QVERIFY(f.env.openedUrls.isEmpty());
    QVERIFY(f.env.playedWaves.isEmpty());
}

void TestWorkspace::wrapToggle()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    w->Mem->setText("a long line");
    QTest::mouseClick(w->Wrap, Qt::LeftButton, Qt::NoModifier,
        QPoint(w->Wrap->width() - 8, w->Wrap->height() / 2));
    QCOMPARE(w->Wrap->text(), QStringLiteral("WordWrap On"));
    // Wrapped lines fit the width, so the horizontal bar goes; it returns when wrapping is off.
    QCOMPARE(w->Mem->scrollBars(), ScrollStyle::Vertical);
    // The button does not stay ticked. Its text and the scroll bars carry the state, so the same
    // click switches back.
    QVERIFY(!w->Wrap->isChecked());
    QTest::mouseClick(w->Wrap, Qt::LeftButton, Qt::NoModifier,
        QPoint(w->Wrap->width() - 8, w->Wrap->height() / 2));
    QCOMPARE(w->Wrap->text(), QStringLiteral("WordWrap Off"));
    QCOMPARE(w->Mem->scrollBars(), ScrollStyle::Both);
    QCOMPARE(w->Mem->text(), QByteArray("a long line"));
    QCOMPARE(cues(f, 0), 2);
}

void TestWorkspace::textSize()
{
    WindowFixture f;
    Tmainvesk* w = startOnConfigure(f);
    for (int i = 0; i < 4; ++i)
        clickUpDown(w, false);
    // The size starts at 14 from the settings, and four steps down make 10.
    QCOMPARE(w->UpDown1->position(), 10);
    QCOMPARE(w->up->caption(), QStringLiteral("10"));
    QCOMPARE(w->up->x(), 322);
    clickUpDown(w, false);
    QCOMPARE(w->up->caption(), QStringLiteral("9"));
    // The one-digit figure stands 12 pixels further right than a two-digit one at 322.
    QCOMPARE(w->up->x(), 334);
    QCOMPARE(w->Mem->fontSize(), 9);
    // The label third follows the same size as the workspace.
    QCOMPARE(w->third->fontSize(), 9);
    // From 9, forty steps would lead to 49; the position stops at 36.
    for (int i = 0; i < 40; ++i)
        clickUpDown(w, true);
    QCOMPARE(w->UpDown1->position(), 36);
    f.close();
    // Closing saves the new size as the first line of the settings, where the next start reads it.
    QCOMPARE(f.settingsFileText(), QByteArray("36\r\n"));
}

QTEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
