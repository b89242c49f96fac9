/*
 * Tests the logic behind the remote channel page without widgets or a driver: how a receiver's
 * mask becomes a channel and an "any remote" choice, how clicks and list moves change that state,
 * and which mask is written back. RemoteChannelState holds the current choice beside the saved
 * one; start() and markSaved() bring the two together, and isChanged() tells whether they differ.
 * List positions count from 0 and channels from 1, so position n, bit n and channel n + 1 belong
 * together. The later tests cover the line shown for a button event and the table of names behind
 * it.
 */
#include "remotecpl/RemoteChannelState.h"
#include "remotecpl/RemoteButtonNames.h"
#include "tests/remotecpl/RemoteButtonEvents.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct StartCase {
    std::uint32_t mask;
    int channel;
    bool anyRemote;
};

TEST(RemoteChannelStateTest, PageStartReadsTheMask)
{
    // The lowest set bit among 0 to 15 picks the channel, and higher bits are ignored: 0x80000100
    // has bit 8 set, which gives channel 9. With none of those bits set, channel 1 is the
    // fallback.
    const StartCase cases[] = {
        { 0xFFFF, 1, true },
        { 0, 1, false },
        { 0x0001, 1, false },
        { 0x0006, 2, false }, // lowest set bit
        { 0x8000, 16, false },
        { 0x7FFF, 1, false }, // all but one channel is not "any remote"
        { 0x10000, 1, false }, // no bit of 0..15
        { 0x1FFFF, 1, false }, // 0xFFFF only when exactly that
        { 0xFFFFFFFF, 1, false },
        { 0x80000100, 9, false },
    };
    for (const StartCase& c : cases) {
        RemoteChannelState state;
        state.start(c.mask);
        EXPECT_EQ(state.channel(), c.channel) << std::hex << c.mask;
        EXPECT_EQ(state.anyRemote(), c.anyRemote) << std::hex << c.mask;
        EXPECT_EQ(state.savedChannel(), c.channel);
        EXPECT_EQ(state.savedAnyRemote(), c.anyRemote);
        EXPECT_FALSE(state.isChanged());
    }
}

TEST(RemoteChannelStateTest, MaskComesFromTheSecondValueOfTheAnswer)
{
    // An empty answer gives 0, which start() turns into channel 1 without "any remote".
    EXPECT_EQ(ChannelMask::fromPropertyValues({}), 0u);
    // One value only is an answer without a mask, not a reason to read past it.
    EXPECT_EQ(ChannelMask::fromPropertyValues({ 0x8000 }), 0u);
    // The first value is skipped whatever it holds, and values after the second are ignored.
    EXPECT_EQ(ChannelMask::fromPropertyValues({ 7, 0x0004 }), 0x0004u);
    EXPECT_EQ(ChannelMask::fromPropertyValues({ 1, 0xFFFF, 3 }), 0xFFFFu);
}

TEST(RemoteChannelStateTest, MaskToWriteFollowsTheChoice)
{
    // The channel argument does not matter while "any remote" is chosen.
    EXPECT_EQ(ChannelMask::maskFor(true, 7), 0xFFFFu);
    EXPECT_EQ(ChannelMask::maskFor(false, 1), 0x0001u);
    EXPECT_EQ(ChannelMask::maskFor(false, 16), 0x8000u);
    // Channel n is written as bit n - 1, and reading that bit has to give n again for the whole
    // range.
    for (int channel = 1; channel <= 16; ++channel)
        EXPECT_EQ(ChannelMask::channelOf(ChannelMask::maskFor(false, channel)), channel);
}

TEST(RemoteChannelStateTest, AnyRemoteAndBackWithoutTouchingTheList)
{
    RemoteChannelState state;
    state.start(0x0010); // channel 5
    state.anyRemoteClicked();
    EXPECT_TRUE(state.isChanged());
    EXPECT_EQ(state.maskToWrite(), 0xFFFFu);
    // The click on "any remote" resets the channel to 1, so the way back depends on the list
    // position passed in: position 4 gives channel 5 and mask 0x0010 again.
    EXPECT_EQ(state.channel(), 1);
    state.thisChannelClicked(4); // the list still shows 5
    EXPECT_FALSE(state.isChanged());
    EXPECT_EQ(state.maskToWrite(), 0x0010u);
}

TEST(RemoteChannelStateTest, ListWhileAnyRemoteIsNoChange)
{
    RemoteChannelState state;
    state.start(0xFFFF);
    // Position 6 makes the channel 7, yet the state counts as unchanged: with "any remote" both
    // saved and current, the channel plays no part in the comparison. Once "any remote" is left,
    // channel 7 gives mask 0x0040.
    state.channelSelected(6);
    EXPECT_EQ(state.channel(), 7);
    EXPECT_FALSE(state.isChanged());
    EXPECT_EQ(state.maskToWrite(), 0xFFFFu);
    // Leaving "any remote" now takes the list's channel.
    state.thisChannelClicked(6);
    EXPECT_TRUE(state.isChanged());
    EXPECT_EQ(state.maskToWrite(), 0x0040u);
}

