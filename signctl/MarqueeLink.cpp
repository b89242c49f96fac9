// The control's link to its sign: sending one packet by connect mode, initialising,
// re-establishing the link, and the socket's events.
#include "signctl/EventWait.h"
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "signctl/SimulatorLink.h"
#include "signctl/SimulatorWire.h"
#include "signctl/SocketStates.h"

#include "platform/core/SerialLine.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Carries packets to the sign: SendToMarquee refuses them while a stored property value is
// unaccepted and otherwise picks serial line, TCP or simulator by connect mode. Initialize and
// ResetCommunication set the link up under the shared m_fLinkBusy flag, so neither can start
// inside the other. Waits go through EventWait, on flags set by the socket and timer handlers or
// on the state of the link itself. The control may be destroyed during a wait, so a QPointer or
// the Destroyed outcome is checked before members are touched again. Failures are reported through
// Trap, while destruction just returns false.
const QString SendProcedure = QStringLiteral("SendToMarquee");
const QString InitializeProcedure = QStringLiteral("Initialize");
const QString ResetProcedure = QStringLiteral("ResetCommunication");

// Beyond the time the bytes need on the line, before a drain counts as stuck.
constexpr int DrainMarginMs = 500;
// A per-packet connection is given this long to close after its packet.
constexpr int CloseWaitMs = 1000;

// The port's own text wins; the fallback is used only when that text is empty. NoDevice shares the
// initial values with InvalidPort, so a missing device is reported as 8002 too.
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

MarqueeError invalidConnectMode(std::uint8_t mode)
{
    return MarqueeError::own(QStringLiteral("Invalid connect mode %1.").arg(mode));
}

} // namespace

// --- sending ---

bool Marquee::SendToMarquee(const QByteArray& packet)
{
    // Checked before the mode is looked at, so a single refused value stops sending in every mode:
    // a refused SerialParity also blocks a TCP sign.
    if (const auto refused = storedValuesRefused())
        return sendFailed(*refused);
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
    return sendFailed(invalidConnectMode(m_props.MarqueeConnectMode));
}

// The result is always false, which lets callers trap and return in one expression.
bool Marquee::sendFailed(const MarqueeError& error)
{
    Trap(SendProcedure, error);
    return false;
}

bool Marquee::sendSerial(const QByteArray& packet)
{
    // The classic control counted its output buffer in 16 bits; a packet beyond that
    // never went out, and neither does it here.
    const auto bufferSize = SignPackets::serialOutputBufferSize(packet.size());
    if (!bufferSize)
        return sendFailed(MarqueeError { 6, QStringLiteral("Overflow"), QStringLiteral("QWBMarqueeControl") });
    SerialLine& port = *mscSerialPort;
    port.setOutBufferSize(*bufferSize);
    // A port found open is not this call's to use. It is reported as 8005 and left open, because
    // the packet that opened it closes it.
    if (port.portOpen())
        return sendFailed(serialFailure(SerialLine::Status::AlreadyOpen, QString()));
    SerialLine::Status status = port.setCommPort(m_props.SerialComPort);
    if (status == SerialLine::Status::Ok)
        status = port.setSettings(SignPackets::serialSettingsText(
            m_props.SerialBaudRate, m_props.SerialParity, m_props.SerialDataBits, m_props.SerialStopBits));
    if (status != SerialLine::Status::Ok)
        return sendFailed(serialFailure(status, port.lastError()));
    // Traced before the port opens, so the packet is passed to the trace even when the open then
    // fails.
    TraceOutput(packet);
    status = port.open();
    if (status != SerialLine::Status::Ok) {
        const MarqueeError failure = serialFailure(status, port.lastError());
        port.close();
        return sendFailed(failure);
    }
    status = port.output(packet);
    // Draining is tried only after a successful write. Its limit is the line time of the bytes
    // plus the margin: a packet that needs 200 ms gets 700 ms.
    const bool drained
        = status == SerialLine::Status::Ok && port.drain(port.transmitMillis(int(packet.size())) + DrainMarginMs);
    // Fetched before the close, so that closing cannot replace the text that belongs to the write.
    const QString error = port.lastError();
    port.close();
    if (status != SerialLine::Status::Ok)
        return sendFailed(serialFailure(status, error));
    if (!drained)
        return sendFailed(MarqueeError::own(QStringLiteral("Serial output did not drain.")));
    return true;
}

