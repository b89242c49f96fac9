// Sign variables on a sign at the end of a pseudo-terminal: what UpdateVariable and
// UpdateVariableAdv write into the STRING files behind the template on show.
#include "platform/core/SerialLine.h"
#include "tests/lumaroll/ShowSign.h"

namespace {

class SignVariablesTest : public ShowSign {
protected:
    void show(const char* templateName)
    {
        sign().setTemplateName(QString::fromLatin1(templateName));
        ASSERT_TRUE(sign().ChangeMode(QStringLiteral("TEMPLATE")));
        packets();
    }
};

TEST_F(SignVariablesTest, ValueIsCutOrPaddedToTheWidth)
{
    show("Board"); // a: width 2 at 20h; b: width 0 at 21h
    struct Case {
        const char* name;
        QString value;
        const char* data; // after "G" and the label
    };
    const Case cases[] = {
        { "a", QStringLiteral("7"), "47 20 37 20" },
        { "a", QStringLiteral("123"), "47 20 31 32" },
        { "a", QString(), "47 20 20 20" },
        { "A", QStringLiteral("xy"), "47 20 78 79" },
        { "b", QStringLiteral("any length at all"), "47 21 61 6E 79 20 6C 65 6E 67 74 68 20 61 74 20 61 6C 6C" },
        { "b", QString(), "47 21" },
        // Frame bytes in a value become blanks; the sign's own code page.
        { "b", QString::fromLatin1("x\x01\x02\x04") + QChar(0) + QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xCE\xA9"),
            "47 21 78 20 20 20 20 E9 80 3F" },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sign().UpdateVariable(QString::fromLatin1(c.name), c.value)) << c.data;
        EXPECT_EQ(packets(), QStringList { packet(c.data) }) << c.data;
    }
}

TEST_F(SignVariablesTest, ColourAndFlashCodes)
{
    show("Score");
    struct Case {
        QString color;
        std::int16_t flash;
        const char* data;
    };
    const Case cases[] = {
        // Flash 0 and no colour: exactly what UpdateVariable sends.
        { QString(), 0, "47 20 39 20 20" },
        { QStringLiteral("Purple"), 0, "47 20 1C 43 39 20 20" },
        { QStringLiteral("11"), 6, "47 20 1C 42 39 20 20" },
        { QString(), -1, "47 20 39 20 20" },
        { QString(), 1, "47 20 18 07 31 39 20 20 07 30" },
        { QStringLiteral("red"), 2, "47 20 1C 31 18 07 31 39 20 20 07 30" },
        { QString(), 5, "47 20 18 07 31 39 20 20 07 30" },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(sign().UpdateVariableAdv(QStringLiteral("score1"), QStringLiteral("9"), c.color, c.flash))
            << c.data;
        EXPECT_EQ(packets(), QStringList { packet(c.data) }) << c.data;
    }
    ASSERT_TRUE(sign().UpdateVariable(QStringLiteral("score1"), QStringLiteral("9")));
    EXPECT_EQ(packets(), QStringList { packet("47 20 39 20 20") });
}

TEST_F(SignVariablesTest, FlashNeedsNoSpeedOnPagesOrStrings)
{
    show("Pages");
    ASSERT_TRUE(sign().UpdateVariableAdv(QStringLiteral("t"), QStringLiteral("5"), QString(), 1));
    EXPECT_EQ(packets(), QStringList { packet("47 20 07 31 35 20 07 30") });

    sign().setStringName(QStringLiteral("Temp"));
    ASSERT_TRUE(sign().ChangeMode(QStringLiteral("STRING")));
    packets();
    ASSERT_TRUE(sign().UpdateVariableAdv(QStringLiteral("temp"), QStringLiteral("1"), QString(), 1));
    EXPECT_EQ(packets(), QStringList { packet("47 20 07 31 31 20 20 07 30") });
}

TEST_F(SignVariablesTest, EveryRowOfTheNameIsWritten)
{
    show("Twice"); // p: width 2 at 20h, P: width 4 at 21h
    EXPECT_TRUE(sign().UpdateVariable(QStringLiteral("p"), QStringLiteral("abc")));
    EXPECT_EQ(packets(), QStringList({ packet("47 20 61 62"), packet("47 21 61 62 63 20") }));

    // Both sends fail while somebody else holds the port; both are tried.
    SerialLine other;
    ASSERT_EQ(other.setCommPort(3), SerialLine::Status::Ok);
    ASSERT_EQ(other.open(), SerialLine::Status::Ok);
    const qsizetype before = log().size();
    EXPECT_FALSE(sign().UpdateVariable(QStringLiteral("P"), QStringLiteral("x")));
    EXPECT_EQ(log().size(), before + 2);
    other.close();
}

TEST_F(SignVariablesTest, UnknownNameSendsNothingAndLogsNothing)
{
    show("Score");
    EXPECT_FALSE(sign().UpdateVariable(QStringLiteral("score2"), QStringLiteral("1")));
    EXPECT_FALSE(sign().UpdateVariableAdv(QString(), QStringLiteral("1"), QStringLiteral("Red"), 1));
    EXPECT_TRUE(packets(50).isEmpty());
    EXPECT_TRUE(log().isEmpty());
}

TEST(SignVariablesBeforeTheTable, NothingToUpdate)
{
    TestEnv::pointAtFreshFolders();
    PtyPeer peer;
    ASSERT_TRUE(peer.isOpen());
    TestEnv::mapPort(3, peer.slavePath());
    Marquee m; // never initialised, cleared or shown: no table yet
    m.setSerialComPort(3);
    EXPECT_FALSE(m.UpdateVariable(QStringLiteral("score1"), QStringLiteral("1")));
    EXPECT_FALSE(m.UpdateVariableAdv(QStringLiteral("score1"), QStringLiteral("1"), QStringLiteral("Red"), 1));
    EXPECT_TRUE(peer.readAvailable(50).isEmpty());
}

} // namespace
