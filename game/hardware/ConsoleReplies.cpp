/*
 * Picks ring-ins out of the received characters, one per call, by testing each against the
 * character before it.
 */
#include "game/hardware/ConsoleReplies.h"
#include "game/hardware/ConsoleFrame.h"

bool Serial232ReplyReader::feed(char c, Reply& reply)
{
    const bool accepted = m_lastReplyChar == ConsoleFrame::ETX && c >= '1' && c <= 'F';
    m_lastReplyChar = c;
    if (!accepted) {
        return false;
    }
    // Advances before use, so the first accepted reply takes row 1. There '5' (0x35, bits 0 and 2)
    // gives players 3, 1.
    m_replyOrder = m_replyOrder + 1 > 2 ? 0 : m_replyOrder + 1;
    static constexpr int orders[3][3] = { { 1, 2, 3 }, { 2, 3, 1 }, { 3, 1, 2 } };
    reply.players.clear();
    for (int p : orders[m_replyOrder]) {
        if (c & (1 << (p - 1))) {
            reply.players.append(p);
        }
    }
    return true;
}

bool RS485BusReader::feed(char c)
{
    const bool ringIn = m_lastBusChar == ConsoleFrame::ETX && c >= '0' && c <= 'F' && (c % 2) == 1;
    m_lastBusChar = c;
    return ringIn;
}
