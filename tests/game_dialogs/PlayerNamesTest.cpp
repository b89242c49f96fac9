// The names dialog: what it fills, what OK writes to the boards and sends to the signs
// or LCD screens, and what Cancel leaves alone.
#include <gtest/gtest.h>

#include "game/dialogs/PlayerNameOutputs.h"
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/GameOptions.h"
#include "game/engine/PlayerNamesEntry.h"
#include "game/presentation/frmFSMain.h"
#include "game/presentation/frmFSPlayerNames.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/Main.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/core/Twips.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/KeyPresses.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace {
// Writes signs, LCD screens and messages into one list in the order of the calls, so a test can
// compare both the content and the sequence across the three kinds.
class RecordedOutputs final : public PlayerNameOutputs {
public:
    QStringList log;
    // Set by a test to say whether the interface port is open. It starts closed, so no messages
    // are expected unless a test opens it.
    bool portOpen = false;
    void QuickDisplay(int sign, const QString& text, const QString& color, const QString& font, const QString& mode,
        const QString& special, const QString& position) override
    {
        // The first arg fills %1 with the number, and the second call fills %2 to %7 in one pass,
        // so a percent sign in a name is not taken for a marker. The brackets make leading spaces
        // and an empty text visible.
        log << QStringLiteral("sign %1 [%2] %3 %4 %5 [%6] %7")
                   .arg(sign)
                   .arg(text, color, font, mode, special, position);
    }
    void SetPlayerScreenName(int player, const QString& name) override
    {
        log << QStringLiteral("screen %1 %2").arg(player).arg(name);
    }
    bool interfacePortOpen() override { return portOpen; }
    void SendQormInfo(int player) override
    {
        // Records the global code as it stands at the moment of the call. The code under test must
        // therefore set it before each call, not once at the end.
        log << QStringLiteral("qorm %1 %2").arg(player).arg(Module1.gstrQormCode);
    }
};

} // namespace

// Runs the dialog against a real main form and recorded outputs, with three players and no
// interface unless a test says otherwise. Names are typed into the dialog and read back from the
// main form's labels.
class PlayerNamesTest : public FreshFoldersTest {
protected:
    // The globals and the output hook are set before the forms are created. The penalty list is
    // filled here by hand for this first dialog only; a dialog created later in a test has to fill
    // its own.
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        FormRegistry::instance().reset();
        RegisterGameForms();
        Module1.gintPlayers = 3;
        Module1.gintSerialComm = NoSystem;
        frmPlayerNames::useOutputs(&outputs);
        main = &MainForm();
        dialog = &PlayerNamesForm();
        dialog->cboPenaltyPoints->addItems(GameOptions::PenaltyItems());
        Vb::setListIndex(dialog->cboPenaltyPoints, 0);
    }
    // Unhooks the outputs while they still exist, then lets the forms go and delivers their queued
    // deletions before the globals are reset.
    void TearDown() override
    {
        frmPlayerNames::useOutputs(nullptr);
        FormRegistry::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModuleState();
    }
    // Takes an index from 0, so label(0) is the name of player 1.
    QString label(int i) const { return main->lblPlayer1[i]->Caption(); }

    RecordedOutputs outputs;
    ScriptedMessageBoxes boxes;
    frmMain* main = nullptr;
    // Points at the dialog made in SetUp. It dangles once the close box has destroyed that form,
    // so tests that close it must fetch the form again.
    frmPlayerNames* dialog = nullptr;
};

TEST_F(PlayerNamesTest, OkWritesUpperCaseNamesBlanksAsPlayerNAndEmptiesTheBoxes)
{
    // Open takes an index from 0, so 1 puts player 2 in the title.
    PlayerNamesEntry::Open(1);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enter Name for Player 2"));
    dialog->txtPlayerName[0]->setText(QStringLiteral("  ann lee "));
    dialog->txtPlayerName[1]->setText(QStringLiteral("   "));
    dialog->txtPlayerName[2]->setText(QStringLiteral("Bo"));
    dialog->btnOK->click();
    // The name is put in capitals but not trimmed. A box holding only spaces still counts as blank
    // and gives PLAYER 2.
    EXPECT_EQ(label(0), QStringLiteral("  ANN LEE "));
    EXPECT_EQ(label(1), QStringLiteral("PLAYER 2"));
    EXPECT_EQ(label(2), QStringLiteral("BO"));
    // OK empties the boxes, so the next opening has to fill them again from the labels.
    for (QLineEdit* box : dialog->txtPlayerName)
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main->isEnabled());
    // No signs and no LCD screens in use: nothing goes out.
    EXPECT_TRUE(outputs.log.isEmpty());
}

