/*
 * Routes each play, stop, pause or rewind call to one player of the set the main window has
 * registered. The public routines name their player by a pointer to a member of MediaPlayerSet,
 * and player() looks it up at the moment of the call. It gives null when no set is registered or
 * that slot is empty, and the call then does nothing.
 */
#include "game/presentation/Playback.h"

#include "game/presentation/MediaPlayer.h"

namespace {
// Only the address is kept, so the set must stay alive until usePlayers() is given another one or
// nullptr.
const MediaPlayerSet* g_players = nullptr;

MediaPlayer* player(MediaPlayer* MediaPlayerSet::*which)
{
    return g_players ? g_players->*which : nullptr;
}

// Always the same two steps: back to the start, then the file, which starts it.
void playFrom(MediaPlayer* MediaPlayerSet::*which, const QString& path)
{
    if (MediaPlayer* p = player(which)) {
        p->setCurrentPosition(0.0);
        p->setFileName(path);
    }
}
} // namespace

namespace Playback {
void usePlayers(const MediaPlayerSet* players)
{
    g_players = players;
}

const MediaPlayerSet* players()
{
    return g_players;
}

std::int16_t VolumeFromPercent(int percent)
{
    // An outside value is replaced, not clamped: 120 gives -1250 like 75, not 0. Results stay
    // within -5000..0, which fits the 16-bit return type.
    if (percent < 0 || percent > 100)
        percent = 75;
    return static_cast<std::int16_t>(percent * 50 - 5000);
}
} // namespace Playback

void PlayKeyPressSound(const QString& path)
{
    playFrom(&MediaPlayerSet::KeyPressPlayer, path);
}

void PlayEventSound(const QString& path)
{
    playFrom(&MediaPlayerSet::EventPlayer, path);
}

void PlaySoundClip(const QString& path)
{
    playFrom(&MediaPlayerSet::SoundClipPlayer, path);
}

void PlayCorrectIncorrectSound(const QString& path)
{
    playFrom(&MediaPlayerSet::CorrectIncorrectPlayer, path);
}

void StopKeyPressSound()
{
    if (MediaPlayer* p = player(&MediaPlayerSet::KeyPressPlayer))
        p->stop();
}

void StopEventSound()
{
    if (MediaPlayer* p = player(&MediaPlayerSet::EventPlayer))
        p->stop();
}

void StopSoundClip()
{
    if (MediaPlayer* p = player(&MediaPlayerSet::SoundClipPlayer))
        p->stop();
}

void StopBackgroundMusic()
{
    if (MediaPlayer* p = player(&MediaPlayerSet::BackgroundPlayer))
        p->stop();
}

void PauseBackgroundMusic()
{
    if (MediaPlayer* p = player(&MediaPlayerSet::BackgroundPlayer))
        p->pause();
}

void RewindBackgroundMusic()
{
    if (MediaPlayer* p = player(&MediaPlayerSet::BackgroundPlayer))
        p->setCurrentPosition(0.0);
}
