/*
 * Checks the bytes sent to three consoles and the state that decides them. Free functions join a
 * unit letter, score, colour and light code into a frame that starts with byte 02 and ends with
 * 03. ConsolePoller keeps a light and a colour for each unit, and its tick turns these and the
 * current input into frames indexed by unit. That state carries over between ticks, so the tests
 * depend on the number and order of calls. RotateChase, which moves the lit lamp, is also driven
 * directly with arrays the test owns.
 */
#include "game/hardware/ConsoleFrame.h"
#include "game/hardware/SerialPolling.h"
#include <gtest/gtest.h>

using namespace ConsoleFrame;

// The plain layout is 02, unit, score, 0b, colour, 12, light, 03. Unit B with score 75, colour 3
// and light '0' gives 02 42 3735 0b 33 12 30 03.
TEST(ConsoleFrame, PlainFramesGoldenBytes)
{
    struct Case {
        char unit;
        const char* score;
        const char* colour;
        // An int, because the character '0' (byte 30) and the number 0 (byte 00) are different
        // light codes.
        int light;
        const char* hex;
    } cases[] = {
        { 'B', "75", "3", '0', "02423735" "0b33" "1230" "03" },
        { 'A', "0", "1", '0', "024130" "0b31" "1230" "03" },
        { 'C', "-50", "1", '3', "02432d3530" "0b31" "1233" "03" },
        // Before anything set them: no colour after VT and the byte 0 as light code.
        { 'A', "0", "", 0, "024130" "0b" "1200" "03" },
    };
    for (const Case& c : cases) {
        const Elements e = Plain(c.unit, QString::fromLatin1(c.score), QString::fromLatin1(c.colour), c.light);
        // An empty colour still counts as an element, so the last case has 8 elements but only 7
        // bytes.
        EXPECT_EQ(e.size(), 8);
        EXPECT_EQ(Bytes(e).toHex(), QByteArray(c.hex)) << c.unit << c.score;
    }
}

// The first flag adds 2 to '0' and the second adds 1. Unit letters count from 1, and a number past
// 3 gives 0 instead of a letter.
TEST(ConsoleFrame, LightCodes)
{
    EXPECT_EQ(LightCode(false, false), '0');
    EXPECT_EQ(LightCode(false, true), '1');
    EXPECT_EQ(LightCode(true, false), '2');
    EXPECT_EQ(LightCode(true, true), '3');
    EXPECT_EQ(UnitLetter(1), 'A');
    EXPECT_EQ(UnitLetter(3), 'C');
    EXPECT_EQ(UnitLetter(4), 0);
}

// Here the colour goes before the score, the reverse of the plain frame. The first flag decides
// whether 0b and the colour are sent at all, the last whether a 09 goes in before the closing 03.
TEST(ConsoleFrame, PollFrameLayout)
{
    EXPECT_EQ(Bytes(Poll('A', true, "2", "10", '3', true)).toHex(), QByteArray("0241" "0b32" "3130" "1233" "09" "03"));
    EXPECT_EQ(Bytes(Poll('B', false, "2", "10", '1', false)).toHex(), QByteArray("0242" "3130" "1231" "03"));
}

// Every place is followed by a dot, and short scores are filled with blanks on the left to six
// places: "150" becomes three blanks, 1, 5, 0. A leading blank in the caption costs a place, so "
// 150" comes out with five. Seven digits are neither cut nor padded.
TEST(ConsoleFrame, FormatConsoleScore)
{
    struct Case {
        const char* in;
        const char* caption;
        const char* out;
    } cases[] = {
        { "150", "150", " . . .1.5.0." },
        { "0", "0", " . . . . .0." },
        { "-50", "-50", " . . .-.5.0." },
        { "123456", "123456", "1.2.3.4.5.6." },
        { " 150", " 150", " . .1.5.0." },
        { "1234567", "1234567", "1.2.3.4.5.6.7." },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatConsoleScore(c.in, c.caption), QString::fromLatin1(c.out)) << c.caption;
    }
}

namespace {
// Input with no floor holder set, so the poller stays in its waiting state.
ConsolePollInput Waiting(int ledEffects = 0, int ledSpeed = 5, bool mics = false)
{
    ConsolePollInput in;
    in.ledEffects = ledEffects;
    in.ledSpeed = ledSpeed;
    in.micsOnWithBuzzer = mics;
    in.captions = { "10", "20", "30" };
    return in;
}
// Gives the index of the first unit with this light code, or -1 if none has it.
int LitUnit(const ConsolePoller& p, int lit)
{
    for (int u = 0; u < 3; ++u)
        if (p.light(u) == lit) return u;
    return -1;
}
} // namespace

TEST(ConsolePoller, WaitingChaseMovesEverySixTicksAtSpeedFive)
{
    ConsolePoller poller;
    QList<int> lampAt;
    QList<bool> colourSent;
    for (int tick = 1; tick <= 13; ++tick) {
        poller.applyColourRule(0);
        const ConsolePollTick t = poller.tick(Waiting());
        EXPECT_EQ(t.status, "Waiting for Player Buzzer...");
        lampAt << LitUnit(poller, '3');
        // A colour is announced by VT, so finding that byte tells whether the frame for A carried
        // one. It does on ticks 7 and 13, the ticks on which the lamp moves.
        colourSent << Bytes(t.frames[0]).contains(VT);
        if (tick == 1) {
            // First ticks: A lit, B and C still carry the byte 0.
            EXPECT_EQ(Bytes(t.frames[0]).toHex(), QByteArray("0241" "3130" "1233" "09" "03"));
            EXPECT_EQ(Bytes(t.frames[1]).toHex(), QByteArray("0242" "3230" "1200" "03"));
        }
    }
    EXPECT_EQ(lampAt, (QList<int> { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2 }));
    EXPECT_EQ(colourSent,
        (QList<bool> { false, false, false, false, false, false, true, false, false, false, false, false, true }));
    // The lamp on B: colours "3", "1", "2".
    EXPECT_EQ(poller.colour(0), "2");
    EXPECT_EQ(poller.light(0), '1');
}

