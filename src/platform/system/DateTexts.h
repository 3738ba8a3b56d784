#pragma once
// The locale's date and time texts, written from the locale settings alone (no widgets), and
// the system locale read into those settings.
#include "platform/system/Environment.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// "mmmm/dd/yyyy": full standalone month name, the date separator, two-digit day, four-digit year.
QString dateText(const QDate& date, const LocaleSettings& settings);

// The long time: hour (leading zero as set), minutes and seconds two digits, the time separator
// between them, and on the 12-hour clock the designator before or after with a space.
QString timeText(const QTime& time, const LocaleSettings& settings);

// The locale's own short date format (LocaleSettings::shortDateFormat): d dd ddd dddd,
// m/M mm/MM mmm/MMM mmmm/MMMM, yy yyyy; "/" is the date separator; text in quotes is literal.
QString shortDateText(const QDate& date, const LocaleSettings& settings);

// The settings a locale gives, read from its long time format and short date format.
LocaleSettings localeSettingsOf(const QLocale& locale);
