#pragma once
// The console poll of the main timer and the standby chase, apart from the port: each tick
// takes the game's state and gives the frames to write. The lamps and colour digits the
// frames carry live here (poll) or in the game's shared light and colour state (chase).
#include "game/hardware/ConsoleFrame.h"
#include <QString>
#include <array>

struct ConsolePollInput {
    int ledEffects = 0; // 0 rotate, 1 pause, 2 red marquee, 3 red only
    int ledSpeed = 5;
    bool micsOnWithBuzzer = false;
    int floorHolder = 0; // player 1..3 holding the floor (Correct enabled), else 0
    std::array<QString, 3> captions;
    bool serial485 = false;
};

struct ConsolePollTick {
    QString status;
    // Per unit A, B, C: the frame up to its first ETX; B and C are followed by a second ETX
    // (with Serial485 after the unit's reply has been read).
    std::array<ConsoleFrame::Elements, 3> frames;
};

// Lit and idle light codes while waiting or in the standby chase.
int ChaseLitCode(bool micsOnWithBuzzer);
int ChaseIdleCode(bool micsOnWithBuzzer);

class ConsolePoller {
public:
    // Step run on every tick of every interface type (before the port is looked at).
    void applyColourRule(int ledEffects);
    // The console part of a tick (Serial232/Serial485 with the port open).
    ConsolePollTick tick(const ConsolePollInput& in);

    int pollCount() const { return m_pollCount; }
    int light(int unit) const { return m_light[unit]; }
    QString colour(int unit) const { return m_colour[unit]; }

private:
    int m_pollCount = 0;
    int m_scoreMarkCount = 0;
    std::array<int, 3> m_light {};
    std::array<QString, 3> m_colour;
};

// Colours of A, B, C when the lamp moves to unit 0..2.
std::array<QString, 3> ChaseColours(int litUnit);

// tmrRotate's chase over the shared lights (character codes) and colour digits.
class RotateChase {
public:
    void tick(bool micsOnWithBuzzer, int ledSpeed, std::array<int, 3>& lights, std::array<QString, 3>& colours);
    int chaseCount() const { return m_chaseCount; }

private:
    int m_chaseCount = 0;
};
