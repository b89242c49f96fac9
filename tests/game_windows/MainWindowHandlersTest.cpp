// The operator's window after its load: score buttons and lists, Clear All Scores, the
// game options, the menus, the names entry, and the projector board's hand-offs.
#include "tests/game_windows/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/frmGameTypeHelp.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmHelpAbout.h"
#include "game/shell/frmProjectorHelp.h"
#include "platform/core/KeyStore.h"
#include "platform/core/Twips.h"
#include "platform/ui/ClickFromCode.h"

using Controls::isEnabledFlag;
using Controls::isVisibleFlag;

namespace {

// Tests here act on the real controls, through clicks, menu actions and list or option changes,
// and then compare the main window, the projector board and the module state.
class Handlers : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterGameForms();
    }
    // The projector values must be set before the window loads, so that the load already finds a
    // projector. Positions are in twips, 15 to a pixel, which makes 15360 the pixel column 1024.
    frmMain& withProjector()
    {
        Module1.gblnProjectorActive = true;
        Module1.glngSecondaryLeft = 15360;
        return loadMainWindow();
    }
};

// A step that would pass 999999 in either direction is refused as a whole and not cut down to the
// limit. Adding 10 to 999995 changes nothing, while 999989 goes to 999999; downwards -999990 stays
// and -999989 goes to -999999.
TEST_F(Handlers, ScoreButtonsStopAtTheirLimitsAndCopyOnlyWhatChanged)
{
    frmMain& main = withProjector();
    frmFSMain& fs = ProjectorForm();
    main.lblP1Score->setCaption("999995");
    // Marker texts that no score could produce. If they survive, the refused step did not write to
    // the copies either.
    main.lblPlayer1Score->setCaption("untouched");
    fs.Label11[0]->setCaption("untouched");
    main.btnScore1Up[4]->click(); // + 10
    EXPECT_EQ(main.lblP1Score->Caption(), "999995");
    EXPECT_EQ(main.lblPlayer1Score->Caption(), "untouched");
    EXPECT_EQ(fs.Label11[0]->Caption(), "untouched");

    main.lblP1Score->setCaption("999989");
    main.btnScore1Up[4]->click();
    EXPECT_EQ(main.lblP1Score->Caption(), "999999");
    EXPECT_EQ(main.lblPlayer1Score->Caption(), "999999");
    EXPECT_EQ(fs.Label11[0]->Caption(), "999999");
    // Button 5 steps by 1, and even that is refused when the score is already at the limit.
    main.btnScore1Up[5]->click();
    EXPECT_EQ(main.lblP1Score->Caption(), "999999");

    main.lblP2Score->setCaption("-999990");
    main.btnScore2Dn[4]->click();
    EXPECT_EQ(main.lblP2Score->Caption(), "-999990");
    main.lblP2Score->setCaption("-999989");
    main.btnScore2Dn[4]->click();
    EXPECT_EQ(main.lblP2Score->Caption(), "-999999");
    EXPECT_EQ(fs.Label11[1]->Caption(), "-999999");

    // A caption that is not a number counts as 0, so one step down gives -1.
    main.lblP3Score->setCaption("PLAYER");
    main.btnScore3Dn[5]->click();
    EXPECT_EQ(main.lblP3Score->Caption(), "-1");
    // Button 0 steps by 100000, so -1 becomes 99999.
    main.btnScore3Up[0]->click();
    EXPECT_EQ(main.lblPlayer3Score->Caption(), "99999");
}

// What is stored is the position in the list, not the points shown there. Each list has its own
// setting, so changing the bonus must leave the scoring entry at 7.
TEST_F(Handlers, ChoosingAValueListEntryStoresItsIndexAtOnce)
{
    frmMain& main = loadMainWindow();
    Vb::setListIndex(main.cbxScore[0], 7);
    EXPECT_EQ(SettingsStore::storedText("Scoring"), "7");
    Vb::setListIndex(main.cbxScore[1], 0);
    EXPECT_EQ(SettingsStore::storedText("Bonus"), "0");
    EXPECT_EQ(SettingsStore::storedText("Scoring"), "7");
}

