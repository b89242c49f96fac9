/*
 * Pins the texts, number tables and reply readers used between the game and its displays, remotes
 * and consoles. QormInfo works in two steps: Build lays the fields out as one text of fixed width,
 * and Encode turns that text into bytes. The score line, routing and layout functions give results
 * from their arguments alone. The two reply readers keep state from byte to byte, so the order of
 * the feed calls in their tests is part of what is checked.
 */
#include "game/hardware/PlayerScreenLayout.h"
#include "game/hardware/QormInfo.h"
#include "game/hardware/StationScoreLines.h"
#include "game/hardware/WirelessRouting.h"
#include "game/hardware/ConsoleReplies.h"
#include <gtest/gtest.h>

namespace {
// A valid record whose fields all fit. Tests change a copy of it, so a different result can be
// traced to the field they changed.
QormFields Sam()
{
    QormFields f;
    f.player = 2;
    f.name = "Sam";
    f.scoreCaption = "1200";
    f.color1 = 255;
    f.color2 = 0;
    f.fontName = "Arial";
    f.fontSize = 48;
    f.fontBold = true;
    f.code = "140";
    f.selected = true;
    return f;
}
} // namespace

// Fourteen fields are joined by 13 '^' signs. The widths 2, 10, 7, 10, 10, 50, 3, 1, 1, 3 and four
// times 1 make 101, and with the separators 114. Short texts are filled with '~', numbers with
// zeros.
TEST(QormInfo, GoldenMessage)
{
    const QString m = QormInfo::Build(Sam());
    EXPECT_EQ(m,
        "02^Sam~~~~~~~^+001200^255~~~~~~~^0~~~~~~~~~^Arial~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~^048^T^F^140^F^F^"
        "F^T");
    EXPECT_EQ(m.size(), QormInfo::MessageLength);
}

// The same fields and widths as a built message, but the colours are written as &H0 where Build
// writes plain decimals.
TEST(QormInfo, ResetRecordIs114Characters)
{
    EXPECT_EQ(QormInfo::ResetRecord().size(), 114);
    EXPECT_EQ(QormInfo::ResetRecord(),
        "04^~~~~~~~~~~^+000000^&H0~~~~~~~^&H0~~~~~~~^Comic Sans~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~^090^T^F^999^F^F^F^"
        "F");
}

TEST(QormInfo, Fields)
{
    struct Case {
        const char* caption;
        const char* field;
    } scores[] = { { "-5", "-000005" }, { "0", "+000000" }, { "999999", "+999999" }, { "1000000", "+1000000" } };
    // A sign and at least six digits. Zero counts as positive, and a seventh digit is kept, which
    // makes the field one character wider.
    for (const auto& c : scores) EXPECT_EQ(QormInfo::ScoreField(c.caption), c.field);

    QormFields f = Sam();
    f.name = "Maximilianus";
    // Twelve letters are cut to the ten the field holds. A name of blanks alone is sent as pure
    // filling.
    EXPECT_TRUE(QormInfo::Build(f).startsWith("02^Maximilian^"));
    f.name = "    ";
    EXPECT_TRUE(QormInfo::Build(f).startsWith("02^~~~~~~~~~~^"));
    f.color1 = 16777215;
    EXPECT_TRUE(QormInfo::Build(f).contains("^16777215~~^"));

    // An empty code becomes 999, the code of the reset record. Two digits between blanks are also
    // replaced by it, not trimmed or padded.
    EXPECT_EQ(QormInfo::CheckedCode(""), "999");
    EXPECT_EQ(QormInfo::CheckedCode(" 14 "), "999");
    EXPECT_EQ(QormInfo::CheckedCode("141"), "141");
}

// A '^' inside a name would add a field and shift all that follow, so it is turned into a blank
// and the count stays at 13. A '~' stays, although it is also the filling character.
TEST(QormInfo, SeparatorInATypedNameBecomesABlank)
{
    QormFields f = Sam();
    f.name = "A^B~C";
    f.fontName = "Odd^Font";
    const QString m = QormInfo::Build(f);
    EXPECT_EQ(m.size(), 114);
    EXPECT_TRUE(m.startsWith("02^A B~C~~~~~^"));
    EXPECT_TRUE(m.contains("^Odd Font~"));
    EXPECT_EQ(m.count('^'), 13);
}

