/*
 * Opens the choice window when a set file is named and the editor otherwise, then disables the
 * boards and activates whichever window it showed.
 */
#include "game/gamesets/EditorEntry.h"

#include "game/gamesets/frmEditChoice.h"
#include "game/gamesets/frmEditor.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"

void OpenQuestionEditor()
{
    QWidget* cover = nullptr;
    if (!Module1.gstrGameSetFile.trimmed().isEmpty()) {
        frmEditChoice* chooser = frmEditChoice::form();
        chooser->show();
        chooser->raise();
        cover = chooser;
    } else {
        cover = frmEditor::form();
        cover->show();
    }
    MainWindowForms::DisableBoards(cover);
    MainWindowForms::Activate(cover);
}
