#include "platform/widgets/MemoLayout.h"

#include "platform/widgets/DocumentPieces.h"
#include "platform/widgets/LayoutShaping.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <array>

// For as long as it lives, the document's option is the one for the block, and laying the block
// out (Qt's own work) uses it; nested ones, for other blocks laid out meanwhile, give each its
// own and put back the one before.
class MemoLayout::ForBlock {
public:
    ForBlock(MemoLayout* layout, const QTextBlock& block)
        : m_layout(layout)
    {
        // Qt lets go of a line's shaping after laying it out and after drawing it, and works
        // it out again, for the whole line, for every caret position it looks up; a long line
        // keeps it.
        if (block.length() > keepShapingFrom) block.layout()->setCacheEnabled(true);
        QTextDocument* doc = layout->document();
        if (layout->m_depth++ == 0) layout->m_documentOption = doc->defaultTextOption();
        const QTextOption current = doc->defaultTextOption();
        QTextOption wanted = layout->m_documentOption;
        if (const auto mode = layout->ownWrap(block)) wanted.setWrapMode(*mode);
        if (wanted.wrapMode() != current.wrapMode()) {
            m_before = current;
            layout->setOption(wanted);
        }
    }
    ~ForBlock()
    {
        if (m_before) m_layout->setOption(*m_before);
        --m_layout->m_depth;
    }
    ForBlock(const ForBlock&) = delete;
    ForBlock& operator=(const ForBlock&) = delete;

private:
    MemoLayout* m_layout;
    std::optional<QTextOption> m_before;
};

MemoLayout::MemoLayout(QTextDocument* document, QWidget* view)
    : QPlainTextDocumentLayout(document)
    , m_view(view)
{
}

void MemoLayout::setOption(const QTextOption& option)
{
    // The document tells its layout that everything changed; for this nothing did.
    m_quiet = true;
    document()->setDefaultTextOption(option);
    m_quiet = false;
}