// Scores, font sizes and codes are not cut the way names are. Each change here makes one field a
// character too wide, so 114 becomes 115; the record is reset in between so that the extra
// characters do not add up.
TEST(QormInfo, OverlongFieldsChangeTheLength)
{
    QormFields f = Sam();
    f.scoreCaption = "1000000";
    EXPECT_EQ(QormInfo::Build(f).size(), 115);
    f = Sam();
    f.fontSize = 1000;
    EXPECT_EQ(QormInfo::Build(f).size(), 115);
    f = Sam();
    f.code = "1400";
    EXPECT_EQ(QormInfo::Build(f).size(), 115);
}

TEST(QormInfo, EncodesOneBytePerCharacter)
{
    QormFields f = Sam();
    f.name = QString::fromUtf8("Zoë");
    const QByteArray bytes = QormInfo::Encode(QormInfo::Build(f));
    EXPECT_EQ(bytes.size(), 114);
    // The name starts at byte 3, after "02^". The ë is the single byte eb; as UTF-8 it would take
    // two and the message would be a byte too long.
    EXPECT_EQ(bytes.mid(3, 3).toHex(), QByteArray("5a6feb"));
}

TEST(QormInfo, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach)
{
    // The third name is written as two literals because a hex escape takes in every hex digit
    // after it: \x80 followed directly by abcdef would be read as one number.
    struct Case {
        const char* name;
        const char* field;
    } cases[] = {
        { "\xF0\x9F\x98\x80", "?~~~~~~~~~" }, // one emoji: two UTF-16 halves, one character
        { "Ann\xE2\x98\x85", "Ann?~~~~~~" }, // a star the code page lacks
        { "\xF0\x9F\x98\x80" "abcdefghijk", "?abcdefghi" }, // cut after the emoji's one character
    };
    for (const Case& c : cases) {
        QormFields f = Sam();
        f.name = QString::fromUtf8(c.name);
        f.fontName = QString::fromUtf8("Font\xF0\x9F\x98\x80");
        const QByteArray bytes = QormInfo::Encode(QormInfo::Build(f));
        EXPECT_EQ(bytes.size(), QormInfo::MessageLength) << c.name;
        // Replacing has to come before cutting and filling. Counted in UTF-16 halves, the emoji
        // would use two of the ten places and leave room for eight letters where nine are
        // expected.
        EXPECT_EQ(bytes.mid(3, 10), QByteArray(c.field)) << c.name;
        EXPECT_TRUE(bytes.contains("^Font?~~")) << c.name;
    }
}

TEST(StationScoreLines, LinesAndMarkers)
{
    using namespace StationScoreLines;
    // Values 1 to 3 have names, and the numbers on either side give an empty text.
    EXPECT_EQ(ValueName(1), "10");
    EXPECT_EQ(ValueName(3), "12");
    EXPECT_EQ(ValueName(0), "");
    EXPECT_EQ(ValueName(4), "");
    EXPECT_EQ(Marker(2), "PLAYER 2");
    struct Case {
        const char* caption;
        const char* line;
    } cases[] = { { "1200", "1200" }, { "-300", "-300" }, { "", "0" }, { "abc", "0" }, { " 42pts", "42" } };
    // The number at the start of the caption is taken, leading blanks and trailing letters are
    // ignored, and a caption without a number counts as 0.
    for (const auto& c : cases) EXPECT_EQ(ScoreLineFromCaption(c.caption), c.line) << c.caption;
}

// Kind 0 gives the digit itself, kind 1 adds 10, and kind 2 knows just digit 0, which is buzzer
// 20. Every other pair gives 0, meaning no buzzer.
TEST(WirelessRouting, RemoteKeysToBuzzers)
{
    using WirelessRouting::BuzzerForRemoteKey;
    struct Case {
        int kind, digit, buzzer;
    } cases[] = { { 0, 1, 1 }, { 0, 9, 9 }, { 0, 0, 0 }, { 1, 0, 10 }, { 1, 1, 11 }, { 1, 9, 19 }, { 2, 0, 20 },
        { 2, 1, 0 }, { 3, 0, 0 }, { -1, 5, 0 } };
    for (const auto& c : cases) EXPECT_EQ(BuzzerForRemoteKey(c.kind, c.digit), c.buzzer) << c.kind << "," << c.digit;
}

