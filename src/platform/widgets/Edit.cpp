#include "platform/widgets/Edit.h"

#include "platform/system/AnsiText.h"
#include "platform/widgets/AnsiValidator.h"
#include "platform/widgets/PaletteRole.h"
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <limits>

namespace {

// One '*' per character and no moment of the typed character showing, for a password field
// whose application style would show something else.
class StarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new AnsiValidator(this));
    setMaxLength(std::numeric_limits<int>::max()); // a MaxLength of 0: no limit
}

QByteArray Edit::bytes() const
{
    return Ansi::fromUnicode(text());
}

void Edit::setColor(TColor c)
{
    setRole(this, QPalette::Base, c);
}

void Edit::setFontColor(TColor c)
{
    setRole(this, QPalette::Text, c);
}

void Edit::setPasswordChar(bool on)
{
    setEchoMode(on ? Password : Normal);
    if (on && style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this) != '*') {
        auto* own = new StarStyle(QStyleFactory::create(QApplication::style()->name()));
        own->setParent(this);
        setStyle(own);
    }
}
