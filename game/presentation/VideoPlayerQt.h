#pragma once
// A MediaPlayer that also shows the picture of a video: QMediaPlayer with its own audio
// output and a video sink whose frames are painted into a widget of the window that owns
// the player. Like every player of the game it never shows a message: a file it cannot
// play leaves it stopped.
#include "game/presentation/MediaPlayerQt.h"

#include <QImage>
#include <QObject>
#include <QWidget>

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

class QtVideoPlayer final : public QtPlayerBase {
    Q_OBJECT
public:
    // The video shows in view (owned by its window, which outlives the player).
    explicit QtVideoPlayer(VideoView* view, QObject* parent = nullptr);

private:
    QVideoSink* m_sink;
};
