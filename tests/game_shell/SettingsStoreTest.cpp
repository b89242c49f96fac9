/*
 * Checks how texts in the settings store become fields of the global Module1 and how those fields
 * are written back. The fixture gives a test fresh folders and a reset Module1, since that state
 * is shared by the whole process. The load tests plant raw text with store(), call loadKey or
 * loadAll and look at the fields; the save tests set fields, save, and read the text with
 * storedText. Score lists go through readListIndex and saveListIndex, which hand the number over
 * directly instead of going through Module1.
 */
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "game/shell/ModuleState.h"
#include "game/shell/SettingsStore.h"
#include "platform/core/KeyStore.h"
#include "tests/common/TestEnv.h"

namespace {

// Writes beneath SettingsStore, under the same title and section, so a test can plant text that
// the save routines would not produce. A failed ASSERT_TRUE leaves only this helper: the calling
// test is marked as failed but runs on.
void store(const QString& key, const QString& text)
{
    ASSERT_TRUE(KeyStore::saveSetting(SettingsStore::AppTitle, SettingsStore::Section, key, text));
}

class SettingsStoreTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // Module1 outlives each test, so without this reset a value loaded by one test would show
        // up in the next.
        ResetModuleState();
    }
};

} // namespace

TEST_F(SettingsStoreTest, TheTableHoldsEveryKeyOnce)
{
    int readAtLoad = 0;
    QStringList seen;
    for (const SettingsStore::Key& k : SettingsStore::keys()) {
        // Names are compared in lower case because the store ignores letter case: two entries
        // differing only in case would share one stored value.
        EXPECT_FALSE(seen.contains(k.name.toLower())) << k.name.toStdString();
        seen.append(k.name.toLower());
        if (k.readAtLoad)
            ++readAtLoad;
    }
    EXPECT_EQ(readAtLoad, 73);
    // The exit writes the routing keys and then these: 73 in all.
    EXPECT_EQ(SettingsStore::exitOrder().size() + 20, 73);
    // exitOrder() holds bare names, so a misspelt one would compile; findKey returning null is
    // what shows it up. The count above works out as 53 names here plus 20 routing keys.
    for (const QString& name : SettingsStore::exitOrder())
        EXPECT_NE(SettingsStore::findKey(name), nullptr) << name.toStdString();
}

TEST_F(SettingsStoreTest, AnEmptyStoreLoadsTheDefaults)
{
    SettingsStore::loadAll();
    const ModuleState& m = Module1;
    EXPECT_EQ(m.gintGameType, 5);
    EXPECT_EQ(m.gintGridSize, 5);
    EXPECT_EQ(m.gintPlayers, 3);
    EXPECT_EQ(m.gintAutoContinue, 3);
    EXPECT_EQ(m.gintTimedResponse, 0);
    // Routing is counted from 1, and by default each entry routes to its own number.
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(m.gintRouting[r], r);
    EXPECT_EQ(m.gintEventPlayerVolume, 75);
    EXPECT_EQ(m.gintCorrectIncorrectVolume, 75);
    EXPECT_EQ(m.gintLCDResolutions, 1);
    EXPECT_EQ(m.gstrKeyCorrect, QStringLiteral("Y"));
    EXPECT_EQ(m.gstrKeyIncorrect, QStringLiteral("N"));
    EXPECT_EQ(m.gintBackgroundMusic, 0);
    EXPECT_TRUE(m.gblnKeyControl);
    EXPECT_TRUE(m.gblnShowBaseHeader);
    EXPECT_TRUE(m.gblnRememberCommPort);
    EXPECT_EQ(m.gintQPXPictureTimer, 5);
    EXPECT_EQ(m.gintSoundSet, 1);
    EXPECT_EQ(m.gintLedSpeed, 5);
    EXPECT_FALSE(m.gblnGameEnds);
    // The array counts from 0 while the key names count from 1: Screen2FontSize lands in
    // gudtScreenText[1].
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.gudtScreenText[i].FontName, QStringLiteral("Comic Sans MS"));
        EXPECT_EQ(m.gudtScreenText[i].FontSize, 100);
        EXPECT_TRUE(m.gudtScreenText[i].FontBold);
        EXPECT_FALSE(m.gudtScreenText[i].FontItalic);
        EXPECT_EQ(m.gudtScreenText[i].BackColor, 0.0);
        // 16777215 is 0xFFFFFF, white, on the black background of 0. Colours are held as
        // floating-point numbers.
        EXPECT_EQ(m.gudtScreenText[i].ForeColor, 16777215.0);
    }
    EXPECT_EQ(m.gintSerialComm, 0) << "the load does not read the interface type";
    // A key that is missing gives index 5, the same answer as an index outside the list.
    EXPECT_EQ(SettingsStore::readListIndex(QStringLiteral("Scoring")), 5);
    EXPECT_EQ(SettingsStore::readListIndex(QStringLiteral("Bonus")), 5);
}

