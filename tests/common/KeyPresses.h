#pragma once
// Keystrokes as the keyboard delivers them to a widget (a key it ignores goes on to its window).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Where the keyboard delivers a key typed into window: to the window's own focus control, or
// to the window itself when none has the focus (also while another window is the active one).
inline QWidget* keyboardTarget(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

inline void pressKey(
    QWidget* target, int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &event);
}
