/*
 * Shows an address as a plain label and opens it when the left button is pressed and released
 * inside. m_pressed keeps the press until the release settles whether it was a click; open() then
 * checks the address before the environment gets it. The hover flag and both colours meet in
 * showColour(), which has to run after a change to them.
 */
#include "platform/widgets/HyperLink.h"

#include "platform/system/Application.h"
#include "platform/system/Environment.h"

#include <QMouseEvent>
#include <QUrl>

HyperLink::HyperLink(Environment& env, QWidget* parent)
    : QLabel(parent)
    , m_env(env)
{
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    showColour();
}

void HyperLink::setLink(const QString& address)
{
    m_link = address;
    setText(address);
}

void HyperLink::setLinkFont(const QFont& f, TColor normal, TColor highlight)
{
    setFont(f);
    m_normal = normal;
    m_highlight = highlight;
    showColour();
}

// Needs a web scheme, in upper or lower case, and a host: a file address is refused, and so is a
// bare host name without its scheme.
bool HyperLink::isOpenable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

QString HyperLink::failureText(const QString& address)
{
    return QStringLiteral("Cannot open the address \"%1\"").arg(address);
}

void HyperLink::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void HyperLink::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        const bool click = m_pressed && rect().contains(e->position().toPoint());
        // Cleared before open() runs, so one press counts for one release at most.
        m_pressed = false;
        e->accept();
        if (click) open();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void HyperLink::enterEvent(QEnterEvent* e)
{
    m_hover = true;
    showColour();
    QLabel::enterEvent(e);
}

void HyperLink::leaveEvent(QEvent* e)
{
    m_hover = false;
    showColour();
    QLabel::leaveEvent(e);
}

void HyperLink::showColour()
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, toQColor(m_hover ? m_highlight : m_normal));
    setPalette(pal);
}

void HyperLink::open()
{
    // A click is an event handler of its own: nothing it raises may cross the event loop.
    Application::guarded(m_env, [this] {
        // Strict parsing leaves a malformed address invalid instead of repairing it. The || skips
        // openUrl() for a refused address, and a refusal and a failed opening end in the same
        // message.
        const QUrl url(m_link, QUrl::StrictMode);
        if (!isOpenable(url) || !m_env.openUrl(url))
            Application::showFailure(m_env, failureText(m_link));
    });
}
