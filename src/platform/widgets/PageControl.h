#pragma once
// The class library's page control: a row of tabs over stacked sheets. Only the user's own
// tab selection raises OnChange; a page set by the program raises nothing.
#include "platform/paint/Color.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;
class PageTabBar;
class PageSheet;

class PageControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int TabRowHeight = 31;
    static constexpr int Border = 4;

    explicit PageControl(QWidget* parent = nullptr);

    // A new sheet with its tab caption; its children are placed in its client coordinates.
    // The first page added is the one shown.
    QWidget* addPage(const QString& objectName, const QString& caption);
    int pageCount() const;
    QWidget* page(int index) const;
    QString caption(int index) const;

    int pageIndex() const;
    // The program's own change: no OnChange. Also safe from inside OnChange.
    void setPageIndex(int index);

    void setOwnerDraw(bool on);
    bool ownerDraw() const { return m_ownerDraw; }
    // Background brush of a sheet (its own background only; its children keep their colours).
    void setPageColor(int index, const QColor& c);
    QColor pageColor(int index) const;

    // Where the sheets lie in the control, valid at once, even before the control is shown:
    // below the tab row, inset by Border on every side.
    QRect sheetRect() const;

    // The user chose another page through the tab row (a click, Ctrl+Tab, Ctrl+Shift+Tab, the
    // arrow keys on the focused tab row); the chosen page is already shown.
    std::function<void()> OnChange;
    // (painter prepared with the control's font, its button-face brush and window-text pen,
    // tab index, tab rectangle, selected). Called for each tab whenever the tab row paints,
    // while owner drawing is on, after the platform has drawn the tab shapes.
    std::function<void(QPainter&, int, const QRect&, bool)> OnDrawTab;

    QWidget* tabBar() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    friend class PageTabBar;
    void layoutChildren();
    void showSheet(int index);
    void tabChanged(int index);
    void selectByUser(int index);

    PageTabBar* m_tabs;
    QList<PageSheet*> m_sheets;
    int m_shown = -1;
    bool m_ownerDraw = false;
    bool m_programChange = false;
};
