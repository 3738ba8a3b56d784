#include "platform/widgets/StdControls.h"

#include "platform/system/AnsiText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCharFormat>
#include <QTimer>
#include <QValidator>
#include <algorithm>

namespace {

void setRole(QWidget* w, QPalette::ColorRole role, TColor c)
{
    QPalette pal = w->palette();
    pal.setColor(role, toQColor(c));
    w->setPalette(pal);
}

// What enters the field the way a single-line ANSI edit control takes it: text put in (typed,
// pasted, dropped) ends at its first line break, so a password or phrase pasted with its line
// end is taken without it; what the code page cannot hold becomes '?' (a surrogate pair is one
// character, so one '?'). Every change of the field passes here, so the last text is known.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        cutAtLineBreak(input, pos);
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (Ansi::byteOf(input.at(i)) >= 0) continue;
            qsizetype n = 1;
            if (input.at(i).isHighSurrogate() && i + 1 < input.size()
                && input.at(i + 1).isLowSurrogate())
                n = 2;
            input.replace(i, n, QLatin1Char('?'));
            if (n == 2 && pos > i + 1) --pos;
        }
        m_last = input;
        return Acceptable;
    }

private:
    void cutAtLineBreak(QString& input, int& pos) const
    {
        const qsizetype shorter = std::min(input.size(), m_last.size());
        qsizetype head = 0;
        while (head < shorter && input.at(head) == m_last.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head
            && input.at(input.size() - 1 - tail) == m_last.at(m_last.size() - 1 - tail))
            ++tail;
        const qsizetype end = input.size() - tail; // what came in is [head, end)
        for (qsizetype i = head; i < end; ++i) {
            if (input.at(i) == QLatin1Char('\r') || input.at(i) == QLatin1Char('\n')) {
                input.remove(i, end - i);
                pos = int(i);
                return;
            }
        }
    }
    mutable QString m_last;
};

// One '*' per character and no moment of the typed character showing, for a password field
// whose application style would show something else.
class StarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Radio and check boxes with the caption left of the box and the box at the right edge, as
// the system draws a button with its "left text" option; the whole control takes the click.
void paintLeftText(QAbstractButton* b, const QStyleOptionButton& opt, bool radio)
{
    QStylePainter p(b);
    QStyle* st = b->style();
    const int iw = st->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, b);
    const int ih = st->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &opt, b);
    const int gap = st->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &opt, b);

    QStyleOptionButton box = opt;
    box.rect = QRect(b->width() - iw, (b->height() - ih) / 2, iw, ih);
    p.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, box);

    const QRect textArea(0, 0, std::max(0, b->width() - iw - gap), b->height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    p.drawItemText(textArea, flags, opt.palette, b->isEnabled(), b->text(), QPalette::WindowText);
    if (b->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(b);
        focus.rect = p.fontMetrics().boundingRect(textArea, flags, b->text()).adjusted(-1, 0, 1, 0)
            & b->rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

// ---- Shape ----

Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setPen(TColor color, int width)
{
    m_penColor = color;
    m_penWidth = std::max(0, width);
    update();
}
void Shape::setPenColor(TColor color)
{
    setPen(color, m_penWidth);
}

void Shape::setBrush(TColor color, Qt::BrushStyle style)
{
    m_brushColor = color;
    m_brushStyle = style;
    update();
}
void Shape::setBrushColor(TColor color)
{
    setBrush(color, m_brushStyle);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const int w = std::min(m_penWidth, (std::min(r.width(), r.height()) + 1) / 2);
    const QRect inner = r.adjusted(w, w, -w, -w);
    // Fills only: the band and the inside never overlap, so a hatched inside stays open.
    if (m_brushStyle != Qt::NoBrush && inner.isValid())
        p.fillRect(inner, QBrush(toQColor(m_brushColor), m_brushStyle));
    if (w > 0) {
        const QColor pen = toQColor(m_penColor);
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), pen);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), pen);
        p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), pen);
        p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), pen);
    }
}

// ---- Label ----

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true); // OnMouseMove without a button held
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fitToCaption();
}

void Label::setFontColor(TColor c)
{
    m_fontColor = c;
    setRole(this, QPalette::WindowText, c);
}

void Label::setColor(TColor c)
{
    setRole(this, QPalette::Window, c);
}

void Label::setTransparent(bool on)
{
    setAutoFillBackground(!on);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToCaption();
}

void Label::setHintText(const QString& hint)
{
    m_hint = hint;
    setShowHint(m_showHint);
}

void Label::setShowHint(bool on)
{
    m_showHint = on;
    QString shown = m_hint;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setToolTip(on ? shown : QString());
}

bool Label::event(QEvent* e)
{
    // A label whose hint is off shows none, not even its parent's.
    if (e->type() == QEvent::ToolTip && !m_showHint) {
        e->accept();
        return true;
    }
    return QLabel::event(e);
}

