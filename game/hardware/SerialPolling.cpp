/*
 * Works out lamp codes, colour digits and scores for the consoles without touching the port.
 * ConsolePoller keeps its own lamps and counters between ticks, and its colour rule has to run
 * before tick() so that the frames carry the right digits. RotateChase moves lamps that its caller
 * owns. Both share MoveLamp and the lit and idle codes.
 */
#include "game/hardware/SerialPolling.h"

int ChaseLitCode(bool micsOnWithBuzzer) { return micsOnWithBuzzer ? '2' : '3'; }
int ChaseIdleCode(bool micsOnWithBuzzer) { return micsOnWithBuzzer ? '0' : '1'; }

std::array<QString, 3> ChaseColours(int litUnit)
{
    // The lit unit gets "1", the next one round "2" and the last "3"; with B lit, A, B, C read 3,
    // 1, 2.
    switch (litUnit) {
    case 1:
        return { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2") };
    case 2:
        return { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1") };
    default:
        return { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    }
}

namespace {
// Moves the lit code one unit on (A -> B -> C -> A); returns the unit now lit.
int MoveLamp(std::array<int, 3>& lights, int lit, int idle)
{
    // With no lamp lit the move would start from A, so callers light A beforehand.
    int from = 0;
    for (int u = 0; u < 3; ++u) {
        if (lights[u] == lit) {
            from = u;
            break;
        }
    }
    const int to = (from + 1) % 3;
    for (int u = 0; u < 3; ++u) {
        lights[u] = u == to ? lit : idle;
    }
    return to;
}
} // namespace

void ConsolePoller::applyColourRule(int ledEffects)
{
    // Mode 1 sets its digits again each time, while mode 0 fills them in only when all are empty,
    // so as not to undo the chase. Mode 2 leaves them as they are.
    if (ledEffects == 1) {
        m_colour = { QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2") };
    } else if (m_colour[0].isEmpty() && m_colour[1].isEmpty() && m_colour[2].isEmpty() && ledEffects == 0) {
        m_colour = { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") };
    } else if (ledEffects == 3) {
        m_colour = { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1") };
    }
}

ConsolePollTick ConsolePoller::tick(const ConsolePollInput& in)
{
    ConsolePollTick out;
    std::array<QString, 3> scores = in.captions;
    // With ledEffects 2 nothing sets the count back, so it stops at 32767.
    if (m_pollCount < 32767) {
        ++m_pollCount;
    }
    // Speed 5 gives 6: once the count has been set back to 1, it takes six ticks to reach 7 and
    // pass.
    const int threshold = 11 - in.ledSpeed;
    if (in.floorHolder >= 1 && in.floorHolder <= 3) {
        const int cur = in.floorHolder - 1;
        out.status = QStringLiteral("Player %1 Selected!").arg(in.floorHolder);
        ++m_scoreMarkCount;
        const int idle = in.micsOnWithBuzzer ? '0' : '1';
        for (int u = 0; u < 3; ++u) {
            m_light[u] = u == cur ? '3' : idle;
            if (in.ledEffects != 3) {
                m_colour[u] = u == cur ? QStringLiteral("1") : QStringLiteral("3");
            }
        }
        // The holder's score is reformatted on the third tick and, as the count returns to 1, on
        // every second one after that.
        if (m_scoreMarkCount > 2) {
            scores[cur] = ConsoleFrame::FormatConsoleScore(scores[cur], in.captions[cur]);
            m_scoreMarkCount = 1;
        }
    } else {
        out.status = QStringLiteral("Waiting for Player Buzzer...");
        const int lit = ChaseLitCode(in.micsOnWithBuzzer);
        const int idle = ChaseIdleCode(in.micsOnWithBuzzer);
        // True on the first tick, or when the lit code has changed with micsOnWithBuzzer.
        if (m_light[0] != lit && m_light[1] != lit && m_light[2] != lit) {
            m_light[0] = lit;
        }
        if (m_pollCount > threshold) {
            const int to = MoveLamp(m_light, lit, idle);
            if (in.ledEffects == 0) {
                m_colour = ChaseColours(to);
            }
        }
    }
    const bool withColour = m_pollCount > threshold && in.ledEffects != 2;
    for (int u = 0; u < 3; ++u) {
        // Without Serial485 only unit A is asked for a reply.
        const bool askReply = u == 0 || in.serial485;
        out.frames[u] = ConsoleFrame::Poll(ConsoleFrame::UnitLetter(u + 1), withColour, m_colour[u], scores[u],
            m_light[u], askReply);
    }
    if (withColour) {
        m_pollCount = 1;
    }
    return out;
}

void RotateChase::tick(bool micsOnWithBuzzer, int ledSpeed, std::array<int, 3>& lights, std::array<QString, 3>& colours)
{
    const int lit = ChaseLitCode(micsOnWithBuzzer);
    const int idle = ChaseIdleCode(micsOnWithBuzzer);
    if (lights[0] != lit && lights[1] != lit && lights[2] != lit) {
        lights[0] = lit;
    }
    // At speed 5 the count runs 3, 5, 7 from 1, so the lamp moves every third tick; the first
    // move, from 0, takes four.
    m_chaseCount += 2;
    if (m_chaseCount > 11 - ledSpeed) {
        colours = ChaseColours(MoveLamp(lights, lit, idle));
        m_chaseCount = 1;
    }
}
