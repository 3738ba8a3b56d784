#include "app/core/TimesTexts.h"

namespace TimesTexts {

QStringList all()
{
    QStringList out;
    for (int i = 0; i < 96; ++i) {
        const int minutes = (6 * 60 + 15 * i) % (24 * 60);
        const int h = minutes / 60, m = minutes % 60;
        if (h == 12 && m == 0)
            out << QStringLiteral("12.00 Noon");
        else if (h == 0 && m == 0)
            out << QStringLiteral("Midnight");
        else
            out << QStringLiteral("%1.%2%3")
                       .arg(h, 2, 10, QLatin1Char('0'))
                       .arg(m, 2, 10, QLatin1Char('0'))
                       .arg(h < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
    }
    return out;
}

} // namespace TimesTexts
