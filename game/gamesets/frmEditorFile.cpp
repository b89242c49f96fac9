// The editor's File commands, Import and Print, and the ways the window opens and closes.
#include "game/gamesets/frmEditor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include "game/gamesets/EditorSetFile.h"
#include "game/gamesets/GameSetList.h"
#include "game/gamesets/GameSetPrinting.h"
#include "game/gamesets/SiblingImport.h"
#include "game/presentation/Playback.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/SaveFileDialog.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Paths.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UntrappedErrorBox.h"

namespace {

const QString Title = QStringLiteral("Quadrivo");
const QString GameSetsFilter = QStringLiteral("Game Sets(*.txt)|*.txt");
const QString SaveChangesQuestion = QStringLiteral("Would you like to save the changes you made?");
constexpr int vbFormControlMenu = 0;

QString saveDialog(const QString& folder, const QString& proposedName, QWidget* owner)
{
    return SaveFileDialog::ShowFileDialog({ .pstrInitialFolder = folder,
                                              .pstrFilter = GameSetsFilter,
                                              .pstrProposedName = proposedName,
                                              .plngOwnerWindow = owner,
                                              .pblnOpen = false })
        .path();
}

} // namespace

// ---- Opening

void frmEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a fresh opening resets: coming back to the window from another one of the
    // program must not drop the set being written.
    if (!event->spontaneous())
        Form_Activate();
}

void frmEditor::Form_Load()
{
    resetOnOpening(false);
}
void frmEditor::Form_Activate()
{
    resetOnOpening(true);
}

void frmEditor::resetOnOpening(bool activating)
{
    frmSoundButtons->hide();
    if (activating)
        StopSoundClip();
    btnPicture->show();
    btnSound->show();
    txtDisplayQuestion->show();
    if (activating) {
        txtEnterQuestion->show();
        lblQuestionPrompt->show();
    }
    lblPath->hide();
    txtPath->hide();

    mblnSetChanged = false;
    mstrFileName.clear();
    mintCurrentQuestion = 1;
    ResetQuestionDisplay();
    ClearQuestions();

    if (Module1.gblnEditCurrentSet) {
        LoadCurrentGameSet(Module1.gudtGameQuestions, Module1.gintGameQuestionCount, Module1.gudtEditorQuestions);
        Module1.gintEditorQuestionCount = Module1.gintGameQuestionCount;
        mintCurrentQuestion = 1;
        DisplayEditQuestion();
        mstrFileName = Module1.gstrGameSetFile.left(QuestionRecord::QuestionLength);
    } else {
        Module1.gintEditorQuestionCount = 0;
        // The entry box would still show the last session's question, which the cleared
        // set no longer holds.
        const QSignalBlocker blocker(txtEnterQuestion);
        txtEnterQuestion->clear();
    }
    refreshCount();
}

// ---- File commands

void frmEditor::mnuFileNew_Click()
{
    btnPicture->show();
    btnSound->show();
    txtDisplayQuestion->show();
    ClearQuestions();
    Module1.gintEditorQuestionCount = 0;
    lblNumQuestions->setText(QStringLiteral("0"));
    mintCurrentQuestion = 1;
    DisplayEditQuestion();
}

void frmEditor::mnuFileOpen_Click()
{
    const QString setsFolder = TriviaSetsFolder();
    if (mblnSetChanged) {
        const VbMsgBoxResult answer = MsgBox(SaveChangesQuestion, vbYesNoCancel, Title, this);
        if (answer == vbCancel)
            return;
        if (answer == vbYes) {
            const QString current = mstrFileName.trimmed();
            if (!current.isEmpty())
                Module1.gstrGameSetFolder = setsFolder;
            const QString name = saveDialog(setsFolder, current, this);
            if (name.isEmpty())
                return;
            // A failed save must not be followed by dropping the set it failed to keep.
            if (!SaveFile(name))
                return;
            Module1.gstrGameSetFolder = GetFolderOfPath(name);
        }
    }

    const QString path = showEditorDialog(GameSetsFilter, setsFolder);
    if (path.isEmpty())
        return;
    OpenFile();
    mintCurrentQuestion = 1;
    DisplayEditQuestion();
    mblnSetChanged = false;
    mstrFileName = m_cd1EditorDialogFileName.left(QuestionRecord::QuestionLength);
    Module1.gstrGameSetFolder = GetFolderOfPath(m_cd1EditorDialogFileName);
    btnPicture->show();
    btnSound->show();
}

