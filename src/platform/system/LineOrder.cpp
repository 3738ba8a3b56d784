#include "platform/system/LineOrder.h"

#include <QThread>

#include <sys/mman.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <thread>

namespace LineOrder {

namespace {

using Index = std::uint32_t;

// Below this many lines the threads cost more than they save.
constexpr std::size_t kLinesPerThread = 16384;

// Each document character as the character it stands for, case folded the way the C locale's
// case-insensitive comparison folds it (one UTF-16 unit at a time; the code page has no
// surrogates).
struct FoldTable {
    std::array<char16_t, 65536> fold;
    explicit FoldTable(std::span<const Substitute> substitutes)
    {
        for (std::size_t c = 0; c < fold.size(); ++c)
            fold[c] = QChar(char16_t(c)).toCaseFolded().unicode();
        for (const auto& [from, to] : substitutes)
            fold[from] = QChar(to).toCaseFolded().unicode();
    }
};

// The order the collator would give, as ICU sets it up for a case-insensitive QCollator:
// normalisation on, secondary strength (accents count, case does not), punctuation counts.
UCollator* openCollator(const QLocale& locale)
{
    if (locale.language() == QLocale::C) return nullptr;
    const QByteArray name = locale.bcp47Name().replace('-', '_').toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) return nullptr;
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(c, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    status = U_ZERO_ERROR;
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return c;
}

struct CollatorCloser {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using Collator = std::unique_ptr<UCollator, CollatorCloser>;

// Keys of one worker, packed end to end: a key is a NUL-terminated byte string that compares
// with strcmp. The store is mapped straight from the system, so that the pages go back to it
// when the sort ends (the allocator would keep them for the thread's arena); only the pages
// written take memory, so the mapping can be generous.
class KeyStore {
public:
    explicit KeyStore(std::size_t expected)
        : m_expected(std::max<std::size_t>(expected, 1 << 16))
    {
    }
    ~KeyStore()
    {
        for (const auto& [at, size] : m_blocks)
            munmap(at, size);
    }
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    // The line's key; "" (sorting with the empty lines' keys) when ICU cannot make one.
    const char* add(UCollator* c, const UChar* s, int length)
    {
        for (;;) {
            const int room = int(std::min<std::size_t>(m_room, INT32_MAX));
            const int need = ucol_getSortKey(c, s, length, m_next, room);
            if (need <= 0) return "";
            if (need <= room) {
                const char* key = reinterpret_cast<const char*>(m_next);
                m_next += need;
                m_room -= std::size_t(need);
                return key;
            }
            if (!newBlock(std::max(m_expected, std::size_t(need)))) return "";
        }
    }

private:
    bool newBlock(std::size_t size)
    {
        void* at = mmap(nullptr, size, PROT_READ | PROT_WRITE,
            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (at == MAP_FAILED) return false;
        m_blocks.emplace_back(at, size);
        m_next = static_cast<uint8_t*>(at);
        m_room = size;
        return true;
    }
    std::size_t m_expected;
    std::vector<std::pair<void*, std::size_t>> m_blocks;
    uint8_t* m_next = nullptr;
    std::size_t m_room = 0;
};

// Runs `work(w)` for w in [0, count) on threads of their own, the last on this one.
template <typename F> void onThreads(std::size_t count, F work)
{
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (std::size_t w = 0; w + 1 < count; ++w)
        threads.emplace_back(work, w);
    if (count > 0) work(count - 1);
    for (std::thread& t : threads)
        t.join();
}

// Sorts each run of `order` (bounds[i] to bounds[i + 1]) on its own thread, then merges
// neighbouring runs pairwise, in parallel, until one run is left. `less` must order equal
// lines by position, so the merge keeps them in their order.
template <typename Less>
void sortRunsAndMerge(std::vector<Index>& order, std::vector<std::size_t> bounds, Less less)
{
    onThreads(bounds.size() - 1, [&](std::size_t r) {
        std::sort(order.begin() + bounds[r], order.begin() + bounds[r + 1], less);
    });
    std::vector<Index> other(order); // what lies outside the runs stays as it is
    while (bounds.size() > 2) {
        std::vector<std::size_t> merged;
        for (std::size_t i = 0; i < bounds.size(); i += 2)
            merged.push_back(bounds[i]);
        if (merged.back() != bounds.back()) merged.push_back(bounds.back());
        onThreads(merged.size() - 1, [&](std::size_t m) {
            const std::size_t from = bounds[2 * m];
            const std::size_t mid = 2 * m + 1 < bounds.size() ? bounds[2 * m + 1] : bounds.back();
            const std::size_t to = 2 * m + 2 < bounds.size() ? bounds[2 * m + 2] : bounds.back();
            std::merge(order.begin() + from, order.begin() + mid, order.begin() + mid,
                order.begin() + to, other.begin() + from, less);
        });
        order.swap(other);
        bounds = std::move(merged);
    }
}

} // namespace

std::vector<Index> sorted(std::span<const QStringView> lines, const QLocale& locale,
    std::span<const Substitute> substitutes)
{
    const std::size_t n = lines.size();
    std::vector<Index> order;
    // Empty lines first, in their order; the rest is sorted.
    for (std::size_t i = 0; i < n; ++i)
        if (lines[i].isEmpty()) order.push_back(Index(i));
    const std::size_t empties = order.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!lines[i].isEmpty()) order.push_back(Index(i));
    const std::size_t rest = n - empties;
    if (rest < 2) return order;