// Makes no attempt to connect. A lost connection is only reported here, and Initialize or
// ResetCommunication has to bring it back.
bool Marquee::sendTcpKeptOpen(const QByteArray& packet)
{
    const std::uint8_t state = socketState();
    if (state != SocketStates::Connected)
        return sendFailed(
            MarqueeError::own(QStringLiteral("Attempt to use socket connection when not connected.  STATE=")
                + SocketStates::GetStateText(state)));
    return writeToSocket(packet);
}

bool Marquee::writeToSocket(const QByteArray& packet)
{
    TraceOutput(packet);
    // A short write fails just like the -1 of a socket error, since both differ from the packet
    // size.
    if (wskLAN->write(packet) != packet.size())
        return sendFailed(MarqueeError {
            SocketStates::errorNumber(wskLAN->error()), wskLAN->errorString(), QStringLiteral("wskLAN") });
    // flush hands over what the system takes at once and the rest leaves through the event loop,
    // so true means queued, not delivered. deliverAndClose does the waiting where a connection is
    // closed after its packet.
    wskLAN->flush();
    return true;
}

bool Marquee::sendTcpPerPacket(const QByteArray& packet)
{
    // A second packet while one waits for its connection would close that connection
    // under it; it is refused instead.
    if (m_fPacketInFlight)
        return sendFailed(MarqueeError::own(QStringLiteral("Re-entrant call to SendToMarquee.")));
    QPointer<Marquee> self(this);
    m_fPacketInFlight = true;
    // Clears the flag on every way out, but only through the QPointer, because the control may be
    // gone when one of the waits below returns.
    const auto landed = qScopeGuard([this, self] {
        if (self)
            m_fPacketInFlight = false;
    });
    if (!connectForPacket() || !self)
        return false;
    if (!writeToSocket(packet)) {
        // The connection serves this one packet, so a failed write closes it instead of leaving it
        // to the next.
        closeSocket();
        return false;
    }
    return deliverAndClose();
}

bool Marquee::connectForPacket()
{
    if (socketState() == SocketStates::Connected)
        return true;
    QPointer<Marquee> self(this);
    // False means the control was destroyed, not that the connection failed. Whether the attempt
    // worked is read from socketState afterwards.
    if (!connectSocketAndWait(ConnectWaitMs))
        return false;
    if (socketState() == SocketStates::Connected)
        return true;
    // Inside an initialisation the link is already being set up; a second attempt there
    // would only be refused as re-entrant.
    const bool recovered = !m_fLinkBusy && ResetCommunication();
    if (!self)
        return false;
    // When recovery was tried and failed, ResetCommunication has trapped its own error and this
    // one follows under SendToMarquee. With both attempts timing out, the send has waited twice
    // ConnectWaitMs by now.
    return recovered || sendFailed(MarqueeError::own(QStringLiteral("Socket error.")));
}

bool Marquee::deliverAndClose()
{
    // The wait also ends when the connection drops, as the buffer would then never empty. An empty
    // buffer means the system has taken the bytes, not that the sign has confirmed them.
    if (EventWait::until(
            this, [this] { return wskLAN->bytesToWrite() == 0 || wskLAN->state() != QAbstractSocket::ConnectedState; },
            ConnectWaitMs)
        == EventWait::Outcome::Destroyed)
        return false;
    // Noted before closing: an abort in closeSocket discards unsent bytes, after which a lost
    // packet would look delivered.
    const bool delivered = wskLAN->bytesToWrite() == 0;
    wskLAN->disconnectFromHost();
    if (EventWait::until(
            this, [this] { return wskLAN->state() == QAbstractSocket::UnconnectedState; }, CloseWaitMs)
        == EventWait::Outcome::Destroyed)
        return false;
    closeSocket();
    return delivered || sendFailed(MarqueeError::own(QStringLiteral("Socket error.")));
}

bool Marquee::sendSimulator(const QByteArray& packet)
{
    if (!m_simulator->connectToRunning(SimulatorClass))
        return sendFailed(MarqueeError::own(QStringLiteral("Simulator not running.")));
    // The simulator is told by the data word, not by the packet itself, whether a string file or
    // other data is coming.
    const std::uint32_t word
        = SignPackets::writesStringFile(packet) ? SimulatorWire::DataWordString : SimulatorWire::DataWordText;
    // The simulator reads the packet as a zero-terminated block.
    const auto result = m_simulator->send(word, packet + QByteArray(1, '\0'));
    // Only a missing answer gets its own message; every other failed result reads as a simulator
    // that is not running.
    if (result != SimulatorLink::SendResult::Sent)
        return sendFailed(MarqueeError::own(result == SimulatorLink::SendResult::NoAnswer
                ? QStringLiteral("Simulator did not answer.")
                : QStringLiteral("Simulator not running.")));
    return true;
}

// --- initialising ---

