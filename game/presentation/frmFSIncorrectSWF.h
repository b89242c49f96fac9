#pragma once
// The projector twin of the incorrect-answer pop-up, at the projector origin plus
// (50, 300); its animation starts when it loads.
#include "game/presentation/frmAnswerPopup.h"

class IncorrectMovie;

class frmFSIncorrectSWF final : public AnswerPopup {
    Q_OBJECT
public:
    frmFSIncorrectSWF();

    IncorrectMovie* ShockwaveFlash1;
};
