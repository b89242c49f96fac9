// The control's properties: defaults, accepted values, errors 380 and 382, change
// notices, persistence through a property bag, and the design-time face.
#include "signctl/Marquee.h"
#include "signctl/MarqueeFace.h"
#include "signctl/PropertyBag.h"
#include "signctl/SignPackets.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <gtest/gtest.h>

namespace {

// TEST_F takes its suite name from the fixture class, so this empty subclass gives these tests
// their own name while keeping the shared folder setup.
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
    // The socket state is text with its number in brackets, and it can be asked for before any
    // connection has been tried.
    EXPECT_EQ(m.GetSocketState(), QStringLiteral("Closed [0]"));
}

TEST_F(MarqueeProperties, NumericWritesAcceptOnlyTheirRanges)
{
    Marquee m;
    // The setters take different integer types, so each is wrapped behind one int signature and a
    // single loop can drive them all.
    struct Case {
        const char* property;
        std::function<PropertyLet(int)> write;
        std::function<int()> read;
        std::vector<int> accepted;
        std::vector<int> refused;
    };
    // The casts narrow before the setter sees the value, so refused values must fit the property's
    // type. In a byte row 257 would arrive as 1 and be accepted; for NetworkPort 40000 would
    // arrive as -25536.
    const std::vector<Case> cases = {
        { "SerialComPort", [&](int v) { return m.setSerialComPort(std::uint8_t(v)); },
            [&] { return int(m.SerialComPort()); }, { 1, 3, 16 }, { 0, 17, 255 } },
        { "SerialBaudRate", [&](int v) { return m.setSerialBaudRate(v); }, [&] { return int(m.SerialBaudRate()); },
            { 110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000 },
            { 0, 9601, 230400, -9600 } },
        // The serial line has no 4-bit characters: 4 would make every send fail later.
        { "SerialDataBits", [&](int v) { return m.setSerialDataBits(std::uint8_t(v)); },
            [&] { return int(m.SerialDataBits()); }, { 5, 7, 8 }, { 3, 4, 9 } },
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
        // The last accepted value is what every refusal must leave in place: SerialComPort ends at
        // 16, and 0, 17 and 255 must not move it.
        const int kept = c.read();
        for (int v : c.refused) {
            const PropertyLet refused = c.write(v);
            ASSERT_TRUE(refused.has_value()) << c.property << " = " << v;
            EXPECT_EQ(refused->number, 380);
            // The full code is 0x800A0000 plus the number: 380 is 0x17C, giving 0x800A017C. In the
            // same way 382, or 0x17E, gives 0x800A017E.
            EXPECT_EQ(refused->code(), 0x800A017Cu);
            EXPECT_EQ(refused->description, QStringLiteral("Invalid property value"));
            EXPECT_EQ(c.read(), kept) << c.property << " keeps its value after " << v;
        }
    }
}

TEST_F(MarqueeProperties, ParityIsExactAndAddressIsPaddedUpperHex)
{
    Marquee m;
    // Neither another case nor an initial is accepted, only the five exact words tried below.
    EXPECT_TRUE(m.setSerialParity(QStringLiteral("none")).has_value());
    EXPECT_TRUE(m.setSerialParity(QStringLiteral("N")).has_value());
    // Each word differs from the value before it, starting from the default None, so reading it
    // back proves that the write took effect.
    for (const char* parity : { "Odd", "Even", "Mark", "Space", "None" }) {
        EXPECT_FALSE(m.setSerialParity(QString::fromLatin1(parity)).has_value()) << parity;
        EXPECT_EQ(m.SerialParity(), QString::fromLatin1(parity));
    }

    // One digit is padded on the left and letters are raised, so "a" is kept as "0A". Keep "00"
    // last: the refusals below expect it to be the surviving value.
    const std::pair<const char*, const char*> stored[]
        = { { "a", "0A" }, { "7f", "7F" }, { "5", "05" }, { "FF", "FF" }, { "00", "00" } };
    for (const auto& [written, kept] : stored) {
        EXPECT_FALSE(m.setMarqueeAddress(QString::fromLatin1(written)).has_value()) << written;
        EXPECT_EQ(m.MarqueeAddress(), QString::fromLatin1(kept));
    }
    // Upper-cased, U+FB00 is "FF" and U+0131 is "I"; fullwidth letters stay outside ASCII.
    for (const char* bad :
        { "", "123", "G", "1G", "G1", " 1", "\uFB00", "a\uFB00", "\uFF46", "\u0131", "\u00DF", "\u0661" }) {
        const PropertyLet refused = m.setMarqueeAddress(QString::fromUtf8(bad));
        ASSERT_TRUE(refused.has_value()) << bad;
        EXPECT_EQ(refused->number, 380);
        // The message quotes the text as it was written, before any padding or upper-casing, and
        // so differs from the general wording used for the numeric properties.
        EXPECT_EQ(refused->description,
            QStringLiteral("Invalid property value for Marquee Address: '") + QString::fromUtf8(bad) + "'");
        EXPECT_EQ(refused->source, QStringLiteral("QWB Marquee Control"));
        EXPECT_EQ(m.MarqueeAddress(), QStringLiteral("00"));
    }
}

