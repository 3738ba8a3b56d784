#pragma once
#include "platform/paint/Color.h"

#include <QCheckBox>
#include <QRadioButton>

// TRadioButton and TCheckBox. Alignment is the caption's side: taRightJustify (the default) the
// box at the left and the caption right of it, taLeftJustify the caption at the left and the
// box at the right edge. The whole control takes the click.
class RadioButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(TLeftRight Alignment READ Alignment WRITE setAlignment)
public:
    enum TLeftRight { taLeftJustify, taRightJustify };
    Q_ENUM(TLeftRight)

    explicit RadioButton(QWidget* parent = nullptr);
    TLeftRight Alignment() const { return m_alignment; }
    void setAlignment(TLeftRight a);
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

private:
    TLeftRight m_alignment = taRightJustify;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(TLeftRight Alignment READ Alignment WRITE setAlignment)
public:
    enum TLeftRight { taLeftJustify, taRightJustify };
    Q_ENUM(TLeftRight)

    explicit CheckBox(QWidget* parent = nullptr);
    TLeftRight Alignment() const { return m_alignment; }
    void setAlignment(TLeftRight a);
    void setColor(TColor c);
    void setFontColor(TColor c);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;

private:
    TLeftRight m_alignment = taRightJustify;
};