// First leaves traces of a game in every place the command has to reset: the score with its two
// copies, a claimed square on both boards, and player 2 as the one to move.
TEST_F(Handlers, ClearAllScoresEmptiesBoardAndScoresAndMarksPlayerOne)
{
    frmMain& main = withProjector();
    frmFSMain& fs = ProjectorForm();
    main.lblP2Score->setCaption("300");
    main.lblPlayer2Score->setCaption("300");
    fs.Label11[1]->setCaption("300");
    // The board array and the pictures are separate records of one claim, so the test fills both
    // and later checks that both were emptied.
    Module1.gintBoard[1][1] = 2;
    main.img(1, 1)->setPicture(main.imgOa->Picture());
    fs.img(1, 1)->setPicture(main.imgOa->Picture());
    Module1.gintCurrentPlayer = 2;
    Module1.gintPlayerLight2 = 51;

    main.fileClearAllScores->trigger();

    // Players count from 1, but the projector's score labels are an array from 0, hence p - 1.
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(main.scoreLabel(p)->Caption(), "0");
        EXPECT_EQ(main.secondScoreLabel(p)->Caption(), "0");
        EXPECT_EQ(fs.Label11[p - 1]->Caption(), "0");
    }
    EXPECT_EQ(Module1.gintBoard[1][1], 0);
    EXPECT_TRUE(main.img(1, 1)->samePicture(main.imgBkgnd->Picture()));
    EXPECT_TRUE(fs.img(1, 1)->samePicture(main.imgBkgnd->Picture()));
    // The colour 255 marks the player whose turn it is and 65535 the other two. The command label
    // has to take the same colour on both windows.
    EXPECT_EQ(main.lblP1Score->BackColor(), 255);
    EXPECT_EQ(main.lblP2Score->BackColor(), 65535);
    EXPECT_EQ(main.lblP3Score->BackColor(), 65535);
    EXPECT_EQ(main.lblHoskCommand->BackColor(), 255);
    EXPECT_EQ(fs.lblHoskCommand->BackColor(), 255);
    // The entry picture follows the turn. The square claimed above for player 2 carried imgOa, so
    // imgXa here belongs to player 1.
    EXPECT_TRUE(main.imgHoskEntry->samePicture(main.imgXa->Picture()));
    EXPECT_TRUE(fs.imgHoskEntry->samePicture(main.imgXa->Picture()));
    EXPECT_EQ(Module1.gintCurrentPlayer, 1);
    // The value 51 moves from player 2 to player 1 along with the turn, and the other two get 48.
    EXPECT_EQ(Module1.gintPlayerLight1, 51);
    EXPECT_EQ(Module1.gintPlayerLight2, 48);
    EXPECT_EQ(Module1.gintPlayerLight3, 48);
}

// An undo or last square kept from the old grid could point at a square the new one lacks, so a
// grid change has to drop them together with the claims and the winner label.
TEST_F(Handlers, AGridChangeLaysOutBothBoardsAfreshAndForgetsTheUndo)
{
    frmMain& main = withProjector();
    frmFSMain& fs = ProjectorForm();
    Module1.gintUndoPlayer = 2;
    Module1.gintUndoPoints = 50;
    main.mstrLastSquare = "12";
    Module1.gintBoard[2][2] = 1;
    main.lblWinner->show();

    // Option 0 is the 3x3 grid; the option index is not the grid size.
    Vb::setOptionValue(main.optGridControl[0], true);

    EXPECT_EQ(Module1.gintGridSize, 3);
    EXPECT_EQ(main.mintBoardRows, 3);
    EXPECT_EQ(Module1.gintUndoPoints, 0);
    EXPECT_EQ(Module1.gintUndoPlayer, 0);
    EXPECT_TRUE(main.mstrLastSquare.isEmpty());
    EXPECT_EQ(Module1.gintBoard[2][2], 0);
    EXPECT_FALSE(isVisibleFlag(main.lblWinner));
    EXPECT_FALSE(isVisibleFlag(main.imgD));
    // Rows and columns count from 0, so on a 3x3 board (2, 2) is the last square in use and (3, 3)
    // has to be hidden.
    EXPECT_FALSE(isVisibleFlag(main.img(3, 3)));
    EXPECT_TRUE(isVisibleFlag(main.img(2, 2)));
    EXPECT_EQ(main.imgHoskEntry->Left(), 800);
    EXPECT_EQ(main.imgHoskEntry->Width(), 1410);
    EXPECT_EQ(main.img(2, 2)->Left(), 5570);
    EXPECT_EQ(main.img(2, 2)->Top(), 7955);
    // The projector board has its own measures, so its places differ from those in the main window
    // for the same grid.
    EXPECT_EQ(fs.imgHeads[0]->Left(), 4860);
    EXPECT_EQ(fs.img(2, 2)->Top(), 7650);
    EXPECT_FALSE(isVisibleFlag(fs.img(3, 3)));

    // The same size twice: the same places.
    Vb::setOptionValue(main.optGridControl[0], true);
    EXPECT_EQ(main.img(2, 2)->Left(), 5570);
}

