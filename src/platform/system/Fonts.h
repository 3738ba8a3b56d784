#pragma once
// The form's faces mapped once, in one place, to the free faces Debian has.
#include <QFont>
#include <QString>

namespace Fonts {

// Arial and MS Sans Serif -> Liberation Sans; Arial Black -> DejaVu Sans (bold);
// Trebuchet MS, a narrow humanist face -> DejaVu Sans Condensed.
void installSubstitutions();

// A font as the form describes it: face, character height in pixels, styles.
enum Style { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };
QFont make(const QString& face, int pixels, int styles = Plain);

// A size in points at 96 dots per inch, as the class library rounds it (MulDiv(pt, 96, 72)).
int pointsToPixels(int points);

} // namespace Fonts
