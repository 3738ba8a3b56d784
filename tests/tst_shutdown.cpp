// A signal in every state of the real window: the open box is answered, a dialog cancelled, a
// menu closed; start-up finishes, the normal shut-down runs once and every later box goes to
// standard error. Boxes here are the real modal boxes, so only the signal can close them.
#include "app/Program.h"
#include "app/Unitvesk.h"
#include "app/core/NoteFiles.h"
#include "controls/ColorButton.h"
#include "platform/system/Environment.h"
#include "platform/widgets/FindDialog.h"
#include "base/Failure.h"
#include "platform/widgets/CaptionWindow.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ComboBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

// The machine itself, pointed at a scratch folder.
class ScratchEnvironment : public RealEnvironment {
public:
    ScratchEnvironment() { QDir().mkpath(programFolder()); }
    QString programFolder() const override { return dir.path() + QStringLiteral("/prog/"); }
    QString programFileName() const override { return QStringLiteral("Veskme"); }
    QString settingsPath() const override
    {
        return dir.path() + QStringLiteral("/config/Scrivlet/INDUC.PVK");
    }
    QString markerFolder() const override { return dir.path() + QStringLiteral("/run"); }
    // A write that fails as a full or protected disk would, for the shut-down's failure box.
    void writeFile(const QString& path, const QString& nameForMessage, const QByteArray& bytes,
        bool ownerOnly) override
    {
        if (nameForMessage == failingWrite) throw cannotCreate(nameForMessage);
        RealEnvironment::writeFile(path, nameForMessage, bytes, ownerOnly);
    }

    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(programFolder() + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray bytes(const QString& path) const
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QTemporaryDir dir;
    QString failingWrite;
};

// Standard error into a file for a while.
class StderrCapture {
public:
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    QByteArray finish()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

// Raises SIGHUP once, when the window it watches is hidden.
class SignalOnHide : public QObject {
public:
    bool raised = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !raised) {
            raised = true;
            ::raise(SIGHUP);
        }
        return false;
    }
};

class TestShutdown : public QObject {
    Q_OBJECT
private slots:
    void signalInEveryState_data();
    void signalInEveryState();
};

using Action = std::function<void(Tmainvesk*)>;
using Check = std::function<bool()>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Check)

void TestShutdown::signalInEveryState_data()
{
    QTest::addColumn<bool>("firstRun"); // no file present: start-up shows its boxes
    QTest::addColumn<Action>("act"); // what the user does once the window is shown
    QTest::addColumn<Check>("ready"); // the state is there: the signal comes now
    QTest::addColumn<QString>("answered"); // the box answered by the signal, not shown again
    QTest::addColumn<QString>("failingWrite"); // the file whose write fails at the shut-down
    QTest::addColumn<QStringList>("later"); // each on standard error once, after the signal

    const Action nothing = [](Tmainvesk*) {};
    const auto boxOpen
        = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    const auto shown = [] { return mainvesk && mainvesk->isVisible(); };
    const QStringList notices = { "List2 Empty", "List3 Empty" };

    QTest::newRow("start-up box") << true << nothing << Check(boxOpen)
                                  << "Cannot open file VS1.QZT." << QString()
                                  << (QStringList { "Cannot open file VS2.QZT.", "List1 Empty" }
                                         + notices);
    QTest::newRow("idle") << false << nothing << Check(shown) << QString() << QString() << notices;
    QTest::newRow("shut-down notice")
        << false << Action([](Tmainvesk* w) { w->close(); }) << Check(boxOpen) << "List2 Empty"
        << QString() << QStringList { "List3 Empty" };
    // The lists hold text, so the first box of the shut-down is the failure.
    QTest::newRow("shut-down failure box")
        << false << Action([](Tmainvesk* w) { w->close(); }) << Check(boxOpen)
        << "Cannot create file VS1.QZT" << "VS1.QZT" << QStringList();
    QTest::newRow("find dialog") << false << Action([](Tmainvesk* w) {
        w->FindDialog1->execute();
    }) << Check([] { return mainvesk && mainvesk->FindDialog1->isVisible(); })
                                 << QString() << QString() << notices;
    QTest::newRow("open dialog") << false << Action([](Tmainvesk* w) {
        w->Pager->setPageIndex(3);
        QTest::mouseClick(w->opener, Qt::LeftButton);
    }) << Check([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); })
                                 << QString() << QString() << notices;
    QTest::newRow("drop-down list")
        << false << Action([](Tmainvesk* w) { w->Combo->showPopup(); })
        << Check([] { return QApplication::activePopupWidget() != nullptr; }) << QString()
        << QString() << notices;
    QTest::newRow("system menu") << false << Action([](Tmainvesk* w) {
        w->systemMenu()->popup(w->mapToGlobal(QPoint(8, 8)));
    }) << Check([] {
        return mainvesk && QApplication::activePopupWidget() == static_cast<QWidget*>(mainvesk->systemMenu());
    }) << QString() << QString() << notices;
}

