#pragma once
// The class library's memo and the component pack's note editor: whole text as single-byte
// code-page bytes with CR LF line breaks, every byte value kept.
#include "platform/paint/Color.h"

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QPlainTextEdit>
#include <optional>

enum class ScrollStyle { None, Vertical, Horizontal, Both };

// TMemo: plain multi-line editor.
//
// The document holds one character per byte: CR LF is a block break, a lone CR or LF is a
// visible stand-in (U+2190, U+2193), every other byte its code-page character, which the
// document keeps as itself. Typed and pasted text is brought into the code page on the way in.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    QByteArray text() const;
    void setText(const QByteArray& bytes);

    // The same text put in after the window has first painted, a slice at a time from the event
    // loop, for a text too long to build before then. `source` is the text as stored; `decode`,
    // when given, turns stored bytes into the text's bytes in place, byte for byte. Until the
    // last slice is in, whatever reads or changes the editor (its text, the caret and selection,
    // showing it, focus, input) puts the rest in first. Filling makes no undo step and is no
    // change.
    // `encode`, when given with `decode`, undoes it: the part of the source already in the
    // document can then be let go of as the fill goes on, and made again from the document
    // when the source is asked for.
    using ByteMap = void (*)(char* bytes, qsizetype size);
    void setTextInSlices(
        const QByteArray& source, ByteMap decode = nullptr, ByteMap encode = nullptr);
    // The text as stored: `encode` turns the text's bytes into stored bytes in place, byte for
    // byte, each stretch as soon as it is made (while it is still in the cache).
    QByteArray storedText(ByteMap encode) const;
    bool filling() const { return m_fillAt >= 0; }
    // Puts in about `bytes` more of the source, cut only after a whole CR LF (a longer line goes
    // in whole); false once the whole text is in.
    bool fillSome(qsizetype bytes);
    void finishFill();
    // The source given to setTextInSlices, while it is still going in and nothing changed the
    // text (an edit, an undo of it included, or setText): what the editor will hold, without
    // putting the rest in (the part already in, when it was let go of, made again from the
    // document). None once the fill is done: the source is let go then, the document holding
    // the text.
    std::optional<QByteArray> untouchedSource() const;
    // Inserts at the caret, replacing the selection; the caret ends after the inserted text.
    void insertAtCaret(const QByteArray& bytes);

    // Sorts the lines (the pieces between line breaks; a break at the very end starts no
    // further line) in the locale's alphabetical order with case ignored, equal lines in their
    // order; every line then ends with CR LF. Nothing happens to an empty text.
    void sortLines(const QLocale& locale);
    // The byte position of the first occurrence of `what`, byte for byte, that begins at or
    // after byte `from`; -1 when there is none. Reads the document in place.
    int find(const QByteArray& what, int from) const;

    // None and Vertical wrap lines at the width; Both (or Horizontal) does not wrap.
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

    // The byte text <-> the document's characters (see the class comment).
    static QString toDocument(const QByteArray& bytes);
    static QByteArray fromDocument(QStringView raw);
    // The same written at `out`, which has room for twice raw's size; returns the bytes written.
    static qsizetype fromDocument(QStringView raw, char* out);
    // Foreign text (clipboard, drop) as document characters: LF, CR LF and CR become one line
    // break, a character the code page cannot hold one '?'.
    static QString foreignToDocument(const QString& text);
    // Document characters as the real characters for the clipboard: line breaks as LF, the
    // stand-ins as the CR or LF they stand for.
    static QString documentToForeign(const QString& raw);

    // The document turns a lone CR or LF into a block break, so those bytes live in it as
    // stand-ins: a leftwards arrow for the carriage return, a downwards arrow for the line
    // feed. Neither is a code-page character, so neither can be real text; unlike the control
    // pictures, Liberation Sans and DejaVu Sans have both, so they show as themselves.
    static constexpr char16_t standInCR = 0x2190;
    static constexpr char16_t standInLF = 0x2193;

    // What opening a file into the workspace costs at its peak, in bytes of memory per byte of
    // file: the file read, its text, the document and its layout on the screen. Measured with
    // bench_workspace_memory (Qt 6.4): 8.4 to 12.7 for text in lines of about 60 characters,
    // 32.6 to 48.2 for one long line, the most (48.2) for a 2 MB line that Qt still lays out
    // unwrapped in one piece, the worst, which this is. Measure again when that cost changes.
    static constexpr qint64 costPerByte = 49;

    // The clipboard format that carries the selection's exact bytes between our editors.
    static const char* const bytesMimeType;

protected:
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // setText in slices of the text, so it is never whole in both forms at once.
    void replaceTextInSlices(const QByteArray& bytes);
    // The document's bytes, as far as it is filled, each stretch mapped by `encode`.
    QByteArray documentBytes(ByteMap encode) const;
    // Gives the memory of the source's part already in the document back to the system.
    void letGoOfFilledSource();
    int bytePosition(int docPosition) const;
    int documentPosition(int bytePosition) const;
    // Whatever reads or changes the text needs all of it.
    void whole() const
    {
        if (filling()) const_cast<Memo*>(this)->finishFill();
    }
    void settlePendingResizes();

    // The slices' source and how far it has gone in (-1: no fill under way); whether the text
    // is still the source's.
    QByteArray m_source;
    ByteMap m_decode = nullptr;
    ByteMap m_encode = nullptr;
    // The source's bytes before this one were given back (read as zeros from then on).
    qsizetype m_sourceLetGo = 0;
    qsizetype m_fillAt = -1;
    bool m_sourceIntact = false;
    bool m_inFill = false;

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
    bool lined() const { return m_lined; }
    int linePenWidth() const { return m_penWidth; }
    // The rules take a darker shade of the background.
    QColor lineColor() const;
    // Text under the selection drawn in this colour (ListLMD alone sets it).
    void setSelectedTextColor(TColor c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_lined = true;
    int m_penWidth = 3;
};
