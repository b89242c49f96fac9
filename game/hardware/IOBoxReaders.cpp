#include "game/hardware/IOBoxReaders.h"

bool IOBoxReader::advancePoll()
{
    if (m_kind == Kind::LCDDisplays) {
        return false;
    }
    m_pollCount = m_pollCount == 2 ? 0 : m_pollCount + 1;
    return m_pollCount == 2;
}

// The letters of every command the game sends that is echoed ahead of a number: "S" is
// the relay handshake's "S1", whose "1" would otherwise ring in player 1.
bool IOBoxReader::isEchoLetter(char c) { return c == 'F' || c == 'N' || c == 'T' || c == 'I' || c == 'S'; }

int IOBoxReader::ringInPlayer(char c, bool brumwick150) const
{
    switch (m_kind) {
    case Kind::ExternalController:
        if (c == '1' || c == 0x01) return 1;
        if (c == '2' || c == 0x02) return 2;
        if ((c == '3' || c == 0x03) && !brumwick150) return 3;
        if ((c == '4' || c == 0x04) && brumwick150) return 3;
        return 0;
    case Kind::DotMatrixDisplays:
        return c == '1' ? 1 : c == '2' ? 2 : c == '4' ? 3 : 0;
    case Kind::LCDDisplays:
        return c == '1' ? 1 : c == '2' ? 2 : c == '3' ? 3 : 0;
    }
    return 0;
}

bool IOBoxReader::inRefreshRange(char c) const
{
    if (m_kind == Kind::ExternalController) {
        return (c >= '1' && c <= '4') || (c >= 0x01 && c <= 0x04);
    }
    return c >= '1' && c <= '9';
}

bool IOBoxReader::penaltyApplies(bool playerPenaltyFlag) const
{
    return m_kind == Kind::ExternalController || playerPenaltyFlag;
}

QList<IOBoxReader::Event> IOBoxReader::read(const QByteArray& waiting, bool brumwick150)
{
    QList<Event> events;
    for (qsizetype i = 0; i < waiting.size(); ++i) {
        char c = waiting.at(i);
        if (isEchoLetter(c) || isEchoLetter(m_previous)) {
            // Part of an echoed command: its next character (when already here) goes with it.
            if (i + 1 < waiting.size()) {
                c = waiting.at(++i);
            }
        } else {
            if (const int p = ringInPlayer(c, brumwick150)) {
                events.append({ Event::Type::RingIn, p });
            }
            if (inRefreshRange(c)) {
                events.append({ Event::Type::RefreshScores, 0 });
            }
        }
        m_previous = c;
    }
    return events;
}
