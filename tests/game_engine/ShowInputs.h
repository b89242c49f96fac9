#pragma once
// What players and the desktop do to a running show, for the show tests: a ring-in on
// any input path for any slot (also the slot of a player the game does not have), and
// the desktop's close of a window (Alt+F4 or the window manager's close button).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QThread>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "game/hardware/HardwareRoutines.h"
#include "game/shell/InterfaceType.h"
#include "game/shell/ModuleState.h"
#include "game/shell/frmMain.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/KeyPresses.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"
#include "transceiver/TransceiverData.h"

// The desktop closes the window as the window manager does: a close request to its
// native window, which the window takes as a spontaneous close.
inline void CloseByDesktop(QWidget* window)
{
    if (!window)
        return;
    if (QWindow* handle = window->windowHandle()) {
        QCloseEvent close;
        QCoreApplication::sendEvent(handle, &close);
    } else {
        window->close();
    }
}
inline void CloseByDesktop(const QString& formName)
{
    CloseByDesktop(FormRegistry::instance().loaded(formName));
}

// The controls of the main window the keyboard focus may rest on, where start-up, a
// window's end or the operator's Tab leave it: a name for a test's cases, the control as a
// plain test writes it.
struct FocusControl {
    const char* name;
    const char* code;
    std::function<QWidget*(frmMain&)> get;
};

inline const std::vector<FocusControl>& FocusControls()
{
    static const std::vector<FocusControl> table {
        { "AnswerValueList", "main.cbxScore[0]", [](frmMain& m) -> QWidget* { return m.cbxScore[0]; } },
        { "AutoContinueList", "main.cboAutoContinue", [](frmMain& m) -> QWidget* { return m.cboAutoContinue; } },
        { "GameSetList", "main.cboList", [](frmMain& m) -> QWidget* { return m.cboList; } },
        { "AnimationCheckBox", "main.chkAnimation", [](frmMain& m) -> QWidget* { return m.chkAnimation; } },
        { "GameTypeOption", "main.optGameType[4]", [](frmMain& m) -> QWidget* { return m.optGameType[4]; } },
        { "SkipButton", "main.btnSkipQuestion", [](frmMain& m) -> QWidget* { return m.btnSkipQuestion; } },
        { "NextPlayerButton", "main.btnNextPlayer", [](frmMain& m) -> QWidget* { return m.btnNextPlayer; } },
        { "HeadingBox", "main.txtOptionalHeading", [](frmMain& m) -> QWidget* { return m.txtOptionalHeading; } },
    };
    return table;
}

enum class RingInPath {
    Transceiver, // a wireless buzzer through the transceiver and the routing table
    RemoteKey, // a key the keystroke program types for a wireless buzzer
    KeyboardKey, // "1" to "3" on the operator's keyboard
    ManualButton, // the main window's player buttons of Trivia Mode C
    SerialConsole, // a reply of the wired consoles on the serial port
    BoxReader, // a buzzer digit from the input/output box
};

inline const char* PathName(RingInPath path)
{
    switch (path) {
    case RingInPath::Transceiver:
        return "Transceiver";
    case RingInPath::RemoteKey:
        return "RemoteKey";
    case RingInPath::KeyboardKey:
        return "KeyboardKey";
    case RingInPath::ManualButton:
        return "ManualButton";
    case RingInPath::SerialConsole:
        return "SerialConsole";
    case RingInPath::BoxReader:
        return "BoxReader";
    }
    return "?";
}

inline const std::vector<RingInPath>& AllRingInPaths()
{
    static const std::vector<RingInPath> paths { RingInPath::Transceiver, RingInPath::RemoteKey,
        RingInPath::KeyboardKey, RingInPath::ManualButton, RingInPath::SerialConsole, RingInPath::BoxReader };
    return paths;
}

// Rings in slot 1..3 on a path. The interface type the path reads is set for the press;
// the serial paths play the port's far end on a pseudo-terminal opened on first use.
// Wireless buzzer n is routed to slot n. A serial press whose bytes never reach the port
// answers false with what happened in lostPress (and fails the test unless
// failOnLostPress is off): it would pass for a press the game refused.
class RingIns {
public:
    static constexpr int Port = 7;

