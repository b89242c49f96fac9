// The game's three signs, driven the way the game drives them: each gets its port and
// Initialize at start and shows its word of the title; then a player's score line, the
// ring-in of a player on all three signs, and the blanking at exit.
#include "signctl/Marquee.h"
#include "signctl/SignPackets.h"
#include "tests/common/PtyPeer.h"
#include "tests/common/TestEnv.h"
#include "tests/lumaroll/LoopbackSign.h"
#include "tests/lumaroll/LumarollTestSupport.h"

#include <array>
#include <gtest/gtest.h>

using LumarollTest::hex;

namespace {

QByteArray line(const QString& text, const char* color, const char* special)
{
    return SignPackets::quickDisplay(0, All,
        { text, QString::fromLatin1(color), QStringLiteral("S7"), QStringLiteral("Hold"), QString::fromLatin1(special),
            QStringLiteral("Fill") });
}

class GameSigns : public FreshFoldersTest { };

TEST_F(GameSigns, StartScoreRingInAndExitOnThreeSigns)
{
    std::array<PtyPeer, 3> peers;
    const std::array<std::uint8_t, 3> ports = { 4, 5, 6 }; // the signs' own ports, apart from the game's box
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(peers[i].isOpen());
        TestEnv::mapPort(ports[i], peers[i].slavePath());
    }
    // The main window holds three controls at their defaults.
    std::array<Marquee, 3> marquee;
    PauseSkipper skip { &marquee[0], &marquee[1], &marquee[2] };
    const std::array<QString, 3> title = { QStringLiteral("Quad"), QStringLiteral("Rivo"), QStringLiteral("Orbis 2") };
    const std::array<QString, 3> names
        = { QStringLiteral("PLAYER 1"), QStringLiteral("PLAYER 2"), QStringLiteral("PLAYER 3") };
    std::array<bool, 3> connected {};
    std::array<QByteArray, 3> seen;
    const auto collect = [&] {
        for (int i = 0; i < 3; ++i)
            seen[i] += peers[i].readAvailable(200);
    };

    // Start: port, Initialize, the title word in Rainbow1, F7, Hold, fill.
    for (int i = 0; i < 3; ++i) {
        marquee[i].setSerialComPort(ports[i]);
        connected[i] = marquee[i].Initialize();
        marquee[i].QuickDisplay(title[i], QStringLiteral("Rainbow1"), QStringLiteral("F7"), QStringLiteral("Hold"),
            QString(), QStringLiteral("Fill"));
    }
    collect();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(connected[i]) << "sign " << i + 1;
        const QByteArray expected = SignPackets::blankTextFile(0, All)
            + LumarollTest::readHexFixture(QStringLiteral("memory-configuration-00-0020.hex"))
            + SignPackets::runSequence(0, All)
            + SignPackets::quickDisplay(0, All,
                { title[i], QStringLiteral("Rainbow1"), QStringLiteral("F7"), QStringLiteral("Hold"), QString(),
                    QStringLiteral("Fill") });
        EXPECT_EQ(hex(seen[i]), hex(expected)) << "sign " << i + 1;
        seen[i].clear();
    }
    EXPECT_EQ(hex(SignPackets::quickDisplay(0, All,
                  { title[0], QStringLiteral("Rainbow1"), QStringLiteral("F7"), QStringLiteral("Hold"), QString(),
                      QStringLiteral("Fill") })),
        "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 1C 39 1A 35 51 75 61 64 04");

    // Player 1 scores 120: that player's sign shows name, two blanks and the score in red.
    marquee[0].QuickDisplay(names[0] + QStringLiteral("  120"), QStringLiteral("Red"), QStringLiteral("S7"),
        QStringLiteral("Hold"), QString(), QStringLiteral("Fill"));
    collect();
    EXPECT_EQ(hex(seen[0]),
        "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 62 1C 31 1A 33 50 4C 41 59 45 52 20 31 20 20 31 32 30 04");
    EXPECT_TRUE(seen[1].isEmpty());
    EXPECT_TRUE(seen[2].isEmpty());
    seen = {};

    // Player 2 rings in: signs 1, 2, 3 in that order, the ringing one yellow with Twinkle.
    const std::array<QString, 3> scores = { QStringLiteral("120"), QStringLiteral("0"), QStringLiteral("0") };
    for (int i = 0; i < 3; ++i) {
        const bool rang = i == 1;
        marquee[i].QuickDisplay(names[i] + QStringLiteral("  ") + scores[i],
            rang ? QStringLiteral("Yellow") : QStringLiteral("Red"), QStringLiteral("S7"), QStringLiteral("Hold"),
            rang ? QStringLiteral("Twinkle") : QString(), QStringLiteral("Fill"));
    }
    collect();
    EXPECT_EQ(hex(seen[0]), hex(line(QStringLiteral("PLAYER 1  120"), "Red", "")));
    EXPECT_EQ(hex(seen[1]),
        "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 6E 30 1C 38 1A 33 50 4C 41 59 45 52 20 32 20 20 30 04");
    EXPECT_EQ(hex(seen[2]), hex(line(QStringLiteral("PLAYER 3  0"), "Red", "")));
    seen = {};

    // Exit: every connected sign is blanked with an empty text and nothing else.
    for (int i = 0; i < 3; ++i)
        if (connected[i] && ports[i] > 0)
            marquee[i].QuickDisplay(QString());
    collect();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hex(seen[i]), "01 01 01 01 01 01 5A 30 30 02 41 41 1B 30 6F 1C 43 1A 33 04") << "sign " << i + 1;
}

} // namespace
