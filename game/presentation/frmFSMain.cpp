/*
 * Builds the projector's board once and afterwards only moves, fills, shows and hides its parts.
 * Clicks on squares and double-clicks on names are passed to the main form's handlers. The
 * window's origin starts in the registry, goes through LoadSecondaryScreenPosition into Module1
 * and from there into m_left and m_top, which follow a drag by the operator and are written back
 * when the window closes. The position must therefore be read before the form is first loaded.
 * MakeFSGameBoard lays out the squares for a board size, and ShowFSPic puts a picture question
 * over them.
 */
#include "game/presentation/frmFSMain.h"

#include "game/engine/BoardLayout.h"
#include "game/engine/ShowRoutines.h"
#include "game/presentation/BoardImages.h"
#include "game/presentation/PictureFit.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShellRoutines.h"
#include "game/shell/ShowColors.h"
#include "game/shell/frmMain.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/Twips.h"
#include "platform/ui/DisplayMode.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UntrappedErrorBox.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

using Controls::designFont;
using Controls::ImageControl;
using Controls::LabelControl;
using Controls::PictureBoxControl;
using Controls::placeTwips;

namespace {
// In Windows colour order the high byte is blue, so this is a half-strength blue and not a dark
// red.
constexpr std::int32_t Navy = 0x800000;
using namespace ShowColors;

// Qt puts a new child above its earlier siblings, so the order of these calls is also the stacking
// order until something is raised.
ImageControl* image(QWidget* parent, const QString& name, double l, double t, double w, double h, bool visible = true)
{
    auto* img = new ImageControl(parent, name);
    img->Move(l, t, w, h);
    img->setVisible(visible);
    return img;
}

PictureBoxControl* panel(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    auto* pic = new PictureBoxControl(parent, name);
    pic->setBackColor(Navy);
    pic->Move(l, t, w, h);
    return pic;
}

QPixmap programPicture(const QString& relative)
{
    return Controls::loadPictureFile(Paths::programFile(relative));
}
} // namespace

frmFSMain::frmFSMain(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(FormName);
    setWindowTitle(QStringLiteral("Quadrivo"));
    setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    // The controls must exist before the remaining steps, and Form_Load comes last because it
    // already sets the visibility of two of them.
    build();
    m_keyPreview = std::make_unique<KeyPreview>(this, [](std::int16_t& keyAscii) { ProcessKeyPress(keyAscii); });
    m_keyPreview->setStandIn(&MainWindowForms::LastCover);
    ConnectShowHandlers();
    Form_Load();
}

// Defined here, where KeyPreview is a complete type, because destroying the smart pointer that
// owns it needs the full type.
frmFSMain::~frmFSMain() = default;

void frmFSMain::build()
{
    imgBackground = image(this, QStringLiteral("imgBackground"), 0, 0, 15255, 11175);
    imgBackground->setPicture(programPicture(QStringLiteral("Images/Background.bmp")));
    buildSquares();
    buildPlayerBoxes();
    buildQuestionPanels();
    buildHeaderAndLabels();
    tmrFSFlipPlayerPiece = new VbTimer(this, 10, false);

    // Stacking as designed: pictures and labels lie on the window itself, the panels
    // (and the name and score boxes) above them; the standby picture covers everything.
    for (QWidget* w :
        std::initializer_list<QWidget*> { picPlayer[0], picPlayer[1], picPlayer[2], picPlayer1Score, picPlayer2Score,
            picPlayer3Score, txtOptionalHeading, picQuestion, picSound, picQuestionPicture, picStandby })
        w->raise();
}

