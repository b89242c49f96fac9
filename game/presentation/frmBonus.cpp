#include "game/presentation/frmBonus.h"

#include "game/shell/FormControls.h"

frmBonus::frmBonus()
    : AnswerPopup(QStringLiteral("frmBonus"), 6615, 4980)
    , imgBonus(new Controls::ImageControl(this, QStringLiteral("imgBonus")))
{
    imgBonus->Move(0, 0, 6615, 4980);
}
