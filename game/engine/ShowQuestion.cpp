// Showing the question under the cursor, the questions-left notice and the automatic
// next question.
#include "game/engine/GameFlowProjector.h"
#include "game/engine/GameFlowRules.h"
#include "game/engine/GameFlowState.h"
#include "game/engine/GameFlowWindows.h"
#include "game/engine/ShowQuestionFit.h"
#include "game/engine/ShowQuestionMeasurerQt.h"
#include "game/engine/ShowQuestionRules.h"
#include "game/engine/ShowRoutines.h"
#include "game/hardware/HardwareRoutines.h"
#include "game/presentation/PictureFit.h"
#include "game/presentation/Playback.h"
#include "game/shell/FormControls.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/frmMain.h"
#include "platform/core/Paths.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UntrappedErrorBox.h"

#include <QPushButton>

namespace {
// The fit functions try the sizes themselves, so only family, bold and italic are handed over.
FitFont fontOf(const QFont& font)
{
    return { font.family(), font.bold(), font.italic() };
}

// Works on a copy of the label's font and sets it once at the end, so attributes not named here
// keep their values.
void setLabelFont(Controls::LabelControl* label, const QString& name, int size, bool bold, bool italic)
{
    QFont font = label->font();
    font.setFamily(name);
    font.setPointSize(size);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
}

void setPointSize(Controls::LabelControl* label, int size)
{
    QFont font = label->font();
    font.setPointSize(size);
    label->setFont(font);
}
} // namespace

// Fills the answer label, shows the question by its kind, then sets judging and buzzers by game
// type. The question text must already be in lblQuestion, as ShowNextQuestion arranges, because
// the kind is read from that caption and not from the record.
void frmMain::ShowQuestion(int index)
{
    if (index < 0 || index >= ModuleState::QuestionSlots)
        return;
    // A question shown over the questions-left notice ends it, whichever of the two
    // timers came first; and no claim before this question can be taken back any more.
    if (tmr5QuestionTimer->Enabled())
        EndQuestionsLeftNotice();
    Module1.gintUndoPlayer = 0;
    Module1.gintUndoPoints = 0;
    // Has to follow EndQuestionsLeftNotice, which may enable btnUndo again through UndoPossible().
    btnUndo->setEnabled(false);
    const QuestionRecord& record = Module1.gudtGameQuestions[index];
    const TextMeasurer& measurer = Show::Measurer();

    const QString answer = record.answerText();
    setPointSize(lblAnswer,
        FitAnswerFontSize(measurer, fontOf(lblAnswer->font()), answer, lblAnswer->Width(), lblAnswer->Height()));
    lblAnswer->setCaption(answer);

    PlayEventSound(Module1.soundEffect(Module1.gintSoundSet, 7));

    const QString text = record.questionText();
    switch (QuestionKindOf(lblQuestion->Caption())) {
    case QuestionKind::Picture:
        // The result is not used: after a missing or unreadable picture the steps below the switch
        // still run.
        ShowPic();
        break;
    case QuestionKind::Sound:
        picSound->show();
        picSound->raise();
        Projector::SetSoundVisible(true);
        // Background music is paused before the clip starts, so the two do not play over each
        // other.
        if (Module1.gblnMusicPlaying)
            PauseBackgroundMusic();
        PlaySoundClip(lblQuestion->Caption());
        break;
    case QuestionKind::Text: {
        // The face is set before the fit because fontOf reads it back from the label; in the other
        // order the size would be measured for the previous question's font. The point size passed
        // here is only carried over until the fit replaces it.
        if (QuestionNamesFont(record.FontName))
            setLabelFont(
                lblQuestion, record.FontName, lblQuestion->font().pointSize(), record.FontBold, record.FontItalic);
        else
            setLabelFont(lblQuestion, QStringLiteral("Courier New"), lblQuestion->font().pointSize(), true, true);
        setPointSize(lblQuestion,
            FitQuestionFontSize(
                measurer, fontOf(lblQuestion->font()), text, lblQuestion->Width(), lblQuestion->Height()));
        lblQuestion->setCaption(text);
        lblQuestion->setForeColor(QuestionFontColour(record.FontColor));
        picQuestion->show();
        picQuestion->raise();
        // Without a projector label only the operator's window shows the text.
        if (Controls::LabelControl* fs = Projector::QuestionLabel()) {
            Projector::SetQuestionVisible(true);
            const QFont main = lblQuestion->font();
            // The projector label takes its face and colour from the operator's label but is
            // fitted separately, from 120 down, against its own width and height.
            setLabelFont(fs, main.family(), fs->font().pointSize(), main.bold(), main.italic());
            fs->setForeColor(lblQuestion->ForeColor());
            setPointSize(
                fs, FitProjectorQuestionFontSize(measurer, fontOf(fs->font()), text, fs->Width(), fs->Height()));
            fs->setCaption(text);
        }
        break;
    }
    }

    const int type = Module1.gintGameType;
    if (type >= 3 && type <= 5) {
        ShowAnswerButtons(true, true);
        if (type == 5) {
            SetDuzoreDtates(true, true, true);
            // Comes after ShowAnswerButtons, so that a text question in game type 5 ends with
            // btnCorrect disabled; pictures and sounds keep the buttons as that call left them.
            if (QuestionKindOf(lblQuestion->Caption()) == QuestionKind::Text)
                btnCorrect->setEnabled(false);
        }
    }
    DisableOptions();
    if (type == 5 && keyBuzzers())
        SetSendKeyPress(true);
}