TEST(ConsolePoller, RedMarqueeNeverSendsColourAndChasesEveryTickOnceOver)
{
    ConsolePoller poller;
    int moves = 0;
    // The lamp starts on A, so the first tick is not counted as a move. It rests there for six
    // ticks and then moves on every tick.
    int lastLit = 0;
    for (int tick = 1; tick <= 10; ++tick) {
        poller.applyColourRule(2);
        const ConsolePollTick t = poller.tick(Waiting(2));
        for (const auto& f : t.frames) EXPECT_FALSE(Bytes(f).contains(VT));
        const int lit = LitUnit(poller, '3');
        if (lit != lastLit) ++moves;
        lastLit = lit;
    }
    EXPECT_EQ(moves, 4); // ticks 7, 8, 9, 10
}

TEST(ConsolePoller, FloorHeldLightsAndDottedScore)
{
    ConsolePoller poller;
    ConsolePollInput in = Waiting(3);
    // The floor holder counts from 1, while lights, colours and frames count from 0: player 2 is
    // index 1.
    in.floorHolder = 2;
    in.captions = { "10", "150", "30" };
    poller.applyColourRule(3);
    ConsolePollTick t1 = poller.tick(in);
    EXPECT_EQ(t1.status, "Player 2 Selected!");
    EXPECT_EQ(poller.light(1), '3');
    EXPECT_EQ(poller.light(0), '1');
    EXPECT_EQ(poller.colour(0), "1"); // red only keeps every colour "1"
    EXPECT_EQ(poller.colour(1), "1");
    EXPECT_TRUE(Bytes(t1.frames[1]).contains("150"));
    QList<bool> dotted;
    for (int i = 0; i < 4; ++i) {
        poller.applyColourRule(3);
        dotted << Bytes(poller.tick(in).frames[1]).contains(" . . .1.5.0.");
    }
    // With the first tick above, the score is plain on ticks 1 and 2, dotted on 3, plain on 4 and
    // dotted on 5.
    EXPECT_EQ(dotted, (QList<bool> { false, true, false, true }));

    // The same poller goes on without a new colour rule, so the "3" on A comes from the tick
    // itself. With the microphone flag set, the unlit code drops from '1' to '0'.
    in.micsOnWithBuzzer = true;
    in.ledEffects = 0;
    poller.tick(in);
    EXPECT_EQ(poller.light(0), '0');
    EXPECT_EQ(poller.colour(1), "1");
    EXPECT_EQ(poller.colour(0), "3");
}

TEST(ConsolePoller, Serial485AsksEveryUnit)
{
    ConsolePoller poller;
    ConsolePollInput in = Waiting();
    in.serial485 = true;
    const ConsolePollTick t = poller.tick(in);
    for (const auto& f : t.frames) EXPECT_TRUE(Bytes(f).contains(TAB));
    // Without serial485 the tick asks A and leaves B unasked, as the first tick of a new poller
    // does.
    in.serial485 = false;
    const ConsolePollTick t2 = poller.tick(in);
    EXPECT_TRUE(Bytes(t2.frames[0]).contains(TAB));
    EXPECT_FALSE(Bytes(t2.frames[1]).contains(TAB));
}

// Rule 1 fills the empty colours, rule 0 leaves filled ones as they are, and rule 3 overwrites
// them with "1".
TEST(ConsolePoller, ColourRule)
{
    ConsolePoller p;
    p.applyColourRule(1);
    EXPECT_EQ(p.colour(0), "3");
    EXPECT_EQ(p.colour(2), "2");
    p.applyColourRule(0); // not empty any more: kept
    EXPECT_EQ(p.colour(0), "3");
    p.applyColourRule(3);
    EXPECT_EQ(p.colour(2), "1");
}

TEST(RotateChase, CounterRunsInTwosAndMovesEveryThirdTick)
{
    // Driven directly, the lamp rests three ticks on a unit, half as long as through ConsolePoller
    // at the same speed.
    RotateChase chase;
    std::array<int, 3> lights {};
    std::array<QString, 3> colours;
    QList<int> counts;
    QList<int> lit;
    for (int i = 0; i < 7; ++i) {
        chase.tick(false, 5, lights, colours);
        counts << chase.chaseCount();
        lit << (lights[0] == '3' ? 0 : lights[1] == '3' ? 1 : 2);
    }
    // The count grows by 2. Once it has reached the speed of 5, the next tick sets it to 1 and
    // moves the lamp: 6 goes to 1 on tick 4, and 5 goes to 1 on tick 7.
    EXPECT_EQ(counts, (QList<int> { 2, 4, 6, 1, 3, 5, 1 }));
    EXPECT_EQ(lit, (QList<int> { 0, 0, 0, 1, 1, 1, 2 }));
    EXPECT_EQ(colours, (std::array<QString, 3> { "2", "3", "1" }));
    EXPECT_EQ(lights[0], '1');

    std::array<int, 3> micLights {};
    RotateChase mics;
    mics.tick(true, 5, micLights, colours);
    // The lit code is '2' and not '3', because the microphone flag takes the low bit away.
    EXPECT_EQ(micLights[0], '2');
}
