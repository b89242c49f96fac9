#pragma once
// A MediaPlayer that also shows the picture of a video: QMediaPlayer with its own audio
// output and a video sink whose frames are painted into a widget of the window that owns
// the player. Like every player of the game it never shows a message: a file it cannot
// play leaves it stopped.
#include "game/presentation/MediaPlayer.h"

#include <QImage>
#include <QObject>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

// The widget the video is painted into, scaled to the widget.
class VideoView final : public QWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent);
    void showFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
};

class QtVideoPlayer final : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    // The video shows in view (owned by its window, which outlives the player).
    explicit QtVideoPlayer(VideoView* view, QObject* parent = nullptr);
    ~QtVideoPlayer() override;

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

private:
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QVideoSink* m_sink;
    QString m_fileName;
    int m_volume = 0;
    bool m_ended = false;
};
