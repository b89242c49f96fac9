#pragma once
// The plain rules of judging an answer: the incorrect-answer penalty and the keys of the
// hidden-question window.
#include <QString>
#include <cstdint>

constexpr std::int32_t IncorrectPenaltyPoints = 100;

// The score after the penalty of an incorrect answer (always 100 points, 32-bit).
std::int32_t ScoreAfterPenalty(std::int32_t score);

// What a key typed on the hidden-question window does. Letters only: the Correct key is
// tested first, then the Incorrect key (both only with keyboard control on, compared in
// the letter's own case); any other letter plays its entry of the sound set (9 for A up
// to 34 for Z); every other key does nothing.
struct HideQuestionKey {
    enum class Action { Nothing, Correct, Incorrect, PlayLetter };
    Action action = Action::Nothing;
    int soundEntry = 0;
};
HideQuestionKey HideQuestionKeyAction(
    int keyAscii, bool keyControl, const QString& keyCorrect, const QString& keyIncorrect);
