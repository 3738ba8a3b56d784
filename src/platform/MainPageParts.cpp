/*
 * Runs small widgets that paint from stored settings, and a label that opens an address. A timer
 * advances the credits' offset and signals the end of each pass. The shape and line setters store
 * their values and call update(), so painting happens later in paintEvent. A left click on the
 * link label goes to the Environment, which opens the address.
 */
#include "platform/MainPageParts.h"

#include "platform/Environment.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

ScrollingCredits::ScrollingCredits(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    // Qt's default coarse timer may drift by about 5 percent of the interval, which would make the
    // steps uneven.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ScrollingCredits::step);
}

void ScrollingCredits::setCredits(const QStringList& rows) { m_rows = rows; }
void ScrollingCredits::setCreditsFont(const QFont& f) { m_font = f; }
void ScrollingCredits::setBackgroundColor(TColor c) { m_background = c; }
void ScrollingCredits::setBackgroundImage(const QImage& image) { m_image = image; }
void ScrollingCredits::setBorder(bool on, TColor color)
{
    m_border = on;
    m_borderColor = color;
}
// A timer that is already running starts its wait again with the new interval.
void ScrollingCredits::setInterval(int ms) { m_timer->setInterval(ms); }
// Stopping leaves m_offset as it is, so a later start goes on from the same place.
void ScrollingCredits::setAnimate(bool on)
{
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}
bool ScrollingCredits::animate() const { return m_timer->isActive(); }

void ScrollingCredits::step()
{
    ++m_offset;
    // A pass lasts the widget's height plus 30 for each row. At height 200 with 10 rows the offset
    // runs up to 500; the next step resets it to 0 and raises the signal. The height is read on
    // each step, so a resize changes the length of the current pass.
    if (m_offset > height() + 30 * int(m_rows.size())) {
        m_offset = 0;
        emit AfterLastCredit();
    }
    update();
}

void ScrollingCredits::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_background));
}

ShapeControl::ShapeControl(QWidget* parent)
    : QWidget(parent)
{
}

void ShapeControl::setGradient(TColor from, TColor to)
{
    m_from = from;
    m_to = to;
    update();
}
void ShapeControl::setShadow(TColor color, int depth)
{
    m_shadow = color;
    m_shadowDepth = depth;
    update();
}
void ShapeControl::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}
void ShapeControl::setCaptionFont(const QFont& f)
{
    m_captionFont = f;
    update();
}
void ShapeControl::setCaptionColor(TColor c)
{
    m_captionColor = c;
    update();
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_from));
    p.setFont(m_captionFont);
    p.setPen(toQColor(m_captionColor));
    p.drawText(rect(), Qt::AlignCenter, m_caption);
}

TechnicalLine::TechnicalLine(QWidget* parent)
    : QWidget(parent)
{
    // Mouse events go to whatever lies beneath, so a line laid over a control does not block its
    // clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TechnicalLine::setArrows(Arrow atStart, Arrow atEnd)
{
    m_start = atStart;
    m_end = atEnd;
    update();
}
void TechnicalLine::setLineWidth(int w)
{
    m_lineWidth = w;
    update();
}
void TechnicalLine::setArrowFill(TColor c)
{
    m_fill = c;
    update();
}

void TechnicalLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, m_lineWidth));
    p.drawLine(0, height() / 2, width(), height() / 2);
}

HyperLink::HyperLink(Environment& env, QWidget* parent)
    : QLabel(parent)
    , m_env(env)
{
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
}

void HyperLink::mouseReleaseEvent(QMouseEvent* e)
{
    // Qt sends the release to the widget that was pressed, even when the pointer has left it. The
    // rect test lets the user cancel by dragging off the label.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        m_env.openUrl(QUrl(m_link));
    QLabel::mouseReleaseEvent(e);
}

void HyperLink::enterEvent(QEnterEvent* e) { QLabel::enterEvent(e); }
void HyperLink::leaveEvent(QEvent* e) { QLabel::leaveEvent(e); }
