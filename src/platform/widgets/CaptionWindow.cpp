/*
 * Draws and runs a window's frame, caption bar and system menu on a frameless top-level widget,
 * with a child widget below the caption for the contents. A mouse press is classified by hitTest
 * and sets m_drag; pointer moves advance that state and endDrag clears it. Resizing by hand or by
 * program goes through setOuterGeometry, which clamps to the limits that updateTrackLimits
 * refreshes. The first show runs onShown and centres the window before onResized is let through.
 */
#include "platform/widgets/CaptionWindow.h"

#include "platform/paint/Frame3D.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>

namespace {

// The caption bar's colours: a calm blue for the active window, greys for an inactive one.
const QColor kActiveLeft(38, 79, 140);
const QColor kActiveRight(118, 160, 212);
const QColor kInactiveLeft(128, 128, 128);
const QColor kInactiveRight(196, 196, 196);
const QColor kCloseHover(196, 43, 28);
constexpr TColor kFrameDark = RGB(64, 64, 64);

// Of the frame, this far from a corner along either edge counts as the corner.
constexpr int kCornerGrab = CaptionWindow::FrameWidth + 12;

// Corners are compared as exact pairs before the single edges: the tests further down only ask
// whether an edge is among those given, so a top left corner would otherwise get the horizontal
// cursor.
Qt::CursorShape cursorFor(Qt::Edges e)
{
    if (e == (Qt::TopEdge | Qt::LeftEdge) || e == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (e == (Qt::TopEdge | Qt::RightEdge) || e == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (e & (Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeHorCursor;
    if (e & (Qt::TopEdge | Qt::BottomEdge)) return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// The program's own small icon where none is set: a ruled note page with a folded corner.
void drawDefaultIcon(QPainter& p, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half pixels put the one-pixel outline on pixel centres, so antialiasing does not smear
    // it over two rows. A 16 by 16 rectangle at the origin gives a page from 2.5 to 13.5 across
    // and 0.5 to 15.5 down.
    const QRectF page = QRectF(r).adjusted(2.5, 0.5, -2.5, -0.5);
    QPainterPath path;
    path.moveTo(page.topLeft());
    path.lineTo(page.right() - 4, page.top());
    path.lineTo(page.right(), page.top() + 4);
    path.lineTo(page.bottomRight());
    path.lineTo(page.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(90, 70, 20), 1));
    p.setBrush(QColor(238, 209, 99));
    p.drawPath(path);
    p.setPen(QPen(QColor(120, 95, 40), 1));
    // For that page the rules fall at 5.5, 8.5 and 11.5; the next, 14.5, is no longer above the
    // bottom margin.
    for (qreal y = page.top() + 5; y < page.bottom() - 1; y += 3)
        p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    p.restore();
}

} // namespace

CaptionWindow::CaptionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_client(new QWidget(this))
    , m_systemMenu(new QMenu(this))
{
    // Without tracking, moves arrive only while a button is held, and neither the hover colours
    // and resize cursors nor a move begun from the menu would follow the pointer.
    setMouseTracking(true);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    // The frame's resize cursors must not be inherited by the components.
    m_client->setCursor(Qt::ArrowCursor);
    m_client->installEventFilter(this);
    setColor(m_color);

    m_systemMenu->setObjectName(QStringLiteral("systemMenu"));
    // A click outside the open menu only closes it, as the system's own menu does.
    m_systemMenu->setAttribute(Qt::WA_NoMouseReplay);
    m_systemMenu->installEventFilter(this);
    // The object name identifies an entry for updateMenuStates, which compares it literally. The
    // visible text is translated and cannot serve for that, so a name changed here must be changed
    // there too.
    auto add = [this](const char* name, const QString& text, auto slot) {
        QAction* a = m_systemMenu->addAction(text, this, slot);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    add("Restore", tr("&Restore"), [this] { showNormal(); });
    add("Move", tr("&Move"), [this] { startMenuMove(); });
    add("Size", tr("&Size"), [this] { startMenuSize(); });
    add("Minimise", tr("Mi&nimise"), [this] { showMinimized(); });
    add("Maximise", tr("Ma&ximise"), [this] {
        if (!isMaximized()) toggleMaximised();
    });
    m_systemMenu->addSeparator();
    QAction* closeAction = add("Close", tr("&Close"), [this] { close(); });
    closeAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    closeAction->setShortcutVisibleInContextMenu(true);
    m_systemMenu->setDefaultAction(closeAction);
    connect(m_systemMenu, &QMenu::aboutToShow, this, &CaptionWindow::updateMenuStates);

    // These two shortcuts belong to the window itself, so they do not depend on the menu being
    // open.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, [this] { close(); });
    auto* altSpace = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    connect(altSpace, &QShortcut::activated, this, [this] { showSystemMenu(); });

    // During construction limitTrackSize runs as this class's empty version, so the limits of a
    // derived class first count at a later call, from setOuterGeometry or resizeEvent.
    updateTrackLimits();
}

void CaptionWindow::setCaption(const QString& caption)
{
    setWindowTitle(caption);
    update(captionRect());
}

void CaptionWindow::setColor(TColor c)
{
    m_color = c;
    QPalette pal = m_client->palette();
    // The client fills its own background from the palette's Window role, so changing that role is
    // what changes the colour shown.
    pal.setColor(QPalette::Window, toQColor(c));
    m_client->setPalette(pal);
    m_client->update();
}

// ---- size and place ----

void CaptionWindow::trackLimits(QSize& minSize, QSize& maxSize)
{
    // limitTrackSize receives usable defaults and may change either one; what it leaves is then
    // put in order. If it asks for a minimum width of 300 and a maximum of 200, and the caption
    // needs no more than 300, both end up as 300: the minimum wins.
    minSize = QSize(minimumOuterWidth(), minimumOuterHeight());
    maxSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    limitTrackSize(minSize, maxSize);
    // The caption bar and its frame always fit.
    minSize = minSize.expandedTo(QSize(minimumOuterWidth(), minimumOuterHeight()));
    maxSize = maxSize.expandedTo(minSize).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// The cached limits are what setOuterGeometry and resizeEvent clamp to. Qt's own limits are set
// only when they differ, since a raised minimum can resize the window and lead back here through
// resizeEvent.
void CaptionWindow::updateTrackLimits()
{
    trackLimits(m_minSize, m_maxSize);
    // Handed to the window system too, so a window manager's own resizing keeps to them.
    if (minimumSize() != m_minSize) setMinimumSize(m_minSize);
    if (maximumSize() != m_maxSize) setMaximumSize(m_maxSize);
}

void CaptionWindow::setOuterGeometry(QRect g, Qt::Edges anchorEdges)
{
    updateTrackLimits();
    // With the left edge in anchorEdges, a rectangle at x 100 and 50 wide under a minimum of 120
    // becomes 120 wide at x 149 + 1 - 120 = 30, so its right edge stays put.
    const QSize size = g.size().expandedTo(m_minSize).boundedTo(m_maxSize);
    // Dragging the left or top edge keeps the opposite edge where it was.
    const int x = (anchorEdges & Qt::LeftEdge) ? g.right() + 1 - size.width() : g.x();
    const int y = (anchorEdges & Qt::TopEdge) ? g.bottom() + 1 - size.height() : g.y();
    // A pure size change goes through resize, which asks for no new position.
    if (QPoint(x, y) == pos())
        resize(size);
    else
        setGeometry(x, y, size.width(), size.height());
}

void CaptionWindow::setOuterSize(const QSize& size)
{
    setOuterGeometry(QRect(pos(), size), {});
}

void CaptionWindow::centreOnScreen()
{
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The whole screen counts, panels included. An 800 wide window on a 1920 wide screen is
        // placed 560 from the screen's left edge; the screen's own origin is added because further
        // screens need not start at 0.
        const QRect g = s->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void CaptionWindow::toggleMaximised()
{
    if (isMaximized()) {
        showNormal();
    } else {
        // Called while the window still has its normal size and state.
        prepareMaximise();
        showMaximized();
    }
}

void CaptionWindow::captionDoubleClick(HitArea area, const QPoint&)
{
    // Of the areas reported here only the icon acts by default. The callers never pass Client.
    if (area == HitArea::Icon) close();
}

// Leaves the defaults filled in by trackLimits as they are.
void CaptionWindow::limitTrackSize(QSize&, QSize&) { }

// ---- places ----

QRect CaptionWindow::captionRect() const
{
    return QRect(FrameWidth, FrameWidth, qMax(0, width() - 2 * FrameWidth), CaptionHeight);
}

QRect CaptionWindow::iconRect() const
{
    return QRect(FrameWidth, FrameWidth, CaptionHeight, CaptionHeight);
}

QRect CaptionWindow::buttonRect(CaptionButton b) const
{
    // Slots are counted from the right, so the buttons keep to that edge at any width. Minimise is
    // the leftmost, and its left edge serves hitTest as the start of the button area and
    // paintEvent as the end of the title.
    int fromRight = 0;
    switch (b) {
    case CaptionButton::Close:
        fromRight = 1;
        break;
    case CaptionButton::Maximise:
        fromRight = 2;
        break;
    case CaptionButton::Minimise:
        fromRight = 3;
        break;
    // An empty rectangle contains no point and repaints nothing, so setHover and endDrag can pass
    // None without a test.
    case CaptionButton::None:
        return {};
    }
    return QRect(
        width() - FrameWidth - fromRight * ButtonWidth, FrameWidth, ButtonWidth, CaptionHeight);
}

CaptionWindow::HitArea CaptionWindow::hitTest(const QPoint& pos) const
{
    // The order of the tests settles overlaps: the frame comes before the caption, so its pixels
    // beside the icon and the buttons still resize. A point outside the window counts as Client
    // and thus starts no move, resize or button press.
    if (!rect().contains(pos)) return HitArea::Client;
    if (pos.x() < FrameWidth || pos.y() < FrameWidth || pos.x() >= width() - FrameWidth
        || pos.y() >= height() - FrameWidth)
        return HitArea::Border;
    if (pos.y() < FrameWidth + CaptionHeight) {
        if (iconRect().contains(pos)) return HitArea::Icon;
        if (pos.x() >= buttonRect(CaptionButton::Minimise).left()) return HitArea::Buttons;
        return HitArea::Caption;
    }
    return HitArea::Client;
}

CaptionWindow::CaptionButton CaptionWindow::buttonAt(const QPoint& pos) const
{
    for (CaptionButton b :
        { CaptionButton::Minimise, CaptionButton::Maximise, CaptionButton::Close })
        if (buttonRect(b).contains(pos)) return b;
    return CaptionButton::None;
}

Qt::Edges CaptionWindow::edgesAt(const QPoint& pos) const
{
    if (hitTest(pos) != HitArea::Border) return {};
    Qt::Edges e;
    // Along a horizontal edge the corner reaches kCornerGrab sideways, along a vertical edge the
    // same distance up or down. On the top frame of a wide window, x = FrameWidth + 11 still gives
    // top and left, while x = FrameWidth + 12 gives top alone.
    const bool onLeftOrRight = pos.x() < FrameWidth || pos.x() >= width() - FrameWidth;
    const bool onTopOrBottom = pos.y() < FrameWidth || pos.y() >= height() - FrameWidth;
    if (onLeftOrRight || onTopOrBottom) {
        if (pos.x() < (onTopOrBottom ? kCornerGrab : FrameWidth)) e |= Qt::LeftEdge;
        if (pos.x() >= width() - (onTopOrBottom ? kCornerGrab : FrameWidth)) e |= Qt::RightEdge;
        if (pos.y() < (onLeftOrRight ? kCornerGrab : FrameWidth)) e |= Qt::TopEdge;
        if (pos.y() >= height() - (onLeftOrRight ? kCornerGrab : FrameWidth)) e |= Qt::BottomEdge;
    }
    return e;
}

// ---- events ----

void CaptionWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_shownOnce) return;
    m_shownOnce = true;
    // Without a window manager nobody else would give the window the keyboard.
    activateWindow();
    onShown();
    centreOnScreen();
    // Set only now, so the resizes caused by onShown and the first layout do not reach onResized;
    // the call below then reports the final size once. Centring comes after onShown so that a size
    // chosen there is the one centred.
    m_resizeReady = true;
    onResized();
}

void CaptionWindow::resizeEvent(QResizeEvent*)
{
    m_client->setGeometry(FrameWidth, FrameWidth + CaptionHeight, qMax(0, width() - 2 * FrameWidth),
        qMax(0, height() - 2 * FrameWidth - CaptionHeight));
    // A window manager that ignored the limits is answered with a size inside them.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        const QSize wanted = size().expandedTo(m_minSize).boundedTo(m_maxSize);
        if (wanted != size()) {
            resize(wanted);
            // The corrected size brings a resize event of its own, and that one refreshes the
            // limits and calls onResized. Going on here would report a size already replaced.
            return;
        }
    }
    updateTrackLimits();
    if (m_resizeReady) onResized();
}

void CaptionWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = toQColor(clBtnFace);
    p.fillRect(rect(), face);
    // The second frame is drawn in the rectangle returned by the first, so the two nest.
    QRect r = Frame3D(p, rect(), clBtnFace, kFrameDark, 1);
    Frame3D(p, r, clBtnHighlight, clBtnShadow, 1);

    const QRect cap = captionRect();
    const bool active = isActiveWindow();
    QLinearGradient grad(cap.topLeft(), cap.topRight());
    grad.setColorAt(0, active ? kActiveLeft : kInactiveLeft);
    grad.setColorAt(1, active ? kActiveRight : kInactiveRight);
    p.fillRect(cap, grad);

    const QRect icon = iconRect().adjusted(5, 5, -5, -5);
    const QIcon wi = windowIcon();
    // An icon can be non-null and yet offer no sizes; the default drawing replaces it then too.
    if (!wi.isNull() && !wi.availableSizes().isEmpty())
        wi.paint(&p, icon);
    else
        drawDefaultIcon(p, icon);

    const int textLeft = iconRect().right() + 3;
    const QRect textRect(textLeft, cap.top(),
        buttonRect(CaptionButton::Minimise).left() - textLeft - 4, cap.height());
    // In a narrow window the room between the icon and the buttons can be zero or negative, and
    // the title is left out.
    if (textRect.width() > 0) {
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(active ? Qt::white : QColor(235, 235, 235));
        p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetrics(f).elidedText(windowTitle(), Qt::ElideRight, textRect.width()));
    }

    p.setRenderHint(QPainter::Antialiasing);
    for (CaptionButton b :
        { CaptionButton::Minimise, CaptionButton::Maximise, CaptionButton::Close }) {
        const QRect br = buttonRect(b);
        // A button looks pressed only while the pointer is on it: mouseMoveEvent sets the hover to
        // None when a held press slides off, and a release there does nothing.
        const bool down = m_drag == Drag::ButtonPress && m_pressed == b && m_hover == b;
        if (down)
            p.fillRect(br, QColor(0, 0, 0, 70));
        else if (m_hover == b)
            p.fillRect(br, b == CaptionButton::Close ? kCloseHover : QColor(255, 255, 255, 60));
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(Qt::NoBrush);
        const QPointF c = QRectF(br).center();
        if (b == CaptionButton::Minimise) {
            p.drawLine(QPointF(c.x() - 5, c.y() + 4), QPointF(c.x() + 5, c.y() + 4));
        } else if (b == CaptionButton::Maximise) {
            if (isMaximized()) {
                p.drawRect(QRectF(c.x() - 5, c.y() - 2, 8, 7));
                // Only the visible part of the rear window is traced, so no line crosses the front
                // one.
                p.drawPolyline(QPolygonF({ QPointF(c.x() - 2, c.y() - 2),
                    QPointF(c.x() - 2, c.y() - 5), QPointF(c.x() + 6, c.y() - 5),
                    QPointF(c.x() + 6, c.y() + 2), QPointF(c.x() + 3, c.y() + 2) }));
            } else {
                p.drawRect(QRectF(c.x() - 5, c.y() - 5, 10, 10));
            }
        } else {
            p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 5));
            p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5));
        }
    }
}

