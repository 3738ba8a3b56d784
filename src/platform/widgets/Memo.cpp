#include "platform/widgets/Memo.h"

#include "platform/system/AnsiText.h"
#include "platform/system/Application.h"
#include "platform/system/Fonts.h"
#include "platform/widgets/MemoLayout.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <limits>
#include <sys/mman.h>

namespace {

constexpr char16_t kStandInCR = Memo::standInCR;
constexpr char16_t kStandInLF = Memo::standInLF;
constexpr char16_t kBlockBreak = 0x2029; // QChar::ParagraphSeparator, as toRawText() gives it
constexpr char16_t kLineSeparator = 0x2028; // a soft break; never ours, read as a line break

// Bytes below 0x80 but CR and LF, and from 0xA0 on, are the characters of the same value;
// the rest (line breaks, the code page's own 0x80 to 0x9F) take the slow road. Runs of the
// plain ones go sixteen (or eight) at a time; each returns how many it took and moves `to`.
inline bool plainByte(unsigned char c)
{
    return c >= 0xA0 || (c < 0x80 && c != '\r' && c != '\n');
}
inline bool plainChar(char16_t u)
{
    return u < 0x100 && (u >= 0xA0 || u < 0x80);
}

qsizetype widenPlain(const char* from, qsizetype n, QChar*& to)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i c1 = _mm_set1_epi8(char(0x80));
    const __m128i c1Top = _mm_set1_epi8(0x1F);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i inC1 = _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(v, c1), c1Top), zero);
        const __m128i bad
            = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)), inC1);
        if (_mm_movemask_epi8(bad)) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), _mm_unpackhi_epi8(v, zero));
        to += 16;
    }
#endif
    for (; i < n && plainByte(static_cast<unsigned char>(from[i])); ++i)
        *to++ = QChar(char16_t(static_cast<unsigned char>(from[i])));
    return i;
}

qsizetype narrowPlain(const char16_t* from, qsizetype n, char*& to)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i high = _mm_set1_epi16(short(0xFF00));
    const __m128i c1 = _mm_set1_epi16(0x80);
    const __m128i c1Top = _mm_set1_epi16(0x1F);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i wide = _mm_cmpeq_epi16(_mm_and_si128(v, high), zero); // all set: < 0x100
        const __m128i inC1 = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(v, c1), c1Top), zero);
        if (_mm_movemask_epi8(_mm_andnot_si128(inC1, wide)) != 0xFFFF) break;
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(v, v));
        to += 8;
    }
#endif
    for (; i < n && plainChar(from[i]); ++i)
        *to++ = char(from[i]);
    return i;
}

// A character the code page holds, else '?'. A surrogate pair is one character.
QChar codePageOrQuestion(QStringView text, qsizetype& i)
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

// The editors waiting for their text, filled in the order they were given, a few milliseconds
// at a time between the other events, from their window's first paint on.
class FillQueue : public QObject {
public:
    static void add(Memo* editor)
    {
        static QPointer<FillQueue> queue;
        if (!queue) queue = new FillQueue(QCoreApplication::instance());
        QWidget* window = editor->window();
        const bool shown = window->isVisible();
        queue->m_waiting.append({ editor, shown });
        if (shown)
            queue->m_timer.start(0, queue);
        else
            window->installEventFilter(queue);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Starting once the window has painted keeps the fill from delaying its first paint.
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            for (Waiting& w : m_waiting)
                if (w.editor && w.editor->window() == watched) w.painted = true;
            m_timer.start(0, this);
        }
        return false;
    }

    void timerEvent(QTimerEvent*) override
    {
        QElapsedTimer spent;
        spent.start();
        // In the order given, but only editors whose window has painted: another window's
        // editor waits for its own first paint, however long the queue has been running.
        while (spent.elapsed() < kTurnMs) {
            const auto next = std::find_if(m_waiting.begin(), m_waiting.end(),
                [](const Waiting& w) { return !w.editor || w.painted; });
            if (next == m_waiting.end()) break;
            if (!next->editor || !next->editor->fillSome(kSliceBytes)) m_waiting.erase(next);
        }
        if (std::none_of(m_waiting.cbegin(), m_waiting.cend(),
                [](const Waiting& w) { return !w.editor || w.painted; }))
            m_timer.stop();
    }

