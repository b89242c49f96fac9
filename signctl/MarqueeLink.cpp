// The control's link to its sign: sending one packet by connect mode, initialising,
// re-establishing the link, and the socket's events.
#include "signctl/EventWait.h"
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "signctl/SimulatorLink.h"
#include "signctl/SimulatorWire.h"
#include "signctl/SocketStates.h"

#include "platform/core/SerialLine.h"

#include <QFileSystemWatcher>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

const QString SendProcedure = QStringLiteral("SendToMarquee");
const QString InitializeProcedure = QStringLiteral("Initialize");
const QString ResetProcedure = QStringLiteral("ResetCommunication");

// Beyond the time the bytes need on the line, before a drain counts as stuck.
constexpr int DrainMarginMs = 500;
// A per-packet connection is given this long to close after its packet.
constexpr int CloseWaitMs = 1000;

MarqueeError serialFailure(SerialLine::Status status, const QString& text)
{
    std::int32_t number = 8002;
    QString fallback = QStringLiteral("Invalid port number");
    switch (status) {
    case SerialLine::Status::Ok:
    case SerialLine::Status::InvalidPort:
    case SerialLine::Status::NoDevice:
        break;
    case SerialLine::Status::BadSettings:
        number = 380;
        fallback = QStringLiteral("Invalid property value");
        break;
    case SerialLine::Status::AlreadyOpen:
    case SerialLine::Status::Busy:
        number = 8005;
        fallback = QStringLiteral("Port already open");
        break;
    case SerialLine::Status::NotOpen:
        number = 8018;
        fallback = QStringLiteral("Operation valid only when the port is open");
        break;
    case SerialLine::Status::WriteFailed:
        number = 8020;
        fallback = QStringLiteral("Error writing to the port");
        break;
    }
    return MarqueeError { number, text.isEmpty() ? fallback : text, QStringLiteral("mscSerialPort") };
}

} // namespace

// --- sending ---

bool Marquee::SendToMarquee(const QByteArray& packet)
{
    switch (m_props.MarqueeConnectMode) {
    case MarqueeChecks::ConnectSerial:
        return sendSerial(packet);
    case MarqueeChecks::ConnectTcp:
        return m_fOpenCloseIPPort ? sendTcpPerPacket(packet) : sendTcpKeptOpen(packet);
    case MarqueeChecks::ConnectSimulator:
        return sendSimulator(packet);
    default:
        break;
    }
    Trap(SendProcedure, MarqueeError::own(QStringLiteral("Invalid connect mode %1.").arg(m_props.MarqueeConnectMode)));
    return false;
}

bool Marquee::sendSerial(const QByteArray& packet)
{
    // The classic control counted its output buffer in 16 bits; a packet beyond that
    // never went out, and neither does it here.
    const auto bufferSize = SignPackets::serialOutputBufferSize(packet.size());
    if (!bufferSize) {
        Trap(SendProcedure, MarqueeError { 6, QStringLiteral("Overflow"), QStringLiteral("QWBMarqueeControl") });
        return false;
    }
    SerialLine& port = *mscSerialPort;
    port.setOutBufferSize(*bufferSize);
    if (port.portOpen()) {
        Trap(SendProcedure, serialFailure(SerialLine::Status::AlreadyOpen, QString()));
        return false;
    }
    SerialLine::Status status = port.setCommPort(m_props.SerialComPort);
    if (status == SerialLine::Status::Ok)
        status = port.setSettings(SignPackets::serialSettingsText(
            m_props.SerialBaudRate, m_props.SerialParity, m_props.SerialDataBits, m_props.SerialStopBits));
    if (status != SerialLine::Status::Ok) {
        Trap(SendProcedure, serialFailure(status, port.lastError()));
        return false;
    }
    TraceOutput(packet);
    status = port.open();
    if (status != SerialLine::Status::Ok) {
        Trap(SendProcedure, serialFailure(status, port.lastError()));
        port.close();
        return false;
    }
    status = port.output(packet);
    const bool drained
        = status == SerialLine::Status::Ok && port.drain(port.transmitMillis(int(packet.size())) + DrainMarginMs);
    const QString error = port.lastError();
    port.close();
    if (status != SerialLine::Status::Ok) {
        Trap(SendProcedure, serialFailure(status, error));
        return false;
    }
    if (!drained) {
        Trap(SendProcedure, MarqueeError::own(QStringLiteral("Serial output did not drain.")));
        return false;
    }
    return true;
}

