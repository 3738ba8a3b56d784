#include "app/OrckaForm.h"

TOrckaForm::TOrckaForm(QWidget* parent)
    : CaptionWindow(parent)
{
}

void TOrckaForm::finishCreate()
{
    m_unfoldedHeight = height();
    m_folded = false;
}

void TOrckaForm::captionDoubleClick(HitArea area, const QPoint& globalPos)
{
    if (area != HitArea::Caption) {
        CaptionWindow::captionDoubleClick(area, globalPos);
        return;
    }
    if (m_folded) {
        m_folded = false;
        setOuterHeight(m_unfoldedHeight);
    } else {
        m_folded = true;
        m_unfoldedHeight = height();
        setOuterHeight(0);
    }
}

void TOrckaForm::limitTrackSize(QSize& minSize, QSize& maxSize)
{
    CaptionWindow::limitTrackSize(minSize, maxSize);
    if (m_folded)
        maxSize.setHeight(height());
}
