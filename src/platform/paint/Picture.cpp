#include "platform/paint/Picture.h"

#include <QPainter>

void TPicture::StretchDraw(QPainter& p, const QRect& r) const
{
    if (!hasGraphic() || r.width() <= 0 || r.height() <= 0) return;
    // Nearest-pixel scaling, as a plain stretched copy of a bitmap does.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(r, m_image);
    p.restore();
}
