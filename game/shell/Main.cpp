#include "game/shell/Main.h"

#include "game/dialogs/frmOptions.h"
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/frmGameTypeHelp.h"
#include "game/hardware/frmSetInterface.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/StartupChain.h"
#include "game/shell/frmHelpAbout.h"
#include "game/shell/frmLoading.h"
#include "game/shell/frmMain.h"
#include "game/shell/frmSplash.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>

void RegisterGameForms()
{
    FormRegistry& forms = FormRegistry::instance();
    forms.registerForm(frmMain::FormName, [] { return new frmMain; });
    forms.registerForm(frmFSMain::FormName, [] { return new frmFSMain; });
    forms.registerForm(frmLoading::FormName, [] { return new frmLoading; });
    forms.registerForm(frmAlwaysLoaded::FormName, [] { return new frmAlwaysLoaded; });
    forms.registerForm(frmSplash::FormName, [] { return new frmSplash; });
    forms.registerForm(frmFSSplash::FormName, [] { return new frmFSSplash; });
    forms.registerForm(frmSetInterface::FormName, [] { return new frmSetInterface; });
    forms.registerForm(frmHelpAbout::FormName, [] { return new frmHelpAbout; });
    forms.registerForm(frmGameTypeHelp::FormName, [] { return new frmGameTypeHelp; });
    forms.registerForm(frmPlayerNames::FormName, [] { return new frmPlayerNames; });
    forms.registerForm(frmOptions::FormName, [] { return new frmOptions; });
}

void Main()
{
    // The windows come and go during the start-up; only the exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterGameForms();
    FormRegistry& forms = FormRegistry::instance();
    forms.form(frmLoading::FormName)->show();
    // A value left at 1 by a run that did not end through the exit would let Tappenly
    // type buzzer keys into the start-up.
    SetSendKeyPress(false);
    CreateDataFolders();
    forms.form(frmAlwaysLoaded::FormName);
}
