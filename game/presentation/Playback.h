#pragma once
// The five media players of the main window and the routines that play, stop, pause
// and rewind them. Each kind of sound has a player of its own, so a ring-in, a letter
// key, a sound question, the music and an answer animation can sound at once; starting
// or stopping one player never touches another.
//
// The main window owns the players and hands them over with Playback::usePlayers();
// until then (and after usePlayers(nullptr)) every routine does nothing. Paths reach the
// player unchanged: callers that need the file to exist check it first.
#include <QString>
#include <cstdint>

class MediaPlayer;

struct MediaPlayerSet {
    MediaPlayer* KeyPressPlayer = nullptr;
    MediaPlayer* EventPlayer = nullptr;
    MediaPlayer* SoundClipPlayer = nullptr;
    MediaPlayer* BackgroundPlayer = nullptr;
    MediaPlayer* CorrectIncorrectPlayer = nullptr;
};

namespace Playback {
void usePlayers(const MediaPlayerSet* players);
const MediaPlayerSet* players();

// A volume setting in percent as the players' scale: percent x 50 - 5000 (100 gives 0,
// 75 gives -1250, 0 gives -5000); a percentage outside 0..100 counts as 75.
std::int16_t VolumeFromPercent(int percent);
} // namespace Playback

void PlayKeyPressSound(const QString& path);
void PlayEventSound(const QString& path);
void PlaySoundClip(const QString& path);
void PlayCorrectIncorrectSound(const QString& path);
void StopKeyPressSound();
void StopEventSound();
void StopSoundClip();
void StopBackgroundMusic();
void PauseBackgroundMusic();
// Back to the start of the current music file; the file name is not touched.
void RewindBackgroundMusic();
