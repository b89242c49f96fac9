// The main window's hardware timers: the poll of the consoles and of the input/output
// box, the non-buzzer refresh, the standby chase, the box's lamp flasher and the relay
// handshake. What they keep between ticks is the window's HardwareState.
#include "game/engine/Scores.h"
#include "game/hardware/HardwarePort.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/HardwareState.h"
#include "game/hardware/IOCCommand.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include <QPushButton>

namespace {

// The buttons' own flags: a window over the boards disables the main window, not the
// consoles, the buzzers' arming or the floor.
bool Armed(const frmMain& main, int player)
{
    return Controls::isEnabledFlag(main.btnBuzzer[std::size_t(player - 1)]);
}

// A player number other than 1 or 2 reads player 3's flag, so callers must pass 1 to 3.
bool PenaltyFlag(int player)
{
    return player == 1 ? Module1.gblnPlayer1Penalty
        : player == 2  ? Module1.gblnPlayer2Penalty
                       : Module1.gblnPlayer3Penalty;
}

// The label is the score's store here: its caption is parsed, changed and written back. The
// penalty is widened to 64 bits before it is negated, so the negation cannot overflow.
void ApplyPenalty(frmMain& main, int player)
{
    LabelControl* label = main.scoreLabel(player);
    const std::int32_t score
        = Scores::AddPoints(Scores::ScoreFromCaption(label->Caption()), -std::int64_t(Module1.gintPenaltyPoints));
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

// Needs both a current player of 1 to 3 and the Correct button's own enabled flag, so a player
// number left over while that button is disabled does not count as holding the floor.
bool FloorHeld(const frmMain& main)
{
    const int cur = Module1.gintCurrentPlayer;
    return Controls::isEnabledFlag(main.btnCorrect) && cur >= 1 && cur <= 3;
}

// The pointer leads into the window's state, so the reader's previous character and poll count
// carry over to the next tick. Null means the type is not one of the box types.
IOBoxReader* BoxReaderFor(HardwareState& s, int type)
{
    switch (type) {
    case ExternalController:
        return &s.external;
    case DotMatrixDisplays:
        return &s.dotMatrix;
    case LCDDisplays:
        return &s.lcd;
    default:
        return nullptr;
    }
}

void RunBoxReader(frmMain& main, IOBoxReader& reader)
{
    if (reader.advancePoll()) {
        main.MSComm1.output(IOC::IOCCommand("I0"));
    }
    // Set before the events are applied, so that a successful selection below can replace the text
    // within the same tick.
    main.lblStatusBar->setCaption(FloorHeld(main) ? QStringLiteral("Player %1 Selected!").arg(Module1.gintCurrentPlayer)
                                                  : QStringLiteral("Waiting for Player Buzzer..."));
    const auto events = reader.read(HardwarePort::ReadWaiting(main.MSComm1), Module1.gblnBrumwick150);
    for (const IOBoxReader::Event& e : events) {
        // read() puts a character's ring-in ahead of its refresh, so the projector receives the
        // score with the penalty from that same character already taken off.
        if (e.type == IOBoxReader::Event::Type::RefreshScores) {
            CopyScoresToProjector(main);
        } else if (Armed(main, e.player)) {
            if (main.SelectPlayer(e.player))
                main.lblStatusBar->setCaption(QStringLiteral("Player %1 Selected!").arg(e.player));
        } else if (reader.penaltyApplies(PenaltyFlag(e.player))) {
            ApplyPenalty(main, e.player);
        }
    }
}

// The player is the unit whose slot is being read, since feed() reports only that a ring-in came.
// The loop feeds the reader every character even when the press cannot count, and fetches the
// current player anew each time, so one selection shuts out later ring-ins of the batch.
void ReadRS485Player(frmMain& main, int unit)
{
    RS485BusReader& bus = HardwareStateOf(main).bus;
    for (const char c : HardwarePort::ReadWaiting(main.MSComm1)) {
        const bool ringIn = bus.feed(c);
        const int cur = Module1.gintCurrentPlayer;
        if (ringIn && main.QuestionPanelShown() && !(cur >= 1 && cur <= 3)) {
            main.SelectPlayer(unit);
        }
    }
}

void ReadSerial232Replies(frmMain& main)
{
    Serial232ReplyReader& replies = HardwareStateOf(main).replies;
    for (const char c : HardwarePort::ReadWaiting(main.MSComm1)) {
        Serial232ReplyReader::Reply reply;
        // The reader belongs to the window's state, so characters that do not yet complete a reply
        // are kept for a later call.
        if (!replies.feed(c, reply)) {
            continue;
        }
        for (int p : reply.players) {
            if (Armed(main, p)) {
                main.SelectPlayer(p);
            } else if (PenaltyFlag(p)) {
                ApplyPenalty(main, p);
            }
        }
        // Copied once per completed reply, after its players are handled, so penalties just taken
        // show in the second labels and on the projector.
        for (int p = 1; p <= 3; ++p) {
            main.secondScoreLabel(p)->setCaption(main.scoreLabel(p)->Caption());
        }
        CopyScoresToProjector(main);
    }
}

ConsolePollInput PollInput(const frmMain& main)
{
    ConsolePollInput in;
    in.ledEffects = Module1.gintLedEffects;
    in.ledSpeed = Module1.gintLedSpeed;
    in.micsOnWithBuzzer = Module1.gblnMicsOnWithBuzzer;
    // Zero tells the poller that nobody holds the floor.
    in.floorHolder = FloorHeld(main) ? Module1.gintCurrentPlayer : 0;
    in.serial485 = Module1.gintSerialComm == Serial485;
    for (int p = 1; p <= 3; ++p) {
        in.captions[std::size_t(p - 1)] = main.scoreLabel(p)->Caption();
    }
    return in;
}

// One tick yields a frame for each of the three units. In 485 mode they go to the poll cycle,
// which writes and reads through the callbacks given in the HardwareState constructor; otherwise
// all three are written here in one go and the waiting replies read afterwards.
void PollConsoles(frmMain& main, HardwareState& s)
{
    const ConsolePollTick tick = s.poller.tick(PollInput(main));
    main.lblStatusBar->setCaption(tick.status);
    if (Module1.gintSerialComm == Serial485) {
        // Recorded before start(), because the cycle's first callback uses it to decide whether a
        // stopped timer ends this cycle.
        s.rs485FromRunningTimer = main.tmrMainTimer->isRunning();
        s.rs485.start(tick.frames);
        return;
    }
    for (int u = 0; u < 3; ++u) {
        HardwarePort::WriteFrame(main.MSComm1, tick.frames[std::size_t(u)]);
        // The second and third frames are each followed by one more ETX byte; the first is not.
        if (u > 0) {
            main.MSComm1.output(QByteArray(1, ConsoleFrame::ETX));
        }
    }
    ReadSerial232Replies(main);
}

} // namespace

// The callbacks hold a reference to the window and this object's address, so the state must stay
// where it was built and not outlive the window. The first one answers whether the cycle may go
// on: it needs an open port and 485 mode still chosen, and a cycle begun by the running timer also
// needs that timer still enabled.
HardwareState::HardwareState(frmMain& main)
    : rs485(RS485PollCycle::Bus { [&main, this] {
                                     const bool timerStopped = rs485FromRunningTimer && !main.tmrMainTimer->Enabled();
                                     return !timerStopped && main.MSComm1.portOpen()
                                         && Module1.gintSerialComm == Serial485;
                                 },
        [&main](const ConsoleFrame::Elements& elements) { HardwarePort::WriteFrame(main.MSComm1, elements); },
        [&main](int unit) { ReadRS485Player(main, unit); } })
{
}

// Built on first use and kept by the window, so every caller shares the same readers and counters.
HardwareState& HardwareStateOf(frmMain& main)
{
    if (!main.m_hardwareState) {
        main.m_hardwareState = std::make_shared<HardwareState>(main);
    }
    return *main.m_hardwareState;
}

namespace Hardware {

void ConnectHardwareTimers(frmMain& main)
{
    // The mark sits on the window itself, so a new window gets its own connections, while a second
    // call for the same one cannot make each tick run its handler twice.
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

// Tests each pointer instead of calling HardwareStateOf(), so asking does not create the state.
bool PollCycleRunning()
{
    frmMain* main = LoadedMainForm();
    return main && main->m_hardwareState && main->m_hardwareState->rs485.busy();
}

} // namespace Hardware

void tmrMainTimer_Timer()
{
    frmMain& main = MainForm();
    HardwareState& s = HardwareStateOf(main);
    // An RS-485 poll still waiting for a unit's slot holds the line: this tick is the one
    // a poll that kept the thread for its whole length would have swallowed.
    if (s.rs485.busy()) {
        return;
    }
    // The relay handshake's "S1" is out: its answer "1" is the handshake's, not a press.
    if (s.relay.awaitingAnswer() && main.tmrBrumwick150Relay1On->Enabled()) {
        return;
    }
    // The chase sends console frames of its own, so it is switched off before this tick polls.
    if (main.tmrRotate->Enabled()) {
        main.tmrRotate->setEnabled(false);
    }
    HardwarePort::EnsureOpen(main.MSComm1);
    // Runs ahead of the port test, so the rule is applied even on ticks that find no port.
    s.poller.applyColourRule(Module1.gintLedEffects);
    if (!main.MSComm1.portOpen()) {
        main.lblStatusBar->setCaption(QStringLiteral("Game Show System Not Detected!"));
        return;
    }
    if (IOBoxReader* reader = BoxReaderFor(s, Module1.gintSerialComm)) {
        RunBoxReader(main, *reader);
    } else if (serialConsoles()) {
        PollConsoles(main, s);
    }
}

void tmrNonBuzzer_Timer()
{
    frmMain& main = MainForm();
    if (serialConsoles() && main.MSComm1.portOpen()) {
        Hardware::SendConsoleFrames();
        // The answers are read and dropped, so they do not stay on the port for the next poll to
        // take as presses.
        HardwarePort::ReadWaiting(main.MSComm1);
    }
}

void tmrRotate_Timer()
{
    frmMain& main = MainForm();
    std::array<int, 3> lights { Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3 };
    std::array<QString, 3> colours { main.mstrConsoleColor1, main.mstrConsoleColor2, main.mstrConsoleColor3 };
    // The chase works on copies and advances even with the port closed. Its results are stored
    // back before the send, because SendConsoleFrames() has no arguments to carry them.
    HardwareStateOf(main).chase.tick(Module1.gblnMicsOnWithBuzzer, Module1.gintLedSpeed, lights, colours);
    Module1.gintPlayerLight1 = std::int16_t(lights[0]);
    Module1.gintPlayerLight2 = std::int16_t(lights[1]);
    Module1.gintPlayerLight3 = std::int16_t(lights[2]);
    main.mstrConsoleColor1 = colours[0];
    main.mstrConsoleColor2 = colours[1];
    main.mstrConsoleColor3 = colours[2];
    if (main.MSComm1.portOpen()) {
        Hardware::SendConsoleFrames();
        HardwarePort::ReadWaiting(main.MSComm1);
    }
}

void tmrExternalCtrlFlasher_Timer()
{
    frmMain& main = MainForm();
    if (main.MSComm1.portOpen()) {
        // With player 2 current this sends "T2"; the readers skip the echoed "T" and the "2" after
        // it, so the echo does not ring in player 2.
        main.MSComm1.output(IOC::IOCCommand('T', Module1.gintCurrentPlayer));
    }
}

void tmrBrumwick150Relay1On_Timer()
{
    frmMain& main = MainForm();
    const bool open = main.MSComm1.portOpen();
    // With the port closed the handshake still gets its tick, with no characters.
    const RelayHandshake::Step step
        = HardwareStateOf(main).relay.tick(open, open ? HardwarePort::ReadWaiting(main.MSComm1) : QByteArray());
    // With the main timer off, a poll cannot take the handshake's answer from the port.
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
