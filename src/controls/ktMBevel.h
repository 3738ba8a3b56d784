#pragma once
// TktMultiBevel: a frame that never fills its centre, or a bevelled strip along one edge.
#include "platform/Color.h"

#include <QWidget>

class TktMultiBevel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
public:
    explicit TktMultiBevel(QWidget* parent = nullptr);
    TColor Color() const { return m_color; }
    void setColor(TColor c);

private:
    TColor m_color = clBtnFace;
};
