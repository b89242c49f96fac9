/*
 * Turn decisions computed from the lamp codes and player numbers passed in, without touching the
 * module state; TurnPassing.cpp applies the results.
 */
#include "game/engine/TurnRules.h"

// The lowest lit lamp decides: with lamps 1 and 2 both on, player 2 is next. Lamp 2 leads to
// player 1 in a two-player game, otherwise to 3.
NextTurn NextPlayerFromLights(int light1, int light2, int light3, int players)
{
    if (light1 == TurnLight::On)
        return { true, 2, 1 };
    if (light2 == TurnLight::On)
        return { true, players == 2 ? 1 : 3, 2 };
    if (light3 == TurnLight::On)
        return { true, 1, 3 };
    return {};
}

int LitPlayer(int light1, int light2, int light3)
{
    const int lights[] = { light1, light2, light3 };
    for (int p = 1; p <= 3; ++p)
        if (lights[p - 1] == TurnLight::On)
            return p;
    return 0;
}

int PlayerAfterCorrectAnswer(int gameType, int currentPlayer, int litPlayer)
{
    const bool holder = currentPlayer >= 1 && currentPlayer <= 3;
    // After a skip in game type 4 the current player is 0; with lamp 2 lit the result is 2.
    if (gameType == 4 && !holder)
        return litPlayer;
    return currentPlayer;
}

QString PlayerSelectedText(int player)
{
    if (player < 1 || player > 3)
        return {};
    return QStringLiteral("Player %1 Selected!").arg(player);
}

int PlayerColour(int player)
{
    switch (player) {
    case 1:
        return 255;
    case 2:
        return 65535;
    case 3:
        return 65280;
    default:
        // Also reached for 0, when nobody holds the turn.
        return 16777215;
    }
}

QString PlayerQormCode(int player)
{
    switch (player) {
    case 1:
        return QStringLiteral("139");
    case 2:
        return QStringLiteral("140");
    case 3:
        return QStringLiteral("141");
    default:
        return QStringLiteral("999");
    }
}
