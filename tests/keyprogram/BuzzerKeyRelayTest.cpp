// Radio commands to key strokes with a keyboard in memory and the real key store.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "keyprogram/BuzzerKeyRelay.h"
#include "keyprogram/RecordingKeyInjector.h"
#include "platform/core/KeyStore.h"
#include "tests/common/TestEnv.h"

using namespace Tappenly;

namespace {

constexpr KeyStore::Root User = KeyStore::Root::CurrentUser;

// Joins the relay to a keyboard that only records, while the values go through the real key store
// in fresh folders. Tests play the game's part by writing "sendkeypress" and read back what the
// relay left in "position".
class BuzzerKeyRelayTest : public FreshFoldersTest {
protected:
    // Writing the value is not enough: the relay works from the answer of its last poll. The
    // ASSERT only leaves this helper, not the calling test, though the test is still marked as
    // failed.
    void allowBuzzers()
    {
        KeyStore::writeNumber(User, PavoranKey, QStringLiteral("sendkeypress"), 1);
        relay.PollSendKeyPress();
        ASSERT_TRUE(relay.sendKeyPress());
    }
    // "n:13" for a number, "t:!" for a text, "" when missing.
    static std::string position()
    {
        const auto value = KeyStore::read(User, PavoranKey, QStringLiteral("position"));
        // Both other results carry a prefix, so an empty string can only mean that nothing is
        // stored.
        if (!value)
            return {};
        return (value->type == KeyStore::Value::Type::Number ? "n:" : "t:") + value->toText().toStdString();
    }

    // Must stay declared before the relay, which receives it on construction; members are built in
    // the order of their declaration.
    RecordingKeyInjector keyboard;
    // Pauses are recorded as events instead of being slept through, which keeps the tests fast and
    // makes the pauses checkable.
    BuzzerKeyRelay relay { keyboard, [this](bool doEvents) { keyboard.pause(doEvents); } };
};

// Typed and stored keys are the same; only the stored type differs. Keys made of digits are kept
// as a number, "13" as n:13, and others as text, "!" as t:!.
struct RowCase {
    const char* address;
    const char* command;
    const char* typed;
    const char* position;
};

// Every row of the table, as the game sees it while it waits for a buzzer.
const RowCase Rows[] = {
    { "a1", "on", "1", "n:1" },
    { "a1", "off", "2", "n:2" },
    { "a2", "on", "3", "n:3" },
    { "a2", "off", "4", "n:4" },
    { "a1", "bright", "5", "n:5" },
    { "a1", "dim", "6", "n:6" },
    { "a3", "on", "7", "n:7" },
    { "a3", "off", "8", "n:8" },
    { "a4", "on", "9", "n:9" },
    { "a4", "off", "0", "n:0" },
    { "b1", "on", "!", "t:!" },
    { "b1", "off", "@", "t:@" },
    { "b2", "on", "#", "t:#" },
    { "b2", "off", "$", "t:$" },
    { "b1", "bright", "%", "t:%" },
    { "c1", "on", "^", "t:^" },
    { "c1", "off", "&", "t:&" },
    { "c2", "on", "*", "t:*" },
    { "c2", "off", "(", "t:(" },
    { "c1", "bright", ")", "t:)" },
    { "m4", "dim", "13", "n:13" },
    { "n1", "on", "14", "n:14" },
    { "o2", "off", "15", "n:15" },
    { "p9", "bright", "16", "n:16" },
    { "l1", "on", "y", "t:y" },
    { "l2", "on", "n", "t:n" },
    { "l1", "bright", "p", "t:p" },
};

TEST_F(BuzzerKeyRelayTest, typesEveryRowAndKeepsItsKeysInPosition)
{
    allowBuzzers();
    for (const RowCase& row : Rows) {
        SCOPED_TRACE(std::string(row.address) + " " + row.command);
        // The recorded text grows from command to command, so without this each row would see the
        // keys of the rows before it.
        keyboard.clear();
        relay.CommandReceived({ QString::fromLatin1(row.address), QString::fromLatin1(row.command) });
        EXPECT_EQ(keyboard.typedText().toStdString(), row.typed);
        EXPECT_EQ(position(), row.position);
    }
}

TEST_F(BuzzerKeyRelayTest, whileTheGameDoesNotWaitOnlyTheJudgingKeysAreTyped)
{
    // The poll after it is what makes the 0 count.
    KeyStore::writeNumber(User, PavoranKey, QStringLiteral("sendkeypress"), 0);
    relay.PollSendKeyPress();
    for (const RowCase& row : Rows) {
        SCOPED_TRACE(std::string(row.address) + " " + row.command);
        keyboard.clear();
        relay.CommandReceived({ QString::fromLatin1(row.address), QString::fromLatin1(row.command) });
        // House l holds the judging keys, which are typed whether or not the game waits for a
        // buzzer.
        const bool judging = row.address[0] == 'l';
        EXPECT_EQ(keyboard.typedText().toStdString(), judging ? row.typed : "");
    }
    EXPECT_EQ(position(), "t:p"); // the last judging key; buzzer keys stored nothing
}

TEST_F(BuzzerKeyRelayTest, aCommandBeforeTheFirstPollTypesNoBuzzerKey)
{
    // Stored but not yet polled, so the relay still refuses buzzer keys: a1 types nothing, while
    // l1 gives its "y".
    KeyStore::writeNumber(User, PavoranKey, QStringLiteral("sendkeypress"), 1);
    relay.CommandReceived({ QStringLiteral("a1"), QStringLiteral("on") });
    relay.CommandReceived({ QStringLiteral("l1"), QStringLiteral("on") });
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("y"));
    relay.PollSendKeyPress();
    relay.CommandReceived({ QStringLiteral("a1"), QStringLiteral("on") });
    // The "y" is from before, as the keyboard was not cleared, and there is a single "1": the
    // command refused earlier is dropped, not made up for later.
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("y1"));
}

