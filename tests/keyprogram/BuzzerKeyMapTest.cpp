// The key table and the reading of radio addresses, without a keyboard.
#include <gtest/gtest.h>

#include "keyprogram/BuzzerKeyMap.h"

using namespace Tappenly;

namespace {

struct AddressCase {
    const char* address;
    bool valid;
    char house;
    int unit;
};

const AddressCase AddressCases[] = {
    { "a1", true, 'a', 1 }, { "C2", true, 'c', 2 }, // the house compares in lower case
    { "a10", true, 'a', 1 }, // only the first digit after the house counts
    { "l0", true, 'l', 0 }, { "a", false, 0, 0 }, { "ax", false, 0, 0 }, { "", false, 0, 0 }, { "1a", false, 0, 0 },
    { "a 1", false, 0, 0 }, { "a\xd9\xa3", false, 0, 0 }, // a digit of another script is no unit
};

TEST(BuzzerKeyMap, readsHouseAndTheFirstDigitOfTheUnit)
{
    for (const AddressCase& c : AddressCases) {
        SCOPED_TRACE(c.address);
        const auto address = parseRadioAddress(QString::fromUtf8(c.address));
        ASSERT_EQ(address.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(address->house, QLatin1Char(c.house));
            EXPECT_EQ(address->unit, c.unit);
        }
    }
}

struct CommandCase {
    const char* address;
    const char* command;
    KeyRowKind kind;
    const char* keys; // null: no row
};

constexpr KeyRowKind Allowed = KeyRowKind::Allowed;
constexpr KeyRowKind Always = KeyRowKind::Always;

const CommandCase CommandCases[] = {
    { "A1", "ON", Allowed, "1" },
    { "a1", "Bright", Allowed, "5" },
    { "a1", " on", Allowed, nullptr }, // the command word is not trimmed
    { "a1", "on ", Allowed, nullptr },
    { "a2", "dim", Allowed, nullptr },
    { "a5", "on", Allowed, nullptr },
    { "b1", "bright", Allowed, "%" },
    { "b1", "dim", Allowed, nullptr },
    { "c2", "off", Allowed, "(" },
    { "m7", "off", Allowed, "13" }, // houses m..p: any unit, any word
    { "m1", "bright", Allowed, "13" },
    { "N0", "", Allowed, "14" },
    { "o9", "whatever", Allowed, "15" },
    { "p3", "on", Allowed, "16" },
    { "q1", "on", Allowed, nullptr },
    { "l1", "on", Allowed, nullptr }, // the judging keys are rows of their own kind
    { "l1", "on", Always, "y" },
    { "L2", "ON", Always, "n" },
    { "l1", "bright", Always, "p" },
    { "l2", "off", Always, nullptr },
    { "l3", "on", Always, nullptr },
    { "a1", "on", Always, nullptr },
};

TEST(BuzzerKeyMap, findsTheKeysOfTheMatchingRowOnly)
{
    for (const CommandCase& c : CommandCases) {
        SCOPED_TRACE(std::string(c.address) + " '" + c.command + "'");
        const auto address = parseRadioAddress(QString::fromLatin1(c.address));
        ASSERT_TRUE(address);
        const auto keys = keysForCommand(*address, QString::fromLatin1(c.command), c.kind);
        if (!c.keys)
            EXPECT_FALSE(keys) << keys->toStdString();
        else
            EXPECT_EQ(keys.value_or(QStringLiteral("<none>")), QString::fromLatin1(c.keys));
    }
}

} // namespace
