#pragma once
// The application object: its title, its hint pause and its default display of failures.
#include "base/Failure.h"
#include "platform/system/Environment.h"

#include <QString>
#include <exception>

class QStyle;
class QWidget;

namespace Application {

// The title before the program sets its own: the executable's name without its folder,
// cut at its first full stop, the first letter kept and the rest in lower case.
QString titleFromExecutable(const QString& fileName);

QString title();
void setTitle(const QString& title);

// The program's style over a base style: the hint pause, '*' for password fields, no icons on
// dialog buttons, and a solid track on every scroll bar that carries SolidTrackProperty (a
// QColor): its groove and page areas in that colour, its thumb and arrows as the base draws them.
inline constexpr const char* SolidTrackProperty = "solidTrack";
QStyle* programStyle(QStyle* base);
// Makes it the application's style, over Fusion.
void installStyle();
void setHintPause(int ms);
int hintPause();

// A hint is shown with its CR LF line breaks.
void setHint(QWidget* w, const QString& hint);

// A full stop is added unless the text is empty or ends in a full stop or a character below it.
QString withFullStop(const QString& text);

// The notice box: the title as caption, no icon.
void showNotice(Environment& env, const QString& text);
// The default failure display: the title as caption, the error icon, the full-stop rule.
void showFailure(Environment& env, const QString& text);

// Runs one binding (handler, timer tick, creation, destruction) inside its one catch:
// a failure ends the handler, is shown, and the program carries on.
template <typename F> void guarded(Environment& env, F&& f)
{
    try {
        f();
    } catch (const Failure& e) {
        showFailure(env, e.text());
    } catch (const std::exception& e) {
        showFailure(env, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace Application
