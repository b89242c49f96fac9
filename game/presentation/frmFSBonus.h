#pragma once
// The projector twin of the bonus window: one stretched image that takes the bonus
// picture of frmBonus; it loads at the projector origin plus (2000, 2000) and the bonus
// display centres it across the projector board before showing it.
#include "game/presentation/frmAnswerPopup.h"

namespace Controls {
class ImageControl;
}

class frmFSBonus final : public AnswerPopup {
    Q_OBJECT
public:
    frmFSBonus();

    Controls::ImageControl* imgBonus;
};
