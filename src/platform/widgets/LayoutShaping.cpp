#include "platform/widgets/LayoutShaping.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QThread>
#include <QtGui/private/qtextengine_p.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

// Qt keeps a layout's shaping in its engine: the text cut into items (runs of one script,
// direction and format, at most a few thousand characters each), and one store holding the
// character attributes, the log clusters (a glyph index for every character) and the glyph
// arrays. Qt shapes an item when the line being laid out first reaches it, one after the
// other; an item's shaping depends on nothing but its own characters, its analysis, the font
// and the text option, so engines of their own can shape the items anywhere, and their
// glyphs are copied to the item's place in the layout's store.

namespace {

// How Qt 6 divides a store for a text of `length` characters and room for `glyphs` glyphs, in
// pointer-sized words (LayoutData::reallocate()).
struct StoreShape {
    int charAttributes;
    int logClusters;
    int glyphs;
    int total() const { return charAttributes + logClusters + glyphs; }
};

StoreShape storeShape(qsizetype length, int glyphs)
{
    static_assert(sizeof(QCharAttributes) == 1);
    return { int(length / qsizetype(sizeof(void*)) + 1),
        int(qsizetype(sizeof(unsigned short)) * length / qsizetype(sizeof(void*)) + 1),
        int(qint64(glyphs) * QGlyphLayout::SpaceNeeded / qint64(sizeof(void*)) + 2) };
}

// Whether Qt's own store has that shape, tried on two small ones.
bool storeShapeIsQts()
{
    static const bool same = [] {
        for (const auto& [length, glyphs] : { std::pair(1000, 1008), std::pair(4099, 4112) }) {
            QTextEngine::LayoutData data;
            data.string = QString(length, u'a');
            if (!data.reallocate(glyphs)) return false;
            const StoreShape shape = storeShape(length, glyphs);
            const auto base = reinterpret_cast<const char*>(data.memory);
            const auto word = qsizetype(sizeof(void*));
            if (data.allocated != shape.total() || data.glyphLayout.numGlyphs != glyphs
                || reinterpret_cast<const char*>(data.logClustersPtr)
                    != base + shape.charAttributes * word
                || reinterpret_cast<const char*>(data.glyphLayout.offsets)
                    != base + (shape.charAttributes + shape.logClusters) * word)
                return false;
        }
        return true;
    }();
    return same;
}

// Room for `glyphs` glyphs in a layout that has no store yet. Qt's reallocate() clears the
// whole store, which for a long line is hundreds of megabytes written once more after the
// system has cleared it; a store of the same shape from calloc() is cleared by the system
// alone, page by page where the workers first write.
bool makeStore(QTextEngine::LayoutData* data, int glyphs)
{
    if (data->memory || data->memory_on_stack || data->allocated || !storeShapeIsQts())
        return data->reallocate(glyphs);
    const StoreShape shape = storeShape(data->string.size(), glyphs);
    auto** memory = static_cast<void**>(std::calloc(size_t(shape.total()), sizeof(void*)));
    if (!memory) return false;
    data->memory = memory;
    data->allocated = shape.total();
    data->logClustersPtr = reinterpret_cast<unsigned short*>(memory + shape.charAttributes);
    data->glyphLayout = QGlyphLayout(
        reinterpret_cast<char*>(memory + shape.charAttributes + shape.logClusters), glyphs);
    return true;
}

// Whether Qt shapes every item of the layout with one font and nothing from outside the text
// (no inline objects, no text being composed, no format ranges, no sub- or superscript).
bool plainOneFormat(const QTextEngine* engine)
{
    if (engine->useRawFont || engine->preeditAreaPosition() >= 0 || !engine->formats().isEmpty())
        return false;
    for (const QScriptItem& item : std::as_const(engine->layoutData->items))
        if (item.analysis.flags == QScriptAnalysis::Object) return false;
    if (!engine->block.isValid()) return true;
    std::optional<int> format;
    for (auto it = engine->block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!format) {
            format = fragment.charFormatIndex();
            if (fragment.charFormat().verticalAlignment() != QTextCharFormat::AlignNormal)
                return false;
        } else if (fragment.charFormatIndex() != *format) {
            return false;
        }
    }
    return true;
}

