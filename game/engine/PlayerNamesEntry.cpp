#include "game/engine/PlayerNamesEntry.h"

#include "game/dialogs/frmPlayerNames.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"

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
    PlayerNamesForm().OpenFor(Index);
}

} // namespace PlayerNamesEntry
