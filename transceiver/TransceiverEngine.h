#pragma once
// What a Transceiver object does: the device it accepted, the poll, and the LED reports.
// Held by shared pointer so a poll can keep it alive while the event handler runs, even when
// the handler destroys the Transceiver that owns it.
#include "transceiver/HidDevices.h"
#include "transceiver/LedReports.h"
#include "transceiver/SelfTimer.h"
#include "transceiver/Transceiver.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TransceiverEngine : public std::enable_shared_from_this<TransceiverEngine> {
public:
    // Polls are this far apart, from the end of one to the start of the next.
    static constexpr int kPollIntervalMs = 30;

    // Runs the search; the result is idle when no transceiver was accepted.
    static std::shared_ptr<TransceiverEngine> Create(HidDevices& devices);
    ~TransceiverEngine();

    TransceiverEngine(const TransceiverEngine&) = delete;
    TransceiverEngine& operator=(const TransceiverEngine&) = delete;

    bool IsOpened() const { return m_device != nullptr; }
    bool IsShortReportModel() const { return m_shortReportModel; }
    // Null while idle; stopped for good after a failed read.
    SelfTimer* PollTimer() const { return m_pollTimer.get(); }

    void SetOnButtonPressed(Transceiver::ButtonPressedHandler handler);
    bool SendLed(LedCommand command, std::int16_t Remote);

    // One poll: the poll timer's tick; tests may call it directly.
    void Timer_Timer();

    // Stops polling for good, closes the device and drops the subscriber.
    void Release();

private:
    TransceiverEngine() = default;
    void SetUp(std::unique_ptr<HidDevice> device, bool shortReportModel);
    void RaiseButtonPressed();

    std::unique_ptr<HidDevice> m_device;
    bool m_shortReportModel = false;
    int m_inputLength = 0;
    // The input report plus one byte that reads never write.
    std::vector<std::uint8_t> m_reportBuffer;
    std::unique_ptr<SelfTimer> m_pollTimer;
    Transceiver::ButtonPressedHandler m_handler;
};
