#pragma once
// A window timer that behaves as the Windows one the game was written for: it runs
// while Enabled is True and Interval is above 0; setting Enabled to True on a running
// timer does not restart its count; turning it off and on again, or changing Interval,
// starts the count afresh; Interval 0 stops it without changing Enabled. Its handler
// is connected to Timer() and can be run directly with fire(), as tests do.
#include <QObject>
#include <QTimer>

class VbTimer;

// Where the counts of the timers run: Qt's event loop, unless a test installs a clock of
// its own. Install it before the windows whose timers it drives are created, and take it
// away after they are gone: a count does not move between the two.
class VbTimerClock {
public:
    virtual ~VbTimerClock() = default;
    // The timer's count starts afresh: its first tick is due interval ms from now.
    virtual void start(VbTimer* timer, int interval) = 0;
    // The timer ticks no more (a timer the clock does not hold is ignored).
    virtual void stop(VbTimer* timer) = 0;
};

class VbTimer final : public QObject {
    Q_OBJECT
public:
    explicit VbTimer(QObject* parent = nullptr, int interval = 0, bool enabled = false);
    ~VbTimer() override;

    // nullptr gives the counts back to the event loop.
    static void setClock(VbTimerClock* clock);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    // Milliseconds, 0..65535 as the Windows timer takes; other values are clamped.
    void setInterval(int milliseconds);

    // Whether a count is running now (Enabled with an Interval above 0).
    bool isRunning() const { return m_enabled && m_interval > 0; }
    // Runs the handler now, as a tick would; the count goes on unchanged.
    void fire() { emit Timer(); }

signals:
    void Timer();

private:
    void restart();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};