void TestShutdown::signalInEveryState()
{
    QFETCH(bool, firstRun);
    QFETCH(Action, act);
    QFETCH(Check, ready);
    QFETCH(QString, answered);
    QFETCH(QString, failingWrite);
    QFETCH(QStringList, later);
    const bool listsHoldText = !failingWrite.isEmpty();
    ScratchEnvironment env;
    env.failingWrite = failingWrite;
    NoteFiles::setPasswordCost(NoteFiles::cheapestCost());
    if (!firstRun) {
        env.put("VS1.QZT", NoteFiles::InvertText("kept\r\nlist"));
        env.put("VS2.QZT", listsHoldText ? NoteFiles::InvertText("two") : QByteArray());
        env.put("VS3.QZT", listsHoldText ? NoteFiles::InvertText("three") : QByteArray());
        env.put("conf.qzt", "phrase\r\n");
        QDir().mkpath(QFileInfo(env.settingsPath()).absolutePath());
        QFile s(env.settingsPath());
        s.open(QIODevice::WriteOnly);
        s.write(NoteFiles::InvertText("20\r\n"));
    }
    Program::closeOnSignals(env);

    bool acted = false, signalled = false, dialogCancelled = false;
    SignalOnHide signalOnHide;
    QElapsedTimer sinceSignal;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        if (!acted && mainvesk && mainvesk->isVisible()) {
            acted = true;
            connect(mainvesk->FindDialog1, &QDialog::rejected, [&] { dialogCancelled = true; });
            // Posted: an act that opens a modal dialog must not hold up this timer.
            QTimer::singleShot(0, [&] { act(mainvesk); });
        }
        if (!signalled && ready()) {
            signalled = true;
            sinceSignal.start();
            ::raise(SIGTERM);
            ::raise(SIGINT); // a second signal starts no second shut-down
            // Nor does one that comes once the first has answered the box.
            QWidget* open = QApplication::activePopupWidget();
            if (!open) open = QApplication::activeModalWidget();
            if (open) open->installEventFilter(&signalOnHide);
        }
    });
    poll.start();
    // Should the state never come, the signal comes anyway so the test cannot hang.
    QTimer::singleShot(15000, [&] {
        if (!signalled) ::raise(SIGTERM);
    });

    StderrCapture capture;
    const int rc = Program::run(env);
    const qint64 took = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;
    const QByteArray err = capture.finish();
    poll.stop();

    QVERIFY2(signalled, "the state was never reached");
    QCOMPARE(rc, 0);
    QVERIFY2(took < 2000, QByteArray::number(took).constData());
    // The answered box is not shown again; every later one appears once.
    if (!answered.isEmpty()) QVERIFY2(!err.contains(answered.toLatin1()), err.constData());
    for (const QString& text : later)
        QVERIFY2(err.count(text.toLatin1()) == 1, err.constData());
    if (later.isEmpty()) QVERIFY2(err.isEmpty(), err.constData());
    if (firstRun) {
        for (const char* name : { "VS1.QZT", "VS2.QZT", "VS3.QZT", "conf.qzt" }) {
            QVERIFY2(QFile::exists(env.programFolder() + name), name);
            QCOMPARE(env.bytes(env.programFolder() + name).size(), 0);
        }
        QCOMPARE(env.bytes(env.settingsPath()), QByteArray("\xCE\xCB\xF2\xF5"));
    } else {
        QCOMPARE(NoteFiles::InvertText(env.bytes(env.programFolder() + "VS1.QZT")),
            QByteArray("kept\r\nlist"));
        QCOMPARE(env.bytes(env.programFolder() + "VS2.QZT"),
            listsHoldText ? NoteFiles::InvertText("two") : QByteArray());
        QCOMPARE(env.bytes(env.programFolder() + "conf.qzt"), QByteArray("phrase\r\n"));
        QCOMPARE(NoteFiles::InvertText(env.bytes(env.settingsPath())), QByteArray("20\r\n"));
    }
    if (QTest::currentDataTag() == QLatin1String("find dialog")) QVERIFY(dialogCancelled);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
