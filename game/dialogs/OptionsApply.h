#pragma once
// Apply of the options dialog: the dialog's choices copied into the module's option
// globals in one fixed order; a changed interface port reopens the serial hardware and
// greets the consoles or the input/output box; then the LCD player screens. Globals,
// windows and devices only: the settings store gets the globals at exit.
#include <QString>
#include <array>
#include <cstdint>

#include "game/shell/ScreenText.h"

class SerialLine;

// What the dialog's controls hold when Apply reads them. An index of -1 is a list or an
// option array without a selection: its global keeps its value.
struct OptionsChoices {
    std::array<int, 20> routingIndex {}; // cboRouting(0..19) list index
    int screenAdjust = 0; // sbUD
    int ledEffect = -1; // optLedEffects
    int ledSpeed = 1; // sldLedSpeed
    bool mics = false;
    int backgroundMusic = -1; // optBackgroundMusic
    QString backgroundMusicLabel; // lblBackgroundMusic
    int interfaceType = -1; // the InterfaceType of the selected interface option
    int comPortElement = -1; // optComPort
    std::array<int, 3> dmdPortElement { -1, -1, -1 }; // optDMD1ComPort..optDMD3ComPort
    std::array<ScreenText, 3> styles {}; // the working copies of the LCD tab
    int lcdResolutionElement = -1; // optLCDResolutions
    int loadedLCDResolution = 0; // mintLoadedLCDResolution
    bool brumwick150 = false;
    int pictureTimerIndex = -1; // cboQPXPictureTmr
    bool fullScreenGameBoard = false;
};

// The windows and devices Apply reaches; the main window's in the program, recorded in tests.
class OptionsDevices {
public:
    virtual ~OptionsDevices() = default;
    virtual SerialLine& MSComm1() = 0;
    virtual QString scoreCaption(int player) = 0; // lblP1Score..lblP3Score
    virtual void setStatusBar(const QString& text) = 0;
    // lblP1Score and both boards' lblHoskCommand turn red for player 1.
    virtual void showPlayer1Selected() = 0;
    virtual void enableMainTimer() = 0; // tmrMainTimer on, tmrRotate off
    virtual void setPlayerScreensTop(int top) = 0;
    virtual void SetPlayerScreenColors() = 0;
    virtual void ArrangePlayerScreens() = 0;
    virtual void StopBackgroundMusic() = 0;
    virtual bool LoadBackgroundMusicList() = 0;
};

// "Cannot Open Com" + port + ":", as the status line shows a port that would not open.
QString CannotOpenComText(int port);

void ApplyOptions(const OptionsChoices& choices, OptionsDevices& devices);

// The main window's devices (its port, labels and timers, the LCD screens, the music).
OptionsDevices& MainWindowOptionsDevices();
