/*
 * Pins down the global state Module1: the table sizes and starting values, the return to them
 * through ResetModuleState, and the numbers behind the interface types. Module1 is shared by all
 * tests in the process, so the first test resets it before looking.
 */
#include <gtest/gtest.h>

#include "game/shell/ModuleState.h"

TEST(ModuleState, StartsEmptyWithTheTablesAtTheirBounds)
{
    ResetModuleState();
    // The sizes count index 0, so 101 entries end at index 100, which is read further down.
    EXPECT_EQ(Module1.gudtGameQuestions.size(), 101u);
    EXPECT_EQ(Module1.gintBoard.size(), 7u);
    EXPECT_EQ(Module1.gintBoard[6].size(), 7u);
    EXPECT_EQ(Module1.gintRouting.size(), 22u);
    EXPECT_EQ(Module1.gstrSoundEffects.size(), 5u);
    EXPECT_EQ(Module1.gstrSoundEffects[4].size(), 36u);
    EXPECT_EQ(Module1.gudtScreenText.size(), 4u);
    EXPECT_EQ(Module1.gudtOptionalHeaders.size(), 6u);
    EXPECT_EQ(Module1.gintSerialComm, 0);
    EXPECT_TRUE(Module1.gstrGameSetFile.isEmpty());
    EXPECT_TRUE(Module1.gudtGameQuestions[100].questionText().isEmpty());
    EXPECT_TRUE(Module1.gobjFlipSquare.isNull());
    // The one starting value checked here that is neither zero nor empty.
    EXPECT_EQ(Module1.gintMissingMediaIndex, 1);
}

TEST(ModuleState, ResetDropsEveryChange)
{
    // Lives until the end of the test, so the pointer found null below was cleared by the reset
    // and not by the widget's destruction.
    QWidget square;
    Module1.gintBoard[4][5] = 3;
    Module1.gstrSoundEffects[2][9] = QStringLiteral("/x/a.wav");
    Module1.gudtGameQuestions[7].setQuestion(QStringLiteral("Why?"));
    Module1.gblnProjectorActive = true;
    Module1.glngSecondaryLeft = 15360;
    Module1.gintUndoPoints = 70000;
    Module1.gobjFlipSquare = &square;
    Module1.gintSerialComm = RFTransceiver;
    Module1.gudtScreenText[2].ForeColor = 16777215;

    ResetModuleState();

    EXPECT_EQ(Module1.gintBoard[4][5], 0);
    EXPECT_TRUE(Module1.gstrSoundEffects[2][9].isEmpty());
    EXPECT_TRUE(Module1.gudtGameQuestions[7].questionText().isEmpty());
    EXPECT_FALSE(Module1.gblnProjectorActive);
    EXPECT_EQ(Module1.glngSecondaryLeft, 0);
    EXPECT_EQ(Module1.gintUndoPoints, 0);
    EXPECT_TRUE(Module1.gobjFlipSquare.isNull());
    EXPECT_EQ(Module1.gintSerialComm, 0);
    EXPECT_EQ(Module1.gudtScreenText[2].ForeColor, 0.0);
}

// The numbers have gaps, such as 10 to 99, and are compared one by one, so an enumerator slipped
// in that shifts the ones after it fails here.
TEST(ModuleState, InterfaceTypesKeepTheirStoredNumbers)
{
    EXPECT_EQ(Serial232, 0);
    EXPECT_EQ(ExternalController, 1);
    EXPECT_EQ(Serial485, 2);
    EXPECT_EQ(DotMatrixDisplays, 3);
    EXPECT_EQ(LCDDisplays, 4);
    EXPECT_EQ(Brumwick110, 8);
    EXPECT_EQ(PelloryQLMB, 9);
    EXPECT_EQ(RFTransceiver, 10);
    EXPECT_EQ(NoSystem, 99);
}
