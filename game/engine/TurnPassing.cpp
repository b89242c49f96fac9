// Turn passing on the operator's window: AdvanceToNextPlayer, "Next Player", the manual
// ring-in buttons with "A" that arms all buzzers, and "Skip Question".
#include "game/engine/TurnPassing.h"

#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/TurnRules.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/Playback.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShowColors.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"

#include <QPushButton>

namespace {
using namespace ShowColors;

std::int16_t& lightOf(int player)
{
    return player == 1 ? Module1.gintPlayerLight1 : player == 2 ? Module1.gintPlayerLight2 : Module1.gintPlayerLight3;
}

QString& colourDigitOf(frmMain& main, int player)
{
    return player == 1 ? main.mstrConsoleColor1 : player == 2 ? main.mstrConsoleColor2 : main.mstrConsoleColor3;
}

const QPixmap& pieceOf(frmMain& main, int player)
{
    Controls::ImageControl* piece = player == 1 ? main.imgXa : player == 2 ? main.imgOa : main.imgTa;
    return piece->Picture();
}

// Steps 2 to 7: the new holder of the turn on both boards, the lamps and the messages.
void showTurn(int next, int previous)
{
    frmMain& main = Show::Main();
    for (int p = 1; p <= 3; ++p) {
        lightOf(p) = p == next ? TurnLight::On : TurnLight::Off;
        colourDigitOf(main, p) = p == next ? QStringLiteral("1") : QStringLiteral("3");
    }
    ShowTurnOnBoards(next);
    if (Show::QormOnTurnChange()) {
        Module1.gdblQormColor1 = Red;
        Module1.gstrQormCode = PlayerQormCode(next);
        SendQormInfo(next);
        if (previous >= 1 && previous <= 3 && previous != next) {
            Module1.gdblQormColor1 = White;
            Module1.gstrQormCode = PlayerQormCode(previous);
            SendQormInfo(previous);
        }
    }
    Module1.gintCurrentPlayer = static_cast<std::int16_t>(next);
}

// Steps 8 and 9: the consoles, the input/output box's flasher and the station lines.
void turnToDevices()
{
    frmMain& main = Show::Main();
    if (main.MSComm1.portOpen()) {
        if (serialConsoles()) {
            Hardware::SendConsoleFrames();
        } else if (Module1.gintSerialComm == ExternalController && !Module1.gblnBrumwick150) {
            main.tmrExternalCtrlFlasher->setEnabled(true);
        }
    }
    if (Module1.gintSerialComm == PelloryQLMB) {
        const int current = Module1.gintCurrentPlayer;
        if (current >= 1 && current <= 3) {
            for (int p = 1; p <= 3; ++p) {
                if (p == current)
                    SetRegistryValue(
                        HKEY_CURRENT_USER, PavoranKey, QString::number(9 + p), QStringLiteral("PLAYER %1").arg(p));
                else
                    WriteStationScoreLine(p);
            }
        }
    }
}
} // namespace

void ShowTurnOnBoards(int player)
{
    frmMain& main = Show::Main();
    const QPixmap plain = Show::PlainScoreBox();
    const QPixmap red = Show::RedScoreBox();
    for (int p = 1; p <= 3; ++p) {
        Show::SetPicture(main.scoreBox(p), p == player ? red : plain);
        main.scoreLabel(p)->setBackColor(p == player ? Red : Yellow);
    }
    main.lblStatusBar->setCaption(PlayerSelectedText(player));
    main.imgHoskEntry->setPicture(pieceOf(main, player));
    main.lblHoskCommand->setBackColor(PlayerColour(player));
    Projector::SetHoskEntryPicture(pieceOf(main, player));
    Projector::SetHoskBackColor(PlayerColour(player));
}

