/*
 * Lays out a widget's direct children by an alignment kept on each child as a dynamic property.
 * setAlign records the value, finds or creates the parent's one Aligner and has it lay out at
 * once; later the Aligner repeats this whenever its event filter sees the parent resized. The
 * Aligner is a child of the widget it watches and is destroyed with it.
 */
#include "platform/widgets/Align.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace {

const char* const kAlignProperty = "scrivletAlign";

class Aligner : public QObject {
public:
    explicit Aligner(QWidget* parent)
        : QObject(parent)
        , m_parent(parent)
    {
        setObjectName(QStringLiteral("scrivletAligner"));
        parent->installEventFilter(this);
    }

    void realign()
    {
        // Each placed control shrinks this rectangle for the next. From 100 by 80, a top control
        // 20 high and then a left one 30 wide leave 70 by 60 at (30, 20).
        QRect free = m_parent->contentsRect();
        const QList<QWidget*> kids
            = m_parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (TAlign pass : { TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                 TAlign::alClient }) {
            for (QWidget* w : kids) {
                const QVariant v = w->property(kAlignProperty);
                if (!v.isValid() || TAlign(v.toInt()) != pass) continue;
                switch (pass) {
                case TAlign::alTop:
                    w->setGeometry(free.left(), free.top(), free.width(), w->height());
                    free.setTop(free.top() + w->height());
                    break;
                case TAlign::alBottom:
                    // QRect's bottom() is the last row inside, hence the + 1: in rows 0 to 79 a
                    // control 20 high starts at 60.
                    w->setGeometry(
                        free.left(), free.bottom() + 1 - w->height(), free.width(), w->height());
                    free.setBottom(free.bottom() - w->height());
                    break;
                case TAlign::alLeft:
                    w->setGeometry(free.left(), free.top(), w->width(), free.height());
                    free.setLeft(free.left() + w->width());
                    break;
                case TAlign::alRight:
                    w->setGeometry(
                        free.right() + 1 - w->width(), free.top(), w->width(), free.height());
                    free.setRight(free.right() - w->width());
                    break;
                case TAlign::alClient:
                    // Edge controls may take more than there is, leaving a negative size here.
                    w->setGeometry(
                        free.left(), free.top(), qMax(0, free.width()), qMax(0, free.height()));
                    break;
                case TAlign::alNone:
                    break;
                }
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_parent && e->type() == QEvent::Resize) realign();
        return false;
    }

private:
    QWidget* m_parent;
};

} // namespace

void setAlign(QWidget* control, TAlign align)
{
    // The control must already have a parent widget.
    QWidget* parent = control->parentWidget();
    control->setProperty(kAlignProperty, int(align));
    auto* aligner = static_cast<Aligner*>(
        parent->findChild<QObject*>(QStringLiteral("scrivletAligner"), Qt::FindDirectChildrenOnly));
    if (!aligner) aligner = new Aligner(parent);
    aligner->realign();
}
