#include "platform/widgets/ToggleButtons.h"

#include "platform/widgets/PaletteRole.h"
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

// The caption left of the box and the box at the right edge, as the system draws a button
// with its "left text" option.
void paintLeftText(QAbstractButton* b, const QStyleOptionButton& opt, bool radio)
{
    QStylePainter p(b);
    QStyle* st = b->style();
    const int iw = st->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, b);
    const int ih = st->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &opt, b);
    const int gap = st->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &opt, b);

    QStyleOptionButton box = opt;
    box.rect = QRect(b->width() - iw, (b->height() - ih) / 2, iw, ih);
    p.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, box);

    const QRect textArea(0, 0, std::max(0, b->width() - iw - gap), b->height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    p.drawItemText(textArea, flags, opt.palette, b->isEnabled(), b->text(), QPalette::WindowText);
    if (b->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(b);
        focus.rect = p.fontMetrics().boundingRect(textArea, flags, b->text()).adjusted(-1, 0, 1, 0)
            & b->rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    // Also a selection by code: toggled(true) comes only from a change.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) emit OnClick();
    });
}

void RadioButton::setColor(TColor c)
{
    setRole(this, QPalette::Window, c);
    setBackgroundRole(QPalette::Window); // buttons fill with their button role otherwise
    setAutoFillBackground(true);
}

void RadioButton::setFontColor(TColor c)
{
    setRole(this, QPalette::WindowText, c);
}

void RadioButton::setChecked(bool on)
{
    if (on || !isChecked() || !autoExclusive()) {
        QRadioButton::setChecked(on);
        return;
    }
    // The selected button of an exclusive group refuses to clear itself.
    setAutoExclusive(false);
    QRadioButton::setChecked(false);
    setAutoExclusive(true);
}

bool RadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void RadioButton::setAlignment(TLeftRight a)
{
    m_alignment = a;
    update();
}

void RadioButton::paintEvent(QPaintEvent* e)
{
    if (m_alignment == taRightJustify) {
        QRadioButton::paintEvent(e);
        return;
    }
    QStyleOptionButton opt;
    initStyleOption(&opt);
    paintLeftText(this, opt, true);
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

void CheckBox::setColor(TColor c)
{
    setRole(this, QPalette::Window, c);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void CheckBox::setFontColor(TColor c)
{
    setRole(this, QPalette::WindowText, c);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void CheckBox::setAlignment(TLeftRight a)
{
    m_alignment = a;
    update();
}

void CheckBox::paintEvent(QPaintEvent* e)
{
    if (m_alignment == taRightJustify) {
        QCheckBox::paintEvent(e);
        return;
    }
    QStyleOptionButton opt;
    initStyleOption(&opt);
    paintLeftText(this, opt, false);
}