void AdvanceToNextPlayer()
{
    const NextTurn turn = NextPlayerFromLights(
        Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3, Module1.gintPlayers);
    if (turn.found) {
        // In Trivia Modes A and B the name panel marks the holder's ring-in, which does not
        // go with the turn.
        if (Module1.gintGameType == 3 || Module1.gintGameType == 4)
            Show::SetNamePanelsPlain();
        showTurn(turn.next, turn.previous);
    }
    turnToDevices();
}

bool NobodyHoldsTheTurn()
{
    return Module1.gintCurrentPlayer < 1 || Module1.gintCurrentPlayer > 3;
}

int LitTurnPlayer()
{
    return LitPlayer(Module1.gintPlayerLight1, Module1.gintPlayerLight2, Module1.gintPlayerLight3);
}

void GiveTurnTo(int player)
{
    if (player < 1 || player > 3)
        return;
    showTurn(player, LitTurnPlayer());
    turnToDevices();
}

void frmMain::btnNextPlayer_Click()
{
    AdvanceToNextPlayer();
    Show::SendN0IfExternalController();
    if (Module1.gintGameType == 1 || Module1.gintGameType == 2)
        setMouseIcon(Show::CursorPicture(Module1.gintCurrentPlayer));
}

bool frmMain::btnSelectPlayer_Click(int Index)
{
    if (Module1.gintGameType != 5 || !QuestionPanelShown())
        return false;
    if (!SelectPlayer(Index + 1))
        return false;
    ShowAnswerButtons(true, true);
    return true;
}

void frmMain::btnEnableAllDuzored_Click()
{
    SetDuzoreDtates(true, true, true);
}

void frmMain::btnSkipQuestion_Click()
{
    // A claim's flips, flash or bonus still run: the step after them moves the show on.
    // A skip now would let Continue show a question that step then covers or hides.
    if (tmrFlipPlayerPiece->Enabled() || tmrAnswer->Enabled() || tmrBonus->Enabled())
        return;
    PlayEventSound(Paths::programFile(QStringLiteral("\\Sound Effects\\Skip.Wav")));
    if (Module1.gintGameType == 5) {
        Show::SetAllBoxesPlain();
        tmrExternalCtrlFlasher->setEnabled(false);
        Show::SendN0IfExternalController();
    } else if (IsTriviaMode(Module1.gintGameType)) {
        // A ring-in of Trivia Mode B leaves no answer to judge; the lamp and the red score box
        // stay with the player who held the turn.
        Show::SetNamePanelsPlain();
    }
    picQuestion->hide();
    picQuestionPicture->hide();
    picSound->hide();
    Projector::HideQuestionPanels();
    ShowAnswerButtons(false, false);
    const bool more = HasNextQuestion(mintQuestionIndex, Module1.gintGameQuestionCount);
    if (Module1.gintGameType >= 3 && Module1.gintGameType <= 5)
        btnContinue->setEnabled(more);
    if (!AutoContinueRuns(Module1.gintAutoContinue)) {
        btnContinue->setEnabled(more);
    } else if (more) {
        tmrAutoContinue->setInterval(AutoContinueIntervalMs(Module1.gintAutoContinue));
        tmrAutoContinue->setEnabled(true);
        btnContinue->setEnabled(false);
    } else {
        btnContinue->setEnabled(false);
    }
    if (Show::QormOnJudging()) {
        Module1.gdblQormColor1 = White;
        for (int p = 1; p <= 3; ++p) {
            Module1.gstrQormCode = PlayerQormCode(p);
            SendQormInfo(p);
        }
    }
    if (Module1.gintSerialComm == PelloryQLMB)
        WriteStationScoreLines();
    // Trivia Mode A keeps the turn; elsewhere nobody holds it and the buzzers may ring in.
    // In Trivia Mode B the lamp stays lit: the turn moves on from it, or a correct answer
    // judged with nobody ringing in gives it back (ProcessCorrectAnswer).
    if (Module1.gintGameType != 3)
        Module1.gintCurrentPlayer = 0;
    EnableOptions();
}
