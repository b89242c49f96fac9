// The main window's hardware timers: the poll of the consoles and of the input/output
// box, the non-buzzer refresh, the standby chase, the box's lamp flasher and the relay
// handshake. Their kept state lives here for the life of the window.
#include "game/engine/Scores.h"
#include "game/hardware/ConsoleReplies.h"
#include "game/hardware/HardwareOutputs.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/IOBoxReaders.h"
#include "game/hardware/IOCCommand.h"
#include "game/hardware/RelayHandshake.h"
#include "game/hardware/SerialPolling.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <optional>

namespace {

struct HardwareState {
    ConsolePoller poller;
    Serial232ReplyReader replies;
    RS485BusReader bus;
    RotateChase chase;
    RelayHandshake relay;
    IOBoxReader external { IOBoxReader::Kind::ExternalController };
    IOBoxReader dotMatrix { IOBoxReader::Kind::DotMatrixDisplays };
    IOBoxReader lcd { IOBoxReader::Kind::LCDDisplays };
};

std::optional<HardwareState>& stateSlot()
{
    static std::optional<HardwareState> state;
    return state;
}

HardwareState& State()
{
    if (!stateSlot()) {
        stateSlot().emplace();
    }
    return *stateSlot();
}

bool IsBoxType(int type) { return type == 1 || type == 3 || type == 4; }

QByteArray ReadWaiting(SerialLine& line)
{
    QByteArray waiting;
    while (line.inBufferCount() > 0) {
        const QByteArray c = line.input();
        if (c.isEmpty()) {
            break;
        }
        waiting += c;
    }
    return waiting;
}

void Write(frmMain& main, const ConsoleFrame::Elements& elements)
{
    for (const QByteArray& e : elements) {
        if (!e.isEmpty()) {
            main.MSComm1.output(e);
        }
    }
}

bool Armed(const frmMain& main, int player)
{
    const QPushButton* b = main.btnBuzzer[std::size_t(player - 1)];
    return b && b->isEnabled();
}

bool PenaltyFlag(int player)
{
    return player == 1 ? Module1.gblnPlayer1Penalty : player == 2 ? Module1.gblnPlayer2Penalty : Module1.gblnPlayer3Penalty;
}

void ApplyPenalty(frmMain& main, int player)
{
    LabelControl* label = main.scoreLabel(player);
    const std::int32_t score = Scores::AddPoints(Scores::ScoreFromCaption(label->Caption()), -std::int64_t(Module1.gintPenaltyPoints));
    label->setCaption(Scores::ScoreCaption(score));
}

void CopyScoresToProjector(frmMain& main)
{
    if (!Module1.gblnProjectorActive) {
        return;
    }
    frmFSMain& fs = ProjectorForm();
    for (int p = 1; p <= 3; ++p) {
        fs.Label11[std::size_t(p - 1)]->setCaption(main.scoreLabel(p)->Caption());
    }
}

bool FloorHeld(const frmMain& main)
{
    const int cur = Module1.gintCurrentPlayer;
    return main.btnCorrect && main.btnCorrect->isEnabled() && cur >= 1 && cur <= 3;
}

void RunBoxReader(frmMain& main, IOBoxReader& reader)
{
    if (reader.advancePoll()) {
        main.MSComm1.output(IOC::IOCCommand("I0"));
    }
    main.lblStatusBar->setCaption(FloorHeld(main)
            ? QStringLiteral("Player %1 Selected!").arg(Module1.gintCurrentPlayer)
            : QStringLiteral("Waiting for Player Buzzer..."));
    const auto events = reader.read(ReadWaiting(main.MSComm1), Module1.gblnBrumwick150);
    for (const IOBoxReader::Event& e : events) {
        if (e.type == IOBoxReader::Event::Type::RefreshScores) {
            CopyScoresToProjector(main);
        } else if (Armed(main, e.player)) {
            main.SelectPlayer(e.player);
            main.lblStatusBar->setCaption(QStringLiteral("Player %1 Selected!").arg(e.player));
        } else if (reader.penaltyApplies(PenaltyFlag(e.player))) {
            ApplyPenalty(main, e.player);
        }
    }
}

void ReadRS485Player(frmMain& main, int unit)
{
    while (main.MSComm1.inBufferCount() > 0) {
        const QByteArray c = main.MSComm1.input();
        if (c.isEmpty()) {
            break;
        }
        const bool ringIn = State().bus.feed(c.at(0));
        const int cur = Module1.gintCurrentPlayer;
        if (ringIn && main.picQuestion && !main.picQuestion->isHidden() && !(cur >= 1 && cur <= 3)) {
            main.SelectPlayer(unit);
        }
    }
}

void ReadSerial232Replies(frmMain& main)
{
    while (main.MSComm1.inBufferCount() > 0) {
        const QByteArray c = main.MSComm1.input();
        if (c.isEmpty()) {
            break;
        }
        Serial232ReplyReader::Reply reply;
        if (!State().replies.feed(c.at(0), reply)) {
            continue;
        }
        for (int p : reply.players) {
            if (Armed(main, p)) {
                main.SelectPlayer(p);
            } else if (PenaltyFlag(p)) {
                ApplyPenalty(main, p);
            }
        }
        for (int p = 1; p <= 3; ++p) {
            main.secondScoreLabel(p)->setCaption(main.scoreLabel(p)->Caption());
        }
        CopyScoresToProjector(main);
    }
}

void EnsurePortOpen(frmMain& main)
{
    SerialLine& line = main.MSComm1;
    if (line.portOpen() && line.commPort() == Module1.gintComPort) {
        return;
    }
    if (line.portOpen()) {
        line.close();
    }
    line.setCommPort(Module1.gintComPort);
    line.setSettings(IsBoxType(Module1.gintSerialComm) ? QStringLiteral("9600,n,8,1") : QStringLiteral("19200,n,8,1"));
    line.setHandshaking(0);
    line.setInputLen(1);
    line.open();
}

// Serial485 units answer within their slot after their frame; the wait is short and
// bounded, so it holds the thread no longer than the consoles need.
void WaitForUnitSlot()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= 25) {
        QThread::msleep(1);
    }
}

} // namespace

