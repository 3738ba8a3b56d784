#pragma once
// A top-level window that draws its own frame and caption bar (title, icon with the system
// menu, minimise, maximise and close), so it can see a double-click on its caption bar and
// keep its outer size exact. Every size change asks limitTrackSize first.
#include "platform/paint/Color.h"

#include <QElapsedTimer>
#include <QWidget>

class QMenu;

class CaptionWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int FrameWidth = 8;
    static constexpr int CaptionHeight = 26;
    static constexpr int ButtonWidth = 30; // each caption button

    enum class HitArea { Client, Caption, Icon, Buttons, Border };
    enum class CaptionButton { None, Minimise, Maximise, Close };

    explicit CaptionWindow(QWidget* parent = nullptr);

    // Parent of the window's components; client coordinates start at its top-left corner.
    QWidget* client() const { return m_client; }

    // The caption is the window title, so the taskbar shows it too.
    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }

    // The client's background.
    void setColor(TColor c);
    TColor color() const { return m_color; }

    // The window's own resize path: the size limit is asked and applied, as the system does.
    void setOuterSize(const QSize& size);
    void setOuterHeight(int height) { setOuterSize(QSize(width(), height)); }
    // The smallest outer height: the caption bar with the frame above and below it.
    static int minimumOuterHeight() { return 2 * FrameWidth + CaptionHeight; }
    // The smallest outer width: the icon and the three buttons inside the frame.
    static int minimumOuterWidth() { return 2 * FrameWidth + CaptionHeight + 3 * ButtonWidth + 8; }

    // Centres the window on its screen (the platform's screen-centred placement).
    void centreOnScreen();

    // Maximises, or restores a maximised window (the maximise button and the system menu).
    void toggleMaximised();
    // Opens the system menu below the icon.
    void showSystemMenu();
    QMenu* systemMenu() const { return m_systemMenu; }

    // Caption-bar places in window coordinates.
    QRect captionRect() const;
    QRect iconRect() const;
    QRect buttonRect(CaptionButton b) const;

protected:
    // The show handler, run once at the first showing; the window is centred after it.
    virtual void onShown() { }
    // The resize handler: after every size change, and once after the first showing and the
    // centring (a size change before that is held back).
    virtual void onResized() { }

    // A double-click on the frame; the default closes on the icon and does nothing elsewhere.
    virtual void captionDoubleClick(HitArea area, const QPoint& globalPos);
    // Asked before every size change; may change the limits.
    virtual void limitTrackSize(QSize& minSize, QSize& maxSize);
    // Runs before the window is maximised by its button or its menu.
    virtual void prepareMaximise() { }
    // Asks limitTrackSize again and hands the limits to the window system; call it when
    // something the limit depends on has changed.
    void updateTrackLimits();

    HitArea hitTest(const QPoint& pos) const;

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Drag { None, MovePending, Moving, ResizePending, Resizing, ButtonPress };

    void trackLimits(QSize& minSize, QSize& maxSize);
    void setOuterGeometry(QRect g, Qt::Edges anchorEdges);
    Qt::Edges edgesAt(const QPoint& pos) const;
    CaptionButton buttonAt(const QPoint& pos) const;
    void setHover(CaptionButton b);
    void updateCursor(const QPoint& pos);
    void handResize(const QPoint& globalPos);
    void endDrag();
    void pressButton(CaptionButton b);
    void updateMenuStates();
    void startMenuMove();
    void startMenuSize();

    QWidget* m_client;
    QMenu* m_systemMenu;
    bool m_shownOnce = false;
    bool m_resizeReady = false; // onResized runs from here on
    TColor m_color = clBtnFace;

    QSize m_minSize, m_maxSize; // the limits last handed to the window system

    Drag m_drag = Drag::None;
    bool m_byMenu = false; // a move or size from the system menu: follows the pointer to a click
    QPoint m_pressGlobal; // where the drag began
    QRect m_startGeometry;
    Qt::Edges m_edges;
    CaptionButton m_hover = CaptionButton::None;
    CaptionButton m_pressed = CaptionButton::None;
    QElapsedTimer m_menuClock; // since the menu opened: a second click on the icon closes
    bool m_iconDoubleClicked = false; // the open menu took the second click of the pair
};
