#include "platform/system/Application.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

QString g_title;
int g_hintPause = 500;

class ProgramStyle : public QProxyStyle {
public:
    static constexpr const char* Marker = "scrivletStyle";
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return g_hintPause;
        case SH_ToolTip_FallAsleepDelay:
            return 0;
        case SH_LineEdit_PasswordCharacter:
            return '*';
        case SH_LineEdit_PasswordMaskDelay:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

} // namespace

namespace Application {

QString titleFromExecutable(const QString& fileName)
{
    QString name = fileName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QString title()
{
    return g_title;
}
void setTitle(const QString& title)
{
    g_title = title;
}

void installStyle()
{
    if (QApplication::style()->property(ProgramStyle::Marker).toBool()) return;
    auto* style = new ProgramStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    style->setProperty(ProgramStyle::Marker, true);
    QApplication::setStyle(style);
}

void setHintPause(int ms)
{
    g_hintPause = ms;
}
int hintPause()
{
    return g_hintPause;
}

void setHint(QWidget* w, const QString& hint)
{
    QString shown = hint;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    w->setToolTip(shown);
}

QString withFullStop(const QString& text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.')) return text + QLatin1Char('.');
    return text;
}

void showNotice(Environment& env, const QString& text)
{
    env.showBox(BoxKind::Notice, g_title, text);
}

void showFailure(Environment& env, const QString& text)
{
    env.showBox(BoxKind::Failure, g_title, withFullStop(text));
}

} // namespace Application
