#pragma once
// The main window as the benchmarks time it: shown for an interface type with the projector
// board in use and recording media players (the sound is the players' business), in a
// Trivia Mode C game of three players.
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"

#include <QPushButton>
#include <memory>

namespace MainWindowBench {

// comPort 0 leaves the port the fresh module state has.
inline frmMain& ShowMain(InterfaceType type, int comPort = 0)
{
    ResetModuleState();
    FormRegistry::instance().reset();
    MainWindowServices::setPlayerFactory(
        [](const QString& name) { return std::make_unique<RecordingMediaPlayer>(name, nullptr); });
    Module1.gintSerialComm = type;
    if (comPort != 0)
        Module1.gintComPort = comPort;
    Module1.gintPictureSource = 2;
    Module1.gblnProjectorActive = true;
    frmMain& main = MainForm();
    main.Show();
    Module1.gintGameType = 5;
    Module1.gintPlayers = 3;
    return main;
}

// A question up on the operator's board, as Start leaves it: a ring-in answers it.
inline void ShowQuestionPanel(frmMain& main)
{
    main.picStandby->hide();
    main.picQuestion->show();
}

// The floor open again for the next press: nobody holds it and every buzzer is armed.
inline void OpenFloor(frmMain& main)
{
    Module1.gintCurrentPlayer = 0;
    main.btnCorrect->setEnabled(false);
    SetDuzoreDtates(true, true, true);
}

inline void Unload()
{
    FormRegistry::instance().reset();
    MainWindowServices::setPlayerFactory({});
}

} // namespace MainWindowBench
