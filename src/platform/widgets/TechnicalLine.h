#pragma once
// Stands in for the component pack's technical line: a horizontal line through the middle of
// its box with a closed arrowhead at its start (pointing left) or its end (pointing right).
#include "platform/paint/Color.h"

#include <QWidget>

class TechnicalLine : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { None, Closed };
    // The arrowhead's length along the line and its half-width across it, in pixels.
    static constexpr int HeadLength = 14;
    static constexpr int HeadHalfWidth = 7;

    explicit TechnicalLine(QWidget* parent = nullptr);
    void setArrows(Arrow atStart, Arrow atEnd);
    void setLineWidth(int w);
    int lineWidth() const { return m_lineWidth; }
    void setArrowFill(TColor c);
    TColor arrowFill() const { return m_fill; }
    void setLineColor(TColor c);
    TColor lineColor() const { return m_lineColor; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Arrow m_start = Arrow::None, m_end = Arrow::None;
    int m_lineWidth = 1;
    TColor m_fill = clInfoBk;
    TColor m_lineColor = clBlack;
};
