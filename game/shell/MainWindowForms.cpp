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
#include <utility>

namespace MainWindowForms {
namespace {
// A window counts while it lives and shows: one unloaded or hidden by any path, the
// desktop's close included, covers nothing. The one shown last comes last.
QList<QPointer<QWidget>>& covers()
{
    static QList<QPointer<QWidget>> list;
    list.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    return list;
}

// The covering window shown last that still shows, other than except; nullptr when none.
QWidget* lastCoverOpen(const QWidget* except)
{
    const QList<QPointer<QWidget>>& list = covers();
    for (auto w = list.crbegin(); w != list.crend(); ++w)
        if (*w != except && (*w)->isVisible())
            return *w;
    return nullptr;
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
class OwnedBy final : public QObject {
public:
    OwnedBy(QWidget* window, QString owner)
        : QObject(window)
        , m_owner(std::move(owner))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QWidget* owner = FormRegistry::instance().loaded(m_owner);
        QWindow* window = static_cast<QWidget*>(watched)->windowHandle();
        if (owner && owner != watched && window && owner->windowHandle())
            window->setTransientParent(owner->windowHandle());
        return false;
    }

private:
    const QString m_owner;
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

// ending goes while left still covers the boards: left takes the focus, so the next key
// reaches it rather than the disabled board the desktop would fall back to. left is the one
// shown last, on top of the others: it gave way to ending only while the operator worked
// there. A window of the program that kept the focus while ending was up (a dialog the
// operator types in) keeps it.
void handFocusOn(const QWidget* ending, QWidget* left)
{
    const QWidget* active = QApplication::activeWindow();
    FormRegistry& forms = FormRegistry::instance();
    const bool board
        = active == forms.loaded(QStringLiteral("frmMain")) || active == forms.loaded(QStringLiteral("frmFSMain"));
    if (active && active != ending && !board && active->isVisible())
        return;
    WindowFocus::handTo(left);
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
    if (cover) {
        list.removeAll(cover);
        list.append(cover);
    }
    setBoardsEnabled(false);
}

bool CoverOpen(const QWidget* except)
{
    return lastCoverOpen(except) != nullptr;
}

QWidget* LastCover()
{
    return lastCoverOpen(nullptr);
}

void EnableBoards(const QWidget* ending)
{
    QWidget* left = lastCoverOpen(ending);
    if (!left)
        setBoardsEnabled(true);
    else if (ending)
        handFocusOn(ending, left);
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
    new OwnedBy(window, QStringLiteral("frmMain"));
}

void BelongToProjectorBoard(QWidget* window)
{
    new OwnedBy(window, QStringLiteral("frmFSMain"));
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
