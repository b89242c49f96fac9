// Saving and loading a control's properties through the host's property bag.
#include "signctl/Marquee.h"
#include "signctl/PropertyBag.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// What a refused stored value leaves in its property.
enum class OnRefusal {
    // The value as stored where the property's type holds it (else the default), and the
    // control refuses to send until the property is written again.
    KeepAndBlock,
    // The default; the control goes on.
    UseDefault,
};

// Reads one stored value after another, collecting those that fail their check.
class BagReader {
public:
    // One value that failed its check, kept in its stored type so that it can be written back
    // unchanged.
    struct Refused {
        QString name;
        QVariant stored;
        OnRefusal policy;
    };

    explicit BagReader(const PropertyBag& bag)
        : m_bag(bag)
    {
    }

    // The field's current value serves as the default. A value that cannot become text leaves the
    // field alone, while text that fails its check stays in the field; both are recorded as
    // refused.
    void text(const char* name, QString& field, const std::function<bool(const QString&)>& accepted = {})
    {
        const QVariant value = m_bag.ReadProperty(QLatin1String(name), field);
        if (!value.canConvert<QString>()) {
            refuse(name, value, OnRefusal::KeepAndBlock);
            return;
        }
        field = value.toString();
        if (accepted && !accepted(field))
            refuse(name, value, OnRefusal::KeepAndBlock);
    }

    // Reads into 64 bits and compares with the limits of the field's type before narrowing. Cast
    // directly, a stored 300 would turn into 44 in an 8-bit field and might pass its check.
    template <typename Int>
    void number(const char* name, Int& field, const std::function<bool(qint64)>& accepted,
        OnRefusal policy = OnRefusal::KeepAndBlock)
    {
        const QVariant value = m_bag.ReadProperty(QLatin1String(name), QVariant::fromValue(field));
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        const bool fits
            = ok && n >= qint64(std::numeric_limits<Int>::min()) && n <= qint64(std::numeric_limits<Int>::max());
        // The check runs only on values that fit, so the narrowing casts inside the callers'
        // checks lose nothing.
        if (fits && accepted(n)) {
            field = Int(n);
            return;
        }
        // In an 8-bit field, a refused 9 is kept as 9, while a refused 300 does not fit and leaves
        // the default; both still block sending. Under UseDefault the field is not touched at all.
        if (fits && policy == OnRefusal::KeepAndBlock)
            field = Int(n);
        refuse(name, value, policy);
    }

    const QList<Refused>& refused() const { return m_refused; }

private:
    void refuse(const char* name, const QVariant& value, OnRefusal policy)
    {
        m_refused.append(Refused { QLatin1String(name), value, policy });
    }

    // Held by reference, so the bag must outlive the reader.
    const PropertyBag& m_bag;
    QList<Refused> m_refused;
};

// The log line's description of a refused value.
QString refusalText(const QString& name, const QVariant& value)
{
    // 8-bit values would print as characters; show every number in decimal.
    bool isNumber = false;
    // The type test comes first so that stored text is quoted as it was: the text "007" appears as
    // 007, not as 7.
    const qint64 n = value.toLongLong(&isNumber);
    const QString shown = value.typeId() != QMetaType::QString && isNumber ? QString::number(n) : value.toString();
    return QStringLiteral("Stored value of %1 not accepted: '%2'.").arg(name, shown);
}

} // namespace

