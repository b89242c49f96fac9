/*
 * Takes the bonus picture from frmBonus once, while being built; if frmBonus is not loaded at that
 * moment, the image is given no picture.
 */
#include "game/presentation/frmFSBonus.h"

#include "game/presentation/frmBonus.h"
#include "game/shell/FormControls.h"
#include "game/shell/MainWindowForms.h"
#include "game/shell/ModuleState.h"
#include "platform/ui/FormRegistry.h"

frmFSBonus::frmFSBonus()
    : AnswerPopup(QStringLiteral("frmFSBonus"), 11085, 8355)
    , imgBonus(new Controls::ImageControl(this, QStringLiteral("imgBonus")))
{
    MainWindowForms::BelongToProjectorBoard(this);
    // The image overlaps the window's edges: it runs from -15 to 11100 twips across a width of
    // 11085.
    imgBonus->Move(-15, 0, 11115, 8370);
    if (auto* bonus = dynamic_cast<frmBonus*>(FormRegistry::instance().loaded(QStringLiteral("frmBonus"))))
        imgBonus->setPicture(bonus->imgBonus->Picture());
    placeAt(
        static_cast<double>(Module1.glngSecondaryLeft) + 2000, static_cast<double>(Module1.glngSecondaryTop) + 2000);
}
