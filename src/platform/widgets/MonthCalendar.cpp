#include "platform/widgets/MonthCalendar.h"

#include "platform/widgets/PaletteRole.h"
#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QToolTip>

MonthCalendar::MonthCalendar(QWidget* parent)
    : QCalendarWidget(parent)
{
    setGridVisible(false);
    setVerticalHeaderFormat(NoVerticalHeader);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    applyColors();
}

void MonthCalendar::setColors(const Colors& c)
{
    m_colors = c;
    applyColors();
}

void MonthCalendar::setMonthBackColor(TColor c)
{
    m_colors.monthBackground = c;
    applyColors();
}

void MonthCalendar::setToday(const QDate& today)
{
    m_today = today;
    setSelectedDate(today);
}

QDate MonthCalendar::today() const
{
    return m_today.isValid() ? m_today : QDate::currentDate();
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ContextMenu)
        return true; // the right click is the way back to today, not a menu
    if (e->type() == QEvent::ToolTip && watched != this) {
        // The calendar's hint over every part of it: the inner parts have none of their own
        // (the day grid would ask its items).
        if (!toolTip().isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), toolTip(), this);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) {
            setSelectedDate(today());
            return true;
        }
        auto* days = findChild<QAbstractItemView*>();
        if (e->type() == QEvent::MouseButtonDblClick && m->button() == Qt::LeftButton && days
            && watched == days->viewport()) {
            // The first click of the pair has selected the day under the pointer.
            const QModelIndex cell = days->indexAt(m->position().toPoint());
            if (cell.isValid() && days->selectionModel()->isSelected(cell)) {
                emit OnDblClick();
                return true;
            }
        }
    }
    return QCalendarWidget::eventFilter(watched, e);
}

void MonthCalendar::resizeEvent(QResizeEvent* e)
{
    QCalendarWidget::resizeEvent(e);
    fitDayNames();
}

void MonthCalendar::changeEvent(QEvent* e)
{
    QCalendarWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitDayNames();
}

void MonthCalendar::fitDayNames()
{
    const QFontMetrics fm(font());
    int widest = 0;
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        widest = std::max(widest, fm.horizontalAdvance(locale().dayName(d, QLocale::ShortFormat)));
    const HorizontalHeaderFormat wanted
        = widest + 6 <= width() / 7 ? ShortDayNames : SingleLetterDayNames;
    if (horizontalHeaderFormat() != wanted) setHorizontalHeaderFormat(wanted);
}

void MonthCalendar::applyColors()
{
    const QColor text = toQColor(m_colors.text);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(m_colors.background));
    pal.setColor(QPalette::Base, toQColor(m_colors.monthBackground));
    pal.setColor(QPalette::AlternateBase, toQColor(m_colors.monthBackground));
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::WindowText, text);
    // The calendar draws the days of the months before and after in the disabled text colour.
    pal.setColor(QPalette::Disabled, QPalette::Text, toQColor(m_colors.trailingText));
    // The title bar and the selected day are drawn in the highlight colours.
    pal.setColor(QPalette::Highlight, toQColor(m_colors.titleBackground));
    pal.setColor(QPalette::HighlightedText, toQColor(m_colors.titleText));
    setPalette(pal);

    QTextCharFormat days;
    days.setForeground(text);
    for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
        setWeekdayTextFormat(Qt::DayOfWeek(d), days);
    QTextCharFormat header = days;
    header.setBackground(toQColor(m_colors.monthBackground));
    setHeaderTextFormat(header);
}
