// The window's life: construction and bindings, start-up, the files, shut-down.
#include "app/Unitvesk.h"

#include "app/UnitveskPrivate.h"

#include "app/core/Phrases.h"
#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/ktMBevel.h"
#include "platform/system/AnsiText.h"
#include "platform/system/Application.h"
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

#include <QTimer>

#include <algorithm>
#include <exception>
#include <thread>

Tmainvesk* mainvesk = nullptr;

QString Tmainvesk::makerAddress()
{
    return QStringLiteral("https://corvantel.example");
}

Tmainvesk::Tmainvesk(Environment& env, QWidget* parent)
    : TOrckaForm(parent)
    , m_env(env)
    , m_formatSettings(env.locale())
{
    mainvesk = this;
    readFormDescription();
    finishCreate();
}

Tmainvesk::~Tmainvesk()
{
    shutDown();
    if (mainvesk == this) mainvesk = nullptr;
}

void Tmainvesk::shutDown()
{
    if (!m_created || m_shutDown) return;
    m_shutDown = true;
    Application::guarded(m_env, [this] { FormDestroy(); });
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
    toTopOfWindowless(facade); // the maker's banner to the front, among the windowless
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
                // The editor decodes the bytes as it takes them in, after the window's first
                // paint; while the list is unchanged they are what shut-down writes back.
                listEditor(i)->setTextInSlices(m_env.readFile(path, kListFiles[i]),
                    NoteFiles::invertBytes, NoteFiles::invertBytes);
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
    QByteArray bytes;
    Application::guarded(m_env, [&] {
        const QString path = ProgramFolder + kPhraseFile;
        try {
            bytes = m_env.readFile(path, kPhraseFile);
        } catch (const Failure&) {
            m_unreadable[4] = QFileInfo::exists(path);
            throw;
        }
    });
    const QString prompt = Combo->currentText();
    for (const QByteArray& p : Phrases::parse(bytes))
        Combo->addItemSorted(Ansi::toUnicode(p));
    Combo->setCurrentIndex(-1);
    Combo->setEditText(prompt);
    // The reading stops at a NUL: what follows it was never read.
    m_phrasesCut = bytes.contains('\0');
    m_phrasesAfterRead = Combo->items();
}

// ---- shut-down ----------------------------------------------------------------------------

void Tmainvesk::FormDestroy()
{
    setProgramFolder();
    QByteArray encoded[3];
    bool fromDocument[3] = {};
    {
        // A list still going into its editor goes back as the very bytes read; the others are
        // encoded from their documents, each on a thread of its own (with long lists that
        // takes longer than the writes). Nothing changes the documents meanwhile.
        std::exception_ptr failure[3];
        std::vector<std::thread> encoders;
        for (int i = 0; i < 3; ++i) {
            Memo* list = listEditor(i);
            if (const std::optional<QByteArray> read = list->untouchedSource()) {
                encoded[i] = *read;
                continue;
            }
            list->finishFill();
            fromDocument[i] = true;
            encoders.emplace_back([&, list, i] {
                try {
                    encoded[i] = list->storedText(NoteFiles::invertBytes);
                } catch (...) {
                    failure[i] = std::current_exception();
                }
            });
        }
        for (std::thread& t : encoders)
            t.join();
        for (const std::exception_ptr& e : failure)
            if (e) std::rethrow_exception(e);
    }
    for (int i = 0; i < 3; ++i)
        if (encoded[i].isEmpty())
            Application::showNotice(m_env, QStringLiteral("List%1 Empty").arg(i + 1));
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
    // A phrase file not read whole (unreadable, or cut at a NUL) keeps what was not read unless
    // the user changed the list; the order is the drop-down's own, so only the phrases count.
    const QStringList phrasesNow = Combo->items();
    const bool phrasesChanged = [&] {
        QStringList a = phrasesNow, b = m_phrasesAfterRead;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a != b;
    }();
    std::optional<QByteArray> phraseFile;
    if (!((m_unreadable[4] || m_phrasesCut) && !phrasesChanged)) {
        QList<QByteArray> phrases;
        for (const QString& p : phrasesNow)
            phrases << Ansi::fromUnicode(p);
        phraseFile = Phrases::compose(phrases);
    }
    // An unreadable settings file keeps its password unless a new one was typed.
    const bool settingsKept = m_unreadable[3] && pass->text().isEmpty();
    const QString settingsPath = m_env.settingsPath();
    const QString settingsFileName = settingsName(m_env);

    // The files are written in their order on a thread of their own, the first failure ending
    // the writing, while the documents encoded are let go here: the process then has that much
    // less to give back when it ends (which costs more than letting go of them meanwhile). The
    // window is closed by now, so nobody sees the lists emptied.
    std::exception_ptr writeFailure;
    std::thread writer([&] {
        try {
            for (int i = 0; i < 3; ++i) {
                // A file that existed but could not be read is left alone while its list is
                // empty.
                if (!(m_unreadable[i] && encoded[i].isEmpty()))
                    m_env.writeFile(ProgramFolder + kListFiles[i], kListFiles[i], encoded[i]);
                encoded[i] = QByteArray(); // its memory for the next file
            }
            if (phraseFile) m_env.writeFile(ProgramFolder + kPhraseFile, kPhraseFile, *phraseFile);
            if (!settingsKept && settings)
                m_env.writeFile(
                    settingsPath, settingsFileName, NoteFiles::InvertText(*settings), true);
        } catch (...) {
            writeFailure = std::current_exception();
        }
    });
    std::exception_ptr letGoFailure;
    try {
        for (int i = 0; i < 3; ++i)
            if (fromDocument[i]) listEditor(i)->document()->clear();
    } catch (...) {
        letGoFailure = std::current_exception();
    }
    writer.join();
    if (writeFailure) std::rethrow_exception(writeFailure);
    if (!settingsKept && settingsFailure) throw *settingsFailure;
    if (letGoFailure) std::rethrow_exception(letGoFailure);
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
