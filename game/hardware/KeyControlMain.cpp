// The keyboard scheme on the operator's window: every typed character of the main window
// and the projector board goes through here.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/Judging.h"
#include "game/engine/ShowRoutines.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/KeyControl.h"
#include "game/presentation/PlaybackSoundEffect.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/ClickFromCode.h"

#include <QPushButton>

namespace {
// Answers the gates from the window and the module's globals at the moment of each call, keeping
// no copies, so a change made by one key class is visible to the next.
class MainKeyControlHost final : public KeyControlHost {
public:
    explicit MainKeyControlHost(frmMain& main)
        : m(main)
    {
    }

    bool questionPanelShown() const override { return m.QuestionPanelShown(); }
    // Asked relative to the parent, this tells whether the panel itself is hidden, and stays true
    // when the window around it is not on screen. The two judging buttons are tested the same way.
    bool standbyShown() const override { return m.picStandby->isVisibleTo(m.picStandby->parentWidget()); }
    int currentPlayer() const override { return Module1.gintCurrentPlayer; }
    int interfaceType() const override { return Module1.gintSerialComm; }
    bool keyControl() const override { return Module1.gblnKeyControl; }
    int gameType() const override { return Module1.gintGameType; }
    bool squareSelectable() const override { return Module1.gblnSquareSelectable; }
    int boardCols() const override { return m.mintBoardCols; }
    int boardRows() const override { return m.mintBoardRows; }
    // Unlike the buzzers' own flags used by the hardware timers, isEnabled() is also false while a
    // parent widget is disabled, so a disabled main window blocks these keys.
    bool nextPlayerEnabled() const override { return m.btnNextPlayer->isEnabled(); }
    bool skipQuestionEnabled() const override { return m.btnSkipQuestion->isEnabled(); }
    bool undoEnabled() const override { return m.btnUndo->isEnabled(); }
    bool correctButtonVisible() const override
    {
        return m.btnQuestionCorrect->isVisibleTo(m.btnQuestionCorrect->parentWidget());
    }
    bool incorrectButtonVisible() const override
    {
        return m.btnQuestionIncorrect->isVisibleTo(m.btnQuestionIncorrect->parentWidget());
    }
    bool continueEnabled() const override { return m.btnContinue->isEnabled(); }
    QString hoskCommandCaption() const override { return m.lblHoskCommand->Caption(); }

    void selectPlayer(int player) override { m.SelectPlayer(player); }
    void selectPlayerByRemoteKey(int kind, int digit) override { SelectPlayerByRemoteKey(kind, digit); }
    void pressNextPlayer() override { Vb::pressButton(m.btnNextPlayer); }
    void skipQuestion() override { m.btnSkipQuestion_Click(); }
    void pressUndo() override { Vb::pressButton(m.btnUndo); }
    void openPlayerNames(int index) override { m.lblPlayer1_DblClick(index); }
    void processCorrectAnswer() override { ProcessCorrectAnswer(); }
    void processIncorrectAnswer() override { ProcessIncorrectAnswer(); }
    void continueQuestion() override { m.btnContinue_Click(); }
    void advanceToNextPlayer() override { AdvanceToNextPlayer(); }
    void changeCursor() override { m.ChangeCursor(); }
    // Keeps the window's copy, the operator's label and the projector's caption in step on each
    // change of the entry.
    void showSquareEntry(const QString& entry) override
    {
        m.mstrSquareEntry = entry;
        m.lblHoskCommand->setCaption(entry);
        Projector::SetHoskCaption(entry);
    }
    void selectSquare(int row, int column, const QString& square) override { m.SelectSquare(row, column, square); }
    void playSoundEffect(int entry) override { PlaySoundEffect(entry); }

private:
    frmMain& m;
};
} // namespace

// The handler is built on the first key and kept in the show's state, because a square is typed
// over several calls and its letter must survive between them.
void ProcessKeyPress(std::int16_t KeyAscii)
{
    frmMain& main = MainForm();
    ShowState& show = Show::State();
    if (!show.keys) {
        // The host is made first: KeyControl stores only a reference to it, so the host must exist
        // for as long as the handler is used.
        show.keyHost = std::make_unique<MainKeyControlHost>(main);
        show.keys = std::make_unique<KeyControl>(*show.keyHost);
    }
    show.keys->ProcessKeyPress(KeyAscii);
    // Copied again after the key, since clearSquareEntry() empties the entry without calling
    // showSquareEntry(), which would leave the window's copy behind.
    main.mstrSquareEntry = show.keys->squareEntry();
}
