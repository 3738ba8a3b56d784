#pragma once
#include "platform/paint/Color.h"

#include <QWidget>

// TShape: a rectangle with a pen and a brush; a hatched brush lets the parent show between
// its lines. Paints over its parent like a windowless control and takes no mouse input.
// The pen lies inside the bounds: a pen of width w is the outer w pixels on every side and the
// brush fills what is inside it, so the shape never paints outside its place.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setPen(TColor color, int width);
    void setPenColor(TColor color);
    TColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    // Qt::SolidPattern, Qt::HorPattern, ... (Qt::NoBrush leaves the inside unpainted)
    void setBrush(TColor color, Qt::BrushStyle style = Qt::SolidPattern);
    void setBrushColor(TColor color);
    TColor brushColor() const { return m_brushColor; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_penColor = clBlack;
    int m_penWidth = 1;
    TColor m_brushColor = clWhite;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
};
