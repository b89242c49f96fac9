#pragma once
// The readers of the input/output box's character stream. Each keeps its previous
// character and (for the polling ones) its poll counter for the life of the program; a
// tick feeds it every character waiting on the port and applies the events in order,
// because a selection disarms the buzzers that a later ring-in of the same batch meets.
#include <QByteArray>
#include <QList>

class IOBoxReader {
public:
    enum class Kind { ExternalController, DotMatrixDisplays, LCDDisplays };

    struct Event {
        enum class Type { RingIn, RefreshScores } type;
        int player = 0; // RingIn: 1..3
    };

    explicit IOBoxReader(Kind kind) : m_kind(kind) { }

    Kind kind() const { return m_kind; }

    // Step 1 of a call: true when this call sends "I0" (second call, then every third).
    // The LCD reader never polls.
    bool advancePoll();

    // The waiting characters of one call, in order of arrival. brumwick150 picks whether
    // "4"/04h or "3"/03h is player 3 on the external controller.
    QList<Event> read(const QByteArray& waiting, bool brumwick150);

    // Whether a ring-in on a disarmed buzzer costs the player points: always on the
    // external controller, otherwise only when the player's penalty flag is set.
    bool penaltyApplies(bool playerPenaltyFlag) const;

    // The player a character rings in as (0 for none).
    int ringInPlayer(char c, bool brumwick150) const;
    bool inRefreshRange(char c) const;

    char previous() const { return m_previous; }

private:
    static bool isEchoLetter(char c);

    Kind m_kind;
    char m_previous = 0; // 0 = none yet
    int m_pollCount = 0;
};
