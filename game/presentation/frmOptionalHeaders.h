#pragma once
// The Optional Headers dialog: four header lines, each with its own font and colours,
// and whether the base header picture shows between cycles. OK takes the lines into the
// rotation and writes Headers.txt; Cancel and the close box leave the rotation as it
// was; Open, Save and Save As handle header files. Font and colour changes reach the
// table at once, so a line in use shows them at its next turn.
#include <QString>
#include <QWidget>
#include <array>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Controls {
class ImageControl;
}

class frmOptionalHeaders final : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmOptionalHeaders");
    frmOptionalHeaders();

    void FillHeaderBoxes();
    void ClearHeaderBoxes();
    // Writes Headers.txt from the four boxes; false after a reported failure.
    bool SaveToZQVD();

    void btnOK_Click();
    void btnCancel_Click();
    void btnClearAll_Click();
    void mnuFileExit_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void btnOpt1Font_Click(int Index);
    void btnOpt1Fg_Click(int Index);
    void btnOpt1Bg_Click(int Index);

    Controls::ImageControl* Image1;
    QCheckBox* chkBaseImage;
    QLabel* lblBaseImage;
    std::array<QLineEdit*, 4> txtOptionalHeader {};
    std::array<QPushButton*, 4> btnOpt1Font {};
    std::array<QPushButton*, 4> btnOpt1Fg {};
    std::array<QPushButton*, 4> btnOpt1Bg {};
    QPushButton* btnOpen;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QPushButton* btnClearAll;
    QPushButton* btnOK;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuFileExit;

    // The file of Save: the one opened last.
    QString mstrFileName;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int buildMenu(); // its height in pixels: the client area's twips start below it
    void buildBoxes(int y);
    void buildButtons(int y);
    void connectHandlers();
    void pickColor(int Index, bool foreground);
    void Form_Load();
    bool writeHeaderFile(const QString& path, const QString& procedure);
    void hideAndGiveBack(bool focusMain);
};

namespace OptionalHeadersDialog {
// The dialog, registered and loaded on first use.
frmOptionalHeaders& Form();
frmOptionalHeaders* Loaded();
// Double-click on a header area of the main window: disables the boards, shows the
// dialog modeless.
void Open();
// The main window's header areas open the dialog with a double-click (the handlers
// txtOptionalHeading_DblClick and imgHeader_DblClick).
void ConnectHeaderDoubleClicks(QLineEdit* txtOptionalHeading, Controls::ImageControl* imgHeader);
} // namespace OptionalHeadersDialog
