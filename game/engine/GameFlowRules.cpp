/*
 * Decides what follows each stage of a claim without touching a window or any shared state: the
 * facts come in as arguments and a plan of flags goes out, each false unless set. PlanAfterFlash
 * comes first; when it asks for the bonus display, PlanAfterBonus supplies the steps that were
 * held back.
 */
#include "game/engine/GameFlowRules.h"

bool IsTriviaMode(int gameType)
{
    return gameType >= 3 && gameType <= 5;
}

bool IsChallengeMode(int gameType)
{
    return gameType == 1 || gameType == 2;
}

bool HasNextQuestion(int questionIndex, int loadedCount)
{
    // The index counts from 0. With 10 questions loaded, index 8 may move on to 9, but index 9 may
    // not; index 100 is the last one reachable.
    return questionIndex + 1 < loadedCount && questionIndex + 1 <= 100;
}

bool QuestionsLeftNoticeDue(int loadedCount, int questionIndex)
{
    // With 20 loaded, index 14 is the 15th question: 20 - 14 is 6, and five remain.
    return loadedCount - questionIndex == 6;
}

bool AutoContinueRuns(int autoContinue)
{
    return autoContinue != 6;
}

int AutoContinueIntervalMs(int autoContinue)
{
    return autoContinue * 1000;
}

AfterFlashPlan PlanAfterFlash(int gameType, int autoContinue, std::int32_t claimPoints, bool gameOverNow,
    bool gameOverShown, bool hasNextQuestion)
{
    AfterFlashPlan plan;
    const bool over = gameOverNow || gameOverShown;
    plan.stopMusic = over;
    if (gameOverShown) {
        // The winner display is up: the bonus picture may still celebrate the claim,
        // but nothing may reopen the game under it.
        plan.disableContinue = IsTriviaMode(gameType);
        plan.showBonus = claimPoints >= BonusDisplayPoints;
        return plan;
    }
    // Exactly 300 already counts. Returning here leaves runGameOver false even if the game is
    // over; PlanAfterBonus takes that up through gameEnds.
    if (claimPoints >= BonusDisplayPoints) {
        plan.showBonus = true;
        return plan;
    }
    if (IsTriviaMode(gameType)) {
        if (over || !hasNextQuestion)
            plan.disableContinue = true;
        else if (!AutoContinueRuns(autoContinue))
            plan.enableContinue = true;
        else {
            plan.startAutoContinue = true;
            plan.disableContinue = true;
        }
    }
    plan.enableUndoResetEndGame = true;
    plan.reopenBoard = IsChallengeMode(gameType);
    plan.questionsLeftNotice = IsTriviaMode(gameType) && !over;
    plan.runGameOver = over;
    return plan;
}

AfterBonusPlan PlanAfterBonus(int gameType, int autoContinue, bool gameEnds, bool gameOverShown, bool hasNextQuestion)
{
    AfterBonusPlan plan;
    if (gameOverShown)
        return plan;
    plan.enableUndo = true;
    plan.enableContinue = IsTriviaMode(gameType) && hasNextQuestion;
    plan.enableNextPlayer = true;
    if (gameEnds) {
        plan.runGameOver = true;
        return plan;
    }
    if (IsTriviaMode(gameType)) {
        plan.startAutoContinue = AutoContinueRuns(autoContinue) && hasNextQuestion;
        plan.questionsLeftNotice = true;
    } else {
        plan.reopenBoard = true;
    }
    return plan;
}

ArrowsState ArrowsTick(int gameType, bool gameSetLoaded, ArrowsState now)
{
    // Both pairs start hidden, so only the chosen one can blink.
    ArrowsState next;
    if (IsTriviaMode(gameType) && !gameSetLoaded)
        next.listVisible = !now.listVisible;
    else
        next.startVisible = !now.startVisible;
    return next;
}