TEST_F(PlayerNamesTest, ReopeningShowsTheLabelsExceptMixedCasePlayerN)
{
    Module1.gintPlayers = 2;
    PlayerNamesEntry::Open(0);
    dialog->btnOK->click();
    EXPECT_EQ(label(0), QStringLiteral("PLAYER 1"));
    // With two players the third label is left untouched and keeps its mixed case, unlike the
    // capitals OK writes for a blank name.
    EXPECT_EQ(label(2), QStringLiteral("Player 3"));
    PlayerNamesEntry::Open(0);
    // The check for a default name is case-sensitive: PLAYER 1 is shown like a typed name, while
    // Player 3 leaves its box empty.
    EXPECT_EQ(dialog->txtPlayerName[0]->text(), QStringLiteral("PLAYER 1"));
    // isVisibleTo asks whether the box itself is hidden within the dialog, whatever the state of
    // the window.
    EXPECT_FALSE(dialog->txtPlayerName[2]->isVisibleTo(dialog));
    dialog->btnCancel->click();
    Module1.gintPlayers = 3;
    PlayerNamesEntry::Open(2);
    EXPECT_EQ(dialog->txtPlayerName[2]->text(), QString());
    EXPECT_TRUE(dialog->txtPlayerName[2]->isVisibleTo(dialog));
    dialog->btnCancel->click();
}

TEST_F(PlayerNamesTest, PenaltiesAndTheAmount)
{
    PlayerNamesEntry::Open(0);
    // Entry and amount are not the same number throughout: entry 11 stands for 20, while entry 7
    // further down stands for 7.
    Vb::setListIndex(dialog->cboPenaltyPoints, 11);
    EXPECT_EQ(Module1.gintPenaltyPoints, 20);
    dialog->Command2->click();
    EXPECT_TRUE(dialog->chkPlayer3Penalty->isChecked());
    dialog->btnCancel->click();
    // The amount took effect when chosen; the flags only with OK.
    EXPECT_EQ(Module1.gintPenaltyPoints, 20);
    EXPECT_FALSE(Module1.gblnPlayer1Penalty);
    PlayerNamesEntry::Open(0);
    EXPECT_FALSE(dialog->chkPlayer1Penalty->isChecked());
    dialog->Command2->click();
    // Command1 has to undo the ticks of Command2. If they stayed, the next click would untick
    // player 2 and OK would store the wrong flags.
    dialog->Command1->click();
    dialog->chkPlayer2Penalty->click();
    Vb::setListIndex(dialog->cboPenaltyPoints, 7);
    dialog->btnOK->click();
    EXPECT_FALSE(Module1.gblnPlayer1Penalty);
    EXPECT_TRUE(Module1.gblnPlayer2Penalty);
    EXPECT_FALSE(Module1.gblnPlayer3Penalty);
    EXPECT_EQ(Module1.gintPenaltyPoints, 7);
}

TEST_F(PlayerNamesTest, SignsGetNameAndScoreAndOnlyForThePlayersInTheGame)
{
    Module1.gintSerialComm = DotMatrixDisplays;
    Module1.gblnLCDDisplays = true; // the signs win
    Module1.gintPlayers = 2;
    main->lblP1Score->setCaption(QStringLiteral("150"));
    main->lblP2Score->setCaption(QStringLiteral("0"));
    PlayerNamesEntry::Open(0);
    dialog->txtPlayerName[0]->setText(QStringLiteral("  ann "));
    dialog->btnOK->click();
    // The text is the name, two spaces and the score. "  ANN " ends in a space of its own, so
    // three spaces stand before 150. With two players the third sign gets nothing.
    EXPECT_EQ(outputs.log,
        (QStringList { QStringLiteral("sign 1 [  ANN   150] Red S7 Hold [] Fill"),
            QStringLiteral("sign 2 [PLAYER 2  0] Red S7 Hold [] Fill") }));
}

TEST_F(PlayerNamesTest, LcdScreensGetAllThreeNamesAndMessagesOnlyWithAPortOrWireless)
{
    Module1.gintSerialComm = Serial232;
    Module1.gblnLCDDisplays = true;
    Module1.gintPlayers = 2;
    PlayerNamesEntry::Open(0);
    dialog->btnOK->click();
    // All three screens are written even with two players, the third with its untouched label.
    // With the port closed no messages follow.
    EXPECT_EQ(outputs.log,
        (QStringList { QStringLiteral("screen 1 PLAYER 1"), QStringLiteral("screen 2 PLAYER 2"),
            QStringLiteral("screen 3 Player 3") }));
    outputs.log.clear();
    outputs.portOpen = true;
    PlayerNamesEntry::Open(0);
    dialog->btnOK->click();
    // Skips the three screen lines, which come first. The codes are 138 plus the player number, so
    // player 1 gets 139.
    EXPECT_EQ(outputs.log.mid(3),
        (QStringList { QStringLiteral("qorm 1 139"), QStringLiteral("qorm 2 140"), QStringLiteral("qorm 3 141") }));
}

