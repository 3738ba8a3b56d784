#include "app/Unitvesk.h"

#include "app/core/MainLayout.h"
#include "app/core/NoteFiles.h"
#include "app/core/Phrases.h"
#include "app/core/SortLines.h"
#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/NewPanel.h"
#include "controls/ktMBevel.h"
#include "platform/system/AnsiText.h"
#include "platform/system/Application.h"
#include "platform/system/DateTexts.h"
#include "platform/system/Environment.h"
#include "platform/system/Fonts.h"
#include "platform/system/WaveList.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/FindDialog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/MainPageParts.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/MonthCalendar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/ToggleButtons.h"
#include "platform/widgets/UpDown.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

Tmainvesk* mainvesk = nullptr;

namespace {

const QString kListFiles[3]
    = { QStringLiteral("VS1.QZT"), QStringLiteral("VS2.QZT"), QStringLiteral("VS3.QZT") };
const QString kPhraseFile = QStringLiteral("conf.qzt");
const QString kPageTitles[5] = { QStringLiteral("Scrivlet <> List1"),
    QStringLiteral("Scrivlet <> List2"), QStringLiteral("Scrivlet <> List3"),
    QStringLiteral("Scrivlet <> Configure"), QStringLiteral("Scrivlet <> Main") };

// The name a file is opened by and reported with: the settings file by its full path.
QString settingsName(const Environment& env)
{
    return QDir::toNativeSeparators(env.settingsPath());
}

// Moves a control above every windowless sibling but below the windowed ones.
void toTopOfWindowless(QWidget* w)
{
    QWidget* lowestWindowed = nullptr;
    for (QWidget* s :
        w->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (s != w && !s->property("windowless").toBool()) {
            lowestWindowed = s;
            break;
        }
    }
    if (lowestWindowed)
        w->stackUnder(lowestWindowed);
    else
        w->raise();
}

} // namespace

QString Tmainvesk::makerAddress()
{
    return QStringLiteral("https://corvantel.example");
}

Tmainvesk::Tmainvesk(Environment& env, QWidget* parent)
    : TOrckaForm(parent)
    , m_env(env)
{
    mainvesk = this;
    readFormDescription();
    finishCreate();
}

Tmainvesk::~Tmainvesk()
{
    if (m_created) Application::guarded(m_env, [this] { FormDestroy(); });
    if (mainvesk == this) mainvesk = nullptr;
}

void Tmainvesk::afterConstruction()
{
    m_created = true;
    Application::guarded(m_env, [this] { FormCreate(); });
}

void Tmainvesk::LMDOneInstance1Custom()
{
    Application::showNotice(m_env, QStringLiteral("Scrivlet  is Already Running"));
}

template <typename Signal, typename Handler>
static void bindTo(Tmainvesk* w, const typename QtPrivate::FunctionPointer<Signal>::Object* sender,
    Signal signal, Handler handler)
{
    QObject::connect(sender, signal, w,
        [w, handler] { Application::guarded(w->env(), [w, handler] { (w->*handler)(); }); });
}

