// The Configure workspace: list copies, opening, sorting, printing, wrapping, search.
#include "app/Unitvesk.h"

#include "app/UnitveskPrivate.h"

#include "controls/ColorButton.h"
#include "platform/system/AnsiText.h"
#include "platform/system/Application.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"

#include <QClipboard>
#include <QListWidget>
#include <algorithm>
#include <limits>

#include <new>

// ---- the Configure workspace -------------------------------------------------------------

void Tmainvesk::frameFollowsPathLabel()
{
    Shape2->resize(display->width() + 18, Shape2->height());
}

void Tmainvesk::listChoice(int list)
{
    soundCue(0);
    Mem->setText(listEditor(list)->text());
    Mem->setSelection(0, 0);
    sorter->setEnabled(true);
    display->setCaption(QStringLiteral("List%1").arg(list + 1));
    frameFollowsPathLabel();
}

void Tmainvesk::L1Click()
{
    listChoice(0);
}
void Tmainvesk::L2Click()
{
    listChoice(1);
}
void Tmainvesk::L3Click()
{
    listChoice(2);
}

void Tmainvesk::openerClick()
{
    soundCue(0);
    openmeInitialDir = ProgramFolder;
    const std::optional<QString> picked = m_env.pickFileToOpen(openmeTitle, openmeInitialDir);
    openmeClose();
    if (picked && QFileInfo(*picked).isFile()) {
        secret->setChecked(true);
        const Failure tooBig(QStringLiteral("Text exceeds memo capacity"));
        // A file larger than the memory left can hold would take the whole machine down, and
        // every list edit of the run with it.
        const std::optional<qint64> spare = m_env.spareMemory();
        const qint64 limit = spare ? *spare / Memo::costPerByte : -1;
        try {
            const QByteArray bytes
                = m_env.readFile(*picked, QDir::toNativeSeparators(*picked), limit);
            if (limit >= 0 && bytes.size() > limit) throw tooBig;
            // CR LF, a lone CR and a lone LF all become one CR LF line break; the text between
            // breaks goes over whole.
            QByteArray text;
            text.reserve(bytes.size() + bytes.size() / 16);
            const char* const end = bytes.constEnd();
            for (const char* at = bytes.constBegin(); at < end;) {
                const char* brk
                    = std::find_if(at, end, [](char c) { return c == '\r' || c == '\n'; });
                text.append(at, brk - at);
                if (brk == end) break;
                text += "\r\n";
                at = brk + (*brk == '\r' && brk + 1 < end && brk[1] == '\n' ? 2 : 1);
            }
            Mem->setText(text);
        } catch (const std::bad_alloc&) {
            throw tooBig;
        }
        Mem->setSelection(0, 0);
        display->setCaption(QDir::toNativeSeparators(QFileInfo(*picked).absoluteFilePath()));
        frameFollowsPathLabel();
    }
    sorter->setEnabled(true);
}

void Tmainvesk::openmeClose()
{
    frameFollowsPathLabel();
}

void Tmainvesk::displayDblClick()
{
    soundCue(1);
    if (display->caption().size() > 14) {
        eddy->setText(display->caption() + QLatin1Char(' '));
        eddy->selectAll();
        m_env.clipboard()->setText(eddy->selectedText());
    }
}

void Tmainvesk::displayMouseMove()
{
    display->setShowHint(display->caption().size() > 14);
}

void Tmainvesk::sorterClick()
{
    if (Mem->document()->isEmpty() || Pager->pageIndex() != 3) return;
    // The list box stays the sorting medium in name only: a million lines put into it would
    // hold hundreds of megabytes for the rest of the run and be sorted again on one thread.
    // The memo sorts its own lines in the same order, on every core.
    static_cast<QListWidget*>(listing)->setSortingEnabled(true);
    Mem->sortLines(QLocale());
    Mem->setSelection(std::numeric_limits<int>::max(), 0); // the caret at the end
    sorter->setEnabled(false);
    soundCue(2);
}

void Tmainvesk::NewPanel1Click()
{
    if (Pager->pageIndex() != 3) return;
    setProgramFolder();
    const QByteArray text = Mem->text();
    if (text.isEmpty()) return;
    m_env.writeFile(ProgramFolder + QStringLiteral("Print.txt"), QStringLiteral("Print.txt"), text);
    // The desktop's text editor stands in for Notepad; whether it starts is not examined.
    m_env.openUrl(QUrl::fromLocalFile(ProgramFolder + QStringLiteral("Print.txt")));
    soundCue(0);
}

void Tmainvesk::WrapClick()
{
    soundCue(0);
    if (Mem->scrollBars() == ScrollStyle::Both) {
        Mem->setScrollBars(ScrollStyle::Vertical);
        Wrap->setText(QStringLiteral("WordWrap On"));
    } else {
        Mem->setScrollBars(ScrollStyle::Both);
        Wrap->setText(QStringLiteral("WordWrap Off"));
    }
    Wrap->setChecked(false);
    Mem->setSelection(0, 0);
}

void Tmainvesk::UpDown1Click()
{
    applyTextSize();
    placeSizeLabel();
}

// ---- the workspace search ----------------------------------------------------------------

void Tmainvesk::SearcherClick()
{
    const int page = Pager->pageIndex();
    if (page == 4) return;
    Wrap->show();
    timescbo->hide();
    tms->setEnabled(false);
    sorter->setEnabled(true);
    pindle->hide();
    del->setEnabled(true);
    soundCue(1);
    if (page <= 2) {
        RadioButton* const buttons[3] = { L1, L2, L3 };
        buttons[page]->setChecked(true); // runs the list choice when it was not selected
        Pager->setPageIndex(3);
        setCaption(kPageTitles[3]);
        Mem->setText(listEditor(page)->text());
    }
    Mem->setSelection(0, 0);
    FindDialog1->execute();
    for (QWidget* w : std::initializer_list<QWidget*> { dater, EXITER, cal, tms, SHOWDAY })
        w->setEnabled(false);
}

void Tmainvesk::FindDialog1Find()
{
    // Every source searches alike, an empty workspace included: it finds nothing and beeps.
    const QByteArray what = Ansi::fromUnicode(FindDialog1->findText());
    const int from = Mem->selStart() + Mem->selLength();
    const int hit = Mem->find(what, from);
    if (hit >= 0) {
        Mem->setSelection(hit, int(what.size()));
        Mem->ensureCursorVisible();
    } else {
        m_env.beep();
    }
    if (!Mem->isVisible() || !Mem->isEnabled())
        throw Failure(QStringLiteral("Cannot focus a disabled or invisible window"));
    activateWindow();
    Mem->setFocus();
}
