// The playback routines on five recording players.
#include "game/presentation/Playback.h"
#include "game/presentation/MediaPlayerRecording.h"
#include "game/presentation/PlaybackSoundEffect.h"
#include "game/shell/ModuleState.h"
#include "tests/common/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Runs the playback routines against five recording players that write into one shared log, so a
// test can check which player was used and also the order of the calls. SetUp hands the set of
// players to Playback, and TearDown takes it back, because Playback keeps using the set by pointer
// and the players end with the test. The letter key tests go one step further: an entry of the
// current sound set is looked up and sent by its file kind to the key press player or to the
// showcue handler.
class PlaybackTest : public FreshFoldersTest {
protected:
    void SetUp() override
    {
        FreshFoldersTest::SetUp();
        ResetModuleState();
        m_set.KeyPressPlayer = &m_keyPress;
        m_set.EventPlayer = &m_event;
        m_set.SoundClipPlayer = &m_clip;
        m_set.BackgroundPlayer = &m_background;
        m_set.CorrectIncorrectPlayer = &m_correctIncorrect;
        Playback::usePlayers(&m_set);
    }
    void TearDown() override
    {
        Playback::usePlayers(nullptr);
        Playback::setShowcueHandler(nullptr);
    }

    // Makes a one-byte file, since a letter key entry is played only if its file exists. The
    // content is not looked at.
    QString makeFile(const QString& name)
    {
        const QString path = programDir() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return path;
    }

    // Declared before the players, which keep its address.
    QStringList m_log;
    RecordingMediaPlayer m_keyPress { QStringLiteral("KeyPressPlayer"), &m_log };
    RecordingMediaPlayer m_event { QStringLiteral("EventPlayer"), &m_log };
    RecordingMediaPlayer m_clip { QStringLiteral("SoundClipPlayer"), &m_log };
    RecordingMediaPlayer m_background { QStringLiteral("BackgroundPlayer"), &m_log };
    RecordingMediaPlayer m_correctIncorrect { QStringLiteral("CorrectIncorrectPlayer"), &m_log };
    MediaPlayerSet m_set;
};

TEST_F(PlaybackTest, EachRoutineActsOnItsOwnPlayerOnly)
{
    PlayKeyPressSound(QStringLiteral("k.wav"));
    PlayEventSound(QStringLiteral("e.wav"));
    PlaySoundClip(QStringLiteral("c.mp3"));
    PlayCorrectIncorrectSound(QStringLiteral("Correct4swf.mp3"));
    StopKeyPressSound();
    StopEventSound();
    StopSoundClip();
    StopBackgroundMusic();
    PauseBackgroundMusic();
    RewindBackgroundMusic();
    // Each sound sets position 0 before the file, because assigning the file is what starts it.
    // Rewind sets the position only, so it starts no file.
    EXPECT_EQ(m_log,
        (QStringList { "KeyPressPlayer position 0", "KeyPressPlayer file k.wav", "EventPlayer position 0",
            "EventPlayer file e.wav", "SoundClipPlayer position 0", "SoundClipPlayer file c.mp3",
            "CorrectIncorrectPlayer position 0", "CorrectIncorrectPlayer file Correct4swf.mp3", "KeyPressPlayer stop",
            "EventPlayer stop", "SoundClipPlayer stop", "BackgroundPlayer stop", "BackgroundPlayer pause",
            "BackgroundPlayer position 0" }));
}

TEST_F(PlaybackTest, ASecondSoundReplacesTheFirstOnTheSamePlayerOnly)
{
    PlayKeyPressSound(QStringLiteral("letter.wav"));
    PlayEventSound(QStringLiteral("one.wav"));
    PlayEventSound(QStringLiteral("two.wav"));
    EXPECT_EQ(m_event.fileName(), QStringLiteral("two.wav"));
    EXPECT_EQ(m_keyPress.state(), MediaPlayer::State::Playing) << "a ring-in does not cut a letter sound off";
    EXPECT_EQ(m_keyPress.fileName(), QStringLiteral("letter.wav"));
}

TEST_F(PlaybackTest, PathsReachThePlayerUnchanged)
{
    // The blanks, the drive and the backslashes have to arrive as they are: no trimming and no
    // change of separators here.
    PlayEventSound(QStringLiteral("  C:\\Show\\Buzz.wav "));
    EXPECT_EQ(m_event.fileName(), QStringLiteral("  C:\\Show\\Buzz.wav "));
}

