#pragma once
// The projector twin of the hidden-question window: the name of the player who rang in
// and "What is your answer?". Each time it is shown (its load step runs again at every
// activation) it disables the projector board and places itself at the projector origin
// plus (60, 320); unloading it enables the projector board again.
#include "game/presentation/frmAnswerPopup.h"

namespace Controls {
class LabelControl;
}

class frmFSHideQuestion final : public AnswerPopup {
    Q_OBJECT
public:
    frmFSHideQuestion();

    Controls::LabelControl* lblPlayerName;
    Controls::LabelControl* lblYourAnswer;

    void Form_Load();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
