// The control's properties: defaults, accepted values, errors 380 and 382, change
// notices, persistence through a property bag, and the design-time face.
#include "signctl/Marquee.h"
#include "signctl/MarqueeFace.h"
#include "signctl/PropertyBag.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <gtest/gtest.h>

namespace {

class MarqueeProperties : public FreshFoldersTest { };

TEST_F(MarqueeProperties, FreshControlHasTheDefaults)
{
    Marquee m;
    EXPECT_EQ(m.SerialComPort(), 1);
    EXPECT_EQ(m.SerialBaudRate(), 9600);
    EXPECT_EQ(m.SerialParity(), QStringLiteral("None"));
    EXPECT_EQ(m.SerialDataBits(), 8);
    EXPECT_EQ(m.SerialStopBits(), 1);
    EXPECT_EQ(m.NetworkPort(), 3001);
    EXPECT_EQ(m.MarqueeAddress(), QStringLiteral("00"));
    for (const QString& text :
        { m.MessageFile(), m.TemplateName(), m.StringName(), m.AlarmName(), m.MarqueeLogFile(), m.NetworkAddress() })
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(m.MarqueeConnectMode(), 0);
    EXPECT_EQ(m.MarqueeDisplayMode(), qwbStateTemplate);
    EXPECT_EQ(m.MarqueeType(), 0);
    EXPECT_EQ(m.GetSocketState(), QStringLiteral("Closed [0]"));
}

TEST_F(MarqueeProperties, NumericWritesAcceptOnlyTheirRanges)
{
    Marquee m;
    struct Case {
        const char* property;
        std::function<PropertyLet(int)> write;
        std::function<int()> read;
        std::vector<int> accepted;
        std::vector<int> refused;
    };
    const std::vector<Case> cases = {
        { "SerialComPort", [&](int v) { return m.setSerialComPort(std::uint8_t(v)); },
            [&] { return int(m.SerialComPort()); }, { 1, 3, 16 }, { 0, 17, 255 } },
        { "SerialBaudRate", [&](int v) { return m.setSerialBaudRate(v); }, [&] { return int(m.SerialBaudRate()); },
            { 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000 },
            { 0, 9601, 230400, -9600 } },
        { "SerialDataBits", [&](int v) { return m.setSerialDataBits(std::uint8_t(v)); },
            [&] { return int(m.SerialDataBits()); }, { 4, 7, 8 }, { 3, 9 } },
        { "SerialStopBits", [&](int v) { return m.setSerialStopBits(std::uint8_t(v)); },
            [&] { return int(m.SerialStopBits()); }, { 1, 2 }, { 0, 3 } },
        { "NetworkPort", [&](int v) { return m.setNetworkPort(std::int16_t(v)); }, [&] { return int(m.NetworkPort()); },
            { 1, 3001, 32767 }, { 0, -5, -32768 } },
        { "MarqueeConnectMode", [&](int v) { return m.setMarqueeConnectMode(std::uint8_t(v)); },
            [&] { return int(m.MarqueeConnectMode()); }, { 0, 1, 2, 0 }, { 3, 255 } },
    };
    for (const Case& c : cases) {
        for (int v : c.accepted) {
            EXPECT_FALSE(c.write(v).has_value()) << c.property << " = " << v;
            EXPECT_EQ(c.read(), v) << c.property;
        }
        const int kept = c.read();
        for (int v : c.refused) {
            const PropertyLet refused = c.write(v);
            ASSERT_TRUE(refused.has_value()) << c.property << " = " << v;
            EXPECT_EQ(refused->number, 380);
            EXPECT_EQ(refused->code(), 0x800A017Cu);
            EXPECT_EQ(refused->description, QStringLiteral("Invalid property value"));
            EXPECT_EQ(c.read(), kept) << c.property << " keeps its value after " << v;
        }
    }
}

TEST_F(MarqueeProperties, ParityIsExactAndAddressIsPaddedUpperHex)
{
    Marquee m;
    EXPECT_TRUE(m.setSerialParity(QStringLiteral("none")).has_value());
    EXPECT_TRUE(m.setSerialParity(QStringLiteral("N")).has_value());
    for (const char* parity : { "Odd", "Even", "Mark", "Space", "None" }) {
        EXPECT_FALSE(m.setSerialParity(QString::fromLatin1(parity)).has_value()) << parity;
        EXPECT_EQ(m.SerialParity(), QString::fromLatin1(parity));
    }

    const std::pair<const char*, const char*> stored[]
        = { { "a", "0A" }, { "7f", "7F" }, { "5", "05" }, { "FF", "FF" }, { "00", "00" } };
    for (const auto& [written, kept] : stored) {
        EXPECT_FALSE(m.setMarqueeAddress(QString::fromLatin1(written)).has_value()) << written;
        EXPECT_EQ(m.MarqueeAddress(), QString::fromLatin1(kept));
    }
    for (const char* bad : { "", "123", "G", "1G", "G1", " 1" }) {
        const PropertyLet refused = m.setMarqueeAddress(QString::fromLatin1(bad));
        ASSERT_TRUE(refused.has_value()) << bad;
        EXPECT_EQ(refused->number, 380);
        EXPECT_EQ(refused->description,
            QStringLiteral("Invalid property value for Marquee Address: '") + QString::fromLatin1(bad) + "'");
        EXPECT_EQ(refused->source, QStringLiteral("QWB Marquee Control"));
        EXPECT_EQ(m.MarqueeAddress(), QStringLiteral("00"));
    }
}

TEST_F(MarqueeProperties, DisplayModeAndTypeAreRefusedWith382)
{
    Marquee m;
    for (std::uint8_t mode : { 0, 1, 2 }) {
        const PropertyLet refused = m.setMarqueeDisplayMode(mode);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->number, 382);
        EXPECT_EQ(refused->code(), 0x800A017Eu);
        EXPECT_EQ(refused->description, QStringLiteral("Property must be changed via ChangeMode() method."));
        EXPECT_EQ(refused->source, QStringLiteral("PropertyLet MarqueeDisplayMode"));
    }
    const PropertyLet atRunTime = m.setMarqueeType(0);
    ASSERT_TRUE(atRunTime.has_value());
    EXPECT_EQ(atRunTime->number, 382);
    EXPECT_EQ(atRunTime->description, QStringLiteral("Property cannot be changed at runtime."));
    EXPECT_EQ(atRunTime->source, QStringLiteral("PropertyLet MarqueeType"));

