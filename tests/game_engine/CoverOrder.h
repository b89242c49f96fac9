#pragma once
// The windows over the boards in the order the operator saw them come up: each showing or
// raising of one puts it last, and it leaves the order when it is hidden or goes. A test
// follows the window a covered board's keys belong to by this order, apart from the list the
// show keeps for itself.
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <utility>

class CoverOrder final : public QObject {
public:
    // Watches the top-level windows of the given names from now on.
    explicit CoverOrder(QStringList names)
        : m_names(std::move(names))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CoverOrder() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The names of the windows that show, the one shown first first.
    QStringList shown() const
    {
        QStringList names;
        for (const QPointer<QWidget>& window : m_order)
            if (window && window->isVisible())
                names << window->objectName();
        return names;
    }
    // The window shown last of those that show; empty when none does.
    QString last() const
    {
        const QStringList names = shown();
        return names.isEmpty() ? QString() : names.last();
    }
    // The windows shown so far are forgotten (a fresh show).
    void clear() { m_order.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A spontaneous show is the desktop mapping a window the program showed before.
        if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::ZOrderChange) || event->spontaneous()
            || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !m_names.contains(window->objectName()))
            return false;
        // A window that shows already comes up again when it is raised over the others (the
        // answer window at another ring-in); the show raises its windows and never lowers one.
        if (type == QEvent::ZOrderChange && !window->isVisible())
            return false;
        m_order.removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
        if (type != QEvent::Hide)
            m_order.append(window);
        return false;
    }

private:
    const QStringList m_names;
    QList<QPointer<QWidget>> m_order;
};
