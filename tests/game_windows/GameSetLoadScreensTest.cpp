// What loading a game set does to the players' LCD screens, through the operator's Load
// button and the real screens: each leaves its standby picture for "PLAYER n" and an
// empty score, also the third screen of a two-player game.
#include "tests/game_windows/MainWindowFixture.h"

#include <QFile>
#include <QPushButton>

#include "game/hardware/HardwareRoutines.h"
#include "game/hardware/frmPlayerScreen.h"
#include "game/shell/InterfaceType.h"

using Controls::isVisibleFlag;

namespace {

class GameSetLoadScreens : public MainWindowTest {
protected:
    QString writeGameSet()
    {
        const QString path = programDir() + QStringLiteral("/Trivia Sets/Show.txt");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 10; ++i)
            file.write(QStringLiteral("Question %1\r\nAnswer %1\r\nT#Arial#36#True#False#255#\r\n").arg(i).toLatin1());
        return path;
    }

    // The screens as the last show left them: standby up, a name and a score beneath it.
    static void showScreensInStandby()
    {
        for (int p = 1; p <= 3; ++p) {
            frmPlayerScreen& screen = PlayerScreen(p);
            screen.show();
            screen.picStandby->show();
            SetPlayerScreenName(p, QStringLiteral("ANN"));
            SetPlayerScreenScore(p, QStringLiteral("150"));
        }
    }

    void loadSet(frmMain& main)
    {
        dialogs->answerFile(ScriptedDialogs::chosen({ writeGameSet() }));
        main.btnSelectGame->click();
        ASSERT_EQ(Module1.gintGameQuestionCount, 10);
    }
};

TEST_F(GameSetLoadScreens, InUseEachScreenShowsPlayerNAndAnEmptyScore)
{
    frmMain& main = loadMainWindow();
    Module1.gintSerialComm = LCDDisplays;
    Module1.gblnLCDDisplays = true;
    Module1.gintPlayers = 2;
    showScreensInStandby();
    loadSet(main);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const frmPlayerScreen& screen = PlayerScreen(p);
        EXPECT_FALSE(isVisibleFlag(screen.picStandby));
        EXPECT_EQ(screen.lblPlayerName[0]->Caption(), QStringLiteral("PLAYER %1").arg(p));
        EXPECT_EQ(screen.lblScore[0]->Caption(), QString());
        EXPECT_TRUE(screen.lblPlayerName[0]->isVisible()) << "nothing covers the name any more";
    }
}

TEST_F(GameSetLoadScreens, NotInUseOrWithSignsTheScreensAreLeftAlone)
{
    frmMain& main = loadMainWindow();
    for (const int type : { int(LCDDisplays), int(DotMatrixDisplays) }) {
        SCOPED_TRACE(type);
        Module1.gintSerialComm = static_cast<std::int16_t>(type);
        Module1.gblnLCDDisplays = type == DotMatrixDisplays; // the signs win over the screens
        showScreensInStandby();
        loadSet(main);
        for (int p = 1; p <= 3; ++p) {
            EXPECT_TRUE(isVisibleFlag(PlayerScreen(p).picStandby));
            EXPECT_EQ(PlayerScreen(p).lblScore[0]->Caption(), QStringLiteral("150"));
        }
    }
}

} // namespace
