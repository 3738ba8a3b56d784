#pragma once
// The memo's document layout: Qt's plain-text layout, with two kinds of line laid out otherwise.
#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextOption>
#include <optional>

// Qt lays out every line with the document's one text option, and two kinds of line go wrong
// with it:
// - a wrapped line holding a long run with no break opportunity: Qt looks for a word boundary
//   to the end of the run for every screen line inside it, which grows with the square of the
//   run. Such a line wraps anywhere: inside the run as it did, but words beside the run in the
//   same line may then break anywhere too.
// - an unwrapped line too wide for Qt's text coordinates (26.6 fixed point: no line wider than
//   about 33.5 million pixels can be laid out, drawn or hit-tested). Such a line is shown in
//   pieces, wrapped at the width of the view, so it can be seen, clicked and scrolled to.
// The line is laid out by Qt all the same: the document's option is changed for it alone.
// A long line that wraps is laid out here as Qt lays a line out, its shaping (most of the work)
// done on every core first.
class MemoLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    // `view` is the widget the document is shown in; its width is the width lines wrap at.
    MemoLayout(QTextDocument* document, QWidget* view);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // A run of at least this many characters without a break opportunity wraps anywhere.
    static constexpr int longRun = 1024;
    // An unwrapped line estimated wider than this many pixels is shown in pieces: half of what
    // the coordinates hold, which leaves room for the estimate's error (kerning).
    static constexpr qreal widestLine = qreal(1 << 24);
    // A line at least this long keeps its shaping between layouts.
    static constexpr int keepShapingFrom = 1 << 16;
    // A wrapping line at least this long is shaped on every core.
    static constexpr int shapeOnAllCoresFrom = 1 << 18;

    // The wrap mode the line is laid out with, when it is not the document's.
    std::optional<QTextOption::WrapMode> ownWrap(const QTextBlock& block) const;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    class ForBlock;
    struct Facts {
        bool longRun = false;
        qreal width = 0; // estimated, in the font below
    };
    Facts factsOf(const QTextBlock& block) const;
    void setOption(const QTextOption& option);
    // Lays the block out with the document's option, as Qt would; false where Qt had better
    // do it (then nothing is laid out).
    bool layOutOnAllCores(const QTextBlock& block);
    // The widest of the block's lines and the margins.
    qreal widthOf(const QTextBlock& block) const;

    QPointer<QWidget> m_view;
    // The document's own option while a line's option stands in for it.
    QTextOption m_documentOption;
    int m_depth = 0;
    bool m_quiet = false;
    // The long line (by fragment index) that Qt last laid out as wide as the widest: Qt finds
    // the widest line again when it lays that one out narrower, so it lays that one out.
    int m_widest = -1;

    // The facts of the long lines looked at, by block, while their text is unchanged.
    struct Cached {
        size_t hash = 0;
        qsizetype length = -1;
        QFont font;
        Facts facts;
    };
    mutable QHash<int, Cached> m_cache;
};
