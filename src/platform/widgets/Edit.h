#pragma once
#include "platform/paint/Color.h"

#include <QByteArray>
#include <QLineEdit>

// TEdit: one line of code-page text; a character the code page cannot hold becomes '?' as
// soon as it is typed or pasted, and pasted text ends at its first line break, as the system's
// single-line edit takes it. MaxLength (setMaxLength) cuts typing and pasting alike; there is
// none at first.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    QByteArray bytes() const;
    void setColor(TColor c);
    void setFontColor(TColor c);
    // One '*' per character, whatever the application's style would show.
    void setPasswordChar(bool on);
    bool passwordChar() const { return echoMode() == Password; }
};
