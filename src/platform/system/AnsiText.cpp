#include "platform/system/AnsiText.h"

#include <array>
#include <cstdint>

namespace {

// 0x80 to 0x9F as browsers decode the code page; the five bytes it leaves undefined map to the
// C1 controls of the same value, so every byte has its own character.
constexpr std::array<char16_t, 32> kHigh
    = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
          0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

constexpr std::array<char16_t, 256> makeForward()
{
    std::array<char16_t, 256> t {};
    for (int b = 0; b < 256; ++b)
        t[b] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
    return t;
}
constexpr std::array<char16_t, 256> kForward = makeForward();

constexpr std::int16_t kNone = -1;

// Every UTF-16 unit to its byte, or kNone; built once, 128 KB, so long texts need no search.
const std::array<std::int16_t, 65536>& reverseTable()
{
    static const std::array<std::int16_t, 65536> table = [] {
        std::array<std::int16_t, 65536> t;
        t.fill(kNone);
        for (int b = 0; b < 256; ++b)
            t[kForward[b]] = std::int16_t(b);
        return t;
    }();
    return table;
}

} // namespace

namespace Ansi {

QChar charOf(unsigned char byte)
{
    return QChar(kForward[byte]);
}

int byteOf(QChar c)
{
    return reverseTable()[c.unicode()];
}

QString toUnicode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (char b : bytes)
        *p++ = QChar(kForward[static_cast<unsigned char>(b)]);
    return out;
}

QByteArray fromUnicode(const QString& text)
{
    const auto& table = reverseTable();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* p = out.data();
    const char16_t* s = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = s + text.size();
    while (s < end) {
        const char16_t u = *s++;
        // A character beyond the 16-bit range is one "?", not one per surrogate half.
        if (QChar::isHighSurrogate(u) && s < end && QChar::isLowSurrogate(*s)) ++s;
        const std::int16_t b = table[u];
        *p++ = b == kNone ? '?' : char(b);
    }
    out.truncate(p - out.constData());
    return out;
}

} // namespace Ansi