    const std::size_t threads = std::clamp<std::size_t>(
        rest / kLinesPerThread, 1, std::size_t(std::max(1, QThread::idealThreadCount())));
    std::vector<std::size_t> bounds;
    for (std::size_t t = 0; t <= threads; ++t)
        bounds.push_back(empties + rest * t / threads);

    Collator probe(openCollator(locale));
    if (!probe) {
        const FoldTable table(substitutes);
        const char16_t* fold = table.fold.data();
        sortRunsAndMerge(order, bounds, [lines, fold](Index a, Index b) {
            const QStringView x = lines[a];
            const QStringView y = lines[b];
            const qsizetype common = std::min(x.size(), y.size());
            for (qsizetype i = 0; i < common; ++i) {
                const char16_t p = fold[x[i].unicode()];
                const char16_t q = fold[y[i].unicode()];
                if (p != q) return p < q;
            }
            if (x.size() != y.size()) return x.size() < y.size();
            return a < b;
        });
    } else {
        // One collator per worker: ICU's collators are not to be shared between threads.
        std::vector<const char*> key(n, "");
        std::vector<std::unique_ptr<KeyStore>> stores(threads);
        onThreads(threads, [&](std::size_t w) {
            // Keys take about a byte and a quarter per character; room for several times that.
            std::size_t chars = 0;
            for (std::size_t k = bounds[w]; k < bounds[w + 1]; ++k)
                chars += std::size_t(lines[order[k]].size());
            stores[w] = std::make_unique<KeyStore>(4 * chars + 16 * (bounds[w + 1] - bounds[w]));
            Collator own(w == 0 ? probe.release() : openCollator(locale));
            std::vector<UChar> buffer;
            for (std::size_t k = bounds[w]; k < bounds[w + 1]; ++k) {
                const Index i = order[k];
                const QStringView line = lines[i];
                const UChar* text = reinterpret_cast<const UChar*>(line.utf16());
                bool substituted = false;
                for (const auto& s : substitutes)
                    substituted = substituted || line.contains(QChar(s.first));
                if (substituted) {
                    buffer.assign(text, text + line.size());
                    for (UChar& c : buffer)
                        for (const auto& [from, to] : substitutes)
                            if (c == from) c = to;
                    text = buffer.data();
                }
                key[i] = stores[w]->add(own.get(), text, int(line.size()));
            }
        });
        const char* const* keys = key.data();
        sortRunsAndMerge(order, bounds, [keys](Index a, Index b) {
            const int c = std::strcmp(keys[a], keys[b]);
            return c != 0 ? c < 0 : a < b;
        });
    }
    return order;
}

} // namespace LineOrder
