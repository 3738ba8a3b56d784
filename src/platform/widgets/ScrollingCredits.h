#pragma once
// Stands in for the scrolling credits component: rows with inline codes, each centred, moving
// up one pixel per step over a stretched picture inside a border.
#include "platform/paint/Color.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QTimer;

// One stretch of a row drawn in one font and one colour.
struct CreditRun {
    QString text;
    QFont font;
    TColor color = clBlack;
};

// A row's runs after its inline codes, starting from the given font and colour:
// "&i" italic, "&b" bold, "&u" underline (each switches its style on for the rest of the row),
// "&s<points>;" the size in points at 96 dpi (1 to 999), "&c<r>,<g>,<b>;" the colour (each 0 to
// 255), "&&" a literal "&". An "&" that starts no valid code is shown as itself.
// The last run holds the font in effect at the end of the row even when it has no text.
QList<CreditRun> parseCreditRow(const QString& row, const QFont& font, TColor color);

class ScrollingCredits : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingCredits(QWidget* parent = nullptr);
    // New rows start a new pass: the first row waits just below the bottom edge.
    void setCredits(const QStringList& rows);
    QStringList credits() const { return m_rows; }
    void setCreditsFont(const QFont& f);
    void setCreditsColor(TColor c);
    void setBackgroundColor(TColor c);
    void setBackgroundImage(const QImage& image);
    // The picture in a file, read again only when the control takes a new size: the control
    // keeps the picture at its size alone.
    void setBackgroundImage(const QString& file);
    void setBorder(bool on, TColor color);
    void setInterval(int ms);
    int interval() const;
    // Switching on puts the first row just below the bottom edge and starts the steps.
    void setAnimate(bool on);
    bool animate() const;
    // One step: every row up one pixel; after the last row has left the top, AfterLastCredit
    // and the next pass from the bottom.
    void step();
    // Steps made in the current pass (0: the first row just below the bottom edge).
    int position() const { return m_offset; }
    // Height of all rows together.
    int creditsHeight() const { return m_totalHeight; }

signals:
    void AfterLastCredit();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Row {
        QList<CreditRun> runs;
        QList<int> advances;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    void layoutRows();
    const QPixmap& stretchedPicture();
    static QImage readImage(const QString& file);

    QStringList m_rows;
    QList<Row> m_layout;
    int m_totalHeight = 0;
    QFont m_font;
    TColor m_color = clBlack;
    TColor m_background = clBtnFace;
    QImage m_image; // none while the picture is read from m_imageFile when needed
    QString m_imageFile;
    bool m_hasImage = false;
    QPixmap m_stretched; // the picture at the control's size, made once per size
    bool m_border = false;
    TColor m_borderColor = clBlack;
    QTimer* m_timer;
    int m_offset = 0;
};
