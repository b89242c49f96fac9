/*
 * Each frame from the sink becomes an image kept in the view, so a repaint at any later moment can
 * draw the latest picture again.
 */
#include "game/presentation/VideoPlayerQt.h"

#include <QMediaPlayer>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

VideoView::VideoView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the widget first, so paintEvent must cover it all; the black fill does
    // so before a first frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoView::showFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void VideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_frame.isNull())
        painter.drawImage(rect(), m_frame);
}

QtVideoPlayer::QtVideoPlayer(VideoView* view, QObject* parent)
    : QtPlayerBase(parent)
    , m_sink(new QVideoSink(this))
{
    mediaPlayer()->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, view,
        [view](const QVideoFrame& frame) { view->showFrame(frame.toImage()); });
}
