#pragma once
// The class library's picture: an owned image that may be empty, copied by assignment.
#include <QImage>
#include <QMetaType>

class QPainter;
class QRect;

class TPicture {
public:
    TPicture() = default;
    explicit TPicture(const QImage& image)
        : m_image(image)
    {
    }

    // Whether the picture holds a graphic at all.
    bool hasGraphic() const { return !m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image) { m_image = image; }

    // Copies the other picture's contents; nothing given empties this one.
    void Assign(const TPicture* other) { m_image = other ? other->m_image : QImage(); }

    // Draws the graphic scaled into r (left, top, width, height); an empty r draws nothing.
    void StretchDraw(QPainter& p, const QRect& r) const;

private:
    QImage m_image;
};

Q_DECLARE_METATYPE(TPicture*)
