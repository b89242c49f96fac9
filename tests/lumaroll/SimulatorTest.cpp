// The simulator link with the real nimbrelsim, its wire format and its endpoint folder.
#include "platform/core/LocalEndpoint.h"
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "signctl/SimulatorLink.h"
#include "signctl/SimulatorWire.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"
#include "tools/nimbrelsim/SignDisplayText.h"
#include "tools/nimbrelsim/SimulatorWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using LumarollTest::hex;

namespace {

// Every test gets its own endpoint folder and record file, so simulators of tests that
// run side by side never meet.
class SimulatorSign : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // Kept so that TearDown can put the variable back for later tests in the same process.
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        // The path is kept short because the address of a Unix socket has room for only about a
        // hundred bytes.
        m_runtime = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/qsim-XXXXXX"));
        ASSERT_TRUE(m_runtime->isValid());
        // Both variables must be set before a control starts the simulator, since a child process
        // gets its environment when it is started.
        qputenv("XDG_RUNTIME_DIR", m_runtime->path().toLocal8Bit());
        m_record = TestEnv::root() + QStringLiteral("/record.txt");
        qputenv("QUADRIVO_SIM_RECORD", m_record.toLocal8Bit());
        m_log = TestEnv::root() + QStringLiteral("/sign.log");
    }

    void TearDown() override
    {
        // A simulator a failed test left running is ended here, by its own process id.
        for (pid_t pid : startedPids())
            if (isRunning(pid))
                ::kill(pid, SIGTERM);
        qunsetenv("QUADRIVO_SIM_RECORD");
        // qgetenv gives a null array for a variable that was not set and an empty one for a
        // variable set to nothing, so both states are restored as they were.
        if (m_savedRuntime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
    }

    std::unique_ptr<Marquee> control()
    {
        auto m = std::make_unique<Marquee>();
        // Mode 2 sends the packets to the simulator instead of the serial port.
        m->setMarqueeConnectMode(2);
        m->setMarqueeLogFile(m_log);
        return m;
    }

    // Reads the file afresh on each call, so pumpUntil can poll it. A file that does not exist yet
    // counts as an empty record.
    QStringList record() const
    {
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // A simulator that starts up writes a line such as "start 4711", so the size of this list
    // tells how many were started during the test, including those that have ended.
    QList<pid_t> startedPids() const
    {
        QList<pid_t> pids;
        for (const QString& line : record())
            if (line.startsWith(QStringLiteral("start ")))
                pids << pid_t(line.mid(6).toInt());
        return pids;
    }

    // Gone, or a zombie nobody has reaped yet: either way it no longer runs.
    static bool isRunning(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        // The line looks like "4711 (name) S ...". The name may itself hold blanks or brackets, so
        // the last closing bracket is searched for; the state letter stands two characters after
        // it.
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && close + 2 < text.size() && text.at(close + 2) != 'Z';
    }

    // The record line of a packet: its word, the packet's bytes and the trailing 00h.
    static QString packetLine(std::uint32_t word, const QByteArray& packet)
    {
        // Gives the word in decimal and the bytes as lower-case hex without blanks: word 586 with
        // the single byte 41h becomes "586 4100".
        return QString::number(word) + QLatin1Char(' ') + QString::fromLatin1((packet + QByteArray(1, '\0')).toHex());
    }

    QStringList log() const { return LumarollTest::readLines(m_log); }

    QByteArray m_savedRuntime;
    std::unique_ptr<QTemporaryDir> m_runtime;
    QString m_record;
    QString m_log;
};

TEST_F(SimulatorSign, InitializeStartsItPacketsArriveAndDestroyingTheControlEndsIt)
{
    // Stops here with the path in the message if the simulator program is not in place, instead of
    // failing later at Initialize.
    ASSERT_TRUE(QFileInfo(SimulatorLink::programPath()).isExecutable()) << qPrintable(SimulatorLink::programPath());
    auto m = control();
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(m->Initialize());
    EXPECT_LT(elapsed.elapsed(), Marquee::MemoryPauseMs); // no memory configuration for the simulator
    EXPECT_TRUE(QFileInfo::exists(m_runtime->path() + QStringLiteral("/quadrivo/simwin")));

    const QByteArray player = SignPackets::quickDisplay(0, All,
        { QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"),
            QString(), QStringLiteral("Fill") });
    ASSERT_TRUE(m->QuickDisplay(QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"),
        QStringLiteral("Hold"), QString(), QStringLiteral("Fill")));
    // Added after Initialize, so only the Clear below has a string file to blank.
    MarqueeProbe::addVariable(*m, QStringLiteral("score"), 4);
    ASSERT_TRUE(m->Clear());

    // Each send waited for the simulator's answer, so the record is complete now.
    const QStringList lines = record();
    // The start line, one packet from Initialize, one from QuickDisplay and two from Clear.
    ASSERT_EQ(lines.size(), 5) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("start ")));
    EXPECT_EQ(lines[1], packetLine(586, SignPackets::blankTextFile(0, All)));
    EXPECT_EQ(lines[2], packetLine(586, player));
    EXPECT_EQ(lines[3], packetLine(586, SignPackets::blankTextFile(0, All)));
    // Packets that write a string file carry the word 842, those that write the text file 586.
    EXPECT_EQ(lines[4], packetLine(842, SignPackets::blankStringFile(0, All, 0)));

    // With no start line this gives 0, for which /proc has no entry, so the next check fails
    // instead of watching a wrong process.
    const pid_t pid = startedPids().value(0);
    ASSERT_TRUE(isRunning(pid));
    // This is the only control connected, so its destructor is what ends the simulator.
    m.reset();
    ASSERT_TRUE(pumpUntil([&] { return record().contains(QStringLiteral("exit")); }));
    EXPECT_TRUE(record().contains(QStringLiteral("close 1")));
    // The exit line is written while the process still runs, so its real end needs a wait of its
    // own.
    EXPECT_TRUE(pumpUntil([&] { return !isRunning(pid); }));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(SimulatorSign, ThreeControlsShareOneSimulator)
{
    auto a = control();
    auto b = control();
    auto c = control();
    ASSERT_TRUE(a->Initialize());
    ASSERT_TRUE(b->Initialize());
    ASSERT_TRUE(c->Initialize());
    EXPECT_EQ(startedPids().size(), 1);
    EXPECT_TRUE(a->QuickDisplay(QStringLiteral("Quad")));
    EXPECT_TRUE(b->QuickDisplay(QStringLiteral("Rivo")));
    EXPECT_TRUE(c->QuickDisplay(QStringLiteral("Orbis 2")));
    // One start line, three blank text files from the Initialize calls and three displayed texts.
    EXPECT_EQ(record().size(), 1 + 3 + 3);

    // A second Initialize or a ResetCommunication finds the running one too.
    EXPECT_TRUE(b->ResetCommunication());
    EXPECT_EQ(startedPids().size(), 1);
}

