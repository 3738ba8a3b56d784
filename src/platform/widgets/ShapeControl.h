#pragma once
// Stands in for the component pack's shape control: a rectangle filled with a gradient, with a
// shadow and a caption clipped to the shape.
#include "platform/paint/Color.h"

#include <QFont>
#include <QString>
#include <QWidget>

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent = nullptr);
    // Top to bottom, a smooth blend from the first colour to the second.
    void setGradient(TColor from, TColor to);
    // The shadow lies `depth` pixels right of and below the shape, inside the control.
    void setShadow(TColor color, int depth);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setCaptionFont(const QFont& f);
    void setCaptionColor(TColor c);
    TColor captionColor() const { return m_captionColor; }
    // The shape itself: the control less the shadow's depth on the right and at the bottom.
    QRect shapeRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_from = clInfoBk, m_to = clOlive, m_shadow = clBlack, m_captionColor = clBlack;
    int m_shadowDepth = 2;
    QString m_caption;
    QFont m_captionFont;
};