bool Marquee::Initialize(std::int16_t p_iStringSizeInBytes)
{
    return initializeLink(p_iStringSizeInBytes, false);
}

bool Marquee::InitializeAdv(std::int16_t p_iStringSizeInBytes, bool p_fOpenCloseIPPort)
{
    return initializeLink(p_iStringSizeInBytes, p_fOpenCloseIPPort);
}

// Logging starts first, so load errors that were held back are written before any work on the
// link. Alarms and variables are then emptied, the link is opened and the sign prepared, and
// m_fInitialized is set only if both of those last steps succeeded. A nested call is refused
// without touching the busy flag, which belongs to the outer call.
bool Marquee::initializeLink(std::int16_t stringSize, bool openClosePerPacket)
{
    if (m_fLinkBusy) {
        Trap(InitializeProcedure, MarqueeError::own(QStringLiteral("Re-entrant call to initialize.")));
        return false;
    }
    m_fLinkBusy = true;
    QPointer<Marquee> self(this);
    startLogging();
    m_colAlarms.clear();
    resetVariables();

    const auto linkFailure = openLink(openClosePerPacket);
    if (!self)
        return false;
    if (linkFailure)
        return linkFailed(InitializeProcedure, *linkFailure);
    const auto signFailure = prepareSign(stringSize);
    if (!self)
        return false;
    if (signFailure)
        return linkFailed(InitializeProcedure, *signFailure);
    m_fInitialized = true;
    m_fLinkBusy = false;
    return true;
}

// Without a log file the held-back load errors stay queued for a later initialisation.
void Marquee::startLogging()
{
    if (m_props.MarqueeLogFile.isEmpty())
        return;
    m_fLogging = true;
    // The exchange empties the queue before the first line is written, so a second Initialize does
    // not log the same errors again.
    for (const QString& line : std::exchange(m_pendingLoadErrors, {}))
        LogMessage(line);
}

// An empty result means the link is up, opens later per packet, or the control was destroyed
// during the wait. Callers must therefore check their QPointer before they read the result as
// success.
std::optional<MarqueeError> Marquee::openLink(bool openClosePerPacket)
{
    if (auto refused = storedValuesRefused())
        return refused;
    switch (m_props.MarqueeConnectMode) {
    case MarqueeChecks::ConnectSerial:
        return std::nullopt; // the port opens per packet
    case MarqueeChecks::ConnectTcp:
        if (openClosePerPacket) {
            m_fOpenCloseIPPort = true;
            return std::nullopt;
        }
        // An existing connection is kept here, whereas reopenLink always replaces it.
        if (socketState() == SocketStates::Connected || !connectSocketAndWait(ConnectWaitMs))
            return std::nullopt;
        if (socketState() != SocketStates::Connected)
            return MarqueeError::own(QStringLiteral("Socket error."));
        return std::nullopt;
    case MarqueeChecks::ConnectSimulator:
        return startSimulator();
    default:
        break;
    }
    return invalidConnectMode(m_props.MarqueeConnectMode);
}

std::optional<MarqueeError> Marquee::prepareSign(std::int16_t stringSize)
{
    QPointer<Marquee> self(this);
    Clear(); // a sign that is not there shows up in the memory configuration below
    // The simulator is cleared like a sign but gets no memory configuration.
    if (!self || m_props.MarqueeConnectMode == MarqueeChecks::ConnectSimulator)
        return std::nullopt;
    // SetBoardMemory also returns false for a destroyed control; the self check keeps that from
    // being reported as a configuration failure.
    if (!SetBoardMemory(stringSize) && self)
        return MarqueeError::own(QStringLiteral("Memory configuration could not be sent to the sign."));
    return std::nullopt;
}

std::optional<MarqueeError> Marquee::startSimulator()
{
    QString reason;
    if (ensureSimulator(&reason))
        return std::nullopt;
    return MarqueeError::own(reason);
}

// The busy flag is released before Trap, so code reached from there finds the link free. No member
// is touched after Trap.
bool Marquee::linkFailed(const QString& procedure, const MarqueeError& error)
{
    m_fLinkBusy = false;
    Trap(procedure, error);
    return false;
}

// Sends the memory configuration and then the run sequence, and holds the caller back for
// MemoryPauseMs before anything else goes out. Since it waits, the control may be gone when it
// returns.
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
    // Lowered before the timer starts; left over from an earlier pause, it would end this wait at
    // once.
    m_fPauseDone = false;
    tmrTimer->start(MemoryPauseMs);
    // tmrTimer_Timer normally ends the wait, and the extra second bounds it should the timer not
    // fire. Running out of time still counts as success; only destruction returns false.
    if (EventWait::until(
            this, [this] { return m_fPauseDone; }, MemoryPauseMs + 1000)
        == EventWait::Outcome::Destroyed)
        return false;
    tmrTimer->stop();
    return true;
}

