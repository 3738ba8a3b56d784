#include "platform/widgets/MemoLayout.h"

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
        ForBlock option(const_cast<MemoLayout*>(this), block);
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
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
    const QString text = block.text();
    // By the text itself: a block's revision number comes back after an undo, for another
    // text once the next change is made.
    const size_t hash = qHash(text);
    Cached& cached = m_cache[block.fragmentIndex()];
    if (cached.hash == hash && cached.length == text.size() && cached.font == font)
        return cached.facts;

    Facts facts;
    // Break opportunities as Qt's line breaking finds them.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = 0, next; !facts.longRun && (next = breaks.toNextBoundary()) >= 0; at = next)
        facts.longRun = next - at >= longRun;
    // The width from each character's advance; outside Latin-1 the widest.
    const QFontMetricsF metrics(font);
    std::array<qreal, 256> advance;
    for (int c = 0; c < 256; ++c)
        advance[c] = metrics.horizontalAdvance(QChar(char16_t(c)));
    const qreal widest = metrics.maxWidth();
    for (const QChar c : text)
        facts.width += c.unicode() < 256 ? advance[c.unicode()] : widest;

    cached = { hash, text.size(), font, facts };
    return facts;
}
