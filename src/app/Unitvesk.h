#pragma once
// Tmainvesk: the main window, its components and its event handlers.
#include "app/OrckaForm.h"
#include "app/core/MainLayout.h"
#include "app/core/NoteFiles.h"
#include "platform/paint/Color.h"
#include "platform/system/Environment.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

class Environment;
class PageControl;
class NoteEditor;
class Memo;
class Shape;
class Label;
class Edit;
class RadioButton;
class CheckBox;
class ComboBox;
class UpDown;
class MonthCalendar;
class ScrollingCredits;
class ShapeControl;
class TechnicalLine;
class HyperLink;
class WaveList;
class TColorButton;
class TGradLabel;
class TktMultiBevel;
class TNewPanel;
class TALStatusBar;
class QTimer;
class QPainter;
class FindDialog;

class Tmainvesk : public TOrckaForm {
    Q_OBJECT
public:
    // Creates the window and every component from the form description; FormCreate runs
    // only when afterConstruction() is called (the single-instance guard acts in between).
    explicit Tmainvesk(Environment& env, QWidget* parent = nullptr);
    ~Tmainvesk() override;

    void afterConstruction();
    // FormDestroy, once, when FormCreate ran; the destructor runs it too.
    void shutDown();
    // The guard's handler in a second copy.
    void LMDOneInstance1Custom();

    Environment& env() const { return m_env; }

    // Components, by their given names.
    TALStatusBar* stat = nullptr;
    Label* SHOWDAY = nullptr;
    Edit* ed = nullptr;
    TColorButton* mover = nullptr;
    TNewPanel* TopPanel = nullptr;
    TColorButton* dater = nullptr;
    TColorButton* EXITER = nullptr;
    TColorButton* Searcher = nullptr;
    TColorButton* sorter = nullptr;
    TColorButton* cal = nullptr;
    ComboBox* Combo = nullptr;
    TColorButton* tms = nullptr;
    TColorButton* del = nullptr;
    PageControl* Pager = nullptr;
    QWidget* PG1 = nullptr;
    QWidget* PG2 = nullptr;
    QWidget* PG5 = nullptr;
    QWidget* PG3 = nullptr;
    QWidget* PG4 = nullptr;
    NoteEditor* ListLMD = nullptr;
    QWidget* listing = nullptr;
    Memo* Amemo = nullptr;
    NoteEditor* Code = nullptr;
    NoteEditor* third = nullptr;
    Shape* bkup = nullptr;
    Shape* Shape2 = nullptr;
    Label* display = nullptr;
    Label* up = nullptr;
    TktMultiBevel* Kott = nullptr;
    Memo* Mem = nullptr;
    RadioButton* L1 = nullptr;
    RadioButton* L2 = nullptr;
    UpDown* UpDown1 = nullptr;
    RadioButton* secret = nullptr;
    Edit* eddy = nullptr;
    RadioButton* L3 = nullptr;
    Edit* pass = nullptr;
    TColorButton* opener = nullptr;
    TColorButton* newpanel1 = nullptr;
    Shape* Shape1 = nullptr;
    TGradLabel* title = nullptr;
    ScrollingCredits* scroller = nullptr;
    Shape* Bcover = nullptr;
    TktMultiBevel* horiz = nullptr;
    Shape* Shape4 = nullptr;
    TechnicalLine* tech1 = nullptr;
    TechnicalLine* tech2 = nullptr;
    Shape* Shape3 = nullptr;
    HyperLink* Linkme = nullptr;
    TktMultiBevel* leftline = nullptr;
    TktMultiBevel* rightline = nullptr;
    ShapeControl* facade = nullptr;
    Edit* Passwud = nullptr;
    MonthCalendar* pindle = nullptr;
    ComboBox* timescbo = nullptr;
    RadioButton* Wrap = nullptr;
    CheckBox* Scheck = nullptr;
    TColorButton* backtab = nullptr;
    TColorButton* foretab = nullptr;
    FindDialog* FindDialog1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    std::unique_ptr<WaveList> mywave;

