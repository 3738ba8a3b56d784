// The memo's whole-text work that must not copy the text: the search and the line sort read
// the document where it keeps its characters.
#include "platform/system/AnsiText.h"
#include "platform/system/LineOrder.h"
#include "platform/widgets/DocumentPieces.h"
#include "platform/widgets/Memo.h"

#include <QTextBlock>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <limits>
#include <thread>

namespace {

constexpr char16_t kBlockBreak = 0x2029;
constexpr char16_t kLineSeparator = 0x2028;

bool isBreak(QChar c)
{
    return c.unicode() == kBlockBreak || c.unicode() == kLineSeparator;
}

// Runs work(i) for i in [0, count) on threads of their own, the last on this one.
template <typename F> void onThreads(int count, F work)
{
    std::vector<std::thread> threads;
    threads.reserve(std::max(0, count - 1));
    for (int i = 0; i + 1 < count; ++i)
        threads.emplace_back(work, i);
    if (count > 0) work(count - 1);
    for (std::thread& t : threads)
        t.join();
}

// The first position in [from, until) where `pattern` begins in the document's characters
// (the hit may run on past `until`); -1 when there is none.
qsizetype findInRange(
    const QTextDocument* document, QStringView pattern, qsizetype from, qsizetype until)
{
    const qsizetype seamLength = pattern.size() - 1;
    qsizetype hit = -1;
    qsizetype pos = from; // where the piece begins
    // The characters before the piece, for a hit that begins there and runs into it.
    QString carry;
    forEachDocumentPiece(
        document,
        [&](QStringView piece) {
            if (!carry.isEmpty()) {
                const QString seam = carry + piece.left(seamLength).toString();
                const qsizetype i = seam.indexOf(pattern);
                if (i >= 0 && i < carry.size()) {
                    hit = pos - carry.size() + i;
                    return false;
                }
            }
            const qsizetype local = piece.indexOf(pattern);
            if (local >= 0) {
                hit = pos + local;
                return false;
            }
            if (seamLength > 0) {
                carry = piece.size() >= seamLength ? piece.right(seamLength).toString()
                                                   : (carry + piece.toString()).right(seamLength);
            }
            pos += piece.size();
            return pos - seamLength < until;
        },
        from, until + seamLength);
    return hit < until ? hit : -1;
}

// The first position at or after `from` where `pattern` begins in the document's characters;
// -1 when there is none. A long text is searched in stretches on every core, the stretches
// handed out in order, so that the search ends as soon as the earliest hit is certain.
qsizetype findInDocument(const QTextDocument* document, QStringView pattern, qsizetype from)
{
    constexpr qsizetype kStretch = 1 << 21;
    const qsizetype total = documentCharacters(document);
    if (from >= total) return -1;
    const qsizetype first = from / kStretch;
    const qsizetype stretches = (total - 1) / kStretch - first + 1;
    const int threads = int(std::min<qsizetype>(stretches, QThread::idealThreadCount()));
    if (threads <= 1) return findInRange(document, pattern, from, total);
    std::atomic<qsizetype> next { first };
    std::atomic<qsizetype> best { std::numeric_limits<qsizetype>::max() };
    auto work = [&] {
        for (;;) {
            const qsizetype stretch = next++;
            const qsizetype begin = std::max(from, stretch * kStretch);
            if (begin >= total || begin >= best) return;
            const qsizetype hit
                = findInRange(document, pattern, begin, std::min((stretch + 1) * kStretch, total));
            if (hit < 0) continue;
            // A later stretch can hold no earlier hit.
            for (qsizetype b = best; hit < b && !best.compare_exchange_weak(b, hit);) { }
            return;
        }
    };
    onThreads(threads, [&](int) { work(); });
    return best == std::numeric_limits<qsizetype>::max() ? -1 : qsizetype(best);
}

// The byte each document character stands for ('?' for one the code page lacks).
const std::array<char, 65536>& byteTable()
{
    static const std::array<char, 65536> table = [] {
        std::array<char, 65536> t;
        for (std::size_t c = 0; c < t.size(); ++c) {
            const int b = Ansi::byteOf(QChar(char16_t(c)));
            t[c] = char(b < 0 ? '?' : b);
        }
        t[Memo::standInCR] = '\r';
        t[Memo::standInLF] = '\n';
        return t;
    }();
    return table;
}

} // namespace

