#include "platform/system/Fonts.h"

#include "platform/system/MulDiv.h"

namespace Fonts {

void installSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(
        QStringLiteral("Trebuchet MS"), QStringLiteral("DejaVu Sans Condensed"));
}

QFont make(const QString& face, int pixels, int styles)
{
    QFont f(face);
    // Must be above zero; Qt rejects other sizes with a warning.
    f.setPixelSize(pixels);
    // Arial Black is a heavy face of its own; its stand-in is drawn bold.
    const bool heavy = face == QLatin1String("Arial Black");
    // Arial Black ignores the Bold bit.
    f.setWeight(heavy ? QFont::Black : (styles & Bold) ? QFont::Bold : QFont::Normal);
    f.setItalic(styles & Italic);
    f.setUnderline(styles & Underline);
    return f;
}

int pointsToPixels(int points)
{
    // 10 points: 960 / 72 = 13.33, giving 13 pixels.
    return MulDiv(points, 96, 72);
}

} // namespace Fonts
