// A real sound through the Qt media player, to its end. On a machine without a sound
// device GStreamer's automatic sink falls back to a clocked silent sink, so the file still
// plays in real time and ends.
#include "game/presentation/MediaPlayerQt.h"
#include "tests/common/TestEnv.h"
#include "tests/game_presentation/WavFile.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs the event loop until the player's next end, or the time runs out.
bool waitForEnd(QtMediaPlayer& player, int milliseconds)
{
    QEventLoop loop;
    bool ended = false;
    const auto connection = QObject::connect(&player, &QtMediaPlayer::ended, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return ended;
}

class QtMediaPlayerTest : public FreshFoldersTest { };

TEST_F(QtMediaPlayerTest, GeneratedWavPlaysToItsEnd)
{
    const QString wav = programDir() + QStringLiteral("/tone.wav");
    ASSERT_TRUE(writeToneWav(wav, 300));
    QtMediaPlayer player;
    player.setVolume(-1250);
    QElapsedTimer clock;
    clock.start();
    player.setCurrentPosition(0.0);
    player.setFileName(wav);
    EXPECT_EQ(player.fileName(), wav);
    ASSERT_TRUE(waitForEnd(player, 10000)) << "the sound never reached its end";
    EXPECT_GE(clock.elapsed(), 250) << "it played in real time";
    EXPECT_EQ(player.state(), MediaPlayer::State::Ended);
    EXPECT_NEAR(player.duration(), 0.3, 0.05);

    // Assigning the file again plays it again from its start.
    player.setFileName(wav);
    EXPECT_NE(player.state(), MediaPlayer::State::Ended);
    ASSERT_TRUE(waitForEnd(player, 10000));
    EXPECT_EQ(player.state(), MediaPlayer::State::Ended);
}

TEST_F(QtMediaPlayerTest, MissingFileShowsNothingAndDoesNotPlay)
{
    QtMediaPlayer player;
    player.setFileName(programDir() + QStringLiteral("/none.wav"));
    EXPECT_FALSE(waitForEnd(player, 300));
    EXPECT_NE(player.state(), MediaPlayer::State::Playing);
    player.setFileName(QString());
    EXPECT_EQ(player.state(), MediaPlayer::State::Stopped);
}

TEST(QtMediaPlayerVolume, HundredthsOfADecibelToGain)
{
    EXPECT_FLOAT_EQ(QtMediaPlayer::linearGain(0), 1.0f);
    EXPECT_NEAR(QtMediaPlayer::linearGain(-2000), 0.1f, 1e-6);
    EXPECT_NEAR(QtMediaPlayer::linearGain(-1250), 0.2371f, 1e-4);
    EXPECT_NEAR(QtMediaPlayer::linearGain(-5000), 0.00316f, 1e-5);
    EXPECT_FLOAT_EQ(QtMediaPlayer::linearGain(-10000), 0.0f);
    EXPECT_FLOAT_EQ(QtMediaPlayer::linearGain(500), 1.0f);
}
} // namespace