    m.setDesignMode(true);
    EXPECT_FALSE(m.setMarqueeType(200).has_value());
    EXPECT_EQ(m.MarqueeType(), 200);
}

TEST_F(MarqueeProperties, WritesNameThePropertyThatChanged)
{
    Marquee m;
    QStringList changed;
    QObject::connect(&m, &Marquee::propertyChanged, [&](const QString& name) { changed << name; });
    m.setSerialComPort(3);
    m.setSerialComPort(17); // refused: no notice
    m.setMarqueeAddress(QStringLiteral("a"));
    m.setMessageFile(QStringLiteral("signs.xml"));
    EXPECT_EQ(changed, QStringList({ "SerialComPort", "MarqueeAddress", "MessageFile" }));
}

TEST_F(MarqueeProperties, LinkSettingsFreezeAfterASuccessfulInitialize)
{
    LoopbackSign sign;
    ASSERT_TRUE(sign.listening());
    Marquee m;
    PauseSkipper skip { &m };
    ASSERT_FALSE(m.setSerialComPort(3).has_value());
    ASSERT_FALSE(m.setMarqueeConnectMode(1).has_value());
    ASSERT_FALSE(m.setNetworkAddress(QStringLiteral("127.0.0.1")).has_value());
    ASSERT_FALSE(m.setNetworkPort(sign.port()).has_value());
    ASSERT_TRUE(m.Initialize());

    const PropertyLet port = m.setSerialComPort(4);
    ASSERT_TRUE(port.has_value());
    EXPECT_EQ(port->number, 382);
    EXPECT_EQ(port->description, QStringLiteral("Property cannot be changed after calling Initialize()."));
    EXPECT_EQ(port->source, QStringLiteral("PropertyLet SerialComPort"));
    EXPECT_EQ(m.SerialComPort(), 3);

    // 382 comes before the value check: even a refused value is reported as frozen.
    const std::pair<const char*, PropertyLet> frozen[] = {
        { "MarqueeConnectMode", m.setMarqueeConnectMode(9) },
        { "SerialBaudRate", m.setSerialBaudRate(19200) },
        { "SerialParity", m.setSerialParity(QStringLiteral("Even")) },
        { "SerialDataBits", m.setSerialDataBits(7) },
        { "SerialStopBits", m.setSerialStopBits(2) },
        { "NetworkAddress", m.setNetworkAddress(QStringLiteral("10.0.0.1")) },
        { "NetworkPort", m.setNetworkPort(0) },
    };
    for (const auto& [name, refused] : frozen) {
        ASSERT_TRUE(refused.has_value()) << name;
        EXPECT_EQ(refused->number, 382) << name;
        EXPECT_EQ(refused->source, QStringLiteral("PropertyLet ") + QLatin1String(name));
    }
    // The others stay writable.
    EXPECT_FALSE(m.setMarqueeAddress(QStringLiteral("1")).has_value());
    EXPECT_FALSE(m.setMessageFile(QStringLiteral("a.xml")).has_value());
    EXPECT_FALSE(m.setTemplateName(QStringLiteral("t")).has_value());
    EXPECT_FALSE(m.setStringName(QStringLiteral("s")).has_value());
    EXPECT_FALSE(m.setAlarmName(QStringLiteral("a")).has_value());
    EXPECT_FALSE(m.setMarqueeLogFile(QStringLiteral("x.log")).has_value());
}

