#include "platform/widgets/TabOrder.h"

#include <QList>
#include <QWidget>

namespace {

void collect(QWidget* parent, QList<QWidget*>& stops)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (w->focusPolicy() & Qt::TabFocus)
            stops.append(w); // one stop: what lies inside belongs to it
        else
            collect(w, stops);
    }
}

} // namespace

void setTabOrderByCreation(QWidget* window)
{
    QList<QWidget*> stops;
    collect(window, stops);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}
