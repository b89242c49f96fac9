// The music playlist of the data folder and the once-a-second music timer.
#include "game/presentation/BackgroundMusic.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/MediaSetupRoutines.h"
#include "game/presentation/Playback.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
class BackgroundMusicTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        CreateDataFolders();
        QDir().mkpath(BackgroundMusicFolder());
        m_set.BackgroundPlayer = &m_player;
        Playback::usePlayers(&m_set);
    }
    void TearDown() override { Playback::usePlayers(nullptr); }

    QString put(const QString& name)
    {
        const QString path = BackgroundMusicFolder() + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }
    // Music in playlist mode over files of these names, before the first one plays.
    void playlist(const QStringList& names)
    {
        for (const QString& name : names)
            put(name);
        ASSERT_TRUE(LoadBackgroundMusicList());
        Module1.gintBackgroundMusic = 1;
        Module1.gblnMusicPlaying = true;
        Module1.gintMusicIndex = 0;
    }
    // The current file plays to its end.
    void endOfFile()
    {
        m_player.setDuration(30);
        m_player.finish();
    }

    QStringList m_log;
    RecordingMediaPlayer m_player { QStringLiteral("BackgroundPlayer"), &m_log };
    MediaPlayerSet m_set;
};

TEST_F(BackgroundMusicTest, PlaylistTakesWavAndMp3InAnyLetterCaseOnly)
{
    for (const char* name : { "b.MP3", "a.wav", "c.wma", "d.ogg", "e.Wav", "mp3" })
        put(QString::fromLatin1(name));
    QDir().mkpath(BackgroundMusicFolder() + QStringLiteral("folder.mp3"));
    EXPECT_TRUE(LoadBackgroundMusicList());
    ASSERT_EQ(Module1.gintMusicCount, 3);
    EXPECT_EQ(Module1.gstrMusicList[1], BackgroundMusicFolder() + QStringLiteral("a.wav"));
    EXPECT_EQ(Module1.gstrMusicList[2], BackgroundMusicFolder() + QStringLiteral("b.MP3"));
    EXPECT_EQ(Module1.gstrMusicList[3], BackgroundMusicFolder() + QStringLiteral("e.Wav"));
}

TEST_F(BackgroundMusicTest, EmptyOrMissingFolderGivesNoPlaylist)
{
    put(QStringLiteral("notes.txt"));
    EXPECT_FALSE(LoadBackgroundMusicList());
    EXPECT_EQ(Module1.gintMusicCount, 0);
    QDir(BackgroundMusicFolder()).removeRecursively();
    EXPECT_FALSE(LoadBackgroundMusicList());
}

TEST_F(BackgroundMusicTest, AHundredAndMoreFilesFillTheHundredEntries)
{
    for (int i = 0; i < 103; ++i)
        put(QStringLiteral("t%1.mp3").arg(i, 3, 10, QLatin1Char('0')));
    EXPECT_TRUE(LoadBackgroundMusicList());
    EXPECT_EQ(Module1.gintMusicCount, 100);
    EXPECT_TRUE(Module1.gstrMusicList[100].endsWith(QStringLiteral("t099.mp3")));
}

TEST_F(BackgroundMusicTest, PlaylistRunsInOrderAndWrapsAtEachEndOfFile)
{
    playlist({ "1.mp3", "2.mp3", "3.mp3" });
    QStringList played;
    for (int i = 0; i < 5; ++i) {
        endOfFile();
        BackgroundMusicTick();
        played << QFileInfo(m_player.fileName()).fileName();
        EXPECT_EQ(m_player.currentPosition(), 0.0);
    }
    EXPECT_EQ(played, (QStringList { "1.mp3", "2.mp3", "3.mp3", "1.mp3", "2.mp3" }));
}

TEST_F(BackgroundMusicTest, NothingMovesOnBeforeTheEnd)
{
    playlist({ "1.mp3", "2.mp3" });
    Module1.gintMusicIndex = 1;
    m_player.setFileName(Module1.gstrMusicList[1]);
    m_log.clear();

    BackgroundMusicTick(); // length not known yet: a file just assigned is not skipped
    m_player.setDuration(30);
    m_player.setCurrentPosition(12);
    m_player.pause(); // paused for a sound question
    m_log.clear();
    BackgroundMusicTick();
    EXPECT_TRUE(m_log.isEmpty()) << m_log.join(QLatin1Char('|')).toStdString();

    endOfFile();
    Module1.gblnMusicPlaying = false;
    BackgroundMusicTick();
    EXPECT_TRUE(m_log.isEmpty()) << "the timer acts only while music is in use";
}

// A correct answer rewinds the music. Coming within the second after a track ended, the
// rewind leaves the player stopped at its start, where it no longer reads as ended: the
// next tick must still move on, or the music is silent for the rest of the set.
TEST_F(BackgroundMusicTest, ATrackThatEndedJustBeforeARewindStillMovesOn)
{
    playlist({ "1.mp3", "2.mp3" });

    // Before the first game the timer runs with no file on the player: nothing starts.
    BackgroundMusicTick();
    EXPECT_TRUE(m_player.fileName().isEmpty());
    EXPECT_EQ(Module1.gintMusicIndex, 0);

    Module1.gintMusicIndex = 1;
    m_player.setFileName(Module1.gstrMusicList[1]);
    endOfFile();
    RewindBackgroundMusic();
    ASSERT_EQ(m_player.state(), MediaPlayer::State::Stopped);
    BackgroundMusicTick();
    EXPECT_EQ(QFileInfo(m_player.fileName()).fileName(), QStringLiteral("2.mp3"));
    EXPECT_EQ(m_player.state(), MediaPlayer::State::Playing);

    // A rewind while the track still plays only starts it again.
    m_player.setCurrentPosition(12);
    RewindBackgroundMusic();
    BackgroundMusicTick();
    EXPECT_EQ(QFileInfo(m_player.fileName()).fileName(), QStringLiteral("2.mp3"));
}

TEST_F(BackgroundMusicTest, SingleFileStartsAgainAndAVanishedOneIsOnlyRewound)
{
    const QString song = put(QStringLiteral("song.wav"));
    Module1.gintBackgroundMusic = 2;
    Module1.gblnMusicPlaying = true;
    Module1.gstrBgMusicFileName = song;
    m_player.setFileName(song);
    endOfFile();
    m_log.clear();
    BackgroundMusicTick();
    EXPECT_EQ(m_log,
        (QStringList {
            "BackgroundPlayer file " + song, "BackgroundPlayer position 0", "BackgroundPlayer position 0" }));

    QFile::remove(song);
    endOfFile();
    m_log.clear();
    BackgroundMusicTick();
    EXPECT_EQ(m_log, (QStringList { "BackgroundPlayer position 0" }));
}
} // namespace
