// The date and time texts over given locale settings, and the system locale read into them.
#include "platform/system/DateTexts.h"

#include <QtTest>

namespace {

LocaleSettings twelveHour(bool leadingZero, bool before)
{
    LocaleSettings s = LocaleSettings::english24();
    s.twelveHour = true;
    s.hourLeadingZero = leadingZero;
    s.designatorBefore = before;
    return s;
}

LocaleSettings dotted()
{
    LocaleSettings s = LocaleSettings::english24();
    s.dateSeparator = QLatin1Char('.');
    s.timeSeparator = QLatin1Char('.');
    return s;
}

} // namespace

class TestDateTexts : public QObject {
    Q_OBJECT
private slots:
    void date_data();
    void date();
    void time_data();
    void time();
    void shortDate_data();
    void shortDate();
    void fromLocale_data();
    void fromLocale();
};

void TestDateTexts::date_data()
{
    QTest::addColumn<LocaleSettings>("settings");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the worked example")
        << LocaleSettings::english24() << QDate(2026, 12, 23) << "December/23/2026";
    QTest::newRow("two-digit day")
        << LocaleSettings::english24() << QDate(2024, 3, 5) << "March/05/2024";
    QTest::newRow("dot separator") << dotted() << QDate(2024, 3, 5) << "March.05.2024";
    QTest::newRow("four-digit year")
        << LocaleSettings::english24() << QDate(987, 1, 9) << "January/09/0987";
    LocaleSettings greek = LocaleSettings::english24();
    greek.longMonthNames[0] = QString::fromUtf8("Ιανουάριος");
    QTest::newRow("outside the code page")
        << greek << QDate(2026, 1, 2) << QString(10, QLatin1Char('?')) + "/02/2026";
    LocaleSettings german = LocaleSettings::english24();
    german.longMonthNames[2] = QString::fromUtf8("März");
    german.dateSeparator = QLatin1Char('-');
    QTest::newRow("inside the code page")
        << german << QDate(2026, 3, 2) << QString::fromUtf8("März-02-2026");
}

void TestDateTexts::date()
{
    QFETCH(LocaleSettings, settings);
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(dateText(date, settings), expected);
}

void TestDateTexts::time_data()
{
    QTest::addColumn<LocaleSettings>("settings");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");
    const LocaleSettings en24 = LocaleSettings::english24();
    QTest::newRow("the worked example") << en24 << QTime(20, 45, 8) << "20:45:08";
    QTest::newRow("24 h leading zero") << en24 << QTime(0, 7, 0) << "00:07:00";
    LocaleSettings noZero24 = en24;
    noZero24.hourLeadingZero = false;
    QTest::newRow("24 h no leading zero") << noZero24 << QTime(9, 5, 3) << "9:05:03";
    QTest::newRow("12 h designator after")
        << twelveHour(false, false) << QTime(14, 7, 45) << "2:07:45 PM";
    QTest::newRow("12 h designator before")
        << twelveHour(false, true) << QTime(14, 7, 45) << "PM 2:07:45";
    QTest::newRow("12 h leading zero")
        << twelveHour(true, false) << QTime(14, 7, 45) << "02:07:45 PM";
    QTest::newRow("12 h just after midnight")
        << twelveHour(false, false) << QTime(0, 7, 0) << "12:07:00 AM";
    QTest::newRow("12 h noon") << twelveHour(false, false) << QTime(12, 0, 1) << "12:00:01 PM";
    QTest::newRow("12 h morning") << twelveHour(false, false) << QTime(11, 59, 59) << "11:59:59 AM";
    QTest::newRow("dot separator") << dotted() << QTime(20, 45, 8) << "20.45.08";
    LocaleSettings korean = twelveHour(false, true);
    korean.pmDesignator = QString::fromUtf8("오후");
    QTest::newRow("designator outside the code page") << korean << QTime(14, 7, 45) << "?? 2:07:45";
    LocaleSettings noMark = twelveHour(false, false);
    noMark.pmDesignator.clear();
    QTest::newRow("empty designator, no stray space") << noMark << QTime(14, 7, 45) << "2:07:45";
}

void TestDateTexts::time()
{
    QFETCH(LocaleSettings, settings);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    QCOMPARE(timeText(time, settings), expected);
}

void TestDateTexts::shortDate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");
    // Wednesday 23 December 2026 and Tuesday 5 March 2024 below.
    QTest::newRow("default") << "M/d/yyyy" << QChar('/') << "12/23/2026";
    QTest::newRow("lower-case month letters") << "dd/mm/yy" << QChar('.') << "23.12.26";
    QTest::newRow("names") << "dddd d mmmm yyyy" << QChar('/') << "Wednesday 23 December 2026";
    QTest::newRow("short names") << "ddd, MMM d" << QChar('/') << "Wed, Dec 23";
    QTest::newRow("quoted literal") << "yyyy'/'MM/dd 'd'" << QChar('-') << "2026/12-23 d";
    QTest::newRow("trailing separator") << "yyyy/ MM/ dd/" << QChar('.') << "2026. 12. 23.";
}

void TestDateTexts::shortDate()
{
    QFETCH(QString, format);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    LocaleSettings s = LocaleSettings::english24();
    s.shortDateFormat = format;
    s.dateSeparator = separator;
    QCOMPARE(shortDateText(QDate(2026, 12, 23), s), expected);
    QCOMPARE(
        shortDateText(QDate(2024, 3, 5), LocaleSettings::english24()), QStringLiteral("3/5/2024"));
}

void TestDateTexts::fromLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date"); // dateText of 5 March 2024
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("time"); // timeText of 14:07:45
    QTest::addColumn<QString>("midnight"); // timeText of 00:07:00
    QTest::newRow("en_US") << "en_US"
                           << "March/05/2024"
                           << "3/5/24"
                           << "2:07:45 PM"
                           << "12:07:00 AM";
    QTest::newRow("en_GB") << "en_GB"
                           << "March/05/2024"
                           << "05/03/2024"
                           << "14:07:45"
                           << "00:07:00";
    QTest::newRow("de_DE") << "de_DE" << QString::fromUtf8("März.05.2024") << "05.03.24"
                           << "14:07:45"
                           << "00:07:00";
    QTest::newRow("cs_CZ") << "cs_CZ"
                           << "b?ezen.05.2024"
                           << "05.03.24"
                           << "14:07:45"
                           << "0:07:00";
    QTest::newRow("hu_HU") << "hu_HU" << QString::fromUtf8("március.05.2024") << "2024. 03. 05."
                           << "14:07:45"
                           << "0:07:00";
    QTest::newRow("ko_KR") << "ko_KR"
                           << "3?.05.2024"
                           << "24. 3. 5."
                           << "?? 2:07:45"
                           << "?? 12:07:00";
    QTest::newRow("fr_CA") << "fr_CA"
                           << "mars-05-2024"
                           << "2024-03-05"
                           << "14:07:45"
                           << "00:07:00";
}

void TestDateTexts::fromLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, shortDate);
    QFETCH(QString, time);
    QFETCH(QString, midnight);
    const LocaleSettings s = localeSettingsOf(QLocale(locale));
    QCOMPARE(dateText(QDate(2024, 3, 5), s), date);
    QCOMPARE(shortDateText(QDate(2024, 3, 5), s), shortDate);
    QCOMPARE(timeText(QTime(14, 7, 45), s), time);
    QCOMPARE(timeText(QTime(0, 7, 0), s), midnight);
    QCOMPARE(s.longMonthNames.size(), 12);
}

QTEST_GUILESS_MAIN(TestDateTexts)
#include "tst_datetexts.moc"
