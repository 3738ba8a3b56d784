#pragma once
// The phrase list file: plain code-page text, one phrase per line, every line ended by CR LF.
#include <QByteArray>
#include <QList>

namespace Phrases {

// A phrase runs up to the next CR, LF or NUL or the end; one CR then one LF are skipped;
// reading stops at a NUL or the end.
QList<QByteArray> parse(const QByteArray& bytes);
QByteArray compose(const QList<QByteArray>& phrases);

} // namespace Phrases