TEST_F(MarqueeProperties, DisplayModeAndTypeAreRefusedWith382)
{
    Marquee m;
    // Mode 0 is the current value and is refused as well: the setter does not let a write through
    // just because it changes nothing.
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

    // The type is open only at design time. The write of 0 above was refused although it matched
    // the current value, while 200 is taken as soon as design mode is on.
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
    // Four writes give three notices, in the order of the writes. A notice carries the property's
    // name only, so a listener has to read the new value itself.
    EXPECT_EQ(changed, QStringList({ "SerialComPort", "MarqueeAddress", "MessageFile" }));
}

TEST_F(MarqueeProperties, LinkSettingsFreezeAfterASuccessfulInitialize)
{
    // The peer must be listening before Initialize, because connect mode 1 with these network
    // settings makes the control connect to it.
    LoopbackSign sign;
    ASSERT_TRUE(sign.listening());
    Marquee m;
    PauseSkipper skip { &m };
    // Set to 3 beforehand so that the later check can tell "kept" from "fell back to the default
    // 1".
    ASSERT_FALSE(m.setSerialComPort(3).has_value());
    ASSERT_FALSE(m.setMarqueeConnectMode(1).has_value());
    ASSERT_FALSE(m.setNetworkAddress(QStringLiteral("127.0.0.1")).has_value());
    // The port property accepts 1 to 32767 only, so the peer has to listen within that range or
    // the test stops here.
    ASSERT_FALSE(m.setNetworkPort(sign.port()).has_value());
    ASSERT_TRUE(m.Initialize());

    // 4 is a valid port, so only the freeze can be the cause of this refusal.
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
    // Design mode has to come first: without it the write to MarqueeType is refused and its key is
    // missing from the bag.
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

    // The keys come back sorted, not in the order of writing. Nine properties were changed, so
    // nine keys are stored; data bits, stop bits and the entry names are still at their defaults
    // and leave no trace.
    EXPECT_EQ(bag.values().keys(),
        QStringList({ "MarqueeAddress", "MarqueeConnectMode", "MarqueeType", "MessageFile", "NetworkAddress",
            "NetworkPort", "SerialBaudRate", "SerialComPort", "SerialParity" }));
    // The stored types are part of the format: the COM port is a byte, while the network port is
    // an Int although its setter is called with 16-bit values.
    EXPECT_EQ(bag.values().value("SerialComPort").typeId(), QMetaType::UChar);
    EXPECT_EQ(bag.values().value("SerialBaudRate").typeId(), QMetaType::Int);
    EXPECT_EQ(bag.values().value("NetworkPort").typeId(), QMetaType::Int);
    EXPECT_EQ(bag.values().value("MarqueeAddress").toString(), QStringLiteral("0B"));

    Marquee loaded;
    // This control is not in design mode, yet the stored MarqueeType must arrive, so loading does
    // not pass through the run-time refusal of the setter.
    loaded.ReadProperties(bag);
    MemoryPropertyBag again;
    loaded.WriteProperties(again);
    // Writing again and comparing whole bags covers every stored property at once, including those
    // not read back one by one below.
    EXPECT_EQ(again.values(), bag.values());
    EXPECT_EQ(loaded.SerialComPort(), 5);
    EXPECT_EQ(loaded.NetworkPort(), 4001);
    EXPECT_EQ(loaded.SerialDataBits(), 8); // missing reads as the default

    MemoryPropertyBag empty;
    Marquee defaults;
    defaults.WriteProperties(empty);
    EXPECT_TRUE(empty.values().isEmpty());
}

