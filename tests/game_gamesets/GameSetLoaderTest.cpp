// Loading a set for play: the table, the path globals, and the player displays and
// header timer the load resets through its outputs.
#include <gtest/gtest.h>

#include "game/gamesets/GameSetList.h"
#include "game/gamesets/GameSetLoader.h"
#include "game/gamesets/GameSetMedia.h"
#include "game/shell/ModuleState.h"
#include "tests/common/NamedPipe.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

namespace {

// A fake sign and LCD sink: records what the load sends to the player displays.
class RecordingOutputs final : public GameSetLoadOutputs {
public:
    // Names are asked for by an index from zero while signs and scores count from one, so index 0
    // gives "Name1" for sign 1.
    QString lblPlayer1(int index) const override { return QStringLiteral("Name%1").arg(index + 1); }
    // Each player gets a different score, 100, 200 or 300, so a score sent to the wrong sign
    // shows.
    QString lblPScore(int player) const override { return QString::number(player * 100); }
    void QuickDisplay(int sign, const QString& p_tText, const QString& p_tColor, const QString& p_tFont,
        const QString& p_tMode, const QString& p_tSpecial, const QString& p_tPosition) override
    {
        // The texts are all passed in one arg() call, which fills the places in a single pass, so
        // a percent sign inside a text is not taken for a place. An empty argument shows as two
        // bars side by side.
        calls << QStringLiteral("Marquee%1 %2|%3|%4|%5|%6|%7")
                     .arg(QString::number(sign), p_tText, p_tColor, p_tFont, p_tMode, p_tSpecial, p_tPosition);
    }
    void ResetPlayerScreen(int screen, const QString& lblPlayerName) override
    {
        calls << QStringLiteral("frmScreen%1 %2").arg(screen).arg(lblPlayerName);
    }
    void tmrOptionalHeaders(bool enabled) override
    {
        calls << (enabled ? QStringLiteral("headers on") : QStringLiteral("headers off"));
    }
    void ClearCommBuffer() override { calls << QStringLiteral("ClearCommBuffer"); }

    // One list for every kind of call, so that tests can check the order between the displays, the
    // header timer and the serial buffer.
    QStringList calls;
};

} // namespace

class GameSetLoaderTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        // No signs and two players are the starting point; a test that wants signs, screens or a
        // third player sets that itself before the load.
        Module1.gintSerialComm = NoSystem;
        Module1.gintPlayers = 2;
    }
    ScriptedMessageBoxes m_boxes;
    RecordingOutputs m_outputs;
};

TEST_F(GameSetLoaderTest, LoadsASetAndResumesTheHeadersAndClearsTheSerialInput)
{
    const QString file = GameSetFixtures::path(QStringLiteral("set_101.txt"));
    // A mark left on the board, so that the 0 checked below can only come from the load clearing
    // it.
    Module1.gintBoard[2][2] = 1;
    EXPECT_TRUE(LoadGameSet(file, m_outputs));
    EXPECT_EQ(Module1.gintGameQuestionCount, 101);
    EXPECT_EQ(Module1.gudtGameQuestions[100].questionText(), QStringLiteral("Question 101"));
    EXPECT_EQ(Module1.gintBoard[2][2], 0);
    EXPECT_EQ(Module1.gstrGameSetFile, file);
    // The folder is kept with its closing slash, so a file name can be added to it directly.
    EXPECT_EQ(Module1.gstrGameSetFolder, QStringLiteral(QUADRIVO_TEST_DATA_DIR "/"));
    // The timer is stopped first and started again once the set is in, and the serial input is
    // cleared last. With neither signs nor screens, no display call appears.
    EXPECT_EQ(m_outputs.calls, (QStringList { "headers off", "headers on", "ClearCommBuffer" }));
    EXPECT_TRUE(m_boxes.log().isEmpty());
}

