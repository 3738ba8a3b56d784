/*
 * Wraps QPlainTextEdit so that callers exchange code-page bytes while the document holds Unicode.
 * The colour, font size and scroll style are stored as given beside the Qt property derived from
 * them, so their getters return the caller's own value.
 */
#include "platform/Memo.h"

#include "platform/AnsiText.h"

// Placeholder until the byte-faithful editor lands: plain code-page mapping.
Memo::Memo(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

QByteArray Memo::text() const
{
    QByteArray b = Ansi::fromUnicode(document()->toRawText());
    b.replace(QByteArray("\xE2\x80\xA9"), QByteArray());
    return b;
}

void Memo::setText(const QByteArray& bytes) { setPlainText(Ansi::toUnicode(bytes)); }

void Memo::insertAtCaret(const QByteArray& bytes) { textCursor().insertText(Ansi::toUnicode(bytes)); }

void Memo::setScrollBars(ScrollStyle s)
{
    m_scrollBars = s;
    setLineWrapMode(s == ScrollStyle::Vertical || s == ScrollStyle::None ? WidgetWidth : NoWrap);
}

void Memo::setColor(TColor c)
{
    m_color = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

void Memo::setFontSize(int points)
{
    m_fontSize = points;
    QFont f = font();
    // Adding 36, half of 72, rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11. The
    // lower bound of 1 is there because Qt rejects a pixel size of 0 or less.
    f.setPixelSize(qMax(1, (points * 96 + 36) / 72));
    setFont(f);
}

int Memo::selStart() const { return textCursor().selectionStart(); }
int Memo::selLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }

void Memo::setSelection(int start, int length)
{
    QTextCursor c = textCursor();
    c.setPosition(start);
    // The first call puts anchor and caret at start; this one moves the caret alone, so it ends
    // after the selection.
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

NoteEditor::NoteEditor(QWidget* parent)
    : Memo(parent)
{
}

void NoteEditor::setLined(bool, int) { }
void NoteEditor::setSelectedTextColor(TColor) { }