    // Event handlers.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void FormResize();
    void PagerChange();
    void PagerDrawTab(QPainter& canvas, int TabIndex, const QRect& Rect, bool Active);
    void Timer1Timer();
    void Timer2Timer();
    void scrollerAfterLastCredit();
    void daterClick();
    void EXITERClick();
    void SearcherClick();
    void FindDialog1Find();
    void sorterClick();
    void calClick();
    void ComboClick();
    void tmsClick();
    void delClick();
    void moverClick();
    void SHOWDAYClick();
    void pindleDblClick();
    void timescboClick();
    void WrapClick();
    void L1Click();
    void L2Click();
    void L3Click();
    void UpDown1Click();
    void openerClick();
    void openmeClose();
    void NewPanel1Click();
    void displayDblClick();
    void displayMouseMove();
    void foretabClick();
    void backtabClick();

    // The password lock, open or closed, worked out from Passwud, pass and the stored password.
    bool LockOpen();
    void SetButtonsForPage();

    // Sound cue n: item n of the wave list, while "So&und" is ticked.
    void soundCue(int n);

    // What start-up read, kept for shut-down.
    const std::optional<QByteArray>& storedPassword() const { return m_storedPassword; }
    QDateTime StartMoment;
    QStringList DayNames; // index 1 (Sunday) to 7; index 0 unused
    QString ProgramFolder;
    QString PageTitle;

protected:
    void onShown() override;
    void onResized() override;
    void closeEvent(QCloseEvent* e) override;

public:
    // The maker's web address: the link's caption and target.
    static QString makerAddress();
    // The open dialog's settings (title; initial folder set at start).
    QString openmeTitle;
    QString openmeInitialDir;

    // The date text ("mmmm/dd/yyyy" once start-up has set it) and the time text.
    QString DateText(const QDate& d) const;
    QString TimeText(const QTime& t) const;
    static constexpr TColor WindowColour = RGB(220, 212, 166);
    static constexpr TColor EditorColour = RGB(238, 209, 99);

private:
    void readFormDescription(); // the form description: components, settings, bindings
    void bindEvents();
    void setProgramFolder();
    NoteEditor* listEditor(int list) const;
    // The note editor of the list page shown, or none on Configure and Main.
    NoteEditor* activeList() const;
    void insertStamp(const QString& text);

    // Start-up steps.
    void readListFiles();
    void readSettingsFile();
    void startCreditsAndStacking();
    void takeSizeAndPassword();
    void applyTextSize();
    void centreAtStart();
    void editorColours();
    void readPhraseFile();
    void windowColours();
    void bannerLayoutAtStart();
    void LayoutTitleBanner();
    // Show and resize layout of the Main page: read the places, work them out, place them.
    void showLayout();
    void resizeLayout();
    void placeSizeLabel();
    MainPlaces mainPlaces() const;
    void placeMain(const MainPlaces& p);

    void stepPage(bool forward);
    void listChoice(int list);
    void frameFollowsPathLabel();
    QString clockTitle() const;
    bool m_lockKnown = false;
    bool m_lockOpenResult = false;

    Environment& m_env;
    // The locale's date and time settings, read once at start: the time format and the date
    // formats are built from them, and later changes of the locale do not reach the run.
    const LocaleSettings m_formatSettings;
    QString m_makerAddress = makerAddress();
    bool m_created = false;
    bool m_shutDown = false;
    bool m_dateFormatSet = false;
    QByteArray m_settingsTextAtStart;
    std::optional<QByteArray> m_storedPassword;
    // Files that existed but could not be read at start are left alone at exit unless
    // the user gave them new contents.
    // 0..2 the lists, 3 the settings, 4 the phrases.
    bool m_unreadable[5] = { false, false, false, false, false };
    // The phrase file was cut at a NUL; the drop-down's phrases right after the read step.
    bool m_phrasesCut = false;
    QStringList m_phrasesAfterRead;
};

// The global variable: the window from the moment its construction begins.
extern Tmainvesk* mainvesk;