void Tmainvesk::bindEvents()
{
    bindTo(this, dater, &TColorButton::OnClick, &Tmainvesk::daterClick);
    bindTo(this, EXITER, &TColorButton::OnClick, &Tmainvesk::EXITERClick);
    bindTo(this, Searcher, &TColorButton::OnClick, &Tmainvesk::SearcherClick);
    bindTo(this, sorter, &TColorButton::OnClick, &Tmainvesk::sorterClick);
    bindTo(this, cal, &TColorButton::OnClick, &Tmainvesk::calClick);
    bindTo(this, Combo, &ComboBox::OnClick, &Tmainvesk::ComboClick);
    bindTo(this, tms, &TColorButton::OnClick, &Tmainvesk::tmsClick);
    bindTo(this, del, &TColorButton::OnClick, &Tmainvesk::delClick);
    bindTo(this, mover, &TColorButton::OnClick, &Tmainvesk::moverClick);
    bindTo(this, SHOWDAY, &Label::OnClick, &Tmainvesk::SHOWDAYClick);
    bindTo(this, pindle, &MonthCalendar::OnDblClick, &Tmainvesk::pindleDblClick);
    bindTo(this, timescbo, &ComboBox::OnClick, &Tmainvesk::timescboClick);
    bindTo(this, Wrap, &RadioButton::OnClick, &Tmainvesk::WrapClick);
    bindTo(this, L1, &RadioButton::OnClick, &Tmainvesk::L1Click);
    bindTo(this, L2, &RadioButton::OnClick, &Tmainvesk::L2Click);
    bindTo(this, L3, &RadioButton::OnClick, &Tmainvesk::L3Click);
    bindTo(this, opener, &TColorButton::OnClick, &Tmainvesk::openerClick);
    bindTo(this, newpanel1, &TColorButton::OnClick, &Tmainvesk::NewPanel1Click);
    bindTo(this, display, &Label::OnDblClick, &Tmainvesk::displayDblClick);
    bindTo(this, display, &Label::OnMouseMove, &Tmainvesk::displayMouseMove);
    bindTo(this, backtab, &TColorButton::OnClick, &Tmainvesk::backtabClick);
    bindTo(this, foretab, &TColorButton::OnClick, &Tmainvesk::foretabClick);
    bindTo(this, scroller, &ScrollingCredits::AfterLastCredit, &Tmainvesk::scrollerAfterLastCredit);
    bindTo(this, FindDialog1, &FindDialog::OnFind, &Tmainvesk::FindDialog1Find);
    bindTo(this, Timer1, &QTimer::timeout, &Tmainvesk::Timer1Timer);
    bindTo(this, Timer2, &QTimer::timeout, &Tmainvesk::Timer2Timer);
    connect(UpDown1, &UpDown::Click, this,
        [this](bool) { Application::guarded(m_env, [this] { UpDown1Click(); }); });
    Pager->OnChange = [this] { Application::guarded(m_env, [this] { PagerChange(); }); };
    Pager->OnDrawTab = [this](QPainter& canvas, int index, const QRect& rect, bool active) {
        Application::guarded(m_env, [&] { PagerDrawTab(canvas, index, rect, active); });
    };
    // Every change of either password field makes the lock be worked out again.
    connect(Passwud, &QLineEdit::textChanged, this, [this] { m_lockKnown = false; });
    connect(pass, &QLineEdit::textChanged, this, [this] { m_lockKnown = false; });
    Timer1->start();
}

// ---- start-up --------------------------------------------------------------------------

void Tmainvesk::FormCreate()
{
    facade->raise(); // the maker's banner to the front
    Application::guarded(m_env, [this] { setProgramFolder(); }); // start-up goes on
    readListFiles();
    readSettingsFile();
    startCreditsAndStacking();
    takeSizeAndPassword();
    applyTextSize();
    Application::setHintPause(10);
    DayNames = { QString(), QStringLiteral("Sunday"), QStringLiteral("Monday"),
        QStringLiteral("Tuesday"), QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
        QStringLiteral("Friday"), QStringLiteral("Saturday") };
    StartMoment = m_env.now();
    centreAtStart();
    Pager->setPageIndex(4); // Main, with no tab-change handling
    SHOWDAY->setCaption(DayNames.at(StartMoment.date().dayOfWeek() % 7 + 1));
    stat->setPanelText(1, QStringLiteral("  ") + DateText(m_env.now().date()));
    openmeInitialDir = ProgramFolder;
    editorColours();
    readPhraseFile();
    Pager->setOwnerDraw(true);
    windowColours();
    Application::setTitle(QStringLiteral("Scrivlet"));
    m_dateFormatSet = true; // "mmmm/dd/yyyy" from here on
    pindle->setToday(m_env.now().date());
    pindle->setMonthBackColor(color());
    setCaption(QStringLiteral("Scrivlet <> Main"));
    bannerLayoutAtStart();
}

void Tmainvesk::setProgramFolder()
{
    ProgramFolder = m_env.programFolder();
    if (::chdir(QFile::encodeName(ProgramFolder).constData()) != 0)
        throw Failure(QStringLiteral("I/O error %1").arg(errno));
}

NoteEditor* Tmainvesk::listEditor(int list) const
{
    return list == 0 ? ListLMD : list == 1 ? Code : third;
}

void Tmainvesk::readListFiles()
{
    // The folder step may have failed; the lists are then looked for in the current folder.
    for (int i = 0; i < 3; ++i) {
        Application::guarded(m_env, [&] {
            const QString path = QDir::current().filePath(kListFiles[i]);
            try {
                const QByteArray bytes = m_env.readFile(path, kListFiles[i]);
                listEditor(i)->setText(bytes.isEmpty() ? bytes : NoteFiles::InvertText(bytes));
            } catch (const Failure&) {
                m_unreadable[i] = QFileInfo::exists(path);
                throw;
            }
        });
    }
}

