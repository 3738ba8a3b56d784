#pragma once
// Stand-ins for the class library's standard controls the window's tables use.
#include "platform/paint/Color.h"

#include <QByteArray>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

class QTimer;

// TShape: a rectangle with a pen and a brush; a hatched brush lets the parent show between
// its lines. Paints over its parent like a windowless control and takes no mouse input.
// The pen lies inside the bounds: a pen of width w is the outer w pixels on every side and the
// brush fills what is inside it, so the shape never paints outside its place.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);
    void setPen(TColor color, int width);
    void setPenColor(TColor color);
    TColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    // Qt::SolidPattern, Qt::HorPattern, ... (Qt::NoBrush leaves the inside unpainted)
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

// TLabel: a caption, sized to it when AutoSize, transparent when asked. A disabled label
// draws its caption embossed in the button highlight and shadow colours.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setFontColor(TColor c);
    TColor fontColor() const { return m_fontColor; }
    void setTransparent(bool on);
    bool transparent() const { return !autoFillBackground(); }
    void setColor(TColor c);
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }
    // The label's own hint (lines joined by CR LF), switched on and off without losing it.
    void setHintText(const QString& hint);
    QString hintText() const { return m_hint; }
    void setShowHint(bool on);
    bool showHint() const { return m_showHint; }

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseMove();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void fitToCaption();
    bool m_autoSize = true;
    bool m_showHint = true;
    bool m_pressed = false;
    TColor m_fontColor = clWindowText;
    QString m_hint;
};

// TEdit: one line of code-page text; a character the code page cannot hold becomes '?' as
// soon as it is typed or pasted, and pasted text ends at its first line break, as the system's
// single-line edit takes it. MaxLength (setMaxLength) cuts typing and pasting alike.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    QByteArray bytes() const;
    void setColor(TColor c);
    void setFontColor(TColor c);
    // One '*' per character, whatever the application's style would show.
    void setPasswordChar(bool on);
    bool passwordChar() const { return echoMode() == Password; }
};

// TRadioButton and TCheckBox with their caption drawn left of the box.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    void setColor(TColor c);
    void setFontColor(TColor c);
    // Selecting, by the user or by code, raises OnClick only when the button was not selected
    // before; clearing raises nothing and works also on the one selected button of a group.
    void setChecked(bool on);

signals:
    void OnClick();

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    void setColor(TColor c);
    void setFontColor(TColor c);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
};

// TComboBox: an editable drop-down. Sorted keeps its items in the locale's case-insensitive
// order. OnClick is raised for every change of the selection the user makes (a click on an
// item of the open list, which is a choice even of the selected item; the arrow keys in the
// open list or on the closed box; the wheel), after the selected item has been put into the
// text field; typing raises nothing, Enter in the field included.
// As in the system control, adding or removing items never changes the text field, adding
// keeps the selected item, and removing the selected item leaves no selection.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void setSorted(bool on);
    bool sorted() const { return m_sorted; }
    // Adds at the sorted place when Sorted (after the items that compare equal), else at the
    // end; returns its index.
    int addItemSorted(const QString& item);
    QStringList items() const;
    void setColor(TColor c);
    void setFontColor(TColor c);
    void setDropDownCount(int rows) { setMaxVisibleItems(rows); }
    int dropDownCount() const { return maxVisibleItems(); }
    // Case-insensitive order of the user's locale, the order Sorted keeps.
    static int compareItems(const QString& a, const QString& b);
    void showPopup() override;

signals:
    void OnClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void keepFieldBefore();
    void keepFieldAfter(bool removing);
    void moveInOpenList(int key);
    void onActivated(int index);

    bool m_sorted = false;
    // Text field and selection kept across item insertions and removals.
    QString m_keptText;
    int m_keptRow = -1;
    bool m_keptRowRemoved = false;
    // Enter in the open list picks the highlighted item: a choice only when it changes it.
    bool m_enterInList = false;
    int m_rowBeforeEnter = -1;
};

// TUpDown: two arrows (up above down) without a text field. Position stays in its range
// (no wrap-around unless Wrap), and Click is raised for either arrow, also at the ends.
// Holding an arrow repeats it.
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
    bool wrap() const { return m_wrap; }

signals:
    void Click(bool up);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void step();
    int m_min = 0, m_max = 100, m_position = 0;
    bool m_wrap = false;
    int m_pressed = 0; // +1 up arrow held, -1 down arrow held
    QTimer* m_repeat = nullptr;
};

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
