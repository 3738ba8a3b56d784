#pragma once
// TALStatusBar: the platform status bar, able to host child controls.
#include "platform/Color.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class TALStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TALStatusBar(QWidget* parent = nullptr);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    // Fixed widths; the last panel takes the rest of the bar.
    void setPanelWidths(const QList<int>& widths);
    QList<int> panelWidths() const { return m_widths; }
    int panelCount() const { return int(m_widths.size()); }
    QString panelText(int index) const { return m_texts.value(index); }
    void setPanelText(int index, const QString& text);
    // The rectangle a panel occupies at the bar's present width.
    QRect panelRect(int index) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_color = clBtnFace;
    QList<int> m_widths;
    QStringList m_texts;
};