TEST_F(SettingsStoreTest, StoredValuesAreCheckedAsTheTableSays)
{
    // The getter turns every field into a double, so that integers, flags and colours fit one
    // table. The values used are small whole numbers, which a double holds exactly, so comparing
    // with EXPECT_EQ is sound.
    struct Case {
        const char* key;
        const char* stored;
        std::function<double(const ModuleState&)> value;
        double expected;
    };
    // The inner lambda must copy r: it is called long after the outer one has returned, when a
    // reference to r would dangle.
    auto routing = [](int r) { return [r](const ModuleState& m) { return double(m.gintRouting[r]); }; };
    // What replaces a bad value differs by key. Routing falls back to its own number, so "21" in
    // Routing7 gives 7. GameType falls back to 1, although an empty store gives 5. Halves round to
    // the even neighbour: "2.5" gives 2 and "3.5" gives 4. A text that is no flag, "maybe", gives
    // false for KeyControl but true for ShowBaseHeader. SoundSet takes 7 as it stands.
    const Case cases[] = {
        { "Routing7", "0", routing(7), 7 },
        { "Routing7", "21", routing(7), 7 },
        { "Routing19", "25", routing(19), 19 },
        { "Routing20", "-3", routing(20), 20 },
        { "Routing4", "12", routing(4), 12 },
        { "Routing5", "five", routing(5), 5 },
        { "Routing6", "", routing(6), 6 },
        { "GridControl", "6", [](const ModuleState& m) { return double(m.gintGridSize); }, 5 },
        { "GridControl", "4", [](const ModuleState& m) { return double(m.gintGridSize); }, 4 },
        { "GridControl", "4.0", [](const ModuleState& m) { return double(m.gintGridSize); }, 4 },
        { "Players", "1", [](const ModuleState& m) { return double(m.gintPlayers); }, 3 },
        { "Players", "2", [](const ModuleState& m) { return double(m.gintPlayers); }, 2 },
        { "GameType", "9", [](const ModuleState& m) { return double(m.gintGameType); }, 1 },
        { "GameType", "2.5", [](const ModuleState& m) { return double(m.gintGameType); }, 2 },
        { "GameType", "3.5", [](const ModuleState& m) { return double(m.gintGameType); }, 4 },
        // Not a number: the value stays as it was (0 at the start) and the check applies.
        { "GameType", "abc", [](const ModuleState& m) { return double(m.gintGameType); }, 1 },
        { "GameType", "40000", [](const ModuleState& m) { return double(m.gintGameType); }, 1 },
        { "AutoContinue", "6", [](const ModuleState& m) { return double(m.gintAutoContinue); }, 6 },
        { "AutoContinue", "7", [](const ModuleState& m) { return double(m.gintAutoContinue); }, 3 },
        { "TimedResponse", "7", [](const ModuleState& m) { return double(m.gintTimedResponse); }, 7 },
        { "TimedResponse", "4", [](const ModuleState& m) { return double(m.gintTimedResponse); }, 0 },
        { "PenaltyPoints", "20", [](const ModuleState& m) { return double(m.gintPenaltyPoints); }, 20 },
        { "PenaltyPoints", "15", [](const ModuleState& m) { return double(m.gintPenaltyPoints); }, 0 },
        { "QPXPictureTimer", "4", [](const ModuleState& m) { return double(m.gintQPXPictureTimer); }, 5 },
        { "QPXPictureTimer", "21", [](const ModuleState& m) { return double(m.gintQPXPictureTimer); }, 5 },
        { "QPXPictureTimer", "20", [](const ModuleState& m) { return double(m.gintQPXPictureTimer); }, 20 },
        { "QPXPictureTimer", "soon", [](const ModuleState& m) { return double(m.gintQPXPictureTimer); }, 5 },
        { "Screen2FontSize", "0", [](const ModuleState& m) { return double(m.gudtScreenText[1].FontSize); }, 100 },
        { "Screen2FontSize", "36", [](const ModuleState& m) { return double(m.gudtScreenText[1].FontSize); }, 36 },
        { "LCDResolutions", "4", [](const ModuleState& m) { return double(m.gintLCDResolutions); }, 1 },
        { "LCDResolutions", "3", [](const ModuleState& m) { return double(m.gintLCDResolutions); }, 3 },
        { "SoundSet", "2", [](const ModuleState& m) { return double(m.gintSoundSet); }, 2 },
        { "SoundSet", "7", [](const ModuleState& m) { return double(m.gintSoundSet); }, 7 },
        { "BackgroundMusic", "3", [](const ModuleState& m) { return double(m.gintBackgroundMusic); }, 0 },
        { "EventPlayerVolume", "101", [](const ModuleState& m) { return double(m.gintEventPlayerVolume); }, 75 },
        { "EventPlayerVolume", "loud", [](const ModuleState& m) { return double(m.gintEventPlayerVolume); }, 75 },
        { "SoundClipPlayerVolume", "0", [](const ModuleState& m) { return double(m.gintSoundClipPlayerVolume); }, 0 },
        { "LedEffects", "9", [](const ModuleState& m) { return double(m.gintLedEffects); }, 9 },
        { "Screen1BG", "5242880", [](const ModuleState& m) { return m.gudtScreenText[0].BackColor; }, 5242880 },
        // A comma is not a decimal point here, whatever the machine's locale.
        { "Screen1FG", "12,5", [](const ModuleState& m) { return m.gudtScreenText[0].ForeColor; }, 0 },
        { "Animation", "true", [](const ModuleState& m) { return double(m.gblnAnimation); }, 1 },
        { "Animation", "TRUE", [](const ModuleState& m) { return double(m.gblnAnimation); }, 1 },
        { "Animation", "1", [](const ModuleState& m) { return double(m.gblnAnimation); }, 1 },
        { "Animation", "-1", [](const ModuleState& m) { return double(m.gblnAnimation); }, 1 },
        { "Animation", "0", [](const ModuleState& m) { return double(m.gblnAnimation); }, 0 },
        { "KeyControl", "False", [](const ModuleState& m) { return double(m.gblnKeyControl); }, 0 },
        { "KeyControl", "maybe", [](const ModuleState& m) { return double(m.gblnKeyControl); }, 0 },
        { "ShowBaseHeader", "maybe", [](const ModuleState& m) { return double(m.gblnShowBaseHeader); }, 1 },
    };
    for (const Case& c : cases) {
        // Reset in every round, because an unreadable text leaves the field as it was: "abc" for
        // GameType must meet the starting 0, not the number left by the case before.
        ResetModuleState();
        // The store itself is not emptied between rounds. Each case overwrites its own key before
        // loading it, so older texts do not decide the result.
        store(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
        SettingsStore::loadKey(QString::fromLatin1(c.key));
        EXPECT_EQ(c.value(Module1), c.expected) << c.key << " holding \"" << c.stored << "\"";
    }
}

TEST_F(SettingsStoreTest, TextKeysFallBackWhenBlank)
{
    // Two spaces count as blank just like the empty text stored for Screen3Font below; both give
    // way to the default.
    store(QStringLiteral("KeyCorrect"), QStringLiteral("  "));
    store(QStringLiteral("KeyIncorrect"), QStringLiteral("X"));
    store(QStringLiteral("Screen3Font"), QString());
    // A space inside a text is kept, so file names come through unchanged.
    store(QStringLiteral("BgMusicFileName"), QStringLiteral("/music/a b.mp3"));
    SettingsStore::loadAll();
    EXPECT_EQ(Module1.gstrKeyCorrect, QStringLiteral("Y"));
    EXPECT_EQ(Module1.gstrKeyIncorrect, QStringLiteral("X"));
    EXPECT_EQ(Module1.gudtScreenText[2].FontName, QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(Module1.gstrBgMusicFileName, QStringLiteral("/music/a b.mp3"));
}

TEST_F(SettingsStoreTest, AFailingKeyDoesNotStopTheLoad)
{
    // Two unreadable numbers are stored beside two good ones. The bad ones end at their fallbacks,
    // Routing1 at 1 and GameType at 1, and the good ones must still arrive.
    store(QStringLiteral("Routing1"), QStringLiteral("x"));
    store(QStringLiteral("GameType"), QStringLiteral("??"));
    store(QStringLiteral("Players"), QStringLiteral("2"));
    store(QStringLiteral("LCDScreensTop"), QStringLiteral("1200"));
    SettingsStore::loadAll();
    EXPECT_EQ(Module1.gintRouting[1], 1);
    EXPECT_EQ(Module1.gintGameType, 1);
    EXPECT_EQ(Module1.gintPlayers, 2);
    EXPECT_EQ(Module1.gintLCDScreensTop, 1200);
}

TEST_F(SettingsStoreTest, ScoreListsTakeTheDefaultOutsideTheList)
{
    struct Case {
        const char* stored;
        int expected;
    };
    // Valid indexes run from 0 to 10 with both ends included. Anything else, "11", "-1", a word or
    // an empty text, gives 5, while "2.5" is rounded to 2 and accepted.
    const Case cases[]
        = { { "7", 7 }, { "0", 0 }, { "10", 10 }, { "11", 5 }, { "-1", 5 }, { "many", 5 }, { "", 5 }, { "2.5", 2 } };
    for (const Case& c : cases) {
        store(QStringLiteral("Scoring"), QString::fromLatin1(c.stored));
        EXPECT_EQ(SettingsStore::readListIndex(QStringLiteral("Scoring")), c.expected) << c.stored;
    }
    // The index is written during this call, so its text can be read back at once, without any
    // save at the exit.
    EXPECT_TRUE(SettingsStore::saveListIndex(QStringLiteral("Bonus"), 3));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("Bonus")), QStringLiteral("3"));
    EXPECT_EQ(SettingsStore::readListIndex(QStringLiteral("BONUS")), 3);
}

