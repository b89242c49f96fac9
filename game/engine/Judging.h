#pragma once
// Judging the answer of the player who holds the turn or the floor. A correct answer lets
// the board take one claim; an incorrect one may cost 100 points and passes the turn, or
// in Trivia Mode C clears the floor and arms every buzzer again on the same question.
void ProcessCorrectAnswer();
void ProcessIncorrectAnswer();
