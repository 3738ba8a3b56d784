// A signal in every state of the real window: the open box is answered, a dialog cancelled, a
// menu closed; start-up finishes, the normal shut-down runs once and every later box goes to
// standard error. Boxes here are the real modal boxes, so only the signal can close them.
#include "app/Program.h"
#include "app/Unitvesk.h"
#include "app/core/NoteFiles.h"
#include "controls/ColorButton.h"
#include "platform/system/Environment.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ComboBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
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

    const Action nothing = [](Tmainvesk*) {};
    const auto boxOpen
        = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    const auto shown = [] { return mainvesk && mainvesk->isVisible(); };

    QTest::newRow("start-up box") << true << nothing << Check(boxOpen)
                                  << "Cannot open file VS1.QZT.";
    QTest::newRow("idle") << false << nothing << Check(shown) << QString();
    QTest::newRow("shut-down notice")
        << false << Action([](Tmainvesk* w) { w->close(); }) << Check(boxOpen) << "List2 Empty";
    QTest::newRow("find dialog") << false << Action([](Tmainvesk* w) {
        w->FindDialog1->execute();
    }) << Check([] { return mainvesk && mainvesk->FindDialog1->isVisible(); })
                                 << QString();
    QTest::newRow("open dialog") << false << Action([](Tmainvesk* w) {
        w->Pager->setPageIndex(3);
        QTest::mouseClick(w->opener, Qt::LeftButton);
    }) << Check([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); })
                                 << QString();
    QTest::newRow("drop-down list")
        << false << Action([](Tmainvesk* w) { w->Combo->showPopup(); })
        << Check([] { return QApplication::activePopupWidget() != nullptr; }) << QString();
}

void TestShutdown::signalInEveryState()
{
    QFETCH(bool, firstRun);
    QFETCH(Action, act);
    QFETCH(Check, ready);
    QFETCH(QString, answered);
    ScratchEnvironment env;
    NoteFiles::setPasswordCost(NoteFiles::cheapestCost());
    if (!firstRun) {
        env.put("VS1.QZT", NoteFiles::InvertText("kept\r\nlist"));
        env.put("VS2.QZT", QByteArray());
        env.put("VS3.QZT", QByteArray());
        env.put("conf.qzt", "phrase\r\n");
        QDir().mkpath(QFileInfo(env.settingsPath()).absolutePath());
        QFile s(env.settingsPath());
        s.open(QIODevice::WriteOnly);
        s.write(NoteFiles::InvertText("20\r\n"));
    }
    Program::closeOnSignals(env);

    bool acted = false, signalled = false, dialogCancelled = false;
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
    for (const char* notice : { "List2 Empty", "List3 Empty" })
        if (answered != QLatin1String(notice)) QVERIFY2(err.count(notice) == 1, err.constData());
    if (firstRun) {
        QVERIFY2(err.count("Cannot open file VS2.QZT.") == 1, err.constData());
        QVERIFY2(err.count("List1 Empty") == 1, err.constData());
        for (const char* name : { "VS1.QZT", "VS2.QZT", "VS3.QZT", "conf.qzt" }) {
            QVERIFY2(QFile::exists(env.programFolder() + name), name);
            QCOMPARE(env.bytes(env.programFolder() + name).size(), 0);
        }
        QCOMPARE(env.bytes(env.settingsPath()), QByteArray("\xCE\xCB\xF2\xF5"));
    } else {
        QCOMPARE(NoteFiles::InvertText(env.bytes(env.programFolder() + "VS1.QZT")),
            QByteArray("kept\r\nlist"));
        QCOMPARE(env.bytes(env.programFolder() + "VS2.QZT"), QByteArray());
        QCOMPARE(env.bytes(env.programFolder() + "conf.qzt"), QByteArray("phrase\r\n"));
        QCOMPARE(NoteFiles::InvertText(env.bytes(env.settingsPath())), QByteArray("20\r\n"));
    }
    if (QTest::currentDataTag() == QLatin1String("find dialog")) QVERIFY(dialogCancelled);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
