#pragma once
// The bonus picture window shown over the operator's board while the bonus display runs;
// it has no code of its own: the main window's load gives it the bonus picture and the
// bonus display places, shows and hides it.
#include "game/presentation/frmAnswerPopup.h"

namespace Controls {
class ImageControl;
}

class frmBonus final : public AnswerPopup {
    Q_OBJECT
public:
    frmBonus();

    Controls::ImageControl* imgBonus;
};
