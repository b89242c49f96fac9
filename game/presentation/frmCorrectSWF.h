#pragma once
// The correct-answer pop-up of the Animation option: "Correct" over the show's
// background, at (570, 5000) of the operator's screen for 4.5 seconds. Its timer gives
// both boards back, hides it and its projector twin and unloads both.
#include "game/presentation/frmAnswerPopup.h"

class QLabel;
class VbTimer;
namespace Controls {
class ImageControl;
class LabelControl;
}

class frmCorrectSWF final : public AnswerPopup {
    Q_OBJECT
public:
    frmCorrectSWF();

    Controls::ImageControl* imgCorrect;
    Controls::LabelControl* lblCorrect;
    VbTimer* tmrCorrectSWF;

    void tmrCorrectSWF_Timer();

protected:
    void EndShowing() override;
};
