#pragma once
// A MediaPlayer that plays nothing and writes every call into a shared log, for tests
// and demonstrations without sound: "EventPlayer position 0", "EventPlayer file X",
// "EventPlayer stop". finish() stands for the file having played to its end.
#include "game/presentation/MediaPlayer.h"

#include <QStringList>

class RecordingMediaPlayer final : public MediaPlayer {
public:
    RecordingMediaPlayer(QString name, QStringList* log);

    void setFileName(const QString& path) override;
    QString fileName() const override { return m_fileName; }
    double currentPosition() const override { return m_position; }
    void setCurrentPosition(double seconds) override;
    double duration() const override { return m_duration; }
    void setVolume(int hundredthsOfDecibel) override;
    int volume() const override { return m_volume; }
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override { return m_state; }

    void setDuration(double seconds) { m_duration = seconds; }
    void finish();
    const QString& name() const { return m_name; }

private:
    void record(const QString& entry);

    QString m_name;
    QStringList* m_log;
    QString m_fileName;
    double m_position = 0;
    double m_duration = 0;
    int m_volume = 0;
    State m_state = State::Stopped;
};