TEST_F(SettingsStoreTest, KeyNamesIgnoreLetterCase)
{
    Module1.gintBackgroundMusic = 2;
    ASSERT_TRUE(SettingsStore::saveAtExit());
    // Written as "BackGroundMusic", read back as "BackgroundMusic": one value.
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("BackgroundMusic")), QStringLiteral("2"));
    ResetModuleState();
    SettingsStore::loadKey(QStringLiteral("BackgroundMusic"));
    EXPECT_EQ(Module1.gintBackgroundMusic, 2);

    // Stored in capitals and loaded in small letters: neither side has to use the spelling of the
    // table.
    store(QStringLiteral("GAMETYPE"), QStringLiteral("3"));
    SettingsStore::loadKey(QStringLiteral("gametype"));
    EXPECT_EQ(Module1.gintGameType, 3);
    // The value 2 is already stored under another spelling. If case made a second entry, the load
    // below could still find the old 2 instead of 1.
    store(QStringLiteral("BACKGROUNDMUSIC"), QStringLiteral("1"));
    SettingsStore::loadKey(QStringLiteral("BackgroundMusic"));
    EXPECT_EQ(Module1.gintBackgroundMusic, 1);
}

TEST_F(SettingsStoreTest, TheExitWritesEveryKeyInItsTextFormAndTheLoadReadsThemBack)
{
    ModuleState& m = Module1;
    // Loading first fills the fields with defaults, so those not changed below have known values
    // to write, such as 16777215 for Screen1FG.
    SettingsStore::loadAll();
    // Reverses the routing: entry 1 gets 20 and entry 20 gets 1. No entry equals its own number,
    // so a routing that was not saved or not read back cannot pass as the default.
    for (int r = 1; r <= 20; ++r)
        m.gintRouting[r] = std::int16_t(21 - r);
    m.gintGameType = 2;
    m.gintGridSize = 4;
    m.gintPlayers = 2;
    m.gblnHideQuestion = true;
    m.gintTimedResponse = 10;
    m.gstrKeyCorrect = QStringLiteral("K");
    m.gintSerialComm = PelloryQLMB;
    m.gblnFullScreenGameBoard = true;
    m.gblnBrumwick150 = true;
    m.gudtScreenText[1].ForeColor = 65535;
    m.gudtScreenText[2].FontItalic = true;
    // Zero is not a valid choice here. The save puts it right to 1 both in the store and in the
    // live state, as the first two checks after it show.
    m.gintLCDResolutions = 0;
    m.gintEventPlayerVolume = 40;
    m.gblnShowBaseHeader = false;
    // Routing has its own save call; the remaining exit keys follow with saveAtExit.
    ASSERT_TRUE(SettingsStore::saveRouting());
    ASSERT_TRUE(SettingsStore::saveAtExit());

    EXPECT_EQ(m.gintLCDResolutions, 1);
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("LCDResolutions")), QStringLiteral("1"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("HideQuestion")), QStringLiteral("True"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("Animation")), QStringLiteral("False"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("Screen2FG")), QStringLiteral("65535"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("Screen1FG")), QStringLiteral("16777215"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("SerialComm")), QStringLiteral("9"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("Brumwick150")), QStringLiteral("True"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("Routing1")), QStringLiteral("20"));
    EXPECT_FALSE(SettingsStore::storedText(QStringLiteral("Scoring"))) << "written only when it changes";
    EXPECT_FALSE(SettingsStore::storedText(QStringLiteral("Bonus")));
    // The field was set to false above, yet nothing is stored: the exit leaves this key alone, and
    // only saveKey writes it.
    EXPECT_FALSE(SettingsStore::storedText(QStringLiteral("ShowBaseHeader")));
    // Goes through the whole table, so a key marked savedAtExit but left out of the writing is
    // caught even if no check above names it.
    for (const SettingsStore::Key& k : SettingsStore::keys()) {
        if (k.savedAtExit) {
            EXPECT_TRUE(SettingsStore::storedText(k.name)) << k.name.toStdString() << " was not written";
        }
    }

    // A copy is needed because m refers to Module1 itself: the reset on the next line would wipe
    // the expected values too.
    const ModuleState saved = m;
    ResetModuleState();
    SettingsStore::loadAll();
    // loadAll does not read the interface type, so it is loaded by name, as is the full-screen
    // flag.
    SettingsStore::loadKey(QStringLiteral("SerialComm"));
    SettingsStore::loadKey(QStringLiteral("FullScreenGameBoard"));
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(m.gintRouting[r], saved.gintRouting[r]);
    EXPECT_EQ(m.gintGameType, 2);
    EXPECT_EQ(m.gintGridSize, 4);
    EXPECT_EQ(m.gintPlayers, 2);
    EXPECT_TRUE(m.gblnHideQuestion);
    EXPECT_EQ(m.gintTimedResponse, 10);
    EXPECT_EQ(m.gstrKeyCorrect, QStringLiteral("K"));
    EXPECT_EQ(m.gintSerialComm, PelloryQLMB);
    EXPECT_TRUE(m.gblnFullScreenGameBoard);
    EXPECT_EQ(m.gudtScreenText[1].ForeColor, 65535.0);
    EXPECT_TRUE(m.gudtScreenText[2].FontItalic);
    EXPECT_EQ(m.gintEventPlayerVolume, 40);
    // "True" is in the store at this point, as checked above, but loading does not bring it into
    // the field.
    EXPECT_FALSE(m.gblnBrumwick150) << "the mode is read from the interface file only";
}

