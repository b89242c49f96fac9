#pragma once
// The incorrect-answer pop-up of the Animation option: the incorrect animation at
// (60, 4230) of the operator's screen for 3.5 seconds. Its timer gives both boards back,
// hides and unloads it and its projector twin, and in Trivia Mode C with the wireless
// key buzzers lets the keystroke program type buzzer keys again for the reopened question.
#include "game/presentation/frmAnswerPopup.h"

class IncorrectMovie;
class VbTimer;

class frmIncorrectSWF final : public AnswerPopup {
    Q_OBJECT
public:
    frmIncorrectSWF();

    IncorrectMovie* ShockwaveFlash1;
    VbTimer* tmrIncorrectSWF;

    void tmrIncorrectSWF_Timer();

protected:
    void EndShowing() override;
};
