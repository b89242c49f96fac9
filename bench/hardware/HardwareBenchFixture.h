#pragma once
// The main window loaded for an interface type, with the projector board, recording media
// players and the first question of a Trivia Mode C game shown; the serial port on a
// pseudo-terminal the benchmark plays.
#include "bench/common/MainWindowBench.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"

class Transceiver;

namespace HardwareBench {

// Loads the main window for the type; factory makes its transceiver (nullptr: none found).
inline frmMain& LoadMain(InterfaceType type, std::function<std::unique_ptr<Transceiver>()> factory)
{
    MainWindowServices::setTransceiverFactory(std::move(factory));
    frmMain& main = MainWindowBench::ShowMain(type, 3);
    MainWindowBench::ShowQuestionPanel(main);
    return main;
}

inline void Unload()
{
    MainWindowBench::Unload();
    MainWindowServices::setTransceiverFactory({});
}

} // namespace HardwareBench
