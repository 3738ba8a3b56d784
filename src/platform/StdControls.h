#pragma once
// Stand-ins for the class library's standard controls the window's tables use.
#include "platform/Color.h"

#include <QByteArray>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

// TShape: a rectangle with a pen and a brush; a hatched brush lets the parent show between
// its lines. Paints over its parent like a windowless control and takes no mouse input.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setPen(TColor color, int width);
    void setPenColor(TColor color);
    TColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    // Qt::SolidPattern, Qt::HorPattern, ...
    void setBrush(TColor color, Qt::BrushStyle style = Qt::SolidPattern);
    void setBrushColor(TColor color);
    TColor brushColor() const { return m_brushColor; }
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_penColor = clBlack;
    int m_penWidth = 1;
    TColor m_brushColor = clWhite;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
};

// TLabel: a caption, sized to it when AutoSize, transparent when asked.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setFontColor(TColor c);
    void setTransparent(bool on);
    void setAutoSize(bool on);
    // The label's own hint, switched on and off without losing its text.
    void setHintText(const QString& hint);
    void setShowHint(bool on);
    bool showHint() const { return m_showHint; }

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseMove();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void fitToCaption();
    bool m_autoSize = true;
    bool m_showHint = true;
    bool m_pressed = false;
    QString m_hint;
};

// TEdit: one line of code-page text; a character the code page cannot hold becomes '?'.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    QByteArray bytes() const;
    void setColor(TColor c);
    void setPasswordChar(bool on);
};

// TRadioButton and TCheckBox with their caption drawn left of the box.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    void setColor(TColor c);
    // Selecting by code runs the click handler only when the button was not selected before.
    void setChecked(bool on);

signals:
    void OnClick();
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    void setColor(TColor c);
};

// TComboBox: an editable drop-down; Sorted keeps its items in the locale's case-insensitive
// order. OnClick is raised for every change of the selection the user makes, after the
// selected item has been put into the text field.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void setSorted(bool on);
    bool sorted() const { return m_sorted; }
    // Adds at the sorted place when Sorted, else at the end; returns its index.
    int addItemSorted(const QString& item);
    QStringList items() const;
    void setColor(TColor c);
    void setDropDownCount(int rows) { setMaxVisibleItems(rows); }

signals:
    void OnClick();

private:
    bool m_sorted = false;
};

// TUpDown: two arrows without a text field; Click is raised for either arrow.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    void setRange(int min, int max);
    void setPosition(int position);
    int position() const { return m_position; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    void setWrap(bool on) { m_wrap = on; }

signals:
    void Click(bool up);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int m_min = 0, m_max = 100, m_position = 0;
    bool m_wrap = false;
};

// TMonthCalendar with its colours; a right click returns to today.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);
    struct Colors {
        TColor background = clWindow, text = clBlack, titleBackground = clInfoBk, titleText = clBlack,
               monthBackground = clWindow, trailingText = clGray;
    };
    void setColors(const Colors& c);
    const Colors& colors() const { return m_colors; }
    void setMonthBackColor(TColor c);
    void setFontColor(TColor c);
    void setToday(const QDate& today);

signals:
    void OnDblClick();

private:
    void applyColors();
    Colors m_colors;
    QDate m_today;
};
