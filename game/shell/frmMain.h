#pragma once
// The operator's window: the board, the players' names and scores, the game options,
// the buttons that run a show, the menu bar, and the window's invisible parts (timers,
// the serial port, the three LED sign controls, the five media players and the
// transceiver object). Every control is public: the game's routines reach
// frmMain.lblP1Score and the rest from everywhere, as they always did.
//
// The window is made on first use (MainForm()); its load (Form_Load) runs when it is
// first shown (Show()). Controls of one kind that belong together are control arrays
// (std::array indexed like the window's Index). Handlers connect to clicks only, so
// setting a value from code runs them through the helpers of ClickFromCode.
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>
#include <memory>

#include "game/presentation/Playback.h"
#include "game/shell/FormControls.h"
#include "platform/core/SerialLine.h"
#include "platform/ui/VbTimer.h"

class KeyPreview;
class Marquee;
class MediaPlayer;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class Transceiver;
class TransceiverData;

using Controls::ImageControl;
using Controls::LabelControl;
using Controls::PictureBoxControl;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmMain");
    // Client area of the window, twips.
    static constexpr int ClientWidth = 15240;
    static constexpr int ClientHeight = 10950;

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Visible = True: the first showing runs Form_Load, later ones only show.
    void Show();
    bool isFormLoaded() const { return m_formLoaded; }

    // ---- Load and unload
    void Form_Load();
    // Releases the transceiver, then the exit sequence; runs once however often asked.
    void Form_Unload();

    // ---- Menu bar
    QAction* mnuFile = nullptr;
    QAction* mnuFileOptions = nullptr;
    QAction* mnuFileSep = nullptr;
    QAction* fileClearAllScores = nullptr;
    QAction* sep = nullptr;
    QAction* fileExit = nullptr;
    QAction* mnuFileAddPlayerNames = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuHelpProjector = nullptr;
    QAction* mnuHelpUpdates = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // ---- Header area
    QLineEdit* txtOptionalHeading = nullptr;
    ImageControl* imgHeader = nullptr;

    // ---- Players' names and scores (Index 0..2 for players 1..3)
    PictureBoxControl* picPlayer1 = nullptr;
    PictureBoxControl* picPlayer2 = nullptr;
    PictureBoxControl* picPlayer3 = nullptr;
    std::array<LabelControl*, 3> lblPlayer1 {};
    PictureBoxControl* picP1Score = nullptr;
    PictureBoxControl* picP2Score = nullptr;
    PictureBoxControl* picP3Score = nullptr;
    LabelControl* lblP1Score = nullptr;
    LabelControl* lblP2Score = nullptr;
    LabelControl* lblP3Score = nullptr;
    LabelControl* lblPlayer1Score = nullptr;
    LabelControl* lblPlayer2Score = nullptr;
    LabelControl* lblPlayer3Score = nullptr;
    std::array<QPushButton*, 6> btnScore1Up {};
    std::array<QPushButton*, 6> btnScore1Dn {};
    std::array<QPushButton*, 6> btnScore2Up {};
    std::array<QPushButton*, 6> btnScore2Dn {};
    std::array<QPushButton*, 6> btnScore3Up {};
    std::array<QPushButton*, 6> btnScore3Dn {};
    std::array<QComboBox*, 2> cbxScore {};
    LabelControl* lblCorrectAnswerValue = nullptr; // "Correct Answer Value" over cbxScore(0)
    LabelControl* lblLineBonus = nullptr; // "Line Bonus" over cbxScore(1)

    // ---- The board
    ImageControl* imgHoskEntry = nullptr;
    ImageControl* imgA = nullptr;
    ImageControl* imgB = nullptr;
    ImageControl* imgC = nullptr;
    ImageControl* imgD = nullptr;
    ImageControl* imgE = nullptr;
    ImageControl* imgF = nullptr;
    ImageControl* img1 = nullptr;
    ImageControl* img2 = nullptr;
    ImageControl* img3 = nullptr;
    ImageControl* img4 = nullptr;
    ImageControl* img5 = nullptr;
    ImageControl* img6 = nullptr;
    // img00 .. img55: [row][column].
    std::array<std::array<ImageControl*, 6>, 6> imgSquares {};
    ImageControl* img(int row, int column) const { return imgSquares[row][column]; }
    // "23" -> img23; nullptr for any other text.
    ImageControl* squareNamed(const QString& name) const;
    std::array<ImageControl*, 6> columnHeads() const { return { imgA, imgB, imgC, imgD, imgE, imgF }; }
    std::array<ImageControl*, 6> rowHeads() const { return { img1, img2, img3, img4, img5, img6 }; }
    // Hidden picture holders of the design.
    ImageControl* imgBkgnd = nullptr;
    ImageControl* imgXa = nullptr;
    ImageControl* imgXb = nullptr;
    ImageControl* imgOa = nullptr;
    ImageControl* imgOb = nullptr;
    ImageControl* imgTa = nullptr;
    ImageControl* imgTb = nullptr;
    std::array<ImageControl*, 4> imgCursor {};
    ImageControl* imgStandardStandby = nullptr;
    ImageControl* imgStandardBonus = nullptr;
    ImageControl* imgStandardHeader = nullptr;
    LabelControl* lblHoskCommand = nullptr;
    LabelControl* lblWinner = nullptr;

    // ---- Panels over the board
    PictureBoxControl* picStandby = nullptr;
    ImageControl* imgStandby = nullptr;
    PictureBoxControl* picQuestion = nullptr;
    LabelControl* lblQuestion = nullptr;
    PictureBoxControl* picQuestionPicture = nullptr;
    ImageControl* picImageResize = nullptr;
    PictureBoxControl* picSound = nullptr;
    QGroupBox* frmSoundButtons = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnStop = nullptr;
    LabelControl* lblAnswer = nullptr;
    LabelControl* lblQuestionAutoResize = nullptr; // hidden measuring labels
    LabelControl* lblAnswerAutoResize = nullptr;

    // ---- Game options
    QGroupBox* fraGameType = nullptr;
    std::array<QRadioButton*, 5> optGameType {};
    QPushButton* btnGameTypeHelp = nullptr;
    QGroupBox* fraGridControl = nullptr;
    std::array<QRadioButton*, 3> optGridControl {};
    QGroupBox* fraTemp = nullptr;
    std::array<QRadioButton*, 2> optGameEnds {};
    QGroupBox* fraPlayers = nullptr;
    std::array<QRadioButton*, 2> optPlayers {};
    QCheckBox* chkHideQuestion = nullptr;
    LabelControl* lblHidequestionOption = nullptr;
    QCheckBox* chkExtKeyboardCtrl = nullptr;
    LabelControl* lblExtKeyboardCtrl = nullptr;
    QPushButton* btnEditKeyboardCtrl = nullptr;
    QCheckBox* chkAnimation = nullptr;
    LabelControl* lblShowAnimation = nullptr;
    QCheckBox* chkIncorrectPenalty = nullptr;
    LabelControl* lblLose100Points = nullptr;
    QComboBox* cboAutoContinue = nullptr;
    LabelControl* lblAutoContinuePrompt = nullptr;
    QComboBox* cboTimedResponse = nullptr;
    LabelControl* lblTimedResponse = nullptr;
    LabelControl* lblSelectPlayer = nullptr;
    QPushButton* btnEnableAllDuzored = nullptr;
    std::array<QPushButton*, 3> btnSelectPlayer {};

    // ---- Media options
    QGroupBox* fraSoundOptions = nullptr;
    LabelControl* lblSounds = nullptr;
    QGroupBox* fraSoundBank = nullptr;
    std::array<QRadioButton*, 3> optSoundBank {};
    QPushButton* btnSounds = nullptr;
    QPushButton* btnStopSounds = nullptr;

    // ---- Running a show
    QComboBox* cboList = nullptr;
    LabelControl* lblListLeftArrow = nullptr;
    LabelControl* lblListRightArrow = nullptr;
    QPushButton* btnSelectGame = nullptr; // "Load"
    QPushButton* btnStartGame = nullptr; // "Edit"
    QPushButton* btnStart = nullptr;
    LabelControl* lblStartLeftArrow = nullptr;
    LabelControl* lblStartRightArrow = nullptr;
    QPushButton* btnContinue = nullptr;
    QPushButton* btnNextPlayer = nullptr;
    QPushButton* btnSkipQuestion = nullptr;
    QPushButton* btnUndo = nullptr;
    QPushButton* btnEndGame = nullptr;
    QPushButton* btnReset = nullptr;
    QPushButton* btnStandbyMode = nullptr; // "Hide"
    QPushButton* btnPlayMode = nullptr; // "Show"
    QPushButton* btnQuestionCorrect = nullptr;
    QPushButton* btnQuestionIncorrect = nullptr;
    QPushButton* btnCorrect = nullptr; // hidden floor marker "C"
    std::array<QPushButton*, 3> btnBuzzer {}; // hidden; Enabled = that buzzer is armed
    LabelControl* lblStatusBar = nullptr;

    // ---- Timers
    VbTimer* tmr5QuestionTimer = nullptr;
    VbTimer* tmrAnswer = nullptr;
    VbTimer* tmrArrowsTimer = nullptr;
    VbTimer* tmrAutoContinue = nullptr;
    VbTimer* tmrBGMusic = nullptr;
    VbTimer* tmrBonus = nullptr;
    VbTimer* tmrBrumwick150Relay1On = nullptr;
    VbTimer* tmrExternalCtrlFlasher = nullptr;
    VbTimer* tmrFind12IOCPort = nullptr;
    VbTimer* tmrFlipPlayerPiece = nullptr;
    VbTimer* tmrMainTimer = nullptr;
    VbTimer* tmrNonBuzzer = nullptr;
    VbTimer* tmrOptionalHeaders = nullptr;
    VbTimer* tmrReadCommPort = nullptr;
    VbTimer* tmrRotate = nullptr;
    VbTimer* tmrWinner = nullptr;

    // ---- Invisible controls
    SerialLine MSComm1;
    Marquee* Marquee1 = nullptr;
    Marquee* Marquee2 = nullptr;
    Marquee* Marquee3 = nullptr;
    std::array<Marquee*, 3> marquees() const { return { Marquee1, Marquee2, Marquee3 }; }
    MediaPlayer* EventPlayer = nullptr;
    MediaPlayer* KeyPressPlayer = nullptr;
    MediaPlayer* SoundClipPlayer = nullptr;
    MediaPlayer* BackgroundPlayer = nullptr;
    MediaPlayer* CorrectIncorrectPlayer = nullptr;
    // The one transceiver object, from the start of the load to the unload.
    std::unique_ptr<Transceiver> kvTransceiver;
    // What the hardware timers and readers keep between ticks (made on first use).
    std::shared_ptr<struct HardwareState> m_hardwareState;

    // ---- Fields of the window
    std::int16_t mintBoardRows = 0;
    std::int16_t mintBoardCols = 0;
    QString mstrSquareEntry;
    std::int16_t mintQuestionIndex = 0;
    QString mstrLastSquare;
    std::int32_t mintClaimPoints = 0;
    QString mstrConsoleColor1;
    QString mstrConsoleColor2;
    QString mstrConsoleColor3;

    // ---- Mouse pointer of the window (the picture of an imgCursor element)
    const QPixmap& MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& picture);

    // ---- The board
    void MakeGameBoard(int squareWidth, int squareHeight, int n);
    void ClearBoardArray();
    void ClearBoardPictures();
    void HideGameBoard();
    bool MarkSquare(int row, int column);
    // img00_Click .. img55_Click: each claims its own square.
    void imgSquare_Click(int row, int column);
