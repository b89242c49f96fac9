// The main window's handlers of the music and header timers and "Edit Media": thin, the work is in the
// presentation's own routines.
#include "game/presentation/BackgroundMusic.h"
#include "game/presentation/OptionalHeaders.h"
#include "game/presentation/frmFSMain.h"
#include "game/presentation/frmSoundEffects.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"

void frmMain::tmrBGMusic_Timer()
{
    BackgroundMusicTick();
}

void frmMain::tmrOptionalHeaders_Timer()
{
    const HeaderArea main { txtOptionalHeading, imgHeader };
    if (Module1.gblnProjectorActive) {
        frmFSMain& fs = ProjectorForm();
        const HeaderArea projector { fs.txtOptionalHeading, fs.imgHeader };
        RotateOptionalHeaders(main, &projector);
    } else {
        RotateOptionalHeaders(main, nullptr);
    }
}

void frmMain::btnSounds_Click()
{
    SoundEffectsWindow::ShowModal(this);
}