TEST_F(MarqueeProperties, StoredValuesThatFailTheirCheckAreLoggedAndStopInitialize)
{
    const QString log = TestEnv::root() + QStringLiteral("/sign.log");
    MemoryPropertyBag bag;
    // Four of the stored values break their rules: mode 3, port 17, parity "none" and network port
    // 40000. The address and the stop bits are fine, which shows that a bad neighbour does not
    // spoil a good value.
    bag.setValue("MarqueeConnectMode", QVariant::fromValue<quint8>(3));
    bag.setValue("SerialComPort", QVariant::fromValue<quint8>(17));
    bag.setValue("SerialParity", QStringLiteral("none"));
    bag.setValue("MarqueeAddress", QStringLiteral("7f"));
    bag.setValue("NetworkPort", 40000);
    bag.setValue("SerialStopBits", QVariant::fromValue<quint8>(2));
    bag.setValue("MarqueeLogFile", log);

    Marquee m;
    m.ReadProperties(bag);
    // Kept as stored, so the pages show what is wrong and a save writes it back unchanged.
    EXPECT_EQ(m.MarqueeConnectMode(), 3);
    EXPECT_EQ(m.SerialComPort(), 17);
    EXPECT_EQ(m.SerialParity(), QStringLiteral("none"));
    EXPECT_EQ(m.MarqueeAddress(), QStringLiteral("7F"));
    EXPECT_EQ(m.SerialStopBits(), 2);
    EXPECT_FALSE(QFile::exists(log)); // nothing is logged before Initialize

    // Initialize first writes out the refusals held back since loading, then its own error, and
    // gives up before the control counts as initialized.
    EXPECT_FALSE(m.Initialize());
    EXPECT_FALSE(MarqueeProbe::initialized(m));
    const QStringList lines = LumarollTest::readLines(log);
    // Only line endings are compared, so whatever precedes the error text is left open. The order
    // is the control's own: sorted like the bag, NetworkPort would come before SerialComPort.
    const QString suffixes[] = {
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of MarqueeConnectMode not accepted: '3'.\""),
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of SerialComPort not accepted: '17'.\""),
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of SerialParity not accepted: 'none'.\""),
        QStringLiteral(
            "Error: 380, QWBMarqueeControl[ReadProperties]; Stored value of NetworkPort not accepted: '40000'.\""),
        QStringLiteral("Error: -2147221504, QWBMarqueeControl[Initialize]; Stored property values not accepted: "
                       "MarqueeConnectMode, SerialComPort, SerialParity, NetworkPort.\""),
    };
    // This has to be fatal, as the loop below indexes suffixes by line number and extra lines
    // would run past its end.
    ASSERT_EQ(lines.size(), std::size(suffixes));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines.at(i).endsWith(suffixes[i])) << qPrintable(lines.at(i));

    MemoryPropertyBag saved;
    m.WriteProperties(saved);
    QVariantMap expected = bag.values();
    expected.insert(QStringLiteral("MarqueeAddress"), QStringLiteral("7F")); // accepted, so stored in its own form
    // 40000 does not fit a signed 16-bit port, yet it must be saved again as 40000, so the refused
    // value is kept in its stored form.
    EXPECT_EQ(saved.values(), expected);
}

// Each refused value alone: no fallback reaches serial COM1, or every sign on the line.
TEST_F(MarqueeProperties, EachRefusedStoredValueSendsNothing)
{
    PtyPeer com1;
    ASSERT_TRUE(com1.isOpen());
    // Port 1 is the default and 17 the refused value; both lead to the same peer, so a byte sent
    // through either of them would be seen.
    TestEnv::mapPort(1, com1.slavePath());
    TestEnv::mapPort(17, com1.slavePath());
    const QString log = TestEnv::root() + QStringLiteral("/sign.log");
    struct Case {
        const char* property;
        QVariant stored;
    };
    // Each row breaks one rule alone, so the log can name exactly one property. An empty address
    // is refused like a malformed one, not read as the default "00".
    const Case cases[] = {
        { "MarqueeConnectMode", QVariant::fromValue<quint8>(3) },
        { "SerialComPort", QVariant::fromValue<quint8>(17) },
        { "SerialComPort", QStringLiteral("one") }, // not even a number: the default stays, refused all the same
        { "MarqueeAddress", QStringLiteral("G1") },
        { "MarqueeAddress", QString() },
        { "SerialBaudRate", 12345 },
        { "SerialParity", QStringLiteral("N") },
        { "SerialDataBits", QVariant::fromValue<quint8>(4) },
        { "SerialStopBits", QVariant::fromValue<quint8>(0) },
        { "NetworkPort", 0 },
        { "MarqueeType", 300 },
    };
    for (const Case& c : cases) {
        // The log is removed for each case, so the count of four lines below belongs to this case
        // alone.
        QFile::remove(log);
        MemoryPropertyBag bag;
        bag.setValue(QLatin1String(c.property), c.stored);
        bag.setValue("MarqueeLogFile", log);
        Marquee m;
        m.ReadProperties(bag);
        EXPECT_FALSE(m.Initialize()) << c.property;
        // Every call that would send must check the refusal itself, as callers may ignore the
        // result of Initialize.
        EXPECT_FALSE(m.QuickDisplay(QStringLiteral("x"))) << c.property;
        EXPECT_FALSE(m.ResetCommunication()) << c.property;
        const QString refusal = QStringLiteral("; Stored property values not accepted: ") + QLatin1String(c.property)
            + QStringLiteral(".\"");
        const QStringList lines = LumarollTest::readLines(log);
        // One line comes from the load and one from each of the three calls. QuickDisplay's line
        // is logged under SendToMarquee, the name checked at index 2.
        ASSERT_EQ(lines.size(), 4) << c.property;
        EXPECT_TRUE(lines.at(0).contains(QStringLiteral("[ReadProperties]; Stored value of ") + c.property));
        EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral("[Initialize]") + refusal)) << qPrintable(lines.at(1));
        EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral("[SendToMarquee]") + refusal)) << qPrintable(lines.at(2));
        EXPECT_TRUE(lines.at(3).endsWith(QStringLiteral("[ResetCommunication]") + refusal)) << qPrintable(lines.at(3));
    }
    // One read at the end is enough: a byte sent in any of the cases would still be waiting here.
    EXPECT_EQ(LumarollTest::hex(com1.readAvailable(100)), QString());
}

