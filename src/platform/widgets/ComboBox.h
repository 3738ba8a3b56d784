#pragma once
#include "platform/paint/Color.h"

#include <QComboBox>
#include <QStringList>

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
