// The operator's window as a real screen delivers to it: the names dialog opened with the
// event loop running (the focus arrives after the opener), its projector twin's boxes the
// first time, and the game's keys with the focus in each kind of control.
#include "tests/game_engine/ShowFixture.h"
#include "tests/game_engine/ShowInputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "game/dialogs/frmPlayerNames.h"
#include "game/presentation/frmFSPlayerNames.h"
#include "tests/common/ProcessUntil.h"

using Controls::isVisibleFlag;

namespace {

class NamesAndKeys : public ShowTest {
protected:
    frmMain& showMain()
    {
        frmMain& main = load();
        main.activateWindow();
        EXPECT_TRUE(processUntil([&main] { return main.isActiveWindow(); }));
        return main;
    }

    // A key typed on the keyboard: through the window system to the active window,
    // shortcuts first, then the control that has the focus.
    static void typeOnKeyboard(frmMain& main, Qt::Key key) { QTest::keyClick(main.windowHandle(), key); }
};

TEST_F(NamesAndKeys, NamesDialogKeepsTheOpenersCaptionOnceItHasTheFocus)
{
    frmMain& main = showMain();
    select(main.optPlayers[1]);
    main.lblPlayer1_DblClick(2);
    frmPlayerNames& dialog = PlayerNamesForm();
    ASSERT_TRUE(processUntil([&dialog] { return dialog.txtPlayerName[2]->hasFocus(); }));
    QTest::qWait(20);
    EXPECT_EQ(dialog.windowTitle(), "Enter Name for Player 3");
    EXPECT_EQ(dialog.lblPlayerNamePrompt->Caption(), "Enter Player 3 Name");
    EXPECT_EQ(dialog.txtPlayerName[2]->selectedText(), dialog.txtPlayerName[2]->text()) << "the got-focus ran";
    auto* twin = dynamic_cast<frmFSPlayerNames*>(FormRegistry::instance().loaded(frmFSPlayerNames::FormName));
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->lblPlayerNamePrompt->Caption(), "Enter Name For Player 3");

    // Moving on to another box names that box, as the box's own got-focus does.
    dialog.txtPlayerName[0]->setFocus();
    ASSERT_TRUE(processUntil([&dialog] { return dialog.txtPlayerName[0]->hasFocus(); }));
    EXPECT_EQ(dialog.windowTitle(), "Enter Name For Player 1");
    EXPECT_EQ(dialog.lblPlayerNamePrompt->Caption(), "Enter Name For Player 1");
    click(dialog.btnCancel);
}

TEST_F(NamesAndKeys, ProjectorTwinShowsTheNamesTheFirstTime)
{
    frmMain& main = load();
    select(main.optPlayers[1]);
    main.lblPlayer1[0]->setCaption(QStringLiteral("ADA"));
    select(main.optGameType[0]);
    click(main.btnStart);
    emit ProjectorForm().lblPlayer[1]->DblClick();
    frmPlayerNames& dialog = PlayerNamesForm();
    auto* twin = dynamic_cast<frmFSPlayerNames*>(FormRegistry::instance().loaded(frmFSPlayerNames::FormName));
    ASSERT_TRUE(twin && twin->isVisible());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(dialog.txtPlayerName[i]->text().isEmpty());
        EXPECT_EQ(twin->txtPlayerName[i]->text(), dialog.txtPlayerName[i]->text());
    }
    EXPECT_EQ(twin->txtPlayerName[0]->text(), "ADA");
    click(dialog.btnCancel);
}

// The game's keys reach the key preview whatever control of the main window has the
// focus: "1" rings player 1 in, "y" judges the answer correct.
class KeysWithTheFocusIn : public NamesAndKeys, public ::testing::WithParamInterface<FocusControl> {
protected:
    // Trivia Mode C with the first question up and the focus in the case's control.
    frmMain& startWithTheFocusInTheControl()
    {
        frmMain& main = showMain();
        Module1.gblnKeyControl = true;
        select(main.optGameType[4]);
        loadSet(main, writeGameSet(10));
        click(main.btnStart);
        QWidget* control = GetParam().get(main);
        control->setEnabled(true);
        control->show();
        control->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(processUntil([control] { return control->hasFocus(); }));
        return main;
    }
};

TEST_P(KeysWithTheFocusIn, ReachTheKeyPreview)
{
    frmMain& main = startWithTheFocusInTheControl();
    typeOnKeyboard(main, Qt::Key_1);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    typeOnKeyboard(main, Qt::Key_Y);
    EXPECT_TRUE(Module1.gblnSquareSelectable) << "judged correct";
}

// Just after another window closes, the desktop hands the keyboard back to the main
// window before Qt counts it active again: its focus control gets the keys, and the
// key preview must see them first all the same.
TEST_P(KeysWithTheFocusIn, ReachTheKeyPreviewBeforeTheWindowIsActiveAgain)
{
    frmMain& main = startWithTheFocusInTheControl();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(processUntil([&other] { return other.isActiveWindow(); }));
    typeOnKeyboard(main, Qt::Key_1);
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, KeysWithTheFocusIn, ::testing::ValuesIn(FocusControls()),
    [](const ::testing::TestParamInfo<FocusControl>& info) { return std::string(info.param.name); });

// The operator's way from the issue: options chosen with the keyboard, then Start.
TEST_F(NamesAndKeys, KeysReachThePreviewAfterOptionsChosenWithTheKeyboard)
{
    frmMain& main = showMain();
    Module1.gblnKeyControl = true;
    select(main.optGameType[3]);
    loadSet(main, writeGameSet(10));
    for (QComboBox* list : { main.cbxScore[0], main.cbxScore[1] }) {
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(processUntil([list] { return list->hasFocus(); }));
        typeOnKeyboard(main, Qt::Key_End);
        typeOnKeyboard(main, Qt::Key_Return);
    }
    main.chkAnimation->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(processUntil([&main] { return main.chkAnimation->hasFocus(); }));
    typeOnKeyboard(main, Qt::Key_Space);
    EXPECT_TRUE(main.chkAnimation->isChecked());
    main.btnStart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(processUntil([&main] { return main.btnStart->hasFocus(); }));
    typeOnKeyboard(main, Qt::Key_Space);
    ASSERT_TRUE(isVisibleFlag(main.picQuestion));

    typeOnKeyboard(main, Qt::Key_Y);
    EXPECT_TRUE(FormRegistry::instance().loaded(QStringLiteral("frmCorrectSWF"))) << "y judged correct";
}

} // namespace
