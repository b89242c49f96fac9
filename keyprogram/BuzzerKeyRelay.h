#pragma once
// What the keystroke program does, apart from its window: the 100 ms poll of
// "sendkeypress", and turning each radio command into key strokes for the game.
//
// The game writes "sendkeypress" = 1 while it waits for a buzzer and 0 once a player is
// chosen; only while the value reads exactly "1" are buzzer keys typed. The judging keys
// of house l are typed at any time. Every key text typed is kept in "position".
//
// All of it runs on the one UI thread. Typing yields to the event loop between keys, so
// a tick or a further command can run in the middle of a key sequence; no state here
// needs guarding against that.
#include "keyprogram/KeyInjector.h"
#include "keyprogram/RadioEvent.h"
#include "keyprogram/clsKeyboard.h"

#include <QString>

namespace Tappenly {

inline const QString PavoranKey = QStringLiteral("Software\\Pavoran7");

class BuzzerKeyRelay {
public:
    // The injector must outlive the relay.
    explicit BuzzerKeyRelay(KeyInjector& injector, KeyPause pause = pauseAfterKey);

    // The timer's work: buzzer keys are allowed while "sendkeypress" reads "1".
    void PollSendKeyPress();
    // Caps Lock goes off first for every command, so letters arrive in lower case; then
    // the matching row's keys are typed and stored.
    void CommandReceived(const RadioEvent& event);

    bool sendKeyPress() const { return m_sendKeyPress; }

private:
    void typeAndRemember(clsKeyboard& keyboard, const QString& keys);

    KeyInjector& m_injector;
    KeyPause m_pause;
    // False until the first poll, so a command before it types no buzzer key.
    bool m_sendKeyPress = false;
};

} // namespace Tappenly
