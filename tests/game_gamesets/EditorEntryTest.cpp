// Into the editor from the Edit button: the chooser, Current and New, and the reset
// each opening runs.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "game/gamesets/EditorEntry.h"
#include "game/gamesets/frmEditChoice.h"
#include "tests/game_gamesets/EditorWindowFixture.h"

// These tests put the game's state straight into Module1 and then open the editor as the Edit
// button does. Whether a set is loaded decides if the chooser comes first.
class EditorEntryTest : public EditorWindowTest {
protected:
    // Name, questions and count are set together, as a loaded set has all three. Just the path is
    // stored and no file is written here. Records after the given number are left as they are, and
    // the table takes at most 101.
    void loadGameSet(int questions)
    {
        Module1.gstrGameSetFile = setsFolder() + QStringLiteral("/Playing.txt");
        for (int i = 0; i < questions; ++i)
            Module1.gudtGameQuestions[i] = question(QStringLiteral("Game %1").arg(i + 1));
        Module1.gintGameQuestionCount = static_cast<std::int16_t>(questions);
    }
};

TEST_F(EditorEntryTest, WithASetLoadedEditAsksAndCurrentOpensACopyOfIt)
{
    loadGameSet(5);
    // Opening the editor disables the projector window too when this is set; otherwise that window
    // keeps its state.
    Module1.gblnProjectorActive = true;
    OpenQuestionEditor();
    // The cast gives null both for a form that is not loaded and for one of another type, and the
    // assertion then ends the test before the pointer is used.
    frmEditChoice* chooser = dynamic_cast<frmEditChoice*>(FormRegistry::instance().loaded(frmEditChoice::FormName));
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->lblPrompt->text(), QStringLiteral("Edit Current Set or Create New Set?"));
    // The editor must wait for the choice, since Current and New fill it differently.
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmEditor::FormName));
    EXPECT_FALSE(mainWindow->isEnabled());
    EXPECT_FALSE(projector->isEnabled());
    // Centred across the main window, 1000 twips below its top.
    EXPECT_EQ(chooser->x(),
        mainWindow->frameGeometry().left() + mainWindow->frameGeometry().width() / 2 - chooser->width() / 2);
    // At 15 twips to the pixel, 1000 twips are 66.67 pixels, rounded to 67.
    EXPECT_EQ(chooser->y(), mainWindow->frameGeometry().top() + 67);

    chooser->btnCurrent_Click();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(Module1.gblnEditCurrentSet);
    frmEditor* e = dynamic_cast<frmEditor*>(FormRegistry::instance().loaded(frmEditor::FormName));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // The editor counts its questions from 1, so question 1 shows record 0 of the table.
    EXPECT_EQ(e->mintCurrentQuestion, 1);
    EXPECT_EQ(e->txtEnterQuestion->text(), QStringLiteral("Game 1"));
    // The editor takes over the path of the loaded set along with the copy of its questions.
    EXPECT_EQ(e->mstrFileName, Module1.gstrGameSetFile);
    EXPECT_EQ(Module1.gintEditorQuestionCount, 5);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("5"));
    EXPECT_EQ(Module1.gudtEditorQuestions[4].questionText(), QStringLiteral("Game 5"));
    // A choice leaves the boards disabled until the editor's Exit.
    EXPECT_FALSE(mainWindow->isEnabled());
    EXPECT_FALSE(projector->isEnabled());

    // Editing the copy never touches the game's table until a Save.
    e->txtEnterQuestion->setText(QStringLiteral("Edited"));
    EXPECT_EQ(Module1.gudtGameQuestions[0].questionText(), QStringLiteral("Game 1"));
    // The answer has to be scripted before Exit, which asks while it runs. With No the edit is
    // dropped, and Exit then enables both boards again.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbNo);
    e->mnuFileExit_Click();
    EXPECT_TRUE(mainWindow->isEnabled());
    EXPECT_TRUE(projector->isEnabled());
}

