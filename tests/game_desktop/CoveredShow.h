#pragma once
// A Trivia Mode C show on the desktop tests' X server with windows of the game over the
// boards: the answer window by a console press, the names dialog by the operator's Ctrl+Z,
// and what the keyboard then brings to a window.
#include "tests/game_desktop/DesktopFixture.h"
#include "tests/game_engine/PopUpShowTest.h"
#include "tests/game_engine/ShowInputs.h"

#include <QKeyEvent>
#include <QPointer>

#include "game/dialogs/frmPlayerNames.h"

// What reaches a window from the keyboard, at it or at any of its controls.
class KeysReaching final : public QObject {
public:
    explicit KeysReaching(QWidget* window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    QString typed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType() && m_window
            && static_cast<QWidget*>(watched)->window() == m_window)
            typed += static_cast<QKeyEvent*>(event)->text();
        return false;
    }

private:
    QPointer<QWidget> m_window;
};

class CoveredShow : public PopUpShowTest<DesktopTest> {
public:
    using ShowTest::click;
    using ShowTest::runClaimAnimations;

    // Trivia Mode C with the question hidden when a player rings in, keyboard control on
    // with Correct "Y" and Incorrect "N".
    void startModeC(frmMain& main, bool animation = false)
    {
        Vb::setCheckValue(main.chkHideQuestion, Vb::vbChecked);
        Vb::setCheckValue(main.chkExtKeyboardCtrl, Vb::vbChecked);
        Module1.gstrKeyCorrect = QStringLiteral("Y");
        Module1.gstrKeyIncorrect = QStringLiteral("N");
        startOn(main, 5, animation);
    }

    // A press on the wired consoles, its reply read from the serial port.
    void ringIn(frmMain& main, int player)
    {
        ASSERT_TRUE(consoles.ringIn(main, RingInPath::SerialConsole, player));
        ASSERT_EQ(Module1.gintCurrentPlayer, player) << "the press rang nobody in";
    }

    // A key typed to the main window, which has the focus.
    static void typeToMain(frmMain& main, const char* key)
    {
        ASSERT_TRUE(settlesWithTheFocusOn(&main));
        ASSERT_TRUE(X11Desktop::typeKey(key));
    }

    // The operator's Ctrl+Z: the names dialog opens with the focus.
    static void openNamesWithCtrlZ(frmMain& main)
    {
        ASSERT_TRUE(settlesWithTheFocusOn(&main));
        ASSERT_TRUE(X11Desktop::typeKeyWith("Control_L", "z"));
        ASSERT_TRUE(processUntil([] {
            QWidget* names = LoadedWindow(frmPlayerNames::FormName);
            return names && names->isVisible();
        })) << "Ctrl+Z opened no names dialog";
    }

    // The operator clicks the window, which takes the focus.
    static void clickInto(const QString& name)
    {
        QWidget* window = LoadedWindow(name);
        ASSERT_TRUE(window && window->isVisible()) << name.toStdString() << " not up";
        window->activateWindow();
    }

    RingIns consoles;
};
