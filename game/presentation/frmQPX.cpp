/*
 * Shows one picture or video in a window on the operator's screen and, when the projector is
 * active, in a twin window there. ShowQPXPic starts the hold timer, loads and fits the picture and
 * hands the loaded image to the twin, while the buttons drive both players. A showing ends in the
 * timer handler or the stop handler; both ask BeginEnd first and enable the boards before
 * unloading the windows. Each window takes its player from makePlayer while it is constructed, so
 * a factory set later does not reach it.
 */
#include "game/presentation/frmQPX.h"

#include "game/presentation/MediaPlayer.h"
#include "game/presentation/PictureFit.h"
#include "game/presentation/PlaybackSoundEffect.h"
#include "game/presentation/VideoPlayerQt.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "platform/core/Paths.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UntrappedErrorBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPalette>
#include <QPushButton>

using Controls::ImageControl;
using Controls::PictureBoxControl;

namespace Showcue {
namespace {
// Holds the one factory that the two functions below share. It starts empty, and the reference
// lets setPlayerFactory replace it.
PlayerFactory& factory()
{
    static PlayerFactory f;
    return f;
}
} // namespace

void setPlayerFactory(PlayerFactory f)
{
    factory() = std::move(f);
}

// The view takes its size from videoArea once, here, so the area must already be sized; both
// window constructors place it before calling.
std::unique_ptr<MediaPlayer> makePlayer(const QString& formName, QWidget* videoArea)
{
    if (factory())
        return factory()(formName, videoArea);
    auto* view = new VideoView(videoArea);
    view->setGeometry(videoArea->rect());
    return std::make_unique<QtVideoPlayer>(view);
}
} // namespace Showcue

namespace {
// left is in twips and each button is 825 wide, so lefts of 0, 825 and 1650 put the three side by
// side.
QPushButton* videoButton(QWidget* parent, const QString& name, const QString& caption, const QString& font, int left)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(Controls::designFont(font, 12, true));
    Controls::placeTwips(b, left, 6405, 825, 570);
    return b;
}

// Fits the image into a box of the given twips size; a fitted height beyond the box is
// cut to the box, the width kept.
bool fitInto(ImageControl* image, const QString& path, double boxWidth, double boxHeight, const QString& procedure)
{
    QSizeF natural;
    // A blank path skips PictureFileSize and is reported as error 91. A path that fails there is
    // reported as not found if the resolved file does not exist, otherwise as error 481. In each
    // case the image is not moved.
    if (path.trimmed().isEmpty() || !PictureFileSize(path, natural)) {
        if (!path.trimmed().isEmpty() && !QFileInfo::exists(Paths::resolve(path))) {
            MsgBox(QStringLiteral("File not found: ") + vbCrLf + path);
        } else {
            UntrappedError e;
            e.form = UntrappedError::Form::NoteAndGap;
            e.number = path.trimmed().isEmpty() ? 91 : 481;
            e.description = path.trimmed().isEmpty() ? QStringLiteral("Object variable or With block variable not set")
                                                     : QStringLiteral("Invalid picture");
            e.location = activeWindowName();
            e.procedure = procedure;
            ShowUntrappedError(e);
        }
        return false;
    }
    FittedPicture fit = FitPicture(natural, boxWidth, boxHeight);
    // Only the height is limited: 7200 in a box 6930 high becomes 6930, while left, top and width
    // stay as FitPicture gave them.
    if (fit.height > boxHeight)
        fit.height = boxHeight;
    image->Move(fit.left, fit.top, fit.width, fit.height);
    return true;
}
} // namespace

