/*
 * Sets up the control's link objects and holds the rules for changing its properties. The
 * constructor creates the serial line, socket, pause timer and simulator link together, whatever
 * connect mode is in force, and wires socket and timer signals to their handlers. A setter runs
 * its checks first, then stores the value, then calls changed(), so a refused write alters nothing
 * and emits no signal. Log and trace lines take their time from one replaceable clock.
 */
#include "signctl/Marquee.h"

#include "platform/core/KeyStore.h"
#include "platform/core/SerialLine.h"
#include "signctl/PropertyBag.h"
#include "signctl/SimulatorLink.h"
#include "signctl/SocketStates.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Used both as an error source and as the first key of the stored trace setting, so a new value
// here would also move where that setting is looked up.
const QString LibraryName = QStringLiteral("QWBMarqueeControl");

MarqueeError invalidValue()
{
    // The standard error 380 carries the run time's own text.
    return MarqueeError { 380, QStringLiteral("Invalid property value"), LibraryName };
}

} // namespace

Marquee::Marquee(QObject* parent)
    : QObject(parent)
    , mscSerialPort(std::make_unique<SerialLine>())
    , m_clock([] { return QDateTime::currentDateTime(); })
{
    // The socket and the timer are children of this object, so QObject deletes them and the raw
    // pointers need no delete.
    wskLAN = new QTcpSocket(this);
    connect(wskLAN, &QTcpSocket::connected, this, &Marquee::wskLAN_Connect);
    connect(wskLAN, &QAbstractSocket::errorOccurred, this, &Marquee::wskLAN_Error);
    connect(wskLAN, &QIODevice::readyRead, this, &Marquee::wskLAN_DataArrival);

    tmrTimer = new QTimer(this);
    tmrTimer->setSingleShot(true);
    // Qt's default coarse timer may be off by 5 percent, so a 2000 ms pause could end after 1900
    // ms.
    tmrTimer->setTimerType(Qt::PreciseTimer); // the sign needs the whole pause
    tmrTimer->setInterval(MemoryPauseMs);
    connect(tmrTimer, &QTimer::timeout, this, &Marquee::tmrTimer_Timer);

    m_simulator = new SimulatorLink(this);

    // Tracing is switched on by hand in the settings store; a path that cannot be opened
    // now switches it off for this control's life.
    const QString dumpFile = KeyStore::getSetting(LibraryName, QStringLiteral("DumpOutput"), QStringLiteral("File"));
    // The probe creates a missing file, so it can exist before the first packet. An empty path
    // keeps later trace calls from writing a line.
    m_tDumpFile = ErrorLog::canAppend(dumpFile) ? dumpFile : QString();
}

Marquee::~Marquee()
{
    // The links are closed in the destructor body, while the members and child objects they rely
    // on still exist.
    m_fInitialized = false;
    if (socketState() == SocketStates::Connected)
        closeSocket();
    if (m_props.MarqueeConnectMode == MarqueeChecks::ConnectSimulator)
        m_simulator->close(1);
}

