#pragma once
// One colour role of a control's own palette, as the controls' colour setters set it.
#include "platform/paint/Color.h"

#include <QPalette>
#include <QWidget>

inline void setRole(QWidget* w, QPalette::ColorRole role, TColor c)
{
    QPalette pal = w->palette();
    pal.setColor(role, toQColor(c));
    w->setPalette(pal);
}
