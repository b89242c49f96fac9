// The error log line, the byte trace line and the printable form of a packet.
#include "platform/core/KeyStore.h"
#include "signctl/ErrorLog.h"
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks the text that errors and packets turn into, then which paths ErrorLog agrees to write.
// The formatting tests call pure functions with this one fixed moment, so whole lines can be
// compared. The file tests work under TestEnv::root() and go either straight through ErrorLog or
// through a Marquee. A Marquee takes its trace path from the key store while it is constructed, so
// a setting has to be saved before the control is made.
const QDateTime Noon(QDate(2024, 3, 7), QTime(14, 5, 9));

TEST(MakePrintable, PrintableBytesStayAndOthersGoInBrackets)
{
    struct Case {
        QByteArray bytes;
        const char* printable;
    };
    // The cases sit on the edges of the printable range: 20h and 7Eh stay, 7Fh and 80h go in
    // brackets. The hex is upper case without a leading zero, so 04h gives [4] and 1Bh gives [1B].
    // The zero byte is built by count because a literal would end at it.
    const Case cases[] = {
        { QByteArray("\x01\x01\x01\x01\x01\x01Z"), "[1][1][1][1][1][1]Z" },
        { QByteArray("\x1B\x04"), "[1B][4]" },
        { QByteArray("\x7F\x0D\x09"), "[7F][D][9]" },
        { QByteArray(" ~"), " ~" },
        { QByteArray("\x80\xFF"), "[80][FF]" },
        { QByteArray(1, '\0'), "[0]" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorLog::MakePrintable(c.bytes), QString::fromLatin1(c.printable));
}

TEST(MakePrintable, PlayerLineAndMemoryConfiguration)
{
    const QByteArray player = SignPackets::quickDisplay(0, QStringLiteral("00"),
        { QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"),
            QString(), QStringLiteral("Fill") });
    // The frame reads as six 01h, Z, the address 00 and 02h before the body, and 04h after it.
    EXPECT_EQ(
        ErrorLog::MakePrintable(player), QStringLiteral("[1][1][1][1][1][1]Z00[2]AA[1B]0b[1C]1[1A]3PLAYER 1  120[4]"));

    const QString memory = ErrorLog::MakePrintable(SignPackets::memoryConfiguration(0, QStringLiteral("00"), "0020"));
    // Each entry starts with its label, so " BL00200000" is label 20h with the size 0020 passed
    // in. Only the start, one middle stretch and the end of the table are compared.
    EXPECT_TRUE(memory.startsWith(QStringLiteral("[1][1][1][1][1][1]Z00[2]E$!AU0008FF00 BL00200000!BL00200000")));
    EXPECT_TRUE(memory.contains(QStringLiteral("@BL00200000ABL00200000")));
    EXPECT_TRUE(memory.endsWith(QStringLiteral("`BL00200000AAU0000FF00[4]")));
}

TEST(ErrorLogLine, QuotedLineWithDateTimeAndArrow)
{
    const QString message
        = ErrorLog::failureMessage(MarqueeError::own(QStringLiteral("Socket error.")), QStringLiteral("Initialize"));
    EXPECT_EQ(message, QStringLiteral("Error: -2147221504, QWBMarqueeControl[Initialize]; Socket error."));
    // The message carries no date or line end of its own; formatLogLine adds the outer quotes, the
    // time, the arrow and CR LF.
    EXPECT_EQ(ErrorLog::formatLogLine(Noon, message),
        QByteArray(
            "\"03-07-2024 14:05:09  -->  Error: -2147221504, QWBMarqueeControl[Initialize]; Socket error.\"\r\n"));
    // Quotes inside the message are written as they are.
    EXPECT_EQ(ErrorLog::formatLogLine(Noon, QStringLiteral("say \"hi\"")),
        QByteArray("\"03-07-2024 14:05:09  -->  say \"hi\"\"\r\n"));
}

TEST(ErrorLogLine, TraceLineOfThePlayerPacket)
{
    // The trace date follows the default locale, unlike the fixed 03-07-2024 of the log line.
    // Pinning it gives 3/7/24 on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QByteArray player = SignPackets::quickDisplay(0, QStringLiteral("00"),
        { QStringLiteral("PLAYER 1  120"), QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"),
            QString(), QStringLiteral("Fill") });
    EXPECT_EQ(ErrorLog::formatTraceLine(Noon, player),
        QByteArray("3/7/24 14:05:09 --> [1][1][1][1][1][1]Z00[2]AA[1B]0b[1C]1[1A]3PLAYER 1  120[4]\r\n"));
    // EXPECT_EQ does not leave the test on a mismatch, so the locale is put back for later tests
    // either way.
    QLocale::setDefault(QLocale::system());
}