void Tmainvesk::readSettingsFile()
{
    QByteArray text;
    Application::guarded(m_env, [&] {
        const QString path = m_env.settingsPath();
        try {
            const QByteArray bytes = m_env.readFile(path, settingsName(m_env));
            text = bytes.isEmpty() ? bytes : NoteFiles::InvertText(bytes);
        } catch (const Failure&) {
            m_unreadable[3] = QFileInfo::exists(path);
            throw;
        }
    });
    // The form's line "0" is replaced by the text read.
    Amemo->setText(text);
    m_settingsTextAtStart = text;
    if (text.isEmpty()) Application::showNotice(m_env, QStringLiteral("No File Loaded"));
}

void Tmainvesk::startCreditsAndStacking()
{
    scroller->setAnimate(true);
    Shape2->setGeometry(display->x() - 8, Shape2->y(), display->width() + 16, Shape2->height());
    toTopOfWindowless(display);
    Kott->lower();
    toTopOfWindowless(title);
}

void Tmainvesk::takeSizeAndPassword()
{
    const NoteFiles::SettingsRead read = NoteFiles::readSettings(m_settingsTextAtStart);
    m_storedPassword = read.storedPassword;
    UpDown1->setPosition(read.size);
    if (read.refusedSizeLine)
        Application::showFailure(m_env,
            QStringLiteral("'%1' is not a valid integer value")
                .arg(Ansi::toUnicode(*read.refusedSizeLine)));
}

void Tmainvesk::applyTextSize()
{
    Mem->setFontSize(UpDown1->position());
    for (NoteEditor* e : { ListLMD, Code, third })
        e->setFontSize(Mem->fontSize());
    up->setCaption(QString::number(UpDown1->position()));
}

void Tmainvesk::readPhraseFile()
{
    Combo->clear();
    Application::guarded(m_env, [&] {
        const QString path = ProgramFolder + kPhraseFile;
        try {
            const QByteArray bytes = m_env.readFile(path, kPhraseFile);
            m_phrasesAtStart = Phrases::parse(bytes);
        } catch (const Failure&) {
            m_unreadable[4] = QFileInfo::exists(path);
            throw;
        }
    });
    const QString prompt = Combo->currentText();
    for (const QByteArray& p : m_phrasesAtStart)
        Combo->addItemSorted(Ansi::toUnicode(p));
    Combo->setCurrentIndex(-1);
    Combo->setEditText(prompt);
}

// ---- colours and layout of the Main page -------------------------------------------------

MainPlaces Tmainvesk::mainPlaces() const
{
    MainPlaces p;
    p.title = title->geometry();
    p.scroller = scroller->geometry();
    p.Bcover = Bcover->geometry();
    p.Shape1 = Shape1->geometry();
    p.Shape3 = Shape3->geometry();
    p.Shape4 = Shape4->geometry();
    p.Linkme = Linkme->geometry();
    p.Passwud = Passwud->geometry();
    p.horiz = horiz->geometry();
    p.tech1 = tech1->geometry();
    p.tech2 = tech2->geometry();
    p.facade = facade->geometry();
    p.leftline = leftline->geometry();
    p.rightline = rightline->geometry();
    p.pass = pass->geometry();
    p.newpanel1 = newpanel1->geometry();
    p.KottWidth = Kott->width();
    return p;
}

void Tmainvesk::placeMain(const MainPlaces& p)
{
    title->setGeometry(p.title);
    scroller->setGeometry(p.scroller);
    Bcover->setGeometry(p.Bcover);
    Shape3->setGeometry(p.Shape3);
    Shape4->setGeometry(p.Shape4);
    Linkme->setGeometry(p.Linkme);
    Passwud->setGeometry(p.Passwud);
    horiz->setGeometry(p.horiz);
    tech1->setGeometry(p.tech1);
    tech2->setGeometry(p.tech2);
    facade->setGeometry(p.facade);
    leftline->setGeometry(p.leftline);
    rightline->setGeometry(p.rightline);
    pass->setGeometry(p.pass);
    Kott->resize(p.KottWidth, Kott->height());
}

void Tmainvesk::centreAtStart()
{
    MainPlaces p = mainPlaces();
    MainLayout::centreAtStart(p, width());
    placeMain(p);
}

void Tmainvesk::editorColours()
{
    Mem->setColor(EditorColour);
    Code->setColor(EditorColour);
    ListLMD->setColor(EditorColour);
    third->setColor(EditorColour);
    Passwud->setColor(EditorColour);
    facade->setCaptionColor(clOlive);
    leftline->setColor(clBlack);
    rightline->setColor(clBlack);
}

