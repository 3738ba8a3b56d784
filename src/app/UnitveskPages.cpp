// Pages and the lock: tab changes, the lock test, stepping, tab drawing, the cues.
#include "app/Unitvesk.h"

#include "app/UnitveskPrivate.h"

#include "controls/ColorButton.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToggleButtons.h"

#include <QPainter>

// ---- pages --------------------------------------------------------------------------------

bool Tmainvesk::LockOpen()
{
    // A password typed into pass takes the place of the stored one at once; it is compared byte
    // for byte and leaves the kept answer alone.
    if (!pass->text().isEmpty()) return Passwud->bytes() == pass->bytes();
    // Matching a verifier is slow on purpose: keep the last answer until a field changes.
    if (!m_lockKnown) {
        // With no stored password, or an empty one, only an empty entry opens the lock.
        m_lockOpenResult = NoteFiles::passwordMatches(m_storedPassword, Passwud->bytes());
        m_lockKnown = true;
    }
    return m_lockOpenResult;
}

void Tmainvesk::SetButtonsForPage()
{
    const int page = Pager->pageIndex();
    const bool list = page <= 2;
    for (QWidget* w : std::initializer_list<QWidget*> { dater, EXITER, cal, tms, SHOWDAY })
        w->setEnabled(list);
    Searcher->setEnabled(page != 4);
    sorter->setEnabled(page == 3);
    if (page == 4) Wrap->hide();
}

void Tmainvesk::PagerChange()
{
    if (LockOpen()) {
        SetButtonsForPage();
        soundCue(0);
    } else {
        // The page index is read again after this jump, so the caption and buttons below follow
        // page 4 and not the tab that was picked.
        Pager->setPageIndex(4);
        Searcher->setEnabled(false);
        sorter->setEnabled(false);
    }
    const int page = Pager->pageIndex();
    setCaption(kPageTitles[page]);
    tms->setEnabled(page <= 2);
    del->setEnabled(page == 3);
    // List3 enables both stepping buttons and focuses its editor, like the other lists.
    foretab->setEnabled(page != 4);
    backtab->setEnabled(page != 0);
    Wrap->setVisible(page == 3);
    // Both insert at the caret of a list, and pages 3 and 4 have none.
    if (page >= 3) {
        pindle->hide();
        timescbo->hide();
    }
    if (page <= 2)
        listEditor(page)->setFocus();
    else if (page == 3)
        Mem->setFocus();
}

void Tmainvesk::stepPage(bool forward)
{
    if (!LockOpen()) return;
    const int from = Pager->pageIndex();
    const int to = from + (forward ? 1 : -1);
    // Forward from page 4 gives 5 and back from page 0 gives -1; both leave everything as it was.
    if (to < 0 || to > 4) return;
    if (forward && from == 0) backtab->setEnabled(true);
    if (forward && to == 4) {
        foretab->setEnabled(false);
        backtab->setEnabled(true);
    }
    if (!forward && from == 4) foretab->setEnabled(true);
    if (!forward && to == 0) backtab->setEnabled(false);
    Pager->setPageIndex(to);
    // Wrap belongs to page 3. A step forward to 4 needs no case here, since SetButtonsForPage()
    // hides it there.
    if (to == 3)
        Wrap->show();
    else if (!forward && to <= 2)
        Wrap->hide();
    // The list captions have a space before the number, "List 1", where kPageTitles has "List1";
    // Configure and Main use the shared text.
    static const QString stepTitles[5]
        = { QStringLiteral("Scrivlet <> List 1"), QStringLiteral("Scrivlet <> List 2"),
              QStringLiteral("Scrivlet <> List 3"), kPageTitles[3], kPageTitles[4] };
    setCaption(stepTitles[to]);
    // Reads the index back from Pager, so it must follow setPageIndex().
    SetButtonsForPage();
    soundCue(0);
}

void Tmainvesk::foretabClick()
{
    stepPage(true);
}
void Tmainvesk::backtabClick()
{
    stepPage(false);
}

void Tmainvesk::PagerDrawTab(QPainter& canvas, int index, const QRect& rect, bool)
{
    canvas.setBrush(toQColor(color()));
    canvas.setPen(toQColor(clWindowText));
    const QString caption = Pager->caption(index);
    const QFontMetrics fm(canvas.font());
    const QRect cell(rect.left() + 5, rect.top() + 3, fm.horizontalAdvance(caption), fm.height());
    canvas.fillRect(cell, canvas.brush());
    // drawText() takes the baseline, hence the ascent: a cell top of 3 and an ascent of 12 put the
    // text on 15.
    canvas.drawText(cell.left(), cell.top() + fm.ascent(), caption);
    Pager->setPageColor(index, canvas.brush().color());
}

void Tmainvesk::soundCue(int n)
{
    // With Scheck off the cue is dropped, so callers need not test it themselves.
    if (Scheck->isChecked()) mywave->play(n);
}