void Label::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitToCaption();
}

void Label::fitToCaption()
{
    if (m_autoSize) resize(sizeHint());
}

void Label::paintEvent(QPaintEvent* e)
{
    if (isEnabled()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    p.setFont(font());
    p.setPen(toQColor(clBtnHighlight));
    p.drawText(area.translated(1, 1), flags, text());
    p.setPen(toQColor(clBtnShadow));
    p.drawText(area, flags, text());
}

void Label::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit OnClick();
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Not passed on: the base would take it for a second press and so a second click.
    if (e->button() == Qt::LeftButton) emit OnDblClick();
    e->accept();
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    emit OnMouseMove();
    QLabel::mouseMoveEvent(e);
}

// ---- Edit ----

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new AnsiValidator(this));
}

QByteArray Edit::bytes() const
{
    return Ansi::fromUnicode(text());
}

void Edit::setColor(TColor c)
{
    setRole(this, QPalette::Base, c);
}

void Edit::setFontColor(TColor c)
{
    setRole(this, QPalette::Text, c);
}

void Edit::setPasswordChar(bool on)
{
    setEchoMode(on ? Password : Normal);
    if (on && style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this) != '*') {
        auto* own = new StarStyle(QStyleFactory::create(QApplication::style()->name()));
        own->setParent(this);
        setStyle(own);
    }
}

// ---- RadioButton, CheckBox ----

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    // Also a selection by code: toggled(true) comes only from a change.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) emit OnClick();
    });
}

void RadioButton::setColor(TColor c)
{
    setRole(this, QPalette::Window, c);
    setBackgroundRole(QPalette::Window); // buttons fill with their button role otherwise
    setAutoFillBackground(true);
}

void RadioButton::setFontColor(TColor c)
{
    setRole(this, QPalette::WindowText, c);
}

void RadioButton::setChecked(bool on)
{
    if (on || !isChecked() || !autoExclusive()) {
        QRadioButton::setChecked(on);
        return;
    }
    // The selected button of an exclusive group refuses to clear itself.
    setAutoExclusive(false);
    QRadioButton::setChecked(false);
    setAutoExclusive(true);
}

bool RadioButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void RadioButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    paintLeftText(this, opt, true);
}

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
}

void CheckBox::setColor(TColor c)
{
    setRole(this, QPalette::Window, c);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void CheckBox::setFontColor(TColor c)
{
    setRole(this, QPalette::WindowText, c);
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    paintLeftText(this, opt, false);
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Typed text is the user's own: no completion from the items.
    setCompleter(nullptr);

    // Connected after the combo box's own handlers, so these run last.
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { keepFieldBefore(); });
    connect(m, &QAbstractItemModel::rowsInserted, this, [this] { keepFieldAfter(false); });
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this,
        [this](const QModelIndex&, int first, int last) {
            keepFieldBefore();
            m_keptRowRemoved = m_keptRow >= first && m_keptRow <= last;
        });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { keepFieldAfter(true); });

    connect(this, qOverload<int>(&QComboBox::activated), this, &ComboBox::onActivated);
}

int ComboBox::compareItems(const QString& a, const QString& b)
{
    static const QCollator collator = [] {
        QCollator c { QLocale() };
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

void ComboBox::setSorted(bool on)
{
    m_sorted = on;
    if (!on || count() < 2) return;
    QList<int> order(count());
    for (int i = 0; i < count(); ++i)
        order[i] = i;
    const QStringList texts = items();
    std::stable_sort(order.begin(), order.end(),
        [&texts](int a, int b) { return compareItems(texts.at(a), texts.at(b)) < 0; });
    if (std::is_sorted(order.begin(), order.end())) return;
    const QString field = currentText();
    const int selected = currentIndex();
    QStringList sortedTexts;
    int newSelected = -1;
    for (int i = 0; i < order.size(); ++i) {
        sortedTexts << texts.at(order.at(i));
        if (order.at(i) == selected) newSelected = i;
    }
    clear();
    addItems(sortedTexts);
    setCurrentIndex(newSelected);
    setEditText(field);
}

int ComboBox::addItemSorted(const QString& item)
{
    int at = count();
    if (m_sorted) {
        // After the items that compare equal; the items are in order, so search.
        int lo = 0, hi = count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (compareItems(itemText(mid), item) <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        at = lo;
    }
    insertItem(at, item);
    return at;
}

QStringList ComboBox::items() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComboBox::setColor(TColor c)
{
    setRole(this, QPalette::Base, c);
    setRole(view(), QPalette::Base, c); // the open list is a window of its own
}

void ComboBox::setFontColor(TColor c)
{
    setRole(this, QPalette::Text, c);
    setRole(view(), QPalette::Text, c);
}

void ComboBox::keepFieldBefore()
{
    m_keptText = currentText();
    m_keptRow = currentIndex();
    m_keptRowRemoved = false;
}

void ComboBox::keepFieldAfter(bool removing)
{
    // The combo box selects the first item added to an empty list and moves the selection off
    // a removed item; the system control does neither, and never touches the text field.
    if (removing ? m_keptRowRemoved : m_keptRow < 0) {
        if (currentIndex() != -1) setCurrentIndex(-1);
    }
    if (currentText() != m_keptText) setEditText(m_keptText);
}

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    m_enterInList = false;
    // (Re)installed after the list's own handler, so these filters see its events first.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
}

void ComboBox::keyPressEvent(QKeyEvent* e)
{
    // Enter in the text field would select a matching item; here it does nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QComboBox::keyPressEvent(e);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == view() && e->type() == QEvent::ShortcutOverride) {
        // The list picks its item on Enter already when shortcuts are looked up.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_enterInList = true;
            m_rowBeforeEnter = currentIndex();
        }
    } else if (watched == view() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (k->modifiers() & Qt::AltModifier) break; // Alt+Up/Down closes the list
            moveInOpenList(k->key());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_enterInList = true;
            m_rowBeforeEnter = currentIndex();
            break;
        default:
            break;
        }
    } else if (watched == view()->viewport() && e->type() == QEvent::MouseButtonPress) {
        m_enterInList = false;
    }
    return QComboBox::eventFilter(watched, e);
}

