#pragma once
// Keystrokes as the keyboard delivers them to a widget (a key it ignores goes on to its window).
#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void pressKey(
    QWidget* target, int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &event);
}
