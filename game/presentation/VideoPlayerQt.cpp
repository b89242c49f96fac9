#include "game/presentation/VideoPlayerQt.h"

#include "game/presentation/MediaPlayerQt.h"
#include "platform/core/Paths.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cmath>

VideoView::VideoView(QWidget* parent)
    : QWidget(parent)
{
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
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
    , m_sink(new QVideoSink(this))
{
    m_player->setAudioOutput(m_output);
    m_player->setVideoSink(m_sink);
    m_output->setVolume(QtMediaPlayer::linearGain(m_volume));
    connect(m_sink, &QVideoSink::videoFrameChanged, view,
        [view](const QVideoFrame& frame) { view->showFrame(frame.toImage()); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            m_ended = true;
        else if (status == QMediaPlayer::InvalidMedia)
            m_player->stop();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        if (error != QMediaPlayer::NoError)
            m_player->stop();
    });
}

QtVideoPlayer::~QtVideoPlayer() = default;

void QtVideoPlayer::setFileName(const QString& path)
{
    m_fileName = path;
    m_ended = false;
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) {
        m_player->stop();
        m_player->setSource(QUrl());
        return;
    }
    const QString local = QFileInfo::exists(trimmed) ? trimmed : Paths::resolve(trimmed);
    m_player->setSource(QUrl::fromLocalFile(local));
    m_player->play();
}

double QtVideoPlayer::currentPosition() const
{
    return m_player->position() / 1000.0;
}

void QtVideoPlayer::setCurrentPosition(double seconds)
{
    m_ended = false;
    m_player->setPosition(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

double QtVideoPlayer::duration() const
{
    return m_player->duration() / 1000.0;
}

void QtVideoPlayer::setVolume(int hundredthsOfDecibel)
{
    m_volume = hundredthsOfDecibel;
    m_output->setVolume(QtMediaPlayer::linearGain(hundredthsOfDecibel));
}

void QtVideoPlayer::play()
{
    m_ended = false;
    m_player->play();
}

void QtVideoPlayer::pause()
{
    m_player->pause();
}

void QtVideoPlayer::stop()
{
    m_player->stop();
}

MediaPlayer::State QtVideoPlayer::state() const
{
    if (m_ended)
        return State::Ended;
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    default:
        return State::Stopped;
    }
}
