#include "game/engine/PlayerNamesEntry.h"

#include "game/dialogs/frmPlayerNames.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"

#include <QLineEdit>
#include <algorithm>

namespace PlayerNamesEntry {

void Open(int Index)
{
    Index = std::clamp(Index, 0, 2);
    FormRegistry& forms = FormRegistry::instance();
    if (Module1.gblnProjectorActive && forms.isRegistered(QStringLiteral("frmFSPlayerNames")))
        if (QWidget* twin = forms.form(QStringLiteral("frmFSPlayerNames")))
            twin->show();
    frmPlayerNames& dialog = PlayerNamesForm();
    MainWindowForms::DisableBoards(&dialog);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.txtPlayerName[Index]->setFocus();
    dialog.setWindowTitle(QStringLiteral("Enter Name for Player %1").arg(Index + 1));
    dialog.lblPlayerNamePrompt->setCaption(QStringLiteral("Enter Player %1 Name").arg(Index + 1));
}

} // namespace PlayerNamesEntry
