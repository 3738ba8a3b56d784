/*
 * Holds the program's title and hint pause and supplies the style and message boxes that use them.
 * Both values live in file-level variables: ProgramStyle reads the pause whenever Qt asks for it,
 * and the two box functions read the title at the moment of showing. installStyle() wraps Fusion
 * in ProgramStyle, whose marker property tells a later call that the work is done.
 */
#include "platform/system/Application.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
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
        case SH_DialogButtonBox_ButtonsHaveIcons:
            return 0; // plain buttons, as the system's message box and dialogs have
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        // A widget without the property gives an invalid QVariant, and the base style then draws
        // the bar unchanged.
        const QVariant track
            = widget ? widget->property(Application::SolidTrackProperty) : QVariant();
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !track.isValid()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The track in one solid colour; the thumb and the arrows stay the base style's. A bar
        // with nothing to scroll shows no thumb, as the system draws it.
        painter->fillRect(
            subControlRect(CC_ScrollBar, bar, SC_ScrollBarGroove, widget), track.value<QColor>());
        // The option is const, so a copy is changed; groove and page areas are taken out of it, or
        // the base style could paint them over the colour just filled in.
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~(SC_ScrollBarGroove | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
        if (bar->maximum == bar->minimum) rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
    }
};

} // namespace

namespace Application {

// "C:\Tools\MYPROG.V2.EXE" gives "Myprog": the folder goes with either kind of slash, then
// everything from the first dot on. A name such as ".cfg" comes out empty.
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

// QProxyStyle takes ownership of base, so the caller must not delete it or share it between
// styles.
QStyle* programStyle(QStyle* base)
{
    auto* style = new ProgramStyle(base);
    style->setProperty(ProgramStyle::Marker, true);
    return style;
}

void installStyle()
{
    if (QApplication::style()->property(ProgramStyle::Marker).toBool()) return;
    QApplication::setStyle(programStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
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
    // Only the CR LF pair is replaced; a lone CR or LF stays as given.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    w->setToolTip(shown);
}

QString withFullStop(const QString& text)
{
    // Compares character codes: "Done" gains a full stop, while "Done)" is left alone because ")"
    // has a lower code than ".".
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
