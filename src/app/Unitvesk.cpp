#include "app/Unitvesk.h"

#include "controls/ALStatusBar.h"
#include "controls/ColorButton.h"
#include "controls/Gradlabl.h"
#include "controls/NewPanel.h"
#include "controls/ktMBevel.h"
#include "platform/Application.h"
#include "platform/Environment.h"
#include "platform/MainPageParts.h"
#include "platform/Memo.h"
#include "platform/PageControl.h"
#include "platform/StdControls.h"
#include "platform/WaveList.h"

#include <QCloseEvent>
#include <QTimer>

Tmainvesk* mainvesk = nullptr;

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
    if (mainvesk == this)
        mainvesk = nullptr;
}

void Tmainvesk::afterConstruction() { Application::guarded(m_env, [this] { FormCreate(); }); }

void Tmainvesk::LMDOneInstance1Custom() { Application::showNotice(m_env, QStringLiteral("Scrivlet  is Already Running")); }

void Tmainvesk::readFormDescription() { resize(1097, 724); }
void Tmainvesk::FormCreate() { }
void Tmainvesk::FormShow() { }
void Tmainvesk::FormDestroy() { }
void Tmainvesk::FormResize() { }
void Tmainvesk::PagerChange() { }
void Tmainvesk::Timer1Timer() { }
void Tmainvesk::Timer2Timer() { }
void Tmainvesk::scrollerAfterLastCredit() { }
void Tmainvesk::soundCue(int) { }
void Tmainvesk::setProgramFolder() { }
QByteArray Tmainvesk::readListFile(const QString&) { return {}; }

void Tmainvesk::onShown() { Application::guarded(m_env, [this] { FormShow(); }); }
void Tmainvesk::onResized() { Application::guarded(m_env, [this] { FormResize(); }); }
void Tmainvesk::closeEvent(QCloseEvent* e) { e->accept(); }