TEST_F(PlayerNamesTest, WithoutTheProjectorTheTwinIsNeverLoaded)
{
    PlayerNamesEntry::Open(1);
    // Types into a box, the step that would be copied to the twin if the projector were active.
    // isLoaded then tells whether the form exists.
    pressKey(dialog->txtPlayerName[1], Qt::Key_K, QStringLiteral("k"));
    dialog->btnOK->click();
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmFSPlayerNames::FormName));
}

TEST_F(PlayerNamesTest, TheTwinShowsEveryKeystrokePromptAndCaptionOfTheDialog)
{
    // Projector and player count are set before opening, because the twin is loaded and its boxes
    // are hidden at that point.
    Module1.gblnProjectorActive = true;
    Module1.gintPlayers = 2;
    frmFSMain& projector = ProjectorForm();
    PlayerNamesEntry::Open(1);
    auto* twin = FormRegistry::instance().form<frmFSPlayerNames>(frmFSPlayerNames::FormName);
    ASSERT_TRUE(twin);
    EXPECT_TRUE(twin->isVisible());
    EXPECT_FALSE(projector.isEnabled());
    EXPECT_FALSE(twin->txtPlayerName[2]->isVisibleTo(twin)) << "two players: no third box on the projector";
    EXPECT_FALSE(twin->lblPlayerPrompt[2]->isVisibleTo(twin));

    dialog->txtPlayerName[1]->clear(); // "PLAYER 2" from the label
    EXPECT_TRUE(twin->txtPlayerName[1]->text().isEmpty());
    // The key code is counted from Key_A, so 'k' gives Key_A + 10, which is Key_K. The character
    // itself travels as the event's text.
    for (const char c : { 'k', 'i', 'm' })
        pressKey(dialog->txtPlayerName[1], Qt::Key_A + (c - 'a'), QString(QLatin1Char(c)));
    EXPECT_EQ(twin->txtPlayerName[1]->text(), QStringLiteral("kim"));
    pressKey(dialog->txtPlayerName[1], Qt::Key_Backspace);
    EXPECT_EQ(twin->txtPlayerName[1]->text(), QStringLiteral("ki"));

    // The handler is called directly, so this step does not depend on window focus. The captions
    // are compared letter for letter, including where "for" and "For" differ.
    dialog->txtPlayerName_GotFocus(0);
    EXPECT_EQ(twin->lblPlayerNamePrompt->Caption(), QStringLiteral("Enter Name For Player 1"));
    EXPECT_EQ(twin->windowTitle(), QStringLiteral("Enter Name for Player 1"));
    dialog->txtPlayerName_GotFocus(1);
    EXPECT_EQ(twin->windowTitle(), QStringLiteral("Enter Name For Player 2"));

    dialog->btnClearAll->click();
    EXPECT_TRUE(twin->txtPlayerName[1]->text().isEmpty());
    // Goes in through setText instead of key presses; OK must still bring it to the projector
    // board in capitals.
    dialog->txtPlayerName[0]->setText(QStringLiteral("ann"));
    dialog->btnOK->click();
    EXPECT_FALSE(twin->isVisible());
    EXPECT_TRUE(twin->txtPlayerName[0]->text().isEmpty());
    EXPECT_TRUE(projector.isEnabled());
    EXPECT_EQ(projector.lblPlayer[0]->Caption(), QStringLiteral("ANN"));
}

TEST_F(PlayerNamesTest, EveryWayOutHidesTheTwinAndGivesBothBoardsBack)
{
    Module1.gblnProjectorActive = true;
    frmFSMain& projector = ProjectorForm();
    // Each way of leaving runs through the same checks. The close box comes last because it
    // destroys the dialog.
    const struct {
        const char* way;
        std::function<void(frmPlayerNames&)> leave;
    } ways[] = {
        { "OK", [](frmPlayerNames& d) { d.btnOK->click(); } },
        { "Cancel", [](frmPlayerNames& d) { d.btnCancel->click(); } },
        { "Esc in a name box", [](frmPlayerNames& d) { pressKey(d.txtPlayerName[0], Qt::Key_Escape); } },
        { "close box", [](frmPlayerNames& d) { d.close(); } },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        PlayerNamesEntry::Open(0);
        // Fetched anew in each pass instead of using the fixture's pointer, which is good only as
        // long as the first dialog lives.
        frmPlayerNames& open = PlayerNamesForm();
        open.txtPlayerName[0]->setText(QStringLiteral("zed"));
        QWidget* twin = FormRegistry::instance().loaded(frmFSPlayerNames::FormName);
        ASSERT_TRUE(twin);
        ASSERT_FALSE(projector.isEnabled());
        way.leave(open);
        // Carries out the deletion the close box queued. The twin must survive it, since the
        // checks below still read it: it is hidden and emptied, not destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(twin->isVisible());
        EXPECT_TRUE(static_cast<frmFSPlayerNames*>(twin)->txtPlayerName[0]->text().isEmpty());
        EXPECT_TRUE(projector.isEnabled());
        EXPECT_TRUE(main->isEnabled());
    }
}

