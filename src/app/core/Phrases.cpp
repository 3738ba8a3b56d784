#include "app/core/Phrases.h"

namespace Phrases {

QList<QByteArray> parse(const QByteArray& bytes)
{
    QList<QByteArray> out;
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // A NUL where a phrase would start ends the reading as the end of the data does, so a
    // break before either adds no phrase.
    while (i < n && data[i] != '\0') {
        qsizetype j = i;
        while (j < n && data[j] != '\r' && data[j] != '\n' && data[j] != '\0')
            ++j;
        out << bytes.mid(i, j - i);
        if (j < n && data[j] == '\r') ++j;
        if (j < n && data[j] == '\n') ++j;
        i = j;
    }
    return out;
}

QByteArray compose(const QList<QByteArray>& phrases)
{
    qsizetype total = 0;
    for (const QByteArray& p : phrases)
        total += p.size() + 2;
    QByteArray out;
    out.reserve(total);
    for (const QByteArray& p : phrases) {
        out += p;
        out += "\r\n";
    }
    return out;
}

} // namespace Phrases
