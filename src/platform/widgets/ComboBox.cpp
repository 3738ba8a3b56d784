#include "platform/widgets/ComboBox.h"

#include "platform/widgets/PaletteRole.h"
#include <QAbstractItemView>
#include <QCollator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <limits>

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // The field holds an item whole, however long (the line edit it was just given would not).
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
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