class ErrorLogFiles : public FreshFoldersTest { };

TEST_F(ErrorLogFiles, LinesAreAppendedAndUnusablePathsWriteNothing)
{
    const QString log = TestEnv::root() + QStringLiteral("/sign.log");
    ErrorLog::LogMessage(log, QStringLiteral("one"), Noon);
    // The second call must add to the file the first one created; a truncating open would leave
    // only "two".
    ErrorLog::LogMessage(log, QStringLiteral("two"), Noon);
    EXPECT_EQ(LumarollTest::readLines(log),
        QStringList({ QStringLiteral("\"03-07-2024 14:05:09  -->  one\""),
            QStringLiteral("\"03-07-2024 14:05:09  -->  two\"") }));

    // Neither raises nor creates anything.
    const QString missingFolder = TestEnv::root() + QStringLiteral("/no/such/folder/sign.log");
    ErrorLog::LogMessage(missingFolder, QStringLiteral("lost"), Noon);
    ErrorLog::TraceOutput(missingFolder, QByteArray("x"), Noon);
    ErrorLog::LogMessage(QString(), QStringLiteral("lost"), Noon);
    ErrorLog::TraceOutput(QString(), QByteArray("x"), Noon);
    EXPECT_FALSE(QFile::exists(missingFolder));
    // A folder in place of the file cannot be appended to either.
    ErrorLog::LogMessage(TestEnv::root(), QStringLiteral("lost"), Noon);
}

TEST_F(ErrorLogFiles, ControlTracesOnlyWithAnOpenableSetting)
{
    const QString trace = TestEnv::root() + QStringLiteral("/trace.txt");
    ASSERT_TRUE(KeyStore::saveSetting(
        QStringLiteral("QWBMarqueeControl"), QStringLiteral("DumpOutput"), QStringLiteral("File"), trace));
    Marquee tracing;
    EXPECT_EQ(MarqueeProbe::dumpFile(tracing), trace);
    EXPECT_TRUE(QFile::exists(trace)); // opened for appending at creation

    ASSERT_TRUE(KeyStore::saveSetting(QStringLiteral("QWBMarqueeControl"), QStringLiteral("DumpOutput"),
        QStringLiteral("File"), TestEnv::root() + QStringLiteral("/missing/trace.txt")));
    // A path that cannot be opened turns tracing off for this control: its dump path is empty, and
    // construction goes on.
    Marquee notTracing;
    EXPECT_TRUE(MarqueeProbe::dumpFile(notTracing).isEmpty());
    // The first control keeps the path it had.
    EXPECT_EQ(MarqueeProbe::dumpFile(tracing), trace);
}

// A pipe named by mistake must never be opened: with nobody reading, the open would hang
// the show. The test keeps a reader on it, so a wrongly opened pipe shows up as bytes.
TEST_F(ErrorLogFiles, OnlyRegularFilesAreWritten)
{
    const QString fifo = TestEnv::root() + QStringLiteral("/pipe.log");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // O_NONBLOCK lets the read end open at once; a plain open would wait here for a writer.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The null device accepts writes, so it is refused for its kind and not because opening it
    // fails.
    const QString nullDevice = QStringLiteral("/dev/null");

    for (const QString& path : { fifo, nullDevice }) {
        EXPECT_FALSE(ErrorLog::canAppend(path)) << qPrintable(path);
        ErrorLog::LogMessage(path, QStringLiteral("lost"), Noon);
        ErrorLog::TraceOutput(path, QByteArray("x"), Noon);
        ASSERT_TRUE(KeyStore::saveSetting(
            QStringLiteral("QWBMarqueeControl"), QStringLiteral("DumpOutput"), QStringLiteral("File"), path));
        Marquee control;
        EXPECT_TRUE(MarqueeProbe::dumpFile(control).isEmpty()) << qPrintable(path);
    }

    // The control's own log: the line of a failed Initialize goes nowhere.
    TestEnv::mapPort(1, TestEnv::root() + QStringLiteral("/no-such-tty"));
    // The port is mapped to a terminal that does not exist, so Initialize fails and has a line to
    // log.
    Marquee logging;
    logging.setMarqueeLogFile(fifo);
    logging.Initialize();
    // Logging is still on, so the missing line is due to the refused pipe and not to a control
    // that never tried to log.
    EXPECT_TRUE(MarqueeProbe::logging(logging));

    char byte = 0;
    // Bytes from a writer that has already closed stay in the pipe while this reader is open, so
    // one read at the end covers every attempt above.
    EXPECT_LE(::read(reader, &byte, 1), 0); // nothing came, and no writer holds it open
    ::close(reader);
}

} // namespace
