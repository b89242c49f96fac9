// The media check after a load and the repair dialog that walks the missing files.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "game/gamesets/GameSetLoader.h"
#include "game/gamesets/GameSetMedia.h"
#include "game/gamesets/frmDialog2.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "tests/common/ScriptedUi.h"
#include "tests/common/TestEnv.h"
#include "tests/game_gamesets/GameSetFixtures.h"

// Loads a set whose questions 3 and 8 name media files that do not exist, runs the media check and
// drives the repair dialog through its real buttons. Each test works on a fresh copy of the set,
// and loadAndCheck() fills the global question table, then returns the dialog the check has
// opened. File choosers and message boxes are scripted, so an answer must be queued before the
// press that needs it. The checks compare the table in memory, the number of the question on offer
// and the bytes of the set file, which change at different moments. The MediaCheck tests at the
// end call the path functions directly, without a dialog.
class MissingMediaTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        // The question table and the missing-media number are global, so what an earlier test left
        // there has to go before a set is loaded.
        ResetModuleState();
        FormRegistry::instance().reset();
        m_sets = programDir() + QStringLiteral("/Trivia Sets");
        m_file = m_sets + QStringLiteral("/Repair Set.txt");
        // missing3.jpg and missing8.bmp are left out on purpose: they are what the check must
        // find. The two found files are the replacements chosen later.
        for (const char* media :
            { "Pictures/here2.jpg", "Sounds/here5.wav", "New Pictures/found3.jpg", "New Pictures/found8.bmp" })
            ASSERT_TRUE(GameSetFixtures::touch(m_sets + QLatin1Char('/') + QString::fromLatin1(media)));
        // The set is a copy in the test's own folder, so Finished can rewrite it and the fixture
        // stays as the reference to compare with.
        ASSERT_TRUE(GameSetFixtures::writeBytes(m_file, GameSetFixtures::bytes(QStringLiteral("repair_set.txt"))));
    }
    void TearDown() override { FormRegistry::instance().reset(); }

    // What the operator's window does with a chosen set.
    frmDialog2* loadAndCheck()
    {
        GameSetLoadOutputs none;
        EXPECT_TRUE(LoadGameSet(m_file, none));
        CheckGameSetMedia(&m_main);
        // Null when the check opened no dialog, so callers assert on the result before using it.
        return qobject_cast<frmDialog2*>(FormRegistry::instance().loaded(QStringLiteral("frmDialog2")));
    }
    // Takes the question number counted from 1, while the table is indexed from 0.
    QString question(int number) const { return Module1.gudtGameQuestions[number - 1].questionText(); }

    QString m_sets;
    QString m_file;
    // Stands for the window that the check disables while the dialog is up and that must be
    // enabled again however the dialog ends.
    QWidget m_main;
    ScriptedDialogs m_dialogs;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(MissingMediaTest, RepairWalksQuestions3And8AndFinishedWritesTheSet)
{
    frmDialog2* dialog = loadAndCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Missing Media"));
    EXPECT_FALSE(m_main.isEnabled());
    // This is a question number, not a table index: 3 means gudtGameQuestions[2].
    EXPECT_EQ(Module1.gintMissingMediaIndex, 3);
    EXPECT_EQ(dialog->txtLocation->text(), m_sets + QStringLiteral("/Pictures/missing3.jpg"));
    EXPECT_TRUE(dialog->btnRepair->isEnabled());
    // Finished stays locked until the walk has passed the last missing file.
    EXPECT_FALSE(dialog->btnFinished->isEnabled());
    // Every relative path is resolved, before and after the first missing one.
    EXPECT_EQ(question(2), m_sets + QStringLiteral("/Pictures/here2.jpg"));
    EXPECT_EQ(question(5), m_sets + QStringLiteral("/Sounds/here5.wav"));

    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/New Pictures/found3.jpg") }));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    ASSERT_EQ(m_dialogs.fileRequests().size(), 1);
    const FileDialogRequest& first = m_dialogs.fileRequests()[0];
    // The chooser starts from the missing file: its folder is where it opens and its name is what
    // it proposes.
    EXPECT_EQ(first.initialFolder, m_sets + QStringLiteral("/Pictures/"));
    EXPECT_EQ(first.proposedName, QStringLiteral("missing3.jpg"));
    ASSERT_EQ(first.filters.size(), 1);
    EXPECT_EQ(first.filters[0].first, QStringLiteral("Picture Files(*bmp; *jpg)"));
    EXPECT_EQ(question(3), m_sets + QStringLiteral("/New Pictures/found3.jpg"));
    EXPECT_EQ(Module1.gintMissingMediaIndex, 8);
    EXPECT_EQ(dialog->txtLocation->text(), m_sets + QStringLiteral("/Pictures/missing8.bmp"));
    EXPECT_TRUE(dialog->btnRepair->isEnabled());
    EXPECT_FALSE(dialog->btnFinished->isEnabled());

    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/New Pictures/found8.bmp") }));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    EXPECT_EQ(question(8), m_sets + QStringLiteral("/New Pictures/found8.bmp"));
    // With no missing file left the number goes back to 1; that the walk is over shows in the two
    // buttons, not in the number.
    EXPECT_EQ(Module1.gintMissingMediaIndex, 1);
    EXPECT_FALSE(dialog->btnRepair->isEnabled());
    EXPECT_TRUE(dialog->btnFinished->isEnabled());

    ASSERT_TRUE(Vb::pressButton(dialog->btnFinished));
    EXPECT_EQ(readAll(m_file), GameSetFixtures::bytes(QStringLiteral("repair_expected.txt")));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(m_main.isEnabled());
    EXPECT_TRUE(m_boxes.log().isEmpty());

    // The next set with a missing file opens the dialog afresh.
    ASSERT_TRUE(QFile::remove(m_sets + QStringLiteral("/New Pictures/found8.bmp")));
    // The set now on disk names found8.bmp, which was just removed, while question 3 points to a
    // file that exists. The walk therefore starts at 8, and the buttons must be back in their
    // opening state.
    dialog = loadAndCheck();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Module1.gintMissingMediaIndex, 8);
    EXPECT_TRUE(dialog->btnRepair->isEnabled());
    EXPECT_FALSE(dialog->btnFinished->isEnabled());
}

