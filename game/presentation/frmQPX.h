#pragma once
// The Showcue window: the picture or video a letter key fires, on the operator's screen.
// A picture stays for the hold time (gintQPXPictureTimer seconds) and then this window
// and its projector twin close by themselves; a video plays until the operator presses
// the stop button, and pauses and resumes with the other two. While it is up the main
// window is disabled; closing it enables the main window again.
#include <QString>
#include <functional>
#include <memory>

#include "game/presentation/frmAnswerPopup.h"
#include "platform/ui/VbTimer.h"

class MediaPlayer;
class QPushButton;
class QWidget;
namespace Controls {
class ImageControl;
class PictureBoxControl;
}

namespace Showcue {
// Makes the player of a Showcue window, its video shown in videoArea. Production: a Qt
// player that paints the video there; tests hand in recording players.
using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>(const QString& formName, QWidget* videoArea)>;
void setPlayerFactory(PlayerFactory factory); // empty: the Qt player again
std::unique_ptr<MediaPlayer> makePlayer(const QString& formName, QWidget* videoArea);

// Registers frmQPX and frmFSQPX with the window registry and takes the letter keys'
// videos and pictures (Playback's Showcue handler).
void RegisterShowcueForms();
} // namespace Showcue

class frmQPX final : public AnswerPopup {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmQPX");
    frmQPX();
    ~frmQPX() override;

    // Shows the picture here and, with the projector board, on the projector, and starts
    // the hold time; false when the picture could not be loaded (it was reported).
    bool ShowQPXPic(const QString& pstrMedia);
    // Fits picImageResize into picQPXPicture; false (reported) when the file cannot be read.
    bool ImageResize(const QString& imgLocation);

    void btnPlayVideo_Click();
    void btnPauseVideo_Click();
    void btnStopVideo_Click();
    void tmrQPXPicture_Timer();
    void tmrVideoDelay_Timer();

    Controls::PictureBoxControl* picQPXPicture;
    Controls::ImageControl* picImageResize;
    Controls::PictureBoxControl* picQPXVideo;
    QWidget* Picture1;
    std::unique_ptr<MediaPlayer> MediaPlayer1;
    QPushButton* btnPlayVideo;
    QPushButton* btnPauseVideo;
    QPushButton* btnStopVideo;
    VbTimer* tmrQPXPicture;
    VbTimer* tmrVideoDelay;

protected:
    // A picture's hold time or the video's stop, whichever this showing would end by.
    void EndShowing() override;
};

// The projector twin: the same picture or video over the whole projector screen.
class frmFSQPX final : public AnswerPopup {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmFSQPX");
    static constexpr int ProjectorVolume = -6000;
    frmFSQPX();
    ~frmFSQPX() override;

    // Fits picImageResize into the whole window; false (reported) when the file cannot be read.
    bool QPXImageResize(const QString& imgLocation);

    Controls::PictureBoxControl* picQPXVideo;
    std::unique_ptr<MediaPlayer> MediaPlayer1;
    Controls::ImageControl* picImageResize;
};
