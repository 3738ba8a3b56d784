#pragma once
// The byte formats of the note list files and the settings file, the text size rule and the
// password line. Plain functions over bytes: no widget, no file access.
#include <QByteArray>
#include <QList>
#include <optional>

namespace NoteFiles {

// Every byte complemented; keyless, its own inverse.
QByteArray InvertText(const QByteArray& bytes);
// The same in place, for bytes nobody else holds.
QByteArray InvertText(QByteArray&& bytes);
void invertBytes(char* bytes, qsizetype size);

// The class library's integer conversion: leading spaces, then an optional sign and decimal
// digits, or a hexadecimal number introduced by "$", "x" or "0x"; nothing after; 32 bits
// (a hexadecimal number as a 32-bit pattern: "$FFFFFFFF" is -1). None when refused.
std::optional<qint32> StrToInt(const QByteArray& text);

// A size outside 8 to 36 (only from a damaged or edited file) is brought into that range.
int clampTextSize(qint32 size);

// Lines counted by their CR LF pairs only.
QList<QByteArray> splitLines(const QByteArray& text);

struct SettingsRead {
    int size = 14;
    // The size line, when it was refused ("'%s' is not a valid integer value").
    std::optional<QByteArray> refusedSizeLine;
    // Line 2 as read; none when the text has no line 2.
    std::optional<QByteArray> storedPassword;
};
SettingsRead readSettings(const QByteArray& settingsText);

// The verifier form: a marker, a random salt and a one-way digest, printable ASCII, one line
// (libsodium's Argon2id string).
bool isVerifier(const QByteArray& line);
// A fresh verifier of the password's bytes at passwordCost(); throws Failure ("Out of memory")
// when the hash cannot get its memory.
QByteArray makeVerifier(const QByteArray& password);

// No password set (none or empty): only the empty entry matches. The earlier form matches
// byte for byte; the verifier form by its digest, at whatever cost the line names.
bool passwordMatches(const std::optional<QByteArray>& stored, const QByteArray& entry);

// The text written at exit: the size, then the password line, then any lines after the
// second that the text read at start had. Throws as makeVerifier does.
QByteArray makeSettingsText(int size, const QByteArray& newPassword,
    const std::optional<QByteArray>& storedPassword, const QByteArray& textReadAtStart);

// The verifier's cost, kept here only: interactiveCost() is the default; tests that need
// only "some verifier" use the cheapest.
struct PasswordCost {
    unsigned long long opsLimit;
    unsigned long long memLimit;
};
PasswordCost interactiveCost();
PasswordCost cheapestCost();
PasswordCost passwordCost();
void setPasswordCost(PasswordCost cost);

} // namespace NoteFiles
