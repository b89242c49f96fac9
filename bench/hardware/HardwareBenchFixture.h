#pragma once
// The main window loaded for an interface type, with the projector board, recording media
// players and the first question of a Trivia Mode C game shown; the serial port on a
// pseudo-terminal the benchmark plays.
#include "bench/common/MainWindowBench.h"
#include "game/hardware/HardwareRoutines.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"
#include <QPushButton>

class Transceiver;

namespace HardwareBench {

// Loads the main window for the type; factory makes its transceiver (nullptr: none found).
inline frmMain& LoadMain(InterfaceType type, std::function<std::unique_ptr<Transceiver>()> factory)
{
    MainWindowServices::setTransceiverFactory(std::move(factory));
    frmMain& main = MainWindowBench::ShowMain(type, 3);
    main.picStandby->hide();
    main.picQuestion->show();
    return main;
}

// The floor open again for the next press.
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
    MainWindowServices::setTransceiverFactory({});
}

} // namespace HardwareBench