void frmFSMain::buildSquares()
{
    static const char* letters = "ABCDEF";
    const QPixmap blank = programPicture(QStringLiteral("Images/Blank-100.bmp"));
    imgHoskEntry = image(this, QStringLiteral("imgHoskEntry"), 2160, 1440, 1760, 1340);
    imgHoskEntry->setPicture(blank);
    // Object names follow three patterns: column heads imgA to imgF, row heads img1 to img6, and
    // squares counted from zero, so k = 2, c = 3 is img23 while row head k = 2 is img3. Heads and
    // squares stay hidden at a provisional place until a board is laid out.
    for (int k = 0; k < 6; ++k) {
        imgHeads[k] = image(this, QStringLiteral("img") + QLatin1Char(letters[k]), 0, 1440, 1760, 1340, false);
        imgHeads[k]->setPicture(programPicture(QStringLiteral("Images/Head-%1.bmp").arg(QLatin1Char(letters[k]))));
        imgRowHeads[k] = image(this, QStringLiteral("img%1").arg(k + 1), 2160, 0, 1760, 1340, false);
        imgRowHeads[k]->setPicture(programPicture(QStringLiteral("Images/Head-%1.bmp").arg(k + 1)));
        for (int c = 0; c < 6; ++c) {
            imgSquares[k][c] = image(this, QStringLiteral("img%1%2").arg(k).arg(c), 0, 0, 1760, 1340, false);
            imgSquares[k][c]->setPicture(blank);
            // The indexes are captured by value, since the loop variables are gone when a click
            // comes; the main form is looked up at the click.
            connect(imgSquares[k][c], &ImageControl::Click, this, [k, c] { MainForm().imgSquare_Click(k, c); });
        }
    }
}

void frmFSMain::buildPlayerBoxes()
{
    const QPixmap box = programPicture(QStringLiteral("Images/scorebox.bmp"));
    // Holds the addresses of three separate pointer members, so the loop can fill each of them
    // through its index.
    std::array<PictureBoxControl**, 3> scoreBoxes { &picPlayer1Score, &picPlayer2Score, &picPlayer3Score };
    for (int i = 0; i < 3; ++i) {
        // The boxes start at 2760, 4200 and 5640; with a width of 1215 that leaves 225 twips
        // between them.
        const double x = 2760 + i * 1440;
        picPlayer[i] = new PictureBoxControl(this, QStringLiteral("picPlayer_%1").arg(i));
        picPlayer[i]->Move(x, 10080, 1215, 375);
        picPlayer[i]->setPicture(box);
        picPlayer[i]->setStretchPicture(true);
        lblPlayer[i] = new LabelControl(
            picPlayer[i], QStringLiteral("lblPlayer_%1").arg(i), QStringLiteral("PLAYER %1").arg(i + 1));
        lblPlayer[i]->setTransparent(true);
        lblPlayer[i]->setAlignment(Qt::AlignCenter);
        lblPlayer[i]->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
        // The label is as tall as its box but starts 60 twips down, so centred text sits 60 twips
        // below the middle and the box clips the label's lowest part.
        lblPlayer[i]->Move(0, 60, 1200, 375);
        connect(lblPlayer[i], &LabelControl::DblClick, this, [i] { MainForm().lblPlayer1_DblClick(i); });

        *scoreBoxes[i] = new PictureBoxControl(this, QStringLiteral("picPlayer%1Score").arg(i + 1));
        (*scoreBoxes[i])->Move(x, 10560, 1215, 375);
        (*scoreBoxes[i])->setPicture(box);
        (*scoreBoxes[i])->setStretchPicture(true);
        Label11[i] = new LabelControl(*scoreBoxes[i], QStringLiteral("Label11_%1").arg(i), QStringLiteral("0"));
        Label11[i]->setTransparent(true);
        Label11[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label11[i]->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
        // Being 45 twips narrower than its box, the label keeps the right-aligned score off the
        // edge.
        Label11[i]->Move(0, 0, 1170, 375);
    }
}

void frmFSMain::buildQuestionPanels()
{
    picStandby = panel(this, QStringLiteral("picStandby"), 0, 0, 15300, 11205);
    imgStandby = image(picStandby, QStringLiteral("imgStandby"), 0, 0, 15300, 11205);

    // The question, sound and picture panels end at 9855, above the name boxes at 10080, so names
    // and scores stay in sight during a question. The standby panel reaches 11205 and covers them
    // too.
    picQuestion = panel(this, QStringLiteral("picQuestion"), 0, 0, 15300, 9855);
    imgQuestionBackground = image(picQuestion, QStringLiteral("imgQuestionBackground"), 0, 0, 1110, 1065);
    lblQuestion = new LabelControl(picQuestion, QStringLiteral("lblQuestion"));
    lblQuestion->setTransparent(true);
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->setFont(designFont(QStringLiteral("Courier New"), 60, true, true));
    lblQuestion->setForeColor(White);
    lblQuestion->Move(0, 0, 15435, 9840);
    picQuestion->hide();

    picSound = panel(this, QStringLiteral("picSound"), 0, 0, 15270, 9855);
    imgSound = image(picSound, QStringLiteral("imgSound"), 0, 0, 15270, 9855);
    imgSound->setPicture(programPicture(QStringLiteral("Images/Sound Question.bmp")));
    frmSoundButtons = new QGroupBox(picSound);
    frmSoundButtons->setObjectName(QStringLiteral("frmSoundButtons"));
    frmSoundButtons->setStyleSheet(QStringLiteral("QGroupBox { background: rgb(255,255,192); border: 0; }"));
    frmSoundButtons->setFont(designFont(QStringLiteral("Comic Sans MS"), 11.25, true));
    placeTwips(frmSoundButtons, 4560, 6660, 4935, 1485);
    std::array<QPushButton**, 4> buttons { &btnPlay, &btnPause, &btnRewind, &btnStop };
    static const char* captions[] = { "Play", "Pause", "Rewind", "Stop" };
    static const char* names[] = { "btnPlay", "btnPause", "btnRewind", "btnStop" };
    // None of the buttons takes the focus, so clicking one does not draw the keyboard away from
    // where it was.
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), frmSoundButtons);
        (*buttons[i])->setObjectName(QString::fromLatin1(names[i]));
        (*buttons[i])->setFocusPolicy(Qt::NoFocus);
        (*buttons[i])->setIcon(QIcon(programPicture(QStringLiteral("Images/Button %1.png").arg(captions[i]))));
        // Each button is 1305 wide but starts 1195 after the one before, so neighbours overlap by
        // 110 twips; the last runs from 3600 to 4905 within the group's 4935.
        placeTwips(*buttons[i], 15 + i * 1195, 30, 1305, 990);
    }
    picSound->hide();

    picQuestionPicture = panel(this, QStringLiteral("picQuestionPicture"), 0, 0, 15300, 9855);
    picImageResize = image(picQuestionPicture, QStringLiteral("picImageResize"), 0, 0, 1335, 1515);
    picQuestionPicture->hide();
}