TEST(WirelessRouting, RoutingTable)
{
    // Index 0 and index 21 are left at 0, so buzzers 1 to 20 have entries. Numbers outside the
    // array, such as 22 and -1, must give 0 as well.
    std::array<std::int16_t, 22> routing {};
    for (int r = 1; r <= 20; ++r) routing[r] = std::int16_t(r);
    using WirelessRouting::RoutedPlayer;
    EXPECT_EQ(RoutedPlayer(routing, 1), 1);
    EXPECT_EQ(RoutedPlayer(routing, 3), 3);
    // The entry holds 4, but there are three players, so it counts as unrouted.
    EXPECT_EQ(RoutedPlayer(routing, 4), 0);
    EXPECT_EQ(RoutedPlayer(routing, 0), 0);
    EXPECT_EQ(RoutedPlayer(routing, 21), 0);
    EXPECT_EQ(RoutedPlayer(routing, 22), 0);
    EXPECT_EQ(RoutedPlayer(routing, -1), 0);
    routing[7] = 2;
    EXPECT_EQ(RoutedPlayer(routing, 7), 2);
}

// A status counts after an ETX byte (03). Its low bits name the players: '5' is hex 35, so bits 1
// and 4 stand for players 1 and 3. The order in which they are listed moves on with each accepted
// reply.
TEST(ConsoleReplies, Serial232OrderRotatesAndBitsPickPlayers)
{
    Serial232ReplyReader reader;
    Serial232ReplyReader::Reply reply;
    EXPECT_FALSE(reader.feed('5', reply)); // not after ETX
    EXPECT_FALSE(reader.feed(0x03, reply));
    ASSERT_TRUE(reader.feed('5', reply));
    EXPECT_EQ(reply.players, (QList<int> { 3, 1 })); // first reply: order 2, 3, 1
    EXPECT_FALSE(reader.feed(0x03, reply));
    ASSERT_TRUE(reader.feed('8', reply)); // accepted, no player bit
    // The same reply object is used throughout, so an empty list shows that the players of the
    // earlier reply were cleared.
    EXPECT_TRUE(reply.players.isEmpty());
    EXPECT_EQ(reader.replyOrder(), 2);
    reader.feed(0x03, reply);
    // Refused characters do not move the order on. It stays at 2 through '0' and 'G', and the
    // accepted '7' then wraps it to 0.
    EXPECT_FALSE(reader.feed('0', reply));
    reader.feed(0x03, reply);
    EXPECT_FALSE(reader.feed('G', reply));
    reader.feed(0x03, reply);
    ASSERT_TRUE(reader.feed('7', reply));
    EXPECT_EQ(reply.players, (QList<int> { 1, 2, 3 })); // order wrapped to 0
}

TEST(ConsoleReplies, RS485OddStatusAfterEtx)
{
    RS485BusReader reader;
    EXPECT_FALSE(reader.feed('1'));
    EXPECT_FALSE(reader.feed(0x03));
    EXPECT_TRUE(reader.feed('1'));
    reader.feed(0x03);
    EXPECT_FALSE(reader.feed('2'));
    reader.feed(0x03);
    EXPECT_TRUE(reader.feed('E')); // 69, odd
    reader.feed(0x03);
    // 'G' is 71 and odd too, so being odd is not enough for a status to be accepted.
    EXPECT_FALSE(reader.feed('G'));
}

TEST(PlayerScreenLayout, PositionsAndLabels)
{
    const auto lefts = PlayerScreenLayout::Lefts(15360, 12000);
    // The first position is twice 15360, and the others follow at steps of 12000.
    EXPECT_EQ(lefts, (std::array<int, 3> { 30720, 42720, 54720 }));
    const auto l3 = PlayerScreenLayout::Labels(3);
    EXPECT_EQ(l3.nameTop, 434);
    EXPECT_EQ(l3.scoreFontSize, 200);
    EXPECT_EQ(PlayerScreenLayout::Labels(2).scoreHeight, 300);
    // A number as high as 7 still gets a layout, with the name higher up than for 3.
    EXPECT_EQ(PlayerScreenLayout::Labels(7).nameTop, 260);
}
