/*
 * Pairs a tab bar with a stack of sheets whose indices match because addPage appends to both. A
 * change of tab reaches the handler connected in the constructor, which shows the sheet of the
 * same index and then calls OnChange. Code that changes tabs itself sets m_programChange around
 * the change to keep OnChange quiet. With owner drawing on, the tab bar paints as usual and then
 * passes its tabs to OnDrawTab.
 */
#include "platform/PageControl.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QTabBar>

class PageTabBar : public QTabBar {
public:
    explicit PageTabBar(PageControl* owner)
        : QTabBar(owner)
        , m_owner(owner)
    {
        setDrawBase(false);
        setExpanding(false);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QTabBar::paintEvent(e);
        if (!m_owner->m_ownerDraw || !m_owner->OnDrawTab)
            return;
        for (int i = 0; i < count(); ++i) {
            // A new painter for each tab keeps a pen, font or clip set by one OnDrawTab call from
            // carrying over to the next.
            QPainter p(this);
            p.setFont(m_owner->font());
            p.setBrush(palette().brush(QPalette::Button));
            m_owner->OnDrawTab(p, i, tabRect(i), i == currentIndex());
        }
    }

private:
    PageControl* m_owner;
};

PageControl::PageControl(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new PageTabBar(this))
    , m_stack(new QStackedWidget(this))
{
    m_stack->setFrameShape(QFrame::Panel);
    m_stack->setFrameShadow(QFrame::Raised);
    m_stack->setLineWidth(Border);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // Qt reports -1 when no tab is current.
        if (index < 0)
            return;
        m_stack->setCurrentIndex(index);
        if (!m_programChange && OnChange)
            OnChange();
    });
}

QWidget* PageControl::addPage(const QString& objectName, const QString& caption)
{
    auto* sheet = new QWidget;
    sheet->setObjectName(objectName);
    sheet->setAutoFillBackground(true);
    // The first tab added becomes current and fires currentChanged, so the flag must be up before
    // addTab. The sheet goes into the stack first, so the handler finds it at that index.
    m_programChange = true;
    m_stack->addWidget(sheet);
    m_tabs->addTab(caption);
    m_programChange = false;
    return sheet;
}

int PageControl::pageCount() const { return m_stack->count(); }
QWidget* PageControl::page(int index) const { return m_stack->widget(index); }
QString PageControl::caption(int index) const { return m_tabs->tabText(index); }
int PageControl::pageIndex() const { return m_stack->currentIndex(); }

void PageControl::setPageIndex(int index)
{
    m_programChange = true;
    m_tabs->setCurrentIndex(index);
    m_stack->setCurrentIndex(index);
    m_programChange = false;
}

void PageControl::setOwnerDraw(bool on)
{
    m_ownerDraw = on;
    m_tabs->update();
}

void PageControl::setPageColor(int index, const QColor& c)
{
    QWidget* sheet = page(index);
    QPalette pal = sheet->palette();
    // Window is the role that shows, because addPage turned on autoFillBackground for the sheet.
    // The index must name an existing page.
    pal.setColor(QPalette::Window, c);
    sheet->setPalette(pal);
}

QWidget* PageControl::tabBar() const { return m_tabs; }

void PageControl::resizeEvent(QResizeEvent*)
{
    m_tabs->setGeometry(0, 0, width(), TabRowHeight);
    m_stack->setGeometry(0, TabRowHeight, width(), height() - TabRowHeight);
    m_stack->setContentsMargins(0, 0, 0, 0);
}