TEST_F(MarqueeProperties, BagRoundTripStoresOnlyWhatDiffersFromTheDefault)
{
    Marquee original;
    original.setDesignMode(true);
    original.setMessageFile(QStringLiteral("signs.xml"));
    original.setMarqueeConnectMode(1);
    original.setMarqueeType(3);
    original.setMarqueeAddress(QStringLiteral("b"));
    original.setSerialComPort(5);
    original.setSerialBaudRate(19200);
    original.setSerialParity(QStringLiteral("Odd"));
    original.setNetworkAddress(QStringLiteral("sign.local"));
    original.setNetworkPort(4001);
    MemoryPropertyBag bag;
    original.WriteProperties(bag);

    EXPECT_EQ(bag.values().keys(),
        QStringList({ "MarqueeAddress", "MarqueeConnectMode", "MarqueeType", "MessageFile", "NetworkAddress",
            "NetworkPort", "SerialBaudRate", "SerialComPort", "SerialParity" }));
    EXPECT_EQ(bag.values().value("SerialComPort").typeId(), QMetaType::UChar);
    EXPECT_EQ(bag.values().value("SerialBaudRate").typeId(), QMetaType::Int);
    EXPECT_EQ(bag.values().value("NetworkPort").typeId(), QMetaType::Int);
    EXPECT_EQ(bag.values().value("MarqueeAddress").toString(), QStringLiteral("0B"));

    Marquee loaded;
    loaded.ReadProperties(bag);
    MemoryPropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.values(), bag.values());
    EXPECT_EQ(loaded.SerialComPort(), 5);
    EXPECT_EQ(loaded.NetworkPort(), 4001);
    EXPECT_EQ(loaded.SerialDataBits(), 8); // missing reads as the default

    MemoryPropertyBag empty;
    Marquee defaults;
    defaults.WriteProperties(empty);
    EXPECT_TRUE(empty.values().isEmpty());
}

TEST_F(MarqueeProperties, StoredValuesThatFailTheirCheckKeepTheDefaultAndAreLogged)
{
    const QString log = TestEnv::root() + QStringLiteral("/sign.log");
    MemoryPropertyBag bag;
    bag.setValue("MarqueeConnectMode", QVariant::fromValue<quint8>(3));
    bag.setValue("SerialComPort", QVariant::fromValue<quint8>(17));
    bag.setValue("SerialParity", QStringLiteral("none"));
    bag.setValue("MarqueeAddress", QStringLiteral("7f"));
    bag.setValue("NetworkPort", 40000);
    bag.setValue("SerialStopBits", QVariant::fromValue<quint8>(2));
    bag.setValue("MarqueeLogFile", log);
    // A serial port that does not exist: Initialize gets as far as logging.
    TestEnv::mapPort(1, TestEnv::root() + QStringLiteral("/no-such-tty"));

    Marquee m;
    m.ReadProperties(bag);
    EXPECT_EQ(m.MarqueeConnectMode(), 0);
    EXPECT_EQ(m.SerialComPort(), 1);
    EXPECT_EQ(m.SerialParity(), QStringLiteral("None"));
    EXPECT_EQ(m.NetworkPort(), 3001);
    EXPECT_EQ(m.MarqueeAddress(), QStringLiteral("7F"));
    EXPECT_EQ(m.SerialStopBits(), 2);
    EXPECT_FALSE(QFile::exists(log)); // nothing is logged before Initialize

    m.Initialize();
    const QStringList lines = LumarollTest::readLines(log);
    ASSERT_GE(lines.size(), 4);
    const QString suffixes[] = {
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of MarqueeConnectMode not accepted: '3'.\""),
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of SerialComPort not accepted: '17'.\""),
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of SerialParity not accepted: 'none'.\""),
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of NetworkPort not accepted: '40000'.\""),
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lines.at(i).endsWith(suffixes[i])) << qPrintable(lines.at(i));
}

TEST_F(MarqueeProperties, LoggingStartsOnlyWithALogFileNamedAtInitialize)
{
    const QString log = TestEnv::root() + QStringLiteral("/sign.log");
    TestEnv::mapPort(1, TestEnv::root() + QStringLiteral("/no-such-tty"));

    Marquee silent; // no log file at Initialize
    silent.Initialize();
    silent.setMarqueeLogFile(log);
    EXPECT_FALSE(silent.QuickDisplay(QStringLiteral("x")));
    EXPECT_FALSE(MarqueeProbe::logging(silent));
    EXPECT_FALSE(QFile::exists(log));

    Marquee logging;
    logging.setMarqueeLogFile(log);
    logging.Initialize();
    EXPECT_TRUE(MarqueeProbe::logging(logging));
    const qsizetype written = LumarollTest::readLines(log).size();
    EXPECT_GT(written, 0);
    logging.setMarqueeLogFile(QString()); // lines are lost from now on, and nothing fails
    EXPECT_FALSE(logging.QuickDisplay(QStringLiteral("x")));
    EXPECT_TRUE(MarqueeProbe::logging(logging));
    EXPECT_EQ(LumarollTest::readLines(log).size(), written);
}

TEST(MarqueeFaceBox, StaysFourHundredFiftyTwipsSquare)
{
    Marquee control;
    MarqueeFace face(&control);
    face.show();
    for (QSize asked : { QSize(200, 50), QSize(1, 1), QSize(30, 30) }) {
        face.resize(asked);
        EXPECT_EQ(face.size(), QSize(30, 30)) << asked.width() << "x" << asked.height();
    }
    EXPECT_EQ(face.control(), &control);
}

} // namespace
