/*
 * Puts the operator's window together, ties its signals to their handlers, and opens and closes
 * it. The constructor builds the controls on a central widget, then makes the media players, and
 * connects the handlers last, when the controls they need exist. MainForm() has the form registry
 * make the window on first use, but the form's load waits for the first Show(). The window lends
 * Playback the address of its own set of players and takes it back when it is destroyed. The Exit
 * entry of the menu and a close that is not refused both end in ShutDown::Run.
 */
#include "game/shell/frmMain.h"

#include "game/engine/ShowRoutines.h"
#include "game/presentation/MediaPlayer.h"
#include "game/presentation/MediaPlayerQt.h"
#include "game/presentation/Playback.h"
#include "game/presentation/frmOptionalHeaders.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/MainWindowServices.h"
#include "game/shell/ModuleState.h"
#include "game/shell/ShutDown.h"
#include "platform/core/Twips.h"
#include "platform/ui/ClickFromCode.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KeyPreview.h"
#include "signctl/Marquee.h"
#include "transceiver/Transceiver.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(FormName);
    setWindowTitle(QStringLiteral("Quadrivo"));
    // The build steps take their parent from centralWidget(), so the client must be in place
    // before the first of them runs.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->setFixedSize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));

    buildMenus();
    buildHeaderAndPlayers();
    buildBoard();
    buildPanels();
    buildOptions();
    buildShowButtons();
    buildInvisibleControls();
    loadDesignPictures();

    // The five media players; a test gives the window players of its own.
    static const char* names[]
        = { "EventPlayer", "KeyPressPlayer", "SoundClipPlayer", "BackgroundPlayer", "CorrectIncorrectPlayer" };
    // Player i gets the name at place i, and the pointers below read the same places, so names and
    // pointers must change together. m_players takes the pointers in another order: a position in
    // one list says nothing about the other.
    for (int i = 0; i < 5; ++i)
        m_ownedPlayers[i] = MainWindowServices::makeMediaPlayer(QString::fromLatin1(names[i]));
    EventPlayer = m_ownedPlayers[0].get();
    KeyPressPlayer = m_ownedPlayers[1].get();
    SoundClipPlayer = m_ownedPlayers[2].get();
    BackgroundPlayer = m_ownedPlayers[3].get();
    CorrectIncorrectPlayer = m_ownedPlayers[4].get();
    m_players = { KeyPressPlayer, EventPlayer, SoundClipPlayer, BackgroundPlayer, CorrectIncorrectPlayer };
    Playback::usePlayers(&m_players);

    // Key preview: every typed character reaches the keyboard scheme first.
    m_keyPreview = std::make_unique<KeyPreview>(this, [](std::int16_t& keyAscii) { ProcessKeyPress(keyAscii); });
    m_keyPreview->setStandIn(&MainWindowForms::LastCover);

    // The layout holds the window at the size its contents ask for; with a client of fixed size,
    // the operator cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectOwnHandlers();
    ConnectShowHandlers();
}

frmMain::~frmMain()
{
    // m_players goes away with the window, so Playback must not keep its address. A different set
    // put in since then is left in use.
    if (Playback::players() == &m_players)
        Playback::usePlayers(nullptr);
}

void frmMain::Show()
{
    if (!m_formLoaded) {
        // Set before the load, so that a Show() reached from within Form_Load does not start the
        // load again.
        m_formLoaded = true;
        Form_Load();
    }
    show();
}

void frmMain::setMouseIcon(const QPixmap& picture)
{
    m_mouseIcon = picture;
    // A null picture gives up the window's own pointer; any other picture gets its hot spot at
    // pixel 2,2, near the top left corner.
    if (picture.isNull())
        unsetCursor();
    else
        setCursor(QCursor(picture, 2, 2));
}

// The first character is the row and the second the column: "23" gives row 2, column 3, while "56"
// gives nullptr because columns end at 5. The digit test rules out negative values, so only the
// upper limit is checked after it.
ImageControl* frmMain::squareNamed(const QString& name) const
{
    if (name.size() != 2 || !name[0].isDigit() || !name[1].isDigit())
        return nullptr;
    const int row = name[0].digitValue();
    const int column = name[1].digitValue();
    if (row > 5 || column > 5)
        return nullptr;
    return imgSquares[row][column];
}

// Players count from 1 here, not from 0 as in the control arrays. Any other number gives nullptr,
// so a caller must test the result unless it is sure of its player; the two lookups below follow
// the same rule.
LabelControl* frmMain::scoreLabel(int player) const
{
    switch (player) {
    case 1:
        return lblP1Score;
    case 2:
        return lblP2Score;
    case 3:
        return lblP3Score;
    default:
        return nullptr;
    }
}

LabelControl* frmMain::secondScoreLabel(int player) const
{
    switch (player) {
    case 1:
        return lblPlayer1Score;
    case 2:
        return lblPlayer2Score;
    case 3:
        return lblPlayer3Score;
    default:
        return nullptr;
    }
}

PictureBoxControl* frmMain::scoreBox(int player) const
{
    switch (player) {
    case 1:
        return picP1Score;
    case 2:
        return picP2Score;
    case 3:
        return picP3Score;
    default:
        return nullptr;
    }
}

