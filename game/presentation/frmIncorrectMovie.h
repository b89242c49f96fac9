#pragma once
// The incorrect-answer animation, our own movie in place of the Flash one: the staged
// "Shockwave Files\Incorrect.gif" played once, stretched to the player's size. A missing
// movie shows nothing; the pop-up still closes on its timer.
#include <QLabel>

class QMovie;

class IncorrectMovie final : public QLabel {
    Q_OBJECT
public:
    explicit IncorrectMovie(QWidget* parent);
    void Play();
    bool hasMovie() const;

private:
    QMovie* m_movie;
};