// A copy of the font with a private of its own: a font's private keeps the font engines it
// found, which belong to the thread that found them.
QFont ownCopy(const QFont& font)
{
    QFont copy = font;
    const bool kerning = copy.kerning();
    copy.setKerning(!kerning);
    copy.setKerning(kerning);
    return copy;
}

} // namespace

void shapeOnAllCores(QTextLayout* layout)
{
    QTextEngine* const engine = layout->engine();
    QTextEngine::LayoutData* const data = engine->layoutData;
    if (!data || data->layoutState == QTextEngine::LayoutFailed || data->used
        || data->haveCharAttributes)
        return;
    const int itemCount = int(data->items.size());
    // About 64 KiB of text at a time, so that the cores finish together.
    constexpr int kBatch = 16;
    const int threads = std::min(QThread::idealThreadCount(), itemCount / kBatch + 1);
    if (threads < 2 || !plainOneFormat(engine)) return;

    const int length = int(data->string.size());
    // Each item's glyphs go where its characters are: an item has no more glyphs than
    // characters (one whose shaping has more is left to Qt, which puts it after the rest).
    if (!makeStore(data, length)) return;
    QScriptItem* const items = data->items.data();
    for (int i = 0; i < itemCount; ++i)
        items[i].glyph_data_offset = items[i].position;

    const QChar* const text = data->string.constData();
    const QTextOption option = engine->option;
    const QFont font = engine->font(items[0]);
    const QGlyphLayout store = data->glyphLayout;
    unsigned short* const clusters = data->logClustersPtr;
    std::atomic<int> next { 0 };

    auto work = [&] {
        try {
            // Made and let go of on its thread, before the thread ends and takes the font
            // engines' faces with it.
            const QFont own = ownCopy(font);
            for (int first; (first = next.fetch_add(kBatch)) < itemCount;) {
                const int last = std::min(itemCount, first + kBatch);
                const int from = items[first].position;
                const int to = last < itemCount ? items[last].position : length;
                QTextEngine shaper(QString::fromRawData(text + from, to - from), own);
                shaper.option = option;
                shaper.validate();
                for (int i = first; i < last; ++i) {
                    QScriptItem item(items[i].position - from, items[i].analysis);
                    shaper.layoutData->items.append(item);
                }
                for (int i = 0; i < last - first; ++i) {
                    shaper.shape(i);
                    const QScriptItem& shaped = shaper.layoutData->items.at(i);
                    const int characters = shaper.length(i);
                    if (shaped.num_glyphs == 0 || shaped.num_glyphs > characters) continue;
                    const QGlyphLayout glyphs = shaper.shapedGlyphs(&shaped);
                    QScriptItem& item = items[first + i];
                    const int at = item.position;
                    const size_t n = shaped.num_glyphs;
                    std::memcpy(store.offsets + at, glyphs.offsets, n * sizeof(QFixedPoint));
                    std::memcpy(store.glyphs + at, glyphs.glyphs, n * sizeof(glyph_t));
                    std::memcpy(store.advances + at, glyphs.advances, n * sizeof(QFixed));
                    std::memcpy(store.justifications + at, glyphs.justifications,
                        n * sizeof(QGlyphJustification));
                    std::memcpy(
                        store.attributes + at, glyphs.attributes, n * sizeof(QGlyphAttributes));
                    std::memcpy(clusters + at, shaper.logClusters(&shaped),
                        size_t(characters) * sizeof(unsigned short));
                    item.ascent = shaped.ascent;
                    item.descent = shaped.descent;
                    item.leading = shaped.leading;
                    item.width = shaped.width;
                    item.num_glyphs = shaped.num_glyphs;
                }
            }
        } catch (const std::bad_alloc&) {
            // What is not shaped here Qt shapes as it goes, and runs out of memory there.
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (int t = 1; t < threads; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer cores then
        }
    }
    // Meanwhile the character attributes, which Qt works out once for the whole text before
    // its first line (they take the front of the store, apart from what the workers write).
    engine->attributes();
    work();
    for (std::thread& w : workers)
        w.join();
    data->used = length;
}
