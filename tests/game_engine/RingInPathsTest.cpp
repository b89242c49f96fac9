// Ring-ins on every input path: a press for a player the game does not have rings
// nobody in and leaves the question open for the others; a sound question is answered
// like a text or a picture question.
#include "tests/game_engine/ShowFixture.h"
#include "tests/game_engine/ShowInputs.h"

#include <QBuffer>

#include "game/hardware/StationScoreLines.h"
#include "game/shell/ShellRoutines.h"

using Controls::isVisibleFlag;

namespace {

class RingInPaths : public ShowTest, public ::testing::WithParamInterface<RingInPath> {
protected:
    void TearDown() override
    {
        // The port closes before the pseudo-terminal that plays its far end goes.
        if (frmMain* main = LoadedMainForm())
            main->MSComm1.close();
        ShowTest::TearDown();
    }

    // Trivia Mode C: every path rings in there.
    frmMain& startTriviaC(int players, const QString& set)
    {
        frmMain& main = load();
        select(main.optGameType[4]);
        select(main.optPlayers[players - 2]);
        loadSet(main, set);
        click(main.btnStart);
        mediaLog.clear();
        return main;
    }

    QString stationLine(int player) const
    {
        return GetRegistryValue(
            HKEY_CURRENT_USER, QString::fromLatin1(StationScoreLines::KeyPath), StationScoreLines::ValueName(player))
            .text;
    }

    // Trivia Mode C, three players, on the timers' virtual clock, the first question up.
    frmMain& startTriviaCOnTheClock(int autoContinueIndex)
    {
        clock();
        frmMain& main = load();
        select(main.optGameType[4]);
        select(main.optPlayers[1]);
        Vb::setListIndex(main.cboAutoContinue, autoContinueIndex);
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
        return main;
    }

    // Player 1 claims on question 5 of 10: "5 Questions Left!" follows the claim's flash.
    void claimBeforeTheQuestionsLeftNotice(frmMain& main)
    {
        main.mintQuestionIndex = 4;
        click(main.btnSelectPlayer[0]);
        click(main.btnQuestionCorrect);
        main.img00_Click();
        clock().advance(900);
        ASSERT_TRUE(main.QuestionsLeftNoticeShown());
    }

    // Nobody took the floor: no sound, nothing to judge, the station line unmarked.
    void expectNobodyRangIn(frmMain& main)
    {
        EXPECT_EQ(Module1.gintCurrentPlayer, 0);
        EXPECT_TRUE(eventSounds().isEmpty()) << eventSounds().join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(main.btnCorrect->isEnabled());
        EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
        EXPECT_NE(stationLine(2), StationScoreLines::Marker(2));
    }

    RingIns ringIns;
};

TEST_P(RingInPaths, PressForAPlayerNotInTheGameRingsNobodyIn)
{
    frmMain& main = startTriviaC(2, writeGameSet(10));
    ringIns.ringIn(main, GetParam(), 3);
    EXPECT_EQ(Module1.gintCurrentPlayer, 0);
    EXPECT_TRUE(eventSounds().isEmpty()) << eventSounds().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(main.btnCorrect->isEnabled()) << "nobody to judge";
    EXPECT_NE(main.lblStatusBar->Caption(), "Player 3 Selected!");
    EXPECT_NE(stationLine(3), StationScoreLines::Marker(3));
    EXPECT_TRUE(isVisibleFlag(main.picQuestion));
    EXPECT_TRUE(main.isEnabled());

    // The question stays open for the players who are in the game.
    ringIns.ringIn(main, GetParam(), 2);
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_FALSE(eventSounds().isEmpty());
    EXPECT_TRUE(main.btnCorrect->isEnabled());
}

TEST_P(RingInPaths, EveryKindOfQuestionCanBeAnswered)
{
    frmMain& main = startTriviaC(3, writeMixedSet());
    for (const char* kind : { "sound", "picture", "text" }) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(main.QuestionPanelShown());
        ringIns.ringIn(main, GetParam(), 3);
        EXPECT_EQ(Module1.gintCurrentPlayer, 3);
        EXPECT_TRUE(main.btnCorrect->isEnabled());
        click(main.btnSkipQuestion);
        if (main.tmrAutoContinue->Enabled())
            main.tmrAutoContinue->fire();
        mediaLog.clear();
    }
}

