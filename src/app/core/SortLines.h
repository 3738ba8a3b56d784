#pragma once
// The workspace's sort: ascending in the locale's alphabetical order with case ignored,
// every line whole, duplicates and empty lines kept (empty ones first); equal lines keep
// their order.
#include <QStringList>

namespace SortLines {
QStringList sorted(QStringList lines);
}