void CaptionWindow::mousePressEvent(QMouseEvent* e)
{
    // A press that arrives here starts a new click sequence, so the mark left by an earlier
    // double-click on the icon no longer applies.
    m_iconDoubleClicked = false;
    if (m_byMenu) { // a click ends a move or size begun from the system menu
        endDrag();
        return;
    }
    const QPoint pos = e->position().toPoint();
    const HitArea area = hitTest(pos);
    if (e->button() == Qt::RightButton && (area == HitArea::Caption || area == HitArea::Icon)) {
        m_systemMenu->popup(e->globalPosition().toPoint());
        // Times the opening of the menu, so eventFilter can tell the second half of a double-click
        // from a later click.
        m_menuClock.start();
        return;
    }
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    if (!isActiveWindow()) activateWindow();
    // Fixed reference for the whole drag: each move is worked out from these two values and not
    // from the previous event, so rounding or a clamped size cannot add up.
    m_pressGlobal = e->globalPosition().toPoint();
    m_startGeometry = geometry();
    const bool sizable = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    switch (area) {
    case HitArea::Icon:
        if (m_systemMenu->isVisible())
            m_systemMenu->hide();
        else
            showSystemMenu();
        break;
    case HitArea::Buttons:
        m_pressed = buttonAt(pos);
        if (m_pressed != CaptionButton::None) {
            m_drag = Drag::ButtonPress;
            setHover(m_pressed);
            update(buttonRect(m_pressed));
        }
        break;
    case HitArea::Caption:
        // The move waits for the drag distance, so a double-click still arrives here.
        if (sizable) m_drag = Drag::MovePending;
        break;
    case HitArea::Border:
        m_edges = edgesAt(pos);
        if (sizable && m_edges) m_drag = Drag::ResizePending;
        break;
    case HitArea::Client:
        QWidget::mousePressEvent(e);
        break;
    }
}

