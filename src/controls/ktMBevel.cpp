#include "controls/ktMBevel.h"

TktMultiBevel::TktMultiBevel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(50, 50);
}

void TktMultiBevel::setColor(TColor c)
{
    m_color = c;
    update();
}
