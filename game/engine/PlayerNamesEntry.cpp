#include "game/engine/PlayerNamesEntry.h"

#include "game/dialogs/frmPlayerNames.h"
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
    if (Module1.gblnProjectorActive) {
        if (forms.isRegistered(QStringLiteral("frmFSPlayerNames")))
            if (QWidget* twin = forms.form(QStringLiteral("frmFSPlayerNames")))
                twin->show();
        if (QWidget* projector = forms.loaded(QStringLiteral("frmFSMain")))
            projector->setEnabled(false);
    }
    MainForm().setEnabled(false);
    frmPlayerNames& dialog = PlayerNamesForm();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.txtPlayerName[Index]->setFocus();
    dialog.setWindowTitle(QStringLiteral("Enter Name for Player %1").arg(Index + 1));
    dialog.lblPlayerNamePrompt->setCaption(QStringLiteral("Enter Player %1 Name").arg(Index + 1));
}

} // namespace PlayerNamesEntry