QRectF MemoLayout::blockBoundingRect(const QTextBlock& block) const
{
    // Qt lays a block out here when it has no lines yet. A short one needs no option of its own,
    // but the document's back while another block's stands in.
    if (block.isValid() && block.layout()->lineCount() == 0
        && (m_depth > 0 || block.length() > longRun)) {
        auto* self = const_cast<MemoLayout*>(this);
        ForBlock option(self, block);
        if (block.length() > shapeOnAllCoresFrom && self->layOutOnAllCores(block))
            return QPlainTextDocumentLayout::blockBoundingRect(block);
        const QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
        if (block.length() > shapeOnAllCoresFrom) {
            if (widthOf(block) >= documentSize().width())
                self->m_widest = block.fragmentIndex();
            else if (m_widest == block.fragmentIndex())
                self->m_widest = -1;
        }
        return rect;
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

namespace {

// The width QPlainTextDocumentLayout lays lines out at (its view's), which it keeps to itself.
using TextWidthGetter = qreal (QPlainTextDocumentLayout::*)() const;
TextWidthGetter textWidthGetter();
template <TextWidthGetter Getter> struct TextWidthAccess {
    friend TextWidthGetter textWidthGetter() { return Getter; }
};
template struct TextWidthAccess<&QPlainTextDocumentLayout::textWidth>;

} // namespace

qreal MemoLayout::widthOf(const QTextBlock& block) const
{
    // As Qt counts it for the document's width.
    const QTextLayout* layout = block.layout();
    qreal widest = 0;
    for (int i = 0; i < layout->lineCount(); ++i)
        widest = qMax(widest, layout->lineAt(i).naturalTextWidth());
    return widest + 2 * document()->documentMargin();
}

bool MemoLayout::layOutOnAllCores(const QTextBlock& block)
{
    // What Qt's own layout of a block does (QPlainTextDocumentLayout::layoutBlock()), with the
    // shaping done before the lines. Qt also keeps count of the document's widest line, which
    // sets how far the view scrolls sideways; that count is Qt's own. It changes the view only
    // where a line is wider than the view: an unwrapped one, one laid out before the view has a
    // width, one in a view narrower than a character (below), or one that Qt counted as the
    // widest and that now gets narrower. Qt lays those out itself.
    QTextDocument* doc = document();
    const QTextOption option = doc->defaultTextOption();
    const qreal viewWidth = (this->*textWidthGetter())();
    if (option.wrapMode() == QTextOption::NoWrap || option.wrapMode() == QTextOption::ManualWrap
        || viewWidth <= 0
        || (block.fragmentIndex() == m_widest && documentSize().width() > viewWidth))
        return false;
    const qreal margin = doc->documentMargin();
    QTextLayout* layout = block.layout();
    layout->setTextOption(option);
    qreal extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    layout->beginLayout();
    shapeOnAllCores(layout);
    const qreal lineWidth = viewWidth - 2 * margin - extraMargin;
    qreal height = 0;
    qreal widest = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) height += qCeil(line.leading());
        widest = qMax(widest, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();
    if (widest > qMax(documentSize().width(), viewWidth)) {
        layout->clearLayout();
        return false;
    }
    const int lines = doc->lineCount();
    const_cast<QTextBlock&>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != lines) emit documentSizeChanged(documentSize());
    return true;
}

void MemoLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    if (m_quiet) return;
    // A change within one block has Qt lay that block out at once.
    QTextDocument* doc = document();
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(qMax(0, from + charsRemoved + charsAdded - 1));
    if (first.isValid() && first == last && first.length() > keepShapingFrom) {
        // A long block is laid out when it is next needed, once: a change of the wrap mode or
        // the font is followed by a new width, which would lay it out again. A change that
        // seems to reach into the next block (or past the end) takes Qt's way for changes over
        // several blocks, which only lets go of their layouts.
        const QTextBlock next = first.next();
        const int reach = next.isValid() ? next.position() : doc->characterCount();
        QPlainTextDocumentLayout::documentChanged(
            from, charsRemoved, qMax(charsAdded, reach - from - charsRemoved + 1));
        return;
    }
    if (first.isValid() && first == last && (m_depth > 0 || first.length() > longRun)) {
        ForBlock option(this, first);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    if (m_cache.size() > 4096) m_cache.clear();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

std::optional<QTextOption::WrapMode> MemoLayout::ownWrap(const QTextBlock& block) const
{
    if (!block.isValid() || block.length() <= longRun) return std::nullopt;
    const QTextOption::WrapMode mode
        = (m_depth > 0 ? m_documentOption : document()->defaultTextOption()).wrapMode();
    if (mode != QTextOption::NoWrap && mode != QTextOption::ManualWrap) {
        if (mode == QTextOption::WrapAnywhere || !factsOf(block).longRun) return std::nullopt;
        return QTextOption::WrapAnywhere;
    }
    // Unwrapped: only a line too wide, and only with a width to wrap it at.
    if (!m_view || m_view->width() <= 0) return std::nullopt;
    const QFontMetricsF metrics(document()->defaultFont());
    if ((block.length() - 1) * metrics.maxWidth() <= widestLine) return std::nullopt;
    const Facts facts = factsOf(block);
    if (facts.width <= widestLine) return std::nullopt;
    return facts.longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

MemoLayout::Facts MemoLayout::factsOf(const QTextBlock& block) const
{
    const QFont font = document()->defaultFont();
    const QFontMetricsF metrics(font);
    std::array<qreal, 256> advance;
    for (int c = 0; c < 256; ++c)
        advance[c] = metrics.horizontalAdvance(QChar(char16_t(c)));
    const qreal widest = metrics.maxWidth();
    const auto letter
        = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };

    // One pass over the characters where the document keeps them: the width from each
    // character's advance (outside Latin-1 the widest), and the longest stretch without a
    // break that is certain: Qt's line breaking always breaks before a letter of the Latin
    // alphabet that follows spaces after another (not so with figures: "1 2" holds together).
    // Only a line where such a stretch is long enough needs Qt's line breaking to tell.
    Facts facts;
    qsizetype at = 0;
    qsizetype stretchFrom = 0;
    qsizetype longest = 0;
    bool afterLetter = false; // the last character
    bool afterSpaces = false; // spaces after a letter
    const qsizetype start = block.position();
    forEachDocumentPiece(
        document(),
        [&](QStringView piece) {
            for (const QChar ch : piece) {
                const char16_t c = ch.unicode();
                facts.width += c < 256 ? advance[c] : widest;
                if (c == u' ') {
                    afterSpaces = afterSpaces || afterLetter;
                    afterLetter = false;
                } else {
                    afterLetter = letter(c);
                    if (afterLetter && afterSpaces) {
                        longest = qMax(longest, at - stretchFrom);
                        stretchFrom = at;
                    }
                    afterSpaces = false;
                }
                ++at;
            }
            return true;
        },
        start, start + block.length() - 1);
    longest = qMax(longest, at - stretchFrom);
    if (longest < longRun) return facts;

    const QString text = block.text();
    // By the text itself: a block's revision number comes back after an undo, for another
    // text once the next change is made.
    const size_t hash = qHash(text);
    Cached& cached = m_cache[block.fragmentIndex()];
    if (cached.hash == hash && cached.length == text.size() && cached.font == font)
        return cached.facts;
    // Break opportunities as Qt's line breaking finds them.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, next; !facts.longRun && (next = breaks.toNextBoundary()) >= 0;
         from = next)
        facts.longRun = next - from >= longRun;
    cached = { hash, text.size(), font, facts };
    return facts;
}