    bool failOnLostPress = true;
    QString lostPress;

    bool ringIn(frmMain& main, RingInPath path, int slot)
    {
        lostPress.clear();
        switch (path) {
        case RingInPath::Transceiver: {
            Module1.gintSerialComm = RFTransceiver;
            Module1.gintRouting[std::size_t(slot)] = std::int16_t(slot);
            kvTransceiver_OnButtonPressed(pressOf(slot));
            break;
        }
        case RingInPath::RemoteKey:
            Module1.gintSerialComm = PelloryQLMB;
            Module1.gintRouting[std::size_t(slot)] = std::int16_t(slot);
            typeKey(main, '0' + slot); // kind 0: the digit is the buzzer
            break;
        case RingInPath::KeyboardKey:
            Module1.gintSerialComm = NoSystem;
            typeKey(main, '0' + slot);
            break;
        case RingInPath::ManualButton: {
            QPushButton* button = main.btnSelectPlayer[std::size_t(slot - 1)];
            if (button->isVisible() && button->isEnabled())
                button->click();
            else
                main.btnSelectPlayer_Click(slot - 1); // as the remote keys reach it
            break;
        }
        case RingInPath::SerialConsole:
            // A reply frame: ETX, then the bits of the buzzers pressed.
            Module1.gintSerialComm = Serial232;
            return readPort(main, QByteArray(1, '\x03') + char('0' + (1 << (slot - 1))));
        case RingInPath::BoxReader:
            Module1.gintSerialComm = ExternalController;
            return readPort(main, QByteArray(1, char('0' + slot)));
        }
        return true;
    }

    bool portOpened() const { return m_peer != nullptr; }

private:
    static std::shared_ptr<TransceiverData> pressOf(int buzzer)
    {
        // A framed report: id, marker, length 7, from the device, buzzer id, button,
        // the check byte over marker..button, one spare byte.
        std::vector<std::uint8_t> frame { 0, 0xFA, 7, 0, std::uint8_t(buzzer), 0x01, 0, 0 };
        std::uint8_t check = 0;
        for (int i = 1; i <= 5; ++i)
            check ^= frame[std::size_t(i)];
        frame[6] = check;
        auto data = std::make_shared<TransceiverData>();
        data->Parse(frame);
        return data;
    }

    static void typeKey(frmMain& main, char key) { pressKey(keyboardTarget(&main), key, QString(QChar(key))); }

    bool readPort(frmMain& main, const QByteArray& bytes)
    {
        if (!m_peer)
            m_peer = std::make_unique<PtyPeer>();
        // Each fresh show clears the port map.
        TestEnv::mapPort(Port, m_peer->slavePath());
        Module1.gintComPort = Port;
        // A window that opened the port on another number (the options) leaves it to us.
        if (main.MSComm1.portOpen() && main.MSComm1.commPort() != Port)
            main.MSComm1.close();
        if (!main.MSComm1.portOpen()) {
            main.MSComm1.setCommPort(Port);
            main.MSComm1.setSettings(QStringLiteral("9600,n,8,1"));
            main.MSComm1.setInputLen(1);
            main.MSComm1.open();
        }
        m_peer->readAvailable(0); // what the window sent before
        m_peer->write(bytes);
        for (int i = 0; i < 500 && main.MSComm1.portOpen() && main.MSComm1.inBufferCount() < bytes.size(); ++i)
            QThread::msleep(1);
        if (!main.MSComm1.portOpen() || main.MSComm1.inBufferCount() < bytes.size()) {
            lostPress = QStringLiteral("the ring-in's bytes never reached port %1 (%2, %3 of %4 bytes waiting)")
                            .arg(Port)
                            .arg(main.MSComm1.portOpen() ? QStringLiteral("open") : QStringLiteral("closed"))
                            .arg(main.MSComm1.inBufferCount())
                            .arg(bytes.size());
            if (failOnLostPress)
                ADD_FAILURE() << lostPress.toStdString();
            return false;
        }
        tmrMainTimer_Timer();
        return true;
    }

    std::unique_ptr<PtyPeer> m_peer;
};
