#include "remotecpl/LocalReceiverDriver.h"

#include "platform/core/LocalEndpoint.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

LocalReceiverDriver::LocalReceiverDriver() = default;

LocalReceiverDriver::~LocalReceiverDriver()
{
    drop();
}

std::shared_ptr<LocalReceiverDriver> LocalReceiverDriver::connectToDriver()
{
    const QString path = LocalEndpoint::path(ReceiverWire::EndpointName);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    std::shared_ptr<LocalReceiverDriver> driver(new LocalReceiverDriver);
    driver->m_socket = new QLocalSocket(driver.get());
    driver->m_socket->connectToServer(path);
    if (!driver->m_socket->waitForConnected(ConnectWaitMs)
        || !LocalEndpoint::peerIsSameUser(driver->m_socket->socketDescriptor()))
        return nullptr;
    connect(driver->m_socket, &QLocalSocket::readyRead, driver.get(), &LocalReceiverDriver::readMessages);
    return driver;
}

DriverFactory LocalReceiverDriver::factory()
{
    return []() -> std::shared_ptr<ReceiverDriver> { return connectToDriver(); };
}

bool LocalReceiverDriver::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

DriverPropertyAnswer LocalReceiverDriver::GetDriverProperty(std::uint32_t propertyId)
{
    ReceiverWire::Request request;
    request.kind = ReceiverWire::Kind::GetProperty;
    request.propertyId = propertyId;
    DriverPropertyAnswer result;
    if (const auto answer = call(request)) {
        result.succeeded = answer->status == ReceiverWire::StatusOk;
        result.strings = answer->strings;
        result.word = answer->word;
        result.values = answer->values;
    }
    return result;
}

bool LocalReceiverDriver::SetDriverProperty(std::uint32_t propertyId, const QList<std::uint32_t>& values)
{
    ReceiverWire::Request request;
    request.kind = ReceiverWire::Kind::SetProperty;
    request.propertyId = propertyId;
    request.values = values;
    const auto answer = call(request);
    return answer && answer->status == ReceiverWire::StatusOk;
}

std::uint32_t LocalReceiverDriver::Advise(ReceiverDriverEvents* sink)
{
    // One sink per connection: the driver sends its events to the connection.
    if (!sink || m_sink)
        return 0;
    ReceiverWire::Request request;
    request.kind = ReceiverWire::Kind::Advise;
    const auto answer = call(request);
    if (!answer || answer->status != ReceiverWire::StatusOk || answer->values.isEmpty() || answer->values.at(0) == 0)
        return 0;
    m_sink = sink;
    m_cookie = answer->values.at(0);
    return m_cookie;
}

bool LocalReceiverDriver::Unadvise(std::uint32_t cookie)
{
    if (cookie == 0 || cookie != m_cookie)
        return false;
    // The sink is let go whatever the driver answers: the caller is about to destroy it.
    m_sink = nullptr;
    m_cookie = 0;
    m_events.clear();
    ReceiverWire::Request request;
    request.kind = ReceiverWire::Kind::Unadvise;
    request.cookie = cookie;
    const auto answer = call(request);
    return answer && answer->status == ReceiverWire::StatusOk;
}

std::optional<ReceiverWire::Answer> LocalReceiverDriver::call(ReceiverWire::Request request)
{
    if (!isConnected())
        return std::nullopt;
    request.sequence = m_nextSequence++;
    const QByteArray bytes = ReceiverWire::encode(request);
    if (bytes.isEmpty())
        return std::nullopt;
    m_socket->write(bytes);
    QDeadlineTimer deadline(CallWaitMs);
    while (m_socket->bytesToWrite() > 0 && isConnected()) {
        if (!m_socket->waitForBytesWritten(int(deadline.remainingTime())) || deadline.hasExpired())
            break;
    }
    for (;;) {
        readMessages();
        while (!m_answers.empty()) {
            ReceiverWire::Answer answer = m_answers.front();
            m_answers.pop_front();
            if (answer.sequence == request.sequence)
                return answer;
            // An answer to an earlier call that gave up waiting: of no use now.
        }
        if (!isConnected() || deadline.hasExpired())
            break;
        m_socket->waitForReadyRead(int(deadline.remainingTime()));
    }
    // Without its answer the stream can no longer be trusted to pair answers with calls.
    drop();
    return std::nullopt;
}

void LocalReceiverDriver::readMessages()
{
    if (!m_socket)
        return;
    m_buffer += m_socket->readAll();
    for (;;) {
        bool broken = false;
        auto message = ReceiverWire::take(m_buffer, &broken);
        if (broken) {
            drop();
            return;
        }
        if (!message)
            return;
        if (auto* answer = std::get_if<ReceiverWire::Answer>(&*message))
            m_answers.push_back(std::move(*answer));
        else if (auto* event = std::get_if<ReceiverWire::Event>(&*message); event && m_sink)
            m_events.push_back(std::move(*event));
        // A request from the driver has no meaning here and is passed over.
        // Events go out from the event loop: this may run inside a call's wait, which
        // emits readyRead itself, and the sink must never be entered from a call.
        if (!m_events.empty() && !m_deliveryQueued) {
            m_deliveryQueued = true;
            QTimer::singleShot(0, this, &LocalReceiverDriver::deliverEvents);
        }
    }
}

void LocalReceiverDriver::deliverEvents()
{
    m_deliveryQueued = false;
    while (!m_events.empty() && m_sink) {
        const ReceiverWire::Event event = m_events.front();
        m_events.pop_front();
        // An event not shaped like a member of the event interface is the driver's fault;
        // the sink never sees it.
        if (!ReceiverWire::eventShapeAccepted(event))
            continue;
        if (event.member == 1) {
            RemoteButtonEvent button;
            std::copy(event.words.begin(), event.words.end(), button.words.begin());
            button.text = event.text;
            m_sink->OnRemoteButton(button);
        } else {
            m_sink->OnOtherEvent(int(event.member), event.words);
        }
    }
}

void LocalReceiverDriver::drop()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
    m_buffer.clear();
}