void Tmainvesk::windowColours()
{
    setColor(WindowColour);
    tms->setColor(color());
    horiz->setColor(clBlack);
    Wrap->setColor(color());
    Shape1->setPenColor(color());
    Shape1->setBrushColor(color());
    stat->setColor(color());
    TopPanel->setColor(color());
    for (TColorButton* b :
        { EXITER, dater, Searcher, mover, del, sorter, newpanel1, backtab, foretab, opener, cal })
        b->setColor(color());
}

void Tmainvesk::LayoutTitleBanner()
{
    MainPlaces p = mainPlaces();
    MainLayout::LayoutTitleBanner(p, width());
    placeMain(p);
}

void Tmainvesk::bannerLayoutAtStart()
{
    LayoutTitleBanner();
    MainPlaces p = mainPlaces();
    MainLayout::bannerAtStart(p, width());
    placeMain(p);
}

void Tmainvesk::placeSizeLabel()
{
    up->move(up->caption().size() == 1 ? 334 : 322, up->y());
}

void Tmainvesk::showLayout()
{
    MainPlaces p = mainPlaces();
    MainLayout::showLayout(p, width());
    placeMain(p);
    placeSizeLabel();
}

void Tmainvesk::resizeLayout()
{
    MainPlaces p = mainPlaces();
    MainLayout::resizeLayout(p, width());
    placeMain(p);
}

// ---- show, resize, timers -----------------------------------------------------------------

void Tmainvesk::FormShow()
{
    setProgramFolder();
    showLayout();
}

void Tmainvesk::FormResize()
{
    resizeLayout();
    // The title rule comes last.
    PageTitle = kPageTitles[Pager->pageIndex()];
    const int h = height();
    if (h < 100) {
        soundCue(0);
        Timer2->start();
        stat->setPanelText(2, TimeText(m_env.now().time()));
        setCaption(clockTitle());
    } else if (h > 400) {
        setCaption(PageTitle);
        Timer2->stop();
        soundCue(0);
    }
}

QString Tmainvesk::clockTitle() const
{
    return PageTitle + QLatin1Char(' ') + SHOWDAY->caption() + QLatin1Char(' ')
        + DateText(m_env.now().date()) + QLatin1Char(' ') + stat->panelText(2);
}

void Tmainvesk::Timer1Timer()
{
    stat->setPanelText(2, QLatin1Char(' ') + TimeText(m_env.now().time()));
}

void Tmainvesk::Timer2Timer()
{
    stat->setPanelText(2, TimeText(m_env.now().time()));
    setCaption(clockTitle());
}

QString Tmainvesk::DateText(const QDate& d) const
{
    // Before start-up sets "mmmm/dd/yyyy", dates are written in the locale's own short format.
    const LocaleSettings loc = m_env.locale();
    return m_dateFormatSet ? dateText(d, loc) : shortDateText(d, loc);
}

QString Tmainvesk::TimeText(const QTime& t) const
{
    return timeText(t, m_env.locale());
}

// ---- pages --------------------------------------------------------------------------------