TEST_F(SimulatorSign, ASecondSimulatorOfTheSameClassLeavesAtOnce)
{
    auto m = control();
    ASSERT_TRUE(m->Initialize());
    QProcess second;
    // Started directly and not through a control, because a control would find the running
    // simulator and start none.
    second.start(SimulatorLink::programPath(), { QStringLiteral("-class"), Marquee::SimulatorClass });
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 1);
    // The second process leaves before it writes a start line.
    EXPECT_EQ(startedPids().size(), 1);
    // The first simulator still answers, so the second one did not take over its endpoint.
    EXPECT_TRUE(m->QuickDisplay(QStringLiteral("still here")));
}

TEST_F(SimulatorSign, SendsWithoutASimulatorFailAndAreLogged)
{
    auto m = control();
    ASSERT_TRUE(m->Initialize());
    const pid_t pid = startedPids().value(0);

    // Somebody else closes the simulator.
    SimulatorLink other;
    // Only connects to a simulator that is already there, so this link starts none itself.
    ASSERT_TRUE(other.connectToRunning(Marquee::SimulatorClass));
    other.close(1);
    // Without this wait the next send could still reach the simulator while it is closing.
    ASSERT_TRUE(pumpUntil([&] { return !isRunning(pid); }));

    EXPECT_FALSE(m->QuickDisplay(QStringLiteral("x")));
    EXPECT_FALSE(m->Clear());
    const QStringList lines = log();
    // One line from QuickDisplay and two from Clear, which adds its own line to that of the failed
    // send.
    ASSERT_EQ(lines.size(), 3) << qPrintable(lines.join('\n'));
    // The control still holds its old connection. Whether it first sees that connection closed or
    // first waits in vain for an answer depends on timing, so either message will do; the next
    // send finds no simulator.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("QWBMarqueeControl[SendToMarquee]; Simulator not running.\""))
        || lines[0].endsWith(QStringLiteral("QWBMarqueeControl[SendToMarquee]; Simulator did not answer.\"")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("[SendToMarquee]; Simulator not running.\"")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Clear()[Clear]; Failure consequence of SendToMarquee failure.\"")));

    // ResetCommunication starts a new one, and the control is back in business.
    EXPECT_TRUE(m->ResetCommunication());
    EXPECT_TRUE(m->QuickDisplay(QStringLiteral("back"))); // answered, so the new one has recorded its start
    EXPECT_EQ(startedPids().size(), 2);
}