TEST_F(MissingMediaTest, ACancelledChooserMovesOnAndCancelRewritesNothing)
{
    frmDialog2* dialog = loadAndCheck();
    ASSERT_NE(dialog, nullptr);
    m_dialogs.answerFile(ScriptedDialogs::cancelled());
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    EXPECT_EQ(Module1.gintMissingMediaIndex, 8);
    // Cancelling the chooser skips the question: it keeps its missing path and the walk goes on to
    // 8.
    EXPECT_EQ(question(3), m_sets + QStringLiteral("/Pictures/missing3.jpg"));

    // A name typed that does not exist changes nothing either.
    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/typo.bmp") }));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    EXPECT_EQ(question(8), m_sets + QStringLiteral("/Pictures/missing8.bmp"));
    // Finished depends on the walk being over, not on every file being found: here neither
    // question was repaired.
    EXPECT_TRUE(dialog->btnFinished->isEnabled());

    ASSERT_TRUE(Vb::pressButton(dialog->btnCancel));
    EXPECT_EQ(readAll(m_file), GameSetFixtures::bytes(QStringLiteral("repair_set.txt")));
    EXPECT_EQ(Module1.gintMissingMediaIndex, 1);
    EXPECT_TRUE(m_main.isEnabled());
    EXPECT_FALSE(dialog->isVisible());
}

