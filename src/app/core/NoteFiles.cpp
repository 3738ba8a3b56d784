#include "app/core/NoteFiles.h"

// Placeholder bodies until the real rules land.
namespace NoteFiles {

QByteArray InvertText(const QByteArray& bytes)
{
    QByteArray out(bytes);
    for (char& c : out)
        c = char(~static_cast<unsigned char>(c));
    return out;
}

std::optional<qint32> StrToInt(const QByteArray& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

int clampTextSize(qint32 size) { return size < 8 ? 8 : size > 36 ? 36 : size; }

QList<QByteArray> splitLines(const QByteArray& text)
{
    QList<QByteArray> out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf("\r\n", from);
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
    if (settingsText.isEmpty())
        return r;
    const QList<QByteArray> lines = splitLines(settingsText);
    if (auto v = StrToInt(lines.at(0)))
        r.size = clampTextSize(*v);
    else
        r.refusedSizeLine = lines.at(0);
    if (lines.size() > 1)
        r.storedPassword = lines.at(1);
    return r;
}

bool isVerifier(const QByteArray& line) { return line.startsWith("$argon2id$") && line.size() > 18; }
QByteArray makeVerifier(const QByteArray& password) { return password; }

bool passwordMatches(const std::optional<QByteArray>& stored, const QByteArray& entry)
{
    if (!stored || stored->isEmpty())
        return entry.isEmpty();
    return *stored == entry;
}

QByteArray makeSettingsText(int size, const QByteArray& newPassword,
    const std::optional<QByteArray>& storedPassword, const QByteArray&)
{
    QByteArray line2 = newPassword.isEmpty() ? storedPassword.value_or(QByteArray()) : newPassword;
    return QByteArray::number(size) + "\r\n" + line2;
}

static PasswordCost g_cost { 2, 64ull << 20 };
PasswordCost interactiveCost() { return { 2, 64ull << 20 }; }
PasswordCost cheapestCost() { return { 1, 8192 }; }
PasswordCost passwordCost() { return g_cost; }
void setPasswordCost(PasswordCost cost) { g_cost = cost; }

} // namespace NoteFiles
