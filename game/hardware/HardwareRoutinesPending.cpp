// Stand-ins for the hardware routines until the game-show hardware fills them in; each
// does nothing.
#include "game/hardware/HardwareRoutines.h"
#include "game/shell/ModuleState.h"

void StartHardwareBeforeShow() { }
void StartHardwareAfterShow() { }
void SetDuzoreDtates(bool, bool, bool) { }
void SendScoresToConsoles() { }
void SendConsoleResetFrames() { }
void SendIOCCommand(const QString&) { }
void SendQormInfo(int) { }
void WriteQormResetRecord() { }
void SetPlayerScreenScore(int, const QString&) { }
void WriteStationScoreLine(int) { }
void WriteStationScoreLines() { }
void kvTransceiver_OnButtonPressed(const std::shared_ptr<TransceiverData>&) { }
void SetPlayerScreenColors() { }
void ArrangePlayerScreens() { }
int PlayerScreensTop() { return Module1.gintLCDScreensTop; }
void SetPlayerScreensTop(int) { }
void SetPlayerScreenName(int, const QString&) { }
