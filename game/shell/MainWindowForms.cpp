#include "game/shell/MainWindowForms.h"

#include "game/shell/ModuleState.h"
#include "platform/ui/DisabledLook.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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

QWidget* mainWindow()
{
    return FormRegistry::instance().loaded(QStringLiteral("frmMain"));
}

// A window's own show event comes after its native window is made and before it is shown,
// so the desktop learns the owner before it places and stacks the window.
class OwnedByMainWindow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QWidget* main = mainWindow();
        QWindow* window = static_cast<QWidget*>(watched)->windowHandle();
        if (main && main != watched && window && main->windowHandle())
            window->setTransientParent(main->windowHandle());
        return false;
    }
};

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
    // Shown, a window becomes the active one, also where the desktop would leave the focus
    // where it was.
    Activate(window);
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
    if (!window || CoverOpen(window))
        return;
    window->raise();
    window->activateWindow();
}

void FocusMainWindow(const QWidget* ending)
{
    if (CoverOpen(ending))
        return;
    if (QWidget* main = mainWindow()) {
        WindowFocus::handTo(main);
        main->setFocus();
    }
}

void BelongToMainWindow(QWidget* window)
{
    window->installEventFilter(new OwnedByMainWindow(window));
}

bool MainWindowCovered()
{
    if (CoverOpen())
        return true;
    QWidget* main = mainWindow();
    QWindow* owner = main ? main->windowHandle() : nullptr;
    if (!owner)
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (window != main && window->isVisible() && window->windowHandle()
            && window->windowHandle()->transientParent() == owner)
            return true;
    return false;
}

} // namespace MainWindowForms
