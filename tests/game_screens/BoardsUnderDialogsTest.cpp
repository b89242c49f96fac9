// Both boards under every window that covers them: they take no input, yet the audience
// and the operator see the board exactly as before (question, names, scores), and a
// control the game itself has put out of use still looks so.
#include "tests/game_engine/ShowFixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QMenuBar>
#include <functional>

#include "game/dialogs/frmOptions.h"
#include "game/engine/GameFlowWindows.h"
#include "game/gamesets/frmEditChoice.h"
#include "game/shell/Main.h"

namespace {

struct CoverCase {
    const char* name;
    const char* window; // the covering window the operator's step opens
    std::function<void(frmMain&)> open;
    std::function<void(frmMain&)> prepare = [](frmMain&) {}; // the show's steps before
    bool changesOptions = false; // the step itself changes the option controls
};

class BoardsUnderADialog : public ShowTest, public ::testing::WithParamInterface<CoverCase> {
public:
    using ShowTest::click;
    using ShowTest::runClaimAnimations;

protected:
    void SetUp() override
    {
        ShowTest::SetUp();
        RegisterGameForms();
    }

    // A Trivia Mode B game of three named players with scores, its first question up.
    frmMain& showInPlay()
    {
        frmMain& main = startTriviaGame(4, 3, 3);
        const char* names[] = { "ANNA", "BORIS", "CLARA" };
        const int scores[] = { 150, 50, 100 };
        for (int p = 1; p <= 3; ++p) {
            main.lblPlayer1[p - 1]->setCaption(QString::fromLatin1(names[p - 1]));
            ProjectorForm().lblPlayer[p - 1]->setCaption(QString::fromLatin1(names[p - 1]));
            Show::SetPlayerScore(p, scores[p - 1]);
        }
        return main;
    }

    static void save(const QImage& image, const QString& name)
    {
        const QString folder = QStringLiteral(QUADRIVO_BUILD_DIR) + QStringLiteral("/grabs");
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
};

TEST_P(BoardsUnderADialog, KeepTheirLookWhileTheyTakeNoInput)
{
    const CoverCase& c = GetParam();
    frmMain& main = showInPlay();
    c.prepare(main);
    ASSERT_TRUE(ProjectorForm().picQuestion->isVisible()) << "a question is up";
    const QImage projectorBefore = ProjectorForm().grab().toImage();
    const QImage mainBefore = main.grab().toImage();

    c.open(main);
    QWidget* cover = LoadedWindow(QString::fromLatin1(c.window));
    ASSERT_TRUE(cover && cover->isVisible()) << c.window;
    ASSERT_FALSE(main.isEnabled());
    ASSERT_FALSE(ProjectorForm().isEnabled());

    const QImage projectorUnder = ProjectorForm().grab().toImage();
    const QImage mainUnder = main.grab().toImage();
    save(projectorUnder, QStringLiteral("frmFSMain-under-") + QString::fromLatin1(c.name));
    save(mainUnder, QStringLiteral("frmMain-under-") + QString::fromLatin1(c.name));
    EXPECT_TRUE(projectorUnder == projectorBefore) << "the projector board changed its look";
    // Below the menu bar: Qt greys the titles of the sub-menus (File, Help) with their
    // menus, which are windows of their own.
    // The game type chosen changes the options beside the board: the board's side only.
    QRect board = main.rect().adjusted(0, main.menuBar()->height(), 0, 0);
    if (c.changesOptions)
        board.setRight(main.lblQuestion->geometry().right());
    EXPECT_TRUE(mainUnder.copy(board) == mainBefore.copy(board)) << "the operator's board changed its look";
    boxes->allowUnexpected(); // the editor's question on the way out
}

const CoverCase CoverCases[] = {
    { "PlayerNames", "frmPlayerNames", [](frmMain& main) { main.lblPlayer1_DblClick(1); } },
    { "Options", "frmOptions",
        [](frmMain& main) {
            OptionsForm(); // made as the main window's load makes it
            main.mnuFileOptions_Click();
        } },
    { "GameInProgress", "frmGameInProgress", [](frmMain& main) { Vb::setOptionValue(main.optGameType[0], true); },
        [](frmMain& main) {
            // A square claimed and the next question up: a game in progress.
            BoardsUnderADialog::click(main.btnQuestionCorrect);
            main.img00_Click();
            BoardsUnderADialog::runClaimAnimations(main);
            BoardsUnderADialog::click(main.btnContinue);
        },
        true },
    { "EditorChoice", "frmEditChoice", [](frmMain& main) { main.btnStartGame_Click(); } },
    { "Editor", "frmEditor",
        [](frmMain& main) {
            main.btnStartGame_Click();
            BoardsUnderADialog::click(frmEditChoice::form()->btnCurrent);
        } },
};

INSTANTIATE_TEST_SUITE_P(Covers, BoardsUnderADialog, ::testing::ValuesIn(CoverCases),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

// A control the game disables on its own still looks disabled; it looks the same under a
// dialog and after it.
TEST_F(BoardsUnderADialog, AControlOutOfUseKeepsItsDisabledLook)
{
    frmMain& main = showInPlay();
    Controls::LabelControl* score = main.scoreLabel(2);
    const QImage inUse = score->grab().toImage();
    score->setEnabled(false);
    const QImage outOfUse = score->grab().toImage();
    EXPECT_FALSE(outOfUse == inUse) << "a label out of use looks so";
    const QImage skipInUse = main.btnSkipQuestion->grab().toImage();
    main.btnSkipQuestion->setEnabled(false);
    const QImage skipOutOfUse = main.btnSkipQuestion->grab().toImage();
    EXPECT_FALSE(skipOutOfUse == skipInUse) << "a button out of use looks so";

    main.lblPlayer1_DblClick(1);
    ASSERT_FALSE(main.isEnabled());
    EXPECT_TRUE(score->grab().toImage() == outOfUse);
    EXPECT_TRUE(main.btnSkipQuestion->grab().toImage() == skipOutOfUse);
}

} // namespace
