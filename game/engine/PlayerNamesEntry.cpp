/*
 * Opens the names dialog for one player, showing the projector twin first and disabling the boards
 * before the dialog appears.
 */
#include "game/engine/PlayerNamesEntry.h"

#include "game/dialogs/frmPlayerNames.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"

#include <algorithm>

namespace PlayerNamesEntry {

void Open(int Index)
{
    // An index out of range is moved to the nearest player: -1 becomes 0 and 7 becomes 2.
    Index = std::clamp(Index, 0, 2);
    FormRegistry& forms = FormRegistry::instance();
    if (Module1.gblnProjectorActive && forms.isRegistered(QStringLiteral("frmFSPlayerNames")))
        if (QWidget* twin = forms.form(QStringLiteral("frmFSPlayerNames")))
            twin->show();
    frmPlayerNames& dialog = PlayerNamesForm();
    MainWindowForms::DisableBoards(&dialog);
    dialog.OpenFor(Index);
}

} // namespace PlayerNamesEntry