TEST_F(BuzzerKeyRelayTest, onlyTheValueOneAllowsBuzzerKeys)
{
    struct Stored {
        const char* label;
        std::optional<std::int32_t> number;
        const char* text; // used when there is no number; null: no value at all
        bool allowed;
    };
    // The whole value has to read as 1, stored as number or text. It is neither trimmed nor
    // converted, so " 1" and "01" are refused, and so is 11, which merely begins with 1.
    const Stored cases[] = {
        { "number 1", 1, nullptr, true },
        { "text 1", std::nullopt, "1", true },
        { "number 0", 0, nullptr, false },
        { "number 11", 11, nullptr, false },
        { "number -1", -1, nullptr, false },
        { "text 01", std::nullopt, "01", false },
        { "text True", std::nullopt, "True", false },
        { "text ' 1'", std::nullopt, " 1", false },
        { "text '1 '", std::nullopt, "1 ", false },
        { "missing", std::nullopt, nullptr, false },
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a poll that allowed typing, so a refusal shows.
        allowBuzzers();
        // Removes the 1 that allowBuzzers wrote; otherwise the case "missing" would find it and be
        // allowed.
        KeyStore::deleteValue(User, PavoranKey, QStringLiteral("sendkeypress"));
        if (c.number)
            KeyStore::writeNumber(User, PavoranKey, QStringLiteral("sendkeypress"), *c.number);
        else if (c.text)
            KeyStore::writeText(User, PavoranKey, QStringLiteral("sendkeypress"), QString::fromLatin1(c.text));
        relay.PollSendKeyPress();
        EXPECT_EQ(relay.sendKeyPress(), c.allowed);
    }
}

TEST_F(BuzzerKeyRelayTest, aMissingKeyDisallowsAndThePollRecovers)
{
    // Nothing has been written yet in the fresh folders, so this poll meets a missing key. It
    // counts as a refusal, and later polls keep working.
    relay.PollSendKeyPress();
    EXPECT_FALSE(relay.sendKeyPress());
    // The game writes the key as "Software\Pavoran7" with another spelling.
    KeyStore::writeNumber(User, QStringLiteral("SOFTWARE\\pavoran7"), QStringLiteral("SendKeyPress"), 1);
    relay.PollSendKeyPress();
    EXPECT_TRUE(relay.sendKeyPress());
}

