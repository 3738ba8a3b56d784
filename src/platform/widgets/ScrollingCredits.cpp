/*
 * Turns credit rows with inline codes into styled runs, measures them, and paints them rising over
 * a background as a timer steps. A change of rows, default font or default colour goes through
 * layoutRows, which calls parseCreditRow and stores the widths and heights that step and
 * paintEvent then read. The scroll position is one counter, m_offset: step raises it and
 * paintEvent derives the top of the first row from it. The background picture is stretched only
 * when a paint needs it.
 */
#include "platform/widgets/ScrollingCredits.h"

#include "platform/system/Fonts.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int DefaultInterval = 35;
constexpr int MaxPoints = 999;

// Reads 1..maxDigits decimal digits at pos; -1 when there are none.
int readNumber(const QString& s, qsizetype& pos, int maxDigits)
{
    int value = 0;
    int digits = 0;
    // isDigit also accepts digits of other scripts, which subtracting '0' would turn into wrong
    // values, hence the ASCII limit. With maxDigits 3, "1234" gives 123 and leaves pos on the 4.
    while (pos < s.size() && digits < maxDigits && s[pos].isDigit() && s[pos].unicode() < 128) {
        value = value * 10 + (s[pos].unicode() - '0');
        ++pos;
        ++digits;
    }
    return digits ? value : -1;
}

