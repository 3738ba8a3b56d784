#pragma once
// TColorButton: a push button that paints itself, its bevel shades following its colour.
#include "platform/paint/Color.h"
#include "platform/paint/Picture.h"
#include "platform/widgets/Accelerators.h"

#include <QWidget>

class TColorButton : public QWidget, public AcceleratorTarget {
    Q_OBJECT
public:
    // Caption position: value / 3 is the row (top, middle, bottom), value % 3 the column.
    enum TAlignment {
        alTopLeft,
        alTopCenter,
        alTopRight,
        alMiddleLeft,
        alMiddleCenter,
        alMiddleRight,
        alBottomLeft,
        alBottomCenter,
        alBottomRight
    };
    Q_ENUM(TAlignment)
    // Which way the bevel faces while the button is up.
    enum TButtonBevel { bbLowered, bbNone, bbRaised };
    Q_ENUM(TButtonBevel)
    // Caption relief.
    enum TFontStyle { fnNormal, fnRaised, fnLowered };
    Q_ENUM(TFontStyle)
    enum TButtonStyles {
        bsAutoSize = 0x01, // size the button to its picture
        bsCenter = 0x02, // centre the picture
        bsStretch = 0x04, // stretch the picture over the face
        bsShowFocus = 0x08, // draw a focus rectangle
        bsSpeedKey = 0x10, // "&" underlines the next character when drawn
        bsMultiState = 0x20, // latching button
        bsMultiLine = 0x40 // word-wrapped caption
    };
    Q_DECLARE_FLAGS(TButtonStyle, TButtonStyles)
    Q_FLAG(TButtonStyle)
    enum TButtonState { bsUp, bsDown, bsDisabled };

    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(TButtonBevel BevelStyle READ BevelStyle WRITE setBevelStyle)
    Q_PROPERTY(int BevelSize READ BevelSize WRITE setBevelSize)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(TColor FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(TFontStyle FontStyle READ FontStyle WRITE setFontStyle)
    Q_PROPERTY(TPicture* Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int Spacing READ Spacing WRITE setSpacing)
    Q_PROPERTY(TButtonStyle Style READ Style WRITE setStyle)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)
    Q_PROPERTY(bool Value READ Value WRITE setValue)

public:
    explicit TColorButton(QWidget* parent = nullptr);
    // Called once every stored property has been applied.
    void Loaded();

    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment a);
    TButtonBevel BevelStyle() const { return m_bevelStyle; }
    void setBevelStyle(TButtonBevel b);
    int BevelSize() const { return m_bevelSize; }
    void setBevelSize(int b);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    // The caption's colour (the font's colour in the class library).
    TColor FontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    TFontStyle FontStyle() const { return m_fontStyle; }
    void setFontStyle(TFontStyle f);
    // The button's own picture; assigning another copies its contents.
    TPicture* Picture() { return &m_picture; }
    void setPicture(const TPicture* p);
    int Spacing() const { return m_spacing; }
    void setSpacing(int s);
    TButtonStyle Style() const { return m_style; }
    void setStyle(TButtonStyle s);
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on);
    bool Value() const { return m_state == bsDown; }
    void setValue(bool v);

    // The bevel's and the relief's shades, and the state the last paint left.
    TColor DarkColor() const { return m_darkColor; }
    TColor LightColor() const { return m_lightColor; }
    TButtonState ButtonState() const { return m_state; }
    bool HasFocus() const { return m_hasFocus; }

    // The accelerator query: clicks and answers when enabled and c is the caption's accelerator.
    bool dialogChar(QChar c) override;

    // Raises OnClick.
    void Click();

signals:
    void OnClick();
    void OnDblClick();
    void OnEnter();
    void OnExit();
    // Connect directly: a handler that sets key to 0 stops the button's own handling.
    void OnKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void OnKeyPress(QChar& key);
    void OnKeyUp(int& key, Qt::KeyboardModifiers modifiers);
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void repaintNow();
    void deriveShades();
    bool latching() const { return m_style.testFlag(bsMultiState); }
    void press(); // down, or toggled when latching; repaints
    void mouseDown(QMouseEvent* e);
    bool seesMouse(const QMouseEvent* e) const;
    void drawCaption(QPainter& p, int dx, int dy);

    TAlignment m_alignment = alMiddleCenter;
    TButtonBevel m_bevelStyle = bbRaised;
    int m_bevelSize = 2;
    TColor m_color = clBtnFace;
    TColor m_darkColor = clBtnShadow;
    TColor m_lightColor = clBtnHighlight;
    TColor m_fontColor = clWindowText;
    TPicture m_picture;
    int m_spacing = 2;
    TButtonStyle m_style = TButtonStyle(bsCenter | bsShowFocus | bsSpeedKey | bsMultiLine);
    TFontStyle m_fontStyle = fnNormal;
    bool m_hasFocus = false;
    TButtonState m_state = bsUp;
    QString m_caption;

    bool m_clickArmed = false; // a left press on the button waits for its release
    bool m_painting = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TColorButton::TButtonStyle)