TEST_F(EditorEntryTest, NewOpensAnEmptyEditorEvenAfterALargerSet)
{
    // Twelve questions go through the editor first, so that anything New fails to clear would show
    // up below.
    loadGameSet(12);
    OpenQuestionEditor();
    frmEditChoice::form()->btnCurrent_Click();
    frmEditor* e = frmEditor::form();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 12);
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbNo);
    e->mnuFileExit_Click();

    OpenQuestionEditor();
    frmEditChoice::form()->New_Click();
    EXPECT_FALSE(Module1.gblnEditCurrentSet);
    // The pointer from the first opening is used again: Exit puts the editor away but the same
    // form comes back.
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
    EXPECT_EQ(e->lblNumQuestions->text(), QStringLiteral("0"));
    EXPECT_TRUE(e->mstrFileName.isEmpty());
    // Opening has to reset this flag, as Exit leaves it set when changes were dropped.
    EXPECT_FALSE(e->mblnSetChanged);
    EXPECT_TRUE(e->txtEnterQuestion->text().isEmpty());
    EXPECT_TRUE(Module1.gudtEditorQuestions[0].questionText().isEmpty());
}

TEST_F(EditorEntryTest, WithoutALoadedSetTheEditorOpensAtOnceInTheLastMode)
{
    OpenQuestionEditor();
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmEditChoice::FormName));
    frmEditor* e = dynamic_cast<frmEditor*>(FormRegistry::instance().loaded(frmEditor::FormName));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
    EXPECT_FALSE(mainWindow->isEnabled());
    EXPECT_TRUE(projector->isEnabled()); // not in use: left as it was
    e->mnuFileExit_Click();

    // The last choice was Current: the (empty) game table is copied, count 0.
    Module1.gblnEditCurrentSet = true;
    OpenQuestionEditor();
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(Module1.gblnEditCurrentSet);
    EXPECT_EQ(Module1.gintEditorQuestionCount, 0);
}

TEST_F(EditorEntryTest, AFullLoadedSetIsCopiedWhole)
{
    // 101 questions fill the table to its last record, so index 100 shows whether the copy reaches
    // the very end.
    loadGameSet(101);
    OpenQuestionEditor();
    frmEditChoice::form()->btnCurrent_Click();
    EXPECT_EQ(Module1.gintEditorQuestionCount, 101);
    EXPECT_EQ(Module1.gudtEditorQuestions[100].questionText(), QStringLiteral("Game 101"));
}

TEST_F(EditorEntryTest, ClosingTheChooserEnablesTheBoardsAndOpensNothing)
{
    for (const bool projectorInUse : { true, false }) {
        SCOPED_TRACE(projectorInUse ? "projector in use" : "no projector");
        loadGameSet(3);
        Module1.gblnProjectorActive = projectorInUse;
        // Each pass starts with an enabled projector, so the check after opening shows what this
        // opening did to it.
        projector->setEnabled(true);
        OpenQuestionEditor();
        // The projector is disabled just in the pass where it is in use.
        EXPECT_EQ(projector->isEnabled(), !projectorInUse);
        frmEditChoice* chooser = frmEditChoice::form();
        // False means that the chooser does not object to being closed; the unload that follows is
        // what enables the boards.
        EXPECT_FALSE(chooser->Form_QueryUnload(0));
        FormRegistry::instance().unload(frmEditChoice::FormName);
        EXPECT_TRUE(mainWindow->isEnabled());
        EXPECT_TRUE(projector->isEnabled());
        EXPECT_FALSE(FormRegistry::instance().isLoaded(frmEditor::FormName));
    }
}

TEST_F(EditorEntryTest, ProgramExitUnloadsTheEditorWithoutKeepingItForUnsavedWork)
{
    frmEditor* e = openEditor();
    e->txtEnterQuestion->setText(QStringLiteral("Unsaved"));
    // Even the answer Cancel must not hold the editor back here: the unload has to succeed, or
    // unsaved text could stop the program from ending.
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbCancel);
    EXPECT_TRUE(FormRegistry::instance().unload(frmEditor::FormName));
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmEditor::FormName));
}

TEST_F(EditorEntryTest, ProgramExitAfterTheEditorsExitAsksNothing)
{
    frmEditor* e = openEditor();
    e->txtEnterQuestion->setText(QStringLiteral("Dropped"));
    boxes.expect(QStringLiteral("Would you like to save the changes you made?"), vbNo);
    e->mnuFileExit_Click();
    // The changed flag is still set at this point, so it cannot by itself decide whether to ask;
    // after an Exit the unload has to stay silent.
    EXPECT_TRUE(e->mblnSetChanged); // kept until the next opening
    EXPECT_TRUE(FormRegistry::instance().unload(frmEditor::FormName));
    // The one entry is the question asked by Exit, so the unload has added none.
    EXPECT_EQ(boxes.log().size(), 1);
}