TEST_F(SettingsStoreTest, KeysWrittenAtOnce)
{
    // saveKey takes no value: it writes whatever the matching Module1 field holds, so the fields
    // are set first.
    Module1.gblnShowBaseHeader = false;
    Module1.gintSerialComm = NoSystem;
    EXPECT_TRUE(SettingsStore::saveKey(QStringLiteral("ShowBaseHeader")));
    EXPECT_TRUE(SettingsStore::saveKey(QStringLiteral("SerialComm")));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("ShowBaseHeader")), QStringLiteral("False"));
    EXPECT_EQ(SettingsStore::storedText(QStringLiteral("SerialComm")), QStringLiteral("99"));
    // A name that is not in the table is refused with false.
    EXPECT_FALSE(SettingsStore::saveKey(QStringLiteral("NoSuchKey")));

    ResetModuleState();
    SettingsStore::loadKey(QStringLiteral("SerialComm"));
    EXPECT_EQ(Module1.gintSerialComm, NoSystem);
}

TEST_F(SettingsStoreTest, TheWizardReadsNoSystemFromAnEmptyStore)
{
    // Loading this key by name turns a missing value into NoSystem, whereas loadAll leaves the
    // field at 0.
    SettingsStore::loadKey(QStringLiteral("SerialComm"));
    EXPECT_EQ(Module1.gintSerialComm, NoSystem);
}

