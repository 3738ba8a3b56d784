/*
 * Adds to the plain label its own mouse signals, a hint that can be switched off and a size that
 * follows the caption. Caption, auto-size and font changes go through fitToCaption(), hint changes
 * through setShowHint(). A click needs a left press and a release inside the label.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/PaletteRole.h"
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setMouseTracking(true); // OnMouseMove without a button held
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fitToCaption();
}

void Label::setFontColor(TColor c)
{
    m_fontColor = c;
    setRole(this, QPalette::WindowText, c);
}

void Label::setColor(TColor c)
{
    setRole(this, QPalette::Window, c);
}

void Label::setTransparent(bool on)
{
    setAutoFillBackground(!on);
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToCaption();
}

void Label::setHintText(const QString& hint)
{
    m_hint = hint;
    // Passes the current switch back in, so a new text reaches the tooltip only while hints are
    // on.
    setShowHint(m_showHint);
}

void Label::setShowHint(bool on)
{
    m_showHint = on;
    QString shown = m_hint;
    // Only the copy changes; hintText() still returns the CR LF.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setToolTip(on ? shown : QString());
}

bool Label::event(QEvent* e)
{
    // A label whose hint is off shows none, not even its parent's.
    if (e->type() == QEvent::ToolTip && !m_showHint) {
        e->accept();
        return true;
    }
    return QLabel::event(e);
}

void Label::changeEvent(QEvent* e)
{
    // The base goes first, so that sizeHint() measures with the new font.
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) fitToCaption();
}

void Label::fitToCaption()
{
    if (m_autoSize) resize(sizeHint());
}

void Label::paintEvent(QPaintEvent* e)
{
    if (isEnabled()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    p.setFont(font());
    // The highlight copy, one pixel right and down, goes first; the shadow copy drawn over it
    // leaves a light edge showing.
    p.setPen(toQColor(clBtnHighlight));
    p.drawText(area.translated(1, 1), flags, text());
    p.setPen(toQColor(clBtnShadow));
    p.drawText(area, flags, text());
}

void Label::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit OnClick();
    // The second press of a double click arrives as a double-click event, which does not set this
    // again, so the pair gives one OnClick and one OnDblClick.
    m_pressed = false;
    QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Not passed on: the base would take it for a second press and so a second click.
    if (e->button() == Qt::LeftButton) emit OnDblClick();
    e->accept();
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    emit OnMouseMove();
    QLabel::mouseMoveEvent(e);
}
