#include "app/core/Phrases.h"

namespace Phrases {

QList<QByteArray> parse(const QByteArray& bytes)
{
    QList<QByteArray> out;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && bytes[j] != '\r' && bytes[j] != '\n' && bytes[j] != '\0')
            ++j;
        out << bytes.mid(i, j - i);
        if (j < n && bytes[j] == '\0')
            break;
        if (j < n && bytes[j] == '\r')
            ++j;
        if (j < n && bytes[j] == '\n')
            ++j;
        i = j;
    }
    return out;
}

QByteArray compose(const QList<QByteArray>& phrases)
{
    QByteArray out;
    for (const QByteArray& p : phrases)
        out += p + "\r\n";
    return out;
}

} // namespace Phrases