void frmEditor::mnuFileSave_Click()
{
    const QString current = mstrFileName.trimmed();
    if (current.isEmpty()) {
        const QString name = saveDialog(TriviaSetsFolder(), QString(), this);
        if (name.isEmpty())
            return;
        if (FileExists(EditorSetFile::SaveTarget(name))
            && MsgBox(QStringLiteral("Filename Already Exists. Overwrite Existing File?"), vbYesNo, Title, this)
                != vbYes)
            return;
        if (!SaveFile(name))
            return;
        mstrFileName = name.left(QuestionRecord::QuestionLength);
        Module1.gstrGameSetFolder = GetFolderOfPath(name);
        return;
    }
    if (!SaveFile(current))
        return;
    Module1.gstrGameSetFolder = GetFolderOfPath(current);
    // Only the set being played takes the saved questions: another set saved here
    // must not replace them mid-show.
    if (IsLoadedGameSet(EditorSetFile::SaveTarget(current), Module1.gstrGameSetFile))
        CopyQuestionsToGame(Module1.gudtEditorQuestions, Module1.gudtGameQuestions, Module1.gintGameQuestionCount);
}

void frmEditor::mnuSaveAs_Click()
{
    const QString name = saveDialog(TriviaSetsFolder(), QString(), this);
    if (name.isEmpty())
        return;
    if (FileExists(EditorSetFile::SaveTarget(name))
        && MsgBox(QStringLiteral("File already exists. Select Yes to overwrite"), vbYesNo, Title, this) != vbYes)
        return;
    if (!SaveFile(name))
        return;
    mstrFileName = name.left(QuestionRecord::QuestionLength);
    Module1.gstrGameSetFolder = GetFolderOfPath(name);
}

void frmEditor::mnuFilePrint_Click()
{
    const QStringList lines = GameSetPrintLines(GameSetPrintTitle(mstrFileName), Module1.gudtEditorQuestions);
    QPrinter printer;
    PrintRequest request;
    request.owner = this;
    const PrintResult chosen = Dialogs::current().showPrinter(request, printer);
    if (chosen.outcome == DialogOutcome::Cancelled)
        return;

    UntrappedError box;
    box.form = UntrappedError::Form::NoteAndGap;
    box.location = activeWindowName();
    box.procedure = QStringLiteral("mnuFilePrint");
    if (chosen.outcome == DialogOutcome::Failed) {
        box.number = 482;
        box.description = chosen.error.isEmpty() ? QStringLiteral("Printer error") : chosen.error;
        ShowUntrappedError(box, this);
        return;
    }
    PrinterPrintTarget target(printer);
    if (!PrintGameSetCopies(target, lines, std::max(1, chosen.copies))) {
        box.number = target.errorNumber;
        box.description = target.errorDescription;
        ShowUntrappedError(box, this);
    }
}

void frmEditor::btnImport_Click()
{
    ImportSiblingSet();
}