bool Marquee::sendTcpKeptOpen(const QByteArray& packet)
{
    const std::uint8_t state = socketState();
    if (state != SocketStates::Connected) {
        Trap(SendProcedure,
            MarqueeError::own(QStringLiteral("Attempt to use socket connection when not connected.  STATE=")
                + SocketStates::GetStateText(state)));
        return false;
    }
    TraceOutput(packet);
    if (wskLAN->write(packet) != packet.size()) {
        Trap(SendProcedure,
            MarqueeError {
                SocketStates::errorNumber(wskLAN->error()), wskLAN->errorString(), QStringLiteral("wskLAN") });
        return false;
    }
    wskLAN->flush();
    return true;
}

bool Marquee::sendTcpPerPacket(const QByteArray& packet)
{
    // A second packet while one waits for its connection would close that connection
    // under it; it is refused instead.
    if (m_fPacketInFlight) {
        Trap(SendProcedure, MarqueeError::own(QStringLiteral("Re-entrant call to SendToMarquee.")));
        return false;
    }
    QPointer<Marquee> self(this);
    m_fPacketInFlight = true;
    const auto fail = [this](const MarqueeError& error) {
        m_fPacketInFlight = false;
        Trap(SendProcedure, error);
        return false;
    };

    if (socketState() != SocketStates::Connected) {
        if (!connectSocketAndWait(ConnectWaitMs))
            return false;
        if (socketState() != SocketStates::Connected) {
            // Inside an initialisation the link is already being set up; a second attempt
            // there would only be refused as re-entrant.
            const bool recovered = !m_fLinkBusy && ResetCommunication();
            if (!self)
                return false;
            if (!recovered)
                return fail(MarqueeError::own(QStringLiteral("Socket error.")));
        }
    }

    TraceOutput(packet);
    if (wskLAN->write(packet) != packet.size()) {
        const MarqueeError error { SocketStates::errorNumber(wskLAN->error()), wskLAN->errorString(),
            QStringLiteral("wskLAN") };
        closeSocket();
        return fail(error);
    }
    wskLAN->flush();
    if (EventWait::until(
            this, [this] { return wskLAN->bytesToWrite() == 0 || wskLAN->state() != QAbstractSocket::ConnectedState; },
            ConnectWaitMs)
        == EventWait::Outcome::Destroyed)
        return false;
    const bool delivered = wskLAN->bytesToWrite() == 0;
    wskLAN->disconnectFromHost();
    if (EventWait::until(
            this, [this] { return wskLAN->state() == QAbstractSocket::UnconnectedState; }, CloseWaitMs)
        == EventWait::Outcome::Destroyed)
        return false;
    closeSocket();
    if (!delivered)
        return fail(MarqueeError::own(QStringLiteral("Socket error.")));
    m_fPacketInFlight = false;
    return true;
}

bool Marquee::sendSimulator(const QByteArray& packet)
{
    if (!m_simulator->connectToRunning(SimulatorClass)) {
        Trap(SendProcedure, MarqueeError::own(QStringLiteral("Simulator not running.")));
        return false;
    }
    const std::uint32_t word
        = SignPackets::writesStringFile(packet) ? SimulatorWire::DataWordString : SimulatorWire::DataWordText;
    // The simulator reads the packet as a zero-terminated block.
    const auto result = m_simulator->send(word, packet + QByteArray(1, '\0'));
    if (result != SimulatorLink::SendResult::Sent) {
        Trap(SendProcedure,
            MarqueeError::own(result == SimulatorLink::SendResult::NoAnswer
                    ? QStringLiteral("Simulator did not answer.")
                    : QStringLiteral("Simulator not running.")));
        return false;
    }
    return true;
}

