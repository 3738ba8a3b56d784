#include "platform/widgets/Memo.h"

#include "platform/system/AnsiText.h"
#include "platform/system/Application.h"
#include "platform/system/Fonts.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

constexpr char16_t kStandInCR = Memo::standInCR;
constexpr char16_t kStandInLF = Memo::standInLF;
constexpr char16_t kBlockBreak = 0x2029; // QChar::ParagraphSeparator, as toRawText() gives it
constexpr char16_t kLineSeparator = 0x2028; // a soft break; never ours, read as a line break

// A character the code page holds, else '?'. A surrogate pair is one character.
QChar codePageOrQuestion(const QString& text, qsizetype& i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        ++i;
        return u'?';
    }
    return Ansi::byteOf(c) < 0 ? QChar(u'?') : c;
}

// Typed or committed text: every character outside the code page becomes '?'; control
// characters stay, so the editor treats them as it always does.
QString typedToCodePage(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        out += c.unicode() < 0x20 ? c : codePageOrQuestion(text, i);
    }
    return out;
}

} // namespace

const char* const Memo::bytesMimeType = "application/x-scrivlet-bytes";

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // TMemo does not take the Tab key; it moves the focus on.
    setTabChangesFocus(true);
    setScrollBars(ScrollStyle::None);
}

// ---- bytes and document characters ----

QString Memo::toDocument(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    const char* b = bytes.constData();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        if (c == '\r') {
            if (i + 1 < n && b[i + 1] == '\n') {
                *p++ = QChar(kBlockBreak);
                ++i;
            } else {
                *p++ = QChar(kStandInCR);
            }
        } else if (c == '\n') {
            *p++ = QChar(kStandInLF);
        } else {
            *p++ = Ansi::charOf(c);
        }
    }
    out.truncate(p - out.constData());
    return out;
}

QByteArray Memo::fromDocument(const QString& raw)
{
    // A block break takes two bytes: at most twice as long.
    QByteArray out(raw.size() * 2, Qt::Uninitialized);
    char* p = out.data();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t u = raw.at(i).unicode();
        switch (u) {
        case kBlockBreak:
        case kLineSeparator:
            *p++ = '\r';
            *p++ = '\n';
            break;
        case kStandInCR:
            *p++ = '\r';
            break;
        case kStandInLF:
            *p++ = '\n';
            break;
        default:
            if (u < 0x80) {
                *p++ = char(u);
            } else {
                const QChar c = codePageOrQuestion(raw, i);
                *p++ = c == u'?' ? '?' : char(Ansi::byteOf(c));
            }
        }
    }
    out.truncate(p - out.constData());
    return out;
}

QString Memo::foreignToDocument(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            out += QChar(kBlockBreak);
        } else if (c == u'\n') {
            out += QChar(kBlockBreak);
        } else {
            // The stand-ins are not code-page characters, so a pasted one becomes '?' too.
            out += codePageOrQuestion(text, i);
        }
    }
    return out;
}

QString Memo::documentToForeign(const QString& raw)
{
    QString out = raw;
    for (QChar& c : out) {
        switch (c.unicode()) {
        case kBlockBreak:
        case kLineSeparator:
        case kStandInLF:
            c = u'\n';
            break;
        case kStandInCR:
            c = u'\r';
            break;
        default:
            break;
        }
    }
    return out;
}

QByteArray Memo::text() const
{
    return fromDocument(document()->toRawText());
}

void Memo::setText(const QByteArray& bytes)
{
    setPlainText(toDocument(bytes));
}

void Memo::insertAtCaret(const QByteArray& bytes)
{
    QTextCursor c = textCursor();
    c.insertText(toDocument(bytes));
    setTextCursor(c);
}

// ---- input ----

void Memo::keyPressEvent(QKeyEvent* e)
{
    // Enter, with or without Shift, makes a real line break (CR LF), never a soft one.
    if (e->matches(QKeySequence::InsertParagraphSeparator)
        || e->matches(QKeySequence::InsertLineSeparator)) {
        if (isReadOnly()) {
            e->ignore();
            return;
        }
        QTextCursor c = textCursor();
        c.insertBlock();
        setTextCursor(c);
        e->accept();
        return;
    }
    const QString typed = typedToCodePage(e->text());
    if (typed == e->text()) {
        QPlainTextEdit::keyPressEvent(e);
        return;
    }
    QKeyEvent filtered(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
        e->nativeVirtualKey(), e->nativeModifiers(), typed, e->isAutoRepeat(), quint16(e->count()),
        e->device());
    QPlainTextEdit::keyPressEvent(&filtered);
    e->setAccepted(filtered.isAccepted());
}

