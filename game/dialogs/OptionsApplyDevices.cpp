// The main window's side of Apply: its serial port, score and status labels, timers,
// the LCD player screens and the background music.
#include "game/dialogs/OptionsApply.h"

#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShowColors.h"
#include "game/shell/frmMain.h"
#include "platform/ui/VbTimer.h"

namespace {
using namespace ShowColors;

// Passes each request on to the main window or to a free function. It holds no state and asks
// MainForm() anew on every call. The labels and timers are tested for null before use, so one that
// is absent is skipped.
class MainWindowDevices final : public OptionsDevices {
public:
    SerialLine& MSComm1() override { return MainForm().MSComm1; }
    QString scoreCaption(int player) override
    {
        frmMain& main = MainForm();
        // Players other than 1 and 2 read the third score. A missing label gives an empty string,
        // which greetConsoles then sends as the score.
        Controls::LabelControl* label = player == 1 ? main.lblP1Score : player == 2 ? main.lblP2Score : main.lblP3Score;
        return label ? label->Caption() : QString();
    }
    void setStatusBar(const QString& text) override
    {
        if (MainForm().lblStatusBar)
            MainForm().lblStatusBar->setCaption(text);
    }
    void showPlayer1Selected() override
    {
        frmMain& main = MainForm();
        if (main.lblP1Score)
            main.lblP1Score->setBackColor(Red);
        if (main.lblHoskCommand)
            main.lblHoskCommand->setBackColor(Red);
        // The projector's label is coloured only when the projector is active and its form is
        // loaded, so both are tested.
        if (Module1.gblnProjectorActive)
            if (frmFSMain* projector = LoadedProjectorForm(); projector && projector->lblHoskCommand)
                projector->lblHoskCommand->setBackColor(Red);
    }
    void enableMainTimer() override
    {
        frmMain& main = MainForm();
        if (main.tmrMainTimer)
            main.tmrMainTimer->setEnabled(true);
        if (main.tmrRotate)
            main.tmrRotate->setEnabled(false);
    }
    void setPlayerScreensTop(int top) override { SetPlayerScreensTop(top); }
    // The leading :: is needed in these forwards: inside the class the bare name finds the member
    // itself, which would call itself without end.
    void SetPlayerScreenColors() override { ::SetPlayerScreenColors(); }
    void ArrangePlayerScreens() override { ::ArrangePlayerScreens(); }
    void StopBackgroundMusic() override { ::StopBackgroundMusic(); }
    bool LoadBackgroundMusicList() override { return ::LoadBackgroundMusicList(); }
};
} // namespace

OptionsDevices& MainWindowOptionsDevices()
{
    // Created on the first call and kept until the program ends, so callers hold a reference they
    // do not own.
    static MainWindowDevices devices;
    return devices;
}
