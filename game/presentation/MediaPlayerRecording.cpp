/*
 * Simulates a player in memory: the calls change its state, position or volume and append a line,
 * led by the player's name, to the log. No time passes here, so the position moves only when it is
 * set, and Ended is reached only through finish(), which writes no log line.
 */
#include "game/presentation/MediaPlayerRecording.h"

RecordingMediaPlayer::RecordingMediaPlayer(QString name, QStringList* log)
    : m_name(std::move(name))
    , m_log(log)
{
}

void RecordingMediaPlayer::record(const QString& entry)
{
    // The log belongs to the caller and must outlive the player; with a null log the state still
    // changes and nothing is written.
    if (m_log)
        m_log->append(m_name + QLatin1Char(' ') + entry);
}

void RecordingMediaPlayer::setFileName(const QString& path)
{
    m_fileName = path;
    m_state = path.trimmed().isEmpty() ? State::Stopped : State::Playing;
    record(QStringLiteral("file ") + path);
}

void RecordingMediaPlayer::setCurrentPosition(double seconds)
{
    m_position = seconds;
    if (m_state == State::Ended)
        m_state = State::Stopped;
    record(QStringLiteral("position ") + QString::number(seconds));
}

void RecordingMediaPlayer::setVolume(int hundredthsOfDecibel)
{
    m_volume = hundredthsOfDecibel;
    record(QStringLiteral("volume ") + QString::number(hundredthsOfDecibel));
}

void RecordingMediaPlayer::play()
{
    m_state = State::Playing;
    record(QStringLiteral("play"));
}

void RecordingMediaPlayer::pause()
{
    // Pausing a stopped or ended player leaves its state alone, but the call is logged all the
    // same.
    if (m_state == State::Playing)
        m_state = State::Paused;
    record(QStringLiteral("pause"));
}

void RecordingMediaPlayer::stop()
{
    m_state = State::Stopped;
    m_position = 0;
    record(QStringLiteral("stop"));
}

void RecordingMediaPlayer::finish()
{
    m_position = m_duration;
    m_state = State::Ended;
}
