#pragma once
// The players' names dialog: a name box per player, the penalty boxes and amount, OK
// and Cancel. Modeless; OK and Cancel hide it (it keeps its list between showings) and
// enable the boards again.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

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
    QCheckBox* chkPlayer1Penalty = nullptr;
    QCheckBox* chkPlayer2Penalty = nullptr;
    QCheckBox* chkPlayer3Penalty = nullptr;
    QComboBox* cboPenaltyPoints = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void Form_Load();
    void cboPenaltyPoints_Click();
    void btnOK_Click();
    void btnCancel_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { btnCancel_Click(); }

private:
    void hideTwinAndEnableBoards();
};

// The dialog, made (hidden) on first use.
frmPlayerNames& PlayerNamesForm();
