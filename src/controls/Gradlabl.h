#pragma once
// TGradLabel: a one-line caption with a shadow, an outline, a gradient or a texture.
#include "platform/Color.h"

#include <QWidget>

class TGradLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    explicit TGradLabel(QWidget* parent = nullptr);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    // The colour of its Font.
    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_caption;
    TColor m_fontColor = clWindowText;
};