void Memo::inputMethodEvent(QInputMethodEvent* e)
{
    const QString commit = typedToCodePage(e->commitString());
    if (commit == e->commitString()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(commit, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    e->setAccepted(filtered.isAccepted());
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasFormat(QLatin1String(bytesMimeType)) || source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly()) return;
    QString insert;
    if (source->hasFormat(QLatin1String(bytesMimeType)))
        insert = toDocument(source->data(QLatin1String(bytesMimeType)));
    else if (source->hasText())
        insert = foreignToDocument(source->text());
    else
        return;
    QTextCursor c = textCursor();
    c.insertText(insert);
    setTextCursor(c);
}

QMimeData* Memo::createMimeDataFromSelection() const
{
    const QString raw = textCursor().selectedText();
    auto* data = new QMimeData;
    data->setText(documentToForeign(raw));
    // Our own editors take the exact bytes back, lone CR and LF included.
    data->setData(QLatin1String(bytesMimeType), fromDocument(raw));
    return data;
}

// ---- selection in bytes ----

int Memo::bytePosition(int docPosition) const
{
    // Every block break before the position is one character here and two bytes there.
    return docPosition + document()->findBlock(docPosition).blockNumber();
}

int Memo::documentPosition(int bytePos) const
{
    const QTextDocument* doc = document();
    bytePos = qMax(0, bytePos);
    // The last block whose first byte is at or before bytePos.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= bytePos)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    // Past the block's text lies its CR LF: a position inside it, or past the end of the text,
    // stops at the end of the line.
    const int offset = qMin(bytePos - (block.position() + lo), block.length() - 1);
    return block.position() + offset;
}

int Memo::selStart() const
{
    return bytePosition(textCursor().selectionStart());
}

int Memo::selLength() const
{
    const QTextCursor c = textCursor();
    return bytePosition(c.selectionEnd()) - bytePosition(c.selectionStart());
}

void Memo::setSelection(int start, int length)
{
    start = qMax(0, start);
    QTextCursor c = textCursor();
    c.setPosition(documentPosition(start));
    c.setPosition(documentPosition(start + qMax(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

// ---- look ----

void Memo::setScrollBars(ScrollStyle s)
{
    m_scrollBars = s;
    const bool vertical = s == ScrollStyle::Vertical || s == ScrollStyle::Both;
    const bool horizontal = s == ScrollStyle::Horizontal || s == ScrollStyle::Both;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal bar means long lines run on; without one they wrap at the width.
    setLineWrapMode(horizontal ? NoWrap : WidgetWidth);
}

void Memo::setColor(TColor c)
{
    m_color = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

void Memo::setFontSize(int points)
{
    m_fontSize = points;
    const int px = Fonts::pointsToPixels(points);
    QFont f = font();
    f.setPixelSize(qMax(1, px));
    setFont(f);
}

// ---- the note editor ----

NoteEditor::NoteEditor(QWidget* parent)
    : Memo(parent)
{
    setScrollBars(ScrollStyle::Vertical);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    viewport()->setCursor(Qt::IBeamCursor);
    // Both bars on a solid blue track, drawn by the program's style.
    for (QScrollBar* bar : { verticalScrollBar(), horizontalScrollBar() })
        bar->setProperty(Application::SolidTrackProperty, QColor(Qt::blue));
}

void NoteEditor::setLined(bool on, int penWidth)
{
    m_lined = on;
    m_penWidth = qMax(1, penWidth);
    viewport()->update();
}

QColor NoteEditor::lineColor() const
{
    return QColor(palette().color(QPalette::Base).darker(130).rgb());
}

void NoteEditor::setSelectedTextColor(TColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::HighlightedText, toQColor(c));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, toQColor(c));
    setPalette(pal);
}

void NoteEditor::paintEvent(QPaintEvent* e)
{
    if (m_lined) {
        // The rules go down first, so the text and the selection are drawn over them.
        QPainter painter(viewport());
        painter.setPen(QPen(lineColor(), m_penWidth, Qt::SolidLine, Qt::FlatCap));
        const int width = viewport()->width();
        const int bottom = e->rect().bottom();
        const QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF geometry = blockBoundingGeometry(block).translated(offset);
            if (geometry.top() > bottom) break;
            if (!block.isVisible()) continue;
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // The pen lies inside the line's own box, along its bottom edge.
                const qreal y = geometry.top() + line.rect().bottom() - m_penWidth / 2.0;
                painter.drawLine(QPointF(0, y), QPointF(width, y));
            }
        }
    }
    Memo::paintEvent(e);
}