TEST_F(MarqueeProperties, AnAcceptedWriteLiftsTheRefusalOfThatValueOnly)
{
    PtyPeer com1;
    ASSERT_TRUE(com1.isOpen());
    TestEnv::mapPort(1, com1.slavePath());
    MemoryPropertyBag bag;
    bag.setValue("MarqueeAddress", QStringLiteral("G1"));
    bag.setValue("SerialBaudRate", 12345);
    // An odd display mode is replaced rather than refused: it must not appear among the values
    // that block Initialize, which succeeds below with this mode never rewritten.
    bag.setValue("MarqueeDisplayMode", QVariant::fromValue<quint8>(7));
    Marquee m;
    PauseSkipper skip { &m };
    m.ReadProperties(bag);
    // Only ChangeMode sets the display mode; a stored one out of range falls back to 0.
    EXPECT_EQ(m.MarqueeDisplayMode(), qwbStateTemplate);

    ASSERT_FALSE(m.setMarqueeAddress(QStringLiteral("5")).has_value());
    EXPECT_FALSE(m.Initialize()); // the baud rate is still refused
    // 9600 is also the default, and writing it still lifts the refusal; what counts is an accepted
    // write, not a changed default. Initialize may then be tried again on the same control.
    ASSERT_FALSE(m.setSerialBaudRate(9600).has_value());
    ASSERT_TRUE(m.Initialize());
    // The first packet on the line must carry address 05, proving that the corrected address is
    // used and not the refused one or the default.
    EXPECT_TRUE(com1.read(14, 2000).startsWith(SignPackets::blankTextFile(0, QStringLiteral("05"))));
}

TEST_F(MarqueeProperties, LoggingStartsOnlyWithALogFileNamedAtInitialize)
{
    const QString log = TestEnv::root() + QStringLiteral("/sign.log");
    // No device exists behind port 1, so sends fail at once and give the control something to log
    // without any sign attached.
    TestEnv::mapPort(1, TestEnv::root() + QStringLiteral("/no-such-tty"));

    Marquee silent; // no log file at Initialize
    // The result is ignored on purpose: whether to log is settled during this call, even when the
    // link cannot be opened.
    silent.Initialize();
    silent.setMarqueeLogFile(log);
    EXPECT_FALSE(silent.QuickDisplay(QStringLiteral("x")));
    EXPECT_FALSE(MarqueeProbe::logging(silent));
    EXPECT_FALSE(QFile::exists(log));

    Marquee logging;
    logging.setMarqueeLogFile(log);
    logging.Initialize();
    EXPECT_TRUE(MarqueeProbe::logging(logging));
    // A failing Initialize already writes lines. Their number is remembered so that a single later
    // line would show up.
    const qsizetype written = LumarollTest::readLines(log).size();
    EXPECT_GT(written, 0);
    logging.setMarqueeLogFile(QString()); // lines are lost from now on, and nothing fails
    EXPECT_FALSE(logging.QuickDisplay(QStringLiteral("x")));
    // The logging state stays on although the file name is now empty: the name decides where lines
    // go, not whether logging was started.
    EXPECT_TRUE(MarqueeProbe::logging(logging));
    EXPECT_EQ(LumarollTest::readLines(log).size(), written);
}

TEST(MarqueeFaceBox, StaysFourHundredFiftyTwipsSquare)
{
    Marquee control;
    // The face keeps a pointer to the control, so the control is declared first and is destroyed
    // last.
    MarqueeFace face(&control);
    face.show();
    // 450 twips at 1440 to the inch and 96 pixels to the inch make 30 pixels. A larger, a smaller
    // and the exact size are asked for, and all must end at 30 by 30.
    for (QSize asked : { QSize(200, 50), QSize(1, 1), QSize(30, 30) }) {
        face.resize(asked);
        EXPECT_EQ(face.size(), QSize(30, 30)) << asked.width() << "x" << asked.height();
    }
    EXPECT_EQ(face.control(), &control);
}

} // namespace
