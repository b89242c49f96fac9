#pragma once
// The players' names dialog "Enter Player Names": a name box per player, the penalty
// boxes and amount, and the buttons that set or clear them. Modeless; OK and Cancel hide
// it (it keeps its list between showings) and enable the boards again. While the
// projector is in use its twin frmFSPlayerNames shows the same boxes: this dialog shows
// and hides the twin, copies every keystroke into it and sets its captions.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class PlayerNameOutputs;

namespace Controls {
class LabelControl;
}

class frmPlayerNames : public QDialog {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmPlayerNames");

    explicit frmPlayerNames(QWidget* parent = nullptr);

    std::array<QLineEdit*, 3> txtPlayerName {};
    std::array<Controls::LabelControl*, 3> lblPlayerPrompt {}; // lblPlayer1Prompt .. lblPlayer3Prompt
    Controls::LabelControl* lblPlayerNamePrompt = nullptr;
    Controls::LabelControl* lblInstructions = nullptr;
    Controls::LabelControl* lblPenaltyPoints = nullptr;
    Controls::LabelControl* Label1 = nullptr;
    QCheckBox* chkPlayer1Penalty = nullptr;
    QCheckBox* chkPlayer2Penalty = nullptr;
    QCheckBox* chkPlayer3Penalty = nullptr;
    QComboBox* cboPenaltyPoints = nullptr;
    QPushButton* Command2 = nullptr; // "Set Penalties"
    QPushButton* Command1 = nullptr; // "Clear Penalties"
    QPushButton* btnClearAll = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // The opener's last steps: shows the dialog, puts the focus in player Index + 1's
    // box and names that player in the caption and prompt.
    void OpenFor(int Index);
    void Form_Load();
    void txtPlayerName_GotFocus(int Index);
    void txtPlayerName_Change(int Index);
    void cboPenaltyPoints_Click();
    void Command2_Click();
    void Command1_Click();
    void btnClearAll_Click();
    void btnOK_Click();
    void btnCancel_Click();

    // Where OK sends the names beyond the boards; the main window's unless a test
    // installs others (not owned).
    static void useOutputs(PlayerNameOutputs* outputs);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { btnCancel_Click(); }

private:
    void setPenaltyBoxes(bool checked);
    void clearNameBoxes();
    void showOpenerCaptions(int Index);
    void hideEvent(QHideEvent* event) override;

    // The box the opener focused, until its got-focus has run (-1: none pending).
    int m_openedFor = -1;
};

// The dialog, made (hidden) on first use.
frmPlayerNames& PlayerNamesForm();