TEST(RemoteChannelStateTest, NothingSelectedKeepsTheChannel)
{
    RemoteChannelState state;
    state.start(0x0100); // channel 9
    // A position of -1 means that no list row is selected, and the channel stays as it was.
    state.channelSelected(-1);
    EXPECT_EQ(state.channel(), 9);
    state.anyRemoteClicked();
    state.thisChannelClicked(-1);
    EXPECT_EQ(state.channel(), 1); // set by the any-remote click
    EXPECT_TRUE(state.isChanged());
}

TEST(RemoteChannelStateTest, SavedAfterApply)
{
    RemoteChannelState state;
    // The start gives channel 1 and position 15 gives channel 16. After markSaved() the saved
    // channel is 16, so going back to channel 1 is now a change.
    state.start(0);
    state.channelSelected(15);
    EXPECT_TRUE(state.isChanged());
    state.markSaved();
    EXPECT_FALSE(state.isChanged());
    state.channelSelected(0);
    EXPECT_TRUE(state.isChanged());
}

struct LineCase {
    std::uint32_t channelWord;
    std::int32_t code;
    const char16_t* text;
    bool german;
    const char16_t* line;
};

TEST(RemoteButtonTest, LineNamesChannelAndButton)
{
    // The channel shown is the low byte of the channel word plus one: 4 gives 5, 0x1FF gives 255 +
    // 1 = 256, and 0xFFFFFF07 gives 8. The blank after "Scroll Up 3" belongs to the table's name
    // and must stay. An unknown code without text leaves the line ending in a blank.
    const LineCase cases[] = {
        { 4, 15, u"", false, u"Channel 5, Command Ok" },
        { 4, 15, u"", true, u"Kanal 5, Anweisung Ok" },
        { 0, 100, u"", false, u"Channel 1, Command Scroll Up 3 " },
        { 0, 0, u"", false, u"Channel 1, Command Radio" },
        { 0, 169, u"", false, u"Channel 1, Command Scroll Up 8" },
        // A code the table does not know shows the driver's text instead.
        { 2, 3, u"abc", false, u"Channel 3, Command abc" },
        { 2, 3, u"", false, u"Channel 3, Command " },
        { 2, 3, u"Taste", true, u"Kanal 3, Anweisung Taste" },
        // A listed code never shows the text.
        { 0, 15, u"abc", false, u"Channel 1, Command Ok" },
        { 0, -1, u"x", false, u"Channel 1, Command x" },
        { 0, 170, u"", false, u"Channel 1, Command " },
        { 0, 1000, u"", false, u"Channel 1, Command " },
        // Only the low byte of the channel word counts.
        { 0x1FF, 15, u"", false, u"Channel 256, Command Ok" },
        { 0x100, 15, u"", false, u"Channel 1, Command Ok" },
        { 0xFFFFFF07, 15, u"", false, u"Channel 8, Command Ok" },
    };
    for (const LineCase& c : cases) {
        EXPECT_EQ(FormatRemoteButton(button(c.channelWord, c.code, QString::fromUtf16(c.text)), c.german),
            QString::fromUtf16(c.line))
            << c.code;
    }
    // The text ends at its first NUL, as the driver's wide text does.
    const QString withNul = QStringLiteral("ab") + QChar(0) + QStringLiteral("cd");
    EXPECT_EQ(FormatRemoteButton(button(0, 3, withNul), false), QStringLiteral("Channel 1, Command ab"));
}

TEST(RemoteButtonTest, LongTextIsCutAtTheBoxLimit)
{
    // The text alone is longer than the limit, so the line comes out at exactly the limit, cut at
    // its end with the prefix kept.
    const QString line = FormatRemoteButton(button(0, 3, QString(400, QLatin1Char('x'))), false);
    EXPECT_EQ(line.size(), RemoteButtonLineLimit);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Channel 1, Command xxx")));
}

TEST(RemoteButtonTest, TableHasSixtyOneDistinctCodes)
{
    QSet<QString> names;
    int named = 0;
    // Scans well past both ends of the codes used above. A code listed twice, or one outside this
    // range, would make the count fall short of RowCount; a name listed twice would make the set
    // fall short.
    for (int code = -5; code <= 300; ++code) {
        if (const auto name = RemoteButtonNames::nameOf(code)) {
            ++named;
            names.insert(*name);
        }
    }
    EXPECT_EQ(named, RemoteButtonNames::RowCount);
    EXPECT_EQ(names.size(), RemoteButtonNames::RowCount);
    EXPECT_EQ(RemoteButtonNames::nameOf(44).value_or(QString()), QStringLiteral("One"));
    EXPECT_EQ(RemoteButtonNames::nameOf(48).value_or(QString()), QStringLiteral("Channel Down"));
    EXPECT_FALSE(RemoteButtonNames::nameOf(INT32_MIN).has_value());
}

} // namespace