QByteArray Memo::text() const
{
    return storedText(nullptr);
}

QByteArray Memo::storedText(ByteMap encodeBytes) const
{
    whole();
    return documentBytes(encodeBytes);
}

QByteArray Memo::documentBytes(ByteMap encodeBytes) const
{
    // Read from where the document keeps its characters (toRawText() would copy them all
    // first); a long text in stretches on every core, each written at its own place.
    const QTextDocument* doc = document();
    const qsizetype chars = documentCharacters(doc);
    // Encodes [from, to) at `out`, never past `room` bytes; -1 when it would not fit.
    const auto encode = [doc](qsizetype from, qsizetype to, char* out, qsizetype room) {
        // Short runs: the last ones of a stretch go by way of a buffer of their own, so that
        // one that would run past the room is caught before it is written.
        constexpr qsizetype kRun = 4096;
        qsizetype size = 0;
        bool fits = true;
        forEachDocumentPiece(
            doc,
            [&](QStringView piece) {
                while (!piece.isEmpty()) {
                    qsizetype n = std::min(piece.size(), kRun);
                    if (n < piece.size() && piece[n - 1].isHighSurrogate()) ++n; // a pair whole
                    const QStringView run = piece.first(n);
                    piece = piece.sliced(n);
                    if (room - size >= 2 * n) {
                        size += fromDocument(run, out + size);
                        continue;
                    }
                    char spare[2 * (kRun + 1)];
                    const qsizetype made = fromDocument(run, spare);
                    if (made > room - size) {
                        fits = false;
                        return false;
                    }
                    std::memcpy(out + size, spare, size_t(made));
                    size += made;
                }
                return true;
            },
            from, to);
        return fits ? size : qsizetype(-1);
    };
    const auto inOneGo = [&] {
        // A block break takes two bytes: at most twice as long.
        QByteArray out(2 * chars, Qt::Uninitialized);
        out.truncate(encode(0, chars, out.data(), out.size()));
        if (encodeBytes) encodeBytes(out.data(), out.size());
        return out;
    };
    constexpr qsizetype kStretch = 1 << 20;
    const int parts
        = int(std::clamp<qsizetype>(chars / kStretch, 1, std::max(1, QThread::idealThreadCount())));
    if (parts == 1) return inOneGo();
    const auto bound = [&](int part) { return chars * part / parts; };
    // Each character takes a byte but a block break, which takes two; the breaks before a
    // position are the number of the block that holds it. (A soft line break, which our
    // editors never make, takes two as well, and a character pair the code page has no place
    // for one '?': a stretch that comes out other than counted is caught, and the text is then
    // encoded in one go.)
    std::vector<qsizetype> at(parts + 1, 0);
    for (int part = 1; part <= parts; ++part)
        at[part] = bound(part) + doc->findBlock(int(bound(part))).blockNumber();
    QByteArray out(at[parts], Qt::Uninitialized);
    std::atomic<bool> asCounted { true };
    onThreads(parts, [&](int part) {
        const qsizetype room = at[part + 1] - at[part];
        char* const stretch = out.data() + at[part];
        if (encode(bound(part), bound(part + 1), stretch, room) != room)
            asCounted = false;
        else if (encodeBytes)
            encodeBytes(stretch, room);
    });
    return asCounted ? out : inOneGo();
}

void Memo::replaceTextInSlices(const QByteArray& bytes)
{
    // Never more than a slice of the text in two forms at once; each slice ends after a
    // whole CR LF (or runs to the end), so no line break is cut into two stand-ins.
    constexpr qsizetype kSlice = 1 << 20;
    qsizetype at = 0;
    auto nextSlice = [&] {
        qsizetype end = std::min(bytes.size(), at + kSlice);
        if (end < bytes.size()) {
            const qsizetype lf = bytes.indexOf('\n', end - 1);
            end = lf < 0 ? bytes.size() : lf + 1;
        }
        const QString slice = toDocument(QByteArray::fromRawData(bytes.constData() + at, end - at));
        at = end;
        return slice;
    };
    setPlainText(nextSlice());
    if (at == bytes.size()) return;
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    while (at < bytes.size())
        end.insertText(nextSlice());
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
    setTextCursor(QTextCursor(doc));
}

