#pragma once
// TGradLabel: a one-line caption with a shadow, an outline, a gradient or a texture.
#include "platform/paint/Color.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class TGradLabel : public QWidget {
    Q_OBJECT
    // Font and Caption first, then the label's own in the order a form description applies them.
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(TColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Border READ Border WRITE setBorder)
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(bool Shadow READ Shadow WRITE setShadow)
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE setShadowColor)
    Q_PROPERTY(QImage Texture READ Texture WRITE setTexture)
    Q_PROPERTY(TColor StarTColor READ StarTColor WRITE setStarTColor)
    Q_PROPERTY(TColor EndColor READ EndColor WRITE setEndColor)
    Q_PROPERTY(TTextureType TxType READ TxType WRITE setTxType)
    Q_PROPERTY(int ShadowDeep READ ShadowDeep WRITE setShadowDeep)
public:
    enum TTextureType : std::uint8_t { TyBitmap = 0, TyGradient = 1, TyOutline = 2 };
    Q_ENUM(TTextureType)

    explicit TGradLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // The colour of its Font.
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor c);

    bool Border() const { return m_border; }
    void setBorder(bool v);
    TColor BorderColor() const { return m_borderColor; }
    void setBorderColor(TColor c);
    bool Shadow() const { return m_shadow; }
    void setShadow(bool v);
    TColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(TColor c);
    // Copies the image (a null image empties the texture) and repaints, always.
    QImage Texture() const { return m_texture; }
    void setTexture(const QImage& image);
    TColor StarTColor() const { return m_starTColor; }
    void setStarTColor(TColor c);
    TColor EndColor() const { return m_endColor; }
    void setEndColor(TColor c);
    TTextureType TxType() const { return m_txType; }
    void setTxType(TTextureType v);
    int ShadowDeep() const { return m_shadowDeep; }
    void setShadowDeep(int v); // values outside 0..9 are ignored

    int GradientSteps() const { return m_gradientSteps; }
    const std::array<TColor, 256>& GradientTable() const { return m_gradientTable; }

    // The drawing steps of a paint, on any canvas (the canvas's font is used as it is).
    void BuildGradient();
    void DrawGradient(QPainter& canvas, int W, int H) const;
    void DrawShadowText(QPainter& canvas, int X, int Y, TColor color, int DX, int DY) const;
    void DrawOutlineText(QPainter& canvas, int X, int Y, TColor color) const;
    void DrawTexturedText(QPainter& canvas, int X, int Y, const QImage& picture) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<TColor, 256> m_gradientTable {};
    QImage m_texture;
    TColor m_starTColor = clMaroon;
    TColor m_endColor = clGreen;
    TTextureType m_txType = TyGradient;
    bool m_shadow = false;
    TColor m_shadowColor = clBtnShadow;
    TColor m_borderColor = clNavy;
    int m_gradientSteps = 255;
    bool m_border = false;
    int m_shadowDeep = 3;
    QString m_caption;
    TColor m_fontColor = clWindowText;
};
