#pragma once
// The bonus picture window shown over the operator's board while the bonus display runs:
// the main window's load gives it the bonus picture and the bonus display places, shows
// and hides it. Closed by the desktop, it ends the bonus display at once.
#include "game/presentation/frmAnswerPopup.h"

namespace Controls {
class ImageControl;
}

class frmBonus final : public AnswerPopup {
    Q_OBJECT
public:
    frmBonus();

    Controls::ImageControl* imgBonus;

protected:
    void EndShowing() override;
};