// The layout function answers false when the squares cannot be placed with the given measures, and
// it must decide that before moving anything.
TEST_F(Handlers, AnImpossibleProjectorLayoutLeavesTheBoardAsItWas)
{
    withProjector();
    frmFSMain& fs = ProjectorForm();
    const double left = fs.img(1, 1)->Left();
    EXPECT_FALSE(fs.MakeFSGameBoard(6000, 100, 3));
    EXPECT_EQ(fs.img(1, 1)->Left(), left);
}

// With no game running the new type takes effect at once. Option i stands for type i + 1, so
// options 0, 3 and 4 select types 1, 4 and 5.
TEST_F(Handlers, GameTypeWithoutAGameSetsTypeStartListLabelsAndArrows)
{
    frmMain& main = loadMainWindow();
    // Switched off first, so that finding it on afterwards proves that the option's handler
    // started it.
    main.tmrArrowsTimer->setEnabled(false);
    Vb::setOptionValue(main.optGameType[0], true);
    EXPECT_EQ(Module1.gintGameType, 1);
    EXPECT_TRUE(isEnabledFlag(main.btnStart));
    EXPECT_FALSE(isEnabledFlag(main.cboList));
    EXPECT_FALSE(isVisibleFlag(main.lblSelectPlayer));
    EXPECT_TRUE(isVisibleFlag(main.btnNextPlayer));
    EXPECT_TRUE(main.tmrArrowsTimer->Enabled());

    Vb::setOptionValue(main.optGameType[3], true);
    EXPECT_EQ(Module1.gintGameType, 4);
    // The list is off for challenge type 1 and on for trivia type 4.
    EXPECT_TRUE(isEnabledFlag(main.cboList));
    Vb::setOptionValue(main.optGameType[4], true);
    // Type 5 lets players ring in, so there is no next player to move to and the prompt to select
    // one takes the button's place.
    EXPECT_TRUE(isVisibleFlag(main.lblSelectPlayer));
    EXPECT_FALSE(isVisibleFlag(main.btnNextPlayer));
}

// During a game the choice only opens a question over the disabled main window. The type stays at
// 5, as the load left it, until that question is answered.
TEST_F(Handlers, AnotherGameTypeDuringAGameAsksFirst)
{
    frmMain& main = loadMainWindow();
    Module1.gblnGameInProgress = true;
    Vb::setOptionValue(main.optGameType[1], true);
    EXPECT_EQ(Module1.gintGameType, 5) << "the type waits for the answer";
    // The next line uses the loaded form, so the test stops here if it was not opened.
    ASSERT_TRUE(FormRegistry::instance().isLoaded("frmGameInProgress"));
    EXPECT_TRUE(FormRegistry::instance().loaded("frmGameInProgress")->isVisible());
    EXPECT_FALSE(isEnabledFlag(&main));
}