int Memo::find(const QByteArray& what, int from) const
{
    if (what.isEmpty()) return -1;
    from = qMax(0, from);
    // The bytes as the document holds them. A line feed at the start may also be the second
    // half of a line break, a carriage return at the end its first half: each such end has a
    // second form, and the earliest hit of any form counts.
    struct Form {
        QString chars;
        int skip; // bytes of the first character that lie before the hit
    };
    std::vector<Form> forms { { toDocument(what), 0 } };
    if (what.front() == '\n') {
        Form half = forms.front();
        half.chars[0] = QChar(kBlockBreak);
        half.skip = 1;
        forms.push_back(half);
    }
    if (what.back() == '\r') {
        for (std::size_t i = 0, n = forms.size(); i < n; ++i) {
            Form half = forms[i];
            half.chars.back() = QChar(kBlockBreak);
            forms.push_back(half);
        }
    }
    const QTextDocument* doc = document();
    int best = -1;
    for (const Form& form : forms) {
        // Back to the start of the line break the byte position may lie inside.
        qsizetype at = documentPosition(from);
        for (;;) {
            const qsizetype hit = findInDocument(doc, form.chars, at);
            if (hit < 0) break;
            const int byte = bytePosition(int(hit)) + form.skip;
            if (byte >= from) {
                if (best < 0 || byte < best) best = byte;
                break;
            }
            at = hit + 1;
        }
    }
    return best;
}

void Memo::sortLines(const QLocale& locale)
{
    if (document()->isEmpty()) return;
    QByteArray sorted;
    {
        std::vector<QStringView> lines;
        // Lines whose characters lie in more than one piece (after edits), copied whole.
        std::deque<QString> joined;
        // The line that runs to the end of the piece so far: a view while it lies in one piece.
        QStringView open;
        QString openCopy;
        bool opened = false;
        bool copied = false;
        auto closeLine = [&](QStringView rest) {
            if (!opened) {
                lines.push_back(rest);
            } else if (!copied && rest.isEmpty()) {
                lines.push_back(open);
            } else {
                joined.push_back((copied ? openCopy : open.toString()) + rest.toString());
                lines.push_back(joined.back());
            }
            opened = copied = false;
            openCopy.clear();
        };
        forEachDocumentPiece(document(), [&](QStringView piece) {
            qsizetype start = 0;
            for (qsizetype i = 0; i < piece.size(); ++i) {
                if (!isBreak(piece[i])) continue;
                closeLine(piece.mid(start, i - start));
                start = i + 1;
            }
            if (start < piece.size()) {
                const QStringView rest = piece.mid(start);
                if (!opened) {
                    open = rest;
                } else {
                    if (!copied) openCopy = open.toString();
                    openCopy += rest;
                    copied = true;
                }
                opened = true;
            }
            return true;
        });
        // A break at the very end starts no further line.
        if (opened) closeLine(QStringView());
        const LineOrder::Substitute substitutes[] = { { standInCR, u'\r' }, { standInLF, u'\n' } };
        const std::vector<std::uint32_t> order = LineOrder::sorted(lines, locale, substitutes);
        // The sorted text as bytes, half the size of the document's characters: the peak of
        // the sort stays within twice the text's bytes. Each line's place is known beforehand,
        // so the lines go in on every core.
        const std::size_t count = order.size();
        std::vector<qsizetype> ends(count);
        qsizetype size = 0;
        for (std::size_t i = 0; i < count; ++i)
            ends[i] = size += lines[order[i]].size() + 2;
        sorted.resize(size);
        const auto& table = byteTable();
        char* const out = sorted.data();
        const int parts = int(
            std::min<std::size_t>(std::max(1, QThread::idealThreadCount()), count / 16384 + 1));
        onThreads(parts, [&](int part) {
            const std::size_t first = count * part / parts, last = count * (part + 1) / parts;
            char* to = out + (first ? ends[first - 1] : 0);
            for (std::size_t i = first; i < last; ++i) {
                for (QChar c : lines[order[i]])
                    *to++ = table[c.unicode()];
                *to++ = '\r';
                *to++ = '\n';
            }
        });
    }
    replaceTextInSlices(sorted);
}
