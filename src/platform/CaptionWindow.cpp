/*
 * Runs a frameless top-level window that paints its own border and title strip and keeps a child
 * widget, m_client, fitted inside them. Resizing refits that child, and the first showing runs the
 * show handler, the centring and the resize handler in that order. Double-clicks are sorted by
 * hitTest, and those outside the client area go to captionDoubleClick.
 */
#include "platform/CaptionWindow.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

CaptionWindow::CaptionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_client(new QWidget(this))
{
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    setMinimumSize(1, minimumOuterHeight());
}

void CaptionWindow::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    // Only the top strip shows the title, so the rest needn't be repainted.
    update(0, 0, width(), FrameWidth + CaptionHeight);
}

void CaptionWindow::setColor(TColor c)
{
    m_color = c;
    QPalette pal = m_client->palette();
    // The colour goes to the client's palette; the frame is filled from the window's own.
    pal.setColor(QPalette::Window, toQColor(c));
    m_client->setPalette(pal);
    update();
}

void CaptionWindow::setOuterSize(const QSize& size)
{
    QSize minSize(1, minimumOuterHeight());
    QSize maxSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    limitTrackSize(minSize, maxSize);
    // The upper limit is applied last, so it wins if limitTrackSize leaves the two in conflict.
    resize(size.expandedTo(minSize).boundedTo(maxSize));
}

void CaptionWindow::centreOnScreen()
{
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        // The screen's own origin is added because it isn't (0, 0) on every monitor.
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void CaptionWindow::captionDoubleClick(HitArea area, const QPoint&)
{
    if (area == HitArea::Icon)
        close();
}

void CaptionWindow::limitTrackSize(QSize&, QSize&) { }

CaptionWindow::HitArea CaptionWindow::hitTest(const QPoint& pos) const
{
    // The border is tested first, so the caption tests below see only points inside the frame.
    if (pos.x() < FrameWidth || pos.y() < FrameWidth || pos.x() >= width() - FrameWidth
        || pos.y() >= height() - FrameWidth)
        return HitArea::Border;
    if (pos.y() < FrameWidth + CaptionHeight) {
        if (pos.x() < FrameWidth + CaptionHeight)
            return HitArea::Icon;
        // Three squares of CaptionHeight at the right end: in a window 400 wide, x from 400 - 8 -
        // 78 = 314 to 391.
        if (pos.x() >= width() - FrameWidth - 3 * CaptionHeight)
            return HitArea::Buttons;
        return HitArea::Caption;
    }
    return HitArea::Client;
}

void CaptionWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_shownOnce)
        return;
    // Set before onShown, so a show event raised from inside it can't run the handler again.
    m_shownOnce = true;
    onShown();
    // Comes after onShown, so that a size set there is the one centred.
    centreOnScreen();
    onResized();
}

void CaptionWindow::resizeEvent(QResizeEvent*)
{
    // An outer size of 400 by 300 puts the client at (8, 34) with 384 by 258. The minimum width of
    // 1 would give a negative width, hence qMax.
    m_client->setGeometry(FrameWidth, FrameWidth + CaptionHeight, qMax(0, width() - 2 * FrameWidth),
        qMax(0, height() - 2 * FrameWidth - CaptionHeight));
    if (m_shownOnce)
        onResized();
}

void CaptionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(FrameWidth, FrameWidth, width() - 2 * FrameWidth, CaptionHeight, QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(QRect(FrameWidth + CaptionHeight, FrameWidth, width(), CaptionHeight), Qt::AlignVCenter,
        windowTitle());
}

void CaptionWindow::mousePressEvent(QMouseEvent* e) { QWidget::mousePressEvent(e); }
void CaptionWindow::mouseMoveEvent(QMouseEvent* e) { QWidget::mouseMoveEvent(e); }
void CaptionWindow::mouseReleaseEvent(QMouseEvent* e) { QWidget::mouseReleaseEvent(e); }

void CaptionWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        const HitArea area = hitTest(e->position().toPoint());
        if (area != HitArea::Client) {
            captionDoubleClick(area, e->globalPosition().toPoint());
            return;
        }
    }
    QWidget::mouseDoubleClickEvent(e);
}

bool CaptionWindow::event(QEvent* e) { return QWidget::event(e); }