// --- initialising ---

bool Marquee::Initialize(std::int16_t p_iStringSizeInBytes)
{
    return initializeLink(p_iStringSizeInBytes, std::nullopt);
}

bool Marquee::InitializeAdv(std::int16_t p_iStringSizeInBytes, bool p_fOpenCloseIPPort)
{
    return initializeLink(p_iStringSizeInBytes, p_fOpenCloseIPPort);
}

bool Marquee::initializeLink(std::int16_t stringSize, std::optional<bool> openClosePerPacket)
{
    if (m_fLinkBusy) {
        Trap(InitializeProcedure, MarqueeError::own(QStringLiteral("Re-entrant call to initialize.")));
        return false;
    }
    m_fLinkBusy = true;
    QPointer<Marquee> self(this);
    const auto fail = [this](const MarqueeError& error) {
        m_fLinkBusy = false;
        Trap(InitializeProcedure, error);
        return false;
    };

    if (!m_props.MarqueeLogFile.isEmpty()) {
        m_fLogging = true;
        for (const QString& line : std::exchange(m_pendingLoadErrors, {}))
            LogMessage(line);
    }
    m_colAlarms.clear();
    resetVariables();

    switch (m_props.MarqueeConnectMode) {
    case MarqueeChecks::ConnectSerial:
        break; // the port opens per packet
    case MarqueeChecks::ConnectTcp:
        if (openClosePerPacket.value_or(false)) {
            m_fOpenCloseIPPort = true;
        } else if (socketState() != SocketStates::Connected) {
            if (!connectSocketAndWait(ConnectWaitMs))
                return false;
            if (socketState() != SocketStates::Connected)
                return fail(MarqueeError::own(QStringLiteral("Socket error.")));
        }
        break;
    case MarqueeChecks::ConnectSimulator: {
        QString reason;
        const bool reached = ensureSimulator(&reason);
        if (!self)
            return false;
        if (!reached)
            return fail(MarqueeError::own(reason));
        break;
    }
    default:
        return fail(MarqueeError::own(QStringLiteral("Invalid connect mode %1.").arg(m_props.MarqueeConnectMode)));
    }

    Clear(); // a sign that is not there shows up in the memory configuration below
    if (!self)
        return false;
    if (m_props.MarqueeConnectMode != MarqueeChecks::ConnectSimulator) {
        const bool configured = SetBoardMemory(stringSize);
        if (!self)
            return false;
        if (!configured)
            return fail(MarqueeError::own(QStringLiteral("Memory configuration could not be sent to the sign.")));
    }
    m_fInitialized = true;
    m_fLinkBusy = false;
    return true;
}

bool Marquee::SetBoardMemory(std::int16_t stringSize)
{
    QPointer<Marquee> self(this);
    resetVariables();
    const bool configured = SendToMarquee(SignPackets::memoryConfiguration(
        m_props.MarqueeType, m_props.MarqueeAddress, SignPackets::stringSizeText(stringSize)));
    if (!self || !configured)
        return false;
    SendToMarquee(SignPackets::runSequence(m_props.MarqueeType, m_props.MarqueeAddress));
    if (!self)
        return false;
    m_fPauseDone = false;
    tmrTimer->start(MemoryPauseMs);
    if (EventWait::until(
            this, [this] { return m_fPauseDone; }, MemoryPauseMs + 1000)
        == EventWait::Outcome::Destroyed)
        return false;
    tmrTimer->stop();
    return true;
}

void Marquee::tmrTimer_Timer()
{
    m_fPauseDone = true;
    tmrTimer->stop();
}

