#pragma once
#include "platform/system/AnsiText.h"

#include <QString>
#include <QValidator>

#include <algorithm>

// What enters the field the way a single-line ANSI edit control takes it: text put in (typed,
// pasted, dropped) ends at its first line break, so a password or phrase pasted with its line
// end is taken without it; what the code page cannot hold becomes '?' (a surrogate pair is one
// character, so one '?'). Every change of the field passes here, so the last text is known.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        cutAtLineBreak(input, pos);
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (Ansi::byteOf(input.at(i)) >= 0) continue;
            qsizetype n = 1;
            if (input.at(i).isHighSurrogate() && i + 1 < input.size()
                && input.at(i + 1).isLowSurrogate())
                n = 2;
            input.replace(i, n, QLatin1Char('?'));
            if (n == 2 && pos > i + 1) --pos;
        }
        m_last = input;
        return Acceptable;
    }

private:
    void cutAtLineBreak(QString& input, int& pos) const
    {
        const qsizetype shorter = std::min(input.size(), m_last.size());
        qsizetype head = 0;
        while (head < shorter && input.at(head) == m_last.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head
            && input.at(input.size() - 1 - tail) == m_last.at(m_last.size() - 1 - tail))
            ++tail;
        const qsizetype end = input.size() - tail; // what came in is [head, end)
        for (qsizetype i = head; i < end; ++i) {
            if (input.at(i) == QLatin1Char('\r') || input.at(i) == QLatin1Char('\n')) {
                input.remove(i, end - i);
                pos = int(i);
                return;
            }
        }
    }
    mutable QString m_last;
};
