#pragma once
// A top-level window that draws its own frame and caption bar (title, icon with the system
// menu, minimise, maximise and close), so it can see a double-click on its caption bar and
// keep its outer size exact. Every size change asks limitTrackSize first.
#include "platform/Color.h"

#include <QWidget>

class CaptionWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int FrameWidth = 8;
    static constexpr int CaptionHeight = 26;

    enum class HitArea { Client, Caption, Icon, Buttons, Border };

    explicit CaptionWindow(QWidget* parent = nullptr);

    // Parent of the window's components; client coordinates start at its top-left corner.
    QWidget* client() const { return m_client; }

    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }

    void setColor(TColor c);
    TColor color() const { return m_color; }

    // The window's own resize path: the size limit is asked and applied, as the system does.
    void setOuterSize(const QSize& size);
    void setOuterHeight(int height) { setOuterSize(QSize(width(), height)); }
    // The smallest outer height: the caption bar with the frame above and below it.
    static int minimumOuterHeight() { return 2 * FrameWidth + CaptionHeight; }

    // Centres the window on its screen (the platform's screen-centred placement).
    void centreOnScreen();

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
    HitArea hitTest(const QPoint& pos) const;

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    QWidget* m_client;
    bool m_shownOnce = false;
    TColor m_color = clBtnFace;
};