// Found by the randomized operator: buzzers armed by hand before End Game rang a player
// in under the winner text, with Correct and Incorrect up.
TEST_P(RingInPaths, PressUnderTheWinnerDisplayRingsNobodyIn)
{
    clock();
    frmMain& main = load();
    select(main.optGameType[0]);
    click(main.btnStart);
    main.img22_Click();
    clock().advance(5000);
    click(main.btnEnableAllDuzored);
    click(main.btnEndGame);
    mediaLog.clear();
    ASSERT_TRUE(isVisibleFlag(main.lblWinner));
    const int turn = Module1.gintCurrentPlayer;
    ringIns.ringIn(main, GetParam(), 3);
    EXPECT_EQ(Module1.gintCurrentPlayer, turn);
    EXPECT_TRUE(eventSounds().isEmpty()) << eventSounds().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(isVisibleFlag(main.btnQuestionCorrect));
}

// "5 Questions Left!" shows in the text panel, but it is no question: a press under it rings
// nobody in, even with the buzzers armed by hand; the next question is open to every buzzer.
TEST_P(RingInPaths, NoRingInUnderTheQuestionsLeftNotice)
{
    frmMain& main = startTriviaCOnTheClock(0);
    claimBeforeTheQuestionsLeftNotice(main);
    click(main.btnEnableAllDuzored);
    mediaLog.clear();
    ringIns.ringIn(main, GetParam(), 2);
    expectNobodyRangIn(main);
    EXPECT_EQ(main.lblQuestion->Caption(), "\r\n\r\n\r\n5 Questions Left!");

    clock().advance(3000);
    ASSERT_EQ(main.lblQuestion->Caption(), "Question 6");
    ringIns.ringIn(main, GetParam(), 2);
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(main.btnCorrect->isEnabled());
    EXPECT_TRUE(isVisibleFlag(main.btnQuestionCorrect));
}

// Trivia Mode C: player 1 answers wrong, which arms every buzzer again, and the operator
// skips the question. A press before the next question rings nobody in; the next question
// is open to every buzzer.
TEST_P(RingInPaths, NoRingInOnASkippedQuestion)
{
    frmMain& main = startTriviaCOnTheClock(3);
    type(&main, '1');
    click(main.btnQuestionIncorrect);
    ASSERT_TRUE(main.btnBuzzer[1]->isEnabled());
    click(main.btnSkipQuestion);
    mediaLog.clear();
    ringIns.ringIn(main, GetParam(), 2);
    expectNobodyRangIn(main);

    click(main.btnContinue);
    ASSERT_EQ(main.lblQuestion->Caption(), "Question 2");
    ringIns.ringIn(main, GetParam(), 2);
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(main.btnCorrect->isEnabled());
}

// Skip under "5 Questions Left!" takes the notice's panel away while its timer runs: still
// no question, so a press rings nobody in, neither then nor after the notice's end.
TEST_P(RingInPaths, NoRingInAfterASkipUnderTheQuestionsLeftNotice)
{
    frmMain& main = startTriviaCOnTheClock(3);
    claimBeforeTheQuestionsLeftNotice(main);
    click(main.btnEnableAllDuzored);
    click(main.btnSkipQuestion);
    mediaLog.clear();
    ringIns.ringIn(main, GetParam(), 2);
    expectNobodyRangIn(main);
    clock().advance(3000);
    ASSERT_FALSE(main.tmr5QuestionTimer->Enabled());
    ringIns.ringIn(main, GetParam(), 2);
    expectNobodyRangIn(main);

    click(main.btnContinue);
    ASSERT_EQ(main.lblQuestion->Caption(), "Question 6");
    ringIns.ringIn(main, GetParam(), 2);
    EXPECT_EQ(Module1.gintCurrentPlayer, 2);
    EXPECT_TRUE(main.btnCorrect->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Paths, RingInPaths, ::testing::ValuesIn(AllRingInPaths()),
    [](const ::testing::TestParamInfo<RingInPath>& info) { return std::string(PathName(info.param)); });

} // namespace