void frmEditor::ImportSiblingSet()
{
    // The working copy is replaced only by a set that was chosen and read: a cancelled
    // or unreadable import leaves it, its count and the window as they were.
    const QString start = SiblingImportStartFolder(OrvandelFolder(GetWindowsFolder()), Paths::programDir());
    const QString path = showEditorDialog(QStringLiteral("Trivia Sets (*.txt)|*.txt"), start);
    if (path.isEmpty())
        return;
    QuestionTable imported;
    if (const FileError error = ReadSiblingSet(path, imported)) {
        EditorSetFile::ShowOpenError(error, path, this);
        return;
    }
    // Emptying the answer box writes into the current record: the old table's, not
    // the imported one's.
    ResetQuestionDisplay();
    Module1.gudtEditorQuestions = imported;
    Module1.gintEditorQuestionCount = SiblingQuestionCount;
    refreshCount();
    mintCurrentQuestion = 1;
    DisplayEditQuestion();
}

// ---- Set files

bool frmEditor::OpenFile()
{
    const QString path = m_cd1EditorDialogFileName;
    const FileError error = EditorSetFile::OpenFile(path, Module1.gudtEditorQuestions, Module1.gintEditorQuestionCount,
        [this](int count) { lblNumQuestions->setText(QString::number(count)); });
    if (error)
        EditorSetFile::ShowOpenError(error, path, this);
    return !error;
}

bool frmEditor::SaveFile(const QString& name)
{
    const QuestionTable before = Module1.gudtEditorQuestions;
    const FileError error = EditorSetFile::SaveFile(name, Module1.gudtEditorQuestions);
    // The save compacted the table, failed or not: the window follows the question it
    // showed, or typing would go into the record that took its place.
    showAfterCompacting(before);
    if (error) {
        EditorSetFile::ShowSaveError(error, EditorSetFile::SaveTarget(name), this);
        return false;
    }
    mblnSetChanged = false;
    return true;
}

void frmEditor::showAfterCompacting(const QuestionTable& before)
{
    const QuestionRecord shownBefore = before[currentRecordIndex()];
    const EditorPosition position
        = PositionAfterCompacting(before, { mintCurrentQuestion, Module1.gintEditorQuestionCount });
    const bool moved = position.cursor != mintCurrentQuestion || !(currentRecord() == shownBefore);
    Module1.gintEditorQuestionCount = static_cast<std::int16_t>(position.count);
    refreshCount();
    if (!moved)
        return;
    // Showing the question again runs the boxes' change handling, which marks the set
    // changed: the mark keeps what it held, the caller decides it.
    const bool changed = mblnSetChanged;
    mintCurrentQuestion = position.cursor;
    DisplayEditQuestion();
    mblnSetChanged = changed;
}

// ---- Closing

bool frmEditor::askToCloseEditor()
{
    if (!mblnSetChanged)
        return true;
    const VbMsgBoxResult answer = MsgBox(SaveChangesQuestion, vbYesNoCancel, Title, this);
    if (answer == vbNo)
        return true;
    if (answer != vbYes)
        return false;
    const QString name = saveDialog(Paths::programDir(), mstrFileName.trimmed(), this);
    if (name.isEmpty())
        return false;
    // A failed save keeps the editor open with its set, so nothing is lost.
    return SaveFile(name);
}

void frmEditor::mnuFileExit_Click()
{
    if (askToCloseEditor())
        closeEditor();
}

void frmEditor::closeEditor()
{
    mstrFileName.clear();
    MainWindowForms::EnableBoards(this);
    MainWindowForms::FocusMainWindow(this);
    hide();
    ClearQuestions();
    ResetQuestionDisplay();
    EnableEditorControls(true);
    StopSoundClip();
}

bool frmEditor::Form_QueryUnload(int unloadMode)
{
    if (unloadMode != vbFormControlMenu)
        return false;
    mnuFileExit_Click();
    return true;
}

void frmEditor::Form_Unload()
{
    // A hidden editor was closed by its Exit and holds a cleared table: offering to save
    // it would only write an empty set over a file.
    if (isVisible())
        askToCloseEditor();
    closeEditor();
}

void frmEditor::closeEvent(QCloseEvent* event)
{
    // The title bar's close box is the operator's; a close from code is the program
    // unloading its windows.
    if (event->spontaneous()) {
        if (Form_QueryUnload(vbFormControlMenu))
            event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}