// Lists give an index that has to be turned into its value: entry 2 of the auto-continue list is 5
// seconds and entry 4 of the timed-response list is 10.
TEST_F(Handlers, OptionListsAndBoxesSetTheirValues)
{
    frmMain& main = withProjector();
    Vb::setListIndex(main.cboAutoContinue, 2);
    EXPECT_EQ(Module1.gintAutoContinue, 5);
    // The index still changes in a disabled list, so the handler itself has to check the enabled
    // state before it stores a value.
    main.cboAutoContinue->setEnabled(false);
    Vb::setListIndex(main.cboAutoContinue, 3);
    EXPECT_EQ(Module1.gintAutoContinue, 5) << "a disabled list changes nothing";
    Vb::setListIndex(main.cboTimedResponse, 4);
    EXPECT_EQ(Module1.gintTimedResponse, 10);
    Vb::setOptionValue(main.optGameEnds[0], true);
    EXPECT_TRUE(Module1.gblnGameEnds);
    Vb::setCheckValue(main.chkIncorrectPenalty, Vb::vbChecked);
    EXPECT_TRUE(Module1.gblnIncorrectPenalty);
    Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
    EXPECT_TRUE(Module1.gblnHideQuestion);
    Vb::setCheckValue(main.chkAnimation, Vb::vbChecked);
    EXPECT_TRUE(Module1.gblnAnimation);
    // Turning keyboard control off also hides the command label, on the projector board as well as
    // here.
    Vb::setCheckValue(main.chkExtKeyboardCtrl, Vb::vbUnchecked);
    EXPECT_FALSE(Module1.gblnKeyControl);
    EXPECT_FALSE(isVisibleFlag(main.lblHoskCommand));
    EXPECT_FALSE(isVisibleFlag(ProjectorForm().lblHoskCommand));
    // Sound sets count from 1 and the buttons from 0, so button 2 selects set 3.
    Vb::setOptionValue(main.optSoundBank[2], true);
    EXPECT_EQ(Module1.gintSoundSet, 3);
}

// Opening the help disables both windows, and each way of closing it has to enable them again, or
// the operator would be left with a game that takes no input.
TEST_F(Handlers, GameTypeHelpDisablesTheBoardsUntilItCloses)
{
    frmMain& main = withProjector();
    main.btnGameTypeHelp->click();
    auto* help = FormRegistry::instance().form<frmGameTypeHelp>(frmGameTypeHelp::FormName);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Game Type Descriptions");
    EXPECT_FALSE(isEnabledFlag(&main));
    EXPECT_FALSE(isEnabledFlag(&ProjectorForm()));
    help->btnClose->click();
    EXPECT_TRUE(isEnabledFlag(&main));
    EXPECT_TRUE(isEnabledFlag(&ProjectorForm()));
    // Closing unloads this form, so the next click makes a new one.
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmGameTypeHelp::FormName));

    main.btnGameTypeHelp->click();
    // Closes the window by its frame instead of its button, which has to lead to the same result.
    FormRegistry::instance().loaded(frmGameTypeHelp::FormName)->close();
    EXPECT_TRUE(isEnabledFlag(&main));
    EXPECT_EQ(GameTypeDescriptions()[0].heading, "Challenge Mode A ");
}

TEST_F(Handlers, AboutSitsBesideTheMiddleOfTheMainWindowAndOkEnablesIt)
{
    frmMain& main = loadMainWindow();
    // With the main window at the origin, the expected place of the dialog needs no window offset
    // added.
    main.move(0, 0);
    main.mnuHelpAbout->trigger();
    auto* about = FormRegistry::instance().form<frmHelpAbout>(frmHelpAbout::FormName);
    const int widthTwips = Twips::fromPixels(main.frameGeometry().width());
    // The left edge lies 2100 twips, or 140 pixels, left of the middle of the frame. For a frame
    // 1024 pixels wide that is 15360 / 2 - 2100 = 5580 twips, which is pixel 372.
    EXPECT_EQ(about->pos().x(), Twips::toPixels(widthTwips / 2 - 2100));
    EXPECT_EQ(about->pos().y(), Twips::toPixels(4987));
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "About Quadrivo");
    EXPECT_EQ(about->lblVersion->Caption(), "07/08/2016");
    EXPECT_EQ(about->frmHelp->toolTip(), "Click to close this window.");
    EXPECT_FALSE(isEnabledFlag(&main));
    EXPECT_FALSE(FormRegistry::instance().isLoaded("frmFSMain")) << "without the projector it is left alone";
    about->frmHelp->click();
    EXPECT_TRUE(isEnabledFlag(&main));
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(FormRegistry::instance().isLoaded(frmHelpAbout::FormName)) << "OK only hides it";
}

TEST_F(Handlers, OptionsOpensTheOptionsDialogOverADisabledWindow)
{
    frmMain& main = loadMainWindow();
    main.mnuFileOptions->trigger();
    EXPECT_TRUE(FormRegistry::instance().loaded("frmOptions")->isVisible());
    EXPECT_FALSE(isEnabledFlag(&main));
}