TEST_F(SimulatorSign, NoPrivateEndpointFolderMeansNoSimulator)
{
    // A folder others may enter is not used: nobody could tell who listens there.
    const QString shared = m_runtime->path() + QStringLiteral("/quadrivo");
    ASSERT_TRUE(QDir().mkpath(shared));
    // The mode is set separately because the umask may take bits away from what mkpath creates.
    ASSERT_EQ(::chmod(shared.toLocal8Bit().constData(), 0777), 0);
    EXPECT_TRUE(LocalEndpoint::folder().isEmpty());
    EXPECT_TRUE(LocalEndpoint::path(QStringLiteral("simwin")).isEmpty());

    auto m = control();
    EXPECT_FALSE(m->Initialize());
    // Initialize gives up before it starts a process, so nothing is left waiting on an endpoint
    // that cannot be used.
    EXPECT_TRUE(startedPids().isEmpty());
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[Initialize]; No private folder for the simulator's socket.\"")));

    ASSERT_EQ(::chmod(shared.toLocal8Bit().constData(), 0700), 0);
    // The same folder is accepted once only its owner may enter, so the mode alone was the reason.
    // It also shows that the answer is worked out anew and not kept from the first call.
    EXPECT_EQ(LocalEndpoint::folder(), shared);
}

TEST(SimulatorWireFormat, MessagesComeOffTheStreamWhole)
{
    // Two messages back to back, as a stream may deliver them. The length 3 is given because the
    // zero byte is part of the data and would otherwise end it.
    QByteArray stream = SimulatorWire::encodeData(586, QByteArray("AB\0", 3)) + SimulatorWire::encodeClose(1);
    // The kind 01, the word 586 (24Ah) and the length 3, both in four bytes with the lowest first,
    // then the data.
    EXPECT_EQ(hex(SimulatorWire::encodeData(586, QByteArray("AB\0", 3))), "01 4A 02 00 00 03 00 00 00 41 42 00");

    // Starts as true, so take must clear it itself for an incomplete message.
    bool broken = true;
    // Seven bytes hold the kind, the word and only half of the length. That is no error: take
    // returns nothing and leaves the buffer as it is, so that more bytes can be appended.
    QByteArray partial = stream.left(7);
    EXPECT_FALSE(SimulatorWire::take(partial, &broken).has_value());
    EXPECT_FALSE(broken);
    EXPECT_EQ(partial.size(), 7);

    // Each successful take removes one message from the front, so the second call finds the close
    // message and the stream ends up empty.
    const auto data = SimulatorWire::take(stream, &broken);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->kind, SimulatorWire::Kind::Data);
    EXPECT_EQ(data->word, 586u);
    EXPECT_EQ(data->data, QByteArray("AB\0", 3));
    const auto close = SimulatorWire::take(stream, &broken);
    ASSERT_TRUE(close.has_value());
    EXPECT_EQ(close->kind, SimulatorWire::Kind::Close);
    EXPECT_EQ(close->word, 1u);
    EXPECT_TRUE(stream.isEmpty());

    // No further bytes could make this kind valid, so the stream is reported as broken instead of
    // incomplete.
    QByteArray unknownKind = LumarollTest::bytes("07 00 00 00 00");
    EXPECT_FALSE(SimulatorWire::take(unknownKind, &broken).has_value());
    EXPECT_TRUE(broken);
    // The length claims 2147483647 bytes. It must be refused from the header alone, or the reader
    // would go on collecting data for a message that never ends.
    QByteArray hugeClaim = LumarollTest::bytes("01 4A 02 00 00 FF FF FF 7F");
    EXPECT_FALSE(SimulatorWire::take(hugeClaim, &broken).has_value());
    EXPECT_TRUE(broken);
}

