#pragma once
// Single-byte text in the Western Windows code page. All 256 byte values map to distinct
// characters and back (0x81, 0x8D, 0x8F, 0x90 and 0x9D to the C1 controls of the same value).
#include <QByteArray>
#include <QString>

namespace Ansi {

QString toUnicode(const QByteArray& bytes);
// A character the code page cannot hold becomes "?" (one for a character beyond 16 bits).
QByteArray fromUnicode(const QString& text);
QChar charOf(unsigned char byte);
// -1 when the code page cannot hold the character.
int byteOf(QChar c);

} // namespace Ansi
