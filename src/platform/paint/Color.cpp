/*
 * Resolves TColor values to plain RGB and converts them to and from QColor. ColorToRGB is the
 * common step: it looks up a system colour in the application palette and strips the top byte from
 * any other value. The palette is read at each lookup, so a stored result does not follow a later
 * palette change.
 */
#include "platform/paint/Color.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace {

QColor systemQColor(int index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 5:
        return pal.color(QPalette::Active, QPalette::Base);
    case 8:
        return pal.color(QPalette::Active, QPalette::WindowText);
    case 15:
        return pal.color(QPalette::Active, QPalette::Button);
    case 16:
        return pal.color(QPalette::Active, QPalette::Dark);
    case 18:
        return pal.color(QPalette::Active, QPalette::ButtonText);
    case 20:
        return pal.color(QPalette::Active, QPalette::Light);
    case 23:
        return pal.color(QPalette::Active, QPalette::ToolTipText);
    case 24:
        return pal.color(QPalette::Active, QPalette::ToolTipBase);
    // An index not listed above takes the window background.
    default:
        return pal.color(QPalette::Active, QPalette::Window);
    }
}

TColor shifted(TColor c, int delta)
{
    const TColor rgb = ColorToRGB(c);
    // Clamping keeps a channel from wrapping round: 224 plus 64 gives 255, where RGB's mask alone
    // would turn 288 into 32.
    auto ch = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return RGB(ch(GetRValue(rgb)), ch(GetGValue(rgb)), ch(GetBValue(rgb)));
}

} // namespace

TColor fromQColor(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

TColor ColorToRGB(TColor c)
{
    if (isSystemColor(c)) return fromQColor(systemQColor(c & 0xFF));
    return c & 0xFFFFFF;
}

QColor toQColor(TColor c)
{
    const TColor rgb = ColorToRGB(c);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TColor LightenColor(TColor c)
{
    return shifted(c, 64);
}
TColor DarkenColor(TColor c)
{
    return shifted(c, -64);
}