void frmFSMain::buildHeaderAndLabels()
{
    txtOptionalHeading = new QLineEdit(this);
    txtOptionalHeading->setObjectName(QStringLiteral("txtOptionalHeading"));
    txtOptionalHeading->setReadOnly(true);
    txtOptionalHeading->setAlignment(Qt::AlignCenter);
    txtOptionalHeading->setFocusPolicy(Qt::NoFocus);
    txtOptionalHeading->setFont(designFont(QStringLiteral("Comic Sans MS"), 18, true));
    txtOptionalHeading->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(0,0,80); color: rgb(255,255,0); }"));
    placeTwips(txtOptionalHeading, 615, 75, 13950, 1230);
    txtOptionalHeading->hide();
    // The picture has the same rectangle as the text heading. build raises the heading, so it
    // covers the picture whenever it is shown.
    imgHeader = image(this, QStringLiteral("imgHeader"), 615, 75, 13950, 1230);

    lblHoskCommand = new LabelControl(this, QStringLiteral("lblHoskCommand"));
    lblHoskCommand->setBackColor(White);
    lblHoskCommand->setForeColor(0);
    lblHoskCommand->setAlignment(Qt::AlignCenter);
    lblHoskCommand->setFont(designFont(QStringLiteral("Comic Sans MS"), 48, true));
    lblHoskCommand->Move(11085, 9945, 1350, 1200);

    lblWinner = new LabelControl(this, QStringLiteral("lblWinner"));
    lblWinner->setBackColor(Navy);
    lblWinner->setForeColor(Yellow);
    lblWinner->setAlignment(Qt::AlignCenter);
    lblWinner->setFont(designFont(QStringLiteral("Arial"), 42, true));
    lblWinner->Move(2100, 1440, 11000, 8355);
    lblWinner->hide();
}

