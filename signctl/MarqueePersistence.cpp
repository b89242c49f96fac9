// Saving and loading a control's properties through the host's property bag.
#include "signctl/Marquee.h"
#include "signctl/PropertyBag.h"

#include <functional>

namespace {

// Reads one stored value and keeps it only when it passes its check; a refused value
// leaves the field at its default and is remembered for the error log.
class BagReader {
public:
    BagReader(const PropertyBag& bag, QStringList& refused)
        : m_bag(bag)
        , m_refused(refused)
    {
    }

    void text(const char* name, QString& field, const std::function<bool(const QString&)>& accepted = {})
    {
        const QVariant value = m_bag.ReadProperty(QLatin1String(name), field);
        if (!value.canConvert<QString>() || (accepted && !accepted(value.toString()))) {
            refuse(name, value);
            return;
        }
        field = value.toString();
    }

    template <typename Int>
    void number(const char* name, Int& field, qint64 low, qint64 high, const std::function<bool(qint64)>& accepted)
    {
        const QVariant value = m_bag.ReadProperty(QLatin1String(name), QVariant::fromValue(field));
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!ok || n < low || n > high || !accepted(n)) {
            refuse(name, value);
            return;
        }
        field = Int(n);
    }

private:
    void refuse(const char* name, const QVariant& value)
    {
        // 8-bit values would print as characters; show every number in decimal.
        bool isNumber = false;
        const qint64 n = value.toLongLong(&isNumber);
        const QString shown = value.typeId() != QMetaType::QString && isNumber ? QString::number(n) : value.toString();
        m_refused << QStringLiteral("Stored value of %1 not accepted: '%2'.").arg(QLatin1String(name), shown);
    }

    const PropertyBag& m_bag;
    QStringList& m_refused;
};

} // namespace

void Marquee::ReadProperties(const PropertyBag& bag)
{
    MarqueeProperties loaded; // starts at the defaults
    QStringList refused;
    BagReader read(bag, refused);
    const auto any = [](qint64) { return true; };
    read.text("MessageFile", loaded.MessageFile);
    read.text("TemplateName", loaded.TemplateName);
    read.text("StringName", loaded.StringName);
    read.text("AlarmName", loaded.AlarmName);
    read.number("MarqueeConnectMode", loaded.MarqueeConnectMode, 0, 255,
        [](qint64 n) { return MarqueeChecks::connectModeAccepted(int(n)); });
    read.number("MarqueeDisplayMode", loaded.MarqueeDisplayMode, 0, 255,
        [](qint64 n) { return MarqueeChecks::displayModeAccepted(int(n)); });
    read.number("MarqueeType", loaded.MarqueeType, 0, 255, any);
    read.text("MarqueeAddress", loaded.MarqueeAddress,
        [](const QString& v) { return MarqueeChecks::normalizedAddress(v).has_value(); });
    loaded.MarqueeAddress = MarqueeChecks::normalizedAddress(loaded.MarqueeAddress).value_or(QStringLiteral("00"));
    read.text("MarqueeLogFile", loaded.MarqueeLogFile);
    read.number(
        "SerialComPort", loaded.SerialComPort, 0, 255, [](qint64 n) { return MarqueeChecks::comPortAccepted(int(n)); });
    read.number("SerialBaudRate", loaded.SerialBaudRate, INT32_MIN, INT32_MAX,
        [](qint64 n) { return MarqueeChecks::baudRateAccepted(std::int32_t(n)); });
    read.text("SerialParity", loaded.SerialParity, [](const QString& v) { return MarqueeChecks::parityAccepted(v); });
    read.number("SerialDataBits", loaded.SerialDataBits, 0, 255,
        [](qint64 n) { return MarqueeChecks::dataBitsAccepted(int(n)); });
    read.number("SerialStopBits", loaded.SerialStopBits, 0, 255,
        [](qint64 n) { return MarqueeChecks::stopBitsAccepted(int(n)); });
    read.text("NetworkAddress", loaded.NetworkAddress);
    read.number("NetworkPort", loaded.NetworkPort, INT32_MIN, INT32_MAX,
        [](qint64 n) { return MarqueeChecks::networkPortAccepted(int(n)); });

    m_props = loaded;
    for (const QString& description : refused)
        m_pendingLoadErrors << ErrorLog::failureMessage(
            MarqueeError { 380, description, QStringLiteral("QWBMarqueeControl") }, QStringLiteral("ReadProperties"));
}

void Marquee::WriteProperties(PropertyBag& bag) const
{
    const MarqueeProperties d;
    const auto byte = [](std::uint8_t v) { return QVariant::fromValue<quint8>(v); };
    bag.WriteProperty(QStringLiteral("MessageFile"), m_props.MessageFile, d.MessageFile);
    bag.WriteProperty(QStringLiteral("TemplateName"), m_props.TemplateName, d.TemplateName);
    bag.WriteProperty(QStringLiteral("StringName"), m_props.StringName, d.StringName);
    bag.WriteProperty(QStringLiteral("AlarmName"), m_props.AlarmName, d.AlarmName);
    bag.WriteProperty(
        QStringLiteral("MarqueeConnectMode"), byte(m_props.MarqueeConnectMode), byte(d.MarqueeConnectMode));
    bag.WriteProperty(
        QStringLiteral("MarqueeDisplayMode"), byte(m_props.MarqueeDisplayMode), byte(d.MarqueeDisplayMode));
    bag.WriteProperty(QStringLiteral("MarqueeType"), byte(m_props.MarqueeType), byte(d.MarqueeType));
    bag.WriteProperty(QStringLiteral("MarqueeAddress"), m_props.MarqueeAddress, d.MarqueeAddress);
    bag.WriteProperty(QStringLiteral("MarqueeLogFile"), m_props.MarqueeLogFile, d.MarqueeLogFile);
    bag.WriteProperty(QStringLiteral("SerialComPort"), byte(m_props.SerialComPort), byte(d.SerialComPort));
    bag.WriteProperty(QStringLiteral("SerialBaudRate"), QVariant::fromValue<qint32>(m_props.SerialBaudRate),
        QVariant::fromValue<qint32>(d.SerialBaudRate));
    bag.WriteProperty(QStringLiteral("SerialParity"), m_props.SerialParity, d.SerialParity);
    bag.WriteProperty(QStringLiteral("SerialDataBits"), byte(m_props.SerialDataBits), byte(d.SerialDataBits));
    bag.WriteProperty(QStringLiteral("SerialStopBits"), byte(m_props.SerialStopBits), byte(d.SerialStopBits));
    bag.WriteProperty(QStringLiteral("NetworkAddress"), m_props.NetworkAddress, d.NetworkAddress);
    bag.WriteProperty(QStringLiteral("NetworkPort"), QVariant::fromValue<qint32>(m_props.NetworkPort),
        QVariant::fromValue<qint32>(d.NetworkPort));
}
