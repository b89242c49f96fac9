#pragma once
// The course of a show between the operator's steps: where the question cursor may go,
// when the questions-left notice shows, what follows the flash of a claimed square and
// the end of the bonus display, and which arrows blink.
#include <cstdint>

bool IsTriviaMode(int gameType);
bool IsChallengeMode(int gameType);

// The question table holds records 0..100. Continue and auto-continue move on only while
// a loaded question follows the one shown.
bool HasNextQuestion(int questionIndex, int loadedCount);

// "5 Questions Left!" shows when five questions remain after the one just played.
bool QuestionsLeftNoticeDue(int loadedCount, int questionIndex);

// gintAutoContinue 3..5 seconds; 6 "User Advances" leaves it to Continue.
bool AutoContinueRuns(int autoContinue);
int AutoContinueIntervalMs(int autoContinue);

// The step after the sixth flash tick of a claim below the bonus threshold, or at once
// for a claim at or above it (showBonus), as plain decisions for the window to carry out.
struct AfterFlashPlan {
    bool showBonus = false;
    bool stopMusic = false;
    bool disableContinue = false;
    bool enableContinue = false;
    bool startAutoContinue = false;
    bool enableUndoResetEndGame = false;
    bool reopenBoard = false;
    bool questionsLeftNotice = false;
    bool runGameOver = false;
};

constexpr std::int32_t BonusDisplayPoints = 300;

// gameOverNow: the end of the flash finds the game over; gameOverShown: the winner
// display is already up (a claim ended the game), so nothing reopens the game.
AfterFlashPlan PlanAfterFlash(int gameType, int autoContinue, std::int32_t claimPoints, bool gameOverNow,
    bool gameOverShown, bool hasNextQuestion);

struct AfterBonusPlan {
    bool enableUndo = false;
    bool enableContinue = false;
    bool enableNextPlayer = false;
    bool startAutoContinue = false;
    bool questionsLeftNotice = false;
    bool reopenBoard = false;
    bool runGameOver = false;
};

AfterBonusPlan PlanAfterBonus(int gameType, int autoContinue, bool gameEnds, bool gameOverShown, bool hasNextQuestion);

// One tick of the blinking arrows: which pair blinks and which is hidden.
struct ArrowsState {
    bool listVisible = false;
    bool startVisible = false;
};
ArrowsState ArrowsTick(int gameType, bool gameSetLoaded, ArrowsState now);
