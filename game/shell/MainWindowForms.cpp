#include "game/shell/MainWindowForms.h"

#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"

#include <QWidget>

namespace MainWindowForms {
namespace {
void setBoardsEnabled(bool enabled)
{
    FormRegistry& forms = FormRegistry::instance();
    if (QWidget* main = forms.loaded(QStringLiteral("frmMain")))
        main->setEnabled(enabled);
    if (Module1.gblnProjectorActive)
        if (QWidget* projector = forms.loaded(QStringLiteral("frmFSMain")))
            projector->setEnabled(enabled);
}
} // namespace

QWidget* ShowCovering(const QString& name)
{
    FormRegistry& forms = FormRegistry::instance();
    if (!forms.isRegistered(name))
        return nullptr;
    QWidget* window = forms.form(name);
    if (!window)
        return nullptr;
    window->show();
    window->raise();
    DisableBoards();
    return window;
}

void DisableBoards()
{
    setBoardsEnabled(false);
}
void EnableBoards()
{
    setBoardsEnabled(true);
}

} // namespace MainWindowForms
