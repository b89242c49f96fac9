// The letter keys' videos and pictures open the Showcue window; a video plays on both
// Showcue players at once, the projector copy quieter.
#include "game/presentation/MediaPlayer.h"
#include "game/presentation/PlaybackSoundEffect.h"
#include "game/presentation/frmQPX.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"

namespace {
void showMedia(MediaEntryKind kind, const QString& path)
{
    FormRegistry& forms = FormRegistry::instance();
    auto* qpx = forms.form<frmQPX>(frmQPX::FormName);
    if (!qpx)
        return;
    qpx->show();
    qpx->raise();
    // A covering window like the others: a step of the show ending meanwhile does not
    // give the boards back under it. The projector board under the full-screen copy
    // takes no input either.
    MainWindowForms::DisableBoards(qpx);
    if (kind == MediaEntryKind::Picture) {
        qpx->ShowQPXPic(path);
        MainWindowForms::Activate(qpx);
        return;
    }
    qpx->MediaPlayer1->setFileName(path);
    qpx->picQPXVideo->show();
    qpx->picQPXPicture->hide();
    if (Module1.gblnProjectorActive) {
        if (auto* fs = forms.form<frmFSQPX>(frmFSQPX::FormName)) {
            fs->show();
            fs->MediaPlayer1->setVolume(frmFSQPX::ProjectorVolume);
            fs->MediaPlayer1->setFileName(path);
            fs->picQPXVideo->show();
            fs->picImageResize->hide();
        }
    }
    MainWindowForms::Activate(qpx);
}
} // namespace

namespace Showcue {
void RegisterShowcueForms()
{
    FormRegistry& forms = FormRegistry::instance();
    forms.registerForm(frmQPX::FormName, [] { return new frmQPX; });
    forms.registerForm(frmFSQPX::FormName, [] { return new frmFSQPX; });
    Playback::setShowcueHandler(&showMedia);
}
} // namespace Showcue
