#pragma once
#include "platform/paint/Color.h"

#include <QLabel>

// TLabel: a caption, sized to it when AutoSize, transparent when asked. A disabled label
// draws its caption embossed in the button highlight and shadow colours.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setFontColor(TColor c);
    TColor fontColor() const { return m_fontColor; }
    void setTransparent(bool on);
    bool transparent() const { return !autoFillBackground(); }
    void setColor(TColor c);
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }
    // The label's own hint (lines joined by CR LF), switched on and off without losing it.
    void setHintText(const QString& hint);
    QString hintText() const { return m_hint; }
    void setShowHint(bool on);
    bool showHint() const { return m_showHint; }

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseMove();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void fitToCaption();
    bool m_autoSize = true;
    bool m_showHint = true;
    bool m_pressed = false;
    TColor m_fontColor = clWindowText;
    QString m_hint;
};
