#include "game/gamesets/EditorEntry.h"

#include "game/gamesets/frmEditChoice.h"
#include "game/gamesets/frmEditor.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"

void OpenQuestionEditor()
{
    if (!Module1.gstrGameSetFile.trimmed().isEmpty()) {
        frmEditChoice* chooser = frmEditChoice::form();
        chooser->show();
        chooser->raise();
    } else {
        frmEditor::form()->show();
    }
    MainWindowForms::DisableBoards();
}
