#pragma once
// A fresh show on the desktop tests' X server: the show fixture's windows, every window
// kept on its screen as the program's main keeps them, and the main window shown with the
// keyboard focus, as after the operator's click on it.
#include "tests/game_engine/ShowFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>

#include "game/shell/Main.h"
#include "platform/ui/ScreenPlacement.h"
#include "tests/game_desktop/DesktopServer.h"
#include "tests/game_desktop/X11Desktop.h"

// Runs the event loop until done() or two seconds have passed.
inline bool processUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return done();
}

inline bool hasTheFocus(const QWidget* window)
{
    return window && X11Desktop::focusWindow() == window->winId();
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
        EXPECT_TRUE(processUntil([&main] { return hasTheFocus(&main); }));
        return main;
    }
};
