#pragma once
// Readers of the consoles' answers to the poll frames. Both look only at a character that
// follows an ETX, and both keep their previous character across ticks so that a reply that
// straddles two ticks still counts.
#include <QList>

// Serial232: the console system answers with a status character "1".."F" whose bits 0..2
// are players 1..3. The players are examined in a rotating order so that no console wins
// every tie.
class Serial232ReplyReader {
public:
    struct Reply {
        QList<int> players; // players whose bit is set, in this reply's order
    };
    // One character; a reply when it is an accepted status character.
    bool feed(char c, Reply& reply);
    int replyOrder() const { return m_replyOrder; }

private:
    int m_replyOrder = 0;
    char m_lastReplyChar = 0;
};

// Serial485: after its poll frame a unit answers; an odd status "0".."F" after ETX is a
// ring-in of that unit.
class RS485BusReader {
public:
    // True when the character is a ring-in status.
    bool feed(char c);

private:
    char m_lastBusChar = 0;
};
