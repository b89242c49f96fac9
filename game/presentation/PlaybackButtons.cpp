// The main window's buttons that act on the media players directly.
#include "game/presentation/Playback.h"
#include "game/shell/frmMain.h"

void frmMain::btnPlay_Click()
{
    PlaySoundClip(lblQuestion->Caption());
}

void frmMain::btnStop_Click()
{
    StopSoundClip();
}

void frmMain::btnStopSounds_Click()
{
    // The music and the answer-animation sound go on.
    StopSoundClip();
    StopEventSound();
    StopKeyPressSound();
}
