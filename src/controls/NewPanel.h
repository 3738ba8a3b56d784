#pragma once
// TNewPanel: the platform panel with settable bevel colours.
#include "platform/Color.h"

#include <QWidget>

class TNewPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
public:
    explicit TNewPanel(QWidget* parent = nullptr);
    TColor Color() const { return m_color; }
    void setColor(TColor c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_color = clBtnFace;
};
