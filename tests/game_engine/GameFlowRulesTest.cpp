// The course of a show between the operator's steps.
#include "game/engine/GameFlowRules.h"
#include "game/engine/JudgingRules.h"
#include "game/engine/ShowQuestionRules.h"

#include <gtest/gtest.h>

namespace {
// Checks the pure rules that decide what the operator may do between steps: whether another
// question is left, what reopens or restarts after the flash or the bonus display, how a
// question's text is classed, and what a judging key does. Each test hands plain values to a rule
// and compares the returned plan, state or number, so no window or question set is needed. No
// state passes between tests; the arrows test alone feeds a result back in.
TEST(GameFlow, QuestionCursorNeverPassesTheLastLoadedQuestion)
{
    EXPECT_TRUE(HasNextQuestion(0, 2));
    // The index is zero-based: with 2 loaded, index 1 is the last, and with none loaded even index
    // 0 has no successor.
    EXPECT_FALSE(HasNextQuestion(1, 2));
    EXPECT_FALSE(HasNextQuestion(0, 0));
    EXPECT_TRUE(HasNextQuestion(99, 101));
    EXPECT_FALSE(HasNextQuestion(100, 101));
}

TEST(GameFlow, QuestionsLeftNotice)
{
    // At index 4 of 10, five questions are played and five remain; one step either side gives 6 or
    // 4 and no notice.
    EXPECT_TRUE(QuestionsLeftNoticeDue(10, 4));
    EXPECT_FALSE(QuestionsLeftNoticeDue(10, 3));
    EXPECT_FALSE(QuestionsLeftNoticeDue(10, 5));
    for (int index = 0; index < 6; ++index)
        EXPECT_FALSE(QuestionsLeftNoticeDue(5, index)) << "a set of five never shows it";
}

TEST(GameFlow, AfterTheFlash)
{
    // Challenge Mode A, 250 points: board open again, buttons back, no bonus.
    AfterFlashPlan p = PlanAfterFlash(1, 3, 250, false, false, false);
    // 250 points stay under the 300 that would bring the bonus display up and hold the buttons
    // back.
    EXPECT_FALSE(p.showBonus);
    EXPECT_TRUE(p.enableUndoResetEndGame);
    EXPECT_TRUE(p.reopenBoard);
    EXPECT_FALSE(p.startAutoContinue);
    EXPECT_FALSE(p.questionsLeftNotice);

    // Trivia Mode B, auto-continue 5 s.
    p = PlanAfterFlash(4, 5, 200, false, false, true);
    EXPECT_TRUE(p.startAutoContinue);
    // Continue is disabled while the auto-continue is due, so the question cannot be advanced
    // twice.
    EXPECT_TRUE(p.disableContinue);
    EXPECT_TRUE(p.questionsLeftNotice);
    EXPECT_FALSE(p.reopenBoard);

    // "User Advances".
    p = PlanAfterFlash(4, 6, 200, false, false, true);
    EXPECT_TRUE(p.enableContinue);
    EXPECT_FALSE(p.startAutoContinue);

    // The last loaded question played: Continue stays disabled, nothing auto-continues.
    p = PlanAfterFlash(3, 3, 50, false, false, false);
    // Of the three flags only the last differs from the auto-continue case above, and it turns
    // both ways of moving on off.
    EXPECT_TRUE(p.disableContinue);
    EXPECT_FALSE(p.enableContinue);
    EXPECT_FALSE(p.startAutoContinue);

    // 300 points or more: the bonus display instead.
    p = PlanAfterFlash(3, 4, 300, false, false, true);
    // Exactly 300 already counts as a big claim.
    EXPECT_TRUE(p.showBonus);
    EXPECT_FALSE(p.enableUndoResetEndGame);

    // The winner display is up: nothing reopens the game, whatever the points; the bonus
    // picture of a big claim still shows.
    for (int type = 1; type <= 5; ++type) {
        // The two values lie on either side of the 300-point limit, so each game type is tried
        // with and without the bonus.
        for (int points : { 50, 400 }) {
            p = PlanAfterFlash(type, 3, points, false, true, true);
            EXPECT_EQ(p.showBonus, points >= 300);
            EXPECT_FALSE(p.reopenBoard);
            EXPECT_FALSE(p.enableUndoResetEndGame);
            EXPECT_FALSE(p.startAutoContinue);
            EXPECT_FALSE(p.enableContinue);
            EXPECT_FALSE(p.runGameOver);
            EXPECT_TRUE(p.stopMusic);
        }
    }
}

TEST(GameFlow, AfterTheBonusDisplay)
{
    AfterBonusPlan p = PlanAfterBonus(3, 4, false, false, true);
    EXPECT_TRUE(p.enableUndo);
    // Unlike the plan after the flash, this one enables Continue and starts the auto-continue
    // together.
    EXPECT_TRUE(p.enableContinue);
    EXPECT_TRUE(p.enableNextPlayer);
    EXPECT_TRUE(p.startAutoContinue);
    EXPECT_TRUE(p.questionsLeftNotice);

    p = PlanAfterBonus(1, 4, false, false, false);
    EXPECT_TRUE(p.reopenBoard);
    EXPECT_FALSE(p.enableContinue);

    p = PlanAfterBonus(3, 4, false, true, true);
    EXPECT_FALSE(p.enableUndo);
    EXPECT_FALSE(p.startAutoContinue);
    EXPECT_FALSE(p.reopenBoard);
}

TEST(GameFlow, ArrowsBlink)
{
    // Each tick takes the state the last one returned: the list arrow goes on, then off, and once
    // the flag turns true the start arrow takes over.
    ArrowsState s;
    s = ArrowsTick(3, false, s);
    EXPECT_TRUE(s.listVisible);
    EXPECT_FALSE(s.startVisible);
    s = ArrowsTick(3, false, s);
    EXPECT_FALSE(s.listVisible);
    s = ArrowsTick(3, true, s);
    EXPECT_TRUE(s.startVisible);
    EXPECT_FALSE(s.listVisible);
    // Game type 1 puts out both arrows in one tick, even when both were lit.
    s = ArrowsTick(1, false, { true, true });
    EXPECT_FALSE(s.listVisible);
    EXPECT_FALSE(s.startVisible);
}

TEST(ShowQuestion, KindBySuffix)
{
    // The suffix is matched with its dot and in either case, so "jpg" alone and "cat.jpeg" are
    // both text.
    const struct {
        const char* text;
        QuestionKind kind;
    } cases[] = {
        { "C:\\Sets\\cat.jpg", QuestionKind::Picture },
        { "C:\\Sets\\CAT.JPG", QuestionKind::Picture },
        { "dog.bmp", QuestionKind::Picture },
        { "song.Mp3", QuestionKind::Sound },
        { "a.wav", QuestionKind::Sound },
        { "a.wma", QuestionKind::Sound },
        { "cat.jpeg", QuestionKind::Text },
        { "Who wrote Hamlet?", QuestionKind::Text },
        { "jpg", QuestionKind::Text },
        { "", QuestionKind::Text },
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestionKindOf(QString::fromLatin1(c.text)), c.kind) << c.text;
}

TEST(ShowQuestion, FontColourAndName)
{
    EXPECT_EQ(QuestionFontColour(QStringLiteral("255")), 255);
    EXPECT_EQ(QuestionFontColour(QStringLiteral("16777215")), 16777215);
    EXPECT_EQ(QuestionFontColour(QString()), 16777215);
    EXPECT_EQ(QuestionFontColour(QStringLiteral(" ")), 16777215);
    EXPECT_EQ(QuestionFontColour(QStringLiteral("red")), 16777215);
    // Too big for a 32-bit integer, this falls back to 16777215 like blank or non-numeric text,
    // rather than wrapping to another colour.
    EXPECT_EQ(QuestionFontColour(QStringLiteral("99999999999")), 16777215);
    EXPECT_TRUE(QuestionNamesFont(QStringLiteral("Arial")));
    // A single space counts as no font named, the same as an empty string.
    EXPECT_FALSE(QuestionNamesFont(QStringLiteral(" ")));
    EXPECT_FALSE(QuestionNamesFont(QString()));
}

TEST(Judging, PenaltyIsAlways100)
{
    EXPECT_EQ(ScoreAfterPenalty(50), -50);
    EXPECT_EQ(ScoreAfterPenalty(200), 100);
    // The score has no floor: 100 comes off however far below zero it already is.
    EXPECT_EQ(ScoreAfterPenalty(-999999), -1000099);
}

TEST(Judging, HiddenQuestionKeys)
{
    using A = HideQuestionKey::Action;
    // Sound entries run on from A at 9, so B is 10, Y is 33 and z is 34. Without keyboard control
    // Y loses its judging role and plays as a letter.
    const struct {
        int key;
        bool keyControl;
        A action;
        int entry;
    } cases[] = {
        { 'y', true, A::Correct, 0 },
        { 'Y', true, A::Correct, 0 },
        { 'n', true, A::Incorrect, 0 },
        { 'B', true, A::PlayLetter, 10 },
        { 'b', true, A::PlayLetter, 10 },
        { '1', true, A::Nothing, 0 },
        { 'Y', false, A::PlayLetter, 33 },
        { 'z', false, A::PlayLetter, 34 },
        { 13, true, A::Nothing, 0 },
    };
    for (const auto& c : cases) {
        const HideQuestionKey k = HideQuestionKeyAction(c.key, c.keyControl, QStringLiteral("Y"), QStringLiteral("N"));
        EXPECT_EQ(k.action, c.action) << c.key;
        EXPECT_EQ(k.soundEntry, c.entry) << c.key;
    }
    // The Correct key is tested first.
    EXPECT_EQ(HideQuestionKeyAction('q', true, QStringLiteral("q"), QStringLiteral("Q")).action, A::Correct);
}
} // namespace
