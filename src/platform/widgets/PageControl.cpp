#include "platform/widgets/PageControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Room in a tab for an owner-drawn caption: it starts 5 pixels in, and italic glyphs
// lean a little past their advance.
constexpr int CaptionLeft = 5;
constexpr int CaptionRight = 9;

} // namespace

// A sheet paints its own brush only, so a new colour never reaches its children's palettes.
class PageSheet : public QWidget {
public:
    explicit PageSheet(QWidget* parent)
        : QWidget(parent)
    {
    }

    QColor color() const { return m_color.isValid() ? m_color : palette().color(QPalette::Window); }
    // The tab drawing sets it on every paint of the tab row: repaint only for a new colour.
    void setColor(const QColor& c)
    {
        if (c == m_color) return;
        m_color = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), color());
    }

private:
    QColor m_color;
};

class PageTabBar : public QTabBar {
public:
    explicit PageTabBar(PageControl* owner)
        : QTabBar(owner)
        , m_owner(owner)
    {
        setDrawBase(false);
        setExpanding(false);
        // All five tabs stay in sight: they are sized to fit, never elided or scrolled.
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        // A click gives the tab row the focus, so the arrow keys switch pages from there.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize s = QTabBar::tabSizeHint(index);
        const QFontMetrics fm(m_owner->font());
        const QString text = tabText(index);
        const int textWidth
            = std::max(fm.horizontalAdvance(text), fm.boundingRect(text).right() + 1);
        s.setWidth(std::max(s.width(), CaptionLeft + textWidth + CaptionRight));
        s.setHeight(PageControl::TabRowHeight);
        return s;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent* e) override
    {
        if (!m_owner->m_ownerDraw) {
            QTabBar::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        const int current = currentIndex();
        // The tab shapes are the platform's; the selected one last, as it overlaps its
        // neighbours. The captions are the handler's.
        auto drawShape = [&](int i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            opt.text.clear();
            opt.icon = QIcon();
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
        };
        for (int i = 0; i < count(); ++i)
            if (i != current) drawShape(i);
        if (current >= 0) drawShape(current);

        const auto draw = m_owner->OnDrawTab; // the handler may replace itself
        if (!draw) return;
        const QPalette& pal = m_owner->palette();
        for (int i = 0; i < count(); ++i) {
            p.save();
            p.setFont(m_owner->font());
            p.setBrush(pal.brush(QPalette::Button));
            p.setBackground(pal.brush(QPalette::Button));
            p.setPen(pal.color(QPalette::WindowText));
            draw(p, i, tabRect(i), i == current);
            p.restore();
        }
    }

    // A tab control changes pages by click and keyboard only.
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }

private:
    PageControl* m_owner;
};

PageControl::PageControl(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new PageTabBar(this))
{
    connect(m_tabs, &QTabBar::currentChanged, this, &PageControl::tabChanged);
    layoutChildren();
}

QWidget* PageControl::addPage(const QString& objectName, const QString& caption)
{
    auto* sheet = new PageSheet(this);
    sheet->setObjectName(objectName);
    sheet->setGeometry(sheetRect());
    sheet->hide();
    m_sheets.append(sheet);
    QScopedValueRollback programChange(m_programChange, true);
    m_tabs->addTab(caption); // the first tab becomes current and shows its sheet
    return sheet;
}

int PageControl::pageCount() const
{
    return int(m_sheets.size());
}
QWidget* PageControl::page(int index) const
{
    return m_sheets.value(index, nullptr);
}
QString PageControl::caption(int index) const
{
    return m_tabs->tabText(index);
}
int PageControl::pageIndex() const
{
    return m_tabs->currentIndex();
}

void PageControl::setPageIndex(int index)
{
    if (index < 0 || index >= pageCount()) return;
    QScopedValueRollback programChange(m_programChange, true);
    m_tabs->setCurrentIndex(index);
}

void PageControl::setOwnerDraw(bool on)
{
    m_ownerDraw = on;
    m_tabs->update();
}

void PageControl::setPageColor(int index, const QColor& c)
{
    if (PageSheet* sheet = m_sheets.value(index, nullptr)) sheet->setColor(c);
}

QColor PageControl::pageColor(int index) const
{
    const PageSheet* sheet = m_sheets.value(index, nullptr);
    return sheet ? sheet->color() : QColor();
}

QRect PageControl::sheetRect() const
{
    return QRect(Border, TabRowHeight + Border, std::max(0, width() - 2 * Border),
        std::max(0, height() - TabRowHeight - 2 * Border));
}

QWidget* PageControl::tabBar() const
{
    return m_tabs;
}

void PageControl::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

void PageControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The band beside the tabs shows the parent's colour, as the system's tab control does.
    p.fillRect(QRect(0, 0, width(), TabRowHeight), palette().window());
    p.fillRect(QRect(0, TabRowHeight, width(), height() - TabRowHeight), palette().button());
    // The sheet area's raised edge, two pixels; the other two of Border are the face.
    const QRect area(0, TabRowHeight, width(), height() - TabRowHeight);
    if (area.width() > 0 && area.height() > 0) qDrawWinPanel(&p, area, palette(), false);
}

void PageControl::keyPressEvent(QKeyEvent* e)
{
    // Ctrl+Tab and Ctrl+Shift+Tab reach here from the tab row or any control on a sheet
    // that does not use them itself.
    const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (tab && (mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier))
        && pageCount() > 1) {
        const bool back = e->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier);
        const int n = pageCount();
        selectByUser((pageIndex() + (back ? n - 1 : 1)) % n);
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PageControl::layoutChildren()
{
    m_tabs->setGeometry(0, 0, width(), TabRowHeight);
    const QRect r = sheetRect();
    for (PageSheet* sheet : m_sheets)
        sheet->setGeometry(r);
}

void PageControl::showSheet(int index)
{
    PageSheet* next = m_sheets.value(index, nullptr);
    PageSheet* prev = m_sheets.value(m_shown, nullptr);
    m_shown = index;
    if (next == prev) return;
    // Focus leaving with its sheet goes to the tab row, not into the incoming sheet: the
    // handler decides what the new page focuses.
    QWidget* focus = window()->focusWidget();
    if (prev && focus && prev->isAncestorOf(focus)) m_tabs->setFocus(Qt::OtherFocusReason);
    if (next) next->show();
    if (prev) prev->hide();
}

void PageControl::tabChanged(int index)
{
    if (index < 0) return;
    showSheet(index);
    if (m_programChange || !OnChange) return;
    const auto handler = OnChange; // the handler may replace itself
    handler();
}

void PageControl::selectByUser(int index)
{
    // No change, no event; QTabBar signals only a real change.
    m_tabs->setCurrentIndex(index);
}
