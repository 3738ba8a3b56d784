#include "platform/widgets/Accelerators.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

QChar acceleratorOf(const QString& caption)
{
    QChar found;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        ++i;
        if (i >= caption.size()) break;
        if (caption[i] != QLatin1Char('&')) found = caption[i];
    }
    return found;
}

bool isAccelerator(const QString& caption, QChar c)
{
    const QChar a = acceleratorOf(caption);
    if (a.isNull() || c.isNull()) return false;
    auto fold = [](QChar ch) {
        return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ? QChar(ch.unicode() + 32) : ch;
    };
    return fold(a) == fold(c);
}

bool sendDialogChar(QWidget* root, QChar c)
{
    if (!root) return false;
    if (auto* target = dynamic_cast<AcceleratorTarget*>(root))
        if (target->dialogChar(c)) return true;
    // A copy: an answer may change the tree, but the walk ends at the first answer.
    const QObjectList children = root->children();
    for (QObject* o : children) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (sendDialogChar(w, c)) return true;
    }
    return false;
}

bool takesCharacters(const QWidget* w)
{
    if (!w) return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w))
        return true;
    return w->testAttribute(Qt::WA_InputMethodEnabled);
}

namespace {

class AcceleratorQuery : public QObject {
public:
    AcceleratorQuery(QWidget* window, std::function<void()> unanswered)
        : QObject(window)
        , m_window(window)
        , m_unanswered(std::move(unanswered))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !m_window || w->window() != m_window) return false;
        // A key event climbs from the focused widget to its parents: ask only once, at the first.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != w && w->isAncestorOf(focus)) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        if (type == QEvent::KeyPress && m_swallow.pending) {
            const bool same = m_swallow.key == ke->key() && m_swallow.modifiers == ke->modifiers();
            m_swallow.pending = false;
            if (same) return true;
        }
        const QChar c = typedCharacter(ke, w);
        if (c.isNull()) return false;
        if (!sendDialogChar(m_window, c)) {
            // Neither a control nor Qt's own shortcuts (a key press follows only when none
            // took it) answered an Alt+character: it types nothing and sounds the beep.
            if (type != QEvent::KeyPress || !(ke->modifiers() & Qt::AltModifier)) return false;
            if (m_unanswered) m_unanswered();
            return true;
        }
        if (type == QEvent::ShortcutOverride) {
            // Answered before Qt's own shortcuts could take the key: claim it as a plain key so
            // no shortcut runs, and drop the key press that follows.
            ke->accept();
            m_swallow = { true, ke->key(), ke->modifiers() };
        }
        return true;
    }

private:
    static QChar typedCharacter(const QKeyEvent* ke, const QWidget* receiver)
    {
        const QString text = ke->text();
        if (text.size() != 1 || !text[0].isPrint()) return QChar();
        const Qt::KeyboardModifiers mods
            = ke->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        if (mods & (Qt::ControlModifier | Qt::MetaModifier)) return QChar();
        if (mods & Qt::AltModifier) return text[0] == QLatin1Char(' ') ? QChar() : text[0];
        return takesCharacters(receiver) ? QChar() : text[0];
    }

    struct Swallow {
        bool pending = false;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
    };

    QPointer<QWidget> m_window;
    std::function<void()> m_unanswered;
    Swallow m_swallow;
};

} // namespace

void installAcceleratorQuery(QWidget* window, std::function<void()> unanswered)
{
    if (window) new AcceleratorQuery(window, std::move(unanswered));
}
