#pragma once
// A periodic timer that needs no window: its ticks arrive through the event dispatch of the
// thread that created it, so whatever it drives runs on that thread.
//
// It behaves as the component's timer always has: a new timer is enabled with an interval of
// 0 (so setting an interval starts it); every change of Enabled or Interval restarts the
// period from that moment; a negative interval is ignored. Stopping it from inside its own
// Timer signal is allowed and is how a poll keeps ticks from overlapping.
#include <QObject>

#include <functional>
#include <optional>

class SelfTimer : public QObject {
    Q_OBJECT
public:
    // Milliseconds on a steady clock; tests pass a clock of their own.
    using Clock = std::function<qint64()>;

    explicit SelfTimer(Clock clock = {}, QObject* parent = nullptr);
    ~SelfTimer() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool NewValue);

    int Interval() const { return m_interval; }
    void SetInterval(int NewValue);

    // The next tick reports 0 seconds and later ticks count from it.
    void Reset();

    // Whether a system timer is registered right now.
    bool IsRunning() const { return m_timerId != 0; }
    // Whether a tick is being delivered; an owner that goes away during one must use
    // deleteLater, as the tick still runs on this object when the signal returns.
    bool IsInTick() const { return m_tickDepth > 0; }

    // One tick: what the system timer calls; tests may call it directly.
    void TimerProc();

signals:
    // Seconds since the first tick after creation or Reset, to the millisecond.
    void Timer(double Seconds);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void StartTimer();
    void StopTimer();

    Clock m_clock;
    bool m_enabled = true;
    int m_interval = 0;
    int m_timerId = 0;
    int m_tickDepth = 0;
    std::optional<qint64> m_startMs;
};
