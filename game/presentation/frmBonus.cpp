#include "game/presentation/frmBonus.h"

#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/frmMain.h"
#include "platform/ui/VbTimer.h"

frmBonus::frmBonus()
    : AnswerPopup(QStringLiteral("frmBonus"), 6615, 4980)
    , imgBonus(new Controls::ImageControl(this, QStringLiteral("imgBonus")))
{
    MainWindowForms::BelongToMainWindow(this);
    imgBonus->Move(0, 0, 6615, 4980);
}

void frmBonus::EndShowing()
{
    // The display's end step is the main window's bonus timer: it runs now, so the boards
    // are not left disabled under nothing until the timer would have ended it.
    if (frmMain* main = LoadedMainForm(); main && main->tmrBonus->Enabled())
        main->tmrBonus_Timer();
}
