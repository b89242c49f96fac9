#pragma once
// One media player of the game, the way the show's windows use it: assigning a file
// name starts that file from its start; position and duration are in seconds; the
// volume is in hundredths of a decibel (0 loudest, -10000 silent), the scale the
// settings and the volume sliders are written in.
//
// Owned by the window that shows the players (five on the main window); the playback
// routines reach them through a MediaPlayerSet. A player never shows a message: a
// missing or unreadable file just leaves it stopped (state() Stopped, or Ended).
#include <QString>

class MediaPlayer {
public:
    enum class State { Stopped, Playing, Paused, Ended };

    virtual ~MediaPlayer() = default;

    // Starts the file at once, replacing whatever this player was playing.
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    // 0 while the length is not known yet.
    virtual double duration() const = 0;
    virtual void setVolume(int hundredthsOfDecibel) = 0;
    virtual int volume() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
};