bool readChar(const QString& s, qsizetype& pos, char c)
{
    if (pos < s.size() && s[pos] == QLatin1Char(c)) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

QList<CreditRun> parseCreditRow(const QString& row, const QFont& font, TColor color)
{
    QList<CreditRun> runs;
    CreditRun current { QString(), font, color };
    // Closes the run collected so far, so text already read keeps its old style. Adjacent codes
    // make no empty runs: "A&b&iB" gives "A" and one bold italic "B".
    auto change = [&](auto&& apply) {
        if (!current.text.isEmpty()) {
            runs.append(current);
            current.text.clear();
        }
        apply(current);
    };

    qsizetype i = 0;
    while (i < row.size()) {
        const QChar c = row[i];
        if (c != QLatin1Char('&') || i + 1 >= row.size()) {
            current.text += c;
            ++i;
            continue;
        }
        const QChar code = row[i + 1];
        // pos reads ahead while i stays on the '&', and i takes its value only when the whole code
        // is valid. Otherwise just the '&' is added and the rest is read as plain text, so "&s12"
        // without its semicolon appears unchanged.
        qsizetype pos = i + 2;
        if (code == QLatin1Char('&')) {
            current.text += QLatin1Char('&');
            i = pos;
        } else if (code == QLatin1Char('i')) {
            change([](CreditRun& r) { r.font.setItalic(true); });
            i = pos;
        } else if (code == QLatin1Char('b')) {
            change([](CreditRun& r) { r.font.setBold(true); });
            i = pos;
        } else if (code == QLatin1Char('u')) {
            change([](CreditRun& r) { r.font.setUnderline(true); });
            i = pos;
        } else if (code == QLatin1Char('s')) {
            const int points = readNumber(row, pos, 3);
            if (points >= 1 && points <= MaxPoints && readChar(row, pos, ';')) {
                change(
                    [points](CreditRun& r) { r.font.setPixelSize(Fonts::pointsToPixels(points)); });
                i = pos;
            } else {
                current.text += c;
                ++i;
            }
        } else if (code == QLatin1Char('c')) {
            // A missing number or comma ends in a -1, which fails the range test. Three digits can
            // reach 999, so "&c256,0,0;" is shown as text.
            const int r = readNumber(row, pos, 3);
            const bool c1 = readChar(row, pos, ',');
            const int g = c1 ? readNumber(row, pos, 3) : -1;
            const bool c2 = g >= 0 && readChar(row, pos, ',');
            const int b = c2 ? readNumber(row, pos, 3) : -1;
            if (r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255
                && readChar(row, pos, ';')) {
                change([r, g, b](CreditRun& run) { run.color = RGB(r, g, b); });
                i = pos;
            } else {
                current.text += c;
                ++i;
            }
        } else {
            current.text += c;
            ++i;
        }
    }
    // Appended even without text, so the list is never empty and layoutRows can call last() on it.
    runs.append(current);
    return runs;
}

ScrollingCredits::ScrollingCredits(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    // The picture covers every pixel, so nothing beneath needs repainting at each step.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(DefaultInterval);
    connect(m_timer, &QTimer::timeout, this, &ScrollingCredits::step);
    layoutRows();
}

void ScrollingCredits::setCredits(const QStringList& rows)
{
    m_rows = rows;
    m_offset = 0;
    layoutRows();
    update();
}

void ScrollingCredits::setCreditsFont(const QFont& f)
{
    m_font = f;
    layoutRows();
    update();
}

void ScrollingCredits::setCreditsColor(TColor c)
{
    m_color = c;
    layoutRows();
    update();
}

void ScrollingCredits::setBackgroundColor(TColor c)
{
    m_background = c;
    update();
}

void ScrollingCredits::setBackgroundImage(const QImage& image)
{
    m_image = image;
    m_imageFile.clear();
    m_hasImage = !image.isNull();
    // The size test in stretchedPicture cannot tell one picture from another, so the old pixmap
    // has to go here.
    m_stretched = QPixmap();
    update();
}

void ScrollingCredits::setBackgroundImage(const QString& file)
{
    // This call clears m_imageFile, so the name can be stored only after it.
    setBackgroundImage(readImage(file));
    // Read until the first stretch, then let go of.
    if (m_hasImage) m_imageFile = file;
}

QImage ScrollingCredits::readImage(const QString& file)
{
    // The format the name gives, so that no image plug-in is loaded to look at the contents.
    return QImage(file, QFileInfo(file).suffix().toLatin1().constData());
}

void ScrollingCredits::setBorder(bool on, TColor color)
{
    m_border = on;
    m_borderColor = color;
    update();
}

void ScrollingCredits::setInterval(int ms)
{
    m_timer->setInterval(ms);
}
int ScrollingCredits::interval() const
{
    return m_timer->interval();
}

void ScrollingCredits::setAnimate(bool on)
{
    if (on) {
        m_offset = 0;
        m_timer->start();
        update();
    } else {
        m_timer->stop();
    }
}

bool ScrollingCredits::animate() const
{
    return m_timer->isActive();
}

void ScrollingCredits::step()
{
    // Without rows there is no pass to end.
    if (m_layout.isEmpty()) return;
    ++m_offset;
    update();
    // With a height of 100 and rows of 40 in all, step 140 puts the first row's top at -40 and the
    // last row just out of sight. A resize or a smaller font can leave m_offset past the end,
    // hence >=. The reset comes before the signal, so a handler sees position 0.
    if (m_offset >= height() + m_totalHeight) {
        m_offset = 0;
        emit AfterLastCredit();
    }
}

void ScrollingCredits::layoutRows()
{
    m_layout.clear();
    m_totalHeight = 0;
    for (const QString& text : m_rows) {
        Row row;
        row.runs = parseCreditRow(text, m_font, m_color);
        int descent = 0;
        bool hasText = false;
        for (const CreditRun& run : row.runs) {
            if (run.text.isEmpty()) {
                // Keeps advances parallel to runs, since paintEvent indexes both with the same i.
                row.advances.append(0);
                continue;
            }
            const QFontMetrics fm(run.font);
            row.advances.append(fm.horizontalAdvance(run.text));
            row.width += row.advances.last();
            hasText = true;
            // Ascent and descent are maximised separately because the runs share one baseline: 12
            // over 3 beside 20 over 5 makes a row 25 high.
            row.ascent = std::max(row.ascent, fm.ascent());
            descent = std::max(descent, fm.descent());
        }
        // A row without text keeps the height of the font in effect at its end.
        if (!hasText) {
            const QFontMetrics fm(row.runs.last().font);
            row.ascent = fm.ascent();
            descent = fm.descent();
        }
        row.height = row.ascent + descent;
        m_totalHeight += row.height;
        m_layout.append(row);
    }
}

const QPixmap& ScrollingCredits::stretchedPicture()
{
    const qreal ratio = devicePixelRatioF();
    // In device pixels: 200 by 100 at a ratio of 1.5 needs a pixmap of 300 by 150. A changed ratio
    // therefore stretches the picture anew even when the control keeps its size.
    const QSize target = size() * ratio;
    if (m_stretched.size() != target) {
        if (m_image.isNull()) m_image = readImage(m_imageFile);
        m_stretched = QPixmap::fromImage(
            m_image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_stretched.setDevicePixelRatio(ratio);
        if (!m_imageFile.isEmpty()) m_image = QImage();
    }
    return m_stretched;
}

void ScrollingCredits::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (!m_hasImage || width() <= 0 || height() <= 0)
        p.fillRect(e->rect(), toQColor(m_background));
    else
        p.drawPixmap(0, 0, stretchedPicture());

    const QRect inner = m_border ? rect().adjusted(1, 1, -1, -1) : rect();
    const QRect clip = inner & e->rect();
    p.save();
    p.setClipRect(clip);
    int top = height() - m_offset;
    for (const Row& row : m_layout) {
        // Rows run downwards, so once one starts below the clip no later one can show.
        if (top >= clip.bottom() + 1) break;
        if (top + row.height > clip.top()) {
            int x = (width() - row.width) / 2;
            const int baseline = top + row.ascent;
            for (qsizetype i = 0; i < row.runs.size(); ++i) {
                const CreditRun& run = row.runs[i];
                if (run.text.isEmpty()) continue;
                p.setFont(run.font);
                p.setPen(toQColor(run.color));
                p.drawText(QPoint(x, baseline), run.text);
                x += row.advances[i];
            }
        }
        top += row.height;
    }
    // Lifts the clip, which leaves out the outermost pixels the border is drawn on.
    p.restore();

    if (m_border) {
        p.setPen(QPen(toQColor(m_borderColor), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
