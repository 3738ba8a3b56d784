/*
 * Writes dates and times as text from a LocaleSettings, and fills such settings from a QLocale.
 * localeSettingsOf() rewrites Qt's short date format so that "/" stands for the date separator,
 * and shortDateText() reads that notation and puts the real separator back in. The three text
 * functions pass their result through inCodePage() last, so names and separators taken from the
 * locale are covered as well.
 */
#include "platform/system/DateTexts.h"

#include "platform/system/AnsiText.h"

namespace {

// What the code page cannot hold becomes "?", as in every text the program writes.
QString inCodePage(const QString& text)
{
    return Ansi::toUnicode(Ansi::fromUnicode(text));
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString nameAt(const QStringList& names, int index)
{
    // A name list that is too short, or an invalid date's month of 0 (index -1), gives an empty
    // name rather than an access out of range.
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The first place of a letter (either case) outside quoted text, or -1.
int letterAt(const QString& format, QChar letter)
{
    // Quoted words are skipped: looking for h in "'heure' h" gives 8, not 1. The letter must be
    // passed in lower case, since c is lowered before the comparison.
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c.toLower() == letter)
            return i;
    }
    return -1;
}

// The separator of a format: the first character that is no letter, space, quote or mark.
QChar firstSeparator(const QString& format, int from, QChar fallback)
{
    bool quoted = false;
    for (int i = from; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (isQuote(c)) {
            quoted = !quoted;
            continue;
        }
        // Invisible direction marks, which some locales put into their formats, fall under
        // Other_Format and must not be taken for the separator.
        if (quoted || c.isLetter() || c.isSpace() || c.category() == QChar::Other_Format) continue;
        return c;
    }
    return fallback;
}

} // namespace

