#pragma once
// Who holds the turn, worked out by the randomized operator from the game type's rules
// alone, and what the boards must show of it. The test says what happened (a ring-in, a
// judgement, a claim...); the model moves the turn as the rules move it and answers how
// the show differs. A value the model cannot know (-1, or no status) is not compared.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the show displays of the turn, as the test reads it.
struct TurnView {
    int current = 0; // gintCurrentPlayer
    std::array<int, 3> lights {}; // the light codes of players 1..3
    std::array<bool, 3> redBoxes {}; // the operator's score boxes
    std::array<bool, 3> namesLit {}; // the operator's name panels
    std::array<bool, 3> projectorNamesLit {}; // the projector's (all dark without it)
    bool projector = false;
    QString status; // the status line
    std::array<int, 3> labelColours {}; // the back colours of the score labels
    int corner = 0; // whose piece the operator's corner shows, 0 none of them
    int projectorCorner = 0;
};

class TurnModel {
public:
    static constexpr int Lit = 51; // "3": lamp and microphone on
    static constexpr int Dark = 48;
    static constexpr int Red = 255;
    static constexpr int Yellow = 65535;

    int holder = 0; // who holds the turn or the floor, 0 nobody
    int lamp = 0; // whose lamp is lit: the turn passes on from it; 0 none
    unsigned boxes = 0; // the red score boxes, one bit a player
    int answering = 0; // the player whose answer waits for a judgement: only that name panel may be lit
    int rang = 0; // the player who rang in by the last action: exactly that name panel is lit
    std::optional<QString> status;
    int labels = -1; // whose score label is red
    int corner = -1; // whose piece the corner shows

    // The show as the test first finds it.
    static TurnModel seen(const TurnView& view)
    {
        TurnModel m;
        m.holder = view.current;
        m.lamp = -1;
        for (int p = 3; p >= 1; --p)
            if (view.lights[std::size_t(p - 1)] == Lit)
                m.lamp = p;
        if (m.lamp < 0 && view.lights == std::array<int, 3> { Dark, Dark, Dark })
            m.lamp = 0;
        for (int p = 1; p <= 3; ++p) {
            if (view.redBoxes[std::size_t(p - 1)])
                m.boxes |= bit(p);
            if (view.namesLit[std::size_t(p - 1)] || view.projectorNamesLit[std::size_t(p - 1)])
                m.answering = p;
        }
        m.status = view.status;
        return m;
    }

    static unsigned bit(int player) { return player >= 1 && player <= 3 ? 1u << (player - 1) : 0u; }
    static bool isPlayer(int p) { return p >= 1 && p <= 3; }
    static int nextAfter(int player, int players) { return player == 1 ? 2 : player == 2 ? (players == 2 ? 1 : 3) : 1; }
    static QString selected(int player) { return QStringLiteral("Player %1 Selected!").arg(player); }

    // The turn goes to the player, with everything a passing shows.
    void giveTurn(int player)
    {
        holder = player;
        lamp = player;
        boxes = bit(player);
        status = selected(player);
        labels = player;
        corner = player;
    }
    // The turn passes on from the lit lamp; with no lamp lit nothing changes.
    void passOn(int players)
    {
        if (isPlayer(lamp))
            giveTurn(nextAfter(lamp, players));
        else if (lamp < 0)
            holder = -1;
    }
    // The board as a reset leaves it: player 1 holds the turn, every score box and name
    // panel plain.
    void resetBoard()
    {
        holder = 1;
        lamp = 1;
        boxes = 0;
        answering = 0;
        corner = 1;
    }
    // Clear All Scores, and the grid's change before it passes the turn: player 1 shown.
    void scoresCleared()
    {
        holder = 1;
        lamp = 1;
        boxes = bit(1);
        labels = 1;
        corner = 1;
    }
    // A player rings in. In Trivia Modes A and B a ring-in while nobody holds the turn
    // takes it as a passing gives it; otherwise the player takes the floor, its lamp and
    // the status line left as they were.
    void ringIn(int player, bool takesTurn)
    {
        if (takesTurn)
            giveTurn(player);
        else
            holder = player;
        boxes = bit(player);
        answering = player;
        rang = player;
    }
    // The consoles are told the scores: with the port open the status line and the score
    // labels show the player holding the turn; closed, the status line says so.
    void consolesTold(bool portOpen, int port)
    {
        if (!portOpen) {
            status = QStringLiteral("Cannot Open Com%1:").arg(port);
        } else if (isPlayer(holder)) {
            status = selected(holder);
            labels = holder;
        }
    }
    // "Show": the consoles light the player holding the turn, whose score box turns red.
    void boardShown(bool portOpen, int port)
    {
        if (isPlayer(holder)) {
            lamp = holder;
            boxes |= bit(holder);
        }
        consolesTold(portOpen, port);
    }

