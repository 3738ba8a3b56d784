/*
 * Adapts Qt widgets to setters that take TColor values and to signals raised by the user's
 * actions. The palette-based setters copy the current palette, replace a single role and set it
 * back, so the other roles keep their colours. Shape and UpDown paint themselves from stored
 * fields, while Label's mouse handlers raise their signals and then pass the event on to QLabel.
 */
#include "platform/StdControls.h"

#include "platform/AnsiText.h"

#include <QMouseEvent>
#include <QPainter>

Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setPen(TColor color, int width)
{
    m_penColor = color;
    m_penWidth = width;
    update();
}
void Shape::setPenColor(TColor color) { setPen(color, m_penWidth); }

void Shape::setBrush(TColor color, Qt::BrushStyle style)
{
    m_brushColor = color;
    m_brushStyle = style;
    update();
}
void Shape::setBrushColor(TColor color) { setBrush(color, m_brushStyle); }

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(QBrush(toQColor(m_brushColor), m_brushStyle));
    p.setPen(Qt::NoPen);
    const int w = m_penWidth;
    // The pen colour fills the whole rectangle and the brush then covers the inside, so a solid
    // brush leaves a border w wide. With a pen of 2, a 100 by 50 shape has a 96 by 46 inside.
    if (w > 0)
        p.fillRect(rect(), toQColor(m_penColor));
    p.fillRect(rect().adjusted(w, w, -w, -w), QBrush(toQColor(m_brushColor), m_brushStyle));
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fitToCaption();
}

void Label::setFontColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    setPalette(pal);
}

void Label::setTransparent(bool on) { setAutoFillBackground(!on); }

// Turning it on fits the label at once; turning it off leaves the present size.
void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToCaption();
}

void Label::setHintText(const QString& hint)
{
    m_hint = hint;
    // Goes through setShowHint so that the new text reaches the tooltip when hints are on and
    // stays hidden when they are off.
    setShowHint(m_showHint);
}

void Label::setShowHint(bool on)
{
    m_showHint = on;
    // Line breaks are changed in a copy, so m_hint keeps the text as it was given.
    QString shown = m_hint;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setToolTip(on ? shown : QString());
}

void Label::fitToCaption()
{
    if (m_autoSize)
        resize(sizeHint());
}

void Label::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press on the label and a release inside it; dragging off before the
    // release cancels it.
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit OnClick();
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit OnDblClick();
    // QWidget's default handler calls mousePressEvent, which sets m_pressed again. The second
    // release therefore raises OnClick too, and a double click gives OnClick, OnDblClick, OnClick.
    QLabel::mouseDoubleClickEvent(e);
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    emit OnMouseMove();
    QLabel::mouseMoveEvent(e);
}

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
}

QByteArray Edit::bytes() const { return Ansi::fromUnicode(text()); }

void Edit::setColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

void Edit::setPasswordChar(bool on) { setEchoMode(on ? Password : Normal); }

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    setLayoutDirection(Qt::RightToLeft);
    // toggled also fires on the button that loses the selection, hence the test of on. It stays
    // silent when the state does not change, so selecting a selected button raises nothing.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            emit OnClick();
    });
}

void RadioButton::setColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c));
    setPalette(pal);
    // Without this the button would not paint its Window colour, and the palette change would not
    // show.
    setAutoFillBackground(true);
}

void RadioButton::setChecked(bool on) { QRadioButton::setChecked(on); }

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setLayoutDirection(Qt::RightToLeft);
}

void CheckBox::setColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(c));
    setPalette(pal);
    setAutoFillBackground(true);
}

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Pressing Return on typed text must not add it to the list.
    setInsertPolicy(NoInsert);
    // activated comes from the user's choice and not from setCurrentIndex, so code can move the
    // selection without raising OnClick.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { emit OnClick(); });
}

// Items already in the list are not reordered; set this before adding, because addItemSorted
// relies on the existing order.
void ComboBox::setSorted(bool on) { m_sorted = on; }

int ComboBox::addItemSorted(const QString& item)
{
    int at = count();
    if (m_sorted) {
        at = 0;
        // Passes the items that sort before or equal to the new one, so equal items keep their
        // order of arrival. Adding "b" to "a", "B", "c" gives index 2.
        while (at < count() && QString::localeAwareCompare(itemText(at).toLower(), item.toLower()) <= 0)
            ++at;
    }
    // Inserting into an empty combo box makes the new item current and puts it in the text field,
    // so the user's text is saved and put back.
    const QString shown = currentText();
    insertItem(at, item);
    setEditText(shown);
    return at;
}

QStringList ComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComboBox::setColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
{
}

// Neither this nor setPosition clamps the position; the range is applied at the next press.
void UpDown::setRange(int min, int max)
{
    m_min = min;
    m_max = max;
}

void UpDown::setPosition(int position)
{
    m_position = position;
    update();
}

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().color(QPalette::Dark));
    // drawRect covers one pixel more than the rectangle's width and height, hence the extra -1. At
    // height 20 the two boxes take rows 0 to 9 and 10 to 19.
    p.drawRect(rect().adjusted(0, 0, -1, -height() / 2 - 1));
    p.drawRect(rect().adjusted(0, height() / 2, -1, -1));
}

void UpDown::mousePressEvent(QMouseEvent* e)
{
    const bool up = e->position().y() < height() / 2;
    int next = m_position + (up ? 1 : -1);
    // With a range of 0 to 100, up at 100 gives 0 when wrapping and stays at 100 otherwise.
    if (next > m_max)
        next = m_wrap ? m_min : m_max;
    if (next < m_min)
        next = m_wrap ? m_max : m_min;
    m_position = next;
    update();
    // Raised after m_position is set, so a handler reads the new value. It is raised even when the
    // position stayed at a limit.
    emit Click(up);
}

MonthCalendar::MonthCalendar(QWidget* parent)
    : QCalendarWidget(parent)
{
    setGridVisible(false);
    setVerticalHeaderFormat(NoVerticalHeader);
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

void MonthCalendar::setFontColor(TColor) { }

void MonthCalendar::setToday(const QDate& today)
{
    m_today = today;
    // Selecting the date also turns the calendar to its month.
    setSelectedDate(today);
}

void MonthCalendar::applyColors()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(m_colors.monthBackground));
    pal.setColor(QPalette::Window, toQColor(m_colors.background));
    setPalette(pal);
}