void frmMain::connectOwnHandlers()
{
    connect(mnuFileOptions, &QAction::triggered, this, &frmMain::mnuFileOptions_Click);
    connect(btnStartGame, &QPushButton::clicked, this, &frmMain::btnStartGame_Click);
    connect(fileClearAllScores, &QAction::triggered, this, &frmMain::fileClearAllScores_Click);
    connect(fileExit, &QAction::triggered, this, &frmMain::fileExit_Click);
    connect(mnuFileAddPlayerNames, &QAction::triggered, this, &frmMain::mnuFileAddPlayerNames_Click);
    connect(mnuHelpProjector, &QAction::triggered, this, &frmMain::mnuHelpProjector_Click);
    connect(mnuHelpUpdates, &QAction::triggered, this, &frmMain::mnuHelpUpdates_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);

    // Row and column are captured by value, as the loop variables are gone by the time a click
    // arrives. The same holds for the index in the loops below.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            connect(imgSquares[r][c], &ImageControl::Click, this, [this, r, c] { imgSquare_Click(r, c); });
    for (int i = 0; i < 3; ++i)
        connect(lblPlayer1[i], &LabelControl::DblClick, this, [this, i] { lblPlayer1_DblClick(i); });

    for (int i = 0; i < 6; ++i) {
        connect(btnScore1Up[i], &QPushButton::clicked, this, [this, i] { btnScore1Up_Click(i); });
        connect(btnScore1Dn[i], &QPushButton::clicked, this, [this, i] { btnScore1Dn_Click(i); });
        connect(btnScore2Up[i], &QPushButton::clicked, this, [this, i] { btnScore2Up_Click(i); });
        connect(btnScore2Dn[i], &QPushButton::clicked, this, [this, i] { btnScore2Dn_Click(i); });
        connect(btnScore3Up[i], &QPushButton::clicked, this, [this, i] { btnScore3Up_Click(i); });
        connect(btnScore3Dn[i], &QPushButton::clicked, this, [this, i] { btnScore3Dn_Click(i); });
    }
    for (int i = 0; i < 2; ++i)
        connect(cbxScore[i], &QComboBox::activated, this, [this, i] { cbxScore_Click(i); });

    for (int i = 0; i < 5; ++i)
        connect(optGameType[i], &QRadioButton::clicked, this, [this, i] { optGameType_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(optGridControl[i], &QRadioButton::clicked, this, [this, i] { optGridControl_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(optGameEnds[i], &QRadioButton::clicked, this, [this, i] { optGameEnds_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(optSoundBank[i], &QRadioButton::clicked, this, [this, i] { optSoundBank_Click(i); });
    connect(cboAutoContinue, &QComboBox::activated, this, &frmMain::cboAutoContinue_Click);
    connect(cboTimedResponse, &QComboBox::activated, this, &frmMain::cboTimedResponse_Click);
    connect(chkHideQuestion, &QCheckBox::clicked, this, &frmMain::chkHideQuestion_Click);
    connect(chkExtKeyboardCtrl, &QCheckBox::clicked, this, &frmMain::chkExtKeyboardCtrl_Click);
    connect(chkAnimation, &QCheckBox::clicked, this, &frmMain::chkAnimation_Click);
    connect(chkIncorrectPenalty, &QCheckBox::clicked, this, &frmMain::chkIncorrectPenalty_Click);
    // A click on an option's label ticks its box, as the label stands for the box.
    const std::pair<LabelControl*, QCheckBox*> labelled[]
        = { { lblHidequestionOption, chkHideQuestion }, { lblExtKeyboardCtrl, chkExtKeyboardCtrl },
              { lblShowAnimation, chkAnimation }, { lblLose100Points, chkIncorrectPenalty } };
    for (const auto& pair : labelled) {
        QCheckBox* box = pair.second; // a named copy: clang 14 cannot capture a structured binding
        // click() makes the box emit clicked, so the option's handler runs as for a click on the
        // box itself; setChecked() would change the tick without it. With the box as context
        // object, the connection ends when the box is destroyed.
        connect(pair.first, &LabelControl::Click, box, [box] {
            if (box->isEnabled())
                box->click();
        });
    }
    connect(btnGameTypeHelp, &QPushButton::clicked, this, &frmMain::btnGameTypeHelp_Click);
    connect(tmrBGMusic, &VbTimer::Timer, this, &frmMain::tmrBGMusic_Timer);
    connect(tmrOptionalHeaders, &VbTimer::Timer, this, &frmMain::tmrOptionalHeaders_Timer);
    connect(btnSounds, &QPushButton::clicked, this, &frmMain::btnSounds_Click);
    OptionalHeadersDialog::ConnectHeaderDoubleClicks(txtOptionalHeading, imgHeader);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The desktop's close (Alt+F4 meant for a pop-up, the window manager's close) of the
    // main window disabled under a window of the game is refused: the show goes on.
    if (event->spontaneous() && !isEnabled() && MainWindowForms::MainWindowCovered()) {
        // An ignored close event leaves the window open, and the return keeps Form_Unload from
        // running. A close() called from code is not spontaneous and so is never refused here.
        event->ignore();
        return;
    }
    // Closing the main window otherwise ends the program; the exit closes it again at its
    // very end, which must not start the exit a second time.
    event->accept();
    Form_Unload();
}

frmMain* LoadedMainForm()
{
    // The cast passes a null pointer through, so the result is nullptr while there is no window.
    return qobject_cast<frmMain*>(FormRegistry::instance().loaded(frmMain::FormName));
}

frmMain& MainForm()
{
    FormRegistry& forms = FormRegistry::instance();
    // A maker already registered under this name is kept; otherwise the registry learns here how
    // to make the window.
    if (!forms.isRegistered(frmMain::FormName))
        forms.registerForm(frmMain::FormName, [] { return new frmMain; });
    return *forms.form<frmMain>(frmMain::FormName);
}

void frmMain::fileExit_Click()
{
    ShutDown::Run();
}

void frmMain::Form_Unload()
{
    // The transceiver is released before any exit step (Run releases it too, for the
    // menu's way out).
    kvTransceiver.reset();
    fileExit_Click();
}
