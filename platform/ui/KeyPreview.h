#pragma once
// A window with key preview sees every typed character first, as a KeyAscii code, before
// the control that has the focus: Ctrl+letter 1..26, Enter 13, Backspace 8, Esc 27 and
// the printable characters of the single-byte code page. Setting KeyAscii to 0 swallows
// the key; setting another code hands the control that character instead. The window sees
// each key once, whatever its handler does to the focus or to the window.
//
// A disabled window takes no keys, as under a window of the program that covers it: its
// handler never runs. The desktop may still give it the keyboard (the operator clicks it);
// then the keyboard goes on to the window its stand-in names, and a key that reaches it
// meanwhile goes there as if typed there, or is dropped while the stand-in names none.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QKeyEvent;

// The KeyAscii of a key press; 0 when the key types no character (arrows, function
// keys, Alt combinations, characters outside the code page).
std::int16_t keyAsciiFor(const QKeyEvent& event);

class KeyPreview final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(std::int16_t& keyAscii)>;

    using StandIn = std::function<QWidget*()>;

    // Watches key presses aimed at window or any of its controls; lives as long as window.
    KeyPreview(QWidget* window, Handler handler);

    // The window that takes the keyboard while this one is disabled; it answers nullptr
    // when there is none.
    void setStandIn(StandIn standIn);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Delivers the key to the control it was typed into, as Qt would have, past this preview.
    void handOn(QWidget* target, QKeyEvent* event);
    // The stand-in while the window is disabled, when it shows.
    QWidget* standIn() const;
    // A key that reached the disabled window, delivered to the stand-in as if typed there;
    // false when there is none to take it.
    bool passToStandIn(QKeyEvent* event);

    QPointer<QWidget> m_window;
    Handler m_handler;
    StandIn m_standIn;
    // The key being handed on to its control, which the preview lets pass.
    QEvent* m_handingOn = nullptr;
};
