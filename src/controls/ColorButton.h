#pragma once
// TColorButton: a push button that paints itself, its bevel shades following its colour.
#include "platform/Color.h"

#include <QWidget>

class TColorButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(int BevelSize READ BevelSize WRITE setBevelSize)
public:
    explicit TColorButton(QWidget* parent = nullptr);
    // Called once every stored property has been applied.
    void Loaded();

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    int BevelSize() const { return m_bevelSize; }
    void setBevelSize(int b);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString m_caption;
    TColor m_color = clBtnFace;
    int m_bevelSize = 2;
};