// What this button does depends on whether a game set is loaded. None is loaded here, so it opens
// the editor.
TEST_F(Handlers, EditWithoutALoadedSetOpensTheEditorOverADisabledWindow)
{
    frmMain& main = loadMainWindow();
    main.btnStartGame->click();
    QWidget* editor = FormRegistry::instance().loaded(QStringLiteral("frmEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(isEnabledFlag(&main));
}

TEST_F(Handlers, ProjectorHelpIsModalUntilItsExitIsClicked)
{
    frmMain& main = loadMainWindow();
    bool wasModal = false;
    // Has to be set up before the menu is triggered, because a modal window holds that call until
    // it closes. The hook looks at the window while it is open and then closes it; without the
    // exit click the trigger would not return.
    whenWindowAppears<frmConnectToProjector>([&](frmConnectToProjector* help) {
        wasModal = help->isModal() && QApplication::activeModalWidget() == help;
        help->imgExit_Click();
    });
    main.mnuHelpProjector->trigger();
    // Stays false if the window never appeared, so this check also covers that case.
    EXPECT_TRUE(wasModal);
}

// The address comes from a setting that a user can edit, so only http and https may be handed to
// the system's opener. The page name is added to whatever site is stored.
TEST_F(Handlers, UpdatesOpensOnlyAWebAddressFromItsSetting)
{
    // No site has been stored yet, so the first click uses the built-in address.
    frmMain& main = loadMainWindow();
    main.mnuHelpUpdates->trigger();
    ASSERT_EQ(openedUrls.size(), 1);
    EXPECT_EQ(openedUrls[0].toString(), "https://www.quadrivo.example/software_upgrades.php");

    // Other schemes, a bare path without a scheme, and an empty text. An empty setting is refused
    // too and does not fall back to the built-in address.
    for (const char* bad : { "file:///bin/sh", "javascript:alert(1)", "/usr/bin/xterm", "smb://host/share", "" }) {
        KeyStore::saveSetting("Quadrivo", "Settings", "UpdatesSite", QString::fromLatin1(bad));
        main.mnuHelpUpdates->trigger();
    }
    // Still only the first address, so none of the values in the loop was opened.
    EXPECT_EQ(openedUrls.size(), 1);
    KeyStore::saveSetting("Quadrivo", "Settings", "UpdatesSite", "http://maker.example/support");
    main.mnuHelpUpdates->trigger();
    ASSERT_EQ(openedUrls.size(), 2);
    EXPECT_EQ(openedUrls[1].toString(), "http://maker.example/support/software_upgrades.php");
}

TEST_F(Handlers, NamesOpenForTheDoubleClickedPlayerAndOkWritesBothBoards)
{
    frmMain& main = withProjector();
    frmFSMain& fs = ProjectorForm();
    // The argument is the label index from 0, so 2 opens the form for player 3 and puts the focus
    // in the third box.
    main.lblPlayer1_DblClick(2);
    frmPlayerNames& names = PlayerNamesForm();
    EXPECT_TRUE(names.isVisible());
    EXPECT_EQ(names.windowTitle(), "Enter Name for Player 3");
    EXPECT_EQ(names.lblPlayerNamePrompt->Caption(), "Enter Player 3 Name");
    EXPECT_EQ(names.focusWidget(), names.txtPlayerName[2]);
    EXPECT_FALSE(isEnabledFlag(&main));
    EXPECT_FALSE(isEnabledFlag(&fs));

    // Names are put in capitals but their outer spaces are kept. A name of spaces only counts as
    // none, so the second player goes back to PLAYER 2.
    names.txtPlayerName[0]->setText("  ann ");
    names.txtPlayerName[1]->setText("   ");
    names.txtPlayerName[2]->setText("cleo");
    names.btnOK->click();
    EXPECT_EQ(main.lblPlayer1[0]->Caption(), "  ANN ");
    EXPECT_EQ(main.lblPlayer1[1]->Caption(), "PLAYER 2");
    EXPECT_EQ(main.lblPlayer1[2]->Caption(), "CLEO");
    EXPECT_EQ(fs.lblPlayer[2]->Caption(), "CLEO");
    // The form is hidden and not destroyed, so the same reference serves for the second opening
    // below.
    EXPECT_FALSE(names.isVisible());
    EXPECT_TRUE(isEnabledFlag(&main));
    EXPECT_TRUE(isEnabledFlag(&fs));

    // The menu always opens it for player 1; Cancel changes no name.
    main.mnuFileAddPlayerNames->trigger();
    EXPECT_EQ(names.windowTitle(), "Enter Name for Player 1");
    names.txtPlayerName[0]->setText("bob");
    names.btnCancel->click();
    EXPECT_EQ(main.lblPlayer1[0]->Caption(), "  ANN ");
    EXPECT_TRUE(isEnabledFlag(&main));
}

// The projector board has no game logic of its own for these inputs. The test sends them to the
// board and looks for the result in the main window's forms and the shared state.
TEST_F(Handlers, TheProjectorBoardHandsClicksDoubleClicksAndKeysToTheMainWindow)
{
    frmMain& main = withProjector();
    frmFSMain& fs = ProjectorForm();
    emit fs.lblPlayer[1]->DblClick();
    EXPECT_EQ(PlayerNamesForm().windowTitle(), "Enter Name for Player 2");
    PlayerNamesForm().btnCancel->click();

    // A key typed on the projector board reaches the main window's keyboard scheme:
    // Ctrl+Z opens the names for player 1 while the standby picture is away.
    main.picStandby->hide();
    // Character 26 is the text a keyboard delivers for Ctrl+Z, so the event carries both the key
    // with its modifier and the control character, as a real one would.
    QKeyEvent ctrlZ(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)));
    // The event is handled before this call returns, so the result can be checked on the next
    // line.
    QCoreApplication::sendEvent(&fs, &ctrlZ);
    EXPECT_TRUE(PlayerNamesForm().isVisible());
    EXPECT_EQ(PlayerNamesForm().windowTitle(), "Enter Name for Player 1");
    PlayerNamesForm().btnCancel->click();

    // A square click claims through the main window's handler.
    main.picStandby->hide();
    // A claim needs both a current player and the flag that squares may be selected. The board
    // then records the player's number, here 1.
    Module1.gintCurrentPlayer = 1;
    Module1.gblnSquareSelectable = true;
    emit fs.img(1, 2)->Click();
    EXPECT_EQ(Module1.gintBoard[1][2], 1);
}

