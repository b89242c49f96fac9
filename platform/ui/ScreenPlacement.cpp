#include "platform/ui/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
const char* const LeftWherePut = "quadrivoLeftWherePut";
bool s_keeping = false;

// One side: the start moved in just enough for start..start+length to lie in
// areaStart..areaStart+areaLength, the length cut to the area's.
void fitSide(int& start, int& length, int areaStart, int areaLength)
{
    length = std::min(length, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

bool placedByThePlatform(const QWidget* window)
{
    switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return true;
    default:
        return false;
    }
}

bool framedByTheDesktop(const QWidget* window)
{
    return !window->windowFlags().testFlag(Qt::FramelessWindowHint) && !placedByThePlatform(window);
}

QMargins marginsOf(const QWidget* window)
{
    const QRect inner = window->geometry();
    const QRect frame = window->frameGeometry();
    return { inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom() };
}

// The frame a window not yet framed will get: that of a framed window of the program
// already shown, one of the same kind (a tool window's title bar is thinner) first.
QMargins estimatedFrameMargins(const QWidget* window)
{
    if (!framedByTheDesktop(window))
        return {};
    QMargins estimate;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        if (other == window || !other->isVisible() || !framedByTheDesktop(other))
            continue;
        const QMargins margins = marginsOf(other);
        if (margins.isNull())
            continue;
        if (other->windowType() == window->windowType())
            return margins;
        if (estimate.isNull())
            estimate = margins;
    }
    return estimate;
}

QWidget* widgetOf(const QWindow* window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// A top-level window's own show event has run (and placed it) before its native window
// is shown: the native window's show event comes last, before anything reaches the screen.
class ShowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWindowType())
            ScreenPlacement::keepOnScreen(widgetOf(static_cast<QWindow*>(watched)));
        return false;
    }
};
} // namespace

namespace ScreenPlacement {

QRect fitInside(const QRect& frame, const QRect& area)
{
    int left = frame.left();
    int top = frame.top();
    int width = frame.width();
    int height = frame.height();
    fitSide(left, width, area.left(), area.width());
    fitSide(top, height, area.top(), area.height());
    return { left, top, width, height };
}

QRect outerFrame(const QRect& inner, const QRect& reportedFrame, const QMargins& estimate)
{
    if (reportedFrame != inner)
        return reportedFrame;
    return { inner.topLeft(), inner.size().grownBy(estimate) };
}

QScreen* screenOf(const QRect& frame)
{
    if (QScreen* middle = QGuiApplication::screenAt(frame.center()))
        return middle;
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

void keepEveryWindowOnScreen()
{
    if (s_keeping)
        return;
    s_keeping = true;
    qApp->installEventFilter(new ShowWatcher(qApp));
}

bool keepsWindowsOnScreen()
{
    return s_keeping;
}

void keepOnScreen(QWidget* window)
{
    if (!s_keeping || !window || !window->isWindow() || placedByThePlatform(window)
        || window->property(LeftWherePut).toBool())
        return;
    const QRect inner = window->geometry();
    const QRect reported = window->frameGeometry();
    const QMargins estimate = reported == inner ? estimatedFrameMargins(window) : QMargins();
    const QRect frame = outerFrame(inner, reported, estimate);
    QScreen* screen = screenOf(frame);
    if (!screen)
        return;
    const QRect fitted = fitInside(frame, screen->availableGeometry());
    // A window the program never placed has no place of its own before the desktop has
    // shown it: the desktop gives it one, inside the screen for a window that fits, so only
    // its size is fitted here.
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const bool placedByTheDesktop = reported != inner;
    // A window the program placed that the desktop has not framed yet is placed below even
    // where it fits: see the move at the end.
    if (fitted == frame && (estimate.isNull() || !placed))
        return;
    if (fitted.size() != frame.size()) {
        // A window of a fixed size larger than its screen is cut to it: what it shows
        // beyond the screen's edge is lost rather than shown on the next screen.
        const QMargins frameWidths = estimate.isNull() ? marginsOf(window) : estimate;
        const QSize size = fitted.size().shrunkBy(frameWidths);
        // An explicit minimum of its own, or the window's layout would grow it back; a
        // layout that fixes the window's size only keeps it from growing.
        if (QLayout* layout = window->layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
            window->setMaximumSize(inner.size());
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        }
        const QSize minimum
            = window->minimumSize().expandedTo(window->minimumSizeHint()).boundedTo(size).expandedTo(QSize(1, 1));
        window->setMinimumSize(minimum);
        window->resize(size);
    }
    if (!placed && !placedByTheDesktop)
        return;
    // Qt moves a window by its frame's corner once it knows the frame; before, by its inner
    // corner, which the frame then surrounds: the frame's corner lands where it was meant
    // only when the inner corner is put the frame's widths further in.
    window->move(fitted.topLeft() + QPoint(estimate.left(), estimate.top()));
}

void leaveWhereItIs(QWidget* window)
{
    window->setProperty(LeftWherePut, true);
}

} // namespace ScreenPlacement
