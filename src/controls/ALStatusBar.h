#pragma once
// TALStatusBar: the platform status bar, able to host child controls.
#include "platform/paint/Color.h"

#include <QList>
#include <QStringList>
#include <QWidget>

// Panels lie side by side inside the bar's border band (BorderWidth on every side); each has
// its fixed width but the last, which takes the rest of the bar, so widening the bar widens
// only the last panel. Each panel is sunken by one pixel and shows its text on one line in
// the bar's font. Child widgets are placed by their owner in the bar's own coordinates.
class TALStatusBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
    Q_PROPERTY(TColor Color READ Color WRITE setColor)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(TColor fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(QList<int> panelWidths READ panelWidths WRITE setPanelWidths)
public:
    explicit TALStatusBar(QWidget* parent = nullptr);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    // Fixed widths; the last panel takes the rest of the bar.
    void setPanelWidths(const QList<int>& widths);
    QList<int> panelWidths() const { return m_widths; }
    int panelCount() const { return int(m_widths.size()); }
    QString panelText(int index) const { return m_texts.value(index); }
    void setPanelText(int index, const QString& text);
    // The rectangle a panel occupies at the bar's present width, sunken edge included.
    QRect panelRect(int index) const;
    // Where the bar's client area begins: (BorderWidth, BorderWidth).
    QPoint clientOrigin() const { return QPoint(m_borderWidth, m_borderWidth); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_borderWidth = 0;
    TColor m_color = clBtnFace;
    TColor m_fontColor = clBtnText;
    QList<int> m_widths;
    QStringList m_texts;
};
