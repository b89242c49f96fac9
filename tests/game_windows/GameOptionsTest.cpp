// The game-type and grid tables, and how stored option values pick their list entries.
#include <gtest/gtest.h>

#include "game/engine/GameOptions.h"
#include "tests/common/CaseNames.h"

using namespace GameOptions;

namespace {

// Game types are numbered from 1 in table order, so entry i must carry type i + 1, and stored
// settings rely on that order. Captions and tips are compared letter for letter. Entries 0 and 1
// are the challenge modes, hence the test i < 2.
TEST(GameTypeTable, CaptionsToolTipsAndModes)
{
    const auto& types = GameTypes();
    const char* captions[]
        = { "Challenge Mode A", "Challenge Mode B", "Trivia Mode A", "Trivia Mode B", "Trivia Mode C" };
    const char* tips[] = { "Players take turns answering questions.",
        "Players answer questions until the are incorrect.", "Players take turns answering questions.",
        "Players answer questions until they are incorrect.", "Players ring in after question appears." };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(types[i].gameType, i + 1);
        EXPECT_EQ(types[i].caption, QString::fromLatin1(captions[i]));
        EXPECT_EQ(types[i].toolTip, QString::fromLatin1(tips[i]));
        EXPECT_EQ(types[i].challenge, i < 2);
    }
}

// Each row gives a game type and the control states expected for it. Types 1 and 2 may start at
// once, types 3 and 4 may not, and type 5 swaps the next-player button for player selection and
// disables the correct button.
TEST(GameTypeTable, ControlsTheLoadSetsPerType)
{
    struct Row {
        int type;
        bool start, nextPlayer, selectPlayer, correctDisabled;
    };
    const Row rows[] = {
        { 1, true, true, false, false },
        { 2, true, true, false, false },
        { 3, false, true, false, false },
        { 4, false, true, false, false },
        { 5, false, false, true, true },
    };
    for (const Row& row : rows) {
        const auto c = ControlsForGameType(row.type);
        EXPECT_EQ(c.startEnabled, row.start) << row.type;
        EXPECT_EQ(c.nextPlayerVisible, row.nextPlayer) << row.type;
        EXPECT_EQ(c.selectPlayerVisible, row.selectPlayer) << row.type;
        EXPECT_EQ(c.correctDisabled, row.correctDisabled) << row.type;
    }
}

// One stored value and the pick expected from it: index is the list entry to show, value the
// setting that then applies. Both are needed because a value that is not in its list changes the
// two together.
struct SelectionCase {
    const char* what;
    Selection (*select)(int);
    int stored;
    int index;
    int value;
};

// GoogleTest finds this by argument type when it prints a failing case, so it must stay in the
// same namespace as SelectionCase.
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.what << " stored " << c.stored;
}

class StoredSelection : public ::testing::TestWithParam<SelectionCase> { };

TEST_P(StoredSelection, PicksEntryAndCheckedValue)
{
    const auto& c = GetParam();
    const Selection s = c.select(c.stored);
    EXPECT_EQ(s.index, c.index) << c.what << " " << c.stored;
    EXPECT_EQ(s.value, c.value) << c.what << " " << c.stored;
}

// A listed value picks its own entry; any other takes that list's default, which is not the same
// entry everywhere. Game type 9 falls to entry 0, type 1, but a grid size of 6 falls to entry 2,
// size 5, and one player to entry 1, three players. Penalties run 0 to 10 at the index equal to
// the value and then jump to 20 at index 11, so 15 is not listed and gives 0.
INSTANTIATE_TEST_SUITE_P(Settings, StoredSelection,
    ::testing::Values(SelectionCase { "GameType", GameTypeSelection, 5, 4, 5 },
        SelectionCase { "GameType", GameTypeSelection, 1, 0, 1 },
        SelectionCase { "GameType", GameTypeSelection, 9, 0, 1 },
        SelectionCase { "GameType", GameTypeSelection, 0, 0, 1 },
        SelectionCase { "GridControl", GridSelection, 3, 0, 3 },
        SelectionCase { "GridControl", GridSelection, 4, 1, 4 },
        SelectionCase { "GridControl", GridSelection, 6, 2, 5 }, SelectionCase { "Players", PlayersSelection, 2, 0, 2 },
        SelectionCase { "Players", PlayersSelection, 1, 1, 3 },
        SelectionCase { "AutoContinue", AutoContinueSelection, 5, 2, 5 },
        SelectionCase { "AutoContinue", AutoContinueSelection, 6, 3, 6 },
        SelectionCase { "AutoContinue", AutoContinueSelection, 7, 0, 3 },
        SelectionCase { "TimedResponse", TimedResponseSelection, 7, 3, 7 },
        SelectionCase { "TimedResponse", TimedResponseSelection, 10, 4, 10 },
        SelectionCase { "TimedResponse", TimedResponseSelection, 4, 0, 0 },
        SelectionCase { "PenaltyPoints", PenaltySelection, 20, 11, 20 },
        SelectionCase { "PenaltyPoints", PenaltySelection, 10, 10, 10 },
        SelectionCase { "PenaltyPoints", PenaltySelection, 15, 0, 0 },
        SelectionCase { "PenaltyPoints", PenaltySelection, -1, 0, 0 }),
    PrintedCaseName());

// The second argument is the default for an index the list does not have. Here 7 is inside and
// stays 7, while 11 and -2 both become 5.
TEST(ValueLists, StoredIndexOutsideTheListTakesTheDefault)
{
    EXPECT_EQ(ValueListSelection(7, 5).index, 7);
    EXPECT_EQ(ValueListSelection(11, 5).index, 5);
    EXPECT_EQ(ValueListSelection(-2, 5).value, 5);
}

TEST(Lists, ItemsAndValuesAgree)
{
    EXPECT_EQ(AutoContinueItems(), QStringList({ "3 Seconds", "4 Seconds", "5 Seconds", "User Advances" }));
    EXPECT_EQ(TimedResponseItems(), QStringList({ "None", "3", "5", "7", "10" }));
    const QStringList penalties = PenaltyItems();
    // The loop below reads penalties up to index 11, so a wrong length must stop the test here.
    ASSERT_EQ(penalties.size(), 12);
    EXPECT_EQ(penalties.last(), "20");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(QString::number(PenaltyValue(i)), penalties[i]);
    // Index to value and back must return the same index, or a choice saved by one function would
    // show as another entry when loaded.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(AutoContinueSelection(AutoContinueValue(i)).index, i);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(TimedResponseSelection(TimedResponseValue(i)).index, i);
    // The list has four entries, 0 to 3, so index 4 is the first one past its end and gives -1.
    EXPECT_EQ(AutoContinueValue(4), -1);
    EXPECT_EQ(GridCaptions(), QStringList({ "3x3", "4x4", "5x5" }));
}

} // namespace
