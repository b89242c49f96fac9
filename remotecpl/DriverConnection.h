#pragma once
// The settings sheet's connection to the receiver driver: the driver object, the event
// sink advised on it, and the page's own reference to the driver.
//
// Not connected (no driver, cookie 0) or connected (driver held by the sheet and the
// page, sink advised). Connecting either reaches the second state or leaves everything
// as it was; the caller decides what to tell the user.
#include "remotecpl/ReceiverDriver.h"

#include <memory>

// What the connection needs of the remote channel page.
class DriverClient {
public:
    virtual ~DriverClient() = default;
    // The page's own reference to the driver; null releases it.
    virtual void SetDriver(std::shared_ptr<ReceiverDriver> driver) = 0;
    virtual void ShowRemoteButton(const RemoteButtonEvent& event) = 0;
};

// The applet's sink: a button press goes to the page, every other event is heard and
// left alone. It keeps a plain reference to the page, which outlives it.
class DriverEventSink final : public ReceiverDriverEvents {
public:
    explicit DriverEventSink(DriverClient* page)
        : m_page(page)
    {
    }
    void OnRemoteButton(const RemoteButtonEvent& event) override;
    void OnOtherEvent(int member, const QList<std::uint32_t>& words) override { }

private:
    DriverClient* m_page;
};

class DriverConnection {
public:
    enum class Result {
        Connected,
        AlreadyConnected, // nothing done
        NotInstalled, // the driver object could not be created
        NotAdvised, // created, but the sink could not be advised; released again
    };

    explicit DriverConnection(DriverFactory factory);
    // Disconnects, so the driver never calls a sink that is gone.
    ~DriverConnection();
    DriverConnection(const DriverConnection&) = delete;
    DriverConnection& operator=(const DriverConnection&) = delete;

    Result ConnectDriver(DriverClient* page);
    void DisconnectDriver();

    bool isConnected() const { return m_driver != nullptr; }
    std::uint32_t cookie() const { return m_cookie; }

private:
    DriverFactory m_factory;
    std::shared_ptr<ReceiverDriver> m_driver;
    std::unique_ptr<DriverEventSink> m_sink;
    std::uint32_t m_cookie = 0;
    DriverClient* m_page = nullptr;
};