// A path the question field cannot hold is refused as the editor refuses it, and the
// dialog stays on the question so the operator can choose again.
TEST_F(MissingMediaTest, APathLongerThanTheFieldIsRefusedAndTheQuestionOfferedAgain)
{
    frmDialog2* dialog = loadAndCheck();
    ASSERT_NE(dialog, nullptr);
    // The folder name alone is 250 characters. With its slash and the 11 of "/found3.jpg" that
    // makes 262, past the 256 limit whatever the length of the sets folder, while each single name
    // stays short enough for common file systems.
    const QString deep = m_sets + QLatin1Char('/') + QString(250, QLatin1Char('d'));
    const QString tooLong = deep + QStringLiteral("/found3.jpg");
    // The file has to exist, or the choice would be passed over as a mistyped name is and the
    // length would not be what refuses it.
    ASSERT_TRUE(GameSetFixtures::touch(tooLong));
    m_dialogs.answerFile(ScriptedDialogs::chosen({ tooLong }));
    m_boxes.expect(QStringLiteral("File path exceeds 256 characters in length"));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    EXPECT_EQ(question(3), m_sets + QStringLiteral("/Pictures/missing3.jpg"));
    EXPECT_EQ(Module1.gintMissingMediaIndex, 3);
    EXPECT_EQ(dialog->txtLocation->text(), m_sets + QStringLiteral("/Pictures/missing3.jpg"));
    EXPECT_TRUE(dialog->btnRepair->isEnabled());
    EXPECT_FALSE(dialog->btnFinished->isEnabled());
    // Leaves a picture of the dialog in the build folder; whether the save succeeds is not
    // checked.
    dialog->grab().save(QDir(QStringLiteral(QUADRIVO_BUILD_DIR)).filePath(QStringLiteral("missing-media.png")));

    // The same dialog takes a shorter path for the same question, so the refusal has not ended the
    // walk.
    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/New Pictures/found3.jpg") }));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    EXPECT_EQ(question(3), m_sets + QStringLiteral("/New Pictures/found3.jpg"));
    EXPECT_EQ(Module1.gintMissingMediaIndex, 8);
}

TEST_F(MissingMediaTest, ClosingFromTheTitleBarActsAsCancel)
{
    frmDialog2* dialog = loadAndCheck();
    ASSERT_NE(dialog, nullptr);
    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/New Pictures/found3.jpg") }));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    dialog->close();
    EXPECT_TRUE(m_main.isEnabled());
    EXPECT_EQ(Module1.gintMissingMediaIndex, 1);
    // A repair goes into the loaded questions at once and survives the close; only the writing of
    // the file is given up.
    EXPECT_EQ(question(3), m_sets + QStringLiteral("/New Pictures/found3.jpg"));
    EXPECT_EQ(readAll(m_file), GameSetFixtures::bytes(QStringLiteral("repair_set.txt")));
}

TEST_F(MissingMediaTest, AFailedWriteOfFinishedIsReportedAndLeavesTheSetUntouched)
{
    frmDialog2* dialog = loadAndCheck();
    ASSERT_NE(dialog, nullptr);
    // Both answers are queued up front and used in order, one for each press: the first for
    // question 3, the second for question 8.
    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/New Pictures/found3.jpg") }));
    m_dialogs.answerFile(ScriptedDialogs::chosen({ m_sets + QStringLiteral("/New Pictures/found8.bmp") }));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));
    ASSERT_TRUE(Vb::pressButton(dialog->btnRepair));

    m_boxes.expect(QStringLiteral("Location: frmDialog2\r\nProcedure: SaveFile\r\nFilename: ") + m_file);
    {
        // The inner block confines the limit to the one press that writes, so it is gone before
        // the results are checked.
        GameSetFixtures::FileSizeLimit limit;
        ASSERT_TRUE(Vb::pressButton(dialog->btnFinished));
    }
    // Nothing pending means the expected error box was really shown.
    EXPECT_EQ(m_boxes.pending(), 0);
    EXPECT_EQ(readAll(m_file), GameSetFixtures::bytes(QStringLiteral("repair_set.txt")));
    // The dialog closes and the main window comes back even though nothing was written.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(m_main.isEnabled());
}

