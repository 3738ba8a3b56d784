#pragma once
// The document's characters where it keeps them, without a copy: the text lies in fragments of
// one store, and QTextDocument offers no view of it (toRawText() copies it whole, a block's
// text() copies each line). Read through the document's private side, which Qt 6 keeps stable
// within a minor version.
#include <QStringView>
#include <QTextDocument>
#include <QtGui/private/qtextdocument_p.h>

// Calls f(QStringView piece) for the document's characters in order (block breaks as U+2029,
// the last block's closing one left out), each piece as long as the characters lie together in
// the store; stops when f returns false. The views live until the document next changes.
template <typename F> void forEachDocumentPiece(const QTextDocument* document, F f)
{
    const QTextDocumentPrivate* d = QTextDocumentPrivate::get(document);
    // buffer() shares the store; nothing is copied.
    const QString store = d->buffer();
    const QChar* base = store.constData();
    qsizetype left = d->length() - 1;
    const QChar* start = nullptr;
    qsizetype length = 0;
    for (auto it = d->begin(); it != d->end() && left > 0; ++it) {
        const QChar* at = base + it->stringPosition;
        const qsizetype size = std::min<qsizetype>(it->size_array[0], left);
        left -= size;
        if (start && start + length == at) {
            length += size;
            continue;
        }
        if (start && !f(QStringView(start, length))) return;
        start = at;
        length = size;
    }
    if (start && length > 0) f(QStringView(start, length));
}
