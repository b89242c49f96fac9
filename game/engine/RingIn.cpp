// A player rings in: SelectPlayer, the one entry of every input path, with the pointer
// and score-box companions.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/JudgingWindow.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/TurnPassing.h"
#include "game/engine/TurnRules.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmAnswerPopup.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"
#include "signctl/Marquee.h"

#include <QPushButton>

bool frmMain::QuestionPanelShown() const
{
    // The questions-left notice uses the text panel but is no question: nobody rings in
    // over it. A sound question shows only its sound panel; it is answered like the other two.
    if (QuestionsLeftNoticeShown())
        return false;
    return !picQuestion->isHidden() || !picQuestionPicture->isHidden() || !picSound->isHidden();
}

bool frmMain::QuestionsLeftNoticeShown() const
{
    // The notice's timer runs while it is up; a question shown over it ends it.
    return tmr5QuestionTimer->Enabled() && !picQuestion->isHidden();
}

bool frmMain::SelectPlayer(int player)
{
    // Only a player in play can hold the floor; a key or buzzer routed to a player the
    // game does not have rings nobody in.
    if (player < 1 || player > 3 || player > Module1.gintPlayers)
        return false;
    // Nor under the winner display: buzzers still armed when the game ended ring nobody in.
    if (Show::State().gameOverShown)
        return false;
    const int type = Module1.gintGameType;
    // In the Trivia modes a ring-in answers the question shown: none while no question is
    // up (a skipped one, the questions-left notice, the board between questions), also on
    // the paths that ask only for an armed buzzer.
    if (IsTriviaMode(type) && !QuestionPanelShown())
        return false;
    // In Trivia Modes A and B the holder of the turn answers: an armed buzzer rings in only
    // while nobody holds it, after a skip in Trivia Mode B.
    if ((type == 3 || type == 4) && !NobodyHoldsTheTurn())
        return false;
    if (type == 5 && keyBuzzers())
        SetSendKeyPress(false);
    SetDuzoreDtates(false, false, false);
    Module1.gintCurrentPlayer = static_cast<std::int16_t>(player);

    if (MSComm1.portOpen()) {
        if (Module1.gintSerialComm == ExternalController && !Module1.gblnBrumwick150) {
            ResetExternalController();
        } else if (Module1.gblnDotMatrixPresent) {
            for (int sign = 1; sign <= 3; ++sign) {
                if (sign == 3 && Module1.gintPlayers != 3 && player != 3)
                    continue;
                Marquee* marquee = marquees()[sign - 1];
                if (!marquee)
                    continue;
                const QString text = Show::PlayerName(sign) + QStringLiteral("  ") + scoreLabel(sign)->Caption();
                const bool rang = sign == player;
                marquee->QuickDisplay(text, rang ? QStringLiteral("Yellow") : QStringLiteral("Red"),
                    QStringLiteral("S7"), QStringLiteral("Hold"), rang ? QStringLiteral("Twinkle") : QString(),
                    QStringLiteral("Fill"));
            }
        } else if (Module1.gblnNuvoSupport || (Module1.gblnLCDDisplays && Module1.gintSerialComm != Serial232)) {
            Module1.gdblQormColor1 = 255;
            Module1.gstrQormCode = PlayerQormCode(player);
            Module1.gblnQormSelected = true;
            SendQormInfo(player);
        }
    }

    Show::SetAllBoxesPlain();
    const QPixmap red = Show::RedScoreBox();
    Show::SetPicture(scoreBox(player), red);
    Show::SetPicture(player == 1 ? picPlayer1 : player == 2 ? picPlayer2 : picPlayer3, red);
    Projector::SetPlayerPanel(player - 1, red);
    PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, player));

    // Trivia Mode B: the player who rings in while nobody holds the turn takes it, and keeps
    // it until a wrong answer passes it on from there.
    if (type == 4)
        GiveTurnTo(player);

    btnCorrect->setEnabled(true);
    ShowAnswerButtons(true, true);

    if (type == 5 && Module1.gblnHideQuestion) {
        ShowHideQuestionWindow();
        if (Projector::Active())
            if (QWidget* twin = FormRegistry::instance().form(QStringLiteral("frmFSHideQuestion")))
                twin->show();
    }
    return true;
}

void frmMain::ChangeCursor()
{
    Show::SetBothPointers(Module1.gintCurrentPlayer);
}

void frmMain::ResetScoreBoxes()
{
    const QPixmap plain = Show::PlainScoreBox();
    for (auto* box : { picP1Score, picP2Score, picP3Score })
        Show::SetPicture(box, plain);
}