// picImageResize and Picture1 are built inside controls made before them. Members are initialised
// in the order the header declares them, so the parents must stay declared first there.
frmQPX::frmQPX()
    : AnswerPopup(FormName, 6720, 6945)
    , picQPXPicture(new PictureBoxControl(this, QStringLiteral("picQPXPicture")))
    , picImageResize(new ImageControl(picQPXPicture, QStringLiteral("picImageResize")))
    , picQPXVideo(new PictureBoxControl(this, QStringLiteral("picQPXVideo")))
    , Picture1(new QWidget(picQPXVideo))
    , btnPlayVideo(
          videoButton(this, QStringLiteral("btnPlayVideo"), QStringLiteral(">"), QStringLiteral("Arial Black"), 0))
    , btnPauseVideo(
          videoButton(this, QStringLiteral("btnPauseVideo"), QStringLiteral("II"), QStringLiteral("Arial Black"), 825))
    // The stop sign: a filled square where the symbol font drew one.
    , btnStopVideo(
          videoButton(this, QStringLiteral("btnStopVideo"), QStringLiteral("\u25A0"), QStringLiteral("Arial"), 1650))
    , tmrQPXPicture(new VbTimer(this, 5000, false))
    , tmrVideoDelay(new VbTimer(this, 500, false))
{
    MainWindowForms::BelongToMainWindow(this);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    picQPXPicture->Move(0, 0, 6735, 6930);
    picQPXPicture->setBackColor(0x800000);
    picImageResize->Move(0, 0, 2595, 2700);
    picQPXVideo->Move(0, 0, 6735, 6555);
    picQPXVideo->setBackColor(0);
    Controls::placeTwips(Picture1, 0, 0, 6735, 6555);
    MediaPlayer1 = Showcue::makePlayer(FormName, Picture1);
    // The buttons start at 6405 twips and the video area reaches down to 6555, an overlap of 150,
    // so they are raised above it.
    btnPlayVideo->raise();
    btnPauseVideo->raise();
    btnStopVideo->raise();
    connect(btnPlayVideo, &QPushButton::clicked, this, &frmQPX::btnPlayVideo_Click);
    connect(btnPauseVideo, &QPushButton::clicked, this, &frmQPX::btnPauseVideo_Click);
    connect(btnStopVideo, &QPushButton::clicked, this, &frmQPX::btnStopVideo_Click);
    connect(tmrQPXPicture, &VbTimer::Timer, this, &frmQPX::tmrQPXPicture_Timer);
    connect(tmrVideoDelay, &VbTimer::Timer, this, &frmQPX::tmrVideoDelay_Timer);
    placeAt(555, 3900);
    // Form_Load
    tmrVideoDelay->setEnabled(true);
}

frmQPX::~frmQPX()
{
    // Playback stops while the child widgets still exist; the player is destroyed after this body,
    // and the QWidget base deletes the children after that.
    if (MediaPlayer1)
        MediaPlayer1->stop();
}

bool frmQPX::ShowQPXPic(const QString& pstrMedia)
{
    // The hold time runs from here, also when the picture then fails to load.
    tmrQPXPicture->setInterval(static_cast<std::int16_t>(Module1.gintQPXPictureTimer * 1000));
    // An enabled hold timer also marks this showing as a picture, which EndShowing relies on. A
    // gintQPXPictureTimer of 5 gives 5000 ms.
    tmrQPXPicture->setEnabled(true);
    const QString fileName = GetFileNameOfPath(pstrMedia);
    if (!FileExists(pstrMedia)) {
        MsgBox(QStringLiteral("File not found:") + vbCrLf + fileName);
        return false;
    }
    if (!picImageResize->LoadPicture(pstrMedia)) {
        UntrappedError e;
        e.form = UntrappedError::Form::NoteAndGap;
        e.number = 481;
        e.description = QStringLiteral("Invalid picture");
        e.location = activeWindowName();
        e.procedure = QStringLiteral("ShowQPXPic");
        ShowUntrappedError(e);
        return false;
    }
    ImageResize(pstrMedia);
    picQPXVideo->hide();
    picQPXPicture->show();
    if (Module1.gblnProjectorActive) {
        auto* fs = FormRegistry::instance().form<frmFSQPX>(frmFSQPX::FormName);
        if (fs) {
            fs->picImageResize->setPicture(picImageResize->Picture());
            fs->QPXImageResize(pstrMedia);
            fs->show();
            // The twin's image is a sibling of picQPXVideo, not its child, so hiding the video
            // area leaves the picture visible.
            fs->picQPXVideo->hide();
            fs->picImageResize->show();
        }
    }
    return true;
}