void CaptionWindow::handResize(const QPoint& globalPos)
{
    // A rectangle from x 100 to 299 whose left edge is dragged 30 to the left runs from 70 to 299,
    // 230 wide. Dragged past the opposite edge, the width turns negative and setOuterGeometry
    // raises it to the minimum.
    const QPoint d = globalPos - m_pressGlobal;
    QRect g = m_startGeometry;
    if (m_edges & Qt::LeftEdge) g.setLeft(g.left() + d.x());
    if (m_edges & Qt::RightEdge) g.setRight(g.right() + d.x());
    if (m_edges & Qt::TopEdge) g.setTop(g.top() + d.y());
    if (m_edges & Qt::BottomEdge) g.setBottom(g.bottom() + d.y());
    // Only the left and top edges need an anchor, since with the others the origin does not move.
    setOuterGeometry(g, m_edges & (Qt::LeftEdge | Qt::TopEdge));
}

void CaptionWindow::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const QPoint global = e->globalPosition().toPoint();
    const bool farEnough
        = (global - m_pressGlobal).manhattanLength() >= QApplication::startDragDistance();
    switch (m_drag) {
    case Drag::None:
        updateCursor(pos);
        setHover(buttonAt(pos));
        break;
    case Drag::MovePending:
        if (!farEnough) break;
        // If the window system takes the move over, it handles the rest of the drag itself, so the
        // state is dropped at once. Otherwise the window is moved by hand, starting with this very
        // event.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_drag = Drag::None;
            break;
        }
        m_drag = Drag::Moving;
        [[fallthrough]];
    case Drag::Moving:
        move(m_startGeometry.topLeft() + global - m_pressGlobal);
        break;
    case Drag::ResizePending:
        if (!farEnough) break;
        // The same choice as for moving: the system's resize if there is one, else handResize from
        // here on.
        if (windowHandle() && windowHandle()->startSystemResize(m_edges)) {
            m_drag = Drag::None;
            break;
        }
        m_drag = Drag::Resizing;
        [[fallthrough]];
    case Drag::Resizing:
        handResize(global);
        break;
    case Drag::ButtonPress:
        setHover(buttonAt(pos) == m_pressed ? m_pressed : CaptionButton::None);
        break;
    }
}