TEST_F(PlaybackTest, WithoutPlayersNothingHappens)
{
    // Without a set the routines return quietly, so sounds may be asked for before any players
    // exist.
    Playback::usePlayers(nullptr);
    PlayEventSound(QStringLiteral("e.wav"));
    StopBackgroundMusic();
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(PlaybackTest, VolumeScale)
{
    EXPECT_EQ(Playback::VolumeFromPercent(100), 0);
    // Each percent below 100 takes off 50: 75 gives -25 * 50 = -1250, and 0 gives -5000.
    EXPECT_EQ(Playback::VolumeFromPercent(75), -1250);
    EXPECT_EQ(Playback::VolumeFromPercent(0), -5000);
    EXPECT_EQ(Playback::VolumeFromPercent(1), -4950);
    // Values outside 0 to 100 are not clamped but give the volume of 75 percent.
    EXPECT_EQ(Playback::VolumeFromPercent(101), -1250);
    EXPECT_EQ(Playback::VolumeFromPercent(-1), -1250);
}

TEST_F(PlaybackTest, LetterKeyEntries)
{
    Module1.gintSoundSet = 2;
    // The upper-case extension shows that case does not matter.
    const QString wav = makeFile(QStringLiteral("Applause.WAV"));
    const QString movie = makeFile(QStringLiteral("clip.MPEG"));
    const QString picture = makeFile(QStringLiteral("cat.bmp"));
    const QString jpeg = makeFile(QStringLiteral("cat.jpeg"));
    Module1.gstrSoundEffects[2][9] = wav;
    Module1.gstrSoundEffects[2][10] = movie;
    Module1.gstrSoundEffects[2][11] = picture;
    Module1.gstrSoundEffects[2][12] = jpeg;
    // This file is never made, so entry 13 must stay silent.
    Module1.gstrSoundEffects[2][13] = programDir() + QStringLiteral("/deleted.wav");
    Module1.gstrSoundEffects[1][14] = wav; // set 1 only; set 2 is current
    Module1.gstrSoundEffects[2][15] = QStringLiteral("   ");

    // Static, so that the handler can reach it without a capture. It outlives the test, hence the
    // clear() before use.
    static QStringList showcue;
    showcue.clear();
    Playback::setShowcueHandler([](MediaEntryKind kind, const QString& path) {
        showcue << (kind == MediaEntryKind::Video ? QStringLiteral("video ") : QStringLiteral("picture ")) + path;
    });
    // Of these only 9, 10 and 11 have an effect. 12 has an extension that is not known, 13 no
    // file, 14 nothing in set 2, 15 only blanks, and 40 and -1 lie outside the entries.
    for (int entry : { 9, 10, 11, 12, 13, 14, 15, 40, -1 })
        PlaySoundEffect(entry);
    EXPECT_EQ(m_log, (QStringList { "KeyPressPlayer position 0", "KeyPressPlayer file " + wav }));
    EXPECT_EQ(showcue, (QStringList { "video " + movie, "picture " + picture }));

    m_log.clear();
    Module1.gintSoundSet = 4;
    PlaySoundEffect(9);
    EXPECT_TRUE(m_log.isEmpty()) << "only sets 1 to 3 play";
}

TEST_F(PlaybackTest, MediaKinds)
{
    // Only the extension of the last path part counts: ".wav" in a folder name is ignored, while a
    // name that is nothing but ".wav" is audio. The match is exact, so "jpg" is a picture but
    // "jpeg" is not.
    const struct {
        const char* path;
        MediaEntryKind kind;
    } cases[] = { { "C:\\a\\b.WAV", MediaEntryKind::Audio }, { "x.wma", MediaEntryKind::Audio },
        { "x.mp3", MediaEntryKind::Audio }, { "x.avi", MediaEntryKind::Video }, { "x.Mov", MediaEntryKind::Video },
        { "x.mpeg", MediaEntryKind::Video }, { "x.jpg", MediaEntryKind::Picture }, { "x.jpeg", MediaEntryKind::None },
        { "x.mp4", MediaEntryKind::None }, { "x.gif", MediaEntryKind::None },
        { "C:\\my.wav\\file", MediaEntryKind::None }, { ".wav", MediaEntryKind::Audio } };
    for (const auto& c : cases)
        EXPECT_EQ(MediaEntryKindOf(QString::fromLatin1(c.path)), c.kind) << c.path;
}
} // namespace