TEST(SimulatorWireFormat, ClassNamesArePlainNames)
{
    for (const char* good : { "simwin", "Sim_2", "a-b" })
        EXPECT_TRUE(LocalEndpoint::nameAccepted(QString::fromLatin1(good))) << good;
    // The name becomes part of a path in the endpoint folder, so separators and a lone dot are
    // refused. The last entry matters if the check is a regular expression, because $ also matches
    // before a final line break.
    for (const char* bad : { "", "../simwin", "a/b", "sim win", ".", "x\n" })
        EXPECT_FALSE(LocalEndpoint::nameAccepted(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(LocalEndpoint::nameAccepted(QString(65, QLatin1Char('a'))));
}

TEST(SimulatorDisplay, ShowsTheTextOfWritesOnly)
{
    const QByteArray player = SignPackets::quickDisplay(0, All,
        { QStringLiteral("PLAYER 1  120"), QStringLiteral("Yellow"), QStringLiteral("S7"), QStringLiteral("Hold"),
            QStringLiteral("Twinkle"), QStringLiteral("Fill") });
    // The simulator gets each packet with a 00h after it; neither that byte nor the attribute
    // codes may show up in the text.
    EXPECT_EQ(SignDisplayText::of(player + QByteArray(1, '\0')), QStringLiteral("PLAYER 1  120"));
    EXPECT_EQ(SignDisplayText::of(
                  SignPackets::quickDisplay(0, All, { QString::fromUtf8("Ren\xC3\xA9"), "", "", "", "", "" })),
        QString::fromUtf8("Ren\xC3\xA9"));
    // A blanked file has a text, one blank, while the packets below write no file and give no
    // value at all.
    EXPECT_EQ(SignDisplayText::of(SignPackets::blankStringFile(0, All, 0)), QStringLiteral(" "));
    EXPECT_FALSE(SignDisplayText::of(SignPackets::memoryConfiguration(0, All, "0020")).has_value());
    EXPECT_FALSE(SignDisplayText::of(SignPackets::softReset(0, All)).has_value());
}

} // namespace

namespace {

TEST(SimulatorDisplay, StringFilesShowThroughTheTextFile)
{
    // A text file that shows "P1 ", then calls string file 20h with the bytes 10 20, then ends the
    // line with 0Dh.
    const QByteArray score = LumarollTest::bytes(
        "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 09 1D 34 31 1C 31 1A 33 50 31 20 10 20 0D 04");
    // Only "42 " of this is text. 1C 32, 07 31 and 07 30 are codes of two bytes and 18 is one of a
    // single byte, so the digits after 07h must not be shown.
    const QByteArray value
        = SignPackets::stringFile(0, All, 0x20, LumarollTest::bytes("1C 32 18 07 31 34 32 20 07 30"));
    const auto written = SignDisplayText::stringWrite(value + QByteArray(1, '\0'));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->first, 0x20);
    EXPECT_EQ(hex(written->second), "1C 32 18 07 31 34 32 20 07 30");
    // A packet that writes the text file is not taken for a string write.
    EXPECT_FALSE(SignDisplayText::stringWrite(score).has_value());
    // Without the string files the call shows nothing; with them it is replaced by the text of
    // file 20h.
    EXPECT_EQ(SignDisplayText::of(score), QStringLiteral("P1 \n"));
    EXPECT_EQ(SignDisplayText::of(score, { { 0x20, written->second } }), QStringLiteral("P1 42 \n"));

    // The window keeps the STRING files and shows the text file through them, whichever
    // comes first.
    SimulatorWindow window(QStringLiteral("simwin"));
    // The string is kept but not shown, since no text file calls it yet.
    window.showPacket(842, value + QByteArray(1, '\0'));
    EXPECT_TRUE(window.shownText().isEmpty());
    window.showPacket(586, score + QByteArray(1, '\0'));
    EXPECT_EQ(window.shownText(), QStringLiteral("P1 42 \n"));
    // A new value changes the display at once, without the text file being sent again.
    window.showPacket(842, SignPackets::stringFile(0, All, 0x20, "7  ") + QByteArray(1, '\0'));
    EXPECT_EQ(window.shownText(), QStringLiteral("P1 7  \n"));
    // The blank text file no longer calls the string, so its value disappears from view.
    window.showPacket(586, SignPackets::blankTextFile(0, All) + QByteArray(1, '\0'));
    EXPECT_EQ(window.shownText(), QStringLiteral(" "));
}

} // namespace

