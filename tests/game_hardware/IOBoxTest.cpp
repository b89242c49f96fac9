/*
 * Checks the byte-level side of the input/output box without a port: the commands sent to it, the
 * reader that turns its input into events, and the relay handshake. The tests pass bytes straight
 * to read() or tick() and compare what comes back, so no timer or window is needed. Reader and
 * handshake keep state between calls: a command letter at the end of one batch still claims the
 * digit that opens the next, so the order of calls on one object matters.
 */
#include "game/hardware/IOBoxReaders.h"
#include "game/hardware/IOCCommand.h"
#include "game/hardware/RelayHandshake.h"
#include <gtest/gtest.h>

using Kind = IOBoxReader::Kind;
using Type = IOBoxReader::Event::Type;

namespace {
// Keeps the order of the events, so a test can tell who rang in first.
QList<int> RingIns(const QList<IOBoxReader::Event>& events)
{
    QList<int> players;
    for (const auto& e : events)
        if (e.type == Type::RingIn) players << e.player;
    return players;
}
int Refreshes(const QList<IOBoxReader::Event>& events)
{
    int n = 0;
    for (const auto& e : events)
        if (e.type == Type::RefreshScores) ++n;
    return n;
}
} // namespace

TEST(IOCCommand, GoldenBytes)
{
    // CR and LF (0d 0a) end each command. The form with a letter and a number writes the number as
    // a digit: 'T' and 2 give 54 32.
    EXPECT_EQ(IOC::IOCCommand("N0").toHex(), QByteArray("4e300d0a"));
    EXPECT_EQ(IOC::IOCCommand("J").toHex(), QByteArray("4a0d0a"));
    EXPECT_EQ(IOC::IOCCommand('T', 2).toHex(), QByteArray("54320d0a"));
    EXPECT_EQ(IOC::IOCCommand('S', 1), QByteArray("S1\r\n"));
}

TEST(IOBoxReader, PollsOnSecondCallThenEveryThird)
{
    for (Kind kind : { Kind::ExternalController, Kind::DotMatrixDisplays }) {
        IOBoxReader reader(kind);
        QList<int> polls;
        for (int call = 1; call <= 9; ++call)
            if (reader.advancePoll()) polls << call;
        // Nine calls give polls at 2, 5 and 8. The LCD reader below takes input but is never due
        // for a poll.
        EXPECT_EQ(polls, (QList<int> { 2, 5, 8 }));
    }
    IOBoxReader lcd(Kind::LCDDisplays);
    for (int call = 0; call < 9; ++call) EXPECT_FALSE(lcd.advancePoll());
}

TEST(IOBoxReader, RingInCharactersByKind)
{
    // A character can ask for a score refresh without ringing anybody in: "4" on the external
    // controller does so unless brumwick is set, and then it is player 3 while "3" is nobody. That
    // controller also takes the raw bytes 01 and 04 like the digits; the dot matrix reader ignores
    // 01.
    struct Case {
        Kind kind;
        bool brumwick;
        QByteArray input;
        QList<int> players;
        int refreshes;
    } cases[] = {
        { Kind::ExternalController, false, "1", { 1 }, 1 },
        { Kind::ExternalController, false, QByteArray(1, 0x01), { 1 }, 1 },
        { Kind::ExternalController, false, "3", { 3 }, 1 },
        { Kind::ExternalController, false, "4", {}, 1 },
        { Kind::ExternalController, true, "4", { 3 }, 1 },
        { Kind::ExternalController, true, QByteArray(1, 0x04), { 3 }, 1 },
        { Kind::ExternalController, true, "3", {}, 1 },
        { Kind::ExternalController, false, "5", {}, 0 },
        { Kind::DotMatrixDisplays, false, "4", { 3 }, 1 },
        { Kind::DotMatrixDisplays, false, "3", {}, 1 },
        { Kind::DotMatrixDisplays, false, "9", {}, 1 },
        { Kind::DotMatrixDisplays, false, QByteArray(1, 0x01), {}, 0 },
        { Kind::LCDDisplays, false, "3", { 3 }, 1 },
        { Kind::LCDDisplays, false, "4", {}, 1 },
        { Kind::LCDDisplays, false, "\r\n?", {}, 0 },
    };
    for (const Case& c : cases) {
        // A new reader for each case, so that no letter held over from one input can swallow the
        // next one's digit.
        IOBoxReader reader(c.kind);
        const auto events = reader.read(c.input, c.brumwick);
        EXPECT_EQ(RingIns(events), c.players) << int(c.kind) << c.input.toHex().constData();
        EXPECT_EQ(Refreshes(events), c.refreshes) << int(c.kind) << c.input.toHex().constData();
    }
}