#define QUADRIVO_SQUARE_CLICK(r, c)                                                                                    \
    void img##r##c##_Click()                                                                                           \
    {                                                                                                                  \
        imgSquare_Click(r, c);                                                                                         \
    }
#define QUADRIVO_SQUARE_ROW(r)                                                                                         \
    QUADRIVO_SQUARE_CLICK(r, 0)                                                                                        \
    QUADRIVO_SQUARE_CLICK(r, 1)                                                                                        \
    QUADRIVO_SQUARE_CLICK(r, 2) QUADRIVO_SQUARE_CLICK(r, 3) QUADRIVO_SQUARE_CLICK(r, 4) QUADRIVO_SQUARE_CLICK(r, 5)
    QUADRIVO_SQUARE_ROW(0)
    QUADRIVO_SQUARE_ROW(1)
    QUADRIVO_SQUARE_ROW(2)
    QUADRIVO_SQUARE_ROW(3)
    QUADRIVO_SQUARE_ROW(4)
    QUADRIVO_SQUARE_ROW(5)
#undef QUADRIVO_SQUARE_ROW
#undef QUADRIVO_SQUARE_CLICK

    // ---- Scores
    // Player 1..3's score label (the score store), second label and score box.
    LabelControl* scoreLabel(int player) const;
    LabelControl* secondScoreLabel(int player) const;
    PictureBoxControl* scoreBox(int player) const;
    void btnScore1Up_Click(int Index)
    {
        scoreButton_Click(1, Index, true);
    }
    void btnScore1Dn_Click(int Index)
    {
        scoreButton_Click(1, Index, false);
    }
    void btnScore2Up_Click(int Index)
    {
        scoreButton_Click(2, Index, true);
    }
    void btnScore2Dn_Click(int Index)
    {
        scoreButton_Click(2, Index, false);
    }
    void btnScore3Up_Click(int Index)
    {
        scoreButton_Click(3, Index, true);
    }
    void btnScore3Dn_Click(int Index)
    {
        scoreButton_Click(3, Index, false);
    }
    void scoreButton_Click(int player, int Index, bool raise);
    void cbxScore_Click(int Index);
    void fileClearAllScores_Click();

    // ---- Game options
    void optGameType_Click(int Index);
    void optGridControl_Click(int Index);
    void optGameEnds_Click(int Index);
    void cboAutoContinue_Click();
    void cboTimedResponse_Click();
    void chkHideQuestion_Click();
    void chkExtKeyboardCtrl_Click();
    void chkAnimation_Click();
    void chkIncorrectPenalty_Click();
    void btnGameTypeHelp_Click();
    void optSoundBank_Click(int Index);
    // Media and header timers (presentation).
    void tmrBGMusic_Timer();
    void tmrOptionalHeaders_Timer();
    void btnSounds_Click();
    // The Edit button: into the question editor.
    void btnStartGame_Click();

    // ---- Menus and names
    void mnuFileOptions_Click();
    void mnuHelpAbout_Click();
    void mnuHelpProjector_Click();
    void mnuHelpUpdates_Click();
    void mnuFileAddPlayerNames_Click();
    void lblPlayer1_DblClick(int Index);
    void fileExit_Click();

    // Connects the handlers of the show (the game flow) to their controls; called once,
    // at the end of building the controls.
    void ConnectShowHandlers();

    // --- show handlers ---
    // What the show keeps between its events (animations, winner display, keyboard scheme).
    std::shared_ptr<struct ShowState> m_showState;
    // Game flow
    void btnStandbyMode_Click();
    void btnPlayMode_Click();
    void cboList_DropDown();
    void cboList_Click();
    void btnSelectGame_Click();
    void afterGameSetLoad(bool fromList);
    void btnStart_Click();
    void btnContinue_Click();
    void btnEndGame_Click();
    void btnReset_Click();
    void ResetShow();
    void tmrAutoContinue_Timer();
    void tmr5QuestionTimer_Timer();
    void tmrArrowsTimer_Timer();
    // Ends what the last claim, question or notice set going (the flips, the flash and its
    // next step, the bonus display, auto-continue, the notice's end), so that none of it
    // acts on a board that is reset or loaded afresh.
    void EndPendingSteps();
    // The flips of both boards to their end at once: the square back at its laid-out size.
    void FinishFlips();
    // Board reset and the option controls
    void ResetGameBoard();
    void ResetScoreBoxes();
    void EnableOptions();
    void DisableOptions();
    void optPlayers_Click(int Index);
    // Turns, ring-in and judging
    void btnNextPlayer_Click();
    // True when the press took a player (see SelectPlayer).
    bool btnSelectPlayer_Click(int Index);
    void btnEnableAllDuzored_Click();
    void btnSkipQuestion_Click();
    // Gives the floor to the player; false, with nothing sent or shown, for a player the
    // game does not have, under the winner display, in a Trivia mode while no question is
    // shown, and in Trivia Modes A and B while a player holds the turn. Whatever a caller
    // does after a ring-in follows only a true.
    bool SelectPlayer(int player);
    // A question waits on the operator's board: its text, picture or sound panel is up,
    // and not the questions-left notice. Every ring-in gate asks this.
    bool QuestionPanelShown() const;
    // "5 Questions Left!" is up in the text panel.
    bool QuestionsLeftNoticeShown() const;
    void ChangeCursor();
    void btnQuestionCorrect_Click();
    void btnQuestionIncorrect_Click();
    // Questions
    void ShowQuestion(int index);
    // The question after the cursor's, by Continue or auto-continue: whichever comes
    // first ends the other. False when no loaded question is left.
    bool ShowNextQuestion();
    bool ShowPic();
    void ShowQuestionsLeftNotice();
    // The notice's end, by its timer or because a question shows over it: the panel
    // goes, and the buttons the notice took come back as they were.
    void EndQuestionsLeftNotice();
    // The last claim can still be taken back (no later question has been shown).
    bool UndoPossible() const;
    // Claim, animations, bonus display, game over, undo
    void SelectSquare(int row, int column, const QString& square);
    void tmrFlipPlayerPiece_Timer();
    void tmrAnswer_Timer();
    // A claim during the last claim's flash: that flash stops, its square resting on the
    // claimed piece, and the new claim's flash starts afresh (its end step runs once).
    void EndFlash();
    void ShowBonus();
    void tmrBonus_Timer();
    void RemovePiece(int pintRow, int pintCol);
    bool IsGameOver(bool IsLined);
    void GameOver();
    void tmrWinner_Timer();
    void btnUndo_Click();
    // The key dialog and the media buttons
    void btnEditKeyboardCtrl_Click();
    void btnPlay_Click();
    void btnStop_Click();
    void btnStopSounds_Click();
    // --- end of show handlers ---

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildHeaderAndPlayers();
    void buildBoard();
    void buildPanels();
    void buildOptions();
    void buildShowButtons();
    void buildInvisibleControls();
    void loadDesignPictures();
    void connectOwnHandlers();

    // Parts of Form_Load, in its order.
    void loadRoutingAndValueLists();
    void loadPictures();
    void loadGameTypeAndBoard();
    void loadPlayersAndOptions();
    void loadMedia();
    void loadStandbyState();
    void loadProjectorBoard();
    void loadScreensAndShow();
    void loadPiecePictures();

    MediaPlayerSet m_players;
    std::array<std::unique_ptr<MediaPlayer>, 5> m_ownedPlayers;
    QPixmap m_mouseIcon;
    bool m_formLoaded = false;
    bool m_unloading = false;
    std::unique_ptr<KeyPreview> m_keyPreview;
};

// The software-upgrade page of the Help menu, from its setting; empty when the setting
// holds no http or https address.
QUrl UpdatesPageAddress();

// The one main window, made on first use.
frmMain& MainForm();
// The main window when it exists, without making it.
frmMain* LoadedMainForm();