TEST_F(GameSetLoaderTest, LedSignsShowNameAndScoreForThePlayersInPlay)
{
    Module1.gintSerialComm = DotMatrixDisplays;
    const QString file = GameSetFixtures::path(QStringLiteral("crlf.txt"));
    ASSERT_TRUE(LoadGameSet(file, m_outputs));
    // Sign 1 shows the name for index 0 and the score for player 1, which is 100, with two blanks
    // between them. Only as many signs are written as there are players.
    EXPECT_EQ(m_outputs.calls.mid(0, 2),
        (QStringList { "Marquee1 Name1  100|Red|S7|Hold||Fill", "Marquee2 Name2  200|Red|S7|Hold||Fill" }));
    EXPECT_EQ(m_outputs.calls.at(2), QStringLiteral("headers off"));

    // Emptied so that the second load's calls start at position 0 again.
    m_outputs.calls.clear();
    Module1.gintPlayers = 3;
    Module1.gblnLCDDisplays = true; // the signs win over the screens
    ASSERT_TRUE(LoadGameSet(file, m_outputs));
    EXPECT_EQ(m_outputs.calls.mid(0, 4),
        (QStringList { "Marquee1 Name1  100|Red|S7|Hold||Fill", "Marquee2 Name2  200|Red|S7|Hold||Fill",
            "Marquee3 Name3  300|Red|S7|Hold||Fill", "headers off" }));
}

TEST_F(GameSetLoaderTest, PlayerScreensAllShowTheirPlaceholderWhateverThePlayers)
{
    Module1.gblnLCDDisplays = true;
    for (std::int16_t players : { 2, 3 }) {
        SCOPED_TRACE(players);
        m_outputs.calls.clear();
        Module1.gintPlayers = players;
        ASSERT_TRUE(LoadGameSet(GameSetFixtures::path(QStringLiteral("crlf.txt")), m_outputs));
        // Unlike the signs, the three screens are all reset even with two players, and they show a
        // fixed placeholder instead of the player's name.
        EXPECT_EQ(m_outputs.calls.mid(0, 4),
            (QStringList { "frmScreen1 PLAYER 1", "frmScreen2 PLAYER 2", "frmScreen3 PLAYER 3", "headers off" }));
    }
}

TEST_F(GameSetLoaderTest, BlankNameLoadsNothingWithoutAMessage)
{
    Module1.gblnLCDDisplays = true;
    // The remains of an earlier set, to tell what a blank name clears from what it leaves.
    Module1.gintGameQuestionCount = 20;
    Module1.gstrGameSetFile = QStringLiteral("/sets/old.txt");
    Module1.gstrGameSetFolder = QStringLiteral("/sets/");
    EXPECT_FALSE(LoadGameSet(QStringLiteral("   "), m_outputs));
    // The count is dropped although nothing was loaded, while the file and folder keep their old
    // values.
    EXPECT_EQ(Module1.gintGameQuestionCount, 0);
    EXPECT_EQ(Module1.gstrGameSetFile, QStringLiteral("/sets/old.txt"));
    EXPECT_EQ(Module1.gstrGameSetFolder, QStringLiteral("/sets/"));
    // The load gives up before it touches the screens or stops the timer, so neither call appears,
    // although screens are switched on. The closing steps still run.
    EXPECT_EQ(m_outputs.calls, (QStringList { "headers on", "ClearCommBuffer" }));
}

TEST_F(GameSetLoaderTest, AFileThatCannotBeOpenedIsReportedAndLeavesNoSet)
{
    // A set is loaded first, so that the checks below show what a failed load takes away from it.
    ASSERT_TRUE(LoadGameSet(GameSetFixtures::path(QStringLiteral("crlf.txt")), m_outputs));
    const QString folderBefore = Module1.gstrGameSetFolder;
    m_outputs.calls.clear();

    const QString missing = TestEnv::root() + QStringLiteral("/Missing Set.txt");
    m_boxes.expect(QStringLiteral("Procedure: LoadGameSet\r\nFilename: ") + missing);
    EXPECT_FALSE(LoadGameSet(missing, m_outputs));
    ASSERT_EQ(m_boxes.log().size(), 1);
    EXPECT_TRUE(
        m_boxes.log()[0].text.startsWith(QStringLiteral("An untrapped error has occurred. Please make a \r\nnote of "
                                                        "the following information: \r\nError Number: 53\r\n")));
    EXPECT_EQ(Module1.gintGameQuestionCount, 0);
    // The file name is cleared but the folder stays that of the last good set. Code that runs
    // after a failed load must not expect the two to match.
    EXPECT_EQ(Module1.gstrGameSetFile, QString());
    EXPECT_EQ(Module1.gstrGameSetFolder, folderBefore);
    EXPECT_EQ(Module1.gudtGameQuestions[0].questionText(), QString());
    // The timer is started again, so a failure does not leave the headers stopped. Unlike after a
    // blank name, the serial input is not cleared.
    EXPECT_EQ(m_outputs.calls, (QStringList { "headers off", "headers on" }));
}

