#pragma once
// The window's accelerator query: a typed character handed to its controls until one answers.
#include <QChar>
#include <QString>
#include <functional>

class QWidget;

// A control that can answer the query.
class AcceleratorTarget {
public:
    // Answers, and acts, when c is this control's accelerator; true ends the query.
    virtual bool dialogChar(QChar c) = 0;

protected:
    ~AcceleratorTarget() = default;
};

// The character after the last single "&" of a caption; "&&" marks nothing and neither does an
// "&" at the very end. A null QChar when there is none.
QChar acceleratorOf(const QString& caption);

// Whether c is the caption's accelerator: a to z without regard to case, others exactly.
bool isAccelerator(const QString& caption, QChar c);

// Asks root and then its child widgets, depth first, each parent's children from the bottom of
// their stacking order to the top, shown or not; separate windows are not asked. True when one
// answered.
bool sendDialogChar(QWidget* root, QChar c);

// Watches the key presses of window: a character typed with Alt (Alt+Space excepted), or typed
// plainly or with Shift while the focused widget takes no characters, goes to
// sendDialogChar(window, c); an answered key goes no further. An Alt+character that neither a
// control nor one of Qt's shortcuts (the standard controls' mnemonics) takes goes no further
// either: its key press is dropped and unanswered runs. The watcher lives as long as the window.
void installAcceleratorQuery(QWidget* window, std::function<void()> unanswered = {});

// Whether a focused widget takes typed characters itself (text and number entries, editable
// and drop-down lists, item views' type-ahead, widgets that take input-method text).
bool takesCharacters(const QWidget* w);
