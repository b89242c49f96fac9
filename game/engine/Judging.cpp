/*
 * Carries out the operator's verdict on an answer, reached from the main window's buttons and from
 * the hidden-question window. Both verdicts work on the current player in the module state, give
 * the sound or pop-up, and then update the attached displays. A correct answer takes the question
 * down and opens the board for a claim. An incorrect one applies the penalty if that option is on,
 * then either passes the turn or, in type 5, leaves nobody current.
 */
#include "game/engine/Judging.h"

#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/JudgingRules.h"
#include "game/engine/ShowRoutines.h"
#include "game/engine/TurnPassing.h"
#include "game/engine/TurnRules.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmAnswerPopup.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShowColors.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/ui/FormRegistry.h"

#include <QPushButton>

namespace {
using namespace ShowColors;

// The pop-up of the Animation option and its projector twin over both boards.
void showPopup(const QString& popup, const QString& twin, const QString& sound)
{
    // The sound starts before either window is shown. The twin is requested only while the
    // projector is active, and the boards are disabled last, with the pop-up passed along.
    PlayCorrectIncorrectSound(Paths::programFile(sound));
    QWidget* window = FormRegistry::instance().form(popup);
    if (window)
        window->show();
    if (Projector::Active())
        if (QWidget* fs = FormRegistry::instance().form(twin))
            fs->show();
    MainWindowForms::DisableBoards(window);
    MainWindowForms::Activate(window);
}

} // namespace

void ShowAnswerButtons(bool showCorrect, bool showIncorrect)
{
    frmMain& main = Show::Main();
    main.btnQuestionCorrect->setVisible(showCorrect);
    main.btnQuestionIncorrect->setVisible(showIncorrect);
}

void ProcessCorrectAnswer()
{
    frmMain& main = Show::Main();
    const int type = Module1.gintGameType;
    StopSoundClip();
    RewindBackgroundMusic();
    // Only type 5 stops the flasher here, whereas an incorrect answer stops it for every type.
    if (type == 5) {
        main.tmrExternalCtrlFlasher->setEnabled(false);
        Show::SendN0IfExternalController();
    }
    main.picQuestion->hide();
    main.picSound->hide();
    main.picQuestionPicture->hide();
    ShowAnswerButtons(false, false);
    // With animation on, the pop-up brings its own sound file, so entry 4 of the sound set is
    // played only with animation off.
    if (Module1.gblnAnimation) {
        if (IsTriviaMode(type))
            showPopup(QStringLiteral("frmCorrectSWF"), QStringLiteral("frmFSCorrectSWF"),
                QStringLiteral("\\Sound Effects\\Correct4swf.mp3"));
    } else {
        PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, 4));
    }
    Projector::HideQuestionPanels();
    // From here the board accepts a claim. The current player is settled next, before
    // ChangeCursor, which points at whoever is current.
    Module1.gblnSquareSelectable = true;
    Module1.gintCurrentPlayer
        = static_cast<std::int16_t>(PlayerAfterCorrectAnswer(type, Module1.gintCurrentPlayer, LitTurnPlayer()));
    main.ChangeCursor();
    main.lblHoskCommand->show();
    Projector::SetHoskVisible(true);
    // The name panel marked a ring-in; its answer is judged now. In Trivia Modes A and B the
    // red score box stays with the holder of the turn.
    if (type == 3 || type == 4)
        Show::SetNamePanelsPlain();
    if (type == 5) {
        Show::SetAllBoxesPlain();
        // Read after the reassignment above, so the display message goes to the player who now has
        // the claim.
        const int n = Module1.gintCurrentPlayer;
        // The range check keeps 0, nobody current, from being used as a player number. The colour,
        // code and flag are set before SendQormInfo is called.
        if (Show::QormOnJudging() && n >= 1 && n <= 3) {
            Module1.gdblQormColor1 = White;
            Module1.gstrQormCode = PlayerQormCode(n);
            Module1.gblnQormCorrect = true;
            SendQormInfo(n);
        }
    }
    main.EnableOptions();
}

void ProcessIncorrectAnswer()
{
    frmMain& main = Show::Main();
    const int type = Module1.gintGameType;
    main.tmrExternalCtrlFlasher->setEnabled(false);
    if (Module1.gblnAnimation) {
        if (IsTriviaMode(type))
            showPopup(QStringLiteral("frmIncorrectSWF"), QStringLiteral("frmFSIncorrectSWF"),
                QStringLiteral("\\Sound Effects\\Incorrect4swf.mp3"));
    } else {
        PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, 5));
        // SelectPlayer switched this off when the player rang in; on the path without animation it
        // is switched on again here.
        if (type == 5 && keyBuzzers())
            SetSendKeyPress(true);
    }

    // Taken before the turn moves on, so the penalty and the display messages below still concern
    // the player who answered.
    const int n = Module1.gintCurrentPlayer;
    const bool someone = n >= 1 && n <= 3;
    // The penalty comes before the display updates, so that they go out after the score has
    // changed. With nobody current no score is touched.
    if (Module1.gblnIncorrectPenalty && someone)
        Show::SetPlayerScore(n, ScoreAfterPenalty(Show::PlayerScore(n)));

    // One branch at most runs. The order matters: LCD displays are served only if the interface is
    // neither the external controller nor the dot matrix type.
    if (Module1.gintSerialComm == ExternalController) {
        Show::SendN0IfExternalController();
    } else if (Module1.gintSerialComm == DotMatrixDisplays) {
        if (Module1.gblnDotMatrixPresent && someone)
            Show::ShowScoreOnSign(n);
    } else if (Module1.gblnLCDDisplays) {
        for (int p = 1; p <= 3; ++p)
            SetPlayerScreenScore(p, main.scoreLabel(p)->Caption());
    } else if (Module1.gintSerialComm == PelloryQLMB) {
        WriteStationScoreLines();
    }

    if (type == 5) {
        main.btnCorrect->setEnabled(false);
        ShowAnswerButtons(false, false);
        Show::SetAllBoxesPlain();
        // Nuvo support is enough by itself. Without it, all three of these are needed: LCD
        // displays, an open port and an interface other than Serial232.
        const bool qorm = (Module1.gblnLCDDisplays || Module1.gblnNuvoSupport)
            && (main.MSComm1.portOpen() || Module1.gblnNuvoSupport)
            && (Module1.gblnNuvoSupport || Module1.gintSerialComm != Serial232);
        if (qorm && someone) {
            Module1.gdblQormColor1 = White;
            Module1.gstrQormCode = PlayerQormCode(n);
            Module1.gblnQormIncorrect = true;
            SendQormInfo(n);
        }
        // 0 means nobody has the floor. The question panels are not hidden on this path, so the
        // next ring-in answers the same question.
        Module1.gintCurrentPlayer = 0;
    } else {
        if (type == 3 || type == 4)
            Show::SetNamePanelsPlain();
        AdvanceToNextPlayer();
    }
    // Reverses the three false values SelectPlayer set at the ring-in.
    SetDuzoreDtates(true, true, true);
}

void frmMain::btnQuestionCorrect_Click()
{
    ProcessCorrectAnswer();
}

void frmMain::btnQuestionIncorrect_Click()
{
    ProcessIncorrectAnswer();
}