QString dateText(const QDate& date, const LocaleSettings& settings)
{
    const QString sep(settings.dateSeparator);
    return inCodePage(nameAt(settings.longMonthNames, date.month() - 1) + sep
        + twoDigits(date.day()) + sep
        + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
}

QString timeText(const QTime& time, const LocaleSettings& settings)
{
    int hour = time.hour();
    // Hours 0 and 12 both show as 12, and 13 as 1.
    if (settings.twelveHour) {
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    const QString sep(settings.timeSeparator);
    QString text = (settings.hourLeadingZero ? twoDigits(hour) : QString::number(hour)) + sep
        + twoDigits(time.minute()) + sep + twoDigits(time.second());
    if (settings.twelveHour) {
        // Decided from time.hour(), as hour has already been folded to 1 to 12 and no longer tells
        // morning from afternoon.
        const QString& designator
            = time.hour() < 12 ? settings.amDesignator : settings.pmDesignator;
        if (!designator.isEmpty())
            text = settings.designatorBefore ? designator + QLatin1Char(' ') + text
                                             : text + QLatin1Char(' ') + designator;
    }
    return inCodePage(text);
}

// Walks the format run by run, upper and lower case letters alike. With "dd/MM/yyyy" and "." as
// separator, 5 March 2024 becomes "05.03.2024"; characters without a meaning here are copied
// through.
QString shortDateText(const QDate& date, const LocaleSettings& settings)
{
    const QString& f = settings.shortDateFormat;
    QString out;
    for (int i = 0; i < f.size();) {
        const QChar c = f.at(i);
        if (isQuote(c)) {
            // A quoted part closes only at the same kind of quote; if none follows, the rest of
            // the format is literal text.
            const int end = f.indexOf(c, i + 1);
            if (end == i + 1) // '' is a quote itself
                out += c;
            else
                out += f.mid(i + 1, (end < 0 ? f.size() : end) - i - 1);
            i = end < 0 ? f.size() : end + 1;
            continue;
        }
        const QChar lower = c.toLower();
        int n = 1;
        if (lower == QLatin1Char('d') || lower == QLatin1Char('m') || lower == QLatin1Char('y')) {
            while (i + n < f.size() && f.at(i + n).toLower() == lower)
                ++n;
        }
        if (lower == QLatin1Char('d')) {
            // Qt counts Monday as 1 to Sunday as 7; % 7 turns Sunday into 0, the front of the day
            // name lists.
            if (n == 1)
                out += QString::number(date.day());
            else if (n == 2)
                out += twoDigits(date.day());
            else if (n == 3)
                out += nameAt(settings.shortDayNames, date.dayOfWeek() % 7);
            else
                out += nameAt(settings.longDayNames, date.dayOfWeek() % 7);
        } else if (lower == QLatin1Char('m')) {
            if (n == 1)
                out += QString::number(date.month());
            else if (n == 2)
                out += twoDigits(date.month());
            else if (n == 3)
                out += nameAt(settings.shortMonthNames, date.month() - 1);
            else
                out += nameAt(settings.longMonthNames, date.month() - 1);
        } else if (lower == QLatin1Char('y')) {
            // Adding 100 before the second % keeps negative years in range: -5 gives 95.
            if (n <= 2)
                out += twoDigits(((date.year() % 100) + 100) % 100);
            else
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
        } else if (c == QLatin1Char('/')) {
            out += settings.dateSeparator;
        } else {
            out += c;
        }
        i += n;
    }
    return inCodePage(out);
}

LocaleSettings localeSettingsOf(const QLocale& loc)
{
    LocaleSettings s;
    // Cleared first because names are appended below: entries already there would shift the
    // indexes that nameAt() is given.
    s.longMonthNames.clear();
    s.shortMonthNames.clear();
    for (int m = 1; m <= 12; ++m) {
        s.longMonthNames << loc.standaloneMonthName(m, QLocale::LongFormat);
        s.shortMonthNames << loc.standaloneMonthName(m, QLocale::ShortFormat);
    }
    s.longDayNames.clear();
    s.shortDayNames.clear();
    for (int d = 0; d < 7; ++d) { // Sunday first
        const int qtDay = d == 0 ? 7 : d;
        s.longDayNames << loc.standaloneDayName(qtDay, QLocale::LongFormat);
        s.shortDayNames << loc.standaloneDayName(qtDay, QLocale::ShortFormat);
    }

    // Long time: Qt's "h" is the 12-hour clock when an AM/PM mark is present, "H" always 24-hour.
    const QString timeFmt = loc.timeFormat(QLocale::LongFormat);
    // "h:mm:ss AP" gives h = 0 and a = 8: twelve-hour, no leading zero, designator after the time.
    // "HH:mm:ss" has no a, so it is 24-hour with a leading zero.
    const int h = letterAt(timeFmt, QLatin1Char('h'));
    const int a = letterAt(timeFmt, QLatin1Char('a'));
    s.twelveHour = a >= 0 && h >= 0 && timeFmt.at(h) == QLatin1Char('h');
    s.hourLeadingZero = h >= 0 && h + 1 < timeFmt.size() && timeFmt.at(h + 1) == timeFmt.at(h);
    s.designatorBefore = s.twelveHour && a < h;
    s.timeSeparator = QLatin1Char(':');
    if (h >= 0) {
        int after = h;
        while (after < timeFmt.size() && timeFmt.at(after).toLower() == QLatin1Char('h'))
            ++after;
        // Only a plain mark right after the hour is a separator; words ("h", "時") are not.
        if (after < timeFmt.size()) {
            // The hour letters are passed, so "HH.mm.ss" yields "." here; when the test fails, the
            // ":" set above stays.
            const QChar c = timeFmt.at(after);
            if (!c.isLetterOrNumber() && !c.isSpace() && !isQuote(c)) s.timeSeparator = c;
        }
    }
    s.amDesignator = loc.amText();
    s.pmDesignator = loc.pmText();
    if (a >= 0) {
        // "AP"/"A" upper case, "ap"/"a" lower case, mixed the locale's own.
        const bool upper = timeFmt.at(a) == QLatin1Char('A');
        const bool pair = a + 1 < timeFmt.size() && timeFmt.at(a + 1).toLower() == QLatin1Char('p');
        // For "AP" both sides are true and for "ap" both false, so neither is mixed; "Ap" gives
        // false against true. A lone "A" or "a" does not count as mixed.
        const bool mixed = pair && (timeFmt.at(a + 1) == QLatin1Char('P')) != upper;
        if (!mixed) {
            s.amDesignator = upper ? s.amDesignator.toUpper() : s.amDesignator.toLower();
            s.pmDesignator = upper ? s.pmDesignator.toUpper() : s.pmDesignator.toLower();
        }
    }

    // Short date: its separator, and the format with that separator written as "/".
    const QString dateFmt = loc.dateFormat(QLocale::ShortFormat);
    s.dateSeparator = firstSeparator(dateFmt, 0, QLatin1Char('/'));
    QString converted;
    bool quoted = false;
    for (QChar c : dateFmt) {
        if (isQuote(c)) quoted = !quoted;
        // With "." as separator "dd.MM.yyyy" becomes "dd/MM/yyyy"; a "/" that is not the separator
        // is quoted, or shortDateText() would replace it with the separator.
        if (!quoted && c == s.dateSeparator)
            converted += QLatin1Char('/');
        else if (!quoted && c == QLatin1Char('/'))
            converted += QStringLiteral("'/'");
        else
            converted += c;
    }
    s.shortDateFormat = converted;
    return s;
}

LocaleSettings systemLocaleSettings()
{
    return localeSettingsOf(QLocale::system());
}
