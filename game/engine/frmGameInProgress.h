#pragma once
// "Game In Progress": asked when the operator picks another game type after the first
// claim of a game. Cancel (or closing the window) keeps the game and selects the old type
// again; Reset takes the new type and resets the board.
#include <QWidget>

class QPushButton;
namespace Controls {
class LabelControl;
}

class frmGameInProgress final : public QWidget {
    Q_OBJECT
public:
    static inline const QString FormName = QStringLiteral("frmGameInProgress");
    frmGameInProgress();

    QPushButton* btnCancel;
    QPushButton* btnReset;

    void btnCancel_Click();
    void btnReset_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Hide, boards back, and the game type in force selected again.
    void keepGame();
    bool m_answered = false;
};

void RegisterGameInProgressForm();
