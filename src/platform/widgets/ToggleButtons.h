#pragma once
#include "platform/paint/Color.h"

#include <QCheckBox>
#include <QRadioButton>

// TRadioButton and TCheckBox with their caption drawn left of the box.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    void setColor(TColor c);
    void setFontColor(TColor c);
    // Selecting, by the user or by code, raises OnClick only when the button was not selected
    // before; clearing raises nothing and works also on the one selected button of a group.
    void setChecked(bool on);

signals:
    void OnClick();

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    void setColor(TColor c);
    void setFontColor(TColor c);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
};
