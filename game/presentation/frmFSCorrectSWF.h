#pragma once
// The projector twin of the correct-answer pop-up, larger, at the projector origin plus
// (1800, 1650). The main pop-up's timer hides and unloads it.
#include "game/presentation/frmAnswerPopup.h"

namespace Controls {
class ImageControl;
class LabelControl;
}

class frmFSCorrectSWF final : public AnswerPopup {
    Q_OBJECT
public:
    frmFSCorrectSWF();

    Controls::ImageControl* imgCorrect;
    Controls::LabelControl* lblCorrect;
};
