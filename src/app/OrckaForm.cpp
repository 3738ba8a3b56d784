#include "app/OrckaForm.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

TOrckaForm::TOrckaForm(QWidget* parent)
    : CaptionWindow(parent)
{
}

void TOrckaForm::finishCreate()
{
    m_unfoldedHeight = height();
    m_folded = false;
    updateTrackLimits();
}

void TOrckaForm::captionDoubleClick(HitArea area, const QPoint& globalPos)
{
    if (area != HitArea::Caption) {
        CaptionWindow::captionDoubleClick(area, globalPos);
        return;
    }
    if (m_foldAfterRestore) return; // a fold on its way already
    // A maximised window is neither sizable nor foldable: it leaves that state first, keeping
    // the place and size it had, and folds from there.
    if (isMaximized() || isFullScreen()) {
        foldOnceRestored();
        return;
    }
    // The flag changes first, so the size limit asked on the way already sees the new state.
    if (m_folded)
        unfold();
    else
        fold();
}

void TOrckaForm::fold()
{
    m_folded = true;
    m_unfoldedHeight = height();
    setOuterHeight(0);
}

void TOrckaForm::foldOnceRestored()
{
    m_maximisedGeometry = geometry();
    m_foldAfterRestore = true;
    // The window system reports the state it has left later, and may first put back a
    // geometry of its own: the fold waits for that report, and a window system that never
    // sends one gets a short while.
    QWindow* handle = windowHandle();
    if (handle) handle->installEventFilter(this);
    QTimer::singleShot(kRestoreWait, this, [this] { finishFoldAfterRestore(); });
    showNormal();
}

void TOrckaForm::finishFoldAfterRestore()
{
    if (!m_foldAfterRestore) return;
    m_foldAfterRestore = false;
    if (QWindow* handle = windowHandle()) handle->removeEventFilter(this);
    if (isMaximized() || isFullScreen() || isMinimized()) return; // taken elsewhere meanwhile
    setGeometry(m_maximisedGeometry);
    fold();
}

bool TOrckaForm::eventFilter(QObject* watched, QEvent* e)
{
    if (m_foldAfterRestore && watched == windowHandle() && e->type() == QEvent::WindowStateChange
        && !(windowHandle()->windowStates()
            & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
        // After the window's own handling, so the restored state is the widget's too.
        QTimer::singleShot(0, this, [this] { finishFoldAfterRestore(); });
    }
    return CaptionWindow::eventFilter(watched, e);
}

void TOrckaForm::unfold()
{
    m_folded = false;
    setOuterHeight(m_unfoldedHeight);
}

void TOrckaForm::limitTrackSize(QSize& minSize, QSize& maxSize)
{
    CaptionWindow::limitTrackSize(minSize, maxSize);
    if (m_folded) maxSize.setHeight(height());
}

void TOrckaForm::prepareMaximise()
{
    if (m_folded) unfold();
}

void TOrckaForm::changeEvent(QEvent* e)
{
    // Maximised by the desktop (a key or the taskbar) while folded: the fold is given up, so
    // the limit no longer holds the window to its caption bar.
    if (e->type() == QEvent::WindowStateChange && m_folded && (isMaximized() || isFullScreen())) {
        m_folded = false;
        updateTrackLimits();
    }
    CaptionWindow::changeEvent(e);
}