private:
    using QObject::QObject;
    // About a millisecond of work per slice, a few slices per turn of the event loop.
    static constexpr qsizetype kSliceBytes = 32 * 1024;
    static constexpr int kTurnMs = 4;
    struct Waiting {
        QPointer<Memo> editor;
        bool painted;
    };
    QList<Waiting> m_waiting;
    QBasicTimer m_timer;
};

} // namespace

const char* const Memo::bytesMimeType = "application/x-scrivlet-bytes";

Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // A document laid out by the memo's own layout, otherwise as the editor made it.
    const QPointer<QTextDocument> made = document();
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(made->defaultFont());
    doc->setDocumentMargin(made->documentMargin());
    doc->setDefaultTextOption(made->defaultTextOption());
    doc->setDocumentLayout(new MemoLayout(doc, viewport()));
    setDocument(doc);
    delete made;
    // TMemo does not take the Tab key; it moves the focus on.
    setTabChangesFocus(true);
    setScrollBars(ScrollStyle::None);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (m_inFill) return;
        m_sourceIntact = false;
        // A changed text never goes back as its source: no need to hold it any longer.
        if (!filling()) m_source = QByteArray();
    });
}

// ---- bytes and document characters ----

QString Memo::toDocument(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    const char* b = bytes.constData();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        i += widenPlain(b + i, n - i, p);
        if (i >= n) break;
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

QByteArray Memo::fromDocument(QStringView raw)
{
    // A block break takes two bytes: at most twice as long.
    QByteArray out(raw.size() * 2, Qt::Uninitialized);
    out.truncate(fromDocument(raw, out.data()));
    return out;
}

qsizetype Memo::fromDocument(QStringView raw, char* const out)
{
    char* p = out;
    const char16_t* const u16 = reinterpret_cast<const char16_t*>(raw.constData());
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        i += narrowPlain(u16 + i, n - i, p);
        if (i >= n) break;
        const char16_t u = u16[i];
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
    return p - out;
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

void Memo::setText(const QByteArray& bytes)
{
    if (filling()) {
        m_fillAt = -1;
        document()->setUndoRedoEnabled(true);
    }
    m_source.clear();
    m_sourceLetGo = 0;
    setPlainText(toDocument(bytes));
    m_sourceIntact = false;
}

// ---- filling in slices ----

void Memo::setTextInSlices(const QByteArray& source, ByteMap decode, ByteMap encode)
{
    setText(QByteArray());
    m_source = source;
    m_decode = decode;
    m_encode = encode;
    m_sourceLetGo = 0;
    m_sourceIntact = true;
    if (source.isEmpty()) return;
    m_fillAt = 0;
    // Nothing can be undone before the text is whole, so the fill needs no undo steps.
    document()->setUndoRedoEnabled(false);
    FillQueue::add(this);
}

bool Memo::fillSome(qsizetype bytes)
{
    if (!filling()) return false;
    if (m_fillAt == 0) settlePendingResizes();
    // Decoded bytes up to the last CR LF within reach, or on to the next one: a slice never
    // ends inside a CR LF (which would make two stand-ins of one line break).
    const char* const src = m_source.constData() + m_fillAt;
    const qsizetype left = m_source.size() - m_fillAt;
    QByteArray slice;
    qsizetype cut = -1;
    qsizetype step = qMax<qsizetype>(bytes, 2);
    while (cut < 0) {
        const qsizetype from = slice.size();
        const qsizetype n = qMin(step, left - from);
        slice.append(src + from, n);
        if (m_decode) m_decode(slice.data() + from, n);
        if (slice.size() == left) {
            cut = left;
        } else {
            // A CR at the end of the last piece may pair with this piece's first LF.
            const qsizetype look = qMax<qsizetype>(0, from - 1);
            const qsizetype at = QByteArrayView(slice).sliced(look).lastIndexOf("\r\n");
            if (at >= 0) cut = look + at + 2;
            step *= 2; // a long line grows the reach, so it is read once
        }
    }
    slice.truncate(cut);
    m_fillAt += cut;
    letGoOfFilledSource();

    m_inFill = true;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(toDocument(slice));
    m_inFill = false;

    if (m_fillAt == m_source.size()) {
        m_fillAt = -1;
        // The document holds the text now; it goes back to bytes faster than the writes take.
        m_source = QByteArray();
        m_sourceLetGo = 0;
        document()->setUndoRedoEnabled(true);
        document()->setModified(false);
        // The caret went along with the slices; a text put in starts with the caret at its
        // start.
        setTextCursor(QTextCursor(document()));
    }
    return filling();
}

void Memo::finishFill()
{
    while (fillSome(std::numeric_limits<qsizetype>::max() / 4)) { }
}

std::optional<QByteArray> Memo::untouchedSource() const
{
    if (!m_sourceIntact || !filling()) return std::nullopt;
    if (m_sourceLetGo == 0) return m_source;
    // The document holds the source up to where the fill has gone, byte for byte.
    QByteArray bytes = documentBytes(m_encode);
    bytes.append(QByteArrayView(m_source).sliced(m_fillAt));
    return bytes;
}

void Memo::letGoOfFilledSource()
{
    // Only a source of this editor's own (a copy handed out keeps it whole), whose filled part
    // can be made again; whole pages within it, which the allocator never looks into.
    if (m_decode && !m_encode) return;
    if (!m_source.isDetached()) return;
    const qsizetype page = 4096;
    const auto base = reinterpret_cast<quintptr>(m_source.constData());
    const quintptr from = (base + quintptr(m_sourceLetGo) + page - 1) & ~quintptr(page - 1);
    const quintptr to = (base + quintptr(m_fillAt)) & ~quintptr(page - 1);
    if (to <= from) return;
    if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
        m_sourceLetGo = qsizetype(to - base);
}

void Memo::settlePendingResizes()
{
    // Qt lays every block out again when the viewport's width changes, making a layout for
    // each, and a hidden editor gets its first size only when it is first shown. Delivering
    // those sizes now, while the document is empty, makes that first show cost nothing.
    if (isVisible() || !window()->isVisible()) return;
    ensurePolished();
    QList<QWidget*> chain;
    for (QWidget* w = this; w && !w->isVisible(); w = w->parentWidget())
        chain.prepend(w);
    chain << viewport();
    for (QWidget* w : chain) {
        if (!w->testAttribute(Qt::WA_PendingResizeEvent)) continue;
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

void Memo::insertAtCaret(const QByteArray& bytes)
{
    whole();
    QTextCursor c = textCursor();
    c.insertText(toDocument(bytes));
    setTextCursor(c);
}

// ---- input ----

void Memo::showEvent(QShowEvent* e)
{
    whole();
    QPlainTextEdit::showEvent(e);
}

void Memo::focusInEvent(QFocusEvent* e)
{
    whole();
    QPlainTextEdit::focusInEvent(e);
}

void Memo::keyPressEvent(QKeyEvent* e)
{
    whole();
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
    whole();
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
    whole();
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
    whole();
    return bytePosition(textCursor().selectionStart());
}

int Memo::selLength() const
{
    whole();
    const QTextCursor c = textCursor();
    return bytePosition(c.selectionEnd()) - bytePosition(c.selectionStart());
}

void Memo::setSelection(int start, int length)
{
    whole();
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
                // A long line is many screen lines; only those in the area get a rule.
                if (y + m_penWidth < e->rect().top()) continue;
                if (y - m_penWidth > bottom) break;
                painter.drawLine(QPointF(0, y), QPointF(width, y));
            }
        }
    }
    Memo::paintEvent(e);
}