void frmFSMain::Form_Load()
{
    // Each setter moves the window at once, so between these two calls it stands at the new left
    // with the old top.
    setLeft(Module1.glngSecondaryLeft);
    setTop(Module1.glngSecondaryTop);
    // With no main window loaded, the standby picture keeps the visibility it was built with.
    if (frmMain* main = LoadedMainForm())
        imgStandby->setVisible(Controls::isVisibleFlag(main->imgStandby));
    lblHoskCommand->setVisible(Module1.gblnKeyControl);
}

void frmFSMain::Form_Unload()
{
    // A window can receive more than one close; only the first one writes the position.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // A board shown full-screen sits at Left 0 by choice; the projector's origin stays
    // what it was, so the next run without full-screen still finds the projector.
    const std::int32_t left = Module1.gblnFullScreenGameBoard && m_left == 0 ? Module1.glngSecondaryLeft : m_left;
    // With a projector origin of 28800, a full-screen board at 0 stores 28800 again, while one
    // dragged to 1500 stores 1500.
    SetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, QStringLiteral("SecondaryLeft"), left);
    SetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, QStringLiteral("SecondaryTop"), m_top);
}

void frmFSMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QWidget::closeEvent(event);
}

void frmFSMain::setLeft(std::int32_t twips)
{
    m_left = twips;
    pinToScreen();
}

void frmFSMain::setTop(std::int32_t twips)
{
    m_top = twips;
    pinToScreen();
}

// The window goes to its twips origin; when that point lies on a screen the window is
// tied to that screen, so the window manager keeps it on the projector.
void frmFSMain::pinToScreen()
{
    // The flag tells moveEvent that the program is moving the window. Without it the pixel
    // position would be turned back into twips and replace the exact value: at 15 twips to a
    // pixel, 1000 becomes 67 pixels and would return as 1005.
    m_placing = true;
    m_pinnedScreen = Controls::placeWindowAtTwips(this, m_left, m_top);
    m_placing = false;
}

void frmFSMain::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A move by the operator (dragging the board onto the projector) is the place that
    // is remembered; the frame the window manager adds is not counted.
    if (!m_placing && isVisible()) {
        m_left = Twips::fromPixels(pos().x());
        m_top = Twips::fromPixels(pos().y());
    }
}

void frmFSMain::PlaceAndShow()
{
    // The left is taken afresh at each call, 0 for a full-screen board, while the top keeps its
    // last value.
    setLeft(Module1.gblnFullScreenGameBoard ? 0 : Module1.glngSecondaryLeft);
    show();
    // Showing may create the native window and let the window manager choose a place, so the
    // position is applied once more.
    pinToScreen();
}

void frmFSMain::setMouseIcon(const QPixmap& picture)
{
    m_mouseIcon = picture;
    // A null picture gives back the inherited cursor; otherwise the pointer's active spot is 2
    // pixels in from the top left corner of the picture.
    if (picture.isNull())
        unsetCursor();
    else
        setCursor(QCursor(picture, 2, 2));
}

bool frmFSMain::MakeFSGameBoard(int pintWidth, int pintHeight, int pintNumOfBtns)
{
    // The layout is worked out before anything is touched, so a size it cannot serve returns false
    // and leaves the present board as it was.
    const auto layout = Board::ProjectorBoardLayout(pintWidth, pintHeight, pintNumOfBtns);
    if (!layout)
        return false;
    ResetFSSquarePictures();
    // Hiding all heads and squares first keeps those of a larger earlier board from staying behind
    // when the new one uses fewer.
    HideFSBoardImages();
    Board::PlaceBoardImages(*layout, imgHoskEntry, imgHeads, imgRowHeads, imgSquares);
    return true;
}