void Marquee::setClock(std::function<QDateTime()> clock)
{
    // Calling an empty std::function throws, so an empty clock is replaced by the system time and
    // now() can call m_clock without a test.
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

QDateTime Marquee::now() const
{
    return m_clock();
}

// --- failure convention, log and trace ---

void Marquee::Trap(const QString& procedure, const MarqueeError& error)
{
    // Failures trapped while logging is off are dropped, not kept for later.
    if (m_fLogging)
        LogMessage(ErrorLog::failureMessage(error, procedure));
}

void Marquee::LogMessage(const QString& message)
{
    ErrorLog::LogMessage(m_props.MarqueeLogFile, message, now());
}

void Marquee::TraceOutput(const QByteArray& packet)
{
    ErrorLog::TraceOutput(m_tDumpFile, packet, now());
}

void Marquee::resetVariables()
{
    m_atVariables.reset();
}

// --- properties ---

PropertyLet Marquee::freezeCheck(const char* property) const
{
    // An empty result means the write may go on; the setters return an engaged one to the host
    // unchanged.
    if (!m_fInitialized)
        return std::nullopt;
    return MarqueeError { 382, QStringLiteral("Property cannot be changed after calling Initialize()."),
        QStringLiteral("PropertyLet ") + QLatin1String(property) };
}

void Marquee::changed(const char* property)
{
    const QLatin1String name(property);
    // An accepted write lifts the refusal recorded for a stored value of the same name. This comes
    // before the signal, so a listener already sees the property as repaired. The name must match
    // the recorded one exactly, including letter case.
    m_refusedStored.removeIf([&](const RefusedValue& refused) { return refused.name == name; });
    emit propertyChanged(name);
}

PropertyLet Marquee::setMessageFile(const QString& value)
{
    // The file and the three entry names are not link settings, so they stay writable after
    // Initialize, and any text is taken without a check.
    m_props.MessageFile = value;
    changed("MessageFile");
    return std::nullopt;
}

PropertyLet Marquee::setTemplateName(const QString& value)
{
    m_props.TemplateName = value;
    changed("TemplateName");
    return std::nullopt;
}

PropertyLet Marquee::setStringName(const QString& value)
{
    m_props.StringName = value;
    changed("StringName");
    return std::nullopt;
}

PropertyLet Marquee::setAlarmName(const QString& value)
{
    m_props.AlarmName = value;
    changed("AlarmName");
    return std::nullopt;
}

PropertyLet Marquee::setMarqueeConnectMode(std::uint8_t value)
{
    // The freeze is tested before the value, so once initialized even an unacceptable mode is
    // answered with 382 rather than 380.
    if (auto refused = freezeCheck("MarqueeConnectMode"))
        return refused;
    if (!MarqueeChecks::connectModeAccepted(value))
        return invalidValue();
    m_props.MarqueeConnectMode = value;
    changed("MarqueeConnectMode");
    return std::nullopt;
}

PropertyLet Marquee::setMarqueeDisplayMode(std::uint8_t)
{
    // Refused in every state, design mode included, and without looking at the value.
    return MarqueeError { 382, QStringLiteral("Property must be changed via ChangeMode() method."),
        QStringLiteral("PropertyLet MarqueeDisplayMode") };
}

PropertyLet Marquee::setMarqueeType(std::uint8_t value)
{
    // Design mode alone decides here; whether Initialize has run plays no part.
    if (!m_fDesignMode)
        return MarqueeError { 382, QStringLiteral("Property cannot be changed at runtime."),
            QStringLiteral("PropertyLet MarqueeType") };
    m_props.MarqueeType = value;
    changed("MarqueeType");
    return std::nullopt;
}

PropertyLet Marquee::setMarqueeAddress(const QString& value)
{
    // The normalized form is what gets stored, so the getter may return different text from what
    // was written, while the refusal quotes the caller's own text. There is no freeze check, so
    // the address can change while the link is open.
    const auto address = MarqueeChecks::normalizedAddress(value);
    if (!address)
        return MarqueeError { 380,
            QStringLiteral("Invalid property value for Marquee Address: '") + value + QLatin1Char('\''),
            QStringLiteral("QWB Marquee Control") };
    m_props.MarqueeAddress = *address;
    changed("MarqueeAddress");
    return std::nullopt;
}

PropertyLet Marquee::setMarqueeLogFile(const QString& value)
{
    // The path is read anew for every log line, so a change applies from the next line on. Logging
    // itself is not switched on by this write.
    m_props.MarqueeLogFile = value;
    changed("MarqueeLogFile");
    return std::nullopt;
}

PropertyLet Marquee::setSerialComPort(std::uint8_t value)
{
    if (auto refused = freezeCheck("SerialComPort"))
        return refused;
    if (!MarqueeChecks::comPortAccepted(value))
        return invalidValue();
    m_props.SerialComPort = value;
    changed("SerialComPort");
    return std::nullopt;
}

PropertyLet Marquee::setSerialBaudRate(std::int32_t value)
{
    if (auto refused = freezeCheck("SerialBaudRate"))
        return refused;
    if (!MarqueeChecks::baudRateAccepted(value))
        return invalidValue();
    m_props.SerialBaudRate = value;
    changed("SerialBaudRate");
    return std::nullopt;
}

PropertyLet Marquee::setSerialParity(const QString& value)
{
    if (auto refused = freezeCheck("SerialParity"))
        return refused;
    if (!MarqueeChecks::parityAccepted(value))
        return invalidValue();
    m_props.SerialParity = value;
    changed("SerialParity");
    return std::nullopt;
}

PropertyLet Marquee::setSerialDataBits(std::uint8_t value)
{
    if (auto refused = freezeCheck("SerialDataBits"))
        return refused;
    if (!MarqueeChecks::dataBitsAccepted(value))
        return invalidValue();
    m_props.SerialDataBits = value;
    changed("SerialDataBits");
    return std::nullopt;
}

PropertyLet Marquee::setSerialStopBits(std::uint8_t value)
{
    if (auto refused = freezeCheck("SerialStopBits"))
        return refused;
    if (!MarqueeChecks::stopBitsAccepted(value))
        return invalidValue();
    m_props.SerialStopBits = value;
    changed("SerialStopBits");
    return std::nullopt;
}

PropertyLet Marquee::setNetworkAddress(const QString& value)
{
    // Frozen like the other link settings, but any text is accepted, so a wrong host name is not
    // answered with 380 here.
    if (auto refused = freezeCheck("NetworkAddress"))
        return refused;
    m_props.NetworkAddress = value;
    changed("NetworkAddress");
    return std::nullopt;
}

PropertyLet Marquee::setNetworkPort(std::int16_t value)
{
    if (auto refused = freezeCheck("NetworkPort"))
        return refused;
    // The parameter is a signed 16-bit number, so ports above 32767 have no positive form here.
    if (!MarqueeChecks::networkPortAccepted(value))
        return invalidValue();
    m_props.NetworkPort = value;
    changed("NetworkPort");
    return std::nullopt;
}
