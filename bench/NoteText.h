#pragma once

#include <QByteArray>

#include <iterator>
#include <random>

// Words for generated notes, in the code page: mixed case, accents, quotes, figures.
inline const char* const kNoteWords[] = { "meeting", "call", "Alice", "groceries", "dentist",
    "\xE9t\xE9", "notes", "Tuesday", "invoice", "caf\xE9", "na\xEFve", "Bread", "milk", "phone",
    "M\xFCller", "r\xE9sum\xE9", "ANNA", "done", "-", "14:07", "2024", "\x93quoted\x94", "Zoo",
    "apple" };
inline constexpr int kNoteWordCount = int(std::size(kNoteWords));

// Note text in the code page: words, spaces and now and then a CR LF, never a CR LF cut in two.
inline QByteArray noteText(qsizetype size, unsigned seed = 42)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> word(0, kNoteWordCount - 1), eighth(0, 7);
    QByteArray text;
    text.reserve(size + 32);
    while (text.size() < size) {
        text += kNoteWords[word(rng)];
        text += eighth(rng) == 0 ? "\r\n" : " ";
    }
    text.truncate(size);
    if (text.endsWith('\r')) text[text.size() - 1] = 'x';
    return text;
}