void CaptionWindow::mouseReleaseEvent(QMouseEvent* e)
{
    // The button release that follows choosing Move or Size in the menu must not end the drag; the
    // next press does.
    if (e->button() != Qt::LeftButton || m_byMenu) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    // Read before endDrag, which resets both the state and the pressed button. The action itself
    // comes last because it may close the window.
    const CaptionButton pressed = m_drag == Drag::ButtonPress ? m_pressed : CaptionButton::None;
    const bool onIt
        = pressed != CaptionButton::None && buttonAt(e->position().toPoint()) == pressed;
    endDrag();
    if (onIt) pressButton(pressed);
}

void CaptionWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    const HitArea area = hitTest(e->position().toPoint());
    // QWidget's default handler passes a double-click on to mousePressEvent, so during a drag
    // begun from the menu it ends the drag like a single click.
    if (e->button() != Qt::LeftButton || area == HitArea::Client || m_byMenu) {
        QWidget::mouseDoubleClickEvent(e);
        return;
    }
    if (area == HitArea::Icon && m_iconDoubleClicked) {
        // The open menu already took this double-click's second press.
        m_iconDoubleClicked = false;
        return;
    }
    endDrag();
    if (m_systemMenu->isVisible()) m_systemMenu->hide();
    // The hook may close the window: nothing of it is touched afterwards.
    captionDoubleClick(area, e->globalPosition().toPoint());
}

