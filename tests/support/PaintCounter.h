#pragma once
// Counts the paint events one widget receives, so a test can tell whether a setter repainted.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }

    // Shows the window, lets its first paints pass, and counts afresh from there.
    bool showAndReset(QWidget* window)
    {
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window);
        QCoreApplication::processEvents();
        m_paints = 0;
        return exposed;
    }

    // The paints so far, once the pending ones have run.
    int paintsAfter()
    {
        QCoreApplication::processEvents();
        return m_paints;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++m_paints;
        return false;
    }

private:
    int m_paints = 0;
};
