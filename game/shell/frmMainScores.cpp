// The players' scores on the operator's window: the score buttons, the value lists of a
// claimed square and a line bonus, and File > Clear All Scores.
#include "game/shell/frmMain.h"

#include "game/engine/GameFlowWindows.h"
#include "game/engine/Scores.h"
#include "game/engine/TurnRules.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/frmFSMain.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "game/shell/ShowColors.h"
#include "platform/core/Paths.h"

#include <QComboBox>

namespace {
using namespace ShowColors;
} // namespace

void frmMain::scoreButton_Click(int player, int Index, bool raise)
{
    LabelControl* store = scoreLabel(player);
    if (!store)
        return;
    const std::int32_t score = Scores::ScoreFromCaption(store->Caption());
    if (const auto changed = Scores::ScoreAfterButton(score, Index, raise)) {
        const QString caption = Scores::ScoreCaption(*changed);
        store->setCaption(caption);
        if (Module1.gblnProjectorActive)
            ProjectorForm().Label11[player - 1]->setCaption(caption);
        secondScoreLabel(player)->setCaption(caption);
        SendScoresToConsoles();
    }

    // The score, changed or not, goes out to the devices of the interface type.
    const QString shown = store->Caption();
    if (Module1.gintSerialComm == DotMatrixDisplays) {
        Show::ShowScoreOnSign(player);
    } else if (Module1.gblnLCDDisplays) {
        SetPlayerScreenScore(player, shown);
    }
    if ((Module1.gintSerialComm == LCDDisplays || Module1.gblnNuvoSupport)
        && (Module1.gblnLCDDisplays || Module1.gblnNuvoSupport)) {
        SetPlayerScreenScore(player, shown);
        if (MSComm1.portOpen() || Module1.gblnNuvoSupport) {
            Module1.gstrQormCode = PlayerQormCode(player);
            SendQormInfo(player);
        }
    }
    if (Module1.gintSerialComm == PelloryQLMB)
        WriteStationScoreLine(player);
}

void frmMain::cbxScore_Click(int Index)
{
    if (Index == 0)
        SettingsStore::saveListIndex(QStringLiteral("Scoring"), cbxScore[0]->currentIndex());
    else
        SettingsStore::saveListIndex(QStringLiteral("Bonus"), cbxScore[1]->currentIndex());
}

void frmMain::fileClearAllScores_Click()
{
    // The last claim's flip and flash must not paint its piece on the emptied board; the
    // flash still counts its ticks and sets the next step going.
    FinishFlips();
    mstrLastSquare.clear();
    const QString zero = QStringLiteral("0");
    for (int p = 1; p <= 3; ++p) {
        scoreLabel(p)->setCaption(zero);
        secondScoreLabel(p)->setCaption(zero);
    }
    if (Module1.gblnProjectorActive)
        for (LabelControl* score : ProjectorForm().Label11)
            score->setCaption(zero);
    if (Module1.gblnLCDDisplays)
        for (int p = 1; p <= 3; ++p)
            SetPlayerScreenScore(p, QString());

    ClearBoardPictures();
    ClearBoardArray();

    // Player 1 is shown as the one who holds the turn.
    lblP1Score->setBackColor(Red);
    lblP2Score->setBackColor(Yellow);
    lblP3Score->setBackColor(Yellow);
    picP1Score->LoadPicture(Paths::programFile(QStringLiteral("\\Images\\scoreboxred.bmp")));
    picP2Score->LoadPicture(Paths::programFile(QStringLiteral("\\Images\\scorebox.bmp")));
    picP3Score->setPicture(picP2Score->Picture());
    lblHoskCommand->setBackColor(Red);
    imgHoskEntry->setPicture(imgXa->Picture());
    if (Module1.gblnProjectorActive) {
        frmFSMain& projector = ProjectorForm();
        projector.lblHoskCommand->setBackColor(Red);
        projector.imgHoskEntry->setPicture(imgXa->Picture());
    }

    Module1.gintPlayerLight1 = 51;
    Module1.gintPlayerLight2 = 48;
    Module1.gintPlayerLight3 = 48;
    Module1.gintCurrentPlayer = 1;

    if ((Module1.gintSerialComm == LCDDisplays || Module1.gblnNuvoSupport)
        && (Module1.gblnLCDDisplays || Module1.gblnNuvoSupport) && (MSComm1.portOpen() || Module1.gblnNuvoSupport)) {
        SendQormInfo(1);
        SendQormInfo(2);
        SendQormInfo(3);
    }
    if (Module1.gintSerialComm == PelloryQLMB)
        WriteStationScoreLines();
}