void ComboBox::moveInOpenList(int key)
{
    const int n = count();
    if (n == 0) return;
    // From the highlighted item (the pointer moves it); the list's focus also makes a first
    // item current without highlighting it, which does not count.
    const QModelIndex highlighted = view()->currentIndex();
    const bool shown = highlighted.isValid() && view()->selectionModel()->isSelected(highlighted);
    const int from = shown ? highlighted.row() : currentIndex();
    const int page = std::max(1, maxVisibleItems() - 1);
    int row = from;
    switch (key) {
    case Qt::Key_Up:
        row = from < 0 ? 0 : std::max(0, from - 1);
        break;
    case Qt::Key_Down:
        row = std::min(n - 1, from + 1);
        break;
    case Qt::Key_PageUp:
        row = std::max(0, from - page);
        break;
    case Qt::Key_PageDown:
        row = std::min(n - 1, std::max(0, from + page));
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = n - 1;
        break;
    default:
        return;
    }
    const QModelIndex target = model()->index(row, modelColumn(), rootModelIndex());
    view()->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    if (row == currentIndex()) return;
    // As in the system's list: the item is selected and put into the field at once.
    setCurrentIndex(row);
    emit OnClick();
}

void ComboBox::onActivated(int index)
{
    if (m_enterInList) {
        m_enterInList = false;
        if (index == m_rowBeforeEnter) return; // the item the arrow keys had already chosen
    }
    emit OnClick();
}

// ---- UpDown ----

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , m_repeat(new QTimer(this))
{
    connect(m_repeat, &QTimer::timeout, this, [this] {
        m_repeat->setInterval(100);
        step();
    });
}

void UpDown::setRange(int min, int max)
{
    m_min = min;
    m_max = std::max(min, max);
    setPosition(m_position);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_min, m_max);
    update();
}

void UpDown::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const int half = height() / 2;
    const QRect halves[2]
        = { QRect(0, 0, width(), half), QRect(0, half, width(), height() - half) };
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = halves[i];
        opt.state |= (m_pressed == (i == 0 ? 1 : -1)) ? QStyle::State_Sunken : QStyle::State_Raised;
        p.drawPrimitive(QStyle::PE_PanelButtonCommand, opt);
        const int side = std::max(1, std::min(opt.rect.width(), opt.rect.height()) / 2);
        QStyleOption arrow = opt;
        arrow.rect = QRect(0, 0, side, side);
        arrow.rect.moveCenter(opt.rect.center());
        p.drawPrimitive(
            i == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, arrow);
    }
}

void UpDown::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    m_pressed = e->position().y() < height() / 2 ? 1 : -1;
    update();
    step();
    if (m_pressed != 0) // the handler may have taken the mouse away
        m_repeat->start(400);
}

void UpDown::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    m_repeat->stop();
    m_pressed = 0;
    update();
}

void UpDown::step()
{
    if (m_pressed == 0) {
        m_repeat->stop();
        return;
    }
    const bool up = m_pressed > 0;
    int next = m_position + (up ? 1 : -1);
    if (next > m_max) next = m_wrap ? m_min : m_max;
    if (next < m_min) next = m_wrap ? m_max : m_min;
    m_position = next;
    update();
    emit Click(up);
}

// ---- MonthCalendar ----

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
