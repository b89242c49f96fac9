#pragma once
// A window with key preview sees every typed character first, as a KeyAscii code, before
// the control that has the focus: Ctrl+letter 1..26, Enter 13, Backspace 8, Esc 27 and
// the printable characters of the single-byte code page. Setting KeyAscii to 0 swallows
// the key; setting another code hands the control that character instead. The window sees
// each key once, whatever its handler does to the focus or to the window.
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

    // Watches key presses aimed at window or any of its controls; lives as long as window.
    KeyPreview(QWidget* window, Handler handler);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Delivers the key to the control it was typed into, as Qt would have, past this preview.
    void handOn(QWidget* target, QKeyEvent* event);

    QPointer<QWidget> m_window;
    Handler m_handler;
    // The key being handed on to its control, which the preview lets pass.
    QEvent* m_handingOn = nullptr;
};