bool frmQPX::ImageResize(const QString& imgLocation)
{
    return fitInto(
        picImageResize, imgLocation, picQPXPicture->Width(), picQPXPicture->Height(), QStringLiteral("ImageResize"));
}

void frmQPX::btnPlayVideo_Click()
{
    MediaPlayer1->play();
    if (Module1.gblnProjectorActive)
        if (auto* fs = qobject_cast<frmFSQPX*>(FormRegistry::instance().loaded(frmFSQPX::FormName)))
            fs->MediaPlayer1->play();
}

void frmQPX::btnPauseVideo_Click()
{
    MediaPlayer1->pause();
    if (Module1.gblnProjectorActive)
        if (auto* fs = qobject_cast<frmFSQPX*>(FormRegistry::instance().loaded(frmFSQPX::FormName)))
            fs->MediaPlayer1->pause();
}

void frmQPX::btnStopVideo_Click()
{
    if (!BeginEnd())
        return;
    MediaPlayer1->stop();
    FormRegistry& forms = FormRegistry::instance();
    if (Module1.gblnProjectorActive)
        if (auto* fs = qobject_cast<frmFSQPX*>(forms.loaded(frmFSQPX::FormName)))
            fs->MediaPlayer1->stop();
    MainWindowForms::EnableBoards(this);
    if (Module1.gblnProjectorActive)
        forms.unload(frmFSQPX::FormName);
    // This window goes last, after both players have stopped and the twin is unloaded, and no
    // member is used afterwards.
    forms.unload(FormName);
}

void frmQPX::tmrQPXPicture_Timer()
{
    if (!BeginEnd())
        return;
    tmrQPXPicture->setEnabled(false);
    // The main window has the focus before the window holding it goes.
    MainWindowForms::EnableBoards(this);
    MainWindowForms::FocusMainWindow(this);
    FormRegistry& forms = FormRegistry::instance();
    // From here on only the registry reference and a static name are used, so the last line does
    // not need this object to exist any more.
    forms.unload(FormName);
    forms.unload(frmFSQPX::FormName);
}

// ShowQPXPic enables the hold timer, so an enabled timer means a picture is up; otherwise the
// showing ends the way a video does.
void frmQPX::EndShowing()
{
    if (tmrQPXPicture->Enabled())
        tmrQPXPicture_Timer();
    else
        btnStopVideo_Click();
}

// Switching itself off at the first tick makes the timer started in the constructor fire once.
void frmQPX::tmrVideoDelay_Timer()
{
    tmrVideoDelay->setEnabled(false);
}

frmFSQPX::frmFSQPX()
    : AnswerPopup(FormName, 15360, 11520)
    , picQPXVideo(new PictureBoxControl(this, QStringLiteral("picQPXVideo")))
    , picImageResize(new ImageControl(this, QStringLiteral("picImageResize")))
{
    MainWindowForms::BelongToProjectorBoard(this);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    picQPXVideo->Move(0, 0, 15360, 11520);
    picQPXVideo->setBackColor(0);
    MediaPlayer1 = Showcue::makePlayer(FormName, picQPXVideo);
    // This is a starting size only; QPXImageResize replaces it when a picture is shown.
    picImageResize->Move(7080, 5520, 1215, 495);
    // Form_Load
    placeAt(Module1.glngSecondaryLeft, Module1.glngSecondaryTop);
    MediaPlayer1->setVolume(ProjectorVolume);
}

frmFSQPX::~frmFSQPX()
{
    if (MediaPlayer1)
        MediaPlayer1->stop();
}

bool frmFSQPX::QPXImageResize(const QString& imgLocation)
{
    return fitInto(picImageResize, imgLocation, widthTwips(), heightTwips(), QStringLiteral("QPXImageResize"));
}