// Ends the pause in SetBoardMemory. Stopping the timer keeps it to one shot per start.
void Marquee::tmrTimer_Timer()
{
    m_fPauseDone = true;
    tmrTimer->stop();
}

// Renews only the link: unlike Initialize it leaves alarms, variables and the sign's contents
// alone. connectForPacket calls it as a second attempt when a per-packet connection fails.
bool Marquee::ResetCommunication()
{
    if (m_fLinkBusy) {
        Trap(ResetProcedure, MarqueeError::own(QStringLiteral("Re-entrant function call.")));
        return false;
    }
    m_fLinkBusy = true;
    QPointer<Marquee> self(this);
    const auto failure = reopenLink();
    if (!self)
        return false;
    if (failure)
        return linkFailed(ResetProcedure, *failure);
    m_fLinkBusy = false;
    return true;
}

std::optional<MarqueeError> Marquee::reopenLink()
{
    if (auto refused = storedValuesRefused())
        return refused;
    switch (m_props.MarqueeConnectMode) {
    case MarqueeChecks::ConnectSerial:
        // Serial ports open per packet, so closing a leftover one is all there is to do. Left
        // open, it would make sendSerial refuse the next packet as already open.
        if (mscSerialPort->portOpen())
            mscSerialPort->close();
        return std::nullopt;
    case MarqueeChecks::ConnectTcp: {
        if (!connectSocketAndWait(ConnectWaitMs))
            return std::nullopt;
        const std::uint8_t state = socketState();
        if (state != SocketStates::Connected)
            return MarqueeError::own(
                QStringLiteral("Socket Connect attempt failed.  STATE=") + SocketStates::GetStateText(state));
        return std::nullopt;
    }
    case MarqueeChecks::ConnectSimulator:
        return startSimulator();
    default:
        break;
    }
    return invalidConnectMode(m_props.MarqueeConnectMode);
}

// --- TCP ---

std::uint8_t Marquee::socketState() const
{
    // Qt has no socket state for a failed connection, so the flag from wskLAN_Error is passed
    // along with the state.
    return SocketStates::fromSocket(wskLAN->state(), m_fSocketErrorSeen);
}

QString Marquee::GetSocketState() const
{
    return SocketStates::GetStateText(socketState());
}

// Tries an orderly close first. With bytes still unsent the socket would linger in its closing
// state, so whatever is not unconnected by then is aborted and those bytes are dropped.
void Marquee::closeSocket()
{
    wskLAN->flush();
    wskLAN->disconnectFromHost();
    if (wskLAN->state() != QAbstractSocket::UnconnectedState)
        wskLAN->abort();
    m_fSocketErrorSeen = false;
}

// Returns true whenever the control survived the wait, connected or not; callers read socketState
// for the outcome.
bool Marquee::connectSocketAndWait(int timeoutMs)
{
    // Qt refuses connectToHost on a socket that is still connected or connecting. The flags are
    // cleared after the abort, so nothing it raises counts for the new attempt.
    wskLAN->abort();
    m_fSocketErrorSeen = false;
    // Every connection attempt waits for its own event, never for an old one.
    m_fSocketEvent = false;
    wskLAN->connectToHost(m_props.NetworkAddress, quint16(m_props.NetworkPort));
    const auto outcome = EventWait::until(
        this, [this] { return m_fSocketEvent; }, timeoutMs);
    if (outcome == EventWait::Outcome::Destroyed)
        return false;
    // Drops the pending attempt, so that it cannot complete after the caller has been told it
    // failed.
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
    // One flag marks the state as failed, the other ends a running connect wait now instead of at
    // its timeout.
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
    // Checked before starting, because a simulator without a place for its socket could never be
    // reached.
    if (SimulatorLink::endpointFolder().isEmpty()) {
        *reason = QStringLiteral("No private folder for the simulator's socket.");
        return false;
    }
    if (!SimulatorLink::start(SimulatorClass, reason))
        return false;
    // The new simulator is reachable once it listens; until then every try fails at once.
    const auto outcome = EventWait::until(
        this, [this] { return m_simulator->connectToRunning(SimulatorClass); }, SimulatorStartWaitMs, 100);
    if (outcome == EventWait::Outcome::Done)
        return true;
    *reason = QStringLiteral("Simulator did not start.");
    // A wait ended by destruction arrives here as well, which is why only the caller's string is
    // written and no member.
    return false;
}
