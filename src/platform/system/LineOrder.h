#pragma once
// The system list box's sorting: ascending in a locale's alphabetical order with case ignored,
// empty lines first, lines that compare equal in their order. Built for a million lines: one
// collation key per line, computed on every core, sorted runs merged.
#include <QLocale>
#include <QStringView>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace LineOrder {

// A character the lines hold in place of another, compared as that other one.
using Substitute = std::pair<char16_t, char16_t>;

// The positions of `lines` in sorted order. The views must stay valid for the call.
std::vector<std::uint32_t> sorted(std::span<const QStringView> lines, const QLocale& locale,
    std::span<const Substitute> substitutes = {});

} // namespace LineOrder
