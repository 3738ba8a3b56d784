// Stamps and phrases at the caret of the list shown.
#include "app/Unitvesk.h"

#include "app/UnitveskPrivate.h"

#include "platform/system/AnsiText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"

namespace {

// The chosen item itself: it is what the text field was given, however long.
QString chosenItem(const ComboBox* box)
{
    const int i = box->currentIndex();
    return i >= 0 ? box->itemText(i) : box->currentText();
}

// A choice in a drop-down hands the keyboard to the note: its open list closes, and Qt then
// gives the focus back to the window's focus widget, which the editor has become by then.
void focusAfterChoice(ComboBox* box, QWidget* editor)
{
    editor->setFocus();
    box->hidePopup();
}

} // namespace

// ---- stamps and phrases -----------------------------------------------------------------

NoteEditor* Tmainvesk::activeList() const
{
    const int page = Pager->pageIndex();
    return page <= 2 ? listEditor(page) : nullptr;
}

void Tmainvesk::insertStamp(const QString& text)
{
    activeList()->insertAtCaret(Ansi::fromUnicode(text + QLatin1Char(' ')));
}

void Tmainvesk::daterClick()
{
    if (!activeList()) return;
    insertStamp(DateText(m_env.now().date()));
    soundCue(1);
}

void Tmainvesk::EXITERClick()
{
    if (!activeList()) return;
    insertStamp(TimeText(m_env.now().time()));
    soundCue(1);
}

void Tmainvesk::SHOWDAYClick()
{
    if (!activeList()) return;
    insertStamp(SHOWDAY->caption());
    soundCue(1);
}

void Tmainvesk::pindleDblClick()
{
    if (!activeList()) return;
    const QDate d = pindle->selectedDate();
    insertStamp(DateText(d) + QLatin1Char(' ') + DayNames.value(d.dayOfWeek() % 7 + 1));
    soundCue(1);
    pindle->hide();
}

void Tmainvesk::timescboClick()
{
    if (!activeList()) return;
    soundCue(1);
    insertStamp(chosenItem(timescbo));
    focusAfterChoice(timescbo, activeList());
}

void Tmainvesk::calClick()
{
    soundCue(1);
    if (activeList()) pindle->setVisible(!pindle->isVisible());
}

void Tmainvesk::tmsClick()
{
    soundCue(1);
    timescbo->setVisible(!timescbo->isVisible());
}

void Tmainvesk::moverClick()
{
    const QString phrase = ed->text();
    if (!phrase.isEmpty()) {
        Combo->addItemSorted(phrase);
        soundCue(1);
    }
    ed->clear();
}

void Tmainvesk::delClick()
{
    if (Combo->currentIndex() >= 0) Combo->removeItem(Combo->currentIndex());
    soundCue(0);
}

void Tmainvesk::ComboClick()
{
    if (!activeList()) return;
    soundCue(1);
    insertStamp(chosenItem(Combo));
    focusAfterChoice(Combo, activeList());
}
