#include "controls/ColorButton.h"

#include "platform/paint/Frame3D.h"
#include "platform/paint/TextDraw.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// A rectangle given by its edges, right and bottom outside it.
QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

bool isSpace(int key)
{
    return key == Qt::Key_Space;
}
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TColorButton::TColorButton(QWidget* parent)
    : QWidget(parent)
{
    // Tab and the program give it the focus, a mouse click never does.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(75, 25);
}

void TColorButton::Loaded()
{
    m_state = isEnabled() ? bsUp : bsDisabled;
    deriveShades();
    repaintNow();
}

void TColorButton::repaintNow()
{
    // A size change made by the paint itself paints again later.
    if (m_painting)
        update();
    else
        repaint();
}

void TColorButton::deriveShades()
{
    m_darkColor = DarkenColor(m_color);
    m_lightColor = LightenColor(m_color);
}

void TColorButton::setAlignment(TAlignment a)
{
    if (a == m_alignment) return;
    m_alignment = a;
    repaintNow();
}

void TColorButton::setBevelStyle(TButtonBevel b)
{
    if (b == m_bevelStyle) return;
    m_bevelStyle = b;
    repaintNow();
}

void TColorButton::setBevelSize(int b)
{
    b = qMax(1, b);
    if (b == m_bevelSize) return;
    m_bevelSize = b;
    repaintNow();
}

void TColorButton::setCaption(const QString& c)
{
    if (c == m_caption) return;
    m_caption = c;
    repaintNow();
}

void TColorButton::setColor(TColor c)
{
    // Every time, the same colour too: the shades are derived again.
    m_color = c;
    deriveShades();
    repaintNow();
}

void TColorButton::setFontColor(TColor c)
{
    if (c == m_fontColor) return;
    m_fontColor = c;
    repaintNow();
}

void TColorButton::setFontStyle(TFontStyle f)
{
    if (f == m_fontStyle) return;
    m_fontStyle = f;
    repaintNow();
}

void TColorButton::setPicture(const TPicture* p)
{
    if (p == &m_picture) return;
    m_picture.Assign(p);
    repaintNow();
}

void TColorButton::setSpacing(int s)
{
    s = qMax(0, s);
    if (s == m_spacing) return;
    m_spacing = s;
    repaintNow();
}

void TColorButton::setStyle(TButtonStyle s)
{
    if (s == m_style) return;
    m_style = s;
    repaintNow();
}

void TColorButton::setTabStop(bool on)
{
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void TColorButton::setValue(bool v)
{
    if (!latching()) return;
    m_state = v ? bsDown : bsUp;
    repaintNow();
}

bool TColorButton::dialogChar(QChar c)
{
    if (!isEnabled() || !isAccelerator(m_caption, c)) return false;
    Click();
    return true;
}

void TColorButton::Click()
{
    emit OnClick();
}

void TColorButton::press()
{
    if (latching())
        m_state = m_state == bsDown ? bsUp : bsDown;
    else
        m_state = bsDown;
    repaintNow();
}

// ---- painting

void TColorButton::paintEvent(QPaintEvent*)
{
    m_painting = true;
    if (!isEnabled())
        m_state = bsDisabled;
    else if (m_state == bsDisabled)
        m_state = bsUp;
    const bool enabled = m_state != bsDisabled;

    const int B = m_bevelSize;
    const int S = m_spacing;
    const int d = B + S;
    if (m_picture.hasGraphic() && m_style.testFlag(bsAutoSize))
        resize(m_picture.Width() + 2 * B, m_picture.Height() + 2 * B);
    const int W = width();
    const int H = height();

    QPainter p(this);
    p.setFont(font());
    const QRect client(0, 0, W, H);
    p.fillRect(client, toQColor(m_color));

    QRect inner = client;
    if (m_bevelStyle != bbNone) {
        const bool sunken = (m_state == bsDown) != (m_bevelStyle == bbLowered);
        inner = sunken ? Frame3D(p, client, m_darkColor, m_lightColor, B)
                       : Frame3D(p, client, m_lightColor, m_darkColor, B);
    }

    if (m_hasFocus && m_style.testFlag(bsShowFocus) && enabled) {
        const int l = inner.left(), t = inner.top();
        const int r = l + inner.width(), b = t + inner.height();
        TextDraw::DrawFocusRect(p, edges(l + S - 1, t + S - 1, r - S + 1, b - S + 1));
    }

    if (m_picture.hasGraphic()) {
        const int pw = m_picture.Width(), ph = m_picture.Height();
        QRect target;
        if (m_style.testFlag(bsStretch)) {
            target = edges(d, d, W - d, H - d);
        } else if (m_style.testFlag(bsCenter)) {
            target = QRect((W - pw) / 2, (H - ph) / 2, pw, ph);
        } else {
            // Opposite the caption.
            switch (m_alignment) {
            case alTopLeft:
            case alTopCenter:
            case alTopRight:
                target = QRect((W - pw) / 2, H - d - ph, pw, ph);
                break;
            case alMiddleLeft:
                target = QRect(W - d - pw, (H - ph) / 2, pw, ph);
                break;
            case alMiddleCenter:
                target = QRect((W - pw) / 2, (H - ph) / 2, pw, ph);
                break;
            case alMiddleRight:
                target = QRect(d, (H - ph) / 2, pw, ph);
                break;
            case alBottomLeft:
            case alBottomCenter:
            case alBottomRight:
                target = QRect((W - pw) / 2, d, pw, ph);
                break;
            }
        }
        m_picture.StretchDraw(p, target);
    } else {
        p.fillRect(edges(B, B, W - B, H - B), toQColor(m_color));
    }

    if (!m_caption.isEmpty()) {
        const QColor light = toQColor(m_lightColor), dark = toQColor(m_darkColor);
        const QColor own = toQColor(m_fontColor);
        auto pass = [&](const QColor& c, int dx, int dy) {
            p.setPen(c);
            drawCaption(p, dx, dy);
        };
        if (!enabled) {
            pass(light, 1, 1);
            pass(dark, 0, 0);
        } else if (m_fontStyle == fnRaised) {
            pass(light, -1, -1);
            pass(dark, 1, 1);
            pass(own, 0, 0);
        } else if (m_fontStyle == fnLowered) {
            pass(light, 1, 1);
            pass(dark, -1, -1);
            pass(own, 0, 0);
        } else {
            pass(own, 0, 0);
        }
    }
    m_painting = false;
}

void TColorButton::drawCaption(QPainter& p, int dx, int dy)
{
    using namespace TextDraw;
    // The caption buffer holds 255 characters; measuring and drawing use the same text.
    const QString text = m_caption.left(255);
    unsigned flags = m_style.testFlag(bsMultiLine) ? DT_WORDBREAK : DT_SINGLELINE;
    if (!m_style.testFlag(bsSpeedKey)) flags |= DT_NOPREFIX;
    const int column = int(m_alignment) % 3;
    if (column == 1)
        flags |= DT_CENTER;
    else if (column == 2)
        flags |= DT_RIGHT;

    const int W = width(), H = height();
    const int B = m_bevelSize, d = m_bevelSize + m_spacing;
    QRect measured = edges(d, d, W - d, H - d);
    const int h = DrawText(p, text, measured, flags | DT_CALCRECT);

    int y = d;
    switch (int(m_alignment) / 3) {
    case 1:
        y = (H - B - h) / 2;
        break; // BevelSize taken once, as the button always did
    case 2:
        y = H - d - h;
        break;
    default:
        break;
    }
    QRect r = edges(d + dx, y + dy, W - d + dx, y + h + dy);
    DrawText(p, text, r, flags);
}

// ---- notifications

void TColorButton::resizeEvent(QResizeEvent*)
{
    repaintNow();
}

void TColorButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        m_state = isEnabled() ? bsUp : bsDisabled;
        repaintNow();
    } else if (e->type() == QEvent::FontChange) {
        repaintNow();
    }
}