namespace HardwareOutputs {

void ResetHardwareState() { stateSlot().reset(); }

void ConnectHardwareTimers(frmMain& main)
{
    static const char* const connectedFlag = "quadrivoHardwareTimersConnected";
    if (main.property(connectedFlag).toBool()) {
        return;
    }
    main.setProperty(connectedFlag, true);
    QObject::connect(main.tmrMainTimer, &VbTimer::Timer, &main, &tmrMainTimer_Timer);
    QObject::connect(main.tmrNonBuzzer, &VbTimer::Timer, &main, &tmrNonBuzzer_Timer);
    QObject::connect(main.tmrRotate, &VbTimer::Timer, &main, &tmrRotate_Timer);
    QObject::connect(main.tmrExternalCtrlFlasher, &VbTimer::Timer, &main, &tmrExternalCtrlFlasher_Timer);
    QObject::connect(main.tmrBrumwick150Relay1On, &VbTimer::Timer, &main, &tmrBrumwick150Relay1On_Timer);
}

void tmrMainTimer_Timer()
{
    frmMain& main = MainForm();
    HardwareState& s = State();
    if (main.tmrRotate->Enabled()) {
        main.tmrRotate->setEnabled(false);
    }
    EnsurePortOpen(main);
    s.poller.applyColourRule(Module1.gintLedEffects);
    if (!main.MSComm1.portOpen()) {
        main.lblStatusBar->setCaption(QStringLiteral("Game Show System Not Detected!"));
        return;
    }
    switch (Module1.gintSerialComm) {
    case 1:
        RunBoxReader(main, s.external);
        return;
    case 3:
        RunBoxReader(main, s.dotMatrix);
        return;
    case 4:
        RunBoxReader(main, s.lcd);
        return;
    case 0:
    case 2:
        break;
    default:
        return;
    }
    const bool serial485 = Module1.gintSerialComm == 2;
    ConsolePollInput in;
    in.ledEffects = Module1.gintLedEffects;
    in.ledSpeed = Module1.gintLedSpeed;
    in.micsOnWithBuzzer = Module1.gblnMicsOnWithBuzzer;
    in.floorHolder = FloorHeld(main) ? Module1.gintCurrentPlayer : 0;
    in.serial485 = serial485;
    for (int p = 1; p <= 3; ++p) {
        in.captions[std::size_t(p - 1)] = main.scoreLabel(p)->Caption();
    }
    const ConsolePollTick tick = s.poller.tick(in);
    main.lblStatusBar->setCaption(tick.status);
    for (int u = 0; u < 3; ++u) {
        Write(main, tick.frames[std::size_t(u)]);
        if (serial485) {
            WaitForUnitSlot();
            ReadRS485Player(main, u + 1);
        }
        if (u > 0) {
            main.MSComm1.output(QByteArray(1, ConsoleFrame::ETX));
        }
    }
    if (Module1.gintSerialComm == 0) {
        ReadSerial232Replies(main);
    }
}

void tmrNonBuzzer_Timer()
{
    frmMain& main = MainForm();
    const int type = Module1.gintSerialComm;
    if ((type == 0 || type == 2) && main.MSComm1.portOpen()) {
        HardwareOutputs::SendScoresToConsolesFramesOnly();
        ReadWaiting(main.MSComm1);
    }
}

void tmrRotate_Timer()
{
    frmMain& main = MainForm();
    std::array<int, 3> lights { Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3 };
    std::array<QString, 3> colours { main.mstrConsoleColor1, main.mstrConsoleColor2, main.mstrConsoleColor3 };
    State().chase.tick(Module1.gblnMicsOnWithBuzzer, Module1.gintLedSpeed, lights, colours);
    Module1.gintPlayerLight1 = std::int16_t(lights[0]);
    Module1.gintPlayerLight2 = std::int16_t(lights[1]);
    Module1.gintPlayerLight3 = std::int16_t(lights[2]);
    main.mstrConsoleColor1 = colours[0];
    main.mstrConsoleColor2 = colours[1];
    main.mstrConsoleColor3 = colours[2];
    if (main.MSComm1.portOpen()) {
        HardwareOutputs::SendScoresToConsolesFramesOnly();
        ReadWaiting(main.MSComm1);
    }
}

void tmrExternalCtrlFlasher_Timer()
{
    frmMain& main = MainForm();
    if (main.MSComm1.portOpen()) {
        main.MSComm1.output(IOC::IOCCommand('T', Module1.gintCurrentPlayer));
    }
}

void tmrBrumwick150Relay1On_Timer()
{
    frmMain& main = MainForm();
    const bool open = main.MSComm1.portOpen();
    const RelayHandshake::Step step = State().relay.tick(open, open ? ReadWaiting(main.MSComm1) : QByteArray());
    if (step.stopPolling) {
        main.tmrMainTimer->setEnabled(false);
    }
    for (const QByteArray& command : step.sends) {
        main.MSComm1.output(command);
    }
    if (step.stopTimer) {
        main.tmrBrumwick150Relay1On->setEnabled(false);
    }
}

void ClearCommBuffer()
{
    frmMain& main = MainForm();
    if (!main.MSComm1.portOpen()) {
        return;
    }
    const bool wasOn = main.tmrMainTimer->Enabled();
    main.tmrMainTimer->setEnabled(false);
    ReadWaiting(main.MSComm1);
    main.tmrMainTimer->setEnabled(wasOn);
}

} // namespace HardwareOutputs
