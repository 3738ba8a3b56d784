#pragma once
// TOrckaForm: the window base that folds to its caption bar on a caption double-click and
// unfolds to the height it had; while folded it cannot be made taller.
#include "platform/widgets/CaptionWindow.h"

class TOrckaForm : public CaptionWindow {
    Q_OBJECT
public:
    explicit TOrckaForm(QWidget* parent = nullptr);

    bool Folded() const { return m_folded; }
    int UnfoldedHeight() const { return m_unfoldedHeight; }

protected:
    // The end of construction, once the form description has been read.
    void finishCreate();
    void captionDoubleClick(HitArea area, const QPoint& globalPos) override; // CaptionDoubleClick
    void limitTrackSize(QSize& minSize, QSize& maxSize) override; // LimitTrackSize
    // Maximising a folded window unfolds it first, so restoring gives back the whole window.
    void prepareMaximise() override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The longest wait for the window system to report a maximised window restored.
    static constexpr int kRestoreWait = 500;

    void fold();
    void unfold();
    void foldOnceRestored();
    void finishFoldAfterRestore();

    int m_unfoldedHeight = 0;
    bool m_folded = false;
    bool m_foldAfterRestore = false; // restoring a maximised window to fold it
    QRect m_maximisedGeometry;
};