TEST_F(PlayerNamesTest, TheTwinSitsCentredOnTheProjectorBoardAndOnThePrimaryScreensHeight)
{
    Module1.gblnProjectorActive = true;
    Module1.glngSecondaryLeft = 15360;
    Module1.glngSecondaryTop = 4000; // the height ignores the origin's top
    const frmFSMain& projector = ProjectorForm();
    PlayerNamesEntry::Open(0);
    auto* twin = FormRegistry::instance().form<frmFSPlayerNames>(frmFSPlayerNames::FormName);
    ASSERT_TRUE(twin);
    const double boardWidth = Twips::fromPixels(projector.width());
    const double screenHeight = Twips::fromPixels(QGuiApplication::primaryScreen()->geometry().height());
    // The secondary left edge plus half the board, less half the twin's 12840 twips. For a board
    // 15360 wide that is 15360 + 7680 - 6420 = 16620.
    EXPECT_DOUBLE_EQ(twin->leftTwips(), 15360 + boardWidth / 2 - 12840 / 2.0);
    // For a primary screen 11520 twips high this gives 5760 - 4095 = 1665. The 4000 set above must
    // not be added.
    EXPECT_DOUBLE_EQ(twin->topTwips(), screenHeight / 2 - 8190 / 2.0);
    EXPECT_EQ(twin->pos(), QPoint(Twips::toPixels(int(twin->leftTwips())), Twips::toPixels(int(twin->topTwips()))));
    // The same size in pixels at 15 twips each: 12840 / 15 = 856 and 8190 / 15 = 546.
    EXPECT_EQ(twin->size(), QSize(856, 546));
    dialog->btnCancel->click();
}

TEST_F(PlayerNamesTest, GrabTheDialogAndItsTwin)
{
    const QString staged = TestEnv::stagedProgramDir();
    if (!staged.isEmpty())
        qputenv("QUADRIVO_PROGRAM_DIR", staged.toLocal8Bit());
    Module1.gblnProjectorActive = true;
    // Called for its effect alone: it creates the projector board that the twin is placed on.
    ProjectorForm();
    PlayerNamesEntry::Open(0);
    dialog->txtPlayerName[0]->setText(QStringLiteral("Ann"));
    dialog->txtPlayerName[1]->setText(QStringLiteral("Bo"));
    const QPixmap shot = dialog->grab();
    EXPECT_FALSE(shot.isNull());
    shot.save(QStringLiteral(QUADRIVO_GRAB_DIR "/frmPlayerNames.png"));
    QWidget* twin = FormRegistry::instance().loaded(frmFSPlayerNames::FormName);
    ASSERT_TRUE(twin);
    const QPixmap twinShot = twin->grab();
    EXPECT_FALSE(twinShot.isNull());
    twinShot.save(QStringLiteral(QUADRIVO_GRAB_DIR "/frmFSPlayerNames.png"));
    dialog->btnCancel->click();
}

TEST_F(PlayerNamesTest, AfterTheCloseBoxAFreshDialogKeepsThePenaltyAmount)
{
    Vb::setListIndex(dialog->cboPenaltyPoints, 11);
    ASSERT_EQ(Module1.gintPenaltyPoints, 20);
    PlayerNamesEntry::Open(0);
    dialog->txtPlayerName[0]->setText(QStringLiteral("zed"));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->isEnabled());
    // The typed "zed" is not taken over by the close box. The label reads as it does after OK on a
    // blank name.
    EXPECT_EQ(label(0), QStringLiteral("PLAYER 1"));
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmPlayerNames::FormName));

    PlayerNamesEntry::Open(0);
    frmPlayerNames& fresh = PlayerNamesForm();
    // This dialog was not filled by SetUp, so it has to load the 12 amounts itself and select the
    // entry for the stored 20 rather than the first one.
    EXPECT_EQ(fresh.cboPenaltyPoints->count(), 12);
    EXPECT_EQ(fresh.cboPenaltyPoints->currentText(), QStringLiteral("20"));
    // OK without touching the list must not put the amount back to the first entry.
    fresh.btnOK->click();
    EXPECT_EQ(Module1.gintPenaltyPoints, 20);
}
