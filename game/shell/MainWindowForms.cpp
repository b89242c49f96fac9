#include "game/shell/MainWindowForms.h"

#include "game/shell/ModuleState.h"
#include "platform/ui/DisabledLook.h"
#include "platform/ui/FormRegistry.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace MainWindowForms {
namespace {
// A window counts while it lives and shows: one unloaded or hidden by any path, the
// desktop's close included, covers nothing.
QList<QPointer<QWidget>>& covers()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

// A board under a covering window takes no input but shows what it showed.
void setBoardEnabled(QWidget* board, bool enabled)
{
    DisabledLook::keepLookWhenDisabled(board);
    board->setEnabled(enabled);
}

void setBoardsEnabled(bool enabled)
{
    FormRegistry& forms = FormRegistry::instance();
    if (QWidget* main = forms.loaded(QStringLiteral("frmMain")))
        setBoardEnabled(main, enabled);
    if (Module1.gblnProjectorActive)
        if (QWidget* projector = forms.loaded(QStringLiteral("frmFSMain")))
            setBoardEnabled(projector, enabled);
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
    DisableBoards(window);
    return window;
}

void DisableBoards(QWidget* cover)
{
    QList<QPointer<QWidget>>& list = covers();
    list.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (cover && !list.contains(cover))
        list.append(cover);
    setBoardsEnabled(false);
}

bool CoverOpen(const QWidget* except)
{
    QList<QPointer<QWidget>>& list = covers();
    list.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    for (const QPointer<QWidget>& w : list)
        if (w != except && w->isVisible())
            return true;
    return false;
}

void EnableBoards(const QWidget* ending)
{
    if (!CoverOpen(ending))
        setBoardsEnabled(true);
}

void Activate(QWidget* window)
{
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

void FocusMainWindow(const QWidget* ending)
{
    if (CoverOpen(ending))
        return;
    if (QWidget* main = FormRegistry::instance().loaded(QStringLiteral("frmMain"))) {
        main->activateWindow();
        main->setFocus();
    }
}

} // namespace MainWindowForms
