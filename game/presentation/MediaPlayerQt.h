#pragma once
// The production MediaPlayers: QMediaPlayer with its own QAudioOutput. Without a sound
// device GStreamer's automatic sink falls back to a silent clocked sink, so a show still
// runs (and its sounds still reach their end) on a machine with no audio hardware. The
// sound players and the video player share this state handling; a file that cannot be
// played leaves a player stopped, quietly.
#include "game/presentation/MediaPlayer.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

class QtPlayerBase : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    ~QtPlayerBase() override;

    void setFileName(const QString& path) override;
    QString fileName() const override { return m_fileName; }
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double duration() const override;
    void setVolume(int hundredthsOfDecibel) override;
    int volume() const override { return m_volume; }
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override;

    // Linear gain of a volume in hundredths of a decibel (0 gives 1.0, -2000 gives 0.1).
    static float linearGain(int hundredthsOfDecibel);

protected:
    explicit QtPlayerBase(QObject* parent);
    QMediaPlayer* mediaPlayer() const { return m_player; }
    // The file has played to its end.
    virtual void reachedEnd() { }

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QString m_fileName;
    int m_volume = 0;
    bool m_ended = false;
};

class QtMediaPlayer final : public QtPlayerBase {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);

signals:
    // The file has played to its end.
    void ended();

protected:
    void reachedEnd() override { emit ended(); }
};
