#pragma once
// The 96 quarter-hour texts of the times drop-down, from 06:00 round to 05:45.
#include <QStringList>

namespace TimesTexts {
QStringList all();
}