TEST(IOBoxReader, EchoesNeverRingIn)
{
    IOBoxReader reader(Kind::ExternalController);
    // Echo of "I0" then a ring-in in the same batch.
    EXPECT_EQ(RingIns(reader.read("I0\r\n1", false)), (QList<int> { 1 }));
    // Echo of a flasher command, in one batch and split over two ticks.
    EXPECT_TRUE(RingIns(reader.read("T1\r\n", false)).isEmpty());
    // The letter alone gives no event but is remembered, so the "1" of the next batch is dropped
    // as the rest of the echo.
    EXPECT_TRUE(reader.read("T", false).isEmpty());
    EXPECT_TRUE(RingIns(reader.read("1\r\n", false)).isEmpty());
    EXPECT_TRUE(RingIns(reader.read("N0\r\nF0\r\nN1\r\nT3\r\nT2\r\n", false)).isEmpty());
    // The relay handshake's question, whole and split over two ticks, on every reader.
    for (Kind kind : { Kind::ExternalController, Kind::DotMatrixDisplays, Kind::LCDDisplays }) {
        IOBoxReader box(kind);
        EXPECT_TRUE(RingIns(box.read("S1\r\n", true)).isEmpty()) << int(kind);
        EXPECT_TRUE(RingIns(box.read("S", false)).isEmpty()) << int(kind);
        EXPECT_TRUE(RingIns(box.read("1", false)).isEmpty()) << int(kind);
    }
    // Two ring-ins in one batch come out in order; the caller finds the second disarmed.
    EXPECT_EQ(RingIns(reader.read("12", false)), (QList<int> { 1, 2 }));
}

TEST(IOBoxReader, PenaltyRule)
{
    // The external controller charges even without the player's penalty flag; the other two kinds
    // do not.
    EXPECT_TRUE(IOBoxReader(Kind::ExternalController).penaltyApplies(false));
    EXPECT_FALSE(IOBoxReader(Kind::DotMatrixDisplays).penaltyApplies(false));
    EXPECT_TRUE(IOBoxReader(Kind::DotMatrixDisplays).penaltyApplies(true));
    EXPECT_FALSE(IOBoxReader(Kind::LCDDisplays).penaltyApplies(false));
}

TEST(RelayHandshake, Steps)
{
    const QByteArray S1 = "S1\r\n", N1 = "N1\r\n";
    {
        RelayHandshake h;
        // With no input yet, the first tick stops the polling and asks with "S1"; its own timer
        // goes on until an answer comes.
        const auto s = h.tick(true, "");
        EXPECT_TRUE(s.stopPolling);
        EXPECT_FALSE(s.stopTimer);
        EXPECT_EQ(s.sends, (QList<QByteArray> { S1 }));
    }
    {
        RelayHandshake h;
        // An echoed "N1" makes the handshake ask again with "S1" and then repeat "N1". An echoed
        // "S1" without an answer, in the next block, brings "N1" alone.
        const auto s = h.tick(true, "N1");
        EXPECT_EQ(s.sends, (QList<QByteArray> { S1, N1 }));
        EXPECT_FALSE(s.stopTimer);
    }
    {
        RelayHandshake h;
        EXPECT_EQ(h.tick(true, "S1").sends, (QList<QByteArray> { N1 }));
    }
    {
        RelayHandshake h;
        const auto s = h.tick(true, "S1\r\n1");
        EXPECT_TRUE(s.stopTimer);
        EXPECT_TRUE(s.sends.isEmpty());
    }
    {
        // The answer and a later echo of "N1" in one tick: the handshake ends without
        // asking again, since nothing would be left to take that answer but the readers.
        RelayHandshake h;
        EXPECT_TRUE(h.tick(true, "N1\r\n").sends.contains(S1));
        EXPECT_TRUE(h.awaitingAnswer());
        const auto s = h.tick(true, "S1\r\n1N1\r\n");
        EXPECT_TRUE(s.stopTimer);
        EXPECT_TRUE(s.sends.isEmpty());
        EXPECT_FALSE(h.awaitingAnswer());
    }
    {
        RelayHandshake h; // the answer "0": ask again with "N1"
        EXPECT_EQ(h.tick(true, "S1\r\n0").sends, (QList<QByteArray> { N1 }));
        // The echo's letter ended the last tick: "1" at the next one still belongs to it.
        EXPECT_EQ(h.tick(true, "S").sends, (QList<QByteArray> { N1 }));
        // Were this "1" taken for the answer, the handshake would end on its own echo.
        const auto s = h.tick(true, "1");
        EXPECT_FALSE(s.stopTimer);
    }
    {
        RelayHandshake h;
        EXPECT_FALSE(h.tick(true, "N").sends.contains(S1));
        EXPECT_FALSE(h.awaitingAnswer()); // only "N1" is out: its echo rings nobody in
        h.tick(true, "");
        EXPECT_TRUE(h.awaitingAnswer());
        // Here the question is out and no letter is held over, so a bare "1" is the answer and
        // ends the handshake.
        const auto s = h.tick(false, "1");
        EXPECT_TRUE(s.stopTimer);
        EXPECT_TRUE(s.sends.isEmpty());
        EXPECT_FALSE(h.awaitingAnswer());
    }
}