void TColorButton::focusInEvent(QFocusEvent* e)
{
    m_hasFocus = true;
    repaintNow();
    QWidget::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit OnEnter();
}

void TColorButton::focusOutEvent(QFocusEvent* e)
{
    m_hasFocus = false;
    repaintNow();
    QWidget::focusOutEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit OnExit();
}

// ---- keys

void TColorButton::keyPressEvent(QKeyEvent* e)
{
    int key = e->key();
    emit OnKeyDown(key, e->modifiers());
    if (!e->text().isEmpty()) {
        QChar ch = e->text().at(0);
        emit OnKeyPress(ch);
    }
    if (isSpace(key) && isEnabled()) press();
    if (isSpace(e->key()) || isEnter(e->key()))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void TColorButton::keyReleaseEvent(QKeyEvent* e)
{
    // Held keys repeat their key-down only, as the system reports them.
    if (e->isAutoRepeat()) {
        e->accept();
        return;
    }
    int key = e->key();
    const bool ours = isSpace(key) || isEnter(key);
    emit OnKeyUp(key, e->modifiers());
    QPointer<TColorButton> self(this);
    if (isSpace(key) && isEnabled()) {
        if (!latching()) {
            m_state = bsUp;
            repaintNow();
        }
        Click();
        if (!self) return;
    }
    if (isEnter(key) && isEnabled()) {
        if (latching()) {
            m_state = bsDown;
            repaintNow();
        }
        Click();
        if (!self) return;
    }
    if (ours)
        e->accept();
    else
        QWidget::keyReleaseEvent(e);
}

// ---- mouse

bool TColorButton::seesMouse(const QMouseEvent* e) const
{
    // Qt grabs the mouse for every button; the button holds it only while the left one is down.
    return (e->buttons() & Qt::LeftButton) || rect().contains(e->position().toPoint());
}

void TColorButton::mouseDown(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit OnMouseDown(e->button(), e->modifiers(), at.x(), at.y());
    if (isEnabled()) press();
}

void TColorButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_clickArmed = true;
    else if (!seesMouse(e))
        return;
    mouseDown(e);
}

void TColorButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double-click: no click follows its release.
    if (e->button() == Qt::LeftButton) {
        m_clickArmed = false;
        QPointer<TColorButton> self(this);
        emit OnDblClick();
        if (!self) return;
    } else if (!seesMouse(e)) {
        return;
    }
    mouseDown(e);
}

void TColorButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!seesMouse(e)) return;
    const QPoint at = e->position().toPoint();
    emit OnMouseMove(e->modifiers(), at.x(), at.y());
}

void TColorButton::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const bool inside = rect().contains(at);
    if (e->button() == Qt::LeftButton) {
        // The click comes before the release handling, so the button still reads down.
        if (m_clickArmed) {
            m_clickArmed = false;
            if (inside) {
                QPointer<TColorButton> self(this);
                Click();
                if (!self) return;
            }
        }
    } else if (!inside && !(e->buttons() & Qt::LeftButton)) {
        // Not held by the button: the release happened elsewhere.
        return;
    }
    emit OnMouseUp(e->button(), e->modifiers(), at.x(), at.y());
    if (isEnabled() && !latching()) {
        m_state = bsUp;
        repaintNow();
    }
}
