#pragma once
#include "platform/paint/Color.h"

#include <QCalendarWidget>
#include <QDate>

// TMonthCalendar with its colours; a right click returns to the present date, a double-click
// on a day raises OnDblClick with that day selected.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);
    struct Colors {
        TColor background = clWindow, text = clBlack, titleBackground = clInfoBk,
               titleText = clBlack, monthBackground = clWindow, trailingText = clGray;
    };
    void setColors(const Colors& c);
    const Colors& colors() const { return m_colors; }
    void setMonthBackColor(TColor c);
    // Stored only: the days are drawn in the calendar's text colour, as the system control does.
    void setFontColor(TColor c) { m_fontColor = c; }
    TColor fontColor() const { return m_fontColor; }
    // The present date, where a right click returns; also selects it.
    void setToday(const QDate& today);
    QDate today() const;

signals:
    void OnDblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void applyColors();
    // Short day names where they fit their columns, else single letters.
    void fitDayNames();
    Colors m_colors;
    TColor m_fontColor = clWindowText;
    QDate m_today;
};
