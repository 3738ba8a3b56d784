#pragma once
// The class library's memo and the component pack's note editor: whole text as single-byte
// code-page bytes with CR LF line breaks, every byte value kept.
#include "platform/Color.h"

#include <QByteArray>
#include <QPlainTextEdit>

enum class ScrollStyle { None, Vertical, Horizontal, Both };

// TMemo: plain multi-line editor.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    QByteArray text() const;
    void setText(const QByteArray& bytes);
    // Inserts at the caret, replacing the selection; the caret ends after the inserted text.
    void insertAtCaret(const QByteArray& bytes);

    // Vertical only wraps lines at the width; Both (or Horizontal) does not wrap.
    void setScrollBars(ScrollStyle s);
    ScrollStyle scrollBars() const { return m_scrollBars; }

    void setColor(TColor c);
    TColor color() const { return m_color; }
    // Font size in points at 96 dots per inch.
    void setFontSize(int points);
    int fontSize() const { return m_fontSize; }

    // Selection in characters of the byte text (CR LF counts two).
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);

private:
    ScrollStyle m_scrollBars = ScrollStyle::None;
    TColor m_color = clWindow;
    int m_fontSize = 8;
};

// TLMDMemo: the note editor with ruled lines, blue scroll bars and an I-beam cursor.
class NoteEditor : public Memo {
    Q_OBJECT
public:
    explicit NoteEditor(QWidget* parent = nullptr);
    void setLined(bool on, int penWidth = 3);
    // Text under the selection drawn in this colour (ListLMD alone sets it).
    void setSelectedTextColor(TColor c);
};