TEST_F(BuzzerKeyRelayTest, capsLockGoesOffBeforeAnyCommandIsLookedAt)
{
    allowBuzzers();
    // Two addresses that cannot be read, one that has no row, and one that types a key. Caps Lock
    // has to go off for all four.
    const char* const addresses[] = { "a", "ax", "q1", "l1" };
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        keyboard.clear();
        keyboard.setLockStatus({ true, true, true });
        relay.CommandReceived({ QString::fromLatin1(address), QStringLiteral("on") });
        // Guards the two reads below, which would be out of range on a shorter list.
        ASSERT_GE(keyboard.events().size(), 2);
        EXPECT_EQ(keyboard.events().at(0), QStringLiteral("CapsLock down"));
        EXPECT_EQ(keyboard.events().at(1), QStringLiteral("CapsLock up"));
        EXPECT_FALSE(keyboard.lockStatus().capsLock);
        EXPECT_TRUE(keyboard.lockStatus().numLock); // the other locks are left alone
    }
    // So the judging key arrived in lower case.
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("y"));
}

TEST_F(BuzzerKeyRelayTest, capsLockThatIsOffIsNotTouched)
{
    // An address that types nothing itself, so any recorded event could only come from handling
    // the lock.
    relay.CommandReceived({ QStringLiteral("ax"), QStringLiteral("on") });
    EXPECT_TRUE(keyboard.events().isEmpty());
}

TEST_F(BuzzerKeyRelayTest, malformedAddressesTypeAndStoreNothingEvenForHouseL)
{
    allowBuzzers();
    // The first four lack a digit straight after the house. "x1" has the right form but belongs to
    // no row.
    const char* const addresses[] = { "l", "lx", "", "l 1", "x1" };
    for (const char* address : addresses) {
        relay.CommandReceived({ QString::fromLatin1(address), QStringLiteral("on") });
        // House l has a row for "bright" too, so both words are tried.
        relay.CommandReceived({ QString::fromLatin1(address), QStringLiteral("bright") });
    }
    EXPECT_TRUE(keyboard.events().isEmpty());
    EXPECT_EQ(position(), "");
}

TEST_F(BuzzerKeyRelayTest, eachKeyIsFollowedByAPauseThatLetsTheLoopRun)
{
    allowBuzzers();
    relay.CommandReceived({ QStringLiteral("m1"), QStringLiteral("on") });
    // "13" is two strokes, not one. A pause follows each of them, the last included, so the
    // receiving program gets a chance to run between keys.
    const QStringList expected = { "1 down", "1 up", "pause+events", "3 down", "3 up", "pause+events" };
    EXPECT_EQ(keyboard.events(), expected);
}

TEST_F(BuzzerKeyRelayTest, aCommandDuringTheFirstOnesPauseIsTypedBetweenItsKeys)
{
    allowBuzzers();
    // The inner command pauses as well and would call the hook again; without this flag it would
    // go on calling itself without end.
    bool once = true;
    keyboard.setPauseHook([&] {
        if (!once)
            return;
        once = false;
        relay.CommandReceived({ QStringLiteral("l2"), QStringLiteral("on") });
    });
    relay.CommandReceived({ QStringLiteral("n1"), QStringLiteral("on") });
    // The pause after "1" lets l2 in, which types its "n" completely before the outer command goes
    // on with "4".
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("1n4"));
    EXPECT_EQ(position(), "n:14"); // the outer command finished last
}

TEST_F(BuzzerKeyRelayTest, aPositionThatCannotBeWrittenDoesNotStopTheKeys)
{
    allowBuzzers();
    // A folder where the store's file should be: every write fails.
    const QString file = storeDir() + QStringLiteral("/CurrentUser.keys");
    // The file exists because allowBuzzers wrote to it, and a folder cannot be made while it is
    // there. For the same reason allowBuzzers has to come first: afterwards nothing can be stored.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    relay.CommandReceived({ QStringLiteral("l1"), QStringLiteral("on") });
    // A second command shows that the failed write leaves the relay able to go on, not just to
    // finish the keys at hand.
    relay.CommandReceived({ QStringLiteral("l2"), QStringLiteral("on") });
    EXPECT_EQ(keyboard.typedText(), QStringLiteral("yn"));
}

} // namespace
