#include "platform/ui/KeyPreview.h"

#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Code page character of a typed character, or 0 when it has none.
std::int16_t codePageByte(QChar c)
{
    if (c.unicode() < 0x80)
        return std::int16_t(c.unicode());
    QStringEncoder encoder("windows-1252");
    const QByteArray bytes = encoder.encode(QString(c));
    if (encoder.hasError() || bytes.size() != 1 || bytes[0] == '?')
        return 0;
    return std::int16_t(static_cast<unsigned char>(bytes[0]));
}

QString characterOf(std::int16_t keyAscii)
{
    if (keyAscii < 0x80)
        return QString(QChar(keyAscii));
    QStringDecoder decoder("windows-1252");
    const char byte = char(keyAscii);
    return decoder.decode(QByteArray(&byte, 1));
}

} // namespace

std::int16_t keyAsciiFor(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const int key = event.key();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (alt && !ctrl)
        return 0; // menu accelerators
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::int16_t(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // moves the focus; the window never sees it
    default:
        break;
    }
    const QString text = event.text();
    if (text.size() != 1 || (ctrl && !alt))
        return 0;
    const QChar c = text.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
        return 0;
    return codePageByte(c);
}

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window)
    , m_window(window)
    , m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

void KeyPreview::setStandIn(StandIn standIn)
{
    m_standIn = std::move(standIn);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate) {
        if (watched == m_window.data())
            if (QWidget* window = standIn())
                WindowFocus::handTo(window);
        return false;
    }
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || event == m_handingOn)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window)
        return false;
    // The window sees a key on its first delivery: to the window's own focus control, or to
    // the window itself when none has the focus. The window's own, not the application's:
    // keys reach a window the desktop has focused before Qt counts it active (just after
    // another window closed), and they go to its focus control all the same.
    QWidget* first = m_window->focusWidget();
    if (widget != (first ? first : m_window.data()))
        return false;

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    // Disabled, the window drops the key unless its stand-in takes it.
    if (!m_window->isEnabled())
        return passToStandIn(keyEvent);
    if (type != QEvent::KeyPress || !m_handler)
        return false;
    const std::int16_t original = keyAsciiFor(*keyEvent);
    if (original == 0)
        return false;
    std::int16_t keyAscii = original;
    QPointer<QWidget> target = widget;
    QPointer<KeyPreview> alive = this;
    const Handler handler = m_handler; // the handler may unload the window, and this preview with it
    handler(keyAscii);
    // The handler may have moved the focus, disabled the window or shown another window (the
    // first one also puts a filter of its own ahead of this one). Left to travel on, the event
    // would come to the parents, or to this filter again, as a first delivery. So the preview
    // hands the key to its control itself and ends its travel here.
    if (alive && target) {
        if (keyAscii == original) {
            handOn(target, keyEvent);
        } else if (keyAscii != 0) {
            QKeyEvent changed(
                QEvent::KeyPress, keyEvent->key(), Qt::NoModifier, characterOf(keyAscii), keyEvent->isAutoRepeat());
            handOn(target, &changed);
        }
    }
    keyEvent->accept();
    return true;
}

void KeyPreview::handOn(QWidget* target, QKeyEvent* event)
{
    QPointer<KeyPreview> alive = this;
    QEvent* const outer = m_handingOn;
    m_handingOn = event;
    // Through notify, not sendEvent: a key typed on the keyboard stays one, and Qt does not
    // try the shortcuts on it a second time.
    QCoreApplication::instance()->notify(target, event);
    if (alive)
        m_handingOn = outer;
}

QWidget* KeyPreview::standIn() const
{
    if (!m_standIn || !m_window || m_window->isEnabled())
        return nullptr;
    QWidget* window = m_standIn();
    return window && window->isVisible() ? window : nullptr;
}

bool KeyPreview::passToStandIn(QKeyEvent* event)
{
    QWidget* window = standIn();
    if (!window)
        return false;
    QWidget* focus = window->focusWidget();
    // Its own key preview, if it has one, sees the key first, as any key typed there.
    QCoreApplication::instance()->notify(focus ? focus : window, event);
    event->accept();
    return true;
}