// A question line of thousands of characters is no reason to refuse the set: it loads with
// the question cut to its field.
TEST_F(GameSetLoaderTest, ASetWithAQuestionLineFarPastItsFieldLoads)
{
    const QString file = TestEnv::root() + QStringLiteral("/Long Question.txt");
    const QByteArray question(6000, 'q');
    // The long line stands in the second question, so its answer "A2" also shows that the lines
    // after the cut are still in step.
    ASSERT_TRUE(GameSetFixtures::writeBytes(file, "Q1\r\nA1\r\nP\r\n" + question + "\r\nA2\r\nP\r\n"));
    EXPECT_TRUE(LoadGameSet(file, m_outputs));
    EXPECT_TRUE(m_boxes.log().isEmpty());
    EXPECT_EQ(Module1.gintGameQuestionCount, 2);
    EXPECT_EQ(Module1.gstrGameSetFile, file);
    EXPECT_EQ(Module1.gudtGameQuestions[1].questionText(), QString(256, QLatin1Char('q')));
    EXPECT_EQ(Module1.gudtGameQuestions[1].answerText(), QStringLiteral("A2"));
}

// A pipe typed or picked as the set's name is refused at once, with the box of a file
// that cannot be opened.
TEST_F(GameSetLoaderTest, APipeNamedAsASetIsRefusedAtOnce)
{
    const QString path = TestEnv::root() + QStringLiteral("/Pipe Set.txt");
    NamedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    m_boxes.expect(QStringLiteral("Error Number: 75\r\n"));
    // Starts as true, so the false below must come from a LoadGameSet call that returned.
    bool loaded = true;
    EXPECT_TRUE(pipe.guard([&] { loaded = LoadGameSet(path, m_outputs); })) << "blocked on the pipe";
    EXPECT_FALSE(loaded);
    EXPECT_EQ(m_boxes.log().size(), 1);
    EXPECT_EQ(Module1.gstrGameSetFile, QString());
    EXPECT_EQ(Module1.gintGameQuestionCount, 0);
}

TEST_F(GameSetLoaderTest, A101QuestionSetWithRelativeMediaResolvesEveryPath)
{
    const QString sets = programDir() + QStringLiteral("/Trivia Sets");
    // On disk every name is in small letters; the set spells some pictures otherwise.
    for (int i = 1; i <= 101; ++i) {
        // Padded to three digits to match the names on disk: 7 becomes "007".
        const QString number = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        // The kinds repeat in threes: a remainder of 1 is a text question and needs no file, 2 is
        // a sound and 0 a picture. Question 101 leaves 2, so the last one is a sound.
        if (i % 3 == 0) {
            ASSERT_TRUE(
                GameSetFixtures::touch(sets + QStringLiteral("/Pictures/pic") + number + QStringLiteral(".jpg")));
        } else if (i % 3 == 2) {
            ASSERT_TRUE(GameSetFixtures::touch(sets + QStringLiteral("/Sounds/snd") + number + QStringLiteral(".wav")));
        }
    }
    const QString file = sets + QStringLiteral("/Media Set.txt");
    // The set is written next to its Pictures and Sounds folders, where its relative paths are
    // meant to lead.
    ASSERT_TRUE(GameSetFixtures::writeBytes(file, GameSetFixtures::bytes(QStringLiteral("media_101.txt"))));

    ASSERT_TRUE(LoadGameSet(file, m_outputs));
    EXPECT_EQ(Module1.gintGameQuestionCount, 101);
    // Runs after the load because it rewrites the question texts in the table that the load has
    // filled. With each media file on disk it returns 0.
    EXPECT_EQ(ResolveGameSetMedia(Module1.gudtGameQuestions, Module1.gintGameQuestionCount), 0);
    for (int i = 1; i <= 101; ++i) {
        const QString text = Module1.gudtGameQuestions[i - 1].questionText();
        QString expected = QStringLiteral("Text question %1").arg(i);
        if (i % 3 == 0)
            expected = sets + QStringLiteral("/Pictures/pic%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        else if (i % 3 == 2)
            expected = sets + QStringLiteral("/Sounds/snd%1.wav").arg(i, 3, 10, QLatin1Char('0'));
        // The expected paths use the small letters of the disk, so a picture spelled otherwise in
        // the set must come back with its real name. Text questions must come through unchanged.
        EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(Module1.gudtGameQuestions[100].QuestionType, QStringLiteral("S"));
}