// Fills a local copy and assigns it in one step at the end, so the control never holds a
// half-loaded set. The order of the reads is also the order in which refused names are later
// listed.
void Marquee::ReadProperties(const PropertyBag& bag)
{
    MarqueeProperties loaded; // starts at the defaults
    BagReader read(bag);
    // For values limited only by the range of their field's type.
    const auto any = [](qint64) { return true; };
    read.text("MessageFile", loaded.MessageFile);
    read.text("TemplateName", loaded.TemplateName);
    read.text("StringName", loaded.StringName);
    read.text("AlarmName", loaded.AlarmName);
    read.number("MarqueeConnectMode", loaded.MarqueeConnectMode,
        [](qint64 n) { return MarqueeChecks::connectModeAccepted(int(n)); });
    // A refused display mode is logged but does not block the control, unlike the other checked
    // values here.
    read.number(
        "MarqueeDisplayMode", loaded.MarqueeDisplayMode,
        [](qint64 n) { return MarqueeChecks::displayModeAccepted(int(n)); }, OnRefusal::UseDefault);
    read.number("MarqueeType", loaded.MarqueeType, any);
    read.text("MarqueeAddress", loaded.MarqueeAddress,
        [](const QString& v) { return MarqueeChecks::normalizedAddress(v).has_value(); });
    // An accepted address is kept in its normalized form. A refused one has no such form, and
    // value_or leaves it as stored.
    loaded.MarqueeAddress = MarqueeChecks::normalizedAddress(loaded.MarqueeAddress).value_or(loaded.MarqueeAddress);
    read.text("MarqueeLogFile", loaded.MarqueeLogFile);
    read.number("SerialComPort", loaded.SerialComPort, [](qint64 n) { return MarqueeChecks::comPortAccepted(int(n)); });
    read.number("SerialBaudRate", loaded.SerialBaudRate,
        [](qint64 n) { return MarqueeChecks::baudRateAccepted(std::int32_t(n)); });
    read.text("SerialParity", loaded.SerialParity, [](const QString& v) { return MarqueeChecks::parityAccepted(v); });
    read.number(
        "SerialDataBits", loaded.SerialDataBits, [](qint64 n) { return MarqueeChecks::dataBitsAccepted(int(n)); });
    read.number(
        "SerialStopBits", loaded.SerialStopBits, [](qint64 n) { return MarqueeChecks::stopBitsAccepted(int(n)); });
    read.text("NetworkAddress", loaded.NetworkAddress);
    read.number("NetworkPort", loaded.NetworkPort, [](qint64 n) { return MarqueeChecks::networkPortAccepted(int(n)); });

    m_props = loaded;
    // Refusals from an earlier load no longer count, so a load with good values lifts the block.
    // The pending log lines are only added to.
    m_refusedStored.clear();
    for (const BagReader::Refused& refused : read.refused()) {
        // Queued instead of logged, because logging starts with Initialize; startLogging writes
        // these lines out.
        m_pendingLoadErrors << ErrorLog::failureMessage(
            MarqueeError { 380, refusalText(refused.name, refused.stored), QStringLiteral("QWBMarqueeControl") },
            QStringLiteral("ReadProperties"));
        // Only blocking refusals are remembered. They stop every send through storedValuesRefused
        // and are saved again as stored, whereas a refused display mode is saved with whatever
        // value the property has by then.
        if (refused.policy == OnRefusal::KeepAndBlock)
            m_refusedStored.append(RefusedValue { refused.name, refused.stored });
    }
}

// Names all refused properties in one error, for example "Stored property values not accepted:
// SerialParity, NetworkPort." An empty list gives no error and lets sending proceed.
std::optional<MarqueeError> Marquee::storedValuesRefused() const
{
    if (m_refusedStored.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const RefusedValue& refused : m_refusedStored)
        names << refused.name;
    return MarqueeError::own(
        QStringLiteral("Stored property values not accepted: ") + names.join(QStringLiteral(", ")) + QLatin1Char('.'));
}

void Marquee::WriteProperties(PropertyBag& bag) const
{
    // The same defaults ReadProperties starts from, so saving and loading agree on what a default
    // is.
    const MarqueeProperties d;
    // A refused value goes back as it was stored: saving must not turn it into a default.
    const auto put = [&](const char* name, const QVariant& value, const QVariant& defaultValue) {
        const QLatin1String key(name);
        const auto refused = std::find_if(
            m_refusedStored.begin(), m_refusedStored.end(), [&](const RefusedValue& r) { return r.name == key; });
        bag.WriteProperty(key, refused == m_refusedStored.end() ? value : refused->stored, defaultValue);
    };
    // Value and default go through the same conversion, so the bag receives both in one type of
    // fixed width.
    const auto byte = [](std::uint8_t v) { return QVariant::fromValue<quint8>(v); };
    const auto long32 = [](std::int32_t v) { return QVariant::fromValue<qint32>(v); };
    put("MessageFile", m_props.MessageFile, d.MessageFile);
    put("TemplateName", m_props.TemplateName, d.TemplateName);
    put("StringName", m_props.StringName, d.StringName);
    put("AlarmName", m_props.AlarmName, d.AlarmName);
    put("MarqueeConnectMode", byte(m_props.MarqueeConnectMode), byte(d.MarqueeConnectMode));
    put("MarqueeDisplayMode", byte(m_props.MarqueeDisplayMode), byte(d.MarqueeDisplayMode));
    put("MarqueeType", byte(m_props.MarqueeType), byte(d.MarqueeType));
    put("MarqueeAddress", m_props.MarqueeAddress, d.MarqueeAddress);
    put("MarqueeLogFile", m_props.MarqueeLogFile, d.MarqueeLogFile);
    put("SerialComPort", byte(m_props.SerialComPort), byte(d.SerialComPort));
    put("SerialBaudRate", long32(m_props.SerialBaudRate), long32(d.SerialBaudRate));
    put("SerialParity", m_props.SerialParity, d.SerialParity);
    put("SerialDataBits", byte(m_props.SerialDataBits), byte(d.SerialDataBits));
    put("SerialStopBits", byte(m_props.SerialStopBits), byte(d.SerialStopBits));
    put("NetworkAddress", m_props.NetworkAddress, d.NetworkAddress);
    put("NetworkPort", long32(m_props.NetworkPort), long32(d.NetworkPort));
}