TEST_F(MissingMediaTest, NothingMissingShowsNothing)
{
    GameSetLoadOutputs none;
    ASSERT_TRUE(LoadGameSet(GameSetFixtures::path(QStringLiteral("set_101.txt")), none));
    CheckGameSetMedia(&m_main);
    // The form must not even be loaded, which is stricter than being hidden.
    EXPECT_FALSE(FormRegistry::instance().isLoaded(QStringLiteral("frmDialog2")));
    EXPECT_TRUE(m_main.isEnabled());
}

TEST(MediaCheck, LooksAtEveryLoadedQuestionAndEveryMediaSuffix)
{
    TestEnv::pointAtFreshFolders();
    QuestionTable table;
    for (int i = 0; i < 101; ++i) {
        table[i].setQuestion(QStringLiteral("Text %1").arg(i + 1));
        table[i].QuestionType = QStringLiteral("T");
    }
    // The last of the 101 questions, so a check that stopped at 100 would miss it.
    table[100].setQuestion(QStringLiteral(".\\Sounds\\gone.wav"));
    table[100].QuestionType = QStringLiteral("S");
    EXPECT_EQ(ResolveGameSetMedia(table, 101), 101);

    // The game shows a text ending in ".bmp" as a picture, whatever its type says.
    table[40].setQuestion(QStringLiteral("C:\\Show\\Old.BMP"));
    // Question 41 now comes before 101. Its type is still "T" and its suffix is in capitals, so
    // the text alone decides, whatever its case.
    EXPECT_EQ(ResolveGameSetMedia(table, 101), 41);
    EXPECT_EQ(table[40].questionText(), QStringLiteral("C:\\Show\\Old.BMP"));
    // The search begins after the number given: from 41 it finds 101, and from 101 there is
    // nothing left, which is answered with 0.
    EXPECT_EQ(NextMissingMedia(table, 101, 41), 101);
    EXPECT_EQ(NextMissingMedia(table, 101, 101), 0);
}

TEST(MediaCheck, PathsUnderTheSetsFolderAreStoredRelative)
{
    TestEnv::pointAtFreshFolders();
    const QString sets = qEnvironmentVariable("QUADRIVO_PROGRAM_DIR") + QStringLiteral("/Trivia Sets");
    // The sets folder becomes ".\" and the remaining slashes turn into backslashes.
    EXPECT_EQ(StoredMediaPath(sets + QStringLiteral("/Pics/a b.jpg")), QStringLiteral(".\\Pics\\a b.jpg"));
    EXPECT_EQ(StoredMediaPath(QStringLiteral("/elsewhere/a.jpg")), QStringLiteral("/elsewhere/a.jpg"));
    // "Trivia Setsx" begins with the same text but is another folder, so the match has to end at a
    // separator.
    EXPECT_EQ(StoredMediaPath(sets + QStringLiteral("x/a.jpg")), sets + QStringLiteral("x/a.jpg"));
}

TEST(MediaCheck, TheRepairWriterKeepsAll101Questions)
{
    TestEnv::pointAtFreshFolders();
    QuestionTable table;
    for (int i = 0; i < 101; ++i) {
        table[i].setQuestion(QStringLiteral("Question %1").arg(i + 1));
        table[i].QuestionType = QStringLiteral("T");
    }
    const QStringList lines = RepairedSetLines(table);
    ASSERT_EQ(lines.size(), 303);
    // Three lines for each question put the text of question 101 at index 100 * 3.
    EXPECT_EQ(lines[300], QStringLiteral("Question 101"));

    table[50].setQuestion(QString());
    // The writer stops at the first empty question: with question 51 blank, 50 * 3 lines remain
    // and questions 52 to 101 are not written.
    EXPECT_EQ(RepairedSetLines(table).size(), 150);
}
