#pragma once
// The main window loaded for an interface type, with the projector board, recording media
// players and the first question of a Trivia Mode C game shown; the serial port on a
// pseudo-terminal the benchmark plays.
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/PtyPeer.h"
#include <QPushButton>

class Transceiver;

namespace HardwareBench {

inline void MapPort(int port, const QString& device)
{
    qputenv(QStringLiteral("QUADRIVO_COM%1").arg(port).toLatin1().constData(), device.toLocal8Bit());
}

// Loads the main window for the type; factory makes its transceiver (nullptr: none found).
inline frmMain& LoadMain(InterfaceType type, std::function<std::unique_ptr<Transceiver>()> factory)
{
    ResetModuleState();
    FormRegistry::instance().reset();
    MainWindowServices::setPlayerFactory(
        [](const QString& name) { return std::make_unique<RecordingMediaPlayer>(name, nullptr); });
    MainWindowServices::setTransceiverFactory(std::move(factory));
    Module1.gintSerialComm = type;
    Module1.gintComPort = 3;
    Module1.gintPictureSource = 2;
    Module1.gblnProjectorActive = true;
    frmMain& main = MainForm();
    main.Show();
    Module1.gintGameType = 5;
    Module1.gintPlayers = 3;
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
