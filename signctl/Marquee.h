#pragma once
// The LED sign control: one instance drives one Nimbrel sign over a serial port, a TCP
// connection or the sign simulator (MarqueeConnectMode 0, 1, 2).
//
// A host sets the link properties, calls Initialize (or InitializeAdv) once, and then
// shows text with QuickDisplay, or the TEMPLATEs, STRINGs and ALARMs of the XML message
// file (MessageFile) through ChangeMode, UpdateVariable and the alarm methods. From a successful Initialize on, the
// link settings are frozen. Methods never fail towards the caller: each returns False when its work was not done and,
// once Initialize found a MarqueeLogFile, writes one line per failure to that log. Only property writes are refused,
// with error 380 (value not accepted) or 382 (not changeable now).
//
// Everything runs on the host's user-interface thread. Initialize, InitializeAdv,
// ResetCommunication and per-packet TCP sends wait for socket events and the sign's
// memory pause; while they wait the thread's other events run (never user input), so a
// host may even destroy the control then: the waiting call returns False and touches
// nothing more.
#include "signctl/AlarmList.h"
#include "signctl/ErrorLog.h"
#include "signctl/LumarollExport.h"
#include "signctl/MarqueeEnums.h"
#include "signctl/MarqueeProperties.h"
#include "signctl/MessageFile.h"
#include "signctl/SignVariables.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class PropertyBag;
class QTcpSocket;
class QTimer;
class SerialLine;
class SimulatorLink;

// A refused property write; nothing when the write was taken.
using PropertyLet = std::optional<MarqueeError>;

class LUMAROLL_EXPORT Marquee : public QObject {
    Q_OBJECT
public:
    // The simulator's class; the control starts and finds it by this name.
    static inline const QString SimulatorClass = QStringLiteral("simwin");
    // Waits for a TCP connection or a starting simulator end here at the latest.
    static constexpr int ConnectWaitMs = 10000;
    static constexpr int SimulatorStartWaitMs = 5000;
    // The sign needs this long after its memory configuration before it takes text.
    static constexpr int MemoryPauseMs = 2000;

    explicit Marquee(QObject* parent = nullptr);
    ~Marquee() override;

    // --- link ---
    bool Initialize(std::int16_t p_iStringSizeInBytes = 32);
    // With p_fOpenCloseIPPort a TCP instance connects around every packet.
    bool InitializeAdv(std::int16_t p_iStringSizeInBytes = 32, bool p_fOpenCloseIPPort = false);
    bool ResetCommunication();
    QString GetSocketState() const;

    // --- display ---
    bool QuickDisplay(const QString& p_tText, const QString& p_tColor = QString(), const QString& p_tFont = QString(),
        const QString& p_tMode = QString(), const QString& p_tSpecial = QString(),
        const QString& p_tPosition = QString());
    bool Reset();
    bool Clear();

    // --- message file ---
    // "TEMPLATE", "STRING" or "ALARM" in any letter case, or "0", "1", "2".
    bool ChangeMode(const QString& p_tNewMode);
    // Rewrites the STRING file of every registered variable of that name (any letter
    // case); True when at least one went out.
    bool UpdateVariable(const QString& p_tName, const QString& p_tValue);
    // The same with a colour code and, for p_iFlash 1..5, flashing.
    bool UpdateVariableAdv(const QString& p_tName, const QString& p_tValue, const QString& p_tColor = QString(),
        std::int16_t p_iFlash = 0);
    // The ALARM named AlarmName of MessageFile joins the alarms on show.
    bool AlarmAdd();
    bool AlarmAcknowledge();
    bool AlarmAcknowledgeAll();

    // --- properties (a write returns the refusal, if any) ---
    QString MessageFile() const { return m_props.MessageFile; }
    PropertyLet setMessageFile(const QString& value);
    QString TemplateName() const { return m_props.TemplateName; }
    PropertyLet setTemplateName(const QString& value);
    QString StringName() const { return m_props.StringName; }
    PropertyLet setStringName(const QString& value);
    QString AlarmName() const { return m_props.AlarmName; }
    PropertyLet setAlarmName(const QString& value);
    std::uint8_t MarqueeConnectMode() const { return m_props.MarqueeConnectMode; }
    PropertyLet setMarqueeConnectMode(std::uint8_t value);
    std::uint8_t MarqueeDisplayMode() const { return m_props.MarqueeDisplayMode; }
    PropertyLet setMarqueeDisplayMode(std::uint8_t value);
    std::uint8_t MarqueeType() const { return m_props.MarqueeType; }
    PropertyLet setMarqueeType(std::uint8_t value);
    QString MarqueeAddress() const { return m_props.MarqueeAddress; }
    PropertyLet setMarqueeAddress(const QString& value);
    QString MarqueeLogFile() const { return m_props.MarqueeLogFile; }
    PropertyLet setMarqueeLogFile(const QString& value);
    std::uint8_t SerialComPort() const { return m_props.SerialComPort; }
    PropertyLet setSerialComPort(std::uint8_t value);
    std::int32_t SerialBaudRate() const { return m_props.SerialBaudRate; }
    PropertyLet setSerialBaudRate(std::int32_t value);
    QString SerialParity() const { return m_props.SerialParity; }
    PropertyLet setSerialParity(const QString& value);
    std::uint8_t SerialDataBits() const { return m_props.SerialDataBits; }
    PropertyLet setSerialDataBits(std::uint8_t value);
    std::uint8_t SerialStopBits() const { return m_props.SerialStopBits; }
    PropertyLet setSerialStopBits(std::uint8_t value);
    QString NetworkAddress() const { return m_props.NetworkAddress; }
    PropertyLet setNetworkAddress(const QString& value);
    std::int16_t NetworkPort() const { return std::int16_t(m_props.NetworkPort); }
    PropertyLet setNetworkPort(std::int16_t value);