bool Marquee::ResetCommunication()
{
    if (m_fLinkBusy) {
        Trap(ResetProcedure, MarqueeError::own(QStringLiteral("Re-entrant function call.")));
        return false;
    }
    m_fLinkBusy = true;
    QPointer<Marquee> self(this);
    const auto fail = [this](const MarqueeError& error) {
        m_fLinkBusy = false;
        Trap(ResetProcedure, error);
        return false;
    };
    switch (m_props.MarqueeConnectMode) {
    case MarqueeChecks::ConnectSerial:
        if (mscSerialPort->portOpen())
            mscSerialPort->close();
        break;
    case MarqueeChecks::ConnectTcp: {
        if (!connectSocketAndWait(ConnectWaitMs))
            return false;
        const std::uint8_t state = socketState();
        if (state != SocketStates::Connected)
            return fail(MarqueeError::own(
                QStringLiteral("Socket Connect attempt failed.  STATE=") + SocketStates::GetStateText(state)));
        break;
    }
    case MarqueeChecks::ConnectSimulator: {
        QString reason;
        const bool reached = ensureSimulator(&reason);
        if (!self)
            return false;
        if (!reached)
            return fail(MarqueeError::own(reason));
        break;
    }
    default:
        return fail(MarqueeError::own(QStringLiteral("Invalid connect mode %1.").arg(m_props.MarqueeConnectMode)));
    }
    m_fLinkBusy = false;
    return true;
}

// --- TCP ---

std::uint8_t Marquee::socketState() const
{
    return SocketStates::fromSocket(wskLAN->state(), m_fSocketErrorSeen);
}

QString Marquee::GetSocketState() const
{
    return SocketStates::GetStateText(socketState());
}

void Marquee::closeSocket()
{
    wskLAN->flush();
    wskLAN->disconnectFromHost();
    if (wskLAN->state() != QAbstractSocket::UnconnectedState)
        wskLAN->abort();
    m_fSocketErrorSeen = false;
}

bool Marquee::connectSocketAndWait(int timeoutMs)
{
    wskLAN->abort();
    m_fSocketErrorSeen = false;
    // Every connection attempt waits for its own event, never for an old one.
    m_fSocketEvent = false;
    wskLAN->connectToHost(m_props.NetworkAddress, quint16(m_props.NetworkPort));
    const auto outcome = EventWait::until(
        this, [this] { return m_fSocketEvent; }, timeoutMs);
    if (outcome == EventWait::Outcome::Destroyed)
        return false;
    if (outcome == EventWait::Outcome::TimedOut)
        wskLAN->abort();
    return true;
}

void Marquee::wskLAN_Connect()
{
    m_fSocketEvent = true;
}

void Marquee::wskLAN_Error(QAbstractSocket::SocketError error)
{
    // The sign closing its end is the socket's close event, not an error: the next send
    // reports the closed connection.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    m_fSocketErrorSeen = true;
    m_fSocketEvent = true;
    if (m_fLogging)
        LogMessage(QStringLiteral("SOCKET Error: ") + QString::number(SocketStates::errorNumber(error))
            + QStringLiteral(", wskLAN; ") + wskLAN->errorString() + QStringLiteral(".  STATE=")
            + SocketStates::GetStateText(socketState()));
}

void Marquee::wskLAN_DataArrival()
{
    wskLAN->readAll(); // the control never interprets what a sign sends
}

// --- simulator ---

bool Marquee::ensureSimulator(QString* reason)
{
    if (m_simulator->connectToRunning(SimulatorClass))
        return true;
    const QString folder = SimulatorLink::endpointFolder();
    if (folder.isEmpty()) {
        *reason = QStringLiteral("No private folder for the simulator's socket.");
        return false;
    }
    if (!SimulatorLink::start(SimulatorClass, reason))
        return false;
    // The new simulator announces itself by its socket appearing in the folder.
    QFileSystemWatcher watcher;
    watcher.addPath(folder);
    const auto outcome = EventWait::until(
        this, [this] { return m_simulator->connectToRunning(SimulatorClass); }, SimulatorStartWaitMs, 100);
    if (outcome == EventWait::Outcome::Done)
        return true;
    *reason = QStringLiteral("Simulator did not start.");
    return false;
}
