// The names dialog: what it fills, what OK writes to the boards and sends to the signs
// or LCD screens, and what Cancel leaves alone.
#include <gtest/gtest.h>

#include "game/dialogs/PlayerNameOutputs.h"
#include "game/dialogs/frmPlayerNames.h"
#include "game/engine/GameOptions.h"
#include "game/engine/PlayerNamesEntry.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/Main.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {
class RecordedOutputs final : public PlayerNameOutputs {
public:
    QStringList log;
    bool portOpen = false;
    void QuickDisplay(int sign, const QString& text, const QString& color, const QString& font, const QString& mode,
        const QString& special, const QString& position) override
    {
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
        log << QStringLiteral("qorm %1 %2").arg(player).arg(Module1.gstrQormCode);
    }
};

// A stand-in for the projector's twin: the same boxes and labels by name.
QWidget* makeTwin()
{
    auto* twin = new QWidget;
    twin->setObjectName(frmPlayerNames::TwinName);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QLineEdit(twin);
        box->setObjectName(QStringLiteral("txtPlayerName_%1").arg(i));
        new Controls::LabelControl(twin, QStringLiteral("lblPlayer%1Prompt").arg(i + 1));
    }
    new Controls::LabelControl(twin, QStringLiteral("lblPlayerNamePrompt"));
    return twin;
}
} // namespace

class PlayerNamesTest : public FreshFoldersTest {
protected:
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
    void TearDown() override
    {
        frmPlayerNames::useOutputs(nullptr);
        FormRegistry::instance().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModuleState();
    }
    QString label(int i) const { return main->lblPlayer1[i]->Caption(); }

    RecordedOutputs outputs;
    ScriptedMessageBoxes boxes;
    frmMain* main = nullptr;
    frmPlayerNames* dialog = nullptr;
};

TEST_F(PlayerNamesTest, OkWritesUpperCaseNamesBlanksAsPlayerNAndEmptiesTheBoxes)
{
    PlayerNamesEntry::Open(1);
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enter Name for Player 2"));
    dialog->txtPlayerName[0]->setText(QStringLiteral("  ann lee "));
    dialog->txtPlayerName[1]->setText(QStringLiteral("   "));
    dialog->txtPlayerName[2]->setText(QStringLiteral("Bo"));
    dialog->btnOK->click();
    EXPECT_EQ(label(0), QStringLiteral("  ANN LEE "));
    EXPECT_EQ(label(1), QStringLiteral("PLAYER 2"));
    EXPECT_EQ(label(2), QStringLiteral("BO"));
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
    EXPECT_EQ(label(2), QStringLiteral("Player 3"));
    PlayerNamesEntry::Open(0);
    EXPECT_EQ(dialog->txtPlayerName[0]->text(), QStringLiteral("PLAYER 1"));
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
    EXPECT_EQ(outputs.log,
        (QStringList { QStringLiteral("screen 1 PLAYER 1"), QStringLiteral("screen 2 PLAYER 2"),
            QStringLiteral("screen 3 Player 3") }));
    outputs.log.clear();
    outputs.portOpen = true;
    PlayerNamesEntry::Open(0);
    dialog->btnOK->click();
    EXPECT_EQ(outputs.log.mid(3),
        (QStringList { QStringLiteral("qorm 1 139"), QStringLiteral("qorm 2 140"), QStringLiteral("qorm 3 141") }));
}

TEST_F(PlayerNamesTest, TheTwinFollowsKeystrokesPromptsAndClosingOnlyWithTheProjector)
{
    QWidget* twinWindow = makeTwin();
    FormRegistry::instance().registerForm(frmPlayerNames::TwinName, [twinWindow] { return twinWindow; });
    auto* twinBox = twinWindow->findChild<QLineEdit*>(QStringLiteral("txtPlayerName_1"));

    PlayerNamesEntry::Open(1); // projector not in use: the twin is never touched
    dialog->txtPlayerName[1]->setText(QStringLiteral("kim"));
    EXPECT_TRUE(twinBox->text().isEmpty());
    EXPECT_FALSE(twinWindow->isVisible());
    dialog->btnCancel->click();

    Module1.gblnProjectorActive = true;
    PlayerNamesEntry::Open(1);
    EXPECT_TRUE(twinWindow->isVisible());
    dialog->txtPlayerName[1]->setText(QStringLiteral("kim"));
    EXPECT_EQ(twinBox->text(), QStringLiteral("kim"));
    dialog->txtPlayerName_GotFocus(0);
    EXPECT_EQ(dialog->lblPlayerNamePrompt->Caption(), QStringLiteral("Enter Name For Player 1"));
    EXPECT_EQ(twinWindow->windowTitle(), QStringLiteral("Enter Name for Player 1"));
    dialog->btnClearAll->click();
    EXPECT_TRUE(twinBox->text().isEmpty());
    dialog->btnCancel->click();
    EXPECT_FALSE(twinWindow->isVisible());
}

TEST_F(PlayerNamesTest, Grab)
{
    PlayerNamesEntry::Open(0);
    dialog->txtPlayerName[0]->setText(QStringLiteral("Ann"));
    const QString dir = qEnvironmentVariable("QUADRIVO_GRAB_DIR");
    const QPixmap shot = dialog->grab();
    EXPECT_FALSE(shot.isNull());
    if (!dir.isEmpty())
        shot.save(QDir(dir).filePath(QStringLiteral("frmPlayerNames.png")));
    dialog->btnCancel->click();
}

TEST_F(PlayerNamesTest, TheCloseBoxCancelsAndTheFreshDialogHasAnEmptyPenaltyList)
{
    Module1.gintPenaltyPoints = 5;
    PlayerNamesEntry::Open(0);
    dialog->txtPlayerName[0]->setText(QStringLiteral("zed"));
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(label(0), QStringLiteral("PLAYER 1"));
    EXPECT_FALSE(FormRegistry::instance().isLoaded(frmPlayerNames::FormName));
    // Only the main window's load fills the list, so OK now sets no amount.
    PlayerNamesEntry::Open(0);
    frmPlayerNames& fresh = PlayerNamesForm();
    EXPECT_EQ(fresh.cboPenaltyPoints->count(), 0);
    fresh.btnOK->click();
    EXPECT_EQ(Module1.gintPenaltyPoints, 0);
}
