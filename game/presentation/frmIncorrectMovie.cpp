/*
 * Wraps a QMovie in a label: the constructor binds the staged file without starting it, and Play()
 * starts it only if it is a valid animation. The movie is the label's child and goes with it.
 */
#include "game/presentation/frmIncorrectMovie.h"

#include "platform/core/Paths.h"

#include <QMovie>

IncorrectMovie::IncorrectMovie(QWidget* parent)
    : QLabel(parent)
    , m_movie(new QMovie(this))
{
    setObjectName(QStringLiteral("ShockwaveFlash1"));
    setScaledContents(true); // "ExactFit": the movie is stretched to the player
    m_movie->setFileName(Paths::programFile(QStringLiteral("\\Shockwave Files\\Incorrect.gif")));
    m_movie->setCacheMode(QMovie::CacheNone);
    setMovie(m_movie);
}

void IncorrectMovie::Play()
{
    if (m_movie->isValid())
        m_movie->start();
}

bool IncorrectMovie::hasMovie() const
{
    return m_movie->isValid();
}
