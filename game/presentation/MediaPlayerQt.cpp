/*
 * Adapts Qt's player to the game's player interface, turning seconds into milliseconds and
 * hundredths of a decibel into linear gain. Qt's reports arrive through the connections made in
 * the constructor: the end of the media sets m_ended and calls the reachedEnd() hook, while
 * invalid media or an error stops the player. state() looks at that flag before Qt's own playback
 * state, and a new file, a seek or play() clears it.
 */
#include "game/presentation/MediaPlayerQt.h"

#include "platform/core/Paths.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <cmath>

QtPlayerBase::QtPlayerBase(QObject* parent)
    : QObject(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    m_player->setAudioOutput(m_output);
    m_output->setVolume(linearGain(m_volume));
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // Set before the hook runs, so a listener that asks state() sees Ended, and one that
            // starts another file from the hook does not have its reset overwritten.
            m_ended = true;
            reachedEnd();
        } else if (status == QMediaPlayer::InvalidMedia) {
            m_player->stop();
        }
    });
    // A file that cannot be read leaves the player stopped, quietly, as a missing sound
    // must never interrupt a show.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
        if (error != QMediaPlayer::NoError)
            m_player->stop();
    });
}

QtPlayerBase::~QtPlayerBase() = default;

QtMediaPlayer::QtMediaPlayer(QObject* parent)
    : QtPlayerBase(parent)
{
}

void QtPlayerBase::setFileName(const QString& path)
{
    m_fileName = path;
    m_ended = false;
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty()) {
        m_player->stop();
        // A blank name also drops the old source, so a later play() cannot bring the previous file
        // back.
        m_player->setSource(QUrl());
        return;
    }
    // Paths written on Windows ("C:\Sets\q.wav", "\Sound Effects\x.wav") go through the
    // same resolver as every other file of the program.
    const QString local = QFileInfo::exists(trimmed) ? trimmed : Paths::resolve(trimmed);
    m_player->setSource(QUrl::fromLocalFile(local));
    m_player->setPosition(0);
    m_player->play();
}

double QtPlayerBase::currentPosition() const
{
    return m_player->position() / 1000.0;
}

void QtPlayerBase::setCurrentPosition(double seconds)
{
    m_ended = false;
    // Qt counts whole milliseconds, so the position is rounded to the nearest one: 1.0006 s
    // becomes 1001.
    m_player->setPosition(static_cast<qint64>(std::llround(seconds * 1000.0)));
}

double QtPlayerBase::duration() const
{
    return m_player->duration() / 1000.0;
}

float QtPlayerBase::linearGain(int hundredthsOfDecibel)
{
    if (hundredthsOfDecibel >= 0)
        return 1.0f;
    if (hundredthsOfDecibel <= -10000)
        return 0.0f;
    // Dividing by 100 gives decibels and by 20 more the exponent of an amplitude ratio, hence
    // 2000: -600 gives 10^-0.3, about 0.5.
    return static_cast<float>(std::pow(10.0, hundredthsOfDecibel / 2000.0));
}

void QtPlayerBase::setVolume(int hundredthsOfDecibel)
{
    m_volume = hundredthsOfDecibel;
    m_output->setVolume(linearGain(hundredthsOfDecibel));
}

void QtPlayerBase::play()
{
    m_ended = false;
    m_player->play();
}

void QtPlayerBase::pause()
{
    m_player->pause();
}

void QtPlayerBase::stop()
{
    m_player->stop();
}

MediaPlayer::State QtPlayerBase::state() const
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