// Full screen changes only where the board is drawn: its left edge is 0 while the projector's own
// origin stays at 15360. The unload has to save that origin and not the drawn place, or the
// projector's position would be lost by the next start.
TEST_F(Handlers, FullScreenBoardSitsAtZeroAndKeepsTheProjectorOriginWhenItUnloads)
{
    Module1.gblnProjectorActive = true;
    Module1.glngSecondaryLeft = 15360;
    Module1.glngSecondaryTop = 450;
    Module1.gblnFullScreenGameBoard = true;
    frmFSMain& fs = ProjectorForm();
    fs.PlaceAndShow();
    EXPECT_EQ(fs.Left(), 0);
    EXPECT_EQ(fs.Top(), 450);
    // The board's place of 0 and 450 twips is the pixel (0, 30), and the screen holding that point
    // is the one expected.
    EXPECT_EQ(fs.pinnedScreen(), QGuiApplication::screenAt(QPoint(0, 30)))
        << "a board on a screen is tied to that screen";
    FormRegistry::instance().unload(frmFSMain::FormName);
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryLeft").toText(), "15360");
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryTop").toText(), "450");

    Module1.gblnFullScreenGameBoard = false;
    Module1.glngSecondaryLeft = 18000;
    // The unloaded board may still be waiting for its deletion. Carrying that out now keeps the
    // old window from mixing with the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmFSMain& again = ProjectorForm();
    again.PlaceAndShow();
    EXPECT_EQ(again.Left(), 18000);
    // 18000 twips is pixel 1200. When no screen holds that point, screenAt gives null, and the
    // check then says that the board is tied to no screen.
    EXPECT_EQ(again.pinnedScreen(), QGuiApplication::screenAt(QPoint(1200, 30)));
    FormRegistry::instance().unload(frmFSMain::FormName);
    EXPECT_EQ(GetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, "SecondaryLeft").toText(), "18000");
}

} // namespace