// Takes the caption of lblQuestion as the file path. On a failure it tells the operator and
// returns false before picQuestionPicture is shown or the projector gets the picture.
bool frmMain::ShowPic()
{
    const QString path = lblQuestion->Caption();
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("File not found:") + vbCrLf + path, vbOKOnly);
        return false;
    }
    // The resize is tried only after a successful load; a failure of either ends in the same error
    // 481.
    if (!picImageResize->LoadPicture(path) || !ResizeQuestionPicture(path)) {
        UntrappedError error;
        error.form = UntrappedError::Form::NoteAndGap;
        error.twoBlanksAfterFirstSentence = true;
        error.number = 481;
        error.description = QStringLiteral("Invalid picture");
        error.location = activeWindowName();
        error.procedure = QStringLiteral("ShowPic");
        ShowUntrappedError(error, this);
        return false;
    }
    picQuestionPicture->show();
    picQuestionPicture->raise();
    Projector::ShowQuestionPicture(Paths::resolve(path), picImageResize->Picture());
    return true;
}

// Borrows the question labels for the notice and overwrites their captions, so the next question
// must write its text again, which ShowNextQuestion does.
void frmMain::ShowQuestionsLeftNotice()
{
    if (!QuestionsLeftNoticeDue(Module1.gintGameQuestionCount, mintQuestionIndex))
        return;
    // The three leading line breaks move the text three lines down in the label.
    const QString caption = QStringLiteral("\r\n\r\n\r\n5 Questions Left!");
    setLabelFont(lblQuestion, QStringLiteral("Courier New"), 28, true, true);
    lblQuestion->setForeColor(16777215);
    lblQuestion->setCaption(caption);
    picQuestion->show();
    picQuestion->raise();
    if (Controls::LabelControl* fs = Projector::QuestionLabel()) {
        setLabelFont(fs, QStringLiteral("Courier New"), 60, true, true);
        fs->setCaption(caption);
        Projector::SetQuestionVisible(true);
    }
    btnUndo->setEnabled(false);
    // While auto-continue counts down Continue stays as the step before left it.
    Show::State().continueBeforeNotice = btnContinue->isEnabled();
    // Disabled only after its state is stored in continueBeforeNotice; in the other order false
    // would be stored and Continue would stay disabled when the notice ends.
    btnContinue->setEnabled(false);
    btnNextPlayer->setEnabled(false);
    tmr5QuestionTimer->setEnabled(true);
    ShowAnswerButtons(false, false);
}

void frmMain::tmr5QuestionTimer_Timer()
{
    EndQuestionsLeftNotice();
}

// Reached from the timer or from ShowQuestion. The timer is stopped here so that it cannot fire
// later and hide picQuestion while it shows the new question.
void frmMain::EndQuestionsLeftNotice()
{
    tmr5QuestionTimer->setEnabled(false);
    picQuestion->hide();
    Projector::SetQuestionVisible(false);
    // Nothing reopens the game under the winner display.
    if (Show::State().gameOverShown)
        return;
    btnUndo->setEnabled(UndoPossible());
    // Continue comes back only while a loaded question is left to show.
    btnContinue->setEnabled(
        Show::State().continueBeforeNotice && HasNextQuestion(mintQuestionIndex, Module1.gintGameQuestionCount));
    btnNextPlayer->setEnabled(true);
}

bool frmMain::ShowNextQuestion()
{
    // Ends a countdown that is still running; left on, it would later move the show one question
    // further.
    tmrAutoContinue->setEnabled(false);
    // Never past the last loaded question.
    if (!HasNextQuestion(mintQuestionIndex, Module1.gintGameQuestionCount)) {
        btnContinue->setEnabled(false);
        return false;
    }
    // The index moves before the record is read: from 4 it goes to 5, and record 5 is shown.
    ++mintQuestionIndex;
    const QString text = Module1.gudtGameQuestions[mintQuestionIndex].questionText();
    // For a picture or sound question this caption is the file path that ShowPic or PlaySoundClip
    // receives.
    lblQuestion->setCaption(text);
    if (Controls::LabelControl* fs = Projector::QuestionLabel())
        fs->setCaption(text);
    ShowQuestion(mintQuestionIndex);
    btnContinue->setEnabled(false);
    // ShowQuestion has just shown both judging buttons for game type 5, so hiding them must come
    // after it. btnSelectPlayer_Click shows them again once a player is selected.
    if (Module1.gintGameType == 5)
        ShowAnswerButtons(false, false);
    return true;
}

void frmMain::tmrAutoContinue_Timer()
{
    // Stopped first, so each countdown fires once, even when the winner display ends the routine
    // early.
    tmrAutoContinue->setEnabled(false);
    // Nothing under the winner display.
    if (Show::State().gameOverShown) {
        btnContinue->setEnabled(false);
        return;
    }
    // ShowNextQuestion runs first in the condition, so key presses are not switched on here when
    // no question was left.
    if (ShowNextQuestion() && Module1.gintGameType == 5 && keyBuzzers())
        SetSendKeyPress(true);
}
