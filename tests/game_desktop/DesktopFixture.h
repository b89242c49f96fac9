#pragma once
// A fresh show on the desktop tests' X server: the show fixture's windows, every window
// kept on its screen as the program's main keeps them, and the main window shown with the
// keyboard focus, as after the operator's click on it.
#include "tests/game_engine/ShowFixture.h"

#include "game/shell/Main.h"
#include "platform/ui/ScreenPlacement.h"
#include "tests/common/ProcessUntil.h"
#include "tests/game_desktop/DesktopServer.h"
#include "tests/game_desktop/X11Desktop.h"

// The window of the registry while it shows; nullptr otherwise.
inline QWidget* shownWindow(const char* name)
{
    QWidget* window = LoadedWindow(QString::fromLatin1(name));
    return window && window->isVisible() ? window : nullptr;
}

inline bool hasTheFocus(const QWidget* window)
{
    return window && X11Desktop::focusWindow() == window->winId();
}

// The window has the keyboard focus, and keeps it once the desktop has done what it was
// asked (a window manager may pass the focus on its way).
inline bool settlesWithTheFocusOn(const QWidget* window)
{
    return processUntil([window] { return hasTheFocus(window); }) && X11Desktop::settle(window->winId())
        && hasTheFocus(window);
}

class DesktopTest : public ShowTest {
protected:
    void SetUp() override
    {
        if (!DesktopServer::running())
            GTEST_SKIP() << DesktopServer::whyNot().toStdString();
        ShowTest::SetUp();
        ScreenPlacement::keepEveryWindowOnScreen();
        RegisterGameForms();
    }

    frmMain& showMain()
    {
        frmMain& main = load();
        main.activateWindow();
        EXPECT_TRUE(settlesWithTheFocusOn(&main));
        return main;
    }
};
