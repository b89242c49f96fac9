#include "transceiver/TransceiverEngine.h"

#include "transceiver/TransceiverDiscovery.h"

#include <QtGlobal>

#include <algorithm>
#include <exception>

std::shared_ptr<TransceiverEngine> TransceiverEngine::Create(HidDevices& devices)
{
    std::shared_ptr<TransceiverEngine> engine(new TransceiverEngine);
    if (auto found = FindTransceiver(devices))
        engine->SetUp(std::move(found->device), ::IsShortReportModel(found->info.productId));
    return engine;
}

TransceiverEngine::~TransceiverEngine()
{
    Release();
    if (m_pollTimer && m_pollTimer->IsInTick())
        m_pollTimer.release()->deleteLater();
}

void TransceiverEngine::SetUp(std::unique_ptr<HidDevice> device, bool shortReportModel)
{
    m_device = std::move(device);
    m_shortReportModel = shortReportModel;
    m_inputLength = std::max(m_device->InputReportLength(), 0);
    m_reportBuffer.assign(m_inputLength + 1, 0);
    m_pollTimer = std::make_unique<SelfTimer>();
    QObject::connect(m_pollTimer.get(), &SelfTimer::Timer, m_pollTimer.get(), [this] { Timer_Timer(); });
    // A new timer is enabled, so the interval starts it.
    m_pollTimer->SetInterval(kPollIntervalMs);
}

void TransceiverEngine::Release()
{
    if (m_pollTimer) {
        m_pollTimer->SetEnabled(false);
        m_pollTimer->disconnect();
    }
    m_device.reset();
    m_handler = nullptr;
}

void TransceiverEngine::SetOnButtonPressed(Transceiver::ButtonPressedHandler handler)
{
    m_handler = std::move(handler);
}

void TransceiverEngine::Timer_Timer()
{
    if (!m_device || !m_pollTimer)
        return;
    const auto keepAlive = shared_from_this();
    // Stopped while the report is handled, so polls never overlap however long that takes.
    m_pollTimer->SetEnabled(false);
    // A read that does not wait either takes a report or takes nothing: no report can slip
    // away between a wait and a cancel.
    const std::span<std::uint8_t> report(m_reportBuffer.data(), m_inputLength);
    const int read = m_device->ReadNoWait(report);
    if (read < 0)
        return; // the device failed or is gone: polling stops for good
    if (read > 0) {
        // A shorter report must not carry bytes of the one before it.
        std::fill(report.begin() + std::min(read, m_inputLength), report.end(), 0);
        RaiseButtonPressed();
    }
    if (m_device)
        m_pollTimer->SetEnabled(true);
}

void TransceiverEngine::RaiseButtonPressed()
{
    auto data = std::make_shared<TransceiverData>();
    data->Parse(m_reportBuffer);
    if (data->Remote() == -1 || !m_handler)
        return;
    // A copy: the handler may unsubscribe or release this object while it runs.
    const auto handler = m_handler;
    try {
        handler(data);
    } catch (const std::exception& error) {
        qWarning("Transceiver: the button handler failed: %s", error.what());
    } catch (...) {
        qWarning("Transceiver: the button handler failed");
    }
}

bool TransceiverEngine::SendLed(LedCommand command, std::int16_t Remote)
{
    if (!m_device)
        return false;
    const int outputLength = m_device->OutputReportLength();
    const auto report = m_shortReportModel ? BuildShortLedReport(command, Remote, outputLength)
                                           : BuildFramedLedReport(command, Remote, outputLength);
    if (!report || report->empty())
        return false;
    return m_device->Write(*report) == static_cast<int>(report->size());
}