void CaptionWindow::leaveEvent(QEvent* e)
{
    // During a drag the pointer may run ahead of the window, and the cursor is kept.
    if (m_drag == Drag::None) unsetCursor();
    setHover(CaptionButton::None);
    QWidget::leaveEvent(e);
}

void CaptionWindow::keyPressEvent(QKeyEvent* e)
{
    // The keyboard is grabbed during such a drag, so these keys arrive here: Escape puts back the
    // starting position and size, Enter keeps the present ones.
    if (m_byMenu) {
        if (e->key() == Qt::Key_Escape) {
            setOuterGeometry(m_startGeometry, {});
            endDrag();
            return;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            endDrag();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

bool CaptionWindow::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        // The caption's colours, title and icon are drawn by this window, so only that strip needs
        // repainting.
        update(0, 0, width(), FrameWidth + CaptionHeight);
        break;
    case QEvent::WindowStateChange:
        updateMenuStates();
        update(0, 0, width(), FrameWidth + CaptionHeight);
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

bool CaptionWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Moving from the caption bar into a child sends this window no leave event; the client's
    // enter event clears the hover instead.
    if (watched == m_client && e->type() == QEvent::Enter) {
        setHover(CaptionButton::None);
    } else if (watched == m_systemMenu
        && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint global = me->globalPosition().toPoint();
        // An open popup also receives presses made outside it. Only those off the menu and over
        // the icon are handled here; the rest go on to the menu itself.
        if (!m_systemMenu->rect().contains(m_systemMenu->mapFromGlobal(global))
            && iconRect().contains(mapFromGlobal(global))) {
            // The second click of a double-click on the icon lands on the open menu: as a
            // press, or, when Qt has formed the double-click, as the double-click alone.
            const bool second = e->type() == QEvent::MouseButtonDblClick
                || (m_menuClock.isValid()
                    && m_menuClock.elapsed() <= QApplication::doubleClickInterval());
            m_systemMenu->hide();
            if (second && me->button() == Qt::LeftButton && !m_iconDoubleClicked) {
                // Whichever of the two arrives acts; the other one of the pair does nothing.
                m_iconDoubleClicked = true;
                captionDoubleClick(HitArea::Icon, global);
            }
            // Consumed, so the menu does not handle the same press again.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- helpers ----

void CaptionWindow::setHover(CaptionButton b)
{
    if (b == m_hover) return;
    // Both buttons are repainted: the old one loses its highlight and the new one gains it.
    const CaptionButton old = m_hover;
    m_hover = b;
    update(buttonRect(old));
    update(buttonRect(b));
}

void CaptionWindow::updateCursor(const QPoint& pos)
{
    // A maximised or full-screen window cannot be resized, so its frame shows no resize cursor.
    const bool sizable = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const Qt::Edges e = sizable ? edgesAt(pos) : Qt::Edges();
    if (e)
        setCursor(cursorFor(e));
    else
        unsetCursor();
}

void CaptionWindow::endDrag()
{
    // Only a drag begun from the menu holds the mouse and keyboard grabs. They must be released
    // here, or other widgets would go on receiving no input.
    if (m_byMenu) {
        releaseMouse();
        releaseKeyboard();
        m_byMenu = false;
    }
    // Kept for the repaint, which must come after the state is cleared for the button to be drawn
    // raised.
    const CaptionButton pressed = m_pressed;
    m_drag = Drag::None;
    m_pressed = CaptionButton::None;
    update(buttonRect(pressed));
}

void CaptionWindow::pressButton(CaptionButton b)
{
    switch (b) {
    case CaptionButton::Minimise:
        showMinimized();
        break;
    case CaptionButton::Maximise:
        toggleMaximised();
        break;
    case CaptionButton::Close:
        close();
        break;
    case CaptionButton::None:
        break;
    }
}

void CaptionWindow::updateMenuStates()
{
    // Full screen counts as maximised here. A normal window has only Restore disabled among the
    // named entries; a minimised one can be restored, maximised or closed, but not moved or sized.
    const bool maximised = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const bool minimised = windowState() & Qt::WindowMinimized;
    for (QAction* a : m_systemMenu->actions()) {
        const QString n = a->objectName();
        if (n == QLatin1String("Restore"))
            a->setEnabled(maximised || minimised);
        else if (n == QLatin1String("Move") || n == QLatin1String("Size"))
            a->setEnabled(!maximised && !minimised);
        else if (n == QLatin1String("Maximise"))
            a->setEnabled(!maximised);
        else if (n == QLatin1String("Minimise"))
            a->setEnabled(!minimised);
    }
}

void CaptionWindow::showSystemMenu()
{
    m_iconDoubleClicked = false;
    // Opens the menu one pixel below the icon, leaving the icon uncovered for a second click.
    m_systemMenu->popup(mapToGlobal(iconRect().bottomLeft() + QPoint(0, 1)));
    m_menuClock.start();
}

// From the menu the window follows the pointer, without a button held, until a click.
void CaptionWindow::startMenuMove()
{
    m_startGeometry = geometry();
    // The pointer is put exactly on the reference point, so the first offset is zero and the
    // window does not jump.
    m_pressGlobal = mapToGlobal(captionRect().center());
    QCursor::setPos(m_pressGlobal);
    // Goes straight to Moving: no button is held, so there is no drag distance to wait for and no
    // system move is tried.
    m_drag = Drag::Moving;
    m_byMenu = true;
    grabMouse(Qt::SizeAllCursor);
    grabKeyboard();
}

void CaptionWindow::startMenuSize()
{
    m_startGeometry = geometry();
    // The reference is the window's last pixel at the bottom right, matching the two edges set
    // below, so the corner follows the pointer.
    m_pressGlobal = mapToGlobal(QPoint(width() - 1, height() - 1));
    QCursor::setPos(m_pressGlobal);
    m_edges = Qt::BottomEdge | Qt::RightEdge;
    m_drag = Drag::Resizing;
    m_byMenu = true;
    grabMouse(Qt::SizeFDiagCursor);
    grabKeyboard();
}
