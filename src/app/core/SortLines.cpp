#include "app/core/SortLines.h"

#include <QCollator>
#include <algorithm>

namespace SortLines {

QStringList sorted(QStringList lines)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lines.begin(), lines.end(), [&collator](const QString& a, const QString& b) {
        if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && !b.isEmpty();
        return collator.compare(a, b) < 0;
    });
    return lines;
}

} // namespace SortLines