    // How the show differs from the model; empty when it agrees.
    QString differences(const TurnView& view) const
    {
        QStringList found;
        const auto list = [](unsigned mask) {
            QStringList players;
            for (int p = 1; p <= 3; ++p)
                if (mask & bit(p))
                    players << QString::number(p);
            return players.isEmpty() ? QStringLiteral("none") : players.join(QLatin1Char(','));
        };
        if (holder >= 0 && view.current != holder)
            found << QStringLiteral("gintCurrentPlayer is %1, the rules give %2").arg(view.current).arg(holder);
        if (lamp >= 0) {
            unsigned lit = 0;
            bool other = false;
            for (int p = 1; p <= 3; ++p) {
                const int code = view.lights[std::size_t(p - 1)];
                if (code == Lit)
                    lit |= bit(p);
                else if (code != Dark)
                    other = true;
            }
            if (lit != bit(lamp) || other)
                found << QStringLiteral("the lamps lit are %1 (codes %2 %3 %4), the rules give %5")
                             .arg(list(lit))
                             .arg(view.lights[0])
                             .arg(view.lights[1])
                             .arg(view.lights[2])
                             .arg(list(bit(lamp)));
        }
        unsigned red = 0;
        unsigned names = 0;
        unsigned projectorNames = 0;
        for (int p = 1; p <= 3; ++p) {
            red |= view.redBoxes[std::size_t(p - 1)] ? bit(p) : 0u;
            names |= view.namesLit[std::size_t(p - 1)] ? bit(p) : 0u;
            projectorNames |= view.projectorNamesLit[std::size_t(p - 1)] ? bit(p) : 0u;
        }
        if (red != boxes)
            found << QStringLiteral("the red score boxes are %1, the rules give %2").arg(list(red), list(boxes));
        if (rang) {
            if (names != bit(rang) || (view.projector && projectorNames != bit(rang)))
                found << QStringLiteral("player %1 rang in; the name panels lit are %2, on the projector %3")
                             .arg(rang)
                             .arg(list(names), list(projectorNames));
        } else if ((names | projectorNames) & ~bit(answering)) {
            found << QStringLiteral("the name panels lit are %1, on the projector %2; %3")
                         .arg(list(names), list(projectorNames),
                             answering ? QStringLiteral("only player %1's answer waits").arg(answering)
                                       : QStringLiteral("no answer waits for a judgement"));
        }
        if (status && view.status != *status)
            found << QStringLiteral("the status line reads \"%1\", the rules give \"%2\"").arg(view.status, *status);
        if (labels >= 1) {
            for (int p = 1; p <= 3; ++p)
                if (view.labelColours[std::size_t(p - 1)] != (p == labels ? Red : Yellow)) {
                    found << QStringLiteral("score label %1 has back colour %2, the rules show player %3")
                                 .arg(p)
                                 .arg(view.labelColours[std::size_t(p - 1)])
                                 .arg(labels);
                    break;
                }
        }
        if (corner >= 1 && (view.corner != corner || (view.projector && view.projectorCorner != corner)))
            found << QStringLiteral("the corner shows player %1's piece (projector %2), the rules give %3")
                         .arg(view.corner)
                         .arg(view.projectorCorner)
                         .arg(corner);
        return found.join(QStringLiteral("; "));
    }
};