bool Tmainvesk::LockOpen()
{
    if (!pass->text().isEmpty()) return Passwud->bytes() == pass->bytes();
    // Matching a verifier is slow on purpose: keep the last answer until a field changes.
    if (!m_lockKnown) {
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
    if (to < 0 || to > 4) return;
    if (forward && from == 0) backtab->setEnabled(true);
    if (forward && to == 4) {
        foretab->setEnabled(false);
        backtab->setEnabled(true);
    }
    if (!forward && from == 4) foretab->setEnabled(true);
    if (!forward && to == 0) backtab->setEnabled(false);
    Pager->setPageIndex(to);
    if (to == 3)
        Wrap->show();
    else if (!forward && to <= 2)
        Wrap->hide();
    static const QString stepTitles[5]
        = { QStringLiteral("Scrivlet <> List 1"), QStringLiteral("Scrivlet <> List 2"),
              QStringLiteral("Scrivlet <> List 3"), kPageTitles[3], kPageTitles[4] };
    setCaption(stepTitles[to]);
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
    canvas.drawText(cell.left(), cell.top() + fm.ascent(), caption);
    Pager->setPageColor(index, canvas.brush().color());
}

void Tmainvesk::scrollerAfterLastCredit()
{
    if (title->fontColor() == clInfoBk) {
        title->setFontColor(EditorColour);
        tech1->setArrowFill(EditorColour);
        tech2->setArrowFill(EditorColour);
        facade->setCaptionColor(clYellow);
        tech1->move(tech1->x(), facade->y() + 4);
        tech2->move(tech2->x(), facade->y() + 4);
        if (Pager->pageIndex() == 4) soundCue(0);
    } else {
        title->setFontColor(clInfoBk);
        tech1->setArrowFill(clInfoBk);
        tech2->setArrowFill(clInfoBk);
        facade->setCaptionColor(clOlive);
        if (Pager->pageIndex() == 4) soundCue(0);
        tech1->move(tech1->x(), 112);
        tech2->move(tech2->x(), 112);
    }
}

void Tmainvesk::soundCue(int n)
{
    if (Scheck->isChecked()) mywave->play(n);
}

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
    insertStamp(timescbo->currentText());
    activeList()->setFocus();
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
    insertStamp(Combo->currentText());
    activeList()->setFocus();
}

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
        const QByteArray bytes = m_env.readFile(*picked, QDir::toNativeSeparators(*picked));
        // CR LF, a lone CR and a lone LF all become one CR LF line break.
        QByteArray text;
        text.reserve(bytes.size() + bytes.size() / 16);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == '\r' || c == '\n') {
                text += "\r\n";
                if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            } else {
                text += c;
            }
        }
        Mem->setText(text);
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
    const QByteArray text = Mem->text();
    if (text.isEmpty() || Pager->pageIndex() != 3) return;
    QList<QByteArray> lines = NoteFiles::splitLines(text);
    if (text.endsWith("\r\n")) lines.removeLast(); // a break at the very end starts no further line
    QStringList shown;
    for (const QByteArray& l : lines)
        shown << Ansi::toUnicode(l);
    auto* box = static_cast<QListWidget*>(listing);
    box->clear();
    box->addItems(shown);
    QByteArray sorted;
    for (const QString& l : SortLines::sorted(shown))
        sorted += Ansi::fromUnicode(l) + "\r\n";
    Mem->setText(sorted);
    Mem->setSelection(int(sorted.size()), 0);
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
    const QByteArray text = Mem->text();
    const int from = Mem->selStart() + Mem->selLength();
    const qsizetype hit = what.isEmpty() ? -1 : text.indexOf(what, from);
    if (hit >= 0) {
        Mem->setSelection(int(hit), int(what.size()));
        Mem->ensureCursorVisible();
    } else {
        m_env.beep();
    }
    if (!Mem->isVisible() || !Mem->isEnabled())
        throw Failure(QStringLiteral("Cannot focus a disabled or invisible window"));
    activateWindow();
    Mem->setFocus();
}

// ---- shut-down ----------------------------------------------------------------------------

void Tmainvesk::FormDestroy()
{
    setProgramFolder();
    QByteArray encoded[3];
    for (int i = 0; i < 3; ++i) {
        const QByteArray text = listEditor(i)->text();
        if (text.isEmpty())
            Application::showNotice(m_env, QStringLiteral("List%1 Empty").arg(i + 1));
        else
            encoded[i] = NoteFiles::InvertText(text);
    }
    // A verifier that cannot be made (no memory for it) costs the settings file alone:
    // the lists are still written and the old settings file is kept.
    std::optional<QByteArray> settings;
    std::optional<Failure> settingsFailure;
    try {
        settings = NoteFiles::makeSettingsText(
            UpDown1->position(), pass->bytes(), m_storedPassword, m_settingsTextAtStart);
        Amemo->setText(*settings);
    } catch (const Failure& e) {
        settingsFailure = e;
    }

    for (int i = 0; i < 3; ++i) {
        // A file that existed but could not be read is left alone while its list is empty.
        if (m_unreadable[i] && encoded[i].isEmpty()) continue;
        m_env.writeFile(ProgramFolder + kListFiles[i], kListFiles[i], encoded[i]);
    }
    QList<QByteArray> phrases;
    for (const QString& p : Combo->items())
        phrases << Ansi::fromUnicode(p);
    if (!(m_unreadable[4] && phrases == m_phrasesAtStart))
        m_env.writeFile(ProgramFolder + kPhraseFile, kPhraseFile, Phrases::compose(phrases));
    // An unreadable settings file keeps its password unless a new one was typed.
    if (m_unreadable[3] && pass->text().isEmpty()) return;
    if (settingsFailure) throw *settingsFailure;
    m_env.writeFile(
        m_env.settingsPath(), settingsName(m_env), NoteFiles::InvertText(*settings), true);
}

void Tmainvesk::onShown()
{
    Application::guarded(m_env, [this] { FormShow(); });
}
void Tmainvesk::onResized()
{
    Application::guarded(m_env, [this] { FormResize(); });
}

void Tmainvesk::closeEvent(QCloseEvent* e)
{
    e->accept();
}
