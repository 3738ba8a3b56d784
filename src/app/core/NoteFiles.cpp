#include "app/core/NoteFiles.h"

#include "base/Failure.h"

#include <cstring>
#include <limits>
#include <sodium.h>

namespace {

constexpr char kCrLf[] = "\r\n";

// sodium_init() is safe to call more than once, but once is enough; a static makes it
// thread-safe too.
bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

NoteFiles::PasswordCost g_cost = NoteFiles::interactiveCost();

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

namespace NoteFiles {

namespace {

// Eight bytes a step, so the complement runs at the speed of a copy.
void invertInto(const char* from, char* to, qsizetype size)
{
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, from + i, 8);
        w = ~w;
        std::memcpy(to + i, &w, 8);
    }
    for (; i < size; ++i)
        to[i] = char(~static_cast<unsigned char>(from[i]));
}

} // namespace

QByteArray InvertText(const QByteArray& bytes)
{
    QByteArray out(bytes.size(), Qt::Uninitialized);
    invertInto(bytes.constData(), out.data(), bytes.size());
    return out;
}

QByteArray InvertText(QByteArray&& bytes)
{
    if (bytes.isDetached()) {
        invertBytes(bytes.data(), bytes.size());
        return std::move(bytes);
    }
    return InvertText(static_cast<const QByteArray&>(bytes));
}

void invertBytes(char* bytes, qsizetype size)
{
    invertInto(bytes, bytes, size);
}

// Only the space counts as a leading blank. A hexadecimal number is read as a 32-bit pattern,
// as the class library reads it: up to FFFFFFFF is accepted, so "$FFFFFFFF" is -1 and
// "$80000000" is the lowest integer; a decimal number must lie in the signed 32-bit range.
std::optional<qint32> StrToInt(const QByteArray& text)
{
    const char* p = text.constData();
    const char* const end = p + text.size();
    while (p < end && *p == ' ')
        ++p;
    if (p == end) return std::nullopt;

    bool hex = false;
    if (*p == '$' || *p == 'x' || *p == 'X') {
        hex = true;
        ++p;
    } else if (*p == '0' && end - p >= 2 && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }

    if (hex) {
        if (p == end) return std::nullopt;
        quint64 value = 0;
        for (; p < end; ++p) {
            const int d = hexDigit(*p);
            if (d < 0) return std::nullopt;
            value = value * 16 + quint64(d);
            if (value > 0xFFFFFFFFull) return std::nullopt;
        }
        return qint32(quint32(value));
    }

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    if (p == end) return std::nullopt;
    const quint64 limit = negative ? 2147483648ull : 2147483647ull;
    quint64 value = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        value = value * 10 + quint64(*p - '0');
        if (value > limit) return std::nullopt;
    }
    return negative ? qint32(-qint64(value)) : qint32(value);
}

int clampTextSize(qint32 size)
{
    return size < 8 ? 8 : size > 36 ? 36 : size;
}

QList<QByteArray> splitLines(const QByteArray& text)
{
    QList<QByteArray> out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(kCrLf, from);
        if (at < 0) {
            out << text.mid(from);
            return out;
        }
        out << text.mid(from, at - from);
        from = at + 2;
    }
}

SettingsRead readSettings(const QByteArray& settingsText)
{
    SettingsRead r;
    if (settingsText.isEmpty()) return r;
    const qsizetype firstBreak = settingsText.indexOf(kCrLf);
    const QByteArray line1 = firstBreak < 0 ? settingsText : settingsText.left(firstBreak);
    if (const std::optional<qint32> v = StrToInt(line1))
        r.size = clampTextSize(*v);
    else
        r.refusedSizeLine = line1;
    if (firstBreak >= 0) {
        const qsizetype from = firstBreak + 2;
        const qsizetype secondBreak = settingsText.indexOf(kCrLf, from);
        r.storedPassword
            = secondBreak < 0 ? settingsText.mid(from) : settingsText.mid(from, secondBreak - from);
    }
    return r;
}

bool isVerifier(const QByteArray& line)
{
    return line.startsWith("$argon2id$") && line.size() > 18;
}

QByteArray makeVerifier(const QByteArray& password)
{
    char out[crypto_pwhash_STRBYTES];
    const PasswordCost cost = passwordCost();
    // Fails only when the memory the cost asks for cannot be had; writing the settings then
    // stops, which keeps the old file, rather than storing the password unprotected.
    if (!sodiumReady()
        || crypto_pwhash_str_alg(out, password.constData(),
               static_cast<unsigned long long>(password.size()), cost.opsLimit,
               static_cast<size_t>(cost.memLimit), crypto_pwhash_ALG_ARGON2ID13)
            != 0)
        throw Failure(QStringLiteral("Out of memory"));
    return QByteArray(out);
}

bool passwordMatches(const std::optional<QByteArray>& stored, const QByteArray& entry)
{
    if (!stored || stored->isEmpty()) return entry.isEmpty();
    if (!isVerifier(*stored)) return *stored == entry;
    // libsodium reads the verifier up to its terminating zero; a line with a zero byte inside
    // is damaged and matches nothing.
    if (qsizetype(std::strlen(stored->constData())) != stored->size() || !sodiumReady())
        return false;
    return crypto_pwhash_str_verify(stored->constData(), entry.constData(),
               static_cast<unsigned long long>(entry.size()))
        == 0;
}

QByteArray makeSettingsText(int size, const QByteArray& newPassword,
    const std::optional<QByteArray>& storedPassword, const QByteArray& textReadAtStart)
{
    QByteArray line2;
    if (!newPassword.isEmpty())
        line2 = makeVerifier(newPassword);
    else if (storedPassword && isVerifier(*storedPassword))
        line2 = *storedPassword;
    else if (storedPassword && !storedPassword->isEmpty())
        line2 = makeVerifier(*storedPassword);

    QByteArray text = QByteArray::number(size) + kCrLf + line2;

    // The lines after the second go back as they came, from the second CR LF on.
    const qsizetype firstBreak = textReadAtStart.indexOf(kCrLf);
    if (firstBreak >= 0) {
        const qsizetype secondBreak = textReadAtStart.indexOf(kCrLf, firstBreak + 2);
        if (secondBreak >= 0) text += textReadAtStart.mid(secondBreak);
    }
    return text;
}

PasswordCost interactiveCost()
{
    return { crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE };
}
PasswordCost cheapestCost()
{
    return { crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN };
}
PasswordCost passwordCost()
{
    return g_cost;
}
void setPasswordCost(PasswordCost cost)
{
    g_cost = cost;
}

} // namespace NoteFiles
