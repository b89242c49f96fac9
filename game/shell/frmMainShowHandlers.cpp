// The show's handlers (the game flow) are connected to the main window's controls here.
#include "game/shell/frmMain.h"

#include "game/engine/GameFlowState.h"
#include "game/engine/frmGameInProgress.h"
#include "game/hardware/frmConfigKeys.h"
#include "game/presentation/frmAnswerPopup.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The list's DropDown: the list of sets is filled again each time it opens.
class DropDownWatcher final : public QObject {
public:
    // The window is also the QObject parent, so the watcher is deleted along with it and m_main
    // stays valid for as long as the filter can run.
    explicit DropDownWatcher(frmMain* main)
        : QObject(main)
        , m_main(main)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An event filter sees mouse presses even on a disabled widget, so the enabled state is
        // tested here. The press comes before the combo box opens its popup, so the refill is done
        // by the time the list shows.
        if (event->type() == QEvent::MouseButtonPress && watched == m_main->cboList && m_main->cboList->isEnabled())
            m_main->cboList_DropDown();
        // The press is passed on; returning true would swallow it and the list would not open.
        return false;
    }

private:
    frmMain* m_main;
};
} // namespace

// Call this once, after the controls and timers exist. A second call would connect everything
// again, so one click would run its handler twice, and it would replace the show state with a
// fresh one.
void frmMain::ConnectShowHandlers()
{
    // The state is made before the connections below, so no signal connected here can reach a
    // handler while the pointer is still empty.
    m_showState = std::make_shared<ShowState>();
    Popups::RegisterPopupForms();
    RegisterGameInProgressForm();
    RegisterConfigKeysForm();

    connect(btnStandbyMode, &QPushButton::clicked, this, &frmMain::btnStandbyMode_Click);
    connect(btnPlayMode, &QPushButton::clicked, this, &frmMain::btnPlayMode_Click);
    cboList->installEventFilter(new DropDownWatcher(this));
    // QComboBox emits activated only when the user picks an entry, even the current one again;
    // setting the index from code does not run the handler through this connection.
    connect(cboList, &QComboBox::activated, this, &frmMain::cboList_Click);
    connect(btnSelectGame, &QPushButton::clicked, this, &frmMain::btnSelectGame_Click);
    connect(btnStart, &QPushButton::clicked, this, &frmMain::btnStart_Click);
    connect(btnContinue, &QPushButton::clicked, this, &frmMain::btnContinue_Click);
    connect(btnEndGame, &QPushButton::clicked, this, &frmMain::btnEndGame_Click);
    connect(btnReset, &QPushButton::clicked, this, &frmMain::btnReset_Click);
    connect(btnNextPlayer, &QPushButton::clicked, this, &frmMain::btnNextPlayer_Click);
    connect(btnSkipQuestion, &QPushButton::clicked, this, &frmMain::btnSkipQuestion_Click);
    connect(btnUndo, &QPushButton::clicked, this, &frmMain::btnUndo_Click);
    connect(btnQuestionCorrect, &QPushButton::clicked, this, &frmMain::btnQuestionCorrect_Click);
    connect(btnQuestionIncorrect, &QPushButton::clicked, this, &frmMain::btnQuestionIncorrect_Click);
    // The index is captured by value, so each button keeps its own number, 0 to 2, after the loop
    // has ended.
    for (int i = 0; i < 3; ++i)
        connect(btnSelectPlayer[i], &QPushButton::clicked, this, [this, i] { btnSelectPlayer_Click(i); });
    connect(btnEnableAllDuzored, &QPushButton::clicked, this, &frmMain::btnEnableAllDuzored_Click);
    // Unlike toggled, clicked is not emitted by setChecked, so marking a button from code does not
    // by itself run the handler.
    for (int i = 0; i < 2; ++i)
        connect(optPlayers[i], &QRadioButton::clicked, this, [this, i] { optPlayers_Click(i); });
    connect(btnEditKeyboardCtrl, &QPushButton::clicked, this, &frmMain::btnEditKeyboardCtrl_Click);
    connect(btnPlay, &QPushButton::clicked, this, &frmMain::btnPlay_Click);
    connect(btnStop, &QPushButton::clicked, this, &frmMain::btnStop_Click);
    connect(btnStopSounds, &QPushButton::clicked, this, &frmMain::btnStopSounds_Click);

    // Connecting a timer does not start it.
    connect(tmrAutoContinue, &VbTimer::Timer, this, &frmMain::tmrAutoContinue_Timer);
    connect(tmr5QuestionTimer, &VbTimer::Timer, this, &frmMain::tmr5QuestionTimer_Timer);
    connect(tmrArrowsTimer, &VbTimer::Timer, this, &frmMain::tmrArrowsTimer_Timer);
    connect(tmrFlipPlayerPiece, &VbTimer::Timer, this, &frmMain::tmrFlipPlayerPiece_Timer);
    connect(tmrAnswer, &VbTimer::Timer, this, &frmMain::tmrAnswer_Timer);
    connect(tmrBonus, &VbTimer::Timer, this, &frmMain::tmrBonus_Timer);
    connect(tmrWinner, &VbTimer::Timer, this, &frmMain::tmrWinner_Timer);
}
