/*
 * Declares a panel widget whose look is held in plain members and exposed as Qt properties.
 * Setters write those members and paintEvent reads them back, while updateClientArea turns the
 * bevel and border settings into contents margins.
 */
#pragma once
// TNewPanel: the platform panel with settable bevel colours.
#include "platform/paint/Color.h"

#include <QWidget>
#include <cstdint>

class TNewPanel : public QWidget {
    Q_OBJECT
    // The platform panel's properties, then the two bevel colours, always stored.
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(TBevelCut BevelInner READ BevelInner WRITE setBevelInner)
    Q_PROPERTY(TBevelCut BevelOuter READ BevelOuter WRITE setBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE setBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(TColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(TColor BevelShadowColor READ BevelShadowColor WRITE setBevelShadowColor)
    Q_PROPERTY(TColor BevelHighlightColor READ BevelHighlightColor WRITE setBevelHighlightColor)
public:
    // bvNone takes no room in the margins; each other kind takes one bevel width. bvSpace is
    // painted just like bvRaised.
    enum TBevelCut : std::uint8_t { bvNone = 0, bvLowered = 1, bvRaised = 2, bvSpace = 3 };
    Q_ENUM(TBevelCut)
    enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };
    // paintEvent uses the values of TAlignment as indices into its table of Qt alignments, so the
    // two must keep the same order.
    Q_ENUM(TAlignment)

    explicit TNewPanel(QWidget* parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment v);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut v);
    int BevelWidth() const { return m_bevelWidth; }
    // Stored unchecked: a negative width is kept and read back as given, but adds nothing to the
    // margins.
    void setBevelWidth(int v);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    // Stored when different; repainted on every assignment.
    TColor BevelShadowColor() const { return m_bevelShadowColor; }
    void setBevelShadowColor(TColor c);
    TColor BevelHighlightColor() const { return m_bevelHighlightColor; }
    void setBevelHighlightColor(TColor c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Must run after any change to a bevel kind, the bevel width or the border width, or children
    // keep the old inset.
    void updateClientArea();

    TAlignment m_alignment = taCenter;
    TBevelCut m_bevelInner = bvNone;
    TBevelCut m_bevelOuter = bvRaised;
    // One width serves both bevels, so with both shown it counts twice in the margins.
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QString m_caption;
    // Fills the border band as well as the centre.
    TColor m_color = clBtnFace;
    TColor m_fontColor = clWindowText;
    TColor m_bevelShadowColor = clBtnShadow;
    TColor m_bevelHighlightColor = clBtnHighlight;
};
