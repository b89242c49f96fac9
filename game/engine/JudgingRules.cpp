/*
 * Works out the score after a penalty and the meaning of a typed key, without touching any game
 * state; the callers act on the results.
 */
#include "game/engine/JudgingRules.h"

#include "game/engine/Scores.h"

std::int32_t ScoreAfterPenalty(std::int32_t score)
{
    return Scores::AddPoints(score, -static_cast<std::int64_t>(IncorrectPenaltyPoints));
}

HideQuestionKey HideQuestionKeyAction(
    int keyAscii, bool keyControl, const QString& keyCorrect, const QString& keyIncorrect)
{
    HideQuestionKey result;
    const bool upper = keyAscii >= 'A' && keyAscii <= 'Z';
    const bool lower = keyAscii >= 'a' && keyAscii <= 'z';
    if (!upper && !lower)
        return result;
    const QString typed(QChar(static_cast<char16_t>(keyAscii)));
    const auto sameKey = [&](const QString& key) {
        // Only the first character of the trimmed setting counts, and an empty setting matches
        // nothing. It is put into the typed letter's case, so a setting of "c" matches both c and
        // C.
        const QString k = key.trimmed().left(1);
        return !k.isEmpty() && typed == (upper ? k.toUpper() : k.toLower());
    };
    if (keyControl && sameKey(keyCorrect)) {
        result.action = HideQuestionKey::Action::Correct;
    } else if (keyControl && sameKey(keyIncorrect)) {
        result.action = HideQuestionKey::Action::Incorrect;
    } else {
        result.action = HideQuestionKey::Action::PlayLetter;
        // Both cases give the same entry: A is 65 - 56 = 9 and a is 97 - 88 = 9.
        result.soundEntry = keyAscii - (upper ? 56 : 88);
    }
    return result;
}
