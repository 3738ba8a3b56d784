#pragma once
#include "platform/paint/Color.h"

#include <QWidget>

class QTimer;

// TUpDown: two arrows (up above down) without a text field. Position stays in its range
// (no wrap-around unless Wrap), and Click is raised for either arrow, also at the ends.
// Holding an arrow repeats it.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    void setRange(int min, int max);
    void setPosition(int position);
    int position() const { return m_position; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setWrap(bool on) { m_wrap = on; }
    bool wrap() const { return m_wrap; }

signals:
    void Click(bool up);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void step();
    int m_min = 0, m_max = 100, m_position = 0;
    bool m_wrap = false;
    int m_pressed = 0; // +1 up arrow held, -1 down arrow held
    QTimer* m_repeat = nullptr;
};
