#pragma once
// The document's characters where it keeps them, without a copy: the text lies in fragments of
// one store, and QTextDocument offers no view of it (toRawText() copies it whole, a block's
// text() copies each line). Read through the document's private side, which Qt 6 keeps stable
// within a minor version.
#include <QStringView>
#include <QTextDocument>
#include <QtGui/private/qtextdocument_p.h>

#include <algorithm>

// The document's characters, block breaks as U+2029 and the last block's closing one left out.
inline qsizetype documentCharacters(const QTextDocument* document)
{
    return QTextDocumentPrivate::get(document)->length() - 1;
}

// Calls f(QStringView piece) for the document's characters from position `from` up to `to`
// (-1: the end) in order, each piece as long as the characters lie together in the store;
// stops when f returns false. The views live until the document next changes. Only reads the
// document: threads may walk it at once while nothing changes it.
template <typename F>
void forEachDocumentPiece(const QTextDocument* document, F f, qsizetype from = 0, qsizetype to = -1)
{
    const QTextDocumentPrivate* d = QTextDocumentPrivate::get(document);
    const qsizetype total = d->length() - 1;
    to = to < 0 ? total : std::min(to, total);
    from = std::max<qsizetype>(0, from);
    if (from >= to) return;
    // buffer() shares the store; nothing is copied.
    const QString store = d->buffer();
    const QChar* base = store.constData();
    const QChar* const storeEnd = base + store.size();
    qsizetype left = to - from;
    const QChar* start = nullptr;
    qsizetype length = 0;
    auto it = d->find(int(from));
    // The first fragment may begin before `from`.
    qsizetype skip = from - it.position();
    for (; !it.atEnd() && left > 0; ++it) {
        const QChar* at = base + it->stringPosition + skip;
        const qsizetype size = std::min<qsizetype>(it->size_array[0] - skip, left);
        skip = 0;
        left -= size;
        if (start && start + length == at) {
            length += size;
            continue;
        }
        // Text put in through a cursor lies in the store whole, its block breaks included, but
        // each break the document keeps is a character of its own appended at the store's end:
        // where the store holds the same character right after the piece, read that one and
        // keep the piece going.
        if (start && size == 1 && start + length < storeEnd && start[length] == *at) {
            ++length;
            continue;
        }
        if (start && !f(QStringView(start, length))) return;
        start = at;
        length = size;
    }
    if (start && length > 0) f(QStringView(start, length));
}