void frmFSMain::ResetFSSquarePictures()
{
    // The blank is the picture the main form holds now, which may differ from the file loaded when
    // the squares were built.
    const QPixmap blank = MainForm().imgBkgnd->Picture();
    for (auto& row : imgSquares)
        for (ImageControl* square : row)
            square->setPicture(blank);
}

void frmFSMain::HideFSBoardImages()
{
    for (int k = 0; k < 6; ++k) {
        imgHeads[k]->hide();
        imgRowHeads[k]->hide();
        for (ImageControl* square : imgSquares[k])
            square->hide();
    }
}

bool frmFSMain::FSImageResize(const QString& imgLocation)
{
    QSizeF natural;
    if (!PictureFileSize(imgLocation, natural))
        return false;
    // The picture is fitted to the panel and not to the image control, whose own size still comes
    // from the picture before it.
    const FittedPicture fit = FitPicture(natural, picQuestionPicture->Width(), picQuestionPicture->Height());
    picImageResize->Move(fit.left, fit.top, fit.width, fit.height);
    return true;
}

bool frmFSMain::ShowFSPic()
{
    // The caption of lblQuestion serves as the file path here, so it has to be set before this
    // call.
    const QString path = lblQuestion->Caption();
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("File not found:") + vbCrLf + path);
        return false;
    }
    // The size is only tried once the picture has loaded, and a failure of either step ends in the
    // same message.
    if (!picImageResize->LoadPicture(path) || !FSImageResize(path)) {
        UntrappedError error;
        error.form = UntrappedError::Form::NoteAndGap;
        error.twoBlanksAfterFirstSentence = true;
        error.number = 481;
        error.description = QStringLiteral("Invalid picture");
        error.location = activeWindowName();
        error.procedure = QStringLiteral("ShowFSPic");
        ShowUntrappedError(error, this);
        return false;
    }
    // The panel appears only after both steps succeed, so a bad file never covers the board with
    // an empty panel.
    picQuestionPicture->show();
    ShowAnswerButtons(true, true);
    return true;
}

frmFSMain* LoadedProjectorForm()
{
    // Gives null when the form is not loaded and never loads it, so callers can use it to test for
    // the projector's window.
    return qobject_cast<frmFSMain*>(FormRegistry::instance().loaded(frmFSMain::FormName));
}

frmFSMain& ProjectorForm()
{
    FormRegistry& forms = FormRegistry::instance();
    // Registration happens on the first call only; the form itself is then built by the registry
    // through this factory when it is not yet loaded.
    if (!forms.isRegistered(frmFSMain::FormName))
        forms.registerForm(frmFSMain::FormName, [] { return new frmFSMain; });
    return *forms.form<frmFSMain>(frmFSMain::FormName);
}

void LoadSecondaryScreenPosition()
{
    // Reads one value with three outcomes: blank text stores the fallback, a number is stored, and
    // text that is no number returns false with the target unchanged.
    auto read = [](const QString& name, double fallback, std::int32_t& target) {
        const QString text = GetRegistryValue(HKEY_LOCAL_MACHINE, PavoranKey, name).toText().trimmed();
        if (text.isEmpty()) {
            target = static_cast<std::int32_t>(std::lround(fallback));
            return true;
        }
        const auto value = Numbers::toLong(text);
        if (!value)
            return false;
        target = *value;
        return true;
    };
    // The default left edge is the primary screen's width, which puts the board on a screen to its
    // right: 1920 pixels are 28800 twips at 15 to a pixel.
    const double screenWidthTwips = Twips::fromPixels(DisplayMode::current().primaryMode().width);
    // An unreadable left value ends the routine, so the top is then not read either and both keep
    // their earlier values.
    if (!read(QStringLiteral("SecondaryLeft"), screenWidthTwips, Module1.glngSecondaryLeft))
        return;
    // The result is not needed, since nothing follows; an unreadable top leaves the earlier top
    // beside the new left.
    read(QStringLiteral("SecondaryTop"), 0, Module1.glngSecondaryTop);
}
