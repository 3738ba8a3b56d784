#include "app/OrckaForm.h"

#include <QEvent>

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
    // A maximised window's size is the desktop's: the double-click gives it back its normal
    // size, as a desktop does, and never maximises.
    if (isMaximized() || isFullScreen()) {
        showNormal();
        return;
    }
    // The flag changes first, so the size limit asked on the way already sees the new state.
    if (m_folded) {
        unfold();
    } else {
        m_folded = true;
        m_unfoldedHeight = height();
        setOuterHeight(0);
    }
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
