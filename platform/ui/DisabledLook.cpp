#include "platform/ui/DisabledLook.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {
const char* const KeepsLook = "quadrivoKeepsLookWhenDisabled";

// Every widget, the styled controls included, picks its colours and its disabled drawing
// from isEnabled() while it paints. A widget disabled only through its window paints as
// an enabled one would; it stays disabled for input, focus and every caller meanwhile.
class PaintAsEnabled final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!DisabledLook::drawsAsEnabled(widget))
            return false;
        widget->setAttribute(Qt::WA_Disabled, false);
        // The widget's own handler, past the other filters: none of them paints.
        static_cast<QObject*>(widget)->event(event);
        widget->setAttribute(Qt::WA_Disabled, true);
        return true;
    }
};
} // namespace

namespace DisabledLook {

void keepLookWhenDisabled(QWidget* window)
{
    static PaintAsEnabled* filter = nullptr;
    if (!filter) {
        filter = new PaintAsEnabled(qApp);
        qApp->installEventFilter(filter);
    }
    window->setProperty(KeepsLook, true);
}

bool drawsAsEnabled(const QWidget* widget)
{
    if (!widget || widget->isEnabled())
        return false;
    const QWidget* window = widget->window();
    if (!window->property(KeepsLook).toBool())
        return false;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_ForceDisabled))
            return false;
    return true;
}

} // namespace DisabledLook
