#pragma once
// The projector board: the full-screen copy of the operator's board that the audience
// sees. It lays out its own grid (MakeFSGameBoard), places itself on the projector
// screen and remembers where it was, and hands every square click, name double-click
// and key to the main window. Everything else on it is written by the show's routines,
// each write made only while the projector board is in use (gblnProjectorActive).
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "game/shell/FormControls.h"
#include "platform/ui/VbTimer.h"

class KeyPreview;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmFSMain : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmFSMain");
    static constexpr int ClientWidth = 15240;
    static constexpr int ClientHeight = 11115;

    explicit frmFSMain(QWidget* parent = nullptr);
    ~frmFSMain() override;

    // ---- Position in twips on the virtual desktop (VB Left/Top of the window)
    std::int32_t Left() const { return m_left; }
    std::int32_t Top() const { return m_top; }
    void setLeft(std::int32_t twips);
    void setTop(std::int32_t twips);
    // The screen the board was pinned to after its last move (nullptr: lies off every screen).
    QScreen* pinnedScreen() const { return m_pinnedScreen; }

    // Shows the board at Left 0 when gblnFullScreenGameBoard is set, else at the
    // projector origin, and makes it visible.
    void PlaceAndShow();

    // ---- Public operations
    // Returns false (and changes nothing) when an edge leaves the 16-bit range.
    bool MakeFSGameBoard(int pintWidth, int pintHeight, int pintNumOfBtns);
    bool ShowFSPic();
    // Fits the picture of the file into picQuestionPicture; false when it cannot be read.
    bool FSImageResize(const QString& imgLocation);

    // Hands the show's timer handler (the projector's piece flip) its timer; called once.
    void ConnectShowHandlers();

    // ---- Mouse pointer
    const QPixmap& MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QPixmap& picture);

    // ---- Controls
    Controls::ImageControl* imgBackground = nullptr;
    Controls::ImageControl* imgHoskEntry = nullptr;
    std::array<Controls::ImageControl*, 6> imgHeads {}; // imgA .. imgF
    std::array<Controls::ImageControl*, 6> imgRowHeads {}; // img1 .. img6
    std::array<std::array<Controls::ImageControl*, 6>, 6> imgSquares {};
    Controls::ImageControl* img(int row, int column) const { return imgSquares[row][column]; }
    std::array<Controls::PictureBoxControl*, 3> picPlayer {};
    std::array<Controls::LabelControl*, 3> lblPlayer {};
    Controls::PictureBoxControl* picPlayer1Score = nullptr;
    Controls::PictureBoxControl* picPlayer2Score = nullptr;
    Controls::PictureBoxControl* picPlayer3Score = nullptr;
    std::array<Controls::LabelControl*, 3> Label11 {};
    Controls::PictureBoxControl* picStandby = nullptr;
    Controls::ImageControl* imgStandby = nullptr;
    Controls::PictureBoxControl* picQuestion = nullptr;
    Controls::ImageControl* imgQuestionBackground = nullptr;
    Controls::LabelControl* lblQuestion = nullptr;
    Controls::PictureBoxControl* picSound = nullptr;
    Controls::ImageControl* imgSound = nullptr;
    QGroupBox* frmSoundButtons = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnRewind = nullptr;
    QPushButton* btnStop = nullptr;
    Controls::PictureBoxControl* picQuestionPicture = nullptr;
    Controls::ImageControl* picImageResize = nullptr;
    QLineEdit* txtOptionalHeading = nullptr;
    Controls::ImageControl* imgHeader = nullptr;
    Controls::LabelControl* lblHoskCommand = nullptr;
    Controls::LabelControl* lblWinner = nullptr;
    VbTimer* tmrFSFlipPlayerPiece = nullptr;

    // --- show handlers ---
    // The projector's piece flip: its own phase, the main board's flip steps.
    std::shared_ptr<struct FlipPhase> m_fsFlipPhase;
    void tmrFSFlipPlayerPiece_Timer();
    // --- end of show handlers ---

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void build();
    void buildSquares(); // the corner, the row and column heads and the 36 squares
    void buildPlayerBoxes(); // names and scores
    void buildQuestionPanels(); // standby, question, sound and picture panels
    void buildHeaderAndLabels(); // header line, key command and winner text
    void Form_Load();
    void Form_Unload();
    void ResetFSSquarePictures();
    void HideFSBoardImages();
    void pinToScreen();

    std::int32_t m_left = 0;
    std::int32_t m_top = 0;
    QScreen* m_pinnedScreen = nullptr;
    QPixmap m_mouseIcon;
    bool m_unloaded = false;
    bool m_placing = false;
    std::unique_ptr<KeyPreview> m_keyPreview;
};

// The projector board, made (and loaded) on first use.
frmFSMain& ProjectorForm();
// The projector board when it is loaded, without loading it.
frmFSMain* LoadedProjectorForm();

// The projector origin from "SecondaryLeft"/"SecondaryTop" of the local machine's key
// "Software\Pavoran7": Left defaults to the primary screen's width in twips, Top to 0; a
// value that is not a number ends the reading, keeping what was set before.
void LoadSecondaryScreenPosition();
