#pragma once
// The class library's page control: a row of tabs over stacked sheets. Only the user's own
// tab selection raises OnChange; a page set by the program raises nothing.
#include "platform/Color.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;
class QStackedWidget;
class PageTabBar;

class PageControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int TabRowHeight = 31;
    static constexpr int Border = 4;

    explicit PageControl(QWidget* parent = nullptr);

    // A new sheet with its tab caption; its children are placed in its client coordinates.
    QWidget* addPage(const QString& objectName, const QString& caption);
    int pageCount() const;
    QWidget* page(int index) const;
    QString caption(int index) const;

    int pageIndex() const;
    // The program's own change: no OnChange.
    void setPageIndex(int index);

    void setOwnerDraw(bool on);
    bool ownerDraw() const { return m_ownerDraw; }
    // Background brush of a sheet.
    void setPageColor(int index, const QColor& c);

    // The user chose another page; it is already shown.
    std::function<void()> OnChange;
    // (painter prepared with the control's font and brush, tab index, tab rectangle, selected)
    std::function<void(QPainter&, int, const QRect&, bool)> OnDrawTab;

    QWidget* tabBar() const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    friend class PageTabBar;
    PageTabBar* m_tabs;
    QStackedWidget* m_stack;
    bool m_ownerDraw = false;
    bool m_programChange = false;
};
