#pragma once
// TktMultiBevel: a frame that never fills its centre, or a bevelled strip along one edge.
#include "platform/paint/Color.h"

#include <QWidget>
#include <cstdint>

class TktMultiBevel : public QWidget {
    Q_OBJECT
    // Declared in the order a form description applies them: Color before ColorFixed, and
    // ColorFixed before the shades, or stored shades are dropped or replaced.
    Q_PROPERTY(TBevelStyle BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(TBevelStyle BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool ColorFixed READ ColorFixed WRITE setColorFixed)
    Q_PROPERTY(TColor ColorHighlight READ ColorHighlight WRITE setColorHighlight)
    Q_PROPERTY(TColor ColorShadow READ ColorShadow WRITE setColorShadow)
    Q_PROPERTY(TBevelShape Shape READ Shape WRITE setShape)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
public:
    enum TBevelStyle : std::uint8_t { bstLowered = 0, bstNone = 1, bstRaised = 2 };
    Q_ENUM(TBevelStyle)
    enum TBevelShape : std::uint8_t {
        bspBottomLine = 0,
        bspLeftLine = 1,
        bspRect = 2,
        bspRightLine = 3,
        bspTopLine = 4
    };
    Q_ENUM(TBevelShape)

    explicit TktMultiBevel(QWidget* parent = nullptr);

    TBevelStyle BevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelStyle v);
    TBevelStyle BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelStyle v);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int v);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v);
    TColor Color() const { return m_color; }
    // Stores, derives the shades while ColorFixed, and repaints even when unchanged.
    void setColor(TColor c);
    bool ColorFixed() const { return m_colorFixed; }
    void setColorFixed(bool v);
    TColor ColorHighlight() const { return m_colorHighlight; }
    void setColorHighlight(TColor c); // ignored while ColorFixed
    TColor ColorShadow() const { return m_colorShadow; }
    void setColorShadow(TColor c); // ignored while ColorFixed
    TBevelShape Shape() const { return m_shape; }
    void setShape(TBevelShape v);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool v);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void applyColorRule();
    void DrawRectShape(QPainter& p);
    void DrawLineShape(QPainter& p);
    void DrawBorderLine(QPainter& p, qint64 x1, qint64 y1, qint64 x2, qint64 y2);
    TColor firstShade() const;
    TColor secondShade() const;

    TBevelStyle m_bevelInner = bstNone;
    TBevelStyle m_bevelOuter = bstLowered;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    TColor m_color = clBtnFace;
    bool m_colorFixed = true;
    TColor m_colorHighlight = clBtnHighlight;
    TColor m_colorShadow = clBtnShadow;
    TBevelShape m_shape = bspRect;
    bool m_transparent = false;
};