    // --- host services ---
    // Loads the saved properties. A value that fails its check is written to the error log
    // once logging starts and, until the property is written with an accepted value, makes
    // Initialize, ResetCommunication and every send fail: a refused link setting must not
    // quietly become a default that reaches another port or every sign on the line. The
    // value is kept as stored where its type holds it; the display mode alone falls back
    // to 0, as nothing but ChangeMode can set it again.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    // The host's design mode: only then MarqueeType may be written.
    void setDesignMode(bool designMode) { m_fDesignMode = designMode; }
    bool designMode() const { return m_fDesignMode; }
    // The clock of log and trace lines.
    void setClock(std::function<QDateTime()> clock);

    // The memory pause timer's handler.
    void tmrTimer_Timer();

signals:
    // A property was written; the host marks its saved state as changed.
    void propertyChanged(const QString& name);

private:
    friend class MarqueeProbe; // tests reach the private routines through it

    bool SendToMarquee(const QByteArray& packet);
    bool sendSerial(const QByteArray& packet);
    bool sendTcpKeptOpen(const QByteArray& packet);
    bool sendTcpPerPacket(const QByteArray& packet);
    bool sendSimulator(const QByteArray& packet);
    // Logs a failed send; always false.
    bool sendFailed(const MarqueeError& error);
    // Traces the packet and hands it to the connected socket; false (logged) when the socket
    // did not take all of it.
    bool writeToSocket(const QByteArray& packet);
    // The per-packet steps: a connection for the packet (one recovery through
    // ResetCommunication), then waiting for the bytes to leave and closing. False when the
    // step failed (logged) or the control was destroyed meanwhile.
    bool connectForPacket();
    bool deliverAndClose();
    bool SetBoardMemory(std::int16_t stringSize);
    // Writes text file A as one blank; false (logged under "Clear" with the source) when
    // that send failed.
    bool blankTextFileA(const QString& source);
    bool ClearButSaveVaribles();
    bool UpdateTemplateDisplay();
    bool UpdateStringDisplay();
    bool ClearVariables();
    bool UpdateAlarmDisplay(QByteArray& alarmText);
    // Reads the message file, finds the entry of the kind by its name property and
    // composes its body; nothing (logged under the procedure) when the file or the entry
    // fails.
    std::optional<QByteArray> composeEntry(MessageFile::EntryKind kind, const QString& procedure);
    bool sendEntry(MessageFile::EntryKind kind, const QString& procedure);
    bool sendAlarms();
    bool restoreSavedDisplay(const QString& procedure);
    bool updateVariableRows(const QString& name, const QString& value, const QByteArray& colorCode,
        const QByteArray& flashOn, const QByteArray& flashOff);

    // Initialize and InitializeAdv, step by step. A step returns the failure to log, or
    // nothing; after each the caller checks that the control still exists.
    bool initializeLink(std::int16_t stringSize, bool openClosePerPacket);
    void startLogging();
    std::optional<MarqueeError> openLink(bool openClosePerPacket);
    std::optional<MarqueeError> prepareSign(std::int16_t stringSize);
    std::optional<MarqueeError> startSimulator();
    // ResetCommunication's step: the link of the connect mode made again.
    std::optional<MarqueeError> reopenLink();
    // Ends a link operation: clears its busy flag and logs the failure; always false.
    bool linkFailed(const QString& procedure, const MarqueeError& error);
    // The failure while stored values are refused, or nothing.
    std::optional<MarqueeError> storedValuesRefused() const;

    // TCP and simulator helpers; false means the control was destroyed while waiting.
    bool connectSocketAndWait(int timeoutMs);
    bool ensureSimulator(QString* reason);
    void closeSocket();
    std::uint8_t socketState() const;

    // Socket and timer events.
    void wskLAN_Connect();
    void wskLAN_Error(QAbstractSocket::SocketError error);
    void wskLAN_DataArrival();

    // The failure convention: one log line "Error: n, source[procedure]; description".
    void Trap(const QString& procedure, const MarqueeError& error);
    void LogMessage(const QString& message);
    void TraceOutput(const QByteArray& packet);
    QDateTime now() const;

    PropertyLet freezeCheck(const char* property) const;
    void changed(const char* property);
    void resetVariables();

    MarqueeProperties m_props;
    bool m_fDesignMode = false;

    bool m_fInitialized = false;
    bool m_fLogging = false;
    QString m_tDumpFile;
    bool m_fOpenCloseIPPort = false;
    bool m_fSocketEvent = false;
    bool m_fSocketErrorSeen = false;
    bool m_fPauseDone = false;
    SignVariables m_atVariables;
    bool m_fSavedDisplay = false;
    std::uint8_t m_bSavedDisplayMode = 0;
    QString m_tSavedMessageFile;
    QString m_tSavedName;
    AlarmList m_colAlarms;
    // Whether the template last composed by this control has several pages. Kept per
    // control: one sign's template must not change how another sign flashes.
    bool m_fMultiPageTemplate = false;

    bool m_fLinkBusy = false; // Initialize, InitializeAdv, ResetCommunication
    bool m_fPacketInFlight = false; // a per-packet TCP send is waiting
    QStringList m_pendingLoadErrors;
    // Stored values that failed their check, as stored, in the order they were read.
    struct RefusedValue {
        QString name;
        QVariant stored;
    };
    QList<RefusedValue> m_refusedStored;
    MessageFile::Cache m_messageFile;

    std::unique_ptr<SerialLine> mscSerialPort;
    QTcpSocket* wskLAN = nullptr;
    QTimer* tmrTimer = nullptr;
    SimulatorLink* m_simulator = nullptr;
    std::function<QDateTime()> m_clock;
};