TEST_F(SimulatorSign, TemplateVariableAndAlarmReachTheSimulator)
{
    auto m = control();
    m->setMessageFile(QStringLiteral(QUADRIVO_TEST_DATA_DIR "/show.xml"));
    m->setTemplateName(QStringLiteral("Score"));
    m->setAlarmName(QStringLiteral("Fire"));
    ASSERT_TRUE(m->Initialize());
    ASSERT_TRUE(m->ChangeMode(QStringLiteral("TEMPLATE")));
    ASSERT_TRUE(m->UpdateVariable(QStringLiteral("score1"), QStringLiteral("42")));
    ASSERT_TRUE(m->AlarmAdd());
    ASSERT_TRUE(m->AlarmAcknowledge());

    const QByteArray head = LumarollTest::bytes("01 01 01 01 01 01 5A 30 30 02");
    const QByteArray scoreTemplate
        = head + LumarollTest::bytes("41 41 1B 30 62 09 1D 34 31 1C 31 1A 33 50 31 20 10 20 0D 04");
    // The variable is three characters wide: it is blanked with three blanks, and "42" is sent as
    // 34 32 20. Its value is not sent again after the alarm, because the alarm overwrites only the
    // text file and the template still calls the string file.
    const QStringList expected = {
        packetLine(586, SignPackets::blankTextFile(0, All)), // Initialize
        packetLine(586, SignPackets::blankTextFile(0, All)), // ChangeMode: Clear
        packetLine(586, scoreTemplate),
        packetLine(842, head + LumarollTest::bytes("47 20 20 20 20 04")), // the variable blanked
        packetLine(842, head + LumarollTest::bytes("47 20 34 32 20 04")),
        packetLine(586, head + LumarollTest::bytes("41 41 1B 30 63 17 1C 31 1A 33 46 49 52 45 04")),
        packetLine(586, SignPackets::blankTextFile(0, All)), // the alarm acknowledged
        packetLine(586, scoreTemplate), // and the template back
    };
    const QStringList lines = record();
    ASSERT_EQ(lines.size(), 1 + expected.size()) << qPrintable(lines.join('\n'));
    // The first line is left out because it holds the process id, which differs from run to run.
    EXPECT_EQ(lines.mid(1), expected);
    EXPECT_TRUE(log().isEmpty()) << qPrintable(log().join('\n'));
}
