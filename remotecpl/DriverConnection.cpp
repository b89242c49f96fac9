/*
 * Ties one page, one driver and one event sink together: connecting sets up driver, page reference
 * and advise in that order, and a failure on the way ends in the same teardown that disconnecting
 * uses.
 */
#include "remotecpl/DriverConnection.h"

void DriverEventSink::OnRemoteButton(const RemoteButtonEvent& event)
{
    if (m_page)
        m_page->ShowRemoteButton(event);
}

DriverConnection::DriverConnection(DriverFactory factory)
    : m_factory(std::move(factory))
{
}

DriverConnection::~DriverConnection()
{
    DisconnectDriver();
}

DriverConnection::Result DriverConnection::ConnectDriver(DriverClient* page)
{
    if (m_driver)
        return Result::AlreadyConnected;
    m_driver = m_factory ? m_factory() : nullptr;
    if (!m_driver) {
        DisconnectDriver();
        return Result::NotInstalled;
    }
    m_page = page;
    m_sink = std::make_unique<DriverEventSink>(page);
    if (m_page)
        m_page->SetDriver(m_driver);
    m_cookie = m_driver->Advise(m_sink.get());
    if (m_cookie == 0) {
        DisconnectDriver();
        return Result::NotAdvised;
    }
    return Result::Connected;
}

void DriverConnection::DisconnectDriver()
{
    // Unadvise runs before the driver is released and while m_sink still exists; the sink object
    // itself stays until the next connect or the destructor.
    if (m_driver && m_cookie != 0)
        m_driver->Unadvise(m_cookie);
    m_cookie = 0;
    if (m_page)
        m_page->SetDriver(nullptr);
    m_page = nullptr;
    m_driver.reset();
}