// A plain TEST without the fixture, as no store or folder is touched; it therefore resets the
// state itself.
TEST(ModuleStateSounds, AMediaSetOutsideTheTablePlaysNothing)
{
    ResetModuleState();
    Module1.gstrSoundEffects[2][4] = QStringLiteral("/s/Correct.mp3");
    EXPECT_EQ(Module1.soundEffect(2, 4), QStringLiteral("/s/Correct.mp3"));
    // SoundSet loads a 7 unchanged, so the lookup has to check its own bounds. An index outside
    // the table, in either position, gives an empty text.
    EXPECT_TRUE(Module1.soundEffect(7, 4).isEmpty());
    EXPECT_TRUE(Module1.soundEffect(-1, 4).isEmpty());
    EXPECT_TRUE(Module1.soundEffect(1, 36).isEmpty());
}

// The keys written at once are not saved again at the exit: a write that fails is logged.
TEST_F(SettingsStoreTest, KeyWrittenAtOnceThatCannotBeSavedIsLogged)
{
    // A plain file is put where the store folder would be. No folder can be made under it, so
    // saves fail even for a user whom file permissions do not stop.
    const QString blocked = TestEnv::root() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("QUADRIVO_STORE_DIR", blocked.toLocal8Bit());
    // Static, because a Qt message handler is a plain function pointer: the lambda can capture
    // nothing and reaches only static data.
    static QStringList warnings;
    // The static list survives a repeated run of the test in one process, so it starts empty here.
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type == QtWarningMsg)
                  warnings << text;
          });
    EXPECT_FALSE(SettingsStore::saveListIndex(QStringLiteral("Scoring"), 7));
    EXPECT_FALSE(SettingsStore::saveListIndex(QStringLiteral("Bonus"), 2));
    EXPECT_FALSE(SettingsStore::saveKey(QStringLiteral("ShowBaseHeader")));
    EXPECT_FALSE(SettingsStore::saveKey(QStringLiteral("SerialComm")));
    // The handler goes back before the comparison. The checks above are EXPECTs, which do not
    // return; an ASSERT among them could leave the handler installed for later tests.
    qInstallMessageHandler(previous);
    // Compares the whole list: exactly one warning for each failed save, in the order of the
    // calls.
    EXPECT_EQ(warnings,
        QStringList({ "Settings: \"Scoring\" could not be saved", "Settings: \"Bonus\" could not be saved",
            "Settings: \"ShowBaseHeader\" could not be saved", "Settings: \"SerialComm\" could not be saved" }));
}
