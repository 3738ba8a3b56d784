#pragma once
// Stand-ins for the published components on the Main page: scrolling credits, the shape
// control with its gradient and caption, the technical (arrow) line and the hyperlink label.
#include "platform/Color.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>

class Environment;
class QTimer;

// Rows with inline codes, centred, moving up one pixel per step over a stretched picture.
class ScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget* parent = nullptr);
    void setCredits(const QStringList& rows);
    QStringList credits() const { return m_rows; }
    void setCreditsFont(const QFont& f);
    void setBackgroundColor(TColor c);
    void setBackgroundImage(const QImage& image);
    void setBorder(bool on, TColor color);
    void setInterval(int ms);
    void setAnimate(bool on);
    bool animate() const;
    // One step: every row up one pixel.
    void step();

signals:
    void AfterLastCredit();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QStringList m_rows;
    QFont m_font;
    TColor m_background = clBtnFace;
    QImage m_image;
    bool m_border = false;
    TColor m_borderColor = clBlack;
    QTimer* m_timer;
    int m_offset = 0;
};

// A rectangle filled with a gradient, with a shadow and a clipped caption.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent = nullptr);
    void setGradient(TColor from, TColor to);
    void setShadow(TColor color, int depth);
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setCaptionFont(const QFont& f);
    void setCaptionColor(TColor c);
    TColor captionColor() const { return m_captionColor; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TColor m_from = clInfoBk, m_to = clOlive, m_shadow = clBlack, m_captionColor = clBlack;
    int m_shadowDepth = 2;
    QString m_caption;
    QFont m_captionFont;
};

// A line with a closed arrowhead at its start or its end.
class TechnicalLine : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { None, Closed };
    explicit TechnicalLine(QWidget* parent = nullptr);
    void setArrows(Arrow atStart, Arrow atEnd);
    void setLineWidth(int w);
    void setArrowFill(TColor c);
    TColor arrowFill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Arrow m_start = Arrow::None, m_end = Arrow::None;
    int m_lineWidth = 1;
    TColor m_fill = clInfoBk;
};

// A label showing an address, turning to its highlight colour under the pointer, opening the
// address through the desktop on a click.
class HyperLink : public QLabel {
    Q_OBJECT
public:
    HyperLink(Environment& env, QWidget* parent = nullptr);
    void setLink(const QString& address); // caption and target
    QString link() const { return m_link; }
    void setLinkFont(const QFont& f, TColor normal, TColor highlight);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    Environment& m_env;
    QString m_link;
    TColor m_normal = clBlack, m_highlight = clOlive;
};
